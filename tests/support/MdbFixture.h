#pragma once

#include <QString>
#include <QTest>

#include <exception>

// Real .mdb files for tests, made by our Jet 4 writer from small SQL scripts.
//
// Both functions write DIRECTORY/FILENAME and return its path. On any error they throw
// std::runtime_error with the writer's message (Qt Test reports an exception thrown from a
// test function as a failure). An empty password writes a database without one.

QString MakeMdbFromSql(const QString& directory, const QString& fileName, const QString& sqlText,
                       const QString& password = {});

// The script is tests/fixtures/FIXTURENAME.sql; the file is DIRECTORY/FIXTURENAME.mdb.
QString MakeMdbFromFixture(const QString& directory, const QString& fixtureName,
                           const QString& password = {});

// tests/fixtures/FIXTURENAME.sql as text; a first line "-- extends: BASE" puts the script
// BASE.sql before it.
QString ReadFixtureSql(const QString& fixtureName);

// Declares QString VARIABLE holding the result of CALL (one of the functions above); when the
// writer refuses, fails the current test with its message instead of aborting the program:
//   MDB_FIXTURE(path, MakeMdbFromFixture(dir.path(), QStringLiteral("parties")));
#define MDB_FIXTURE(variable, call)                                                                \
    QString variable;                                                                              \
    try {                                                                                          \
        variable = (call);                                                                         \
    } catch (const std::exception& fixtureError) {                                                 \
        QFAIL(fixtureError.what());                                                                \
    }
