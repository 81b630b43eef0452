#include "ExportRun.h"
#include "TestRegistry.h"
#include "export/SavedSearch.h"

#include <QDir>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct ToolRun {
    int exitCode = -1;
    QByteArray standardError;
};

ToolRun runTool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral(TALVENOR_EXPORT_TOOL), arguments);
    if (!tool.waitForFinished(120000))
        return {};
    return {tool.exitCode(), tool.readAllStandardError()};
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class ExportToolTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        database_ = writeProgramDatabase(folder_.path(), readFixtureSql(QStringLiteral("export")),
                                         QStringLiteral("Fixture7"));
        passwordFile_ = folder_.filePath(QStringLiteral("password"));
        writeFile(passwordFile_, "Fixture7\n");
        searchFile_ = folder_.filePath(QStringLiteral("s.talvenor-search"));
        writeFile(searchFile_, SavedSearchJson(timeSeriesSearchOf(10, 1)));
    }

    void writesTheFileTheProgramsRunWrites_data() {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("csv") << QStringLiteral("csv");
        QTest::newRow("xlsx") << QStringLiteral("xlsx");
    }
    void writesTheFileTheProgramsRunWrites() {
        // The tool's records stream from the query; the program's run holds them.
        QFETCH(QString, suffix);
        const QString byTool = folder_.filePath(QStringLiteral("tool.") + suffix);
        const ToolRun run =
            runTool({QStringLiteral("--password-file"), passwordFile_, QStringLiteral("--set"),
                     QStringLiteral("mode=normal"), QStringLiteral("--set"),
                     QStringLiteral("variable.id=13"), database_, searchFile_, byTool});
        QCOMPARE(run.standardError, QByteArray());
        QCOMPARE(run.exitCode, 0);
        DataModuleFixture fixture(QStringLiteral("export"));
        const QString inProcess = folder_.filePath(QStringLiteral("run.") + suffix);
        SavedSearch search = normalSearchOf(13);
        search.submissionYear = QStringLiteral("2012");
        exportSearch(fixture.dm(), search, inProcess);
        if (suffix == QStringLiteral("csv")) {
            QCOMPARE(fileBytes(byTool), fileBytes(inProcess));
            return;
        }
        const QJsonObject tool = readBack(byTool), program = readBack(inProcess);
        if (tool.isEmpty())
            QSKIP("python3 with openpyxl is missing");
        QVERIFY(!tool.value(QStringLiteral("rows")).toArray().isEmpty());
        for (const char* key : {"rows", "formats", "bold", "freeze"})
            QCOMPARE(tool.value(QLatin1String(key)), program.value(QLatin1String(key)));
    }

    void aTimeSeriesForAnotherSubmissionYear() {
        const QString output = folder_.filePath(QStringLiteral("series.xlsx"));
        const ToolRun run = runTool(
            {QStringLiteral("--password-file"), passwordFile_, database_, searchFile_, output});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject read = readBack(output);
        if (read.isEmpty())
            QSKIP("python3 with openpyxl is missing");
        const QJsonArray rows = read.value(QStringLiteral("rows")).toArray();
        QCOMPARE(rows.at(0).toArray().at(0).toString(), QStringLiteral("CO2 emissions"));
        QCOMPARE(rows.at(2).toArray().at(0).toString(), QStringLiteral("Party"));
    }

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
        const ToolRun run = runTool(QStringList{QStringLiteral("--password-file"), passwordFile_} +
                                    extra + QStringList{database_, searchFile_, output});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.standardError.contains(said), run.standardError.constData());
        QCOMPARE(run.standardError.count('\n'), 1);
        QVERIFY(!QFile::exists(output));
    }

    void aWrongPasswordIsRefused() {
        const QString wrong = folder_.filePath(QStringLiteral("wrong"));
        writeFile(wrong, "nope");
        const ToolRun run = runTool({QStringLiteral("--password-file"), wrong, database_,
                                     searchFile_, folder_.filePath(QStringLiteral("w.csv"))});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(!run.standardError.contains("nope"));
    }

    void helpAndVersion() {
        QCOMPARE(runTool({QStringLiteral("--help")}).exitCode, 0);
        QCOMPARE(runTool({QStringLiteral("--version")}).exitCode, 0);
        QCOMPARE(runTool({}).exitCode, 1);
    }

private:
    QTemporaryDir folder_;
    QString database_;
    QString passwordFile_;
    QString searchFile_;
};

TALVENOR_REGISTER_TEST(ExportToolTest)
#include "tst_exporttool.moc"
