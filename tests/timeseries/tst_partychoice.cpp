// The party choice of a time-series grid: the parties chosen (all without a choice), and
// of those the ones with a value when the others are hidden; the same rows in the
// window's grid and in the table an export writes.
#include "TestRegistry.h"

#include "timeseries/PartyChoice.h"
#include "timeseries/TimeSeriesTable.h"
#include "widgets/StringGrid.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Austria and Hungary hold a value, Bulgaria and Croatia none; a row below the parties.
const QStringList parties{u"Austria"_s, u"Bulgaria"_s, u"Croatia"_s, u"Hungary"_s};

TimeSeriesTable tableOfParties() {
    TimeSeriesTable table(4, 3 + 4 + 2, 4);
    for (int party = 0; party < 4; ++party)
        table.setText(0, 3 + party, parties.at(party));
    table.setNumber(2, 3, u"1.5"_s, 1.5);
    table.setText(3, 6, u"NO"_s);
    return table;
}

} // namespace

class PartyChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void rowsShown_data();
    void rowsShown();
};

void PartyChoiceTest::rowsShown_data() {
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<bool>("hide");
    QTest::addColumn<QList<int>>("rows");
    QTest::newRow("every party") << QStringList() << false << QList<int>{3, 4, 5, 6};
    QTest::newRow("those with values") << QStringList() << true << QList<int>{3, 6};
    QTest::newRow("chosen, in grid order")
        << QStringList{u"Hungary"_s, u"Bulgaria"_s} << false << QList<int>{4, 6};
    QTest::newRow("chosen with values")
        << QStringList{u"Hungary"_s, u"Bulgaria"_s} << true << QList<int>{6};
    QTest::newRow("a party the grid lacks") << QStringList{u"Atlantis"_s} << false << QList<int>{};
}

void PartyChoiceTest::rowsShown() {
    QFETCH(QStringList, chosen);
    QFETCH(bool, hide);
    QFETCH(QList<int>, rows);
    const PartyChoice choice{chosen, hide};
    const TimeSeriesTable table = tableOfParties();
    const std::optional<QList<int>> shown = ShownPartyRows(table, choice);
    QCOMPARE(shown.has_value(), !choice.showsEveryRow());
    QCOMPARE(shown.value_or(QList<int>{3, 4, 5, 6}), rows);

    // The grid hides the others, and shows them again with every party chosen.
    StringGrid grid;
    grid.setColCount(table.columnCount());
    grid.setRowCount(table.rowCount());
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < table.columnCount(); ++column)
            grid.setCellText(column, row, table.cell(column, row).text);
    ShowPartyChoice(grid, 4, choice);
    QList<int> visible;
    for (int row = 3; row < 7; ++row)
        if (!grid.isRowHidden(row))
            visible << row;
    QCOMPARE(visible, rows);
    QVERIFY(!grid.isRowHidden(7) && !grid.isRowHidden(2));
    ShowPartyChoice(grid, 4, PartyChoice{});
    for (int row = 0; row < table.rowCount(); ++row)
        QVERIFY(!grid.isRowHidden(row));
}

TALVENOR_REGISTER_TEST(PartyChoiceTest)
#include "tst_partychoice.moc"
