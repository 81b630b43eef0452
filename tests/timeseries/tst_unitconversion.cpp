/*
 * Checks how a value is converted between units through a table of multipliers and then, on
 * request, scaled to CO2 equivalents. Most slots build a UnitConversionTable from the rows of
 * conversionRows() and pass it to GetUnitMultiplier or ConvertUnitValue. Each slot makes its own
 * table, so their order does not matter. The three kinds of bad data end differently: a pair
 * without a row gives zero, a null multiplier throws when its pair is asked for, and a missing
 * column throws while the table is built.
 */
#include "TestRegistry.h"

#include "core/Error.h"
#include "core/QueryResult.h"
#include "timeseries/UnitConversion.h"
#include "timeseries/UnitConversionTable.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The numbers only have to differ from each other, but 4 and 3 also appear in the message expected
// by nullMultiplierFails().
constexpr qint64 kt = 1;
constexpr qint64 t = 2;
constexpr qint64 gg = 3;
constexpr qint64 tj = 4;

// Rows as the conversion table query returns them, column names in another case.
QueryResult conversionRows() {
    QueryResult rows;
    rows.columns = {u"unit_id_from_unit"_s, u"Unit_Id"_s, u"multiplier"_s};
    // Cells lie in one flat list, row after row, so each call must append exactly one value per
    // column, in the order of rows.columns.
    const auto add = [&rows](qint64 from, qint64 to, const QVariant& multiplier) {
        rows.cells.insert(rows.cells.end(), {QVariant(from), QVariant(to), multiplier});
    };
    add(kt, t, 1000.0); // kt to t; no row back
    add(t, gg, 0.0);    // a zero multiplier
    add(gg, kt, 3.0);   // first of two rows for one pair
    // If this row replaced the one before, 2.0 would convert to 14 instead of the expected 6.
    add(gg, kt, 7.0);
    // Building the table has to accept this row, because the slots that never ask for the pair use
    // the same rows.
    add(tj, gg, QVariant()); // a null multiplier
    return rows;
}

} // namespace

class UnitConversionTest : public QObject {
    Q_OBJECT
private slots:
    void convert_data();
    void convert();
    void multiplierOfEqualUnitsIsOneWithoutTheTable();
    void productsAreRoundedOnce();
    void nullMultiplierFails();
    void missingColumnFails();
    void co2EquivalenceNeedsGwpAndAVisibleCheckedBox_data();
    void co2EquivalenceNeedsGwpAndAVisibleCheckedBox();
};

void UnitConversionTest::convert_data() {
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("to");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("inCo2Eq");
    QTest::addColumn<double>("expected");

    QTest::newRow("same unit") << kt << kt << 12.5 << false << 12.5;
    // Equal units skip the multiplier but not the CO2-eq factor: 12.5 * 21 = 262.5.
    QTest::newRow("same unit in CO2-eq") << kt << kt << 12.5 << true << 12.5 * 21;
    QTest::newRow("1000 one way") << kt << t << 2.5 << false << 2500.0;
    // Both factors apply: 2.5 * 1000 = 2500, then 2500 * 21 = 52500.
    QTest::newRow("1000 one way in CO2-eq") << kt << t << 2.5 << true << 52500.0;
    // The opposite row is not inverted: 2500 t would be 2.5 kt by division, yet the result is
    // zero.
    QTest::newRow("no row back") << t << kt << 2500.0 << false << 0.0;
    QTest::newRow("no row") << kt << tj << 1.0 << false << 0.0;
    QTest::newRow("no row in CO2-eq") << kt << tj << 1.0 << true << 0.0;
    QTest::newRow("zero multiplier") << t << gg << 5.0 << false << 0.0;
    QTest::newRow("zero multiplier in CO2-eq") << t << gg << 5.0 << true << 0.0;
    QTest::newRow("first row of a pair wins") << gg << kt << 2.0 << false << 6.0;
    QTest::newRow("0.1 times 3") << gg << kt << 0.1 << false << 0.1 * 3;
}

void UnitConversionTest::convert() {
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    QFETCH(double, value);
    QFETCH(bool, inCo2Eq);
    QFETCH(double, expected);

    const UnitConversionTable table = UnitConversionTable::fromRows(conversionRows());
    // QCOMPARE allows doubles a relative tolerance, which shrinks to nothing at zero, so the rows
    // expecting 0.0 need an exact zero.
    QCOMPARE(ConvertUnitValue(table, from, to, value, Co2Equivalence{inCo2Eq, 21.0}), expected);
}

void UnitConversionTest::multiplierOfEqualUnitsIsOneWithoutTheTable() {
    const UnitConversionTable table = UnitConversionTable::fromRows(conversionRows());
    QCOMPARE(GetUnitMultiplier(table, tj, tj), 1.0); // tj's own rows fail, but are not read
    QCOMPARE(GetUnitMultiplier(table, kt, t), 1000.0);
    // An absent row and a stored zero both come back as 0.0, so a caller cannot tell them apart by
    // the multiplier.
    QCOMPARE(GetUnitMultiplier(table, t, kt), 0.0);
    QCOMPARE(GetUnitMultiplier(table, t, gg), 0.0);
}

void UnitConversionTest::productsAreRoundedOnce() {
    // (0.1 * 3) * 25 in doubles is 7.5000000000000009; formed in extended precision and
    // rounded once it is 7.5.
    const UnitConversionTable table = UnitConversionTable::fromRows(conversionRows());
    // Here 0.1 is the value, 3 the first gg to kt multiplier and 25 the CO2-eq factor.
    QVERIFY((0.1 * 3) * 25 != 7.5);
    QCOMPARE(ConvertUnitValue(table, gg, kt, 0.1, Co2Equivalence{true, 25.0}), 7.5);
}

void UnitConversionTest::nullMultiplierFails() {
    const UnitConversionTable table = UnitConversionTable::fromRows(conversionRows());
    QVERIFY_THROWS_EXCEPTION(Error, GetUnitMultiplier(table, tj, gg));
    QVERIFY_THROWS_EXCEPTION(Error, ConvertUnitValue(table, tj, gg, 1.0, {}));
    // The macro above checks only the exception's type, so the text is read in a separate catch.
    // Should nothing be thrown, the macro has already failed the test before this point.
    try {
        ConvertUnitValue(table, tj, gg, 1.0, {});
    } catch (const Error& error) {
        QCOMPARE(error.text(), u"The conversion from unit 4 to unit 3 has no multiplier."_s);
    }
}

void UnitConversionTest::missingColumnFails() {
    // There are no cells at all, so the error has to come from the column list: a result without a
    // multiplier column is refused even when it is empty.
    QueryResult rows;
    rows.columns = {u"UNIT_ID_FROM_UNIT"_s, u"UNIT_ID"_s};
    QVERIFY_THROWS_EXCEPTION(DatabaseError, UnitConversionTable::fromRows(rows));
}

void UnitConversionTest::co2EquivalenceNeedsGwpAndAVisibleCheckedBox_data() {
    QTest::addColumn<bool>("canShowCo2Eq");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<double>("expected");

    // All three flags are needed for 2.0 * 21 = 42; each further row clears one of them and leaves
    // the value at 2.0.
    QTest::newRow("GWP, box visible and checked") << true << true << true << 42.0;
    QTest::newRow("GWP, box hidden but checked") << true << false << true << 2.0;
    QTest::newRow("GWP, box unchecked") << true << true << false << 2.0;
    QTest::newRow("no GWP, box visible and checked") << false << true << true << 2.0;
}

void UnitConversionTest::co2EquivalenceNeedsGwpAndAVisibleCheckedBox() {
    QFETCH(bool, canShowCo2Eq);
    QFETCH(bool, visible);
    QFETCH(bool, checked);
    QFETCH(double, expected);

    // An empty table is enough, because converting kt to kt uses the multiplier one without a
    // lookup.
    const UnitConversionTable table;
    // The factor 21 is passed even in the row without GWP, so it is the flag that switches the
    // scaling off there.
    const Co2Equivalence co2 = Co2EquivalenceFor(canShowCo2Eq, 21.0, visible, checked);
    QCOMPARE(ConvertUnitValue(table, kt, kt, 2.0, co2), expected);
}

TALVENOR_REGISTER_TEST(UnitConversionTest)
#include "tst_unitconversion.moc"
