// The export of a comparison: the saved search's "compareWith" and "show", the check of
// the compared side, CSV a line per cell with both sides and the change, XLSX with a sheet per side
// and "Difference", and talvenor-export running a saved comparison.
#include "ExportRun.h"
#include "TestRegistry.h"

#include "core/Error.h"
#include "export/ComparisonExport.h"
#include "export/SavedSearch.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The first two arguments of TimeSeriesSearchOf: the id of the variable to show and the id of the
// unit to show it in. They must exist in the timeseries-compare fixture.
constexpr qint64 ch4Emissions = 10;
constexpr qint64 kt = 1;

// Fixes the chosen side at submission 2013 and leaves the compared side to the caller. Nothing is
// checked here, so a test can also build a search whose compared side is not on offer and hand it
// to CheckSavedSearch.
SavedSearch comparisonOf(const QString& compareWith, ComparisonView show) {
    SavedSearch search = TimeSeriesSearchOf(ch4Emissions, kt);
    search.submissionYear = u"2013"_s;
    search.compareWith = compareWith;
    search.show = show;
    return search;
}

// Takes a search the whole way in one process: check, run, write. The check throws an Error for a
// search it refuses, so no file is begun then. The time series and the sides are dereferenced
// without a test, so the search passed in has to carry a comparison.
void exportComparison(Tdm& data, const SavedSearch& search, const QString& path) {
    SearchExport result = RunCheckedSearch(data, CheckSavedSearch(data, search));
    // The context goes to the writer along with the data, so the database file has to be entered
    // before the write below.
    SetDatabaseFile(result.context, DatabasePath(data.programFolder()));
    WriteComparisonExport(path, *result.timeSeries, result.sides->comparison, result.sides->inputs,
                          result.context);
}

// Rows count from 0. A sheet or row that is not there yields an empty array and no crash, because
// QJsonArray::at gives an undefined value past the end; the comparison in the test then fails.
QJsonArray sheetRow(const QJsonObject& read, const QString& sheet, int row) {
    return read.value(u"sheetRows"_s).toObject().value(sheet).toArray().at(row).toArray();
}

} // namespace

// QtTest calls the private slots in the order they are declared, with initTestCase before and
// cleanupTestCase after them. The tests share one fixture and one folder, so each file they write
// there has a name of its own.
class ComparisonExportTest : public QObject {
    Q_OBJECT
private slots:
    // When this fails, QtTest runs none of the tests, so they can use fixture_ without asking
    // whether it is there.
    void initTestCase() {
        QVERIFY(folder_.isValid());
        fixture_ = std::make_unique<DataModuleFixture>(u"timeseries-compare"_s);
    }
    // Lets go of the fixture at the end of the run without waiting for the test object itself to
    // be destroyed.
    void cleanupTestCase() { fixture_.reset(); }

    void savedSearchCarriesTheComparison() {
        const SavedSearch search =
            comparisonOf(u"Previous submission value"_s, ComparisonView::Percent);
        const QByteArray json = SavedSearchJson(search);
        // Looked for as raw bytes, so the spelling of key and value counts, and so does the single
        // space after the colon.
        QVERIFY(json.contains("\"compareWith\": \"Previous submission value\""));
        QVERIFY(json.contains("\"show\": \"percent\""));
        const SavedSearch read = ParseSavedSearch(json);
        QCOMPARE(read.compareWith, search.compareWith);
        QCOMPARE(read.show, ComparisonView::Percent);
        // Without a comparison the keys are left out, and "(none)" reads as none.
        QVERIFY(!SavedSearchJson(TimeSeriesSearchOf(ch4Emissions, kt)).contains("compareWith"));
        // The second argument holds key=value settings that win over the JSON: the file says
        // "Previous submission value", the setting makes it none. An empty QString stands for no
        // comparison.
        QCOMPARE(ParseSavedSearch(json, {u"compareWith=(none)"_s}).compareWith, QString());
        QCOMPARE(ParseSavedSearch(json, {u"compareWith=none"_s}).compareWith, QString());
        QCOMPARE(ParseSavedSearch(json, {u"show=difference"_s}).show, ComparisonView::Difference);
        // A word that names no view is an error; it does not fall back to the view saved in the
        // JSON.
        QVERIFY_THROWS_EXCEPTION(Error, ParseSavedSearch(json, {u"show=ratio"_s}));
    }

    // The chosen submission is 2013, so 2013 itself is refused as the other side, just like a year
    // or a kind of value that is not among the choices. The message has to name the refused choice
    // and end with the list of valid ones.
    void comparedSideMustBeOffered() {
        for (const QString& choice : {u"1999"_s, u"2013"_s, u"Latest submission value"_s}) {
            try {
                (void)CheckSavedSearch(fixture_->dm(),
                                       comparisonOf(choice, ComparisonView::Chosen));
                // Reached when the check let the choice through. The choice is the failure
                // message, since the loop alone would not tell which of the three it was.
                QFAIL(qPrintable(choice));
            } catch (const Error& error) {
                QVERIFY(error.text().contains(choice));
                // And what it may be instead.
                QVERIFY2(error.text().endsWith(u"\"compareWith\" may be \"none\", \"(none)\", "
                                               u"\"2012\", \"Previous submission value\"."_s),
                         qPrintable(error.text()));
            }
        }
    }

    void csvHoldsBothSidesAndTheChange() {
        const QString path = folder_.filePath(u"difference.csv"_s);
        exportComparison(fixture_->dm(), comparisonOf(u"2012"_s, ComparisonView::Difference), path);
        const QJsonArray rows = ReadBack(path).value(u"rows"_s).toArray();
        // This column order is what the line helper below follows; a column added or moved here
        // has to be added or moved there too.
        QCOMPARE(
            rows.at(0).toArray(),
            (QJsonArray{u"Party"_s, u"Inventory year"_s, u"Unit"_s, u"Chosen submission"_s,
                        u"Chosen value"_s, u"Chosen notation key"_s, u"Chosen text"_s,
                        u"Compared submission"_s, u"Compared value"_s, u"Compared notation key"_s,
                        u"Compared text"_s, u"Difference (chosen - compared)"_s,
                        u"Change in percent"_s, u"Change"_s}));
        // Fills in the cells that are the same on all lines, the unit kt and the submissions 2013
        // and 2012, and takes the others in header order: value, key and text of the chosen side,
        // the same of the compared side, then the three columns on the change.
        const auto line = [](const QString& party, const QString& year, const QString& chosen,
                             const QString& chosenKey, const QString& chosenText,
                             const QString& compared, const QString& comparedKey,
                             const QString& comparedText, const QString& difference,
                             const QString& percent, const QString& change) {
            return QJsonArray{party,        year,       u"kt"_s,   u"2013"_s, chosen,
                              chosenKey,    chosenText, u"2012"_s, compared,  comparedKey,
                              comparedText, difference, percent,   change};
        };
        // Becomes an empty string in the JSON array, not a JSON null, which is how an empty CSV
        // field is expected to read back.
        const QString none;
        // A line per cell with a value on either side, in grid order.
        const QJsonArray expected{
            line(u"Austria"_s, u"1990"_s, u"10.5"_s, none, none, u"10.3"_s, none, none, u"0.2"_s,
                 u"1.94"_s, u"changed"_s),
            line(u"Austria"_s, u"1991"_s, u"12.5"_s, none, none, u"10"_s, none, none, u"2.5"_s,
                 u"25"_s, u"changed"_s),
            line(u"Austria"_s, u"2010"_s, u"3.2"_s, none, none, none, none, none, none, none,
                 u"new"_s),
            line(u"Austria"_s, u"2011"_s, none, none, none, u"3.2"_s, none, none, none, none,
                 u"gone"_s),
            line(u"Bulgaria"_s, u"Base year"_s, u"3"_s, none, none, u"4"_s, none, none, u"-1"_s,
                 u"-25"_s, u"changed"_s),
            line(u"Bulgaria"_s, u"1990"_s, none, u"IE"_s, none, u"12.5"_s, none, none, none, none,
                 u"became a notation key"_s),
            line(u"Bulgaria"_s, u"1991"_s, u"12.5"_s, none, none, none, u"NO"_s, none, none, none,
                 u"changed"_s),
            line(u"Bulgaria"_s, u"2010"_s, u"7"_s, none, none, u"0"_s, none, none, u"7"_s, none,
                 u"changed"_s),
            line(u"Hungary"_s, u"Base year"_s, u"8"_s, none, none, u"8"_s, none, none, u"0"_s,
                 u"0"_s, u"same"_s),
            line(u"Hungary"_s, u"1990"_s, none, none, u"2 (Mg)"_s, u"1.5"_s, none, none, none, none,
                 u"could not be compared"_s),
            line(u"Hungary"_s, u"1991"_s, u"4"_s, none, none, none, none, u"1 (Mg)"_s, none, none,
                 u"could not be compared"_s),
        };
        // One more for the header. The count is compared first because the loop below walks the
        // expected lines and would not notice surplus ones at the end of the file.
        QCOMPARE(rows.size(), expected.size() + 1);
        for (qsizetype row = 0; row < expected.size(); ++row)
            QCOMPARE(rows.at(row + 1).toArray(), expected.at(row).toArray());
    }

    void workbookHasASheetPerSideTheDifferenceAndThePercentShown() {
        const QString path = folder_.filePath(u"comparison.xlsx"_s);
        // With Percent as the view, the workbook gets a "Change in percent" sheet next to the
        // sheets for the two sides and the difference.
        exportComparison(fixture_->dm(), comparisonOf(u"2012"_s, ComparisonView::Percent), path);
        const QJsonObject read = ReadBack(path);
        // An empty object is taken as a sign that the reader could not run, so the test is skipped
        // and not failed.
        if (read.isEmpty())
            QSKIP("python3 with openpyxl is missing");
        QCOMPARE(read.value(u"sheets"_s).toArray(),
                 (QJsonArray{u"2013"_s, u"2012"_s, u"Difference"_s, u"Change in percent"_s,
                             u"About"_s}));
        // Rows: the two labels, the column names, then Austria, Bulgaria, Hungary.
        QCOMPARE(sheetRow(read, u"2013"_s, 2).at(0).toString(), u"Party"_s);
        // Column 0 is the party, 1 the base year, 2 is 1990 and 3 is 1991. Bulgaria's 1990 is thus
        // the key IE in the chosen submission and the number 12.5 in the compared one.
        QCOMPARE(sheetRow(read, u"2013"_s, 4).at(2).toString(), u"IE"_s);
        QCOMPARE(sheetRow(read, u"2012"_s, 4).at(2).toDouble(), 12.5);
        // Two numbers give a number, 3 - 4 = -1. Where one side is a notation key the cell shows
        // the step as text, from the compared side to the chosen one; the CSV leaves its
        // difference empty there.
        const QJsonArray bulgaria = sheetRow(read, u"Difference"_s, 4);
        QCOMPARE(bulgaria.at(1).toDouble(), -1.0);
        QCOMPARE(bulgaria.at(2).toString(), u"12.5 → IE"_s);
        QCOMPARE(bulgaria.at(3).toString(), u"NO → 12.5"_s);
        // Hungary 1990 could not be compared, so the cell repeats the chosen side's text.
        QCOMPARE(sheetRow(read, u"Difference"_s, 5).at(2).toString(), u"2 (Mg)"_s);
        // 10.3 to 10.5: the difference as a person would write it, not 0.1999999999999993.
        QCOMPARE(sheetRow(read, u"Difference"_s, 3).at(2).toDouble(), 0.2);
        // The view shown, the change in percent, has its sheet as well.
        const QJsonArray percent = sheetRow(read, u"Change in percent"_s, 4);
        QVERIFY(percent.at(1).isDouble());
        QCOMPARE(percent.at(2).toString(), u"12.5 → IE"_s);
    }

    // "Previous submission value" does not say which submission it belongs to, so the sheet of the
    // compared side, the second one, has the chosen year in front of it.
    void sourceTypeSheetNamedByYearAndType() {
        const QString path = folder_.filePath(u"previous.xlsx"_s);
        exportComparison(fixture_->dm(),
                         comparisonOf(u"Previous submission value"_s, ComparisonView::Chosen),
                         path);
        const QJsonObject read = ReadBack(path);
        if (read.isEmpty())
            QSKIP("python3 with openpyxl is missing");
        QCOMPARE(read.value(u"sheets"_s).toArray().at(1).toString(),
                 u"2013 Previous submission value"_s);
        // Excel allows 31 characters in a sheet name and no square brackets. This name has 38 with
        // its brackets; what is expected back is the first 30, without a space left over at the
        // end.
        QCOMPARE(XlsxSheetName(u"2013 Original submission value [draft]"_s),
                 u"2013 Original submission value"_s);
    }

    // Runs the same saved comparison twice, once by the tool on a database file of its own and
    // once in this process, and expects the same file from both.
    void toolRunsASavedComparison() {
        const QString passwordFile = folder_.filePath(u"password"_s);
        QFile password(passwordFile);
        QVERIFY(password.open(QIODevice::WriteOnly));
        // The file ends in a line feed, while the database is created with the bare password, so
        // the tool must not count the line end as part of it.
        password.write("Fixture7\n");
        // QFile buffers its writes; closing puts the bytes on disk before another process reads
        // them. The search file below is closed early for the same reason.
        password.close();
        const QString database = WriteProgramDatabase(
            folder_.filePath(u""_s), ReadFixtureSql(u"timeseries-compare"_s), u"Fixture7"_s);
        const QString searchFile = folder_.filePath(u"c.talvenor-search"_s);
        QFile saved(searchFile);
        QVERIFY(saved.open(QIODevice::WriteOnly));
        saved.write(SavedSearchJson(comparisonOf(u"2012"_s, ComparisonView::Difference)));
        saved.close();

        const QString byTool = folder_.filePath(u"tool.csv"_s);
        QProcess tool;
        // QStringLiteral needs a string literal, so the macro has to expand to one. The arguments
        // go over as a list, without a shell, so blanks in the paths need no quoting.
        tool.start(QStringLiteral(TALVENOR_EXPORT_TOOL),
                   {u"--password-file"_s, passwordFile, database, searchFile, byTool});
        // Also false when the tool could not be started at all, which is why the start has no
        // check of its own.
        QVERIFY(tool.waitForFinished(120000));
        // Compared ahead of the exit code, so that a failing run shows the tool's own message in
        // the test log.
        QCOMPARE(tool.readAllStandardError(), QByteArray());
        QCOMPARE(tool.exitCode(), 0);
        const QString inProcess = folder_.filePath(u"in-process.csv"_s);
        exportComparison(fixture_->dm(), comparisonOf(u"2012"_s, ComparisonView::Difference),
                         inProcess);
        QCOMPARE(FileBytes(byTool), FileBytes(inProcess));
    }

private:
    QTemporaryDir folder_;
    // Held by pointer because the fixture is created in initTestCase and not together with the
    // test object. Declared after folder_, it would also be destroyed before the folder is
    // removed.
    std::unique_ptr<DataModuleFixture> fixture_;
};

// The class has Q_OBJECT and lives in a source file, so the moc output has to be included below
// it, where the class is already complete.
TALVENOR_REGISTER_TEST(ComparisonExportTest)
#include "tst_comparisonexport.moc"
