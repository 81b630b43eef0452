// The export of a comparison: the saved search's "compareWith" and "show", the check of
// the compared side, CSV as the view shown, XLSX with a sheet per side and "Difference",
// and talvenor-export running a saved comparison.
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

constexpr qint64 ch4Emissions = 10;
constexpr qint64 kt = 1;

SavedSearch comparisonOf(const QString& compareWith, ComparisonView show) {
    SavedSearch search = timeSeriesSearchOf(ch4Emissions, kt);
    search.submissionYear = u"2013"_s;
    search.compareWith = compareWith;
    search.show = show;
    return search;
}

void exportComparison(Tdm& data, const SavedSearch& search, const QString& path) {
    SearchExport result = RunCheckedSearch(data, CheckSavedSearch(data, search));
    SetDatabaseFile(result.context, databasePath(data.programFolder()));
    WriteComparisonExport(path, *result.timeSeries, result.sides->comparison, result.sides->inputs,
                          result.context);
}

QJsonArray sheetRow(const QJsonObject& read, const QString& sheet, int row) {
    return read.value(u"sheetRows"_s).toObject().value(sheet).toArray().at(row).toArray();
}

} // namespace

class ComparisonExportTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        fixture_ = std::make_unique<DataModuleFixture>(u"timeseries-compare"_s);
    }
    void cleanupTestCase() { fixture_.reset(); }

    void savedSearchCarriesTheComparison() {
        const SavedSearch search =
            comparisonOf(u"Previous submission value"_s, ComparisonView::Percent);
        const QByteArray json = SavedSearchJson(search);
        QVERIFY(json.contains("\"compareWith\": \"Previous submission value\""));
        QVERIFY(json.contains("\"show\": \"percent\""));
        const SavedSearch read = ParseSavedSearch(json);
        QCOMPARE(read.compareWith, search.compareWith);
        QCOMPARE(read.show, ComparisonView::Percent);
        // Without a comparison the keys are left out, and "(none)" reads as none.
        QVERIFY(!SavedSearchJson(timeSeriesSearchOf(ch4Emissions, kt)).contains("compareWith"));
        QCOMPARE(ParseSavedSearch(json, {u"compareWith=(none)"_s}).compareWith, QString());
        QCOMPARE(ParseSavedSearch(json, {u"show=difference"_s}).show, ComparisonView::Difference);
        QVERIFY_THROWS_EXCEPTION(Error, ParseSavedSearch(json, {u"show=ratio"_s}));
    }

    void comparedSideMustBeOffered() {
        for (const QString& choice : {u"1999"_s, u"2013"_s, u"Latest submission value"_s}) {
            try {
                (void)CheckSavedSearch(fixture_->dm(),
                                       comparisonOf(choice, ComparisonView::Chosen));
                QFAIL(qPrintable(choice));
            } catch (const Error& error) {
                QVERIFY(error.text().contains(choice));
            }
        }
    }

    void csvHoldsTheViewShown() {
        const QString path = folder_.filePath(u"difference.csv"_s);
        exportComparison(fixture_->dm(), comparisonOf(u"2012"_s, ComparisonView::Difference), path);
        const QString text = QString::fromUtf8(fileBytes(path));
        QVERIFY2(text.contains(u"Bulgaria,-1,12.5 → IE,NO → 12.5"_s), qPrintable(text));
    }

    void workbookHasASheetPerSideTheDifferenceAndThePercentShown() {
        const QString path = folder_.filePath(u"comparison.xlsx"_s);
        exportComparison(fixture_->dm(), comparisonOf(u"2012"_s, ComparisonView::Percent), path);
        const QJsonObject read = readBack(path);
        if (read.isEmpty())
            QSKIP("python3 with openpyxl is missing");
        QCOMPARE(read.value(u"sheets"_s).toArray(),
                 (QJsonArray{u"2013"_s, u"2012"_s, u"Difference"_s, u"Change in percent"_s,
                             u"About"_s}));
        // Rows: the two labels, the column names, then Austria, Bulgaria, Hungary.
        QCOMPARE(sheetRow(read, u"2013"_s, 2).at(0).toString(), u"Party"_s);
        QCOMPARE(sheetRow(read, u"2013"_s, 4).at(2).toString(), u"IE"_s);
        QCOMPARE(sheetRow(read, u"2012"_s, 4).at(2).toDouble(), 12.5);
        const QJsonArray bulgaria = sheetRow(read, u"Difference"_s, 4);
        QCOMPARE(bulgaria.at(1).toDouble(), -1.0);
        QCOMPARE(bulgaria.at(2).toString(), u"12.5 → IE"_s);
        QCOMPARE(bulgaria.at(3).toString(), u"NO → 12.5"_s);
        QCOMPARE(sheetRow(read, u"Difference"_s, 5).at(2).toString(), u"2 (Mg)"_s);
        // The view shown, the change in percent, has its sheet as well.
        const QJsonArray percent = sheetRow(read, u"Change in percent"_s, 4);
        QVERIFY(percent.at(1).isDouble());
        QCOMPARE(percent.at(2).toString(), u"12.5 → IE"_s);
    }

    void sourceTypeSheetNamedByYearAndType() {
        const QString path = folder_.filePath(u"previous.xlsx"_s);
        exportComparison(fixture_->dm(),
                         comparisonOf(u"Previous submission value"_s, ComparisonView::Chosen),
                         path);
        const QJsonObject read = readBack(path);
        if (read.isEmpty())
            QSKIP("python3 with openpyxl is missing");
        QCOMPARE(read.value(u"sheets"_s).toArray().at(1).toString(),
                 u"2013 Previous submission value"_s);
        QCOMPARE(XlsxSheetName(u"2013 Original submission value [draft]"_s),
                 u"2013 Original submission value"_s);
    }

    void toolRunsASavedComparison() {
        const QString passwordFile = folder_.filePath(u"password"_s);
        QFile password(passwordFile);
        QVERIFY(password.open(QIODevice::WriteOnly));
        password.write("Fixture7\n");
        password.close();
        const QString database = writeProgramDatabase(
            folder_.filePath(u""_s), readFixtureSql(u"timeseries-compare"_s), u"Fixture7"_s);
        const QString searchFile = folder_.filePath(u"c.talvenor-search"_s);
        QFile saved(searchFile);
        QVERIFY(saved.open(QIODevice::WriteOnly));
        saved.write(SavedSearchJson(comparisonOf(u"2012"_s, ComparisonView::Difference)));
        saved.close();

        const QString byTool = folder_.filePath(u"tool.csv"_s);
        QProcess tool;
        tool.start(QStringLiteral(TALVENOR_EXPORT_TOOL),
                   {u"--password-file"_s, passwordFile, database, searchFile, byTool});
        QVERIFY(tool.waitForFinished(120000));
        QCOMPARE(tool.readAllStandardError(), QByteArray());
        QCOMPARE(tool.exitCode(), 0);
        const QString inProcess = folder_.filePath(u"in-process.csv"_s);
        exportComparison(fixture_->dm(), comparisonOf(u"2012"_s, ComparisonView::Difference),
                         inProcess);
        QCOMPARE(fileBytes(byTool), fileBytes(inProcess));
    }

private:
    QTemporaryDir folder_;
    std::unique_ptr<DataModuleFixture> fixture_;
};

TALVENOR_REGISTER_TEST(ComparisonExportTest)
#include "tst_comparisonexport.moc"
