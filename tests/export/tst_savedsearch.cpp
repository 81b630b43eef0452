/*
 * Takes saved searches from struct to JSON and back and checks what is refused on the way.
 * SavedSearchJson writes a search, and ParseSavedSearch reads it with key=value settings laid over
 * the file. Parsing refuses malformed keys without a database; CheckSavedSearch then holds the
 * parsed choices against the fixture's database. Refusals arrive as Error exceptions, and the
 * tests look for a telling part of the message. The last pair of slots checks the lines
 * CopyContextLines builds from a search, and their order.
 */
#include "ExportRun.h"
#include "TestRegistry.h"
#include "core/Error.h"
#include "export/ExportContext.h"
#include "export/SavedSearch.h"
#include "timeseries/TimeSeriesComparisonView.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Every field of a saved search on one line, so that one comparison checks them all.
QString outline(const SavedSearch& s) {
    // Placeholders are filled lowest number first, so the arg calls must follow the string: after
    // %1 and %2, the call with seven texts fills %3 to %9, and gcvToNcv takes %10. Of
    // moreVariables the id of the first counts, with 0 for an empty list.
    return QStringLiteral("%1|%2 %3|%4|%5|%6|%7|%8|%9|%10")
               .arg(SavedSearchModeText(s.mode))
               .arg(s.variable.id)
               .arg(s.variable.name, s.party, s.inventoryYear, s.submissionYear,
                    s.unit ? QStringLiteral("%1 %2").arg(s.unit->id).arg(s.unit->name)
                           : QStringLiteral("-"),
                    s.co2eq ? QStringLiteral("co2") : QStringLiteral("-"), s.decimalPlaces.text())
               .arg(s.gcvToNcv) +
           QStringLiteral("|%1|%2|%3")
               .arg(s.partyChoice.parties.join(u','),
                    s.partyChoice.hideWithoutValues ? QStringLiteral("hide") : QStringLiteral("-"))
               .arg(s.moreVariables.isEmpty() ? 0 : s.moreVariables.front().id);
}

// Returns the message of the Error that parsing throws, or an empty text when the input is
// accepted. Callers look for a non-empty part of the message, so input wrongly accepted fails
// their check too.
QString refusal(const QByteArray& json, const QStringList& settings = {}) {
    try {
        ParseSavedSearch(json, settings);
    } catch (const Error& error) {
        return error.text();
    }
    return {};
}

} // namespace

class SavedSearchTest : public QObject {
    Q_OBJECT
private slots:
    void writingAndReadingKeepsEveryChoice() {
        SavedSearch search;
        search.mode = SearchMode::TimeSeries;
        search.variable = {13, QStringLiteral("Émissions, «total»")};
        search.party = QStringLiteral("Côte d'Ivoire");
        search.inventoryYear = QStringLiteral("Base year");
        search.submissionYear = QStringLiteral("2012");
        search.unit = NamedId{2, QStringLiteral("t")};
        search.co2eq = true;
        search.decimalPlaces = DecimalPlaces::digits(3);
        search.gcvToNcv = false;
        search.partyChoice = {{QStringLiteral("Austria"), QStringLiteral("Côte d'Ivoire")}, true};
        search.moreVariables = {NamedId{11, QStringLiteral("Method description")}};
        QCOMPARE(outline(ParseSavedSearch(SavedSearchJson(search))), outline(search));
        // Without a party choice the file holds none of its keys.
        const QByteArray plain = SavedSearchJson(TimeSeriesSearchOf(10, 1));
        QVERIFY(!plain.contains("parties") && !plain.contains("hidePartiesWithoutValues"));
    }

    void theFileHoldsTheListedKeys() {
        SavedSearch search = NormalSearchOf(10);
        search.variable.name = QStringLiteral("CO2 emissions");
        const QJsonObject json = QJsonDocument::fromJson(SavedSearchJson(search)).object();
        QCOMPARE(json.value(QStringLiteral("format")).toInt(), 1);
        QCOMPARE(json.value(QStringLiteral("mode")).toString(), QStringLiteral("normal"));
        QCOMPARE(json.value(QStringLiteral("decimalPlaces")).toString(), QStringLiteral("As is"));
        QCOMPARE(
            json.value(QStringLiteral("variable")).toObject().value(QStringLiteral("id")).toInt(),
            10);
        // The key is left out entirely for this normal search; a null value would still count as
        // contained.
        QVERIFY(!json.contains(QStringLiteral("unit")));
        QVERIFY(!json.contains(QStringLiteral("password")));
    }

    void badFilesAreRefusedWithTheirReason_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("reason");
        // A valid variable for rows that break something else. The rows for a missing and a newer
        // format leave it out, which requires the format to be checked before the variable.
        const QByteArray variable = R"("variable": {"id": 10, "name": "x"})";
        QTest::newRow("not JSON") << QByteArray("<search/>") << QStringLiteral("not JSON");
        QTest::newRow("an array") << QByteArray("[1]") << QStringLiteral("not an object");
        QTest::newRow("no format")
            << QByteArray(R"({"mode": "normal"})") << QStringLiteral("no \"format\"");
        QTest::newRow("format 2") << QByteArray(R"({"format": 2, "mode": "normal"})")
                                  << QStringLiteral("format 2; this version reads format 1");
        QTest::newRow("mode") << QByteArray(R"({"format": 1, "mode": "pivot", )" + variable + "}")
                              << QStringLiteral("\"mode\"");
        QTest::newRow("no variable")
            << QByteArray(R"({"format": 1, "mode": "normal"})") << QStringLiteral("\"variable\"");
        QTest::newRow("11 places")
            << QByteArray(R"({"format": 1, "mode": "normal", "decimalPlaces": 11, )" + variable +
                          "}")
            << QStringLiteral("\"decimalPlaces\"");
        // A time series needs a unit, while a normal search is written and read without one.
        QTest::newRow("no unit") << QByteArray(R"({"format": 1, "mode": "time series", )" +
                                               variable + "}")
                                 << QStringLiteral("\"unit\"");
        // In the file co2eq must be a JSON boolean, so the text yes is refused; in a setting,
        // where values are plain text, co2eq=true is accepted.
        QTest::newRow("co2eq text")
            << QByteArray(R"({"format": 1, "mode": "normal", "co2eq": "yes", )" + variable + "}")
            << QStringLiteral("\"co2eq\" must be true or false");
    }
    void badFilesAreRefusedWithTheirReason() {
        QFETCH(QByteArray, json);
        QFETCH(QString, reason);
        const QString text = refusal(json);
        QVERIFY2(text.contains(reason), qPrintable(text));
    }

    // A setting's value is turned into the type its key needs: 2013 stays a text for
    // submissionYear, while 2 becomes two digits for decimalPlaces. A dotted key such as unit.name
    // reaches into the nested object.
    void settingsOverrideTheFilesKeys() {
        const QByteArray json = SavedSearchJson(TimeSeriesSearchOf(10, 1));
        const SavedSearch search = ParseSavedSearch(
            json, {QStringLiteral("submissionYear=2013"), QStringLiteral("decimalPlaces=2"),
                   QStringLiteral("co2eq=true"), QStringLiteral("unit.name=t")});
        QCOMPARE(search.submissionYear, QStringLiteral("2013"));
        QCOMPARE(search.decimalPlaces, DecimalPlaces::digits(2));
        QVERIFY(search.co2eq);
        QCOMPARE(search.unit->id, 0); // looked up by its new name
        QCOMPARE(search.unit->name, QStringLiteral("t"));
        // A list may be given as a JSON array or as one bare text: the array yields two parties,
        // the bare Côte d'Ivoire one, with its apostrophe kept. An array holding a number is
        // refused below.
        QCOMPARE(
            ParseSavedSearch(json, {u"parties=[\"Austria\", \"Hungary\"]"_s}).partyChoice.parties,
            (QStringList{u"Austria"_s, u"Hungary"_s}));
        QCOMPARE(ParseSavedSearch(json, {u"parties=Côte d'Ivoire"_s}).partyChoice.parties,
                 QStringList{u"Côte d'Ivoire"_s});
        QVERIFY(ParseSavedSearch(json, {u"hidePartiesWithoutValues=true"_s})
                    .partyChoice.hideWithoutValues);
        QVERIFY(refusal(json, {u"parties=[1]"_s}).contains(u"\"parties\" must be a list"_s));
        QVERIFY(refusal(json, {QStringLiteral("colour=red")}).contains(QStringLiteral("colour")));
        QVERIFY(refusal(json, {QStringLiteral("co2eq=maybe")}).contains(QStringLiteral("co2eq")));
    }

    void choicesTheDatabaseLacksAreNamed_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("named");
        QTest::newRow("variable") << QStringLiteral("variable.id=999")
                                  << QStringLiteral("variable 999");
        QTest::newRow("party") << QStringLiteral("party=Narnia")
                               << QStringLiteral("party \"Narnia\"");
        QTest::newRow("inventory year")
            << QStringLiteral("inventoryYear=1066") << QStringLiteral("inventory year \"1066\"");
        QTest::newRow("submission year")
            << QStringLiteral("submissionYear=1999") << QStringLiteral("submission year \"1999\"");
    }
    void choicesTheDatabaseLacksAreNamed() {
        QFETCH(QString, setting);
        QFETCH(QString, named);
        DataModuleFixture fixture(QStringLiteral("export"));
        // Parsing stands outside the try block and must accept these settings, as they are well
        // formed; whether the database has such a variable, party or year is for CheckSavedSearch
        // to find.
        const SavedSearch search = ParseSavedSearch(SavedSearchJson(NormalSearchOf(10)), {setting});
        // The check runs twice: the macro proves that it throws but does not hand over the
        // message, and the try block alone would pass if nothing were thrown.
        QVERIFY_THROWS_EXCEPTION(Error, CheckSavedSearch(fixture.dm(), search));
        try {
            CheckSavedSearch(fixture.dm(), search);
        } catch (const Error& error) {
            QVERIFY2(error.text().contains(named), qPrintable(error.text()));
        }
    }

    void aUnitTheVariableCannotTakeIsNamed() {
        DataModuleFixture fixture(QStringLiteral("export"));
        SavedSearch search = TimeSeriesSearchOf(10, 0);
        search.unit->name = QStringLiteral("furlong");
        try {
            CheckSavedSearch(fixture.dm(), search);
            // Without this line a check that accepts furlong would leave the try block quietly and
            // the test would pass.
            QFAIL("the unit was taken");
        } catch (const Error& error) {
            QVERIFY2(error.text().contains(QStringLiteral("\"furlong\"")),
                     qPrintable(error.text()));
        }
    }

    // Copy with context names the filters the search had: a time series has no party or
    // inventory year filter, a comparison names its other side.
    void copyContextNamesTheSearchsFilters_data() {
        QTest::addColumn<SavedSearch>("search");
        QTest::addColumn<QStringList>("filters");
        QTest::newRow("normal") << NormalSearchOf(13)
                                << QStringList{
                                       u"Party: ALL; inventory year: ALL; submission year: ALL"_s};
        QTest::newRow("time series")
            << TimeSeriesSearchOf(10, 1) << QStringList{u"Unit: "_s, u"Submission year: 2012"_s};
        // A comparison is a time series with compareWith set: it keeps the two filter lines and
        // gains a third. The caption is looked up with the value of show as index, so captions
        // must follow the enum's order.
        SavedSearch compared = TimeSeriesSearchOf(10, 1);
        compared.compareWith = u"2011"_s;
        QTest::newRow("comparison")
            << compared
            << QStringList{u"Unit: "_s, u"Submission year: 2012"_s,
                           u"Compared with: 2011; cells show: "_s +
                               ComparisonViewCaptions().value(static_cast<int>(compared.show))};
    }
    void copyContextNamesTheSearchsFilters() {
        QFETCH(SavedSearch, search);
        QFETCH(QStringList, filters);
        // The ends are taken off first, so that the filter lines remain: the variable in front,
        // then the database and the decimal places from the back. The two blanks before the
        // bracket surround the variable's name, which is empty here.
        QStringList lines = CopyContextLines(search, u"Talvenor.mdb"_s);
        QCOMPARE(lines.takeFirst(), u"Variable:  (%1)"_s.arg(search.variable.id));
        QCOMPARE(lines.takeLast(), u"Database: Talvenor.mdb"_s);
        QCOMPARE(lines.takeLast(), u"Decimal places: As is"_s);
        QCOMPARE(lines, filters);
    }
};

TALVENOR_REGISTER_TEST(SavedSearchTest)
#include "tst_savedsearch.moc"
