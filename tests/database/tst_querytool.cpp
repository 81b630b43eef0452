/*
 * Runs the query tool as a separate process and checks its exit code, standard output and standard
 * error. initTestCase runs first and once; it builds a database with a password, and a file
 * holding that password, in a temporary folder. The other slots hand those paths to runTool and
 * compare the Outcome it returns. They share the one database and count on its five rows, so no
 * slot may change it.
 */
#include "TestRegistry.h"

#include "MdbFixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The semicolon and the double quote have a meaning of their own in INI text, so the settings test
// also shows that such characters survive being written and read back.
const QString Password = u"pw;\"7"_s;

// The exit code stays -1 when the tool could not start, hung or crashed, so such a run matches
// neither the expected 0 nor the expected 1.
struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

Outcome runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // False after 60 seconds, but also when the program could not be started. The second wait lets
    // a killed process end before QProcess is destroyed.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    Outcome outcome;
    // exitCode() means something only after a normal exit, so a crash is mapped to -1.
    outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    outcome.out = QString::fromUtf8(process.readAllStandardOutput());
    outcome.err = QString::fromUtf8(process.readAllStandardError());
    return outcome;
}

QByteArray fileHash(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

} // namespace

class QueryToolTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // An exception is turned into a test failure with its message. When initTestCase fails, Qt
        // Test skips the other slots.
        try {
            // The rows cover what the output must get right: a tab, a newline, NULL, empty text,
            // non-ASCII text and doubles at the ends of their range. The negative id is inserted
            // last, so "order by id" has something to move.
            database_ =
                MakeMdbFromSql(dir_.path(), u"values.mdb"_s,
                               u"CREATE TABLE T (id INTEGER, x DOUBLE, s TEXT);"
                               "INSERT INTO T VALUES (1, 0.1, 'a' || char(9) || 'b');"
                               "INSERT INTO T VALUES (2, 1.0 / 3, NULL);"
                               "INSERT INTO T VALUES (3, 1e-300, 'one' || char(10) || 'two');"
                               "INSERT INTO T VALUES (4, 1.7976931348623157e308, '');"
                               "INSERT INTO T VALUES (-5, -2.5, 'Türkiye');"_s,
                               Password);
        } catch (const std::exception& error) {
            QFAIL(error.what());
        }
        passwordFile_ = QDir(dir_.path()).filePath(u"password.txt"_s);
        QFile file(passwordFile_);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file ends in a newline that is not part of the password. The QFile destructor
        // flushes it when this function returns, before any tool run.
        file.write((Password + u'\n').toUtf8());
    }

    void printsHeaderAndRows() {
        const Outcome outcome = runTool(tool_, {u"--password-file"_s, passwordFile_, database_,
                                                u"select id, x, s from T order by id"_s});
        QCOMPARE(outcome.err, QString());
        QCOMPARE(outcome.exitCode, 0);
        // NULL in row 2 and the empty text in row 4 look the same: nothing after the last tab.
        QCOMPARE(outcome.out, u"id\tx\ts\n"
                              "-5\t-2.5\tTürkiye\n"
                              "1\t0.1\ta\\tb\n"
                              "2\t0.3333333333333333\t\n"
                              "3\t1e-300\tone\\ntwo\n"
                              "4\t1.7976931348623157e+308\t\n"_s);
    }

    void bindsNamedParameters() {
        // The value of Other would make the condition true for every row if it were pasted into
        // the statement. Bound as a value it matches no row, so only -5 comes out.
        const Outcome outcome =
            runTool(tool_, {u"--param"_s, u"Name=Türkiye"_s, u"--password-file"_s, passwordFile_,
                            u"--param"_s, u"Other=x' or ''='"_s, database_,
                            u"select id from T where s = :Name or s = :Other"_s});
        QCOMPARE(outcome.err, QString());
        QCOMPARE(outcome.out, u"id\n-5\n"_s);
    }

    void takesThePasswordFromTheSettingsBesideIt() {
        // The copy gets a folder of its own because the settings must lie beside the program.
        // Beside tool_ they would also supply the password to the "wrong password" row, which has
        // to fail.
        const QString folder = QDir(dir_.path()).filePath(u"tool"_s);
        QVERIFY(QDir().mkpath(folder));
        const QString copy = QDir(folder).filePath(u"talvenor-query"_s);
        // QFile::copy does not overwrite an existing file.
        QFile::remove(copy);
        QVERIFY(QFile::copy(tool_, copy));
        QSettings settings(QDir(folder).filePath(u"Talvenor.ini"_s), QSettings::IniFormat);
        settings.setValue(u"DatabasePassword"_s, Password);
        // Writes the settings to disk now; the object outlives the tool run below and might
        // otherwise still hold them in memory.
        settings.sync();

        const Outcome outcome = runTool(copy, {database_, u"select count(*) AS n from T"_s});
        QCOMPARE(outcome.err, QString());
        QCOMPARE(outcome.out, u"n\n5\n"_s);
    }

    void printsUsageOnHelp() {
        const Outcome outcome = runTool(tool_, {u"--help"_s});
        QCOMPARE(outcome.exitCode, 0);
        QVERIFY(outcome.out.startsWith(u"usage: talvenor-query "_s));
    }

    // An empty message means the wording is left open and the error output need only be non-empty.
    void failsWithTheMessage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        const QString pw = passwordFile_;
        QTest::newRow("insert") << QStringList{u"--password-file"_s, pw, database_,
                                               u"INSERT INTO T VALUES (9, 9, 'x')"_s}
                                << QString();
        // Attaching changes no row of T, yet it has to be refused like the writing statements.
        QTest::newRow("attach") << QStringList{u"--password-file"_s, pw, database_,
                                               u"ATTACH DATABASE '"_s + dir_.path() +
                                                   u"/x.db' AS x"_s}
                                << QString();
        QTest::newRow("delete") << QStringList{u"--password-file"_s, pw, database_,
                                               u"DELETE FROM T"_s}
                                << QString();
        QTest::newRow("missing column")
            << QStringList{u"--password-file"_s, pw, database_, u"select nosuch from T"_s}
            << QString();
        QTest::newRow("no such file")
            << QStringList{u"--password-file"_s, pw, dir_.path() + u"/none.mdb"_s, u"select 1"_s}
            << QString();
        QTest::newRow("no password file")
            << QStringList{u"--password-file"_s, dir_.path() + u"/none.txt"_s, database_,
                           u"select 1"_s}
            << QString();
        QTest::newRow("no statement")
            << QStringList{u"--password-file"_s, pw, database_} << QString();
        QTest::newRow("unknown option")
            << QStringList{u"--verbose"_s, database_, u"select 1"_s} << QString();
        // No password is passed at all, and here the message must match to the last newline.
        QTest::newRow("wrong password")
            << QStringList{database_, u"select 1"_s} << u"Not a valid password.\n"_s;
    }
    void failsWithTheMessage() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        // The hash covers the file's bytes, so it also shows a change that leaves the row count at
        // five.
        const QByteArray before = fileHash(database_);
        const Outcome outcome = runTool(tool_, arguments);
        QCOMPARE(outcome.exitCode, 1);
        QCOMPARE(outcome.out, QString());
        QVERIFY(!outcome.err.trimmed().isEmpty());
        // The error output must not repeat the password.
        QVERIFY2(!outcome.err.contains(Password), qPrintable(outcome.err));
        if (!message.isEmpty())
            QCOMPARE(outcome.err, message);
        QCOMPARE(fileHash(database_), before);
        // A second run proves that the database still opens and keeps its five rows after the
        // failure.
        const Outcome count = runTool(tool_, {u"--password-file"_s, passwordFile_, database_,
                                              u"select count(*) AS n from T"_s});
        QCOMPARE(count.out, u"n\n5\n"_s);
    }

private:
    // Deletes the folder with the database, the password file and the copied tool when the test
    // object is destroyed.
    QTemporaryDir dir_;
    QString tool_ = QStringLiteral(TALVENOR_QUERY_TOOL);
    QString database_;
    QString passwordFile_;
};

TALVENOR_REGISTER_TEST(QueryToolTest)

#include "tst_querytool.moc"
