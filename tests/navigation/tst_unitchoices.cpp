/*
 * Checks how the units offered for a variable are read from the fixture database and put into the
 * boxes. A test clicks a tree node to load the variable list, selects a variable, profiles it, and
 * passes the resulting HasOwnUnit to FillUnitChoices, which picks one of two queries by it.
 * FillUnitBoxes runs the same fill and then updates the combo box and the CO2-eq check box. The
 * datasets qrVars, qUnits and qSearch are shared through the data module, so each test function
 * builds its own NavigationDatabase.
 */
#include "TestRegistry.h"

#include "MdbFixture.h"
#include "NavigationDatabase.h"
#include "core/Error.h"
#include "navigation/UnitChoices.h"
#include "navigation/VariableProfile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Joins the choices as "name=id" in list order, so one string comparison covers names, ids and
// order, for example "Gg=1, t=2, kt=3". An empty list gives an empty string.
QString Describe(const std::vector<UnitChoice>& choices) {
    QStringList items;
    for (const UnitChoice& choice : choices)
        items << u"%1=%2"_s.arg(choice.name).arg(choice.id);
    return items.join(u", "_s);
}

} // namespace

class TestUnitChoices : public QObject {
    Q_OBJECT
private slots:
    void choicesOfTheVariable_data() {
        QTest::addColumn<qint64>("variable");
        QTest::addColumn<QString>("choices");
        // Gg converts to kt and t (and to itself, not listed again); ascending unit ID.
        QTest::newRow("two conversion rows") << qint64(101) << u"Gg=1, t=2, kt=3"_s;
        QTest::newRow("no conversion rows") << qint64(103) << u"TJ=7"_s;
        QTest::newRow("one conversion row") << qint64(111) << u"t/TJ=5, kg/TJ=6"_s;
        // "NO UNIT": each unit that its records are stored in, once.
        QTest::newRow("NO UNIT, records in two units") << qint64(104) << u"t=2, kt=3"_s;
        // An empty list of choices is a valid result here: the optional holds a value, unlike the
        // case of a closed variable list.
        QTest::newRow("NO UNIT, no records") << qint64(107) << QString();
    }
    void choicesOfTheVariable() {
        QFETCH(qint64, variable);
        QFETCH(QString, choices);
        NavigationDatabase db;
        // Node 5 sets no filter, so its list holds every variable that has a unit and
        // selectVariable can reach each id used in the rows.
        QVERIFY(db.clickNode(5));
        QVERIFY(db.selectVariable(variable));
        VariableProfile profile;
        // Profiling has to come before the fill, because HasOwnUnit decides between the conversion
        // query and the query over the stored records.
        ProfileVariable(profile, db.dm().qrVars, db.dm().qSearch, true);
        const auto filled = FillUnitChoices(db.dm().qrVars, db.dm().qUnits, profile.HasOwnUnit);
        QVERIFY(filled.has_value());
        QCOMPARE(Describe(*filled), choices);
    }

    void queriesOfTheFill() {
        NavigationDatabase db;
        QVERIFY(db.clickNode(5));
        QVERIFY(db.selectVariable(101));
        (void)FillUnitChoices(db.dm().qrVars, db.dm().qUnits, true);
        // The variable's own unit is excluded from the query (UNIT.ID <> 1) although it is among
        // the choices: it comes from the variable list, and a conversion row from Gg to itself
        // would otherwise list it twice.
        QCOMPARE(
            db.dm().qUnits.sql(),
            (QStringList{
                u"SELECT UNIT.*, UNIT_CONVERSION.MULTIPLIER "_s,
                u"FROM UNIT_CONVERSION INNER JOIN UNIT ON UNIT_CONVERSION.UNIT_ID = UNIT.ID "_s,
                u"WHERE UNIT_CONVERSION.UNIT_ID_FROM_UNIT = 1"_s, u"AND UNIT.ID <> 1"_s,
                u"ORDER BY UNIT.ID"_s}));
        QVERIFY(db.selectVariable(104));
        (void)FillUnitChoices(db.dm().qrVars, db.dm().qUnits, false);
        // Without an own unit the units come from the records. DISTINCT is needed because the join
        // yields a unit once for each record stored in it.
        QCOMPARE(db.dm().qUnits.sql(),
                 (QStringList{u"SELECT DISTINCT UNIT.* "_s,
                              u"FROM UNIT INNER JOIN RECORD ON RECORD.UNIT_ID = UNIT.ID "_s,
                              u"WHERE RECORD.VARIABLE_ID = 104"_s, u"ORDER BY UNIT.ID"_s}));
    }

    void emptyListLeavesTheBoxAsItWas() {
        NavigationDatabase db;
        QVERIFY(db.clickNode(3));
        db.dm().qrVars.close();
        // An empty optional means "leave the box alone", which callers must keep apart from an
        // empty vector, which clears it.
        QVERIFY(!FillUnitChoices(db.dm().qrVars, db.dm().qUnits, true).has_value());
        QVERIFY(!db.dm().qUnits.isOpen()); // no query ran
    }

    // A failing query throws before anything is returned, so the box keeps its items.
    void failedQueryKeepsTheBox() {
        // The replacement depends on the exact spacing of the fixture script. If that line of the
        // script changes, nothing is replaced, the query succeeds and the expected exception does
        // not come.
        QString script = ReadFixtureSql(u"navigation"_s);
        // The unit query joins on Record's unit_id; the data module itself still opens.
        script.replace(u"    unit_id INTEGER, num_value"_s, u"    unit_ref INTEGER, num_value"_s);
        NavigationDatabase db(script);
        QVERIFY(db.clickNode(5));
        QVERIFY(db.selectVariable(104));
        QComboBox box;
        ShowUnitChoices(box, {{u"Gg"_s, 1}});
        QCheckBox co2Eq;
        co2Eq.setChecked(true);
        // The arguments after the datasets are HasOwnUnit, CanShowCo2Eq and the time series mode.
        // With CanShowCo2Eq false, a completed fill would uncheck the CO2-eq box, so the tick
        // found below shows that it was not touched.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, FillUnitBoxes(db.dm().qrVars, db.dm().qUnits, false,
                                                              false, true, box, co2Eq));
        QCOMPARE(box.count(), 1);
        QCOMPARE(box.itemText(0), u"Gg"_s);
        QVERIFY(co2Eq.isChecked());
    }

    // The fill onto real boxes of a window that is not on screen.
    void boxesAfterTheFill_data() {
        QTest::addColumn<qint64>("variable"); // 0: the list is empty
        QTest::addColumn<bool>("timeSeries");
        QTest::addColumn<bool>("checkedBefore");
        QTest::addColumn<QString>("items"); // the selected one in brackets
        QTest::addColumn<bool>("co2EqVisible");
        QTest::addColumn<bool>("co2EqChecked");
        QTest::newRow("time series, GWP, checked before")
            << qint64(101) << true << true << u"[Gg] t kt"_s << true << true;
        QTest::newRow("time series, GWP, unchecked before")
            << qint64(101) << true << false << u"[Gg] t kt"_s << true << false;
        QTest::newRow("normal mode, GWP")
            << qint64(101) << false << true << u"[Gg] t kt"_s << false << false;
        QTest::newRow("time series, no GWP")
            << qint64(103) << true << true << u"[TJ]"_s << false << false;
        QTest::newRow("NO UNIT with records")
            << qint64(104) << true << true << u"[t] kt"_s << false << false;
        QTest::newRow("no choices at all")
            << qint64(107) << true << true << QString() << false << false;
        // In normal mode a fill that ran would hide and uncheck the box, so "visible and checked"
        // can only mean that nothing was done.
        QTest::newRow("empty list: as they were")
            << qint64(0) << false << true << u"[old]"_s << true << true;
    }
    void boxesAfterTheFill() {
        QFETCH(qint64, variable);
        QFETCH(bool, timeSeries);
        QFETCH(bool, checkedBefore);
        QFETCH(QString, items);
        QFETCH(bool, co2EqVisible);
        QFETCH(bool, co2EqChecked);
        NavigationDatabase db;
        QVERIFY(db.clickNode(5));
        // Variable 0 stands for a list without a current row, which is produced by closing qrVars
        // after the click.
        if (variable)
            QVERIFY(db.selectVariable(variable));
        else
            db.dm().qrVars.close();
        VariableProfile profile;
        ProfileVariable(profile, db.dm().qrVars, db.dm().qSearch, true);

        QWidget window;
        QComboBox unitBox(&window);
        QCheckBox co2Eq(u"in CO2-eq"_s, &window);
        // The id 99 belongs to a leftover item that must vanish in each case but the one with the
        // empty list.
        unitBox.addItem(u"old"_s, QVariant(qint64(99)));
        co2Eq.setChecked(checkedBefore);
        FillUnitBoxes(db.dm().qrVars, db.dm().qUnits, profile.HasOwnUnit, profile.CanShowCo2Eq,
                      timeSeries, unitBox, co2Eq);

        QStringList shown;
        // Marks the current item with brackets, so the expected text checks items and selection
        // together: "[Gg] t kt" means three items with the first selected.
        for (int i = 0; i < unitBox.count(); ++i)
            shown << (i == unitBox.currentIndex() ? u"[%1]"_s : u"%1"_s).arg(unitBox.itemText(i));
        QCOMPARE(shown.join(u' '), items);
        QCOMPARE(!co2Eq.isHidden(), co2EqVisible);
        QCOMPARE(co2Eq.isChecked(), co2EqChecked);
        // The visible text does not show the ids, so one case also checks that kt, the third item,
        // carries unit ID 3.
        if (variable == 101)
            QCOMPARE(unitBox.itemData(2).toLongLong(), 3);
    }
};

TALVENOR_REGISTER_TEST(TestUnitChoices)

#include "tst_unitchoices.moc"
