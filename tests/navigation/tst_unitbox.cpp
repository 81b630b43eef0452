/*
 * Checks how unit choices and the CO2-eq state reach real widgets, without a database. The
 * visibility rule is tested twice with the same data row: first as the pure function
 * Co2EqBoxAfterFill, then through ShowCo2EqBox on a check box, so the two cannot drift apart. The
 * combo box tests call ShowUnitChoices repeatedly on one box, since its result must not depend on
 * the items or the selection left by the call before.
 */
#include "TestRegistry.h"

#include "navigation/UnitChoices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestUnitBox : public QObject {
    Q_OBJECT
private slots:
    void co2EqRule_data() {
        QTest::addColumn<bool>("timeSeries");
        QTest::addColumn<bool>("canShow");
        QTest::addColumn<bool>("checkedBefore");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("checked");
        QTest::newRow("time series, can show, checked") << true << true << true << true << true;
        QTest::newRow("time series, can show, unchecked") << true << true << false << true << false;
        // A box that gets hidden is also unchecked, so a tick that the user can no longer see has
        // no effect. Only a time series with canShow set keeps the earlier tick.
        QTest::newRow("time series, cannot show") << true << false << true << false << false;
        QTest::newRow("normal, can show") << false << true << true << false << false;
        QTest::newRow("normal, cannot show") << false << false << true << false << false;
    }
    void co2EqRule() {
        QFETCH(bool, timeSeries);
        QFETCH(bool, canShow);
        QFETCH(bool, checkedBefore);
        QFETCH(bool, visible);
        QFETCH(bool, checked);
        QCOMPARE(Co2EqBoxAfterFill(timeSeries, canShow, checkedBefore),
                 (Co2EqBox{visible, checked}));

        // The same rule on a real check box of a window that is not on screen.
        QWidget window;
        QCheckBox box(u"in CO2-eq"_s, &window);
        box.setChecked(checkedBefore);
        // Start from the opposite visibility, so that the check below passes only if ShowCo2EqBox
        // really sets it.
        box.setVisible(!visible);
        ShowCo2EqBox(box, timeSeries, canShow);
        // isVisible() would be false for every child of a window that was never shown; isHidden()
        // tells the widget's own explicit state.
        QCOMPARE(!box.isHidden(), visible);
        QCOMPARE(box.isChecked(), checked);
    }

    void choicesGoIntoTheBoxWithTheirIds() {
        QComboBox box;
        box.addItem(u"old"_s, QVariant(qint64(1)));
        // The ids are deliberately not ascending (5, 3, 7): the box keeps the order it is given
        // and does not sort. The item "old" has to go, or the count would be 4.
        ShowUnitChoices(box, {{u"Gg"_s, 5}, {u"t"_s, 3}, {u"kt"_s, 7}});
        QCOMPARE(box.count(), 3);
        QCOMPARE(box.currentIndex(), 0);
        QCOMPARE(box.itemText(0), u"Gg"_s);
        QCOMPARE(box.itemData(0).toLongLong(), 5);
        QCOMPARE(box.itemText(2), u"kt"_s);
        QCOMPARE(box.itemData(2).toLongLong(), 7);

        // The same choices again select item 0; a changed id or name replaces the items.
        box.setCurrentIndex(2);
        ShowUnitChoices(box, {{u"Gg"_s, 5}, {u"t"_s, 3}, {u"kt"_s, 7}});
        QCOMPARE(box.count(), 3);
        QCOMPARE(box.currentIndex(), 0);
        QCOMPARE(box.itemText(2), u"kt"_s);
        // Only the id behind "t" changes, from 3 to 4. Comparing names alone would take the list
        // as unchanged and leave the old id in the box.
        ShowUnitChoices(box, {{u"Gg"_s, 5}, {u"t"_s, 4}, {u"kt"_s, 7}});
        QCOMPARE(box.itemData(1).toLongLong(), 4);
        ShowUnitChoices(box, {{u"Gg"_s, 5}, {u"kg"_s, 4}});
        QCOMPARE(box.count(), 2);
        QCOMPARE(box.itemText(1), u"kg"_s);
        QCOMPARE(box.currentIndex(), 0);
    }

    void noChoicesLeaveNothingSelected() {
        QComboBox box;
        box.addItem(u"old"_s, QVariant(qint64(1)));
        // An empty list still clears the box; with no item 0 to select, the index becomes -1.
        ShowUnitChoices(box, {});
        QCOMPARE(box.count(), 0);
        QCOMPARE(box.currentIndex(), -1);
    }
};

TALVENOR_REGISTER_TEST(TestUnitBox)

#include "tst_unitbox.moc"
