// Where exports and charts are written: never over what they read, never into anything
// but a regular file, through symbolic links alike in every format, with the umask's
// permissions, no temporary file left by an interruption, and a failed write told in
// one line that names the file and the reason.
#include "ExportRun.h"
#include "TestRegistry.h"

#include "chart/TrendImage.h"
#include "chart/TrendPlot.h"
#include "core/Error.h"
#include "core/OutputFile.h"
#include "export/SavedSearch.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Lets a test keep the state of a whole file as 32 bytes and compare it after the run.
QByteArray digest(const QString& path) {
    return QCryptographicHash::hash(FileBytes(path), QCryptographicHash::Sha256);
}

// A table of one text and one number.
class SmallTable : public ExportTable {
public:
    QStringList header() const override { return {u"Party"_s, u"Value"_s}; }
    qsizetype rowCount() const override { return 1; }
    // The row is ignored, as there is only one. Column 0 is the text and any other the number, so
    // a writer meets both kinds of cell.
    ExportCell cell(qsizetype, int column) const override {
        if (column == 0)
            return {ExportCell::Kind::Text, 0, u"Austria"_s, {}, false};
        return {ExportCell::Kind::Number, 2.5, {}, {}, false};
    }
};

// The smallest plot that still has a line to draw: one party with two points, in 1990 and 1991.
TrendPlot smallPlot() {
    TrendData data;
    data.variable = u"CO2 emissions"_s;
    TrendLine line;
    line.name = u"Austria"_s;
    line.points = {{1990, u"1990"_s, u"1"_s, 1.0}, {1991, u"1991"_s, u"2"_s, 2.0}};
    data.lines = {line};
    return PlotTrends(data, TrendShow::Absolute);
}

// Writes a small file of the format the name's ending asks for; the error's text, or
// none when it was written.
std::optional<QString> writeAnyFormat(const QString& path, const QStringList& readFiles = {}) {
    // The name's ending decides the way taken: an image ending goes to the chart writer,
    // everything else to the table writer. The first returns its error and the second throws it,
    // and both come out here as the same optional text, so the tests can treat all formats alike.
    if (const std::optional<TrendImageFormat> image = TrendImageFormatOf(path))
        return SaveTrendImage(smallPlot(), path, *image, QSize(200, 120), readFiles);
    ExportContext context;
    // readFiles lists the inputs that the output must not turn out to be. Without it the writer
    // has nothing to compare the path with.
    context.readFiles = readFiles;
    try {
        WriteExportFile(path, SmallTable(), context);
    } catch (const Error& error) {
        return error.text();
    }
    return std::nullopt;
}

// Hidden and System are needed to see everything: a temporary file whose name starts with a dot, a
// FIFO, a socket or a broken link would otherwise be missing from the list. The entries come
// sorted by name, so they can be compared with a fixed list.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

} // namespace

class OutputFileTest : public QObject {
    Q_OBJECT
private slots:
    // The database made here is shared by the tests, so a test that aims its output at a database
    // works on a copy.
    void initTestCase() {
        QVERIFY(folder_.isValid());
        database_ =
            WriteProgramDatabase(folder_.path(), ReadFixtureSql(u"export"_s), u"Fixture7"_s);
        passwordFile_ = folder_.filePath(u"password"_s);
        WriteFile(passwordFile_, "Fixture7\n");
    }

    void anOutputThatLeadsToAnInputIsRefused_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("suffix");
        // Four ways to reach an input in three formats make 12 rows, since tables and charts are
        // written by different code and both must refuse.
        for (const QString& suffix : {u"csv"_s, u"xlsx"_s, u"svg"_s}) {
            QTest::addRow("symbolic link to the database, %s", qPrintable(suffix))
                << u"symlink"_s << suffix;
            QTest::addRow("hard link to the database, %s", qPrintable(suffix))
                << u"hardlink"_s << suffix;
            QTest::addRow("the database itself, %s", qPrintable(suffix)) << u"same"_s << suffix;
            QTest::addRow("symbolic link to the saved search, %s", qPrintable(suffix))
                << u"search"_s << suffix;
        }
    }
    void anOutputThatLeadsToAnInputIsRefused() {
        QFETCH(QString, how);
        QFETCH(QString, suffix);
        QTemporaryDir folder;
        QString database = folder.filePath(u"Talvenor.mdb"_s);
        // The format follows the name's ending, so the database itself needs the ending under test
        // here. Otherwise the run could be refused for its unknown format and not for being an
        // input.
        if (how == u"same")
            database = folder.filePath(u"db."_s + suffix);
        // A copy, so that a failure of this test cannot damage the database the other tests use.
        QVERIFY(QFile::copy(database_, database));
        const QString search = folder.filePath(u"s.talvenor-search"_s);
        SavedSearch saved = NormalSearchOf(13);
        saved.submissionYear = u"2012"_s;
        WriteFile(search, SavedSearchJson(saved));
        QString output = folder.filePath(u"out."_s + suffix);
        // A hard link is the hardest case to notice: it is no link to follow but a second name for
        // the same file, so resolving paths does not show that the two are one.
        if (how == u"symlink")
            QVERIFY(QFile::link(database, output));
        else if (how == u"hardlink")
            QCOMPARE(::link(QFile::encodeName(database).constData(),
                            QFile::encodeName(output).constData()),
                     0);
        else if (how == u"same")
            output = database;
        else
            QVERIFY(QFile::link(search, output));
        const QByteArray databaseBefore = digest(database), searchBefore = digest(search);

        const ToolRun run =
            RunTool({u"--password-file"_s, passwordFile_, database, search, output});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.standardError.contains("that is being read"), run.standardError.constData());
        // One newline means one line: the refusal is not followed by a second message.
        QCOMPARE(run.standardError.count('\n'), 1);
        QCOMPARE(digest(database), databaseBefore);
        QCOMPARE(digest(search), searchBefore);
        // Only these two cases made a symbolic link, and it must still be one, not a new file in
        // its place.
        if (how == u"symlink" || how == u"search")
            QVERIFY(QFileInfo(output).isSymLink());

        // The program's own export is refused alike, the file named by another path.
        const QString byOtherPath = folder.path() + u"/./"_s + QFileInfo(output).fileName();
        const std::optional<QString> refused = writeAnyFormat(byOtherPath, {database, search});
        QVERIFY(refused.has_value());
        QVERIFY2(refused->contains(u"that is being read"_s), qPrintable(*refused));
        QCOMPARE(digest(database), databaseBefore);
    }

    void anOutputThatIsNoRegularFileIsRefused_data() {
        // The third column is the wording expected for that kind, so the message must say what
        // stands in the way and not only that the write failed.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("said");
        QTest::newRow("folder") << u"folder"_s << u"out.csv"_s << u"is a folder"_s;
        QTest::newRow("fifo") << u"fifo"_s << u"out.xlsx"_s << u"is a FIFO"_s;
        QTest::newRow("device through a link") << u"device"_s << u"out.csv"_s << u"is a device"_s;
        QTest::newRow("socket") << u"socket"_s << u"out.svg"_s << u"is a socket"_s;
        QTest::newRow("fifo, png") << u"fifo"_s << u"out.png"_s << u"is a FIFO"_s;
    }
    void anOutputThatIsNoRegularFileIsRefused() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, said);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        const QByteArray encoded = QFile::encodeName(path);
        // Stays -1 unless the row needs a socket, which tells the clean-up below whether there is
        // one to close.
        int socket = -1;
        if (kind == u"folder") {
            QVERIFY(QDir().mkdir(path));
        } else if (kind == u"fifo") {
            QCOMPARE(::mkfifo(encoded.constData(), 0600), 0);
        } else if (kind == u"device") {
            QVERIFY(QFile::link(u"/dev/null"_s, path));
        } else {
            socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // Strictly less, because the path needs a terminating zero inside sun_path. The
            // address was zeroed above, so the byte after the copied path is that zero.
            QVERIFY(static_cast<size_t>(encoded.size()) < sizeof address.sun_path);
            std::memcpy(address.sun_path, encoded.constData(), static_cast<size_t>(encoded.size()));
            // It is bind() that creates the socket's entry in the folder; socket() alone leaves
            // nothing on disk.
            QCOMPARE(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address),
                     0);
        }
        // For the FIFO this call also shows that the kind is checked before opening: nobody reads
        // from it, so a plain open for writing would block here for good.
        const std::optional<QString> refused = writeAnyFormat(path);
        // Closed before the checks, since a failed check leaves the function at once. Closing does
        // not remove the entry on disk, so the last check still finds it.
        if (socket >= 0)
            ::close(socket);
        QVERIFY(refused.has_value());
        QVERIFY2(refused->contains(said), qPrintable(*refused));
        // The message begins with the path that was asked for. For the device that is the link's
        // own path, not the /dev/null it leads to.
        QVERIFY2(refused->startsWith(path), qPrintable(*refused));
        // The entry is still there and has no temporary file beside it.
        QCOMPARE(entries(folder.path()), QStringList{name});
    }

    void aLinkToAFileIsWrittenThroughInEveryFormat_data() {
        QTest::addColumn<QString>("suffix");
        for (const QString& suffix : {u"csv"_s, u"xlsx"_s, u"png"_s, u"svg"_s})
            QTest::newRow(qPrintable(suffix)) << suffix;
    }
    void aLinkToAFileIsWrittenThroughInEveryFormat() {
        QFETCH(QString, suffix);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(u"real"_s));
        // The target lies in another folder than the link, so a temporary file left in either
        // place would show in the two listings at the end.
        const QString target = folder.filePath(u"real/chart."_s + suffix);
        WriteFile(target, "old");
        const QString link = folder.filePath(u"link."_s + suffix);
        // The link holds a relative path, which counts from the folder of the link. Code that
        // resolved it from the working directory would write somewhere else or fail.
        QVERIFY(QFile::link(u"real/chart."_s + suffix, link));
        const std::optional<QString> failed = writeAnyFormat(link);
        QVERIFY2(!failed, qPrintable(failed.value_or(QString())));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFileInfo(link).symLinkTarget(), QFileInfo(target).absoluteFilePath());
        // The old content was 3 bytes long, so a larger file shows that the new content went
        // through the link to its target.
        QVERIFY(FileBytes(target).size() > 3);
        QCOMPARE(entries(folder.path()), (QStringList{u"link."_s + suffix, u"real"_s}));
        QCOMPARE(entries(folder.filePath(u"real"_s)), QStringList{u"chart."_s + suffix});
    }

    void newFilesFollowTheUmaskAndReplacedOnesKeepTheirMode_data() {
        aLinkToAFileIsWrittenThroughInEveryFormat_data();
    }
    void newFilesFollowTheUmaskAndReplacedOnesKeepTheirMode() {
        QFETCH(QString, suffix);
        QTemporaryDir folder;
        const QString fresh = folder.filePath(u"new."_s + suffix);
        const QString old = folder.filePath(u"old."_s + suffix);
        WriteFile(old, "old");
        // Mode 0600 differs from what a new file gets under the umask below, so the two rules
        // cannot be mistaken for one another.
        QVERIFY(QFile::setPermissions(old, QFile::ReadOwner | QFile::WriteOwner));
        // The umask belongs to the whole process, so it is put back right after the two writes and
        // before the checks, which may leave the function early.
        const mode_t before = ::umask(027);
        const std::optional<QString> first = writeAnyFormat(fresh);
        const std::optional<QString> second = writeAnyFormat(old);
        ::umask(before);
        QVERIFY(!first && !second);
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(fresh).constData(), &status), 0);
        // A new file starts from 0666, and the umask 027 takes away the group's write and all
        // rights of others: 0666 & ~027 = 0640.
        QCOMPARE(status.st_mode & 0777, 0640u);
        QCOMPARE(::stat(QFile::encodeName(old).constData(), &status), 0);
        // The replaced file keeps 0600. Had it been treated as new it would be 0640 and readable
        // by the group.
        QCOMPARE(status.st_mode & 0777, 0600u);
    }

    void anInterruptedExportLeavesNoTemporaryFile() {
        // A workbook of 300,000 records takes long enough to stop it halfway.
        QTemporaryDir folder;
        // The recursive query counts i from 1 to 300000 and adds one record for each, all within
        // the database's own SQL. Dividing by 7.0 makes most of the values long fractions, which
        // take more work to write than whole numbers.
        const QString database = WriteProgramDatabase(
            folder.path(),
            ReadFixtureSql(u"export"_s) +
                u"\nINSERT INTO Record SELECT 1000 + i, 2, 3, 14, 1, i / 7.0, NULL, NULL, "
                u"NULL, NULL FROM (WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                u"FROM n WHERE i < 300000) SELECT i FROM n);\n"_s,
            u"Fixture7"_s);
        const QString search = folder.filePath(u"s.talvenor-search"_s);
        SavedSearch saved = NormalSearchOf(14);
        WriteFile(search, SavedSearchJson(saved));
        const QString output = folder.filePath(u"big.xlsx"_s);
        // Listed after the database and the search are written, so anything more in the folder
        // comes from the tool.
        const QStringList before = entries(folder.path());

        QProcess tool;
        tool.start(QStringLiteral(TALVENOR_EXPORT_TOOL),
                   {u"--password-file"_s, passwordFile_, database, search, output});
        QVERIFY(tool.waitForStarted());
        // Stopped once its temporary file is there.
        bool temporarySeen = false;
        // Looks into the folder up to 60,000 times with 1 ms of sleep between looks. One entry
        // more than before means the tool has begun to write, and only then does stopping it test
        // the clean-up.
        for (int wait = 0; wait < 60000 && !temporarySeen && tool.state() == QProcess::Running;
             ++wait) {
            temporarySeen = entries(folder.path()).size() > before.size();
            if (!temporarySeen)
                QTest::qSleep(1);
        }
        QVERIFY(temporarySeen);
        ::kill(static_cast<pid_t>(tool.processId()), SIGINT);
        QVERIFY(tool.waitForFinished(60000));
        // Qt reports CrashExit for a process ended by a signal. The tool must therefore remove its
        // temporary file and still die of the signal, not turn it into an ordinary exit.
        QCOMPARE(tool.exitStatus(), QProcess::CrashExit);
        // The same list as before also means that no half-written big.xlsx was left under its
        // final name.
        QCOMPARE(entries(folder.path()), before);
    }

    void aFailedWriteNamesTheFileAndTheReasonInOneLine_data() {
        QTest::addColumn<QString>("suffix");
        for (const QString& suffix : {u"csv"_s, u"xlsx"_s, u"png"_s, u"svg"_s})
            QTest::newRow(qPrintable(suffix)) << suffix;
    }
    void aFailedWriteNamesTheFileAndTheReasonInOneLine() {
        QFETCH(QString, suffix);
        QTemporaryDir folder;
        const QString search = folder.filePath(u"s.talvenor-search"_s);
        // A time-series search is used because the same file has to serve for the tables and for
        // the charts.
        WriteFile(search, SavedSearchJson(TimeSeriesSearchOf(10, 1)));
        const QString output = folder.filePath(u"out."_s + suffix);
        // A file may grow to 100 bytes only, as on a disk that is full.
        const ToolRun run =
            RunTool({u"--password-file"_s, passwordFile_, database_, search, output}, [] {
                // The soft and the hard limit are both 100 bytes, less than a finished file of
                // these formats needs here, so the write fails partway and not at the opening.
                const rlimit limit{100, 100};
                ::setrlimit(RLIMIT_FSIZE, &limit);
                // By default SIGXFSZ kills the process that passes the limit. Ignored, the write
                // call fails with EFBIG, an error the tool can report, and an ignored signal stays
                // ignored when another program is started.
                std::signal(SIGXFSZ, SIG_IGN);
            });
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.standardError.count('\n') == 1, run.standardError.constData());
        // The name in the message is the one the user gave, not that of the temporary file being
        // written when the error came.
        QVERIFY2(run.standardError.startsWith("Cannot write " + QFile::encodeName(output) + ": "),
                 run.standardError.constData());
        // This is the system's own text for EFBIG, so the reason has to survive the way from the
        // failed write through each format's writer to the message.
        QVERIFY2(run.standardError.contains("File too large"), run.standardError.constData());
        QVERIFY(!run.standardError.contains("[ERROR]"));
        // Only the saved search is left: neither a cut-off output nor a temporary file remains.
        QCOMPARE(entries(folder.path()), QStringList{u"s.talvenor-search"_s});
    }

    void aFullDiskIsToldByItsReason() {
        // The device the output files are written through, on a disk that is always full.
        const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        if (full < 0)
            QSKIP("no /dev/full on this system");
        DescriptorDevice device(full);
        // Four bytes are enough to fail at once, so the device must pass them on in the call
        // itself. If it kept them in a buffer, the error would show only later.
        QCOMPARE(device.write("data"), qint64{-1});
        QVERIFY(device.failed());
        QCOMPARE(device.errorString(), QString::fromLocal8Bit(std::strerror(ENOSPC)));
        // A later write fails as well, and the reason stays.
        QCOMPARE(device.write("more"), qint64{-1});
        QCOMPARE(device.errorString(), QString::fromLocal8Bit(std::strerror(ENOSPC)));
    }

private:
    // Holds the shared database and password file. The tests write their outputs into folders of
    // their own, so that they can list them whole.
    QTemporaryDir folder_;
    QString database_;
    QString passwordFile_;
};

TALVENOR_REGISTER_TEST(OutputFileTest)
#include "tst_outputfile.moc"
