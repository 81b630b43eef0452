/*
 * Runs composed record queries on a database filled from the search-inventory fixture and checks
 * the fields, rows and order that come back. One fixture is made before the first test and dropped
 * after the last, and the tests share its qSearch dataset: run() opens a composed query on it,
 * then the test reads the dataset. Each run replaces the result of the one before, so a test has
 * to read what it needs before it runs again.
 */
#include "DataModuleFixture.h"
#include "RowTexts.h"
#include "TestRegistry.h"

#include "database/Dataset.h"
#include "search/RecordQuery.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 co2Emissions = 10;      // numeric, its own unit kt
constexpr qint64 methodDescription = 11; // text values

// The starting point of the numeric tests, with party, years and decimal places at their defaults;
// each test then changes only the choice it is about.
RecordQueryChoices numericChoices() {
    RecordQueryChoices choices;
    choices.variableId = co2Emissions;
    choices.valueKind = ValueKind::Double;
    choices.hasOwnUnit = true;
    return choices;
}

// Keeps the order of the rows, so comparing with a list of ids checks the sorting as well as which
// records were found. A result without rows gives an empty list.
QList<qint64> recordIds(const Dataset& dataset) {
    QList<qint64> ids;
    const int column = dataset.fieldIndex(u"RecordID"_s);
    for (qsizetype row = 0; row < dataset.rows().rowCount(); ++row)
        ids << dataset.rows().at(row, column).toLongLong();
    return ids;
}

// The field of the row with the record id.
QVariant fieldOf(const Dataset& dataset, qint64 recordId, const QString& field) {
    const QueryResult& rows = dataset.rows();
    for (qsizetype row = 0; row < rows.rowCount(); ++row) {
        // Columns are found by name because numeric and text results do not have the same fields.
        if (rows.at(row, dataset.fieldIndex(u"RecordID"_s)).toLongLong() == recordId)
            return rows.at(row, dataset.fieldIndex(field));
    }
    return u"<no record %1>"_s.arg(recordId);
}

} // namespace

class RecordQueryDatabaseTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void allThreeChoicesAllInOrder();
    void choices_data();
    void choices();
    void decimalPlaces_data();
    void decimalPlaces();
    void ownUnitVersusRecordUnit();
    void textVariable();

private:
    // Reaches into the fixture, so it may be used only between initTestCase and cleanupTestCase.
    Dataset& search() { return fixture_->dm().qSearch; }
    void run(const RecordQueryChoices& choices) {
        OpenComposedQuery(search(), RecordQuery(choices));
    }

    std::unique_ptr<DataModuleFixture> fixture_;
};

// One database can serve all the tests because they only run SELECT statements on it.
void RecordQueryDatabaseTest::initTestCase() {
    fixture_ = std::make_unique<DataModuleFixture>(u"search-inventory"_s);
}

void RecordQueryDatabaseTest::cleanupTestCase() {
    fixture_.reset();
}

// Records 1 and 2 share party and year, so the type decides and "Latest" comes before "Previous";
// likewise "Archived" puts record 3 before record 4. In the expected rows "~" stands for a null.
void RecordQueryDatabaseTest::allThreeChoicesAllInOrder() {
    run(numericChoices());
    QCOMPARE(search().fieldNames(),
             (QStringList{u"RecordID"_s, u"Party"_s, u"Submission"_s, u"Year"_s, u"Value"_s,
                          u"NotationKeys"_s, u"Unit"_s, u"Method"_s, u"EF_used"_s,
                          u"Infosource_type"_s}));
    // By party, inventory year, then information-source type; a null version number
    // leaves Submission null.
    QCOMPARE(RowTexts(search(), u"~"_s),
             (QStringList{
                 u"1|Austria|2012-v2|1990|1.23456|~|kt|T1|D|Latest submission value"_s,
                 u"2|Austria|2012-v1|1990|1.2|~|kt|T1|D|Previous submission value"_s,
                 u"3|Austria|2011-v1|1991|1.1|~|kt|T2|CS|Archived value"_s,
                 u"4|Austria|2012-v2|1991|2.125|~|kt|T2|CS|Latest submission value"_s,
                 u"5|Bulgaria|2012-v3|1988|10|~|kt|~|~|Latest submission value"_s,
                 u"6|Bulgaria|2012-v3|1990|95|~|kt|~|~|Latest submission value"_s,
                 u"7|Côte d'Ivoire|~|1990|3|~|kt|T3|~|Latest submission value"_s,
                 u"8|Hungary|2012-v1|1985-87|4|~|kt|~|~|Latest submission value"_s,
                 u"9|Hungary|2012-v1|1990|5|NE|kt|~|~|Latest submission value"_s,
                 u"10|Hungary|2012-v1|1991|6|~|kt|~|~|Latest submission value"_s,
             }));
}

void RecordQueryDatabaseTest::choices_data() {
    QTest::addColumn<QString>("party");
    QTest::addColumn<QString>("inventoryYear");
    QTest::addColumn<QString>("submissionYear");
    QTest::addColumn<QList<qint64>>("records");

    QTest::newRow("a party") << u"Bulgaria"_s << u"ALL"_s << u"ALL"_s << QList<qint64>{5, 6};
    QTest::newRow("a party with a quote")
        << u"Côte d'Ivoire"_s << u"ALL"_s << u"ALL"_s << QList<qint64>{7};
    // Bound as a value, the whole text is compared with the party names and equals none. Written
    // into the statement, its first quote would end the literal and the OR would become part of
    // the condition.
    QTest::newRow("a quote doing no harm")
        << u"x' OR '1'='1"_s << u"ALL"_s << u"ALL"_s << QList<qint64>{};
    QTest::newRow("an inventory year")
        << u"ALL"_s << u"1990"_s << u"ALL"_s << QList<qint64>{1, 2, 6, 7, 9};
    // The year differs by party: 1988 picks record 5 for Bulgaria and 1985-87 picks record 8 for
    // Hungary, while Austria and Côte d'Ivoire have 1990.
    QTest::newRow("each party's base year")
        << u"ALL"_s << u"Base year"_s << u"ALL"_s << QList<qint64>{1, 2, 5, 7, 8};
    QTest::newRow("a submission year") << u"ALL"_s << u"ALL"_s << u"2011"_s << QList<qint64>{3};
    // Record 3 is also Austria in 1991 but was submitted in 2011, so it takes the submission year
    // to leave record 4 alone.
    QTest::newRow("all three") << u"Austria"_s << u"1991"_s << u"2012"_s << QList<qint64>{4};
}

void RecordQueryDatabaseTest::choices() {
    QFETCH(QString, party);
    QFETCH(QString, inventoryYear);
    QFETCH(QString, submissionYear);
    QFETCH(QList<qint64>, records);

    RecordQueryChoices choices = numericChoices();
    choices.party = party;
    choices.inventoryYear = inventoryYear;
    choices.submissionYear = submissionYear;
    run(choices);
    QCOMPARE(recordIds(search()), records);
}

void RecordQueryDatabaseTest::decimalPlaces_data() {
    QTest::addColumn<QString>("decimalPlaces");
    QTest::addColumn<double>("record1");
    QTest::addColumn<double>("record4");

    QTest::newRow("As is") << u"As is"_s << 1.23456 << 2.125;
    // 2.125 is exact in binary and lies midway between 2.12 and 2.13, so it tells the two ways of
    // rounding apart: half up would give 2.13.
    QTest::newRow("2, halves to even") << u"2"_s << 1.23 << 2.12;
    QTest::newRow("0") << u"0"_s << 1.0 << 2.0;
}

void RecordQueryDatabaseTest::decimalPlaces() {
    QFETCH(QString, decimalPlaces);
    QFETCH(double, record1);
    QFETCH(double, record4);

    RecordQueryChoices choices = numericChoices();
    choices.decimalPlaces = DecimalPlaces::parse(decimalPlaces);
    run(choices);
    // QCOMPARE allows doubles a tiny relative difference, so the rounded value need not match the
    // literal to the last bit.
    QCOMPARE(fieldOf(search(), 1, u"Value"_s).toDouble(), record1);
    QCOMPARE(fieldOf(search(), 4, u"Value"_s).toDouble(), record4);
}

void RecordQueryDatabaseTest::ownUnitVersusRecordUnit() {
    // Record 7 is stored in t, record 10 in a unit the Unit table lacks.
    RecordQueryChoices choices = numericChoices();
    // Joined through the variable, the record's own unit plays no part: record 7 shows kt, and
    // record 10 is found despite its unknown unit.
    run(choices);
    QCOMPARE(fieldOf(search(), 7, u"Unit"_s).toString(), u"kt"_s);
    QVERIFY(recordIds(search()).contains(10));

    // Now the join goes through the record's unit. It is an inner join, so record 10 finds no
    // partner in Unit and drops out of the result altogether.
    choices.hasOwnUnit = false;
    run(choices);
    QCOMPARE(fieldOf(search(), 7, u"Unit"_s).toString(), u"t"_s);
    // Record 1 is stored in kt, so its unit reads the same under both joins.
    QCOMPARE(fieldOf(search(), 1, u"Unit"_s).toString(), u"kt"_s);
    QVERIFY(!recordIds(search()).contains(10));
}

// A text variable gives eight fields instead of ten, without NotationKeys and Unit, and Value
// comes from the text column.
void RecordQueryDatabaseTest::textVariable() {
    RecordQueryChoices choices;
    choices.variableId = methodDescription;
    choices.valueKind = ValueKind::String;
    choices.decimalPlaces = DecimalPlaces::digits(2); // no effect on text values
    run(choices);
    QCOMPARE(search().fieldNames(),
             (QStringList{u"RecordID"_s, u"Party"_s, u"Submission"_s, u"Year"_s, u"Value"_s,
                          u"Method"_s, u"EF_used"_s, u"Infosource_type"_s}));
    QCOMPARE(
        RowTexts(search(), u"~"_s),
        QStringList{u"20|Austria|2012-v2|1990|Tier 1 throughout|~|~|Latest submission value"_s});
}

TALVENOR_REGISTER_TEST(RecordQueryDatabaseTest)
#include "tst_recordquerydatabase.moc"
