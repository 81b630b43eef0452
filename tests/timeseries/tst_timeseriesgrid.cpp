/*
 * Lays out a real StringGrid, runs searches into it and reads back texts, comments, alignment,
 * widths, dimming and selection. The layout has to be applied before a search, because the search
 * is handed just the grid and finds parties and years in it. The tests share the data module
 * opened in initTestCase, but each builds its own grid, so nothing shown in one carries over to
 * the next. Search inputs start from inputs(), and a test then changes the fields it is about. The
 * wording of the status line is checked separately on summaries filled in by hand.
 */
#include "DataModuleFixture.h"
#include "RowTexts.h"
#include "TestRegistry.h"

#include "core/Error.h"
#include "timeseries/TimeSeriesGrid.h"
#include "timeseries/TimeSeriesLayout.h"
#include "timeseries/TimeSeriesSearchTexts.h"
#include "timeseries/UnitConversionTable.h"
#include "widgets/StringGrid.h"

#include <QItemSelectionModel>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Ids of the test database; they must match its rows for the searches to find records.
constexpr qint64 co2Emissions = 10; // numeric, its own unit kt
constexpr qint64 activity = 12;     // numeric, records in kt, Mt and TJ; one for 2011
constexpr qint64 t = 2;
constexpr qint64 tj = 3;

} // namespace

class TimeSeriesGridTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void layoutOfFortyParties();
    void layoutRefusesASubmissionYearThatIsNoNumber();
    void searchFillsTheGrid();
    void secondSearchLeavesNoStaleComment();
    void summaryOfSkippedRecordsAndFailedConversions();
    void statusText_data();
    void statusText();
    void searchWithoutRecords();
    void laterSearchMakesAColumnNarrower();
    void newSearchClearsTheSelection();
    void otherFloatFormat();

private:
    TimeSeriesSearchInputs inputs(bool grossToNet) const;

    // Holds the data module whose party catalogue, search dataset and unit rows the tests use; set
    // in initTestCase and released in cleanupTestCase.
    std::unique_ptr<DataModuleFixture> fixture_;
};

void TimeSeriesGridTest::initTestCase() {
    fixture_ = std::make_unique<DataModuleFixture>(u"search-inventory"_s);
}

void TimeSeriesGridTest::cleanupTestCase() {
    fixture_.reset();
}

// Gives a complete set of inputs for the variable stored in kt, shown in t with two places. The
// NCV factor is filled in either way, but takes effect only when grossToNet switches the
// conversion on.
TimeSeriesSearchInputs TimeSeriesGridTest::inputs(bool grossToNet) const {
    TimeSeriesSearchInputs search;
    search.variableId = co2Emissions;
    search.variableName = u"CO2 emissions"_s;
    search.valueKind = ValueKind::Double;
    search.hasOwnUnit = true;
    search.submissionYear = u"2012"_s;
    search.rules.numeric = true;
    search.rules.targetUnitId = t;
    search.rules.decimalPlaces = DecimalPlaces::digits(2);
    search.rules.convertGcvToNcv = grossToNet;
    search.rules.ncvFactor = 0.95;
    search.rules.locale = QLocale::c();
    // The label is ready-made text and does not follow targetUnitId, so a test that changes the
    // unit and checks the label must set both.
    search.unitLabel = TimeSeriesUnitLabel(u"t"_s, true, false);
    return search;
}

void TimeSeriesGridTest::layoutOfFortyParties() {
    QStringList parties;
    for (int i = 1; i <= 40; ++i)
        parties << u"Party %1"_s.arg(i);
    StringGrid grid;
    ApplyTimeSeriesLayout(grid, LayoutTimeSeriesGrid(parties, u"2012"_s));
    // The parties take rows 3 to 42; with three rows above and two below, that makes 45.
    QCOMPARE(grid.rowCountValue(), 45);
    QCOMPARE(grid.colCount(), 23);
    QCOMPARE(grid.cellText(0, 3), u"Party 1"_s);
    QCOMPARE(grid.cellText(0, 42), u"Party 40"_s);
    // Row 43 is the first of the two rows below the last party and stays empty.
    QCOMPARE(grid.cellText(0, 43), QString());
    QCOMPARE(grid.cellText(1, 2), u"Base year"_s);
    QCOMPARE(grid.alignment(1, 2), Qt::AlignHCenter);
    QCOMPARE(grid.cellText(2, 2), u"1990"_s);
    // The last year column lies two years before the submission year. A year stands in the column
    // of its number less 1988, so 2010 is in column 22.
    QCOMPARE(grid.cellText(22, 2), u"2010"_s);
    QCOMPARE(grid.alignment(22, 2), Qt::AlignHCenter);
    QVERIFY(grid.columnWidth(0) > grid.columnWidth(2)); // sized to the names
}

void TimeSeriesGridTest::layoutRefusesASubmissionYearThatIsNoNumber() {
    StringGrid grid;
    QVERIFY_THROWS_EXCEPTION(
        Error, ApplyTimeSeriesLayout(grid, LayoutTimeSeriesGrid({u"Chad"_s}, u"ALL"_s)));
    // The grid has a definite size even after the error: one party and five further rows make 6.
    // The party name is not written.
    QCOMPARE(grid.rowCountValue(), 6);
    QCOMPARE(grid.colCount(), 15);
    QCOMPARE(grid.cellText(0, 3), QString());
}

void TimeSeriesGridTest::searchFillsTheGrid() {
    Tdm& module = fixture_->dm();
    StringGrid grid;
    ApplyTimeSeriesLayout(grid,
                          LayoutTimeSeriesGrid(ColumnTexts(module.qrParty, u"name"_s), u"2012"_s));
    RunTimeSeriesSearch(grid, module.qSearch, inputs(true),
                        UnitConversionTable::fromRows(module.qryghgunit.rows()));

    // The grid's number format follows the decimal places of the search: 2 gives %.2f.
    QCOMPARE(grid.floatFormat(), u"%.2f"_s);
    QCOMPARE(grid.cellText(0, 0), u"CO2 emissions"_s);
    QCOMPARE(grid.cellText(0, 1), u"Unit: t"_s);
    QCOMPARE(grid.cellText(2, 3), u"1234.56"_s);  // Austria 1990
    // The stored 10 kt is divided by 0.95 and multiplied by 1000, which gives 10526.32 t.
    QCOMPARE(grid.cellText(1, 4), u"10526.32"_s); // Bulgaria 1988 under "Base year"
    QCOMPARE(grid.comment(1, 4), u"Converted from GCV to NCV. Original value is: 10"_s);
    QCOMPARE(grid.cellText(2, 6), u"NE"_s);
    QCOMPARE(grid.cellText(1, 3), QString()); // Austria has no base-year record
    // The whole data area is right-aligned, empty cells included; headers stay centred.
    QCOMPARE(grid.alignment(1, 3), Qt::AlignRight);
    // Column 22, row 8 is the last cell of a grid of 23 columns and 9 rows. It lies below the last
    // party, so the alignment is seen to reach rows that hold no records.
    QCOMPARE(grid.alignment(22, 8), Qt::AlignRight);
    QCOMPARE(grid.alignment(1, 2), Qt::AlignHCenter);
}

void TimeSeriesGridTest::secondSearchLeavesNoStaleComment() {
    Tdm& module = fixture_->dm();
    const UnitConversionTable conversions = UnitConversionTable::fromRows(module.qryghgunit.rows());
    StringGrid grid;
    ApplyTimeSeriesLayout(grid,
                          LayoutTimeSeriesGrid(ColumnTexts(module.qrParty, u"name"_s), u"2012"_s));
    RunTimeSeriesSearch(grid, module.qSearch, inputs(true), conversions);
    // The first search must leave a comment here, or its absence after the second would prove
    // nothing.
    QVERIFY(!grid.comment(2, 4).isEmpty());

    TimeSeriesSearchInputs plain = inputs(false);
    plain.rules.decimalPlaces = DecimalPlaces::asIs();
    RunTimeSeriesSearch(grid, module.qSearch, plain, conversions);
    // With the gross-to-net conversion off, 95 kt becomes 95000 t without the division by 0.95,
    // and "As is" adds no decimals.
    QCOMPARE(grid.cellText(2, 4), u"95000"_s);
    QCOMPARE(grid.comment(2, 4), QString());
    QCOMPARE(grid.comment(1, 4), QString());
    QCOMPARE(grid.cellText(0, 2), QString()); // the party column's header cell stays empty
}

void TimeSeriesGridTest::summaryOfSkippedRecordsAndFailedConversions() {
    Tdm& module = fixture_->dm();
    StringGrid grid;
    ApplyTimeSeriesLayout(grid,
                          LayoutTimeSeriesGrid(ColumnTexts(module.qrParty, u"name"_s), u"2012"_s));
    // Starting from the usual inputs, the search is turned to a variable whose records each carry
    // their own unit. The target's name is set along with its id, as the two are separate fields.
    TimeSeriesSearchInputs search = inputs(false);
    search.variableId = activity;
    search.hasOwnUnit = false;
    search.rules.targetUnitId = tj;
    search.rules.targetUnitName = u"TJ"_s;
    const TimeSeriesSummary summary = RunTimeSeriesSearch(
        grid, module.qSearch, search, UnitConversionTable::fromRows(module.qryghgunit.rows()));

    // kt to TJ has a zero multiplier and Mt to TJ no row: both show their stored unit,
    // dimmed; the TJ record converts; Hungary's 2011 has no column in a 2012 layout.
    QCOMPARE(summary.placed, 3);
    // Failed conversions are counted among the placed records, not beside them: three records have
    // a cell, and two of these show the stored unit.
    QCOMPARE(summary.failedConversions, 2);
    QCOMPARE(summary.withoutYearColumn, 1);
    // skipped() covers records that got no cell. Here that is the one record without a year
    // column, so both counts are 1.
    QCOMPARE(summary.skipped(), 1);
    QCOMPARE(grid.cellText(2, 3), u"12.5 (kt)"_s);
    QVERIFY(grid.isDimmed(2, 3));
    QVERIFY(grid.isDimmed(3, 3));
    QCOMPARE(grid.cellText(2, 4), u"0.00"_s); // Bulgaria's TJ record
    QVERIFY(!grid.isDimmed(2, 4));
    QCOMPARE(TimeSeriesStatusText(summary, u"TJ"_s),
             u"3 records placed. Not shown: 1 of inventory years without a column. 2 values "
             u"could not be converted to TJ and show their stored unit."_s);
    // The arguments after the summary are the year laid out and the year searched. A layout for
    // 2013 ends with 2011, the very year that had no column.
    QCOMPARE(TimeSeriesRelayoutOffer(summary, u"2012"_s, u"2013"_s),
             std::optional(u"Lay out for 2013"_s));
    // Laid out for the year searched, or a later one: nothing to offer.
    QCOMPARE(TimeSeriesRelayoutOffer(summary, u"2013"_s, u"2013"_s), std::nullopt);
    QCOMPARE(TimeSeriesRelayoutOffer(summary, u"2014"_s, u"2013"_s), std::nullopt);

    // The next search draws every cell plainly again.
    RunTimeSeriesSearch(grid, module.qSearch, inputs(false),
                        UnitConversionTable::fromRows(module.qryghgunit.rows()));
    QVERIFY(!grid.isDimmed(2, 3));
}

void TimeSeriesGridTest::statusText_data() {
    QTest::addColumn<int>("placed");
    QTest::addColumn<int>("noRow");
    QTest::addColumn<int>("noColumn");
    QTest::addColumn<int>("beforeBaseYear");
    QTest::addColumn<int>("failed");
    QTest::addColumn<QString>("text");
    // Zero takes the plural, and the parts about skipped records and conversions are left out.
    QTest::newRow("nothing") << 0 << 0 << 0 << 0 << 0 << u"0 records placed."_s;
    // Counts of one bring out the singular forms, "record" and "value ... shows its". The text
    // names missing columns before missing rows, the reverse of the table's own order.
    QTest::newRow("one of each")
        << 1 << 1 << 1 << 1 << 1
        << u"1 record placed. Not shown: 1 of inventory years without a column, 1 of parties "
           u"without a row, 1 before 1990 outside the base-year rule. 1 value could not be "
           u"converted to Mt and shows its stored unit."_s;
    // A reason with a count of zero is not mentioned, so a single reason stands without a comma.
    QTest::newRow("pre-1990 only")
        << 40 << 0 << 0 << 3 << 0
        << u"40 records placed. Not shown: 3 before 1990 outside the base-year rule."_s;
    // Without skipped records the "Not shown" sentence falls away, and the conversion sentence
    // follows directly. All 12 placed records may also be failed ones.
    QTest::newRow("conversions only")
        << 12 << 0 << 0 << 0 << 12
        << u"12 records placed. 12 values could not be converted to Mt and show their stored "
           u"unit."_s;
}

void TimeSeriesGridTest::statusText() {
    QFETCH(int, placed);
    QFETCH(int, noRow);
    QFETCH(int, noColumn);
    QFETCH(int, beforeBaseYear);
    QFETCH(int, failed);
    QFETCH(QString, text);
    // The summary is filled in field by field, so these texts depend on neither a search nor the
    // database.
    TimeSeriesSummary summary;
    summary.placed = placed;
    summary.withoutPartyRow = noRow;
    summary.withoutYearColumn = noColumn;
    summary.beforeBaseYearRule = beforeBaseYear;
    summary.failedConversions = failed;
    QCOMPARE(TimeSeriesStatusText(summary, u"Mt"_s), text);
    // A later layout adds year columns and nothing else. Records without a party row or outside
    // the base-year rule therefore give no reason to offer one.
    QCOMPARE(TimeSeriesRelayoutOffer(summary, u"2012"_s, u"2014"_s).has_value(), noColumn > 0);
}

void TimeSeriesGridTest::searchWithoutRecords() {
    Tdm& module = fixture_->dm();
    StringGrid grid;
    ApplyTimeSeriesLayout(grid,
                          LayoutTimeSeriesGrid(ColumnTexts(module.qrParty, u"name"_s), u"2012"_s));
    const UnitConversionTable conversions = UnitConversionTable::fromRows(module.qryghgunit.rows());
    // This search fills the grid first, so that the next one has texts to remove and a wide column
    // to shrink.
    RunTimeSeriesSearch(grid, module.qSearch, inputs(false), conversions);
    const int filledWidth = grid.columnWidth(2);

    TimeSeriesSearchInputs none = inputs(false);
    // No record has this variable id, so the query returns no rows.
    none.variableId = 999;
    none.variableName = u"Nothing"_s;
    none.unitLabel = u"Unit: kt"_s;
    const TimeSeriesSummary summary = RunTimeSeriesSearch(grid, module.qSearch, none, conversions);
    QCOMPARE(summary.placed, 0);
    // The data area starts at row 3 and column 1; the header row and the party names are left out
    // of the check.
    for (int row = 3; row < grid.rowCountValue(); ++row)
        for (int column = 1; column < grid.colCount(); ++column)
            QCOMPARE(grid.cellText(column, row), QString());
    // The year columns shrink to their headers; both labels are written.
    StringGrid headerOnly;
    // A second grid with nothing but the header text in column 2 supplies the expected width, so
    // the test needs no pixel count.
    headerOnly.setColCount(3);
    headerOnly.setRowCount(3);
    headerOnly.setCellText(2, 2, u"1990"_s);
    headerOnly.autoSizeColumn(2);
    QCOMPARE(grid.columnWidth(2), headerOnly.columnWidth(2));
    // Shows that the column really was wider before. Had both widths been equal, the comparison
    // above would not show any shrinking.
    QVERIFY(grid.columnWidth(2) < filledWidth);
    QCOMPARE(grid.cellText(0, 0), u"Nothing"_s);
    QCOMPARE(grid.cellText(0, 1), u"Unit: kt"_s);
}

void TimeSeriesGridTest::laterSearchMakesAColumnNarrower() {
    Tdm& module = fixture_->dm();
    StringGrid grid;
    ApplyTimeSeriesLayout(grid,
                          LayoutTimeSeriesGrid(ColumnTexts(module.qrParty, u"name"_s), u"2012"_s));
    const UnitConversionTable conversions = UnitConversionTable::fromRows(module.qryghgunit.rows());
    TimeSeriesSearchInputs wide = inputs(false);
    // Ten places turn 1234.56 into 1234.5600000000 and so make the year column wide.
    wide.rules.decimalPlaces = DecimalPlaces::digits(10);
    RunTimeSeriesSearch(grid, module.qSearch, wide, conversions);
    const int wideWidth = grid.columnWidth(2);
    TimeSeriesSearchInputs narrow = inputs(false);
    narrow.rules.decimalPlaces = DecimalPlaces::digits(0);
    RunTimeSeriesSearch(grid, module.qSearch, narrow, conversions);
    // With zero places 1234.56 is rounded to 1235, not cut off.
    QCOMPARE(grid.cellText(2, 3), u"1235"_s);
    // A width that could only grow from one search to the next would fail here.
    QVERIFY(grid.columnWidth(2) < wideWidth);
}

void TimeSeriesGridTest::newSearchClearsTheSelection() {
    Tdm& module = fixture_->dm();
    StringGrid grid;
    ApplyTimeSeriesLayout(grid,
                          LayoutTimeSeriesGrid(ColumnTexts(module.qrParty, u"name"_s), u"2012"_s));
    const UnitConversionTable conversions = UnitConversionTable::fromRows(module.qryghgunit.rows());
    RunTimeSeriesSearch(grid, module.qSearch, inputs(false), conversions);
    // The model's index takes the row first, while cellText takes the column first. This range
    // covers rows 3 to 5 and columns 1 to 4.
    grid.selectionModel()->select(
        QItemSelection(grid.model()->index(3, 1), grid.model()->index(5, 4)),
        QItemSelectionModel::Select);
    // Makes sure that something was selected before the second search is expected to clear it.
    QVERIFY(grid.selectionModel()->hasSelection());
    RunTimeSeriesSearch(grid, module.qSearch, inputs(false), conversions);
    QVERIFY(!grid.selectionModel()->hasSelection());
}

void TimeSeriesGridTest::otherFloatFormat() {
    Tdm& module = fixture_->dm();
    StringGrid grid;
    ApplyTimeSeriesLayout(grid,
                          LayoutTimeSeriesGrid(ColumnTexts(module.qrParty, u"name"_s), u"2012"_s));
    TimeSeriesSearchInputs search = inputs(false);
    search.rules.decimalPlaces = DecimalPlaces::digits(4);
    RunTimeSeriesSearch(grid, module.qSearch, search,
                        UnitConversionTable::fromRows(module.qryghgunit.rows()));
    QCOMPARE(grid.floatFormat(), u"%.4f"_s);
    // A fixed number of places pads with zeros: 1234.56 reads 1234.5600 with four.
    QCOMPARE(grid.cellText(2, 3), u"1234.5600"_s);
    QCOMPARE(grid.cellText(3, 3), u"2125.0000"_s);
}

TALVENOR_REGISTER_TEST(TimeSeriesGridTest)
#include "tst_timeseriesgrid.moc"
