// "Copy with context" of time-series cells: each selected cell with its party and year,
// the text shown and the number it holds.
#include "TestRegistry.h"

#include "timeseries/TimeSeriesCopy.h"
#include "widgets/StringGrid.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TimeSeriesCopyTest : public QObject {
    Q_OBJECT
private slots:
    void cellsWithPartyYearAndNumber();
};

void TimeSeriesCopyTest::cellsWithPartyYearAndNumber() {
    StringGrid grid;
    grid.setColCount(4);
    grid.setRowCount(6);
    grid.setCellText(0, 0, u"CO2 emissions"_s);
    grid.setCellText(1, 2, u"Base year"_s);
    grid.setCellText(2, 2, u"1990"_s);
    grid.setCellText(3, 2, u"1991"_s);
    grid.setCellText(0, 3, u"Greece"_s);
    grid.setCellText(0, 4, u"Hungary"_s);
    grid.setCellNumber(2, 3, u"-13848.40"_s, -13848.39842);
    grid.setCellText(3, 3, u"NE"_s);
    grid.setCellNumber(2, 4, u"0.30"_s, 0.30000000000000004);

    QCOMPARE(TimeSeriesCellsWithContext(grid), QString()); // nothing selected

    // One cell: its party and year beside the rounded text and the number as held.
    grid.selectCell(2, 3);
    QCOMPARE(TimeSeriesCellsWithContext(grid),
             u"Party\tYear\tShown\tNumber\nGreece\t1990\t-13848.40\t-13848.39842\n"_s);

    // A range over labels, empty cells and a key: the data cells that hold a text alone.
    grid.selectionModel()->select(
        QItemSelection(grid.model()->index(0, 0), grid.model()->index(4, 3)),
        QItemSelectionModel::ClearAndSelect);
    QCOMPARE(TimeSeriesCellsWithContext(grid),
             u"Party\tYear\tShown\tNumber\nGreece\t1990\t-13848.40\t-13848.39842\n"
             u"Greece\t1991\tNE\t\nHungary\t1990\t0.30\t0.30000000000000004\n"_s);
    grid.setRowHidden(3, true);
    QCOMPARE(TimeSeriesCellsWithContext(grid),
             u"Party\tYear\tShown\tNumber\nHungary\t1990\t0.30\t0.30000000000000004\n"_s);
}

TALVENOR_REGISTER_TEST(TimeSeriesCopyTest)
#include "tst_timeseriescopy.moc"
