#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// What Help, About tells: the program, the database file it reads and the libraries.
struct AboutFacts {
    QString programVersion;
    QString databaseFile;
    qint64 databaseSize = 0;
    QDateTime databaseChanged;
    std::optional<qint64> recordCount; // nullopt when it could not be counted
    QString qtVersion;
    QString sqliteVersion;
    QString mdbVersion;
};

// "Talvenor 3.1", the database file with its size, date and record count, and the
// library versions, one fact a line, numbers and dates in the user's locale.
QString AboutText(const AboutFacts& facts);
