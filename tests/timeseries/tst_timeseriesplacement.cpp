/*
 * Checks how a record becomes a cell, using records and query results built in memory. The grid
 * index turns party and inventory year into row and column; the value rules and the conversion
 * table turn the stored value into a text and perhaps a comment. A record that finds no row or
 * column is skipped before its value is looked at. The later tests run a whole result through
 * PlaceTimeSeriesRecords and hold it to the outcome of placing each record alone.
 */
#include "TestRegistry.h"

#include "core/Error.h"
#include "core/QueryResult.h"
#include "timeseries/TimeSeriesGridIndex.h"
#include "timeseries/TimeSeriesLayout.h"
#include "timeseries/TimeSeriesPlacement.h"
#include "timeseries/TimeSeriesRecord.h"
#include "timeseries/UnitConversionTable.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The ids only have to agree between conversions() and the records built here. The tests use 99
// for a unit that has no row at all.
constexpr qint64 kt = 1;
constexpr qint64 t = 2;
constexpr qint64 tj = 3;
constexpr qint64 unitWithNullMultiplier = 4;

// The party column and header row of a grid laid out for 2012 with these parties.
TimeSeriesGridIndex indexFor(const QStringList& parties) {
    const TimeSeriesLayout layout = LayoutTimeSeriesGrid(parties, u"2012"_s);
    // Both lists start at full length with empty strings, so that each text from the layout keeps
    // its row or column number.
    QStringList partyColumn(layout.rowCount);
    QStringList headerRow(layout.columnCount);
    for (const GridCellText& cell : layout.cells) {
        if (cell.column == 0)
            partyColumn[cell.row] = cell.text;
        if (cell.row == 2)
            headerRow[cell.column] = cell.text;
    }
    return TimeSeriesGridIndex(partyColumn, headerRow);
}

// The order sets the rows, from Austria in row 3 to Slovenia in row 8. Austria has no base year of
// its own and serves as the counterpart to the other five.
const QStringList parties{u"Austria"_s, u"Bulgaria"_s, u"Hungary"_s,
                          u"Poland"_s,  u"Romania"_s,  u"Slovenia"_s};

// No row leads from t to t, and records stored in t still get their number, so equal units need no
// entry.
UnitConversionTable conversions() {
    UnitConversionTable table;
    table.add(kt, t, 1000.0);
    table.add(tj, t, 3.0);
    table.add(unitWithNullMultiplier, t, std::nullopt);
    return table;
}

// The unit name is "kt" whatever the id, which is why failed conversions below read "(kt)" even
// for unit 99. The value is a QVariant so that a null can be passed, and the string value stays
// null unless a test sets it.
TimeSeriesRecord numeric(const QString& party, const QString& year, const QVariant& value,
                         qint64 unitId = t) {
    TimeSeriesRecord record;
    record.party = party;
    record.inventoryYear = year;
    record.unitName = u"kt"_s;
    record.numValue = value;
    record.unitId = unitId;
    return record;
}

TimeSeriesValueRules rules(std::optional<int> decimalPlaces) {
    TimeSeriesValueRules rules;
    rules.numeric = true;
    rules.targetUnitId = t;
    // An empty optional selects "As is"; a number, zero included, selects that many places.
    rules.decimalPlaces =
        decimalPlaces ? DecimalPlaces::digits(*decimalPlaces) : DecimalPlaces::asIs();
    rules.locale = QLocale::c();
    return rules;
}

} // namespace

// The tests go from a single cell and a single text to whole results, and end with the year lookup
// of the index.
class TimeSeriesPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void cellOfRecord_data();
    void cellOfRecord();
    void lastMatchingRowAndColumnWin();
    void textOfRecord_data();
    void textOfRecord();
    void grossToNet();
    void grossToNetAsIsFromTheExtendedQuotient();
    void numbersUseTheRegionalSeparator();
    void grossToNetNeedsAWorkingConversion();
    void nullMultiplierFailsOnlyWhenUsed();
    void readsRecordsWhateverTheCase();
    void placesEveryRecordInQueryOrder();
    void passOverResultPlacesAsEachRecordAlone();
    void yearColumnIsTheLastHeaderOfThatText();
};

void TimeSeriesPlacementTest::cellOfRecord_data() {
    QTest::addColumn<QString>("party");
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("column"); // 0: skipped
    QTest::addColumn<int>("row");

    // 1995 less 1988 gives column 7.
    QTest::newRow("a year under its column") << u"Austria"_s << u"1995"_s << 7 << 3;
    QTest::newRow("Bulgaria 1988 under Base year") << u"Bulgaria"_s << u"1988"_s << 1 << 4;
    // Bulgaria's base year is 1988 alone; 1989 is neither that nor a header, so the record has no
    // column.
    QTest::newRow("Bulgaria 1989 skipped") << u"Bulgaria"_s << u"1989"_s << 0 << 0;
    // Hungary's base year is a span, matched as the text "1985-87" and not as a number.
    QTest::newRow("Hungary 1985-87 under Base year") << u"Hungary"_s << u"1985-87"_s << 1 << 5;
    // A party with a base year of its own still has its 1990 record under 1990.
    QTest::newRow("Hungary 1990 under 1990") << u"Hungary"_s << u"1990"_s << 2 << 5;
    QTest::newRow("Poland 1988") << u"Poland"_s << u"1988"_s << 1 << 6;
    QTest::newRow("Romania 1989") << u"Romania"_s << u"1989"_s << 1 << 7;
    QTest::newRow("Slovenia 1986") << u"Slovenia"_s << u"1986"_s << 1 << 8;
    QTest::newRow("another party's base year skipped") << u"Austria"_s << u"1988"_s << 0 << 0;
    QTest::newRow("exception compared exactly") << u"bulgaria"_s << u"1988"_s << 0 << 0;
    QTest::newRow("last year column") << u"Austria"_s << u"2010"_s << 22 << 3;
    QTest::newRow("beyond the last column") << u"Austria"_s << u"2011"_s << 0 << 0;
    QTest::newRow("unknown party") << u"Atlantis"_s << u"1995"_s << 0 << 0;
    // The text equals the header of column 1, so it is found like any other year, even for a party
    // without a base-year rule.
    QTest::newRow("the year entry Base year") << u"Austria"_s << u"Base year"_s << 1 << 3;
}

void TimeSeriesPlacementTest::cellOfRecord() {
    QFETCH(QString, party);
    QFETCH(QString, year);
    QFETCH(int, column);
    QFETCH(int, row);

    const std::optional<TimeSeriesPlacement> placement = PlaceTimeSeriesRecord(
        numeric(party, year, 1.0), indexFor(parties), rules(std::nullopt), conversions());
    // The table's column 0 stands for a skipped record, for which the function returns an empty
    // optional.
    QCOMPARE(placement.has_value(), column != 0);
    if (placement) {
        QCOMPARE(placement->column, column);
        QCOMPARE(placement->row, row);
        QCOMPARE(placement->value.text, u"1"_s);
    }
}

void TimeSeriesPlacementTest::lastMatchingRowAndColumnWin() {
    // Chad stands in rows 3 and 4 and 1990 in columns 2 and 3; the later one is expected in both
    // cases.
    const TimeSeriesGridIndex index({u"label"_s, u"unit"_s, QString(), u"Chad"_s, u"Chad"_s},
                                    {QString(), u"Base year"_s, u"1990"_s, u"1990"_s});
    QCOMPARE(index.row(u"Chad"_s), 4);
    QCOMPARE(index.row(u"label"_s), 0); // rows 0 and 1 are labels, not parties
    QCOMPARE(index.column(u"Chad"_s, u"1990"_s), 3);
    // Chad has no base-year rule and 1988 is no header, so the answer is 0, which means no column.
    QCOMPARE(index.column(u"Chad"_s, u"1988"_s), 0);
    QCOMPARE(index.column(u"Poland"_s, u"1988"_s), 1);
}

void TimeSeriesPlacementTest::textOfRecord_data() {
    QTest::addColumn<bool>("numericVariable");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("stringValue");
    QTest::addColumn<qint64>("unitId");
    QTest::addColumn<QVariant>("decimalPlaces");
    QTest::addColumn<QString>("text");

    // A null here means "As is"; textOfRecord turns it into an empty optional.
    const QVariant asIs;
    const QVariant two(2);
    // The string value wins over the number 5, so decimal places and unit play no part.
    QTest::newRow("notation key over a number")
        << true << QVariant(5.0) << QVariant(u"NE"_s) << t << two << u"NE"_s;
    QTest::newRow("text variable")
        << false << QVariant() << QVariant(u"Tier 2"_s) << t << two << u"Tier 2"_s;
    QTest::newRow("null text value") << false << QVariant() << QVariant() << t << two << QString();
    QTest::newRow("same unit, 2 places")
        << true << QVariant(2.5) << QVariant() << t << two << u"2.50"_s;
    QTest::newRow("converted, as is")
        << true << QVariant(0.0125) << QVariant() << kt << asIs << u"12.5"_s;
    // In doubles 0.1 times 3 is 0.30000000000000004; "As is" must not show that tail.
    QTest::newRow("0.1 times 3, as is")
        << true << QVariant(0.1) << QVariant() << tj << asIs << u"0.3"_s;
    // This row and the next mark the border between notations: 0.00005 is written with an
    // exponent, 0.0001 still in plain digits.
    QTest::newRow("5E-5, as is") << true << QVariant(0.00005) << QVariant() << t << asIs
                                 << u"5E-5"_s;
    QTest::newRow("0.0001, as is")
        << true << QVariant(0.0001) << QVariant() << t << asIs << u"0.0001"_s;
    // Zero is zero in any unit, so a missing conversion row does no harm and no stored unit is
    // shown.
    QTest::newRow("0 without a conversion row")
        << true << QVariant(0.0) << QVariant() << qint64{99} << two << u"0.00"_s;
    // Neither a number nor a notation key: nothing was reported, and the cell is empty.
    QTest::newRow("null without a conversion row")
        << true << QVariant() << QVariant() << qint64{99} << two << QString();
    QTest::newRow("null in the same unit")
        << true << QVariant() << QVariant() << t << two << QString();
    // The two places are not applied when the conversion fails; otherwise the text would be 12.50
    // (kt).
    QTest::newRow("12.5 without a conversion row, 2 places")
        << true << QVariant(12.5) << QVariant() << qint64{99} << two << u"12.5 (kt)"_s;
    QTest::newRow("12.5 without a conversion row, as is")
        << true << QVariant(12.5) << QVariant() << qint64{99} << asIs << u"12.5 (kt)"_s;
    QTest::newRow("failure text in general form")
        << true << QVariant(0.00005) << QVariant() << qint64{99} << two << u"5E-5 (kt)"_s;
}

void TimeSeriesPlacementTest::textOfRecord() {
    QFETCH(bool, numericVariable);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, stringValue);
    QFETCH(qint64, unitId);
    QFETCH(QVariant, decimalPlaces);
    QFETCH(QString, text);

    TimeSeriesRecord record = numeric(u"Austria"_s, u"1995"_s, stored, unitId);
    record.stringValue = stringValue;
    TimeSeriesValueRules valueRules =
        rules(decimalPlaces.isNull() ? std::nullopt : std::optional<int>(decimalPlaces.toInt()));
    // The rules are made for a numeric variable, so the flag is overwritten for the rows with
    // text.
    valueRules.numeric = numericVariable;

    const TimeSeriesCellValue value = TimeSeriesCellValueOf(record, valueRules, conversions());
    QCOMPARE(value.text, text);
    // None of these records is marked GCV, so none may carry a comment.
    QVERIFY(!value.comment);
}

void TimeSeriesPlacementTest::grossToNet() {
    // 0.095 kt divided by 0.95 is 0.1 kt, which is 100.00 t. The comment quotes the stored 0.095,
    // before both steps.
    TimeSeriesRecord record = numeric(u"Austria"_s, u"1995"_s, 0.095, kt);
    record.calorificValue = u"GCV"_s;
    TimeSeriesValueRules valueRules = rules(2);
    valueRules.convertGcvToNcv = true;
    valueRules.ncvFactor = 0.95;

    const TimeSeriesCellValue value = TimeSeriesCellValueOf(record, valueRules, conversions());
    QCOMPARE(value.text, u"100.00"_s);
    QCOMPARE(value.comment, u"Converted from GCV to NCV. Original value is: 0.095"_s);

    record.calorificValue = u"NCV"_s;
    // A record already marked NCV is converted to t alone: 0.095 times 1000.
    QCOMPARE(TimeSeriesCellValueOf(record, valueRules, conversions()).text, u"95.00"_s);
    record.calorificValue = u"gcv"_s; // compared exactly
    QVERIFY(!TimeSeriesCellValueOf(record, valueRules, conversions()).comment);
}

void TimeSeriesPlacementTest::grossToNetAsIsFromTheExtendedQuotient() {
    // 6.5 / 0.95 reads 6.8421052631579 from the extended quotient, 6.84210526315789 from
    // the quotient rounded to a double.
    TimeSeriesRecord record = numeric(u"Austria"_s, u"1995"_s, 6.5);
    record.calorificValue = u"GCV"_s;
    // The record is stored in t, the target unit, so the quotient is shown without any further
    // multiplication.
    TimeSeriesValueRules valueRules = rules(std::nullopt);
    valueRules.convertGcvToNcv = true;
    valueRules.ncvFactor = 0.95;

    const TimeSeriesCellValue value = TimeSeriesCellValueOf(record, valueRules, conversions());
    QCOMPARE(value.text, u"6.8421052631579"_s);
    QCOMPARE(value.comment, u"Converted from GCV to NCV. Original value is: 6.5"_s);
}

void TimeSeriesPlacementTest::numbersUseTheRegionalSeparator() {
    TimeSeriesValueRules valueRules = rules(std::nullopt);
    valueRules.locale = QLocale(QLocale::German, QLocale::Germany);
    const TimeSeriesRecord stored = numeric(u"Austria"_s, u"1995"_s, 12.5);
    QCOMPARE(TimeSeriesCellValueOf(stored, valueRules, conversions()).text, u"12,5"_s);
    // Unit 99 has no conversion row. The decimal comma applies to the stored number shown in that
    // case as well.
    const TimeSeriesRecord unconverted = numeric(u"Austria"_s, u"1995"_s, 0.25, 99);
    QCOMPARE(TimeSeriesCellValueOf(unconverted, valueRules, conversions()).text, u"0,25 (kt)"_s);
    valueRules.decimalPlaces = DecimalPlaces::digits(2);
    QCOMPARE(TimeSeriesCellValueOf(stored, valueRules, conversions()).text, u"12,50"_s);
}

void TimeSeriesPlacementTest::grossToNetNeedsAWorkingConversion() {
    TimeSeriesRecord record = numeric(u"Austria"_s, u"1995"_s, 12.5, 99);
    record.calorificValue = u"GCV"_s;
    TimeSeriesValueRules valueRules = rules(2);
    valueRules.convertGcvToNcv = true;
    valueRules.ncvFactor = 0.9;

    // The conversion to t fails, so the stored 12.5 is shown, not the quotient by 0.9, which would
    // be about 13.89. A comment about a conversion that did not take place would mislead and is
    // absent.
    const TimeSeriesCellValue value = TimeSeriesCellValueOf(record, valueRules, conversions());
    QCOMPARE(value.text, u"12.5 (kt)"_s);
    QVERIFY(!value.comment);
}

void TimeSeriesPlacementTest::nullMultiplierFailsOnlyWhenUsed() {
    // The row and column are looked up before the value is converted, and both checks below depend
    // on that order.
    const TimeSeriesGridIndex index = indexFor(parties);
    QVERIFY_THROWS_EXCEPTION(
        Error, PlaceTimeSeriesRecord(numeric(u"Austria"_s, u"1995"_s, 1.0, unitWithNullMultiplier),
                                     index, rules(2), conversions()));
    // A skipped record is never converted.
    QVERIFY(!PlaceTimeSeriesRecord(numeric(u"Austria"_s, u"2011"_s, 1.0, unitWithNullMultiplier),
                                   index, rules(2), conversions()));
}

void TimeSeriesPlacementTest::readsRecordsWhateverTheCase() {
    QueryResult rows;
    rows.columns = {
        u"ID"_s,       u"PARTY"_s,     u"syear"_s,       u"iyear"_s, u"calorificvalue"_s,
        u"UNITNAME"_s, u"Num_Value"_s, u"stringvalue"_s, u"unit"_s,  u"unitid"_s};
    // The cells of a result lie in one flat list, row after row, so their order must follow the
    // column names above.
    rows.cells = {qint64{7}, u"Hungary"_s, u"2012"_s,  u"1990"_s, u"GCV"_s,
                  u"kt"_s,   12.5,         QVariant(), u"kt"_s,   qint64{3}};
    const TimeSeriesRecord record = TimeSeriesRecordReader(rows).read(0);
    QCOMPARE(record.party, u"Hungary"_s);
    QCOMPARE(record.inventoryYear, u"1990"_s);
    QCOMPARE(record.calorificValue, u"GCV"_s);
    QCOMPARE(record.unitName, u"kt"_s);
    QCOMPARE(record.numValue, QVariant(12.5));
    QVERIFY(record.stringValue.isNull());
    QCOMPARE(record.unitId, qint64{3});

    // A text variable's result has no number or unit id columns.
    QueryResult texts;
    texts.columns = {u"id"_s,       u"party"_s,      u"Syear"_s, u"Iyear"_s, u"CalorificValue"_s,
                     u"unitname"_s, u"StringValue"_s};
    texts.cells = {qint64{8}, u"Chad"_s, u"2012"_s, u"1991"_s, QVariant(), u"kt"_s, u"text"_s};
    const TimeSeriesRecord text = TimeSeriesRecordReader(texts).read(0);
    QCOMPARE(text.stringValue, QVariant(u"text"_s));
    // A column that is absent reads as a null number and a unit id of 0 instead of failing.
    QVERIFY(text.numValue.isNull());
    QCOMPARE(text.unitId, qint64{0});
}

void TimeSeriesPlacementTest::placesEveryRecordInQueryOrder() {
    QueryResult rows;
    rows.columns = {
        u"id"_s,       u"party"_s,     u"Syear"_s,       u"Iyear"_s, u"CalorificValue"_s,
        u"unitname"_s, u"num_value"_s, u"StringValue"_s, u"Unit"_s,  u"UnitId"_s};
    const auto add = [&rows](const QString& party, const QString& year, double value,
                             qint64 unitId) {
        // Appends ten cells in the order of the columns above; one too many or too few would shift
        // the records that follow.
        rows.cells.insert(rows.cells.end(), {qint64{1}, party, u"2012"_s, year, QVariant(), u"kt"_s,
                                             value, QVariant(), u"kt"_s, unitId});
    };
    add(u"Bulgaria"_s, u"1988"_s, 1.5, t);
    add(u"Bulgaria"_s, u"1989"_s, 2.5, t); // no column: skipped
    // 0.0035 kt times 1000 gives the 3.50 expected below.
    add(u"Hungary"_s, u"1990"_s, 0.0035, kt);
    add(u"Poland"_s, u"1990"_s, 1.0, unitWithNullMultiplier); // fails the search
    // Stands after the failing record and is never written, since the error ends the pass.
    add(u"Romania"_s, u"1990"_s, 1.0, t);

    QStringList written;
    const auto write = [&written](const TimeSeriesPlacement& placement) {
        written
            << u"(%1,%2) %3"_s.arg(placement.column).arg(placement.row).arg(placement.value.text);
    };
    QVERIFY_THROWS_EXCEPTION(
        Error, PlaceTimeSeriesRecords(rows, indexFor(parties), rules(2), conversions(), write));
    // What was written before the failing record stays written.
    QCOMPARE(written, (QStringList{u"(1,4) 1.50"_s, u"(2,5) 3.50"_s}));
}

// The pass over a whole result looks parties and years up its own way (a party once for
// each run of its records, four-digit years by value): every record must land where it
// lands alone, whatever the order of parties, the form of a year or the type of a cell.
void TimeSeriesPlacementTest::passOverResultPlacesAsEachRecordAlone() {
    // 1990 in Arabic-Indic digits: digits to Unicode, but not ASCII, so this header and "1990"
    // must remain two different years.
    const QString arabicIndic1990 = QString::fromUtf16(u"\u0661\u0669\u0669\u0660");
    // Hungary, "1990" and "Base year" each appear twice, so the later position must win. "0995"
    // and "995" are equal as numbers but differ as text, and some party cells are empty.
    const TimeSeriesGridIndex index({u"label"_s, u"unit"_s, QString(), u"Bulgaria"_s, u"Hungary"_s,
                                     u"Austria"_s, u"Hungary"_s, u"Chad"_s, QString()},
                                    {QString(), u"Base year"_s, u"1990"_s, u"0995"_s, u"995"_s,
                                     u"1990"_s, arabicIndic1990, u"1985-87"_s, u"2000"_s,
                                     u"Base year"_s, u"19900"_s});
    // Hungary comes twice in a row and again after Austria, so a party remembered from an earlier
    // record must be dropped when the party changes. An empty text, a null and a number stand in
    // for a party name as well.
    const QList<QVariant> parties{u"Hungary"_s,  u"Hungary"_s,  u"Austria"_s, u"Hungary"_s,
                                  u"Bulgaria"_s, u"bulgaria"_s, u"Chad"_s,    u""_s,
                                  QVariant(),    qint64{42},    u"Atlantis"_s};
    // Besides ordinary years there are numbers instead of texts, a trailing space, three and five
    // digits, a null and full-width digits.
    const QList<QVariant> years{
        u"1990"_s,       u"0995"_s,      u"995"_s,     u"1985-87"_s,
        u"1988"_s,       u"Base year"_s, u"2000"_s,    u"19900"_s,
        u"199"_s,        u"1990 "_s,     qint64{1990}, qint64{995},
        arabicIndic1990, QVariant(),     u""_s,        u"\uff11\uff19\uff19\uff10"_s};

    QueryResult rows;
    rows.columns = {
        u"id"_s,       u"party"_s,     u"Syear"_s,       u"Iyear"_s, u"CalorificValue"_s,
        u"unitname"_s, u"num_value"_s, u"StringValue"_s, u"Unit"_s,  u"UnitId"_s};
    // Steps of 1.25 give each record a text of its own (0.50, 1.75, 3.00), so a value placed with
    // the wrong record shows up.
    double value = 0.5;
    for (const QVariant& party : parties)
        for (const QVariant& year : years) {
            rows.cells.insert(rows.cells.end(), {qint64{1}, party, u"2012"_s, year, QVariant(),
                                                 u"kt"_s, value, QVariant(), u"kt"_s, t});
            value += 1.25;
        }

    // The expected list comes from placing each record singly, in the order of the result.
    QStringList alone;
    int skipped = 0;
    const TimeSeriesRecordReader reader(rows);
    for (qsizetype row = 0; row < rows.rowCount(); ++row) {
        const TimeSeriesRecord record = reader.read(row);
        const auto placement = PlaceTimeSeriesRecord(record, index, rules(2), conversions());
        if (placement)
            alone << u"%1 %2 (%3,%4) %5"_s.arg(record.party, record.inventoryYear)
                         .arg(placement->column)
                         .arg(placement->row)
                         .arg(placement->value.text);
        else
            ++skipped;
    }
    // Makes sure that the data yields plenty of both outcomes; two empty lists would also be
    // equal.
    QVERIFY(alone.size() > 20 && skipped > 20);

    QStringList passed;
    const TimeSeriesSummary summary = PlaceTimeSeriesRecords(
        rows, index, rules(2), conversions(),
        [&passed](const TimeSeriesRecord& record, const TimeSeriesPlacement& placement) {
            passed << u"%1 %2 (%3,%4) %5"_s.arg(record.party, record.inventoryYear)
                          .arg(placement.column)
                          .arg(placement.row)
                          .arg(placement.value.text);
        });
    // Compares the order as well as the cells and texts.
    QCOMPARE(passed, alone);
    QCOMPARE(summary.placed, alone.size());
    QCOMPARE(summary.skipped(), skipped);

    // The pass also accepts a callback that takes the placement without its record, and must call
    // it as often.
    QStringList placedOnly;
    (void)PlaceTimeSeriesRecords(rows, index, rules(2), conversions(),
                                 [&placedOnly](const TimeSeriesPlacement& placement) {
                                     placedOnly << placement.value.text;
                                 });
    QCOMPARE(placedOnly.size(), alone.size());
}

// Years of four ASCII digits are found by value, other headers by text: either way a
// year finds the last column whose header is exactly its text, as a scan would.
void TimeSeriesPlacementTest::yearColumnIsTheLastHeaderOfThatText() {
    const QString arabicIndic1990 = QString::fromUtf16(u"\u0661\u0669\u0669\u0660");
    const QString fullWidth1990 = QString::fromUtf16(u"\uff11\uff19\uff19\uff10");
    // Column 0 holds "0000" and must not be found, because 0 already means no column. Texts of
    // four characters that are not all digits, such as "+199", must be matched as text.
    const QStringList headers{u"0000"_s,  u"Base year"_s,  u"1990"_s,     u"0995"_s,    u"995"_s,
                              u"1990"_s,  arabicIndic1990, fullWidth1990, u"1985-87"_s, u"9999"_s,
                              u"19900"_s, QString(),       u"2000"_s,     u"+199"_s,    u"1990 "_s};
    // Apart from "0000", the added years have no header. Some are four characters long without
    // being four digits, so reading them by value would be wrong.
    const QStringList asked = headers + QStringList{u"0000"_s, u"0990"_s, u"199"_s,      u"1991"_s,
                                                    u"-199"_s, u"20 0"_s, u"\u00bd990"_s};
    const TimeSeriesGridIndex index({}, headers);
    for (const QString& year : asked) {
        // The plain scan sets the standard: it starts at column 1, lets the last equal header win
        // and leaves 0 when there is none. For "1990" it gives 5, not 2.
        int expected = 0;
        for (int column = 1; column < headers.size(); ++column)
            if (headers.at(column) == year)
                expected = column;
        QVERIFY2(index.yearColumn(year) == expected, qPrintable(year));
        // Austria has no base-year rule, so the lookup with a party must agree with the lookup by
        // year alone.
        QVERIFY2(index.column(u"Austria"_s, year) == expected, qPrintable(year));
    }
    QCOMPARE(index.baseYearColumn(), 1);
    // The smallest headers: one year without "Base year", then "Base year" without any year.
    QCOMPARE(TimeSeriesGridIndex({}, {QString(), u"1990"_s}).yearColumn(u"1990"_s), 1);
    QCOMPARE(TimeSeriesGridIndex({}, {QString(), u"Base year"_s}).yearColumn(u"1990"_s), 0);
}

TALVENOR_REGISTER_TEST(TimeSeriesPlacementTest)
#include "tst_timeseriesplacement.moc"
