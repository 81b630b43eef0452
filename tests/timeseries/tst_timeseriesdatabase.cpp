/*
 * Runs the time-series query against a test database and checks which grid cell each record lands
 * in and with what text. initTestCase opens one data module and lays out a grid for 2012; the
 * later tests share both and change neither the parties nor the layout. A search test fills in
 * value rules, passes them to search(), and compares the collected cells with a map of the
 * expected ones. No grid widget takes part: the party column and header row are rebuilt from the
 * layout as plain lists.
 */
#include "DataModuleFixture.h"
#include "TestRegistry.h"

#include "core/Error.h"
#include "database/Dataset.h"
#include "timeseries/TimeSeriesGridIndex.h"
#include "timeseries/TimeSeriesLayout.h"
#include "timeseries/TimeSeriesPlacement.h"
#include "timeseries/TimeSeriesQuery.h"
#include "timeseries/UnitConversion.h"
#include "timeseries/UnitConversionTable.h"

#include <QMap>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// These ids have to agree with the rows of the test database, because they go into the query and
// the conversion table unchanged.
constexpr qint64 co2Emissions = 10;      // numeric, its own unit kt
constexpr qint64 methodDescription = 11; // text values
constexpr qint64 activity = 12;          // numeric, each record in its own unit
constexpr qint64 kt = 1;
constexpr qint64 t = 2;
constexpr qint64 tj = 3;

using Cells = QMap<QString, QString>; // "(column,row)" to text, then " #" and any comment

} // namespace

class TimeSeriesDatabaseTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this slot once before the other tests and cleanupTestCase once after them, so
    // the tests can count on an open fixture and a finished layout.
    void initTestCase();
    void cleanupTestCase();
    void layoutFromThePartyCatalogue();
    void conversionTableFromTheDatabase();
    void numericVariableWithItsOwnUnit();
    // Qt Test pairs a slot ending in _data with the slot of the same name and runs the latter once
    // for each row of the table.
    void recordsInTheirOwnUnits_data();
    void recordsInTheirOwnUnits();
    void co2EquivalentsWithoutAUnitChange();
    void textVariable();
    void nullMultiplierEndsTheSearchKeepingWhatWasWritten();

private:
    TimeSeriesValueRules rules(qint64 targetUnit, std::optional<int> decimalPlaces) const;
    // Runs the time-series query for 2012 and places its records in the grid laid out
    // for 2012; what is written is collected into `cells`.
    void search(qint64 variableId, ValueKind valueKind, bool hasOwnUnit,
                const TimeSeriesValueRules& valueRules, Cells& cells);

    // Owns the data module that the tests query; it exists between initTestCase and
    // cleanupTestCase.
    std::unique_ptr<DataModuleFixture> fixture_;
    // Written once in initTestCase. It fixes the coordinates in the expected maps, such as (2,4)
    // for Bulgaria in 1990.
    TimeSeriesLayout layout_;
};

void TimeSeriesDatabaseTest::initTestCase() {
    fixture_ = std::make_unique<DataModuleFixture>(u"search-inventory"_s);
    QStringList parties;
    Dataset& partyCatalogue = fixture_->dm().qrParty;
    for (partyCatalogue.first(); !partyCatalogue.eof(); partyCatalogue.next())
        parties << partyCatalogue.asString(u"name"_s);
    // The catalogue's own order decides the rows: its first party goes to row 3, the next to row
    // 4.
    layout_ = LayoutTimeSeriesGrid(parties, u"2012"_s);
}

void TimeSeriesDatabaseTest::cleanupTestCase() {
    // Destroys the data module here instead of waiting for the test object's own destruction.
    fixture_.reset();
}

TimeSeriesValueRules TimeSeriesDatabaseTest::rules(qint64 targetUnit,
                                                   std::optional<int> decimalPlaces) const {
    TimeSeriesValueRules valueRules;
    valueRules.numeric = true;
    valueRules.targetUnitId = targetUnit;
    // An empty optional means "As is". It must stay apart from zero places, which would round to a
    // whole number.
    valueRules.decimalPlaces =
        decimalPlaces ? DecimalPlaces::digits(*decimalPlaces) : DecimalPlaces::asIs();
    // The C locale fixes the decimal point, so the expected texts hold under any regional
    // settings.
    valueRules.locale = QLocale::c();
    return valueRules;
}

void TimeSeriesDatabaseTest::search(qint64 variableId, ValueKind valueKind, bool hasOwnUnit,
                                    const TimeSeriesValueRules& valueRules, Cells& cells) {
    // The layout lists only cells that have a text, while the index needs a list whose position is
    // the row or column. Both lists therefore start at full length with empty strings, and gaps
    // keep their place.
    QStringList partyColumn(layout_.rowCount);
    QStringList headerRow(layout_.columnCount);
    for (const GridCellText& cell : layout_.cells) {
        if (cell.column == 0)
            partyColumn[cell.row] = cell.text;
        if (cell.row == 2)
            headerRow[cell.column] = cell.text;
    }
    const UnitConversionTable conversions =
        UnitConversionTable::fromRows(fixture_->dm().qryghgunit.rows());

    // The module has one search dataset, which each call fills anew with its own query.
    Dataset& dataset = fixture_->dm().qSearch;
    OpenComposedQuery(dataset, TimeSeriesQuery(variableId, valueKind, hasOwnUnit, u"2012"_s));
    (void)PlaceTimeSeriesRecords(
        dataset.rows(), TimeSeriesGridIndex(partyColumn, headerRow), valueRules, conversions,
        [&cells](const TimeSeriesPlacement& placed) {
            QString text = placed.value.text;
            if (placed.value.comment)
                text += u" #"_s + *placed.value.comment;
            // Inserting under a key that exists replaces its text, so if two records fell into one
            // cell the map would keep the later one.
            cells.insert(u"(%1,%2)"_s.arg(placed.column).arg(placed.row), text);
        });
}

void TimeSeriesDatabaseTest::layoutFromThePartyCatalogue() {
    // Four parties, three rows above them and two below make 9. The party column, "Base year" and
    // the 21 years from 1990 to 2010 make 23.
    QCOMPARE(layout_.rowCount, 9);
    QCOMPARE(layout_.columnCount, 23);
    QStringList names;
    for (const GridCellText& cell : layout_.cells)
        if (cell.column == 0)
            names << u"%1 %2"_s.arg(cell.row).arg(cell.text);
    QCOMPARE(names,
             (QStringList{u"3 Austria"_s, u"4 Bulgaria"_s, u"5 Côte d'Ivoire"_s, u"6 Hungary"_s}));
}

void TimeSeriesDatabaseTest::conversionTableFromTheDatabase() {
    const UnitConversionTable table =
        UnitConversionTable::fromRows(fixture_->dm().qryghgunit.rows());
    QCOMPARE(GetUnitMultiplier(table, kt, t), 1000.0);
    // A conversion holds in its stored direction alone: the 1000 from kt to t does not yield 0.001
    // the other way round.
    QCOMPARE(GetUnitMultiplier(table, t, kt), 0.0);
    QCOMPARE(GetUnitMultiplier(table, kt, tj), 0.0);
    QCOMPARE(GetUnitMultiplier(table, 5, kt), 1000.0); // the first of two rows
    // A missing multiplier raises an error, whereas an unusable pair such as kt to TJ merely
    // answers 0.0.
    QVERIFY_THROWS_EXCEPTION(Error, GetUnitMultiplier(table, 5, t));
}

void TimeSeriesDatabaseTest::numericVariableWithItsOwnUnit() {
    TimeSeriesValueRules valueRules = rules(t, 2);
    valueRules.convertGcvToNcv = true;
    valueRules.ncvFactor = 0.95;
    Cells cells;
    search(co2Emissions, ValueKind::Double, true, valueRules, cells);

    // Only the latest values of 2012; Bulgaria's and Hungary's base years under "Base
    // year"; Bulgaria's GCV submission divided by the NCV factor; a notation key instead
    // of the number; record 10's missing unit row ignored for the variable's own unit.
    const QString gcv = u" #Converted from GCV to NCV. Original value is: "_s;
    // Traced for (1,4): 10 kt divided by 0.95 is about 10.52632, and times 1000 that gives
    // 10526.32 t. The comment holds the stored 10, not the converted number. Comparing whole maps
    // also catches a cell that should not have been written.
    QCOMPARE(cells, (Cells{
                        {u"(2,3)"_s, u"1234.56"_s},
                        {u"(3,3)"_s, u"2125.00"_s},
                        {u"(1,4)"_s, u"10526.32"_s + gcv + u"10"_s},
                        {u"(2,4)"_s, u"100000.00"_s + gcv + u"95"_s},
                        {u"(2,5)"_s, u"3000.00"_s},
                        {u"(1,6)"_s, u"4000.00"_s},
                        {u"(2,6)"_s, u"NE"_s},
                        {u"(3,6)"_s, u"6000.00"_s},
                    }));
}

void TimeSeriesDatabaseTest::recordsInTheirOwnUnits_data() {
    QTest::addColumn<qint64>("target");
    QTest::addColumn<int>("decimalPlaces"); // -1: "As is"
    QTest::addColumn<Cells>("cells");

    // Record 33 (2011) lies beyond the last year column and is skipped.
    QTest::newRow("to kt, as is") << kt << -1
                                  << Cells{{u"(2,3)"_s, u"12.5"_s},
                                           {u"(3,3)"_s, u"2.5"_s},
                                           {u"(2,4)"_s, u"0"_s}};
    // Where the multiplier is 0.0, the stored number and its unit are shown, and the two decimal
    // places do not apply: 0.0025 (Mt) would otherwise read 0.00.
    QTest::newRow("to TJ, no or zero conversion rows") << tj << 2
                                                       << Cells{{u"(2,3)"_s, u"12.5 (kt)"_s},
                                                                {u"(3,3)"_s, u"0.0025 (Mt)"_s},
                                                                {u"(2,4)"_s, u"0.00"_s}};
}

void TimeSeriesDatabaseTest::recordsInTheirOwnUnits() {
    QFETCH(qint64, target);
    QFETCH(int, decimalPlaces);
    QFETCH(Cells, cells);

    // The table's -1 is turned back into an empty optional, and false tells the query that the
    // variable has no unit of its own.
    Cells written;
    search(activity, ValueKind::Double, false,
           rules(target, decimalPlaces < 0 ? std::nullopt : std::optional<int>(decimalPlaces)),
           written);
    QCOMPARE(written, cells);
}

void TimeSeriesDatabaseTest::co2EquivalentsWithoutAUnitChange() {
    // The records and the target are both in kt, so the factor 21 is the only thing that changes
    // the number.
    TimeSeriesValueRules valueRules = rules(kt, std::nullopt);
    valueRules.co2 = Co2EquivalenceFor(true, 21.0, true, true);
    Cells cells;
    search(co2Emissions, ValueKind::Double, true, valueRules, cells);
    QCOMPARE(cells.value(u"(2,3)"_s), u"25.92576"_s); // 1.23456 kt times 21
    // A notation key is text and passes through the multiplication untouched.
    QCOMPARE(cells.value(u"(2,6)"_s), u"NE"_s);
}

void TimeSeriesDatabaseTest::textVariable() {
    // The target unit and decimal places are set but have no effect on a variable that is not
    // numeric.
    TimeSeriesValueRules valueRules = rules(t, 2);
    valueRules.numeric = false;
    Cells cells;
    search(methodDescription, ValueKind::String, false, valueRules, cells);
    QCOMPARE(cells, (Cells{{u"(2,3)"_s, u"Tier 1 throughout"_s}}));
}

void TimeSeriesDatabaseTest::nullMultiplierEndsTheSearchKeepingWhatWasWritten() {
    // Record 31 is stored in Mt, whose row to t has no multiplier.
    Cells cells;
    TimeSeriesValueRules valueRules = rules(t, 2);
    // The name is needed for the message checked below, which quotes the target unit.
    valueRules.targetUnitName = u"t"_s;
    try {
        // The exception leaves search() in the middle of placing. The map is passed by reference,
        // so what was inserted before remains readable here.
        search(activity, ValueKind::Double, false, valueRules, cells);
        QFAIL("the search went through");
    } catch (const Error& error) {
        QCOMPARE(error.text(), u"The conversion from \"Mt\" to \"t\" has no multiplier."_s);
    }
    // Austria's 12.5 kt came first and was converted to 12500.00 t before the failing record was
    // reached.
    QCOMPARE(cells, (Cells{{u"(2,3)"_s, u"12500.00"_s}}));
}

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included after
// it.
TALVENOR_REGISTER_TEST(TimeSeriesDatabaseTest)
#include "tst_timeseriesdatabase.moc"
