// The long layout: talvenor-export --layout long writes a line per record of every variable
// of every saved search given, read back here with Python's csv module and checked field
// by field against the export fixture's records: numbers that read as numbers, keys and
// texts as texts, empty fields where a record has nothing.
#include "ExportRun.h"
#include "TestRegistry.h"

#include "core/Error.h"
#include "export/LongLayout.h"
#include "export/SavedSearch.h"

#include <QHash>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// These ids must match the records of the export fixture, and they also appear as text in the
// Variable id column.
constexpr qint64 co2Emissions = 10, methodDescription = 11, nonAscii = 13;
constexpr qint64 t = 2;

// A record as a line of the file: the texts of its fields and, where it has one, the
// number its value field must read as.
struct Line {
    // Eleven texts for a line of twelve columns: the value column, number 9, stands between Unit
    // and Notation key and is kept apart, so index 8 is the unit, 9 the key and 10 the text.
    QStringList fields; // Party .. Unit, then Notation key and Text value
    // Without a number the value field must be empty, which is not the same as 0.
    std::optional<double> value;
};

// Fills in what all the expected lines share, the submission year and the source type, and moves
// key and text to the end of the fields. Left out, they are null strings, which compare equal to
// the empty fields read back.
Line line(const QString& party, const QString& code, const QString& year, const QString& version,
          qint64 variableId, const QString& variable, const QString& unit,
          std::optional<double> value, const QString& key = {}, const QString& text = {}) {
    return {{party, code, year, u"2012"_s, version, u"Latest submission value"_s,
             QString::number(variableId), variable, unit, key, text},
            value};
}

const QString co2 = u"CO2 emissions"_s;
const QString method = u"Method description"_s;
const QString emissions = u"Émissions, «total»"_s;

// The time-series search of CO2 emissions in t, then the normal search of the text
// variable and of the variable with awkward numbers.
const QList<Line> expectedLines() {
    // The order counts, since lines are compared by position: first the searches as given, then
    // the variables of a search, then party and year. That makes 8 + 2 + 4 = 14 lines. Years are
    // texts because one of them is a span, "1985-87", and a party without a submission version has
    // an empty field there.
    return {
        line(u"Austria"_s, u"AT"_s, u"1990"_s, u"2"_s, co2Emissions, co2, u"t"_s, 1234.56),
        line(u"Austria"_s, u"AT"_s, u"1991"_s, u"2"_s, co2Emissions, co2, u"t"_s, 2125),
        line(u"Bulgaria"_s, u"BG"_s, u"1988"_s, u"3"_s, co2Emissions, co2, u"t"_s, 10000),
        line(u"Bulgaria"_s, u"BG"_s, u"1990"_s, u"3"_s, co2Emissions, co2, u"t"_s, 95000),
        line(u"Côte d'Ivoire"_s, u"CI"_s, u"1990"_s, {}, co2Emissions, co2, u"t"_s, 3000),
        line(u"Hungary"_s, u"HU"_s, u"1985-87"_s, u"1"_s, co2Emissions, co2, u"t"_s, 4000),
        // A number beside its notation key keeps both.
        line(u"Hungary"_s, u"HU"_s, u"1990"_s, u"1"_s, co2Emissions, co2, u"t"_s, 5000, u"NE"_s),
        line(u"Hungary"_s, u"HU"_s, u"1991"_s, u"1"_s, co2Emissions, co2, u"t"_s, 6000),
        line(u"Austria"_s, u"AT"_s, u"1990"_s, u"2"_s, methodDescription, method, u"NO UNIT"_s, {},
             {}, u"Tier 1 throughout"_s),
        line(u"Bulgaria"_s, u"BG"_s, u"1990"_s, u"3"_s, methodDescription, method, u"NO UNIT"_s, {},
             {}, u"Tier 2\tsee \"notes\""_s),
        line(u"Austria"_s, u"AT"_s, u"1990"_s, u"2"_s, nonAscii, emissions, u"kt"_s,
             0.30000000000000004),
        line(u"Austria"_s, u"AT"_s, u"1991"_s, u"2"_s, nonAscii, emissions, u"kt"_s, 5e-5),
        line(u"Côte d'Ivoire"_s, u"CI"_s, u"1990"_s, {}, nonAscii, emissions, u"kt"_s,
             12345678901234567.0),
        line(u"Hungary"_s, u"HU"_s, u"1990"_s, u"1"_s, nonAscii, emissions, u"kt"_s, {}, u"NO"_s),
    };
}

SavedSearch timeSeriesInTonnes() {
    return TimeSeriesSearchOf(co2Emissions, t);
}

SavedSearch normalOfTwoVariables() {
    SavedSearch search = NormalSearchOf(methodDescription);
    // Only the id is given, with an empty name. The file must still carry the variable's full
    // name, so that has to come from the database.
    search.moreVariables = {NamedId{nonAscii, QString()}};
    return search;
}

} // namespace

class LongLayoutTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once for the whole class. The database and the two saved searches are written here and
    // the tests below only read them. The password file ends in a newline, which must not count as
    // part of the password.
    void initTestCase() {
        QVERIFY(folder_.isValid());
        database_ =
            WriteProgramDatabase(folder_.path(), ReadFixtureSql(u"export"_s), u"Fixture7"_s);
        passwordFile_ = folder_.filePath(u"password"_s);
        WriteFile(passwordFile_, "Fixture7\n");
        timeSeriesFile_ = folder_.filePath(u"ts.talvenor-search"_s);
        WriteFile(timeSeriesFile_, SavedSearchJson(timeSeriesInTonnes()));
        normalFile_ = folder_.filePath(u"normal.talvenor-search"_s);
        WriteFile(normalFile_, SavedSearchJson(normalOfTwoVariables()));
    }

    void toolWritesEveryVariableOfEverySearch() {
        const QString output = folder_.filePath(u"long.csv"_s);
        // The time-series file comes before the normal one, and expectedLines() depends on that
        // order.
        const ToolRun run = RunTool({u"--password-file"_s, passwordFile_, u"--layout"_s, u"long"_s,
                                     database_, timeSeriesFile_, normalFile_, output});
        QCOMPARE(run.standardError, QByteArray());
        QCOMPARE(run.exitCode, 0);
        const QJsonObject read = ReadBack(output);
        // An empty object stands for a missing Python. The tool's own output and exit code are
        // checked above, so those checks still run where the file cannot be read back.
        if (read.isEmpty())
            QSKIP("python3 is missing");
        const QJsonArray rows = read.value(u"rows"_s).toArray();
        QCOMPARE(
            rows.at(0).toArray(),
            (QJsonArray{u"Party"_s, u"Party code"_s, u"Inventory year"_s, u"Submission year"_s,
                        u"Submission version"_s, u"Source type"_s, u"Variable id"_s, u"Variable"_s,
                        u"Unit"_s, u"Value"_s, u"Notation key"_s, u"Text value"_s}));
        const QList<Line> expected = expectedLines();
        // One more than expected, for the header. Checking the size first means the loop does not
        // compare against lines that are not there.
        QCOMPARE(rows.size(), expected.size() + 1);
        for (qsizetype index = 0; index < expected.size(); ++index) {
            const QJsonArray fields = rows.at(index + 1).toArray();
            const Line& want = expected.at(index);
            QStringList texts;
            // Column 9, the value, is left out: it is checked as a number below, since one number
            // can be written in more than one way.
            for (int column : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11})
                texts << fields.at(column).toString();
            QCOMPARE(texts, want.fields);
            // The value field: a number that reads back exactly, or empty.
            const QString value = fields.at(9).toString();
            if (!want.value) {
                QCOMPARE(value, QString());
                continue;
            }
            bool isNumber = false;
            const double number = value.toDouble(&isNumber);
            QVERIFY2(isNumber, qPrintable(value));
            // QCOMPARE allows doubles a small relative difference. That suits values converted
            // from kt to t, where the multiplication may change the last bits.
            QCOMPARE(number, *want.value);
            // Index 8 is the unit, and the kt rows are the unconverted ones. They must match
            // exactly: 0.3 in place of 0.30000000000000004 would pass the tolerant comparison
            // above but fails here.
            if (want.fields.at(8) == u"kt") // stored, not converted: every digit
                QVERIFY2(number == *want.value, qPrintable(value));
        }
        // Keys and texts never read as numbers, nor ids as anything else.
        for (qsizetype row = 1; row < rows.size(); ++row) {
            const QJsonArray fields = rows.at(row).toArray();
            bool isNumber = true;
            // Column 10 is the notation key. An empty key is no number either, so the check holds
            // for rows without one.
            fields.at(10).toString().toDouble(&isNumber);
            QVERIFY(!isNumber);
            fields.at(6).toString().toLongLong(&isNumber);
            QVERIFY(isNumber);
        }
    }

    // Asks LongRecordsOfSearches() directly, without the tool or a file. The parties are chosen as
    // Hungary, Austria but come back as Austria twice and Hungary three times: the choice filters
    // the records and does not order them.
    void followsThePartyChoice() {
        DataModuleFixture fixture(u"export"_s);
        SavedSearch search = timeSeriesInTonnes();
        search.partyChoice.parties = {u"Hungary"_s, u"Austria"_s};
        QStringList parties;
        for (const LongRecord& record : LongRecordsOfSearches(fixture.dm(), {search}))
            parties << record.party;
        QCOMPARE(parties, (QStringList{u"Austria"_s, u"Austria"_s, u"Hungary"_s, u"Hungary"_s,
                                       u"Hungary"_s}));
        // An unknown party must stop the export with an error, because a file with no records
        // would look like a valid answer.
        search.partyChoice.parties = {u"Atlantis"_s};
        QVERIFY_THROWS_EXCEPTION(Error, LongRecordsOfSearches(fixture.dm(), {search}));
    }

    void refusals_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("two searches without the long layout")
            << QStringList{u"--layout"_s, u"shown"_s, u"DB"_s, u"TS"_s, u"N"_s, u"out.csv"_s}
            << QByteArray("Several searches or variables go into one file with --layout long");
        QTest::newRow("another layout")
            << QStringList{u"--layout"_s, u"wide"_s, u"DB"_s, u"TS"_s, u"out.csv"_s}
            << QByteArray("--layout is \"shown\" or \"long\", not \"wide\".");
        QTest::newRow("a chart in the long layout")
            << QStringList{u"--layout"_s, u"long"_s, u"DB"_s, u"TS"_s, u"out.png"_s}
            << QByteArray("the long layout is written as .csv or .xlsx.");
    }
    void refusals() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, message);
        const QHash<QString, QString> files{
            {u"DB"_s, database_}, {u"TS"_s, timeSeriesFile_}, {u"N"_s, normalFile_}};
        // value() with the argument as its own default swaps the three short names for paths and
        // leaves options and their values as they are.
        for (QString& argument : arguments)
            argument = files.value(argument, argument);
        // The output name is taken off the end, placed in the temporary folder and put back last,
        // where the tool expects it.
        const QString output = folder_.filePath(arguments.takeLast());
        arguments << output;
        const ToolRun run = RunTool(QStringList{u"--password-file"_s, passwordFile_} + arguments);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.standardError.contains(message), run.standardError.constData());
        // The refusal has to come before the output is created. The names used here are not
        // written by the other tests, so a file found now could only come from this run.
        QVERIFY(!QFile::exists(output));
    }

private:
    // Holds the inputs and outputs of all the tests in this class and is removed with it.
    QTemporaryDir folder_;
    QString database_;
    QString passwordFile_;
    QString timeSeriesFile_;
    QString normalFile_;
};

TALVENOR_REGISTER_TEST(LongLayoutTest)
#include "tst_longlayout.moc"
