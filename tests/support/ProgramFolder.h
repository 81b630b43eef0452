#pragma once

#include "MdbFixture.h"
#include "ProgramDatabase.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A folder that stands for the program's own: the database file and its settings file
// are made in it the way the program finds them beside its executable.
class ProgramFolder {
public:
    static QString password() { return QStringLiteral("Fz8#pQ2"); }

    QString path() const { return dir_.path(); }
    QString databaseFile() const { return QDir(path()).filePath(QStringLiteral("Talvenor.mdb")); }

    // The catalogue fixture, changed by `extraSql` run after it.
    void writeDatabase(const QString& extraSql = {}) {
        writeDatabaseFromSql(ReadFixtureSql(QStringLiteral("startup_catalogue")) + extraSql);
    }

    // The database made from the script, with the settings file that opens it.
    void writeDatabaseFromSql(const QString& sql) { WriteProgramDatabase(path(), sql, password()); }

    void writeSettings(const QString& databasePassword) {
        QFile settings(QDir(path()).filePath(QStringLiteral("Talvenor.ini")));
        if (!settings.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        settings.write("[General]\nDatabasePassword=");
        settings.write(databasePassword.toUtf8());
        settings.write("\n");
    }

    void writeFile(const QString& name, const QByteArray& contents) {
        QFile file(QDir(path()).filePath(name));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(contents);
    }

private:
    QTemporaryDir dir_;
};

// Makes another folder the working folder for the lifetime of a scope.
class WorkingFolder {
public:
    explicit WorkingFolder(const QString& folder) : previous_(QDir::currentPath()) {
        QDir::setCurrent(folder);
    }
    ~WorkingFolder() { QDir::setCurrent(previous_); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    QString previous_;
};
