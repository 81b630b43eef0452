/*
 * Compares two sides of one time series, such as submissions 2013 and 2012, and checks what the
 * grid shows for each view, the hints, the tints and the summary counts. A helper lays out a grid
 * and runs the comparison, which both fills the grid and returns a result that the summary and a
 * later change of view work from. The fixture and its unit conversions are loaded once and shared.
 * The last tests cover the choice of the compared side and the arithmetic of a single change,
 * without a grid.
 */
#include "DataModuleFixture.h"
#include "TestRegistry.h"

#include "database/Dataset.h"
#include "timeseries/TimeSeriesChangeTint.h"
#include "timeseries/TimeSeriesComparisonGrid.h"
#include "timeseries/TimeSeriesLayout.h"
#include "timeseries/TimeSeriesSearchTexts.h"
#include "timeseries/UnitConversionTable.h"
#include "timeseries/ValueChange.h"
#include "widgets/StringGrid.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 ch4Emissions = 10; // records in kt, t and Mg (no conversion from Mg)
constexpr qint64 kt = 1;

// The cells of the fixture that hold a value on either side, in grid order.
struct Cell {
    const char* name;
    int column;
    int row;
};
// The order here is the order of the expected texts in views_data, so a cell added or moved here
// needs the same change in all four views there. Column 1 is the base year and a year stands in
// column year - 1988, which puts 2011 in column 23; the three parties take rows 3 to 5.
constexpr Cell cells[] = {
    {"Austria 1990", 2, 3},  {"Austria 1991", 3, 3},   {"Austria 2010", 22, 3},
    {"Austria 2011", 23, 3}, {"Bulgaria base", 1, 4},  {"Bulgaria 1990", 2, 4},
    {"Bulgaria 1991", 3, 4}, {"Bulgaria 2010", 22, 4}, {"Hungary base", 1, 5},
    {"Hungary 1990", 2, 5},  {"Hungary 1991", 3, 5},
};

QStringList dataCells(const StringGrid& grid) {
    QStringList texts;
    for (const Cell& cell : cells)
        texts << grid.cellText(cell.column, cell.row);
    return texts;
}

} // namespace

class TimeSeriesComparisonTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void views_data();
    void views();
    void summaryOfTheChanges();
    void hintsTintsAndDimming();
    void sourceTypeAsTheComparedSide();
    void compareWithChoices();
    void largerSubmissionYearLaysTheGridOut();
    void changesRoundedToTheirInputs_data();
    void changesRoundedToTheirInputs();

private:
    TimeSeriesSearchInputs inputs() const;
    // The grid laid out for 2013 with the comparison of 2013 against `compared`.
    TimeSeriesComparison compare(StringGrid& grid, const ComparisonSide& compared,
                                 ComparisonView view);

    std::unique_ptr<DataModuleFixture> fixture_;
    // Read from the fixture's unit rows in initTestCase, so it can be filled only once the fixture
    // exists.
    UnitConversionTable conversions_;
};

void TimeSeriesComparisonTest::initTestCase() {
    fixture_ = std::make_unique<DataModuleFixture>(u"timeseries-compare"_s);
    conversions_ = UnitConversionTable::fromRows(fixture_->dm().qryghgunit.rows());
}

void TimeSeriesComparisonTest::cleanupTestCase() {
    fixture_.reset();
}

// Describes the chosen side, 2013; the compared side is passed separately. The target unit's name
// is given besides its id because hints and labels spell it out, as in "no conversion to kt".
TimeSeriesSearchInputs TimeSeriesComparisonTest::inputs() const {
    TimeSeriesSearchInputs search;
    search.variableId = ch4Emissions;
    search.variableName = u"CH4 emissions"_s;
    search.valueKind = ValueKind::Double;
    search.submissionYear = u"2013"_s;
    search.rules.numeric = true;
    search.rules.targetUnitId = kt;
    search.rules.targetUnitName = u"kt"_s;
    search.rules.locale = QLocale::c();
    search.unitLabel = TimeSeriesUnitLabel(u"kt"_s, false, false);
    return search;
}

// The layout has to come first, as it creates the party rows and year columns the comparison
// writes to. It uses 2013, the later of the two years, so that 2011 has a column.
TimeSeriesComparison TimeSeriesComparisonTest::compare(StringGrid& grid,
                                                       const ComparisonSide& compared,
                                                       ComparisonView view) {
    ApplyTimeSeriesLayout(
        grid, LayoutTimeSeriesGrid({u"Austria"_s, u"Bulgaria"_s, u"Hungary"_s}, u"2013"_s));
    return RunTimeSeriesComparison(grid, fixture_->dm().qSearch, inputs(), compared, view,
                                   conversions_);
}

void TimeSeriesComparisonTest::views_data() {
    QTest::addColumn<ComparisonView>("view");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("unitLabel");
    // Austria: same but for 1990 and 1991, new in 2010, gone in 2011. Bulgaria: its base
    // year down, a number became IE, NO became a number, a zero on the compared side.
    // Hungary: the same base-year value, a failed conversion on either side.
    QTest::newRow("chosen") << ComparisonView::Chosen
                            << QStringList{u"10.5"_s, u"12.5"_s,   u"3.2"_s,  QString(),
                                           u"3"_s,    u"IE"_s,     u"12.5"_s, u"7"_s,
                                           u"8"_s,    u"2 (Mg)"_s, u"4"_s}
                            << u"Unit: kt; 2013"_s;
    // Each side stands alone in this view: Austria 2010 is empty because only 2013 has it, while
    // 2011 shows the value that 2013 lacks.
    QTest::newRow("compared") << ComparisonView::Compared
                              << QStringList{u"10.3"_s, u"10"_s,   QString(),  u"3.2"_s,
                                             u"4"_s,    u"12.5"_s, u"NO"_s,    u"0"_s,
                                             u"8"_s,    u"1.5"_s,  u"1 (Mg)"_s}
                              << u"Unit: kt; 2012"_s;
    // Two numbers give chosen minus compared, as 10.5 - 10.3 = 0.2 and 3 - 4 = -1. Where a side is
    // missing or holds a notation key, the cell shows the step from compared to chosen. Where a
    // conversion failed, it shows that side's stored number with its unit: 2 (Mg) from 2013 and 1
    // (Mg) from 2012.
    QTest::newRow("difference") << ComparisonView::Difference
                                << QStringList{u"0.2"_s,       u"2.5"_s,   u"— → 3.2"_s,
                                               u"3.2 → —"_s,   u"-1"_s,    u"12.5 → IE"_s,
                                               u"NO → 12.5"_s, u"7"_s,     u"0"_s,
                                               u"2 (Mg)"_s,    u"1 (Mg)"_s}
                                << u"Unit: kt; difference 2013 − 2012"_s;
    // The change is taken relative to the compared side: 0.2 / 10.3 is 1.94 % and -1 / 4 is -25 %.
    // Bulgaria 2010 goes from 0 to 7, which has no percentage, so its cell is empty; the unchanged
    // 8 reads 0. Steps and failed conversions look as they do in the difference view.
    QTest::newRow("percent") << ComparisonView::Percent
                             << QStringList{u"1.94"_s, u"25"_s,        u"— → 3.2"_s,   u"3.2 → —"_s,
                                            u"-25"_s,  u"12.5 → IE"_s, u"NO → 12.5"_s, QString(),
                                            u"0"_s,    u"2 (Mg)"_s,    u"1 (Mg)"_s}
                             << u"Unit: %; change from 2012 to 2013"_s;
}

void TimeSeriesComparisonTest::views() {
    QFETCH(ComparisonView, view);
    QFETCH(QStringList, texts);
    QFETCH(QString, unitLabel);
    StringGrid grid;
    const TimeSeriesComparison comparison =
        compare(grid, {u"2012"_s, LatestSubmissionValue()}, view);
    QCOMPARE(dataCells(grid), texts);
    QCOMPARE(grid.cellText(0, 0), u"CH4 emissions"_s);
    QCOMPARE(grid.cellText(0, 1), unitLabel);
    // Hungary has no value for 2011 on either side, so this shows that empty cells are
    // right-aligned too.
    QCOMPARE(grid.alignment(23, 5), Qt::AlignRight);

    // Switching the view afterwards shows the same as a search in that view.
    StringGrid other;
    TimeSeriesComparison first =
        compare(other, {u"2012"_s, LatestSubmissionValue()}, ComparisonView::Chosen);
    // The redraw gets neither the dataset nor the conversions, so it has to work from the
    // comparison already held. Starting from the Chosen view makes the other three cases a real
    // switch.
    ShowTimeSeriesComparison(other, first, view, inputs());
    QCOMPARE(dataCells(other), texts);
}

void TimeSeriesComparisonTest::summaryOfTheChanges() {
    StringGrid grid;
    const TimeSeriesComparison comparison =
        compare(grid, {u"2012"_s, LatestSubmissionValue()}, ComparisonView::Difference);
    const ComparisonSummary summary = SummarizeComparison(comparison);
    // All 11 listed cells count as compared, including the unchanged 8 and the two failed
    // conversions.
    QCOMPARE(summary.compared, 11);
    QCOMPARE(summary.changed, 5);
    QCOMPARE(summary.added, 1);
    QCOMPARE(summary.gone, 1);
    QCOMPARE(summary.becameNotationKey, 1);
    QCOMPARE(summary.uncomparable, 2);
    QVERIFY(summary.largest.has_value());
    // Bulgaria 2010 wins by the size of its difference, 7 against 2.5 for the next number,
    // although it has no percentage. The step from NO to 12.5 has no difference and does not
    // compete.
    QCOMPARE(summary.largest->column, 22);
    QCOMPARE(summary.largest->row, 4);
    QCOMPARE(ComparisonStatusText(summary, u"2013"_s, u"2012"_s),
             u"2013 compared with 2012: 11 cells, 5 changed, 1 new, 1 gone, 1 became a notation "
             u"key. 2 could not be compared: no unit conversion."_s);
    // The summary knows the cell only by column and row, so the caller supplies the party and year
    // to name it by.
    QCOMPARE(LargestChangeText(summary, comparison, u"Bulgaria"_s, u"2010"_s, inputs().rules),
             std::optional(u"Largest change: Bulgaria 2010, 7 (0 → 7)"_s));
}

void TimeSeriesComparisonTest::hintsTintsAndDimming() {
    StringGrid grid;
    const TimeSeriesComparison comparison =
        compare(grid, {u"2012"_s, LatestSubmissionValue()}, ComparisonView::Difference);
    // Both sides as stored and converted.
    QCOMPARE(grid.hint(2, 5), u"2013: 2 Mg, no conversion to kt\n2012: 1500 t, converted 1.5"_s);
    QCOMPARE(grid.hint(22, 3), u"2013: 3.2 kt, converted 3.2\n2012: no value"_s);
    QCOMPARE(grid.hint(2, 4), u"2013: IE\n2012: 12.5 kt, converted 12.5"_s);
    QCOMPARE(grid.hint(5, 3), QString()); // no value on either side
    // One failed side is enough to dim a cell: in 1990 it is the chosen side, in 1991 the compared
    // one.
    QVERIFY(grid.isDimmed(2, 5));
    QVERIFY(grid.isDimmed(3, 5));
    QVERIFY(!grid.isDimmed(2, 3));

    // Up 5 % and up 25 % on different steps of one scale, down 25 % on the other, a
    // change from 0 on the strongest step; the same value, a transition and a failed
    // conversion stay plain.
    const QColor up5 = grid.background(2, 3);
    const QColor up25 = grid.background(3, 3);
    const QColor down25 = grid.background(1, 4);
    QVERIFY(up5.isValid() && up25.isValid() && down25.isValid());
    QVERIFY(up5 != up25);
    // Only the balance of red and blue is checked, red for a rise and blue for a fall, so the
    // exact shades can change without touching this test.
    QVERIFY(up25.red() > up25.blue());
    QVERIFY(down25.blue() > down25.red());
    // A change from 0 has no percentage to pick a step by; it shares the colour of the 25 % rise,
    // which lies in the >20% step.
    QCOMPARE(grid.background(22, 4), up25);
    // In order: the unchanged 8, then three steps to or from a key or a missing value, then a
    // failed conversion. The message names the cell, since the failing line alone would not tell
    // which one it was.
    for (const auto& [column, row] : {std::pair{1, 5}, {2, 4}, {3, 4}, {22, 3}, {2, 5}})
        QVERIFY2(!grid.background(column, row).isValid(),
                 qPrintable(u"%1,%2"_s.arg(column).arg(row)));
    // The legend is HTML, where > is written as &gt;, so the text looked for has to be escaped the
    // same way.
    QVERIFY(ChangeTintLegend().contains(u">20%"_s.toHtmlEscaped()));

    // A plain search afterwards leaves no tint or hint behind.
    RunTimeSeriesSearch(grid, fixture_->dm().qSearch, inputs(), conversions_);
    QVERIFY(!grid.background(3, 3).isValid());
    QCOMPARE(grid.hint(3, 3), QString());
    QCOMPARE(grid.cellText(3, 3), u"12.5"_s);
}

// Both sides belong to submission 2013 here and differ in the source type, so the label adds the
// type to the year to tell them apart.
void TimeSeriesComparisonTest::sourceTypeAsTheComparedSide() {
    StringGrid grid;
    const ComparisonSide previous{u"2013"_s, u"Previous submission value"_s};
    QCOMPARE(previous.label(), u"2013 Previous submission value"_s);
    const TimeSeriesComparison comparison = compare(grid, previous, ComparisonView::Difference);
    QCOMPARE(grid.cellText(2, 3), u"1.5"_s); // 10.5 against 9
    QCOMPARE(grid.cellText(3, 3), u"0"_s);   // 12.5 both
    QCOMPARE(grid.cellText(22, 3), u"— → 3.2"_s);
    QCOMPARE(grid.cellText(2, 4), u"— → IE"_s);
    QCOMPARE(grid.hint(2, 3),
             u"2013: 10.5 kt, converted 10.5\n2013 Previous submission value: 9 kt, converted 9"_s);
    const ComparisonSummary summary = SummarizeComparison(comparison);
    // One cell fewer than against 2012, as Austria 2011 has no value in 2013. Of the 10, one
    // changed, one is equal and the other 8 have nothing on the compared side. Those 8 count as
    // added, among them the key IE and the 2 Mg that cannot be converted.
    QCOMPARE(summary.compared, 10);
    QCOMPARE(summary.changed, 1);
    QCOMPARE(summary.added, 8);
}

// The list offered leaves out ALL, the chosen year and the latest submission value, and starts
// with (none). Reading a choice back, a year stands for that year's latest value, while a source
// type stands for that type within the chosen year.
void TimeSeriesComparisonTest::compareWithChoices() {
    const QStringList years{u"ALL"_s, u"2011"_s, u"2012"_s, u"2013"_s};
    QCOMPARE(CompareWithChoices(years, u"2013"_s,
                                {u"Latest submission value"_s, u"Previous submission value"_s}),
             (QStringList{u"(none)"_s, u"2011"_s, u"2012"_s, u"Previous submission value"_s}));
    QCOMPARE(ComparedSideOf(u"(none)"_s, u"2013"_s), std::nullopt);
    QCOMPARE(ComparedSideOf(u"2012"_s, u"2013"_s),
             std::optional(ComparisonSide{u"2012"_s, u"Latest submission value"_s}));
    QCOMPARE(ComparedSideOf(u"Original submission value"_s, u"2013"_s),
             std::optional(ComparisonSide{u"2013"_s, u"Original submission value"_s}));

    Dataset& search = fixture_->dm().qSearch;
    OpenComposedQuery(search, InfosourceTypesQuery(u"2013"_s));
    QCOMPARE(search.rows().rowCount(), 2);
    // The quotes must stay part of the year's text. If they ended the literal, 'x'='x' would be
    // true for each record and rows would come back; no rows means the whole text was compared as
    // a year.
    OpenComposedQuery(search, InfosourceTypesQuery(u"2013' OR 'x'='x"_s));
    QCOMPARE(search.rows().rowCount(), 0);
}

// The later year must win in either order of the arguments: a grid laid out for 2012 ends at 2010
// and would have no column for a 2011 value from 2013.
void TimeSeriesComparisonTest::largerSubmissionYearLaysTheGridOut() {
    QCOMPARE(LaterSubmissionYear(u"2012"_s, u"2013"_s), u"2013"_s);
    QCOMPARE(LaterSubmissionYear(u"2013"_s, u"2012"_s), u"2013"_s);
    QCOMPARE(LaterSubmissionYear(u"2013"_s, u"2013"_s), u"2013"_s);
}

TALVENOR_REGISTER_TEST(TimeSeriesComparisonTest)
#include "tst_timeseriescomparison.moc"

void TimeSeriesComparisonTest::changesRoundedToTheirInputs_data() {
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<double>("difference");
    QTest::addColumn<std::optional<double>>("percent");
    // Both inputs have five decimals, and so do the difference and the percentage. With fewer
    // decimals in the inputs the percentage still keeps two, as in the next row: 0.2 / 10.3 gives
    // 1.94.
    QTest::newRow("five decimals")
        << 1037698.16795 << 1023849.76953 << -13848.39842 << std::optional(-1.33453);
    QTest::newRow("one decimal") << 10.3 << 10.5 << 0.2 << std::optional(1.94);
    // The side with more decimals decides, here six. The percentage is about 0.00000055, which
    // rounds to 0.000001 at six places instead of vanishing.
    QTest::newRow("more decimals on one side")
        << 776043.495743 << 776043.5 << 0.004257 << std::optional(0.000001);
    QTest::newRow("whole numbers") << 3.0 << 7.0 << 4.0 << std::optional(133.33);
    QTest::newRow("down to zero") << 0.1 << 0.0 << -0.1 << std::optional(-100.0);
    QTest::newRow("from zero") << 0.0 << 12.5 << 12.5 << std::optional<double>();
    QTest::newRow("the same") << 0.3 << 0.3 << 0.0 << std::optional(0.0);
    // 0.1 * 3 carries a tiny excess over 0.3 that must not count as extra decimals; the result is
    // that of 0.3 to 0.5.
    QTest::newRow("a converted number") << 0.1 * 3 << 0.5 << 0.2 << std::optional(66.67);
    // Decimals count by place value, not by the digits of the exponent form: 1.5e-5 has six,
    // enough to hold -0.000035.
    QTest::newRow("small numbers") << 5e-5 << 1.5e-5 << -3.5e-5 << std::optional(-70.0);
    QTest::newRow("large numbers") << 1e20 << 3e20 << 2e20 << std::optional(200.0);
}

void TimeSeriesComparisonTest::changesRoundedToTheirInputs() {
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(double, difference);
    QFETCH(std::optional<double>, percent);
    const ValueChange change = ChangeBetween(from, to);
    // Exactly the double nearest the decimal text, as if typed in.
    QCOMPARE(change.difference, difference);
    // Comparing optionals checks presence as well as value, so the row starting from zero passes
    // only without a percentage, not with 0.
    QCOMPARE(change.percent, percent);
    // A negative zero equals 0.0 in a comparison, so the row for equal values cannot catch it;
    // only the sign bit shows it.
    QVERIFY(!std::signbit(ChangeBetween(0.3, 0.3).difference));
}
