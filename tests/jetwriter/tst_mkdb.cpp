// The talvenor-mkdb front end: arguments, exit codes, password file, both input kinds.
#include "JetHeader.h"
#include "LibmdbTable.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Outcome of one run of the program. An exit code of -1 stands for a run that ended by a crash or
// signal, which keeps it apart from the program's own 0, 1 and 2.
struct Run {
    int exitCode = -1;
    QString errors;
};

// Runs the real executable as a child process and waits up to a minute, so the tests see just what
// a caller sees: exit code, standard error and the files left behind.
Run mkdb(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(TALVENOR_MKDB), arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

// The file is closed on return, so its content is complete before a child process opens it. A
// failed open marks the test as failed but returns from this helper alone.
void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

// Each test works in its own temporary folder and starts the program anew. Results are read back
// through libmdb and the header decoder rather than through the writer, and failing runs are also
// checked for files they must not leave.
class MkdbTest : public QObject {
    Q_OBJECT

private slots:
    void usageErrorsExitTwo_data();
    void usageErrorsExitTwo();
    void conversionErrorExitsOne();
    void scriptWithPasswordFile_data();
    void scriptWithPasswordFile();
    void sqliteDatabaseInput();
    void outputRefused_data();
    void outputRefused();
    void scriptChangesItsOwnTables();
    void scriptLimitedToItsTables_data();
    void scriptLimitedToItsTables();
    void schemaTableNotWritten();
    void signalRemovesTheUnfinishedFile();
};

// Qt Test runs usageErrorsExitTwo once for each row here. None of the named files exists, so the
// arguments must be refused before any of them is opened; a missing input would give exit code 1.
void MkdbTest::usageErrorsExitTwo_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("nothing") << QStringList{};
    QTest::newRow("one file") << QStringList{QStringLiteral("in.sql")};
    QTest::newRow("three files") << QStringList{QStringLiteral("a.sql"), QStringLiteral("b.mdb"),
                                                QStringLiteral("c")};
    // The option comes last with no value after it, so it cannot take one of the two file names as
    // its password file.
    QTest::newRow("password file missing") << QStringList{
        QStringLiteral("a.sql"), QStringLiteral("b.mdb"), QStringLiteral("--password-file")};
    // Two file names follow, so the unwanted option is what makes this a usage error.
    QTest::newRow("password on the command line")
        << QStringList{QStringLiteral("--password"), QStringLiteral("x"), QStringLiteral("a.sql"),
                       QStringLiteral("b.mdb")};
}

void MkdbTest::usageErrorsExitTwo() {
    QFETCH(QStringList, arguments);
    const Run run = mkdb(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errors.contains(QStringLiteral("usage: talvenor-mkdb")), qPrintable(run.errors));
}

void MkdbTest::conversionErrorExitsOne() {
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("bad.sql"));
    writeFile(script, "CREATE TABLE Unit (id INTEGER, shape GEOMETRY);");
    const QString output = dir.filePath(QStringLiteral("bad.mdb"));
    const Run run = mkdb({script, output});
    QCOMPARE(run.exitCode, 1);
    // The message must name both the table and the column, so that a user can find the unsupported
    // type in a long script.
    QVERIFY2(run.errors.contains(QStringLiteral("table \"Unit\", column \"shape\"")),
             qPrintable(run.errors));
    QVERIFY(!QFile::exists(output));

    const QString notADatabase = dir.filePath(QStringLiteral("notes.txt"));
    writeFile(notADatabase, "just text");
    QCOMPARE(mkdb({notADatabase, output}).exitCode, 1);
    QCOMPARE(mkdb({dir.filePath(QStringLiteral("missing.sql")), output}).exitCode, 1);
    QCOMPARE(mkdb({QStringLiteral("--password-file"), dir.filePath(QStringLiteral("none.txt")),
                   script, output})
                 .exitCode,
             1);
    // The two files are bad.sql and notes.txt. Hidden files are counted too, so a leftover
    // temporary file from any of the four runs would show up here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// One line ending, LF or CRLF, is not part of the password, while a space inside it is kept. An
// empty file must give the same header as no password at all.
void MkdbTest::scriptWithPasswordFile_data() {
    QTest::addColumn<QByteArray>("fileContent");
    QTest::addColumn<QString>("password");
    QTest::newRow("trailing newline") << QByteArray("KWZ7Tre\n") << QStringLiteral("KWZ7Tre");
    QTest::newRow("trailing CRLF") << QByteArray("KWZ7Tre\r\n") << QStringLiteral("KWZ7Tre");
    QTest::newRow("no newline") << QByteArray("p w") << QStringLiteral("p w");
    QTest::newRow("UTF-8") << QByteArray("s3cr\xC3\xA9t!\n") << QString::fromUtf8("s3crét!");
    QTest::newRow("empty file") << QByteArray() << QString();
}

void MkdbTest::scriptWithPasswordFile() {
    QFETCH(QByteArray, fileContent);
    QFETCH(QString, password);
    QTemporaryDir dir;
    // The capital suffix is deliberate input: the file must still be taken for an SQL script.
    const QString script = dir.filePath(QStringLiteral("in.SQL"));
    writeFile(script, "CREATE TABLE Gas (id INTEGER, name VARCHAR(20), gwp DOUBLE);"
                      "INSERT INTO Gas VALUES (1, 'CO2', 1), (2, 'CH4', 28), (3, 'N2O', NULL);");
    const QString passwordFile = dir.filePath(QStringLiteral("password.txt"));
    writeFile(passwordFile, fileContent);
    const QString output = dir.filePath(QStringLiteral("out.mdb"));
    const Run run = mkdb({QStringLiteral("--password-file"), passwordFile, script, output});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    QCOMPARE(jetheader::PasswordOf(jetheader::DecodeHeader(output)), password);
    QStringList rows;
    // ReadTable is given no password, even for the rows that set one: the password sits in the
    // header and the pages themselves are not encrypted with it.
    libmdbcheck::ReadTable(output, QStringLiteral("Gas"),
                           [&](const QString& row) { rows.append(row); });
    QCOMPARE(rows, (QStringList{QStringLiteral("1 | CO2 | 1"), QStringLiteral("2 | CH4 | 28"),
                                QStringLiteral("3 | N2O | NULL")}));
}

void MkdbTest::sqliteDatabaseInput() {
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.db"));
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(source.toUtf8().constData(), &db), SQLITE_OK);
    // Rows are inserted out of key order, and a date is given once as text and once as a number,
    // to show what the conversion makes of each. The WITHOUT ROWID table, the AUTOINCREMENT column
    // and the view are shapes that need care when a database is listed and read.
    const char* script =
        "CREATE TABLE Party (id INTEGER PRIMARY KEY, name VARCHAR(40), base DATETIME);"
        "INSERT INTO Party VALUES (3, 'Poland', '1988-01-01'), (1, 'Bulgaria', 32143.5);"
        "CREATE TABLE Note (k TEXT PRIMARY KEY, v SMALLINT) WITHOUT ROWID;"
        "INSERT INTO Note VALUES ('b', 2), ('a', 1);"
        "CREATE TABLE Counter (id INTEGER PRIMARY KEY AUTOINCREMENT, v TINYINT);"
        "INSERT INTO Counter (v) VALUES (9);"
        "CREATE VIEW PartyNames AS SELECT name FROM Party;";
    const int rc = sqlite3_exec(db, script, nullptr, nullptr, nullptr);
    // Closed before the result is checked, because a failing QCOMPARE returns at once and would
    // leave the connection open. The program also needs the finished file.
    sqlite3_close(db);
    QCOMPARE(rc, SQLITE_OK);

    const QString output = dir.filePath(QStringLiteral("party.mdb"));
    const Run run = mkdb({source, output});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    // The view is left out, and so is sqlite_sequence, the table SQLite adds by itself for
    // AUTOINCREMENT.
    QCOMPARE(
        libmdbcheck::UserTableNames(output),
        (QStringList{QStringLiteral("Party"), QStringLiteral("Note"), QStringLiteral("Counter")}));
    QStringList rows;
    libmdbcheck::ReadTable(output, QStringLiteral("Party"),
                           [&](const QString& row) { rows.append(row); });
    // Rows come in key order, not in the order of insertion. The text '1988-01-01' becomes day
    // 32143, while the number 32143.5 is taken as a day count already and passes through
    // unchanged.
    QCOMPARE(rows, (QStringList{QStringLiteral("1 | Bulgaria | 32143.5"),
                                QStringLiteral("3 | Poland | 32143")}));
    rows.clear();
    libmdbcheck::ReadTable(output, QStringLiteral("Note"),
                           [&](const QString& row) { rows.append(row); });
    QCOMPARE(rows, (QStringList{QStringLiteral("a | 1"), QStringLiteral("b | 2")}));
    QCOMPARE(jetheader::PasswordOf(jetheader::DecodeHeader(output)), QString());
}

namespace {

// What lstat says of a path and what it holds, to show that nothing changed.
QString footprint(const QString& path) {
    struct stat status {};
    // lstat describes a symbolic link itself, where stat would describe its target; replacing the
    // link with a file must show as a change.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("missing");
    // In octal the mode holds both the file type and the permissions, so a plain file that only
    // its owner may read starts with 100400.
    QString text = QString::number(status.st_mode, 8);
    QFile file(path);
    // The type is tested first because opening a FIFO for reading would block until somebody
    // writes to it.
    if (S_ISREG(status.st_mode) && file.open(QIODevice::ReadOnly))
        text += QString::fromLatin1(file.readAll().toHex());
    return text;
}

} // namespace

// Each row names one thing that outputRefused creates in the folder, and a part of the message
// that tells this refusal from the others.
void MkdbTest::outputRefused_data() {
    QTest::addColumn<QString>("output"); // in the test's folder; "INPUT" is the script itself
    QTest::addColumn<QString>("message");
    QTest::newRow("symbolic link") << u"link.mdb"_s << u"is a symbolic link"_s;
    QTest::newRow("FIFO") << u"fifo.mdb"_s << u"is not a regular file"_s;
    QTest::newRow("folder") << u"folder.mdb"_s << u"is not a regular file"_s;
    QTest::newRow("read-only file") << u"readonly.mdb"_s << u"is read-only"_s;
    QTest::newRow("the input") << u"INPUT"_s << u"is the input itself"_s;
}

void MkdbTest::outputRefused() {
    QFETCH(QString, output);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString script = dir.filePath(u"in.sql"_s);
    writeFile(script, "CREATE TABLE T (id INTEGER); INSERT INTO T VALUES (1);");
    // The link points to this file, so a program that wrote through the link would change its
    // content.
    writeFile(dir.filePath(u"target.mdb"_s), "target");
    QVERIFY(QFile::link(dir.filePath(u"target.mdb"_s), dir.filePath(u"link.mdb"_s)));
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(u"fifo.mdb"_s)).constData(), 0600), 0);
    QVERIFY(QDir(dir.path()).mkdir(u"folder.mdb"_s));
    writeFile(dir.filePath(u"readonly.mdb"_s), "read-only");
    QVERIFY(QFile::setPermissions(dir.filePath(u"readonly.mdb"_s), QFileDevice::ReadOwner));
    const QString path = output == u"INPUT" ? script : dir.filePath(output);
    // QDir::System is needed for the FIFO to be listed, and Hidden would reveal a temporary file
    // with a leading dot.
    const QStringList before =
        QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    const QString was = footprint(path);
    const QString wasTarget = footprint(dir.filePath(u"target.mdb"_s));

    const Run run = mkdb({script, path});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
    QCOMPARE(footprint(path), was);
    // Checked apart from the output path: for the link row, the link could be intact while its
    // target had been overwritten.
    QCOMPARE(footprint(dir.filePath(u"target.mdb"_s)), wasTarget);
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             before);
}

// A script may create, fill, update, delete from and drop the tables of its own database.
void MkdbTest::scriptChangesItsOwnTables() {
    QTemporaryDir dir;
    const QString input = dir.filePath(u"in.sql"_s);
    writeFile(input, "CREATE TABLE T (id INTEGER PRIMARY KEY, name VARCHAR(20));"
                     "INSERT INTO T VALUES (1, 'one'), (2, 'two'), (3, 'three');"
                     "UPDATE T SET name = 'TWO' WHERE id = 2;"
                     "DELETE FROM T WHERE id = 3;"
                     "CREATE TABLE Helper (a INTEGER); INSERT INTO Helper VALUES (1);"
                     "UPDATE T SET id = id * 10 WHERE id IN (SELECT a FROM Helper);"
                     "DROP TABLE Helper;");
    const QString output = dir.filePath(u"out.mdb"_s);
    const Run run = mkdb({input, output});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    QCOMPARE(libmdbcheck::UserTableNames(output), QStringList{u"T"_s});
    QStringList rows;
    libmdbcheck::ReadTable(output, u"T"_s, [&](const QString& row) { rows.append(row); });
    // The script leaves ids 1 and 2 after deleting 3. Helper holds the value 1, so only that row
    // is multiplied by ten, and 2 now comes before 10 in key order. Helper itself is dropped
    // before the end and must not reach the output.
    QCOMPARE(rows, (QStringList{u"2 | TWO"_s, u"10 | one"_s}));
}

// Every script here steps outside the tables of its own database, by reaching another file,
// changing settings, loading code or creating something other than an ordinary table. OTHER is a
// placeholder for a path in the test's folder.
void MkdbTest::scriptLimitedToItsTables_data() {
    QTest::addColumn<QString>("script");
    QTest::newRow("ATTACH") << u"ATTACH 'OTHER' AS x; CREATE TABLE x.t (a INTEGER);"_s;
    QTest::newRow("PRAGMA") << u"PRAGMA writable_schema = 1;"_s;
    QTest::newRow("temporary table") << u"CREATE TEMP TABLE t (a INTEGER);"_s;
    // The table before the view is permitted, so the refusal must also hold when a script has
    // already done valid work.
    QTest::newRow("view") << u"CREATE TABLE t (a INTEGER); CREATE VIEW v AS SELECT a FROM t;"_s;
    QTest::newRow("trigger")
        << u"CREATE TABLE t (a INTEGER); CREATE TRIGGER g AFTER INSERT ON t BEGIN SELECT 1; END;"_s;
    QTest::newRow("virtual table") << u"CREATE VIRTUAL TABLE f USING fts4(a);"_s;
    QTest::newRow("extension") << u"SELECT load_extension('OTHER');"_s;
    QTest::newRow("pragma that writes a file") << u"PRAGMA temp_store_directory = 'OTHER';"_s;
    QTest::newRow("VACUUM INTO") << u"CREATE TABLE t (a INTEGER); VACUUM INTO 'OTHER';"_s;
}

// Its schema table is written only by creating and dropping.
void MkdbTest::schemaTableNotWritten() {
    QTemporaryDir dir;
    const QString input = dir.filePath(u"in.sql"_s);
    writeFile(input, "CREATE TABLE t (a INTEGER); UPDATE sqlite_schema SET sql = 'x';");
    // SQLite itself refuses this write, so the message differs from the one expected in
    // scriptLimitedToItsTables. The valid CREATE TABLE before it must not leave an output file.
    const Run run = mkdb({input, dir.filePath(u"out.mdb"_s)});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains(u"may not be modified"_s), qPrintable(run.errors));
    QVERIFY(!QFile::exists(dir.filePath(u"out.mdb"_s)));
}

void MkdbTest::scriptLimitedToItsTables() {
    QFETCH(QString, script);
    QTemporaryDir dir;
    const QString other = dir.filePath(u"other.db"_s);
    const QString input = dir.filePath(u"in.sql"_s);
    // With a real path in place of OTHER, a statement that got through could create that file,
    // which the check for it below would notice.
    writeFile(input, script.replace(u"OTHER"_s, other).toUtf8());
    const Run run = mkdb({input, dir.filePath(u"out.mdb"_s)});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains(u"may only create, fill, update, delete from and drop tables"_s),
             qPrintable(run.errors));
    QVERIFY(!QFile::exists(other));
    QVERIFY(!QFile::exists(dir.filePath(u"out.mdb"_s)));
}

void MkdbTest::signalRemovesTheUnfinishedFile() {
    QTemporaryDir dir;
    const QString input = dir.filePath(u"big.sql"_s);
    // Three million rows of 150 characters each keep the program busy long enough for the signal
    // to arrive in the middle of the conversion.
    writeFile(input, "CREATE TABLE T (id INTEGER, name VARCHAR(200));\n"
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                     "3000000) INSERT INTO T SELECT i, printf('%.150c', 'x') FROM n;");
    QProcess process;
    process.start(QStringLiteral(TALVENOR_MKDB), {input, dir.filePath(u"out.mdb"_s)});
    QVERIFY(process.waitForStarted());
    const auto unfinished = [&dir] {
        // The output is written under a temporary name with a varying ending, so it is found by
        // pattern; the listing is read afresh at each call.
        return QDir(dir.path()).entryList({u"out.mdb.unfinished-*"_s}, QDir::Files | QDir::Hidden);
    };
    // Polls every 50 ms for at most 30 seconds. The signal must not be sent before the file
    // exists, or its removal would prove nothing.
    for (int wait = 0; wait < 600 && unfinished().isEmpty(); ++wait)
        QTest::qWait(50);
    QCOMPARE(unfinished().size(), 1); // the name says what it is
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    QVERIFY(process.waitForFinished(30000));
    // QProcess reports death by a signal as CrashExit. A program that cleaned up and then returned
    // an exit code would give NormalExit, so after removing its file it must still end by the
    // signal.
    QCOMPARE(process.exitStatus(), QProcess::CrashExit); // ended by the signal
    QCOMPARE(unfinished(), QStringList());
    // The final name must not appear either: a half-written database under it could be mistaken
    // for a finished one.
    QVERIFY(!QFile::exists(dir.filePath(u"out.mdb"_s)));
}

TALVENOR_REGISTER_TEST(MkdbTest)

#include "tst_mkdb.moc"
