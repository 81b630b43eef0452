// The drop-downs of the filter panel on a catalogue of 40 parties, opened as a user
// opens them: below the list, a limited number of items with a scroll bar for the rest.
#include "ProgramWindow.h"

#include <QAbstractItemView>
#include <QScrollBar>

using namespace Qt::Literals::StringLiterals;

class FilterDropDownsTest : public QObject {
    Q_OBJECT
private slots:
    void longListOpensBelowWithAScrollBar();
};

void FilterDropDownsTest::longListOpensBelowWithAScrollBar() {
    ProgramWindow program(ReadFixtureSql(u"timeseries-layout"_s));
    QComboBox& parties = *Control<QComboBox>(program.window(), "cbParty");
    QCOMPARE(parties.count(), 41); // "ALL" and the 40 parties

    QTest::mouseClick(&parties, Qt::LeftButton);
    QAbstractItemView* view = parties.view();
    QTRY_VERIFY(view->isVisible());
    const int rowHeight = view->sizeHintForRow(0);
    QVERIFY(rowHeight > 0);
    const int rowsShown = view->viewport()->height() / rowHeight;
    QVERIFY2(rowsShown <= parties.maxVisibleItems(),
             qPrintable(u"%1 rows shown, at most %2 wanted"_s.arg(rowsShown).arg(
                 parties.maxVisibleItems())));
    QVERIFY(rowsShown >= 8);
    QVERIFY(view->verticalScrollBar()->isVisible());
    const int listBottom = parties.mapToGlobal(QPoint(0, parties.height())).y();
    QVERIFY(view->window()->geometry().top() >= listBottom - 2);

    // The last party is reached by the keyboard and chosen with Enter.
    QTest::keyClick(view, Qt::Key_End);
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(parties.currentIndex(), 40);
}

QTEST_MAIN(FilterDropDownsTest)
#include "tst_filterdropdowns.moc"
