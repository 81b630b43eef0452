/*
 * Runs the talvenor-export program as a user would, with a password file, a database, a saved
 * search and an output path, and checks its exit code, its error output and the file it writes.
 * The setup creates the database and one saved time series search; the tests then vary that search
 * through --set and do not write new ones. Where a counterpart is needed, the same search is run
 * in this process and the two files are compared.
 */
#include "ExportRun.h"
#include "TestRegistry.h"
#include "export/SavedSearch.h"

#include <QDir>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

namespace {} // namespace

class ExportToolTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before all tests, and its files are input to them, so no test may change or
    // overwrite them. If it fails, QtTest runs none of the others.
    void initTestCase() {
        QVERIFY(folder_.isValid());
        database_ = WriteProgramDatabase(folder_.path(), ReadFixtureSql(QStringLiteral("export")),
                                         QStringLiteral("Fixture7"));
        passwordFile_ = folder_.filePath(QStringLiteral("password"));
        // Ends in a line feed, as an editor would leave it; the tool has to open the database with
        // the password alone.
        WriteFile(passwordFile_, "Fixture7\n");
        searchFile_ = folder_.filePath(QStringLiteral("s.talvenor-search"));
        WriteFile(searchFile_, SavedSearchJson(TimeSeriesSearchOf(10, 1)));
    }

    void writesTheFileTheProgramsRunWrites_data() {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("csv") << QStringLiteral("csv");
        QTest::newRow("xlsx") << QStringLiteral("xlsx");
    }
    // The settings turn the saved time series into a normal search for variable 13, so this also
    // checks that --set wins over the file.
    void writesTheFileTheProgramsRunWrites() {
        // The tool's records stream from the query; the program's run holds them.
        QFETCH(QString, suffix);
        const QString byTool = folder_.filePath(QStringLiteral("tool.") + suffix);
        const ToolRun run =
            RunTool({QStringLiteral("--password-file"), passwordFile_, QStringLiteral("--set"),
                     QStringLiteral("mode=normal"), QStringLiteral("--set"),
                     QStringLiteral("variable.id=13"), database_, searchFile_, byTool});
        QCOMPARE(run.standardError, QByteArray());
        QCOMPARE(run.exitCode, 0);
        DataModuleFixture fixture(QStringLiteral("export"));
        const QString inProcess = folder_.filePath(QStringLiteral("run.") + suffix);
        SavedSearch search = NormalSearchOf(13);
        // The tool keeps the submission year of the saved search, so the search built here has to
        // name the same one, or the two files would hold different records.
        search.submissionYear = QStringLiteral("2012");
        ExportSearch(fixture.dm(), search, inProcess);
        if (suffix == QStringLiteral("csv")) {
            QCOMPARE(FileBytes(byTool), FileBytes(inProcess));
            return;
        }
        // Workbooks are compared by what is read from them and not by their bytes. The About sheet
        // is not among the keys compared.
        const QJsonObject tool = ReadBack(byTool), program = ReadBack(inProcess);
        if (tool.isEmpty())
            QSKIP("python3 with openpyxl is missing");
        // Two absent keys would compare as equal in the loop below, so the rows are first shown to
        // be there.
        QVERIFY(!tool.value(QStringLiteral("rows")).toArray().isEmpty());
        for (const char* key : {"rows", "formats", "bold", "freeze"})
            QCOMPARE(tool.value(QLatin1String(key)), program.value(QLatin1String(key)));
    }

    // No --set here: the search runs just as it was saved. The labels stand above the grid, so the
    // column names, beginning with Party, are in the third row.
    void aTimeSeriesForAnotherSubmissionYear() {
        const QString output = folder_.filePath(QStringLiteral("series.xlsx"));
        const ToolRun run = RunTool(
            {QStringLiteral("--password-file"), passwordFile_, database_, searchFile_, output});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject read = ReadBack(output);
        if (read.isEmpty())
            QSKIP("python3 with openpyxl is missing");
        const QJsonArray rows = read.value(QStringLiteral("rows")).toArray();
        QCOMPARE(rows.at(0).toArray().at(0).toString(), QStringLiteral("CO2 emissions"));
        QCOMPARE(rows.at(2).toArray().at(0).toString(), QStringLiteral("Party"));
    }

    // The grid's rows as the party choice shows them, in the tool's file as in the window's.
    void theFileFollowsThePartyChoice_data() {
        // The party choice as JSON text, the switch that hides parties without values, and the
        // parties expected in the file, in order.
        QTest::addColumn<QString>("parties");
        QTest::addColumn<bool>("hide");
        QTest::addColumn<QStringList>("written");
        // An empty list means no choice was made, which shows every party and not none.
        const QString all = QStringLiteral("[]");
        QTest::newRow("every party")
            << all << false
            << QStringList{QStringLiteral("Austria"), QStringLiteral("Bulgaria"),
                           QStringLiteral("Côte d'Ivoire"), QStringLiteral("Hungary")};
        QTest::newRow("those with values")
            << all << true << QStringList{QStringLiteral("Austria"), QStringLiteral("Bulgaria")};
        // Hungary is named first but written second: the choice filters the grid's rows and does
        // not reorder them.
        QTest::newRow("two chosen, in grid order")
            << QStringLiteral("[\"Hungary\", \"Côte d'Ivoire\"]") << false
            << QStringList{QStringLiteral("Côte d'Ivoire"), QStringLiteral("Hungary")};
        // Both filters apply together. Hungary is chosen but has no values, so Austria alone is
        // left.
        QTest::newRow("two chosen with values") << QStringLiteral("[\"Hungary\", \"Austria\"]")
                                                << true << QStringList{QStringLiteral("Austria")};
    }
    void theFileFollowsThePartyChoice() {
        QFETCH(QString, parties);
        QFETCH(bool, hide);
        QFETCH(QStringList, written);
        const QString output = folder_.filePath(QStringLiteral("parties.csv"));
        // Activity in 2012: no value for Côte d'Ivoire, none in the grid's years for Hungary.
        const ToolRun run =
            RunTool({QStringLiteral("--password-file"), passwordFile_, QStringLiteral("--set"),
                     QStringLiteral("variable.id=12"), QStringLiteral("--set"),
                     QStringLiteral("parties=") + parties, QStringLiteral("--set"),
                     QStringLiteral("hidePartiesWithoutValues=") +
                         (hide ? QStringLiteral("true") : QStringLiteral("false")),
                     database_, searchFile_, output});
        QCOMPARE(run.standardError, QByteArray());
        QStringList lines = QString::fromUtf8(FileBytes(output)).split(QStringLiteral("\r\n"));
        QStringList shown;
        // The split leaves the header in front and an empty piece after the last line end.
        // Starting at 1 and taking two fewer drops both: four parties make six pieces, of which
        // the middle four stay.
        for (const QString& line : lines.mid(1, lines.size() - 2))
            shown << line.section(u',', 0, 0);
        QCOMPARE(shown, written);
    }

    // Each case gives the settings that break the search and a part of the message that must name
    // the cause.
    void failuresSayWhyInOneLineAndWriteNothing_data() {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QByteArray>("said");
        QTest::newRow("unknown party")
            << QStringList{QStringLiteral("--set"), QStringLiteral("mode=normal"),
                           QStringLiteral("--set"), QStringLiteral("party=Narnia")}
            << QByteArray("party \"Narnia\"");
        QTest::newRow("all submissions in a time series")
            << QStringList{QStringLiteral("--set"), QStringLiteral("submissionYear=ALL")}
            << QByteArray("Please select a specific submission year");
        QTest::newRow("unknown key") << QStringList{QStringLiteral("--set"), QStringLiteral("x=1")}
                                     << QByteArray("no key \"x\"");
        QTest::newRow("variable without a unit")
            << QStringList{QStringLiteral("--set"), QStringLiteral("mode=normal"),
                           QStringLiteral("--set"), QStringLiteral("variable.id=16")}
            << QByteArray("The variable 16 \"Country notes\" has no unit in the database's Unit "
                          "table");
    }
    void failuresSayWhyInOneLineAndWriteNothing() {
        QFETCH(QStringList, extra);
        QFETCH(QByteArray, said);
        const QString output = folder_.filePath(QStringLiteral("never.csv"));
        // The extra settings go between the password option and the three paths, where the tool
        // expects its options.
        const ToolRun run = RunTool(QStringList{QStringLiteral("--password-file"), passwordFile_} +
                                    extra + QStringList{database_, searchFile_, output});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.standardError.contains(said), run.standardError.constData());
        // One line feed means one line: the reason alone, without a usage text or a second message
        // after it.
        QCOMPARE(run.standardError.count('\n'), 1);
        // The folder is shared with the other tests, so the check holds just as long as none of
        // them writes a file of this name.
        QVERIFY(!QFile::exists(output));
    }

    void aWrongPasswordIsRefused() {
        const QString wrong = folder_.filePath(QStringLiteral("wrong"));
        WriteFile(wrong, "nope");
        const ToolRun run = RunTool({QStringLiteral("--password-file"), wrong, database_,
                                     searchFile_, folder_.filePath(QStringLiteral("w.csv"))});
        QCOMPARE(run.exitCode, 1);
        // The message may say that the password is wrong but must not repeat it, as error output
        // often ends up in logs.
        QVERIFY(!run.standardError.contains("nope"));
    }

    void helpAndVersion() {
        QCOMPARE(RunTool({QStringLiteral("--help")}).exitCode, 0);
        QCOMPARE(RunTool({QStringLiteral("--version")}).exitCode, 0);
        // Without arguments there is nothing to export, so this counts as a failed call, unlike a
        // request for help.
        QCOMPARE(RunTool({}).exitCode, 1);
    }

private:
    QTemporaryDir folder_;
    // The three paths are set in initTestCase and point into folder_, so they are valid as long as
    // that folder exists.
    QString database_;
    QString passwordFile_;
    QString searchFile_;
};

TALVENOR_REGISTER_TEST(ExportToolTest)
#include "tst_exporttool.moc"
