/*
 * Checks the step that turns party names and a submission year into row and column counts and a
 * list of cell texts, with no grid or database involved. Parties add to five fixed rows, and the
 * submission year less 1989 gives the columns, with one as the least. The tests go from the counts
 * to the exact texts and positions, then to the early years that leave no room for headers. A
 * submission year that cannot be used yields an error text and counts but no cells.
 */
#include "TestRegistry.h"

#include "timeseries/TimeSeriesLayout.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Numbers are padded to two digits, so 1 gives "Party 01". The names all differ, and a party in
// the wrong row is noticed.
QStringList partyNames(int count) {
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << u"Party %1"_s.arg(i, 2, 10, QLatin1Char('0'));
    return names;
}

// The cell written at (column, row), if any.
const GridCellText* cellAt(const TimeSeriesLayout& layout, int column, int row) {
    // Returns the first match. The pointer leads into the layout's own list and is valid only as
    // long as that list lives unchanged.
    for (const GridCellText& cell : layout.cells) {
        if (cell.column == column && cell.row == row)
            return &cell;
    }
    return nullptr;
}

} // namespace

// Table-driven tests for the counts and the refused years stand beside tests that compare exact
// cells.
class TimeSeriesLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void counts_data();
    void counts();
    void fortyPartiesIn2012();
    void noYearColumnsIn1991();
    void noHeadersIn1990AndBefore();
    void submissionYearThatIsNoWholeNumber_data();
    void submissionYearThatIsNoWholeNumber();
};

void TimeSeriesLayoutTest::counts_data() {
    QTest::addColumn<int>("parties");
    QTest::addColumn<QString>("submissionYear");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("columnCount");

    // 40 parties and five further rows make 45; 2012 less 1989 makes 23 columns.
    QTest::newRow("40 parties, 2012") << 40 << u"2012"_s << 45 << 23;
    // 1991 less 1989 leaves two columns: the party names and "Base year".
    QTest::newRow("1991") << 3 << u"1991"_s << 8 << 2;
    // From 1990 down the party column alone remains. For 1985 the subtraction would give -4, yet
    // the count stays at 1.
    QTest::newRow("1990") << 3 << u"1990"_s << 8 << 1;
    QTest::newRow("before 1990") << 3 << u"1985"_s << 8 << 1;
    QTest::newRow("negative year") << 3 << u"-5"_s << 8 << 1;
    // Subtracting 1989 from the lowest int would overflow, so this year and its neighbour check
    // that the count still comes out as 1.
    QTest::newRow("lowest int") << 3 << u"-2147483648"_s << 8 << 1;
    QTest::newRow("one above the lowest int") << 3 << u"-2147483647"_s << 8 << 1;
    QTest::newRow("no parties") << 0 << u"2012"_s << 5 << 23;
}

void TimeSeriesLayoutTest::counts() {
    QFETCH(int, parties);
    QFETCH(QString, submissionYear);
    QFETCH(int, rowCount);
    QFETCH(int, columnCount);

    const TimeSeriesLayout layout = LayoutTimeSeriesGrid(partyNames(parties), submissionYear);
    QVERIFY(layout.error.isEmpty());
    QCOMPARE(layout.partyCount, parties);
    QCOMPARE(layout.rowCount, rowCount);
    QCOMPARE(layout.columnCount, columnCount);
    for (const GridCellText& cell : layout.cells) {
        // A grid sized by these counts has to have room for each cell that the layout lists.
        QVERIFY(cell.column < layout.columnCount);
        QVERIFY(cell.row < layout.rowCount);
    }
    if (parties == 0) // no party rows: only the headers are written
        for (const GridCellText& cell : layout.cells)
            QCOMPARE(cell.row, 2);
}

void TimeSeriesLayoutTest::fortyPartiesIn2012() {
    const QStringList names = partyNames(40);
    const TimeSeriesLayout layout = LayoutTimeSeriesGrid(names, u"2012"_s);

    for (int row = 3; row <= 42; ++row) {
        const GridCellText* cell = cellAt(layout, 0, row);
        // Ends the test if the cell is missing, before the pointer is used.
        QVERIFY(cell);
        QCOMPARE(cell->text, names.at(row - 3));
        QCOMPARE(cell->alignment, Qt::Alignment());
    }
    for (int column = 0; column < layout.columnCount; ++column) {
        // Rows 0 and 1 are left empty by the layout, as are the two rows below the last party, 43
        // and 44.
        QVERIFY(!cellAt(layout, column, 0));
        QVERIFY(!cellAt(layout, column, 1));
        QVERIFY(!cellAt(layout, column, 43));
        QVERIFY(!cellAt(layout, column, 44));
    }
    QVERIFY(!cellAt(layout, 0, 2));

    const QList<GridCellText> headers{
        {1, 2, u"Base year"_s, Qt::AlignHCenter},
        {2, 2, u"1990"_s, Qt::AlignHCenter},
        {3, 2, u"1991"_s, Qt::AlignHCenter},
        {22, 2, u"2010"_s, Qt::AlignHCenter},
    };
    for (const GridCellText& header : headers) {
        const GridCellText* cell = cellAt(layout, header.column, header.row);
        QVERIFY(cell);
        QCOMPARE(*cell, header);
    }
    // Column 2 gives 1990 and column 22 gives 2010, without a gap between them.
    for (int column = 2; column < layout.columnCount; ++column)
        QCOMPARE(cellAt(layout, column, 2)->text, QString::number(column + 1988));
    // 40 names, "Base year" and 21 years. The total catches a stray or doubled cell that the
    // lookups above would miss.
    QCOMPARE(layout.cells.size(), 40 + 22);
}

void TimeSeriesLayoutTest::noYearColumnsIn1991() {
    const TimeSeriesLayout layout = LayoutTimeSeriesGrid(partyNames(2), u"1991"_s);
    // Comparing lists fixes the order too: party names first, then the header.
    QCOMPARE(layout.cells, (QList<GridCellText>{{0, 3, u"Party 01"_s, {}},
                                                {0, 4, u"Party 02"_s, {}},
                                                {1, 2, u"Base year"_s, Qt::AlignHCenter}}));
}

void TimeSeriesLayoutTest::noHeadersIn1990AndBefore() {
    // "Base year" would lie outside the single party column, so it is not written.
    for (const QString& year : {u"1990"_s, u"1970"_s}) {
        const TimeSeriesLayout layout = LayoutTimeSeriesGrid(partyNames(2), year);
        QCOMPARE(layout.columnCount, 1);
        QCOMPARE(layout.cells,
                 (QList<GridCellText>{{0, 3, u"Party 01"_s, {}}, {0, 4, u"Party 02"_s, {}}}));
    }
}

void TimeSeriesLayoutTest::submissionYearThatIsNoWholeNumber_data() {
    QTest::addColumn<QString>("submissionYear");
    QTest::newRow("ALL") << u"ALL"_s;
    QTest::newRow("empty") << QString();
    QTest::newRow("fraction") << u"2012.5"_s;
    QTest::newRow("trailing text") << u"2012a"_s;
    // 20120 is a whole number that fits an int, yet it is refused as a year.
    QTest::newRow("five digits") << u"20120"_s;
    QTest::newRow("beyond int") << u"99999999999"_s;
}

void TimeSeriesLayoutTest::submissionYearThatIsNoWholeNumber() {
    QFETCH(QString, submissionYear);
    const TimeSeriesLayout layout = LayoutTimeSeriesGrid(partyNames(40), submissionYear);
    QCOMPARE(layout.error, u"\"%1\" is not a valid submission year."_s.arg(submissionYear));
    // The row count is worked out from the parties even when the year is refused, while the
    // columns fall back to a fixed number.
    QCOMPARE(layout.rowCount, 45);
    QCOMPARE(layout.columnCount, designColumnCount);
    QVERIFY(layout.cells.isEmpty());
}

TALVENOR_REGISTER_TEST(TimeSeriesLayoutTest)
#include "tst_timeserieslayout.moc"
