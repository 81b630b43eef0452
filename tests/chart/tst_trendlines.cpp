// Trend lines read from a party-by-year grid and from result records: values as the
// cells hold them, notation keys, failed conversions and empty cells as gaps, the
// base-year point, and which rows are drawn.
#include "TestRegistry.h"

#include "chart/GridTrends.h"
#include "chart/RecordTrends.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// A cell as the search writes it: a text that is a number carries that number.
TrendGridCell cell(const QString& text) {
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    return {text, isNumber ? std::optional<double>(number) : std::nullopt, false};
}

// Without the last two arguments the row has an empty base year and a base-year cell with neither
// text nor number, as for a party that has no base year of its own.
TrendGridRow gridRow(const QString& party, const QStringList& texts, const QString& baseYear = {},
                     const QString& baseYearText = {}) {
    TrendGridRow row;
    row.party = party;
    row.baseYear = baseYear;
    row.baseYearCell = cell(baseYearText);
    for (const QString& text : texts)
        row.cells << cell(text);
    return row;
}

// A point as "year:value", a gap as "year:-".
QString pointsOf(const TrendLine& line) {
    // Uses the year's text, not its number, so a range such as "1985-87" would show as written.
    // Gaps stay in the list, which lets a test tell a gap from a point that is missing.
    QStringList points;
    for (const TrendPoint& point : line.points)
        points << u"%1:%2"_s.arg(point.yearText,
                                 point.value ? QString::number(*point.value) : u"-"_s);
    return points.join(u' ');
}

// Names count from 0, so a row's index is also the number in its name: partyGrid(12) holds Party 0
// to Party 11.
TrendGrid partyGrid(int parties) {
    TrendGrid grid;
    grid.years = {u"1990"_s, u"1991"_s};
    for (int party = 0; party < parties; ++party)
        grid.rows << gridRow(u"Party %1"_s.arg(party), {u"1"_s, u"2"_s});
    return grid;
}

} // namespace

// Covers both sources of lines, the grid and the result records. Each must give the same kind of
// line: points in year order, gaps kept as points without a value, and notation keys listed with
// their year.
class TrendLinesTest : public QObject {
    Q_OBJECT
private slots:
    void cellsAreValuesOrGaps_data();
    void cellsAreValuesOrGaps();
    void baseYearPoint();
    void selectedRowsOrTheFirstTen();
    void recordsByPartyAndYear();
};

// The text goes into the 1991 cell; the 1990 cell is a fixed 10, so each row shows that a gap
// leaves its neighbour alone.
void TrendLinesTest::cellsAreValuesOrGaps_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("number") << u"12.5"_s << false << u"1990:10 1991:12.5"_s << QStringList();
    QTest::newRow("notation key") << u"IE"_s << false << u"1990:10 1991:-"_s
                                  << QStringList{u"IE 1991"_s};
    // A failed conversion is a gap like a notation key, but it must not be listed among the keys.
    QTest::newRow("failed conversion")
        << u"12.5 (Gg)"_s << true << u"1990:10 1991:-"_s << QStringList();
    QTest::newRow("empty") << QString() << false << u"1990:10 1991:-"_s << QStringList();
}

void TrendLinesTest::cellsAreValuesOrGaps() {
    QFETCH(QString, text);
    QFETCH(bool, failed);
    QFETCH(QString, points);
    QFETCH(QStringList, keys);
    TrendGrid grid;
    grid.years = {u"1990"_s, u"1991"_s};
    TrendGridRow row = gridRow(u"Austria"_s, {u"10"_s, text});
    row.cells[1].conversionFailed = failed;
    if (failed) // the search leaves the number out, though the text starts with one
        row.cells[1].number.reset();
    grid.rows << row;
    // An empty selection charts the grid's first rows, and a null note is accepted by callers that
    // don't want the message.
    const QList<TrendLine> lines = TrendLinesOfGrid(grid, {}, nullptr);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(pointsOf(lines.front()), points);
    QCOMPARE(lines.front().notationKeys, keys);
    // The point keeps the cell's own text even where it has no value.
    QCOMPARE(lines.front().points.at(1).shown, text);
}

void TrendLinesTest::baseYearPoint() {
    TrendGrid grid;
    grid.years = {u"1990"_s};
    // Three cases: a base year that is a range with a value, one whose cell holds a key, and none
    // at all.
    grid.rows << gridRow(u"Hungary"_s, {u"80"_s}, u"1985-87"_s, u"100"_s)
              << gridRow(u"Poland"_s, {u"70"_s}, u"1988"_s, u"NE"_s)
              << gridRow(u"Austria"_s, {u"60"_s});
    const QList<TrendLine> lines = TrendLinesOfGrid(grid, {}, nullptr);
    QVERIFY(lines.at(0).basePoint.has_value());
    // (1985 + 1987) / 2 = 1986 places the point on the axis, while its text keeps the range.
    QCOMPARE(lines.at(0).basePoint->year, 1986.0); // the middle of 1985-87
    QCOMPARE(lines.at(0).basePoint->yearText, u"1985-87"_s);
    QCOMPARE(lines.at(0).basePoint->value, std::optional<double>(100.0));
    QVERIFY(lines.at(1).basePoint.has_value());
    // A key in the base-year cell still gives a base point, only without a value, and the key is
    // listed under the base year, 1988.
    QVERIFY(!lines.at(1).basePoint->value.has_value());
    QCOMPARE(lines.at(1).notationKeys, QStringList{u"NE 1988"_s});
    QVERIFY(!lines.at(2).basePoint.has_value());
}

void TrendLinesTest::selectedRowsOrTheFirstTen() {
    const TrendGrid grid = partyGrid(12);
    QString note;
    QList<TrendLine> lines = TrendLinesOfGrid(grid, {}, &note);
    QCOMPARE(lines.size(), unselectedPartyLimit);
    // The tenth party, as the names start at 0.
    QCOMPARE(lines.back().name, u"Party 9"_s);
    QCOMPARE(note, u"The first 10 of 12 parties; select party rows in the grid to chart others."_s);

    // In the grid's order, each once, whatever order the selection names them in.
    lines = TrendLinesOfGrid(grid, {11, 3, 11}, &note);
    // Row 11 is named twice and before row 3, yet gives one line, placed after Party 3.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0).name, u"Party 3"_s);
    QCOMPARE(lines.at(1).name, u"Party 11"_s);
    // The note still held the text of the call before, so it must be emptied when nothing is left
    // out, or the old message would stay on show.
    QVERIFY(note.isEmpty());

    // Exactly at the limit nothing is left out, so there is no note; the first one is due at 11
    // parties.
    TrendLinesOfGrid(partyGrid(10), {}, &note);
    QVERIFY(note.isEmpty());
}

void TrendLinesTest::recordsByPartyAndYear() {
    // Builds a record that differs from the others only in what a test names. Without a value the
    // shown text is empty, so a gap is told by the missing value and its key.
    auto record = [](const QString& party, const QString& year, std::optional<double> value,
                     const QString& key = {}, const QString& submission = u"2012-v1"_s) {
        TrendRecord r;
        r.party = party;
        r.submission = submission;
        r.infosourceType = u"Latest submission value"_s;
        r.year = year;
        r.value = value;
        r.shown = value ? QString::number(*value) : QString();
        r.notationKey = key;
        return r;
    };
    // Austria's 1991 comes before its 1990 on purpose: points are ordered by year, not by the
    // order of the records.
    QList<TrendLine> lines = TrendLinesOfRecords({
        record(u"Austria"_s, u"1991"_s, 2.0),
        record(u"Austria"_s, u"1990"_s, 1.0),
        record(u"Austria"_s, u"1992"_s, std::nullopt, u"NO"_s),
        record(u"Denmark"_s, u"1990"_s, 4.0),
    });
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0).name, u"Austria"_s);
    QCOMPARE(pointsOf(lines.at(0)), u"1990:1 1991:2 1992:-"_s);
    QCOMPARE(lines.at(0).notationKeys, QStringList{u"NO 1992"_s});
    QCOMPARE(pointsOf(lines.at(1)), u"1990:4"_s);

    // Records of two submissions: a line for each.
    lines = TrendLinesOfRecords({record(u"Austria"_s, u"1990"_s, 1.0),
                                 record(u"Austria"_s, u"1990"_s, 5.0, {}, u"2013-v1"_s)});
    // Both records are Austria in 1990; joined by party alone they would put two values on one
    // year.
    QCOMPARE(lines.size(), 2);
    // The submission is added to the name here, whereas lines of a single submission, as above,
    // carry the party's name alone.
    QCOMPARE(lines.at(1).name, u"Austria 2013-v1"_s);
}

TALVENOR_REGISTER_TEST(TrendLinesTest)
#include "tst_trendlines.moc"
