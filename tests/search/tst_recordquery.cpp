/*
 * Checks the text of the statement and the bound parameters that RecordQuery composes from a
 * RecordQueryChoices, without a database. Each test fills a choices object, composes the query and
 * looks at its lines, by position or by content, so the order of the lines is pinned along with
 * their wording. Table-driven tests take their rows from the slot of the same name ending in
 * _data, which Qt Test runs first. The last tests turn to DecimalPlaces, whose value ends up in
 * the round() of the value column.
 */
#include "TestRegistry.h"

#include "core/DecimalPlaces.h"
#include "core/Error.h"
#include "search/RecordQuery.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Flattens the parameters to one string in their stored order, so a single comparison covers
// names, values, number and order: InvYear 1990 followed by Party Chad gives "InvYear=1990,
// Party=Chad". A query without parameters gives an empty string.
QString parameterNames(const ComposedQuery& query) {
    QStringList names;
    for (const QueryParameter& parameter : query.parameters)
        names << parameter.name + u'=' + parameter.value;
    return names.join(u", "_s);
}

} // namespace

class RecordQueryTest : public QObject {
    Q_OBJECT
private slots:
    void allThreeChoicesAll();
    void choices_data();
    void choices();
    void valueColumns_data();
    void valueColumns();
    void unitJoin();
    void decimalPlaces_data();
    void decimalPlaces();
    void decimalPlacesOutsideTheRange();
};

// Party, both years and the decimal places are left untouched, so this also pins their defaults:
// no condition for the first three, and r.num_value without rounding.
void RecordQueryTest::allThreeChoicesAll() {
    RecordQueryChoices choices;
    choices.variableId = 4711;
    choices.valueKind = ValueKind::Double;
    const ComposedQuery query = RecordQuery(choices);
    // The whole list is compared, so a line added, dropped or moved fails here, even if the
    // statement would still run.
    QCOMPARE(
        query.lines,
        (QStringList{
            u"SELECT r.[id] AS RecordID, p.[name] AS Party,"_s,
            u"i.submission_year + '-v' + i.version_no AS Submission,"_s,
            u"y.[year] AS [Year],"_s,
            u"r.num_value AS [Value], r.NK AS NotationKeys, u.[name] AS [Unit],"_s,
            u"r.Method AS Method, r.EF_used AS EF_used, i.Infosource_type AS Infosource_type"_s,
            u"FROM Record r, Unit u, Infosource i, Party p, Inv_year y, Variable v"_s,
            u"WHERE r.infosource_id = i.[id]"_s,
            u"AND i.party_id = p.[id]"_s,
            u"AND r.inv_year_id = y.[id]"_s,
            u"AND r.variable_id = v.[id]"_s,
            u"AND r.unit_id = u.[id]"_s,
            u"AND r.variable_id = 4711"_s,
            u"ORDER BY p.[name], y.[year], i.INFOSOURCE_TYPE"_s,
        }));
    // The variable's id stands in the statement as a number and is not bound, so it must not turn
    // up here.
    QVERIFY(query.parameters.empty());
}

// The conditions column holds the extra lines in the order expected in the statement, the
// parameters column what parameterNames makes of the bound values.
void RecordQueryTest::choices_data() {
    QTest::addColumn<QString>("party");
    QTest::addColumn<QString>("inventoryYear");
    QTest::addColumn<QString>("submissionYear");
    QTest::addColumn<QStringList>("conditions");
    QTest::addColumn<QString>("parameters");

    QTest::newRow("party") << u"Côte d'Ivoire"_s << u"ALL"_s << u"ALL"_s
                           << QStringList{u"AND p.[name] = :Party"_s} << u"Party=Côte d'Ivoire"_s;
    QTest::newRow("inventory year")
        << u"ALL"_s << u"1990"_s << u"ALL"_s << QStringList{u"AND y.[year] = :InvYear"_s}
        << u"InvYear=1990"_s;
    // This choice compares two columns, so it adds a condition but binds nothing, and the
    // parameter text stays empty.
    QTest::newRow("base year") << u"ALL"_s << u"Base year"_s << u"ALL"_s
                               << QStringList{u"AND y.[year] = p.base_year_fccc"_s} << QString();
    QTest::newRow("submission year")
        << u"ALL"_s << u"ALL"_s << u"2012"_s
        << QStringList{u"AND i.submission_year = :SubmissionYear"_s} << u"SubmissionYear=2012"_s;
    // The conditions come as inventory year, submission year, party, which differs from the order
    // of the columns above. The parameters must follow the same order.
    QTest::newRow("all three, in condition order")
        << u"Chad"_s << u"1985-87"_s << u"2011"_s
        << QStringList{u"AND y.[year] = :InvYear"_s, u"AND i.submission_year = :SubmissionYear"_s,
                       u"AND p.[name] = :Party"_s}
        << u"InvYear=1985-87, SubmissionYear=2011, Party=Chad"_s;
}

void RecordQueryTest::choices() {
    QFETCH(QString, party);
    QFETCH(QString, inventoryYear);
    QFETCH(QString, submissionYear);
    QFETCH(QStringList, conditions);
    QFETCH(QString, parameters);

    RecordQueryChoices choices;
    choices.variableId = 5;
    choices.valueKind = ValueKind::Double;
    choices.party = party;
    choices.inventoryYear = inventoryYear;
    choices.submissionYear = submissionYear;
    const ComposedQuery query = RecordQuery(choices);

    // The choices' conditions come after the unit join and before the variable.
    const qsizetype unitJoin = query.lines.indexOf(u"AND r.unit_id = u.[id]"_s);
    // The slice starts right after the unit join and is as long as the expected list. If the join
    // were missing, indexOf would give -1 and the slice would start at the SELECT line, so the
    // comparison would fail.
    QCOMPARE(query.lines.mid(unitJoin + 1, conditions.size()), conditions);
    // Catches a condition too many: with all three choices set, the variable's line must stand
    // exactly four lines after the unit join.
    QCOMPARE(query.lines.at(unitJoin + 1 + conditions.size()), u"AND r.variable_id = 5"_s);
    QCOMPARE(parameterNames(query), parameters);
    // A choice's text never enters the statement.
    if (party != u"ALL")
        QVERIFY(!query.lines.join(u'\n').contains(party));
}

void RecordQueryTest::valueColumns_data() {
    QTest::addColumn<ValueKind>("valueKind");
    QTest::addColumn<QString>("decimalPlaces");
    QTest::addColumn<QString>("valueLine");

    QTest::newRow("numeric, as is")
        << ValueKind::Double << u"As is"_s
        << u"r.num_value AS [Value], r.NK AS NotationKeys, u.[name] AS [Unit],"_s;
    QTest::newRow("numeric, 2 places")
        << ValueKind::Double << u"2"_s
        << u"round(r.num_value, 2) AS [Value], r.NK AS NotationKeys, u.[name] AS [Unit],"_s;
    QTest::newRow("numeric, 0 places")
        << ValueKind::Double << u"0"_s
        << u"round(r.num_value, 0) AS [Value], r.NK AS NotationKeys, u.[name] AS [Unit],"_s;
    // A text value has neither rounding nor the NotationKeys and Unit columns, so the line is
    // shorter, not just a different source column.
    QTest::newRow("text, decimal places have no effect")
        << ValueKind::String << u"2"_s << u"r.String_value AS [Value],"_s;
}

void RecordQueryTest::valueColumns() {
    QFETCH(ValueKind, valueKind);
    QFETCH(QString, decimalPlaces);
    QFETCH(QString, valueLine);

    RecordQueryChoices choices;
    choices.valueKind = valueKind;
    choices.decimalPlaces = DecimalPlaces::parse(decimalPlaces);
    // Index 3 is the fourth line of the statement, after those for the record and party, the
    // submission and the year.
    QCOMPARE(RecordQuery(choices).lines.at(3), valueLine);
}

// Only hasOwnUnit decides which side the Unit table is joined on: the variable's unit_id when
// true, the record's when false. One choices object is composed twice to show that nothing else
// has to change.
void RecordQueryTest::unitJoin() {
    RecordQueryChoices choices;
    choices.valueKind = ValueKind::String; // the unit is joined for text variables too
    choices.hasOwnUnit = true;
    QVERIFY(RecordQuery(choices).lines.contains(u"AND v.unit_id = u.[id]"_s));
    choices.hasOwnUnit = false;
    QVERIFY(RecordQuery(choices).lines.contains(u"AND r.unit_id = u.[id]"_s));
}

// Several refused texts are ones QString::toInt would read as 2, namely "+2", "02" and " 2". They
// pin that parse takes the exact stored form, not whatever converts to a number in range.
void RecordQueryTest::decimalPlaces_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("places"); // -1: "As is", -2: refused

    QTest::newRow("As is") << u"As is"_s << -1;
    QTest::newRow("0") << u"0"_s << 0;
    QTest::newRow("2") << u"2"_s << 2;
    QTest::newRow("10") << u"10"_s << 10;
    QTest::newRow("11") << u"11"_s << -2;
    QTest::newRow("negative") << u"-1"_s << -2;
    QTest::newRow("plus sign") << u"+2"_s << -2;
    QTest::newRow("leading zero") << u"02"_s << -2;
    QTest::newRow("blank") << u" 2"_s << -2;
    QTest::newRow("empty") << QString() << -2;
    QTest::newRow("as is, other case") << u"as is"_s << -2;
    QTest::newRow("statement text") << u"2) FROM x; --"_s << -2;
}

void RecordQueryTest::decimalPlaces() {
    QFETCH(QString, text);
    QFETCH(int, places);

    // The record query of a search with decimal places read from the text.
    const auto queryWith = [](const QString& placesText) {
        RecordQueryChoices choices;
        choices.valueKind = ValueKind::Double;
        choices.decimalPlaces = DecimalPlaces::parse(placesText);
        return RecordQuery(choices);
    };
    // Refused texts leave the test here, since the parse below would throw outside any check.
    if (places == -2) {
        QVERIFY_THROWS_EXCEPTION(Error, DecimalPlaces::parse(text));
        // The error comes from the parse inside queryWith, before RecordQuery is reached, so no
        // statement is composed from a refused text.
        QVERIFY_THROWS_EXCEPTION(Error, queryWith(text));
        return;
    }
    const DecimalPlaces parsed = DecimalPlaces::parse(text);
    // digits() is empty for "As is", and value_or turns that into the table's -1. No real count
    // can be mistaken for it, because -1 itself is refused.
    QCOMPARE(parsed.digits().value_or(-1), places);
    QCOMPARE(parsed.text(), text); // the text reads back as it was stored
    // "As is" has no number to build from, so only rows from 0 upwards compare the value made from
    // a number with the parsed one.
    if (places >= 0)
        QVERIFY(DecimalPlaces::digits(places) == parsed);
}

// Building from a number keeps the same limits as parsing: one below 0 and one above maximum
// throw, while maximum itself is still accepted.
void RecordQueryTest::decimalPlacesOutsideTheRange() {
    QVERIFY_THROWS_EXCEPTION(Error, DecimalPlaces::digits(-1));
    QVERIFY_THROWS_EXCEPTION(Error, DecimalPlaces::digits(DecimalPlaces::maximum + 1));
    QVERIFY(DecimalPlaces::digits(DecimalPlaces::maximum).digits() == DecimalPlaces::maximum);
}

TALVENOR_REGISTER_TEST(RecordQueryTest)
#include "tst_recordquery.moc"
