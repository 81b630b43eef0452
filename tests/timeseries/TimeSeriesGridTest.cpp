/*
 * Checks the time-series grid from its empty layout to the cells a search fills in, against the
 * database of a fixture. A test first lays the grid out for a list of parties and a submission
 * year, then runs a search that writes values, comments and alignment into it. The fixture is
 * built once for the class, so the search tests share its datasets. Cells are addressed by column
 * first, then row.
 */
#include "DataModuleFixture.h"
#include "TestRegistry.h"

#include "core/Error.h"
#include "timeseries/TimeSeriesGrid.h"
#include "timeseries/TimeSeriesLayout.h"
#include "timeseries/TimeSeriesSearchTexts.h"
#include "timeseries/UnitConversionTable.h"
#include "widgets/StringGrid.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 co2Emissions = 10; // numeric, its own unit kt
constexpr qint64 t = 2;

// Takes the names in the order of the dataset's rows; the layout puts them in the grid in that
// order, from row 3 down.
QStringList partyNames(const Dataset& parties) {
    QStringList names;
    for (qsizetype row = 0; row < parties.rows().rowCount(); ++row)
        names << parties.rows().at(row, parties.fieldIndex(u"name"_s)).toString();
    return names;
}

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

private:
    TimeSeriesSearchInputs inputs(bool grossToNet) const;

    std::unique_ptr<DataModuleFixture> fixture_;
};

void TimeSeriesGridTest::initTestCase() {
    fixture_ = std::make_unique<DataModuleFixture>(u"search-inventory"_s);
}

void TimeSeriesGridTest::cleanupTestCase() {
    fixture_.reset();
}

// Both variants ask for the same variable, year and unit; the flag only switches the division by
// the 0.95 factor on or off.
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
    // A fixed locale keeps the decimal point in the expected texts independent of the machine's
    // settings.
    search.rules.locale = QLocale::c();
    search.unitLabel = TimeSeriesUnitLabel(u"t"_s, true, false);
    return search;
}

// The 45 rows are 3 above the parties, 40 parties and 2 below. The 23 columns are the names, the
// base year and 1990 to 2010, so a year stands in column year - 1988 and the last one is two years
// before the submission year.
void TimeSeriesGridTest::layoutOfFortyParties() {
    QStringList parties;
    for (int i = 1; i <= 40; ++i)
        parties << u"Party %1"_s.arg(i);
    StringGrid grid;
    ApplyTimeSeriesLayout(grid, LayoutTimeSeriesGrid(parties, u"2012"_s));
    QCOMPARE(grid.rowCountValue(), 45);
    QCOMPARE(grid.colCount(), 23);
    QCOMPARE(grid.cellText(0, 3), u"Party 1"_s);
    QCOMPARE(grid.cellText(0, 42), u"Party 40"_s);
    QCOMPARE(grid.cellText(0, 43), QString());
    QCOMPARE(grid.cellText(1, 2), u"Base year"_s);
    QCOMPARE(grid.alignment(1, 2), Qt::AlignHCenter);
    QCOMPARE(grid.cellText(2, 2), u"1990"_s);
    QCOMPARE(grid.cellText(22, 2), u"2010"_s);
    QCOMPARE(grid.alignment(22, 2), Qt::AlignHCenter);
    QVERIFY(grid.columnWidth(0) > grid.columnWidth(2)); // sized to the names
}

// A year such as ALL gives no last column to count to, so an Error is expected, and the party's
// name must not have reached row 3.
void TimeSeriesGridTest::layoutRefusesASubmissionYearThatIsNoNumber() {
    StringGrid grid;
    QVERIFY_THROWS_EXCEPTION(
        Error, ApplyTimeSeriesLayout(grid, LayoutTimeSeriesGrid({u"Chad"_s}, u"ALL"_s)));
    QCOMPARE(grid.rowCountValue(), 6);
    QCOMPARE(grid.colCount(), 15);
    QCOMPARE(grid.cellText(0, 3), QString());
}

void TimeSeriesGridTest::searchFillsTheGrid() {
    Tdm& module = fixture_->dm();
    StringGrid grid;
    ApplyTimeSeriesLayout(grid, LayoutTimeSeriesGrid(partyNames(module.qrParty), u"2012"_s));
    RunTimeSeriesSearch(grid, module.qSearch, inputs(true),
                        UnitConversionTable::fromRows(module.qryghgunit.rows()));

    // The grid's number format follows the two decimal places set in the search rules.
    QCOMPARE(grid.floatFormat(), u"%.2f"_s);
    QCOMPARE(grid.cellText(0, 0), u"CO2 emissions"_s);
    QCOMPARE(grid.cellText(0, 1), u"Unit: t"_s);
    QCOMPARE(grid.cellText(2, 3), u"1234.56"_s);  // Austria 1990
    // The stored 10 kt is 10000 t, and 10000 / 0.95 gives 10526.32. The comment on the cell quotes
    // the number as stored, before both steps.
    QCOMPARE(grid.cellText(1, 4), u"10526.32"_s); // Bulgaria 1988 under "Base year"
    QCOMPARE(grid.comment(1, 4), u"Converted from GCV to NCV. Original value is: 10"_s);
    // A notation key is shown as its text even though the search is numeric.
    QCOMPARE(grid.cellText(2, 6), u"NE"_s);
    QCOMPARE(grid.cellText(1, 3), QString()); // Austria has no base-year record
    // The whole data area is right-aligned, empty cells included; headers stay centred.
    QCOMPARE(grid.alignment(1, 3), Qt::AlignRight);
    QCOMPARE(grid.alignment(22, 8), Qt::AlignRight);
    QCOMPARE(grid.alignment(1, 2), Qt::AlignHCenter);
}

void TimeSeriesGridTest::secondSearchLeavesNoStaleComment() {
    Tdm& module = fixture_->dm();
    const UnitConversionTable conversions = UnitConversionTable::fromRows(module.qryghgunit.rows());
    StringGrid grid;
    ApplyTimeSeriesLayout(grid, LayoutTimeSeriesGrid(partyNames(module.qrParty), u"2012"_s));
    RunTimeSeriesSearch(grid, module.qSearch, inputs(true), conversions);
    // Confirms that the first search did leave a comment here; otherwise the check for an empty
    // one below would prove nothing.
    QVERIFY(!grid.comment(2, 4).isEmpty());

    TimeSeriesSearchInputs plain = inputs(false);
    // With places as is, the whole number reads 95000, without the two decimals of the first
    // search.
    plain.rules.decimalPlaces = DecimalPlaces::asIs();
    RunTimeSeriesSearch(grid, module.qSearch, plain, conversions);
    QCOMPARE(grid.cellText(2, 4), u"95000"_s);
    QCOMPARE(grid.comment(2, 4), QString());
    QCOMPARE(grid.comment(1, 4), QString());
    QCOMPARE(grid.cellText(0, 2), QString()); // the party column's header cell stays empty
}

TALVENOR_REGISTER_TEST(TimeSeriesGridTest)
#include "TimeSeriesGridTest.moc"
