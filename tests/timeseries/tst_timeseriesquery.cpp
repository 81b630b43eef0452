/*
 * Pins the SQL text and bound parameter that TimeSeriesQuery composes, and the results of the
 * small helpers around a time series search. Each slot passes literal arguments and compares the
 * returned value, so no database or widget is needed. The slots share no state and may run in any
 * order. Qt Test feeds unitLabel from the rows of unitLabel_data, pairing the two by name.
 */
#include "TestRegistry.h"

#include "timeseries/TimeSeriesQuery.h"
#include "timeseries/TimeSeriesSearchTexts.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TimeSeriesQueryTest : public QObject {
    Q_OBJECT
private slots:
    void numericVariableWithItsOwnUnit();
    void textVariableInTheRecordsUnits();
    void submissionYearIsBoundNeverPasted();
    void refusal();
    void unitLabel_data();
    void unitLabel();
    void floatFormatAndDataArea();
};

void TimeSeriesQueryTest::numericVariableWithItsOwnUnit() {
    const ComposedQuery query = TimeSeriesQuery(4711, ValueKind::Double, true, u"2012"_s);
    // The whole list is compared, so a reordered or differently split line fails even where the
    // SQL would mean the same.
    QCOMPARE(query.lines,
             (QStringList{
                 u"SELECT r.[id] AS [id], p.[name] AS party, i.submission_year AS Syear,"_s,
                 u"y.[year] AS Iyear, i.CV_ENERGY_REFERENCE_APPROACH AS CalorificValue,"_s,
                 u"u.[name] AS unitname, r.num_value AS num_value, r.NK AS StringValue,"_s,
                 u"u.[name] AS [Unit], u.[id] AS UnitId"_s,
                 u"FROM Record r, Unit u, Infosource i, Party p, Inv_year y, Variable v"_s,
                 u"WHERE r.infosource_id = i.[id]"_s,
                 u"AND i.party_id = p.[id]"_s,
                 u"AND r.inv_year_id = y.[id]"_s,
                 u"AND r.variable_id = v.[id]"_s,
                 u"AND v.unit_id = u.[id]"_s,
                 u"AND r.variable_id = 4711"_s,
                 u"AND i.SUBMISSION_YEAR = :SubmissionYear"_s,
                 u"AND i.INFOSOURCE_TYPE = 'Latest submission value'"_s,
                 u"ORDER BY p.[name], y.[year]"_s,
             }));
    // QCOMPARE leaves the function on failure, so front() below is not reached with an empty list.
    QCOMPARE(query.parameters.size(), size_t{1});
    QCOMPARE(query.parameters.front().name, u"SubmissionYear"_s);
    QCOMPARE(query.parameters.front().value, u"2012"_s);
}

void TimeSeriesQueryTest::textVariableInTheRecordsUnits() {
    const QStringList lines = TimeSeriesQuery(12, ValueKind::String, false, u"2012"_s).lines;
    // A text variable drops num_value, and String_value takes over the StringValue alias that r.NK
    // fills for a numeric one.
    QCOMPARE(lines.at(2), u"u.[name] AS unitname, r.String_value AS StringValue"_s);
    QVERIFY(!lines.join(u'\n').contains(u"num_value"_s));
    // Checked both ways: with both joins present, only records whose unit equals the variable's
    // would be returned.
    QVERIFY(lines.contains(u"AND r.unit_id = u.[id]"_s));
    QVERIFY(!lines.contains(u"AND v.unit_id = u.[id]"_s));
}

void TimeSeriesQueryTest::submissionYearIsBoundNeverPasted() {
    // Pasted between quotes this would read '2012' OR '1'='1', ending the year literal early and
    // adding a condition that is true for every row.
    const QString hostile = u"2012' OR '1'='1"_s;
    const ComposedQuery query = TimeSeriesQuery(12, ValueKind::Double, false, hostile);
    QVERIFY(!query.lines.join(u'\n').contains(u"OR '1'"_s));
    QCOMPARE(query.parameters.front().value, hostile);
}

void TimeSeriesQueryTest::refusal() {
    // A refusal carries the message itself; a result that tests false lets the search go on.
    QCOMPARE(TimeSeriesSearchRefusal(u"ALL"_s), u"Please select a specific submission year"_s);
    QVERIFY(!TimeSeriesSearchRefusal(u"2012"_s));
    QVERIFY(!TimeSeriesSearchRefusal(u"all"_s)); // compared exactly, like the list's own item
}

void TimeSeriesQueryTest::unitLabel_data() {
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("label");

    QTest::newRow("visible and checked") << true << true << u"Unit: kt of CO2-eq"_s;
    // This row and the next each switch off one of the two conditions, and either is enough to
    // drop the CO2-eq suffix.
    QTest::newRow("visible, unchecked") << true << false << u"Unit: kt"_s;
    QTest::newRow("hidden, checked") << false << true << u"Unit: kt"_s;
}

void TimeSeriesQueryTest::unitLabel() {
    QFETCH(bool, visible);
    QFETCH(bool, checked);
    QFETCH(QString, label);
    QCOMPARE(TimeSeriesUnitLabel(u"kt"_s, visible, checked), label);
}

void TimeSeriesQueryTest::floatFormatAndDataArea() {
    QCOMPARE(TimeSeriesFloatFormat(2), u"%.2f"_s);
    QCOMPARE(TimeSeriesFloatFormat(10), u"%.10f"_s);

    // The arguments are counts and the area holds inclusive indexes: 45 rows end at 44 and 23
    // columns at 22. Three leading rows and one leading column stay outside.
    const GridArea area = TimeSeriesDataArea(45, 23);
    QCOMPARE(area.firstColumn, 1);
    QCOMPARE(area.lastColumn, 22);
    QCOMPARE(area.firstRow, 3);
    QCOMPARE(area.lastRow, 44);
    // With one column the last index would be 0, before the first data column 1, so nothing is
    // left although rows 3 and 4 exist.
    QVERIFY(TimeSeriesDataArea(5, 1).isEmpty());
}

TALVENOR_REGISTER_TEST(TimeSeriesQueryTest)
#include "tst_timeseriesquery.moc"
