// The main window's navigation on a fixture database, driven as a user drives it:
// clicks and keys on the tree and the variable list, the list and the unit box that
// follow, the CO2-eq box in each mode, the profile a search after a tree click works
// with, italics, and errors of a tree click reaching the error report.
#include "FocusChain.h"
#include "ProgramWindow.h"
#include "RecordingDialogs.h"
#include "app/ShownResult.h"
#include "app/TForm1.h"
#include "app/TfrmOptions.h"
#include "database/Dataset.h"
#include "database/Tdm.h"
#include "search/TfrDXGrid.h"
#include "widgets/DataGrid.h"
#include "widgets/DataGridDelegate.h"
#include "widgets/DataTree.h"
#include "widgets/GridHeader.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

qsizetype rowWithKey(const Dataset& dataset, const QString& field, qint64 key) {
    const int column = dataset.fieldIndex(field);
    for (qsizetype row = 0; row < dataset.rows().rowCount(); ++row)
        if (dataset.rows().at(row, column).toLongLong() == key)
            return row;
    return -1;
}

QModelIndex nodeIndex(TForm1& window, qint64 key) {
    return Control<DataTree>(window, "dxDBTreeList1")
        ->treeModel()
        ->indexOfRow(rowWithKey(dm->qrNavigationTree, u"TreenodeID"_s, key));
}

// Opens the way to the node and clicks it with the mouse.
void clickNode(TForm1& window, qint64 key) {
    DataTree* tree = Control<DataTree>(window, "dxDBTreeList1");
    const QModelIndex index = nodeIndex(window, key);
    QVERIFY(index.isValid());
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        tree->expand(up);
    tree->scrollTo(index);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(index).center());
}

// The names the list shows, top to bottom.
QStringList shownVariables(TForm1& window) {
    QAbstractItemModel* model = Control<DataGrid>(window, "grVars")->view()->model();
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data().toString();
    return names;
}

QModelIndex variableIndex(TForm1& window, const QString& name) {
    QAbstractItemModel* model = Control<DataGrid>(window, "grVars")->view()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data().toString() == name)
            return model->index(row, 0);
    return {};
}

// A point of the variable list below its last row (or anywhere on an empty list).
QPoint belowTheRows(TForm1& window) {
    DataGridView* view = Control<DataGrid>(window, "grVars")->view();
    const QPoint point(10, view->viewport()->height() - 4);
    return view->indexAt(point).isValid() ? QPoint() : point;
}

void clickVariable(TForm1& window, const QString& name) {
    DataGridView* view = Control<DataGrid>(window, "grVars")->view();
    const QModelIndex index = variableIndex(window, name);
    QVERIFY2(index.isValid(), qPrintable(name));
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

QStringList unitNames(const QComboBox& box) {
    QStringList names;
    for (int i = 0; i < box.count(); ++i)
        names << box.itemText(i);
    return names;
}

QList<qint64> unitIds(const QComboBox& box) {
    QList<qint64> ids;
    for (int i = 0; i < box.count(); ++i)
        ids << box.itemData(i).toLongLong();
    return ids;
}

} // namespace

class NavigationWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void treeAndListAsBuilt();
    void startUpListsTheFirstNode();
    void treeClickShowsTheNodesVariables_data();
    void treeClickShowsTheNodesVariables();
    void treeClickShowsTheBusyCursor();
    void listClickProfilesTheVariable_data();
    void listClickProfilesTheVariable();
    void co2EqBoxInEachMode_data();
    void co2EqBoxInEachMode();
    void keysActAsClicks();
    void treeAndListTakeTabFocus();
    void arrowKeysRefreshTheListOnceAfterAPause();
    void enterInTheListAndF5Search();
    void keyboardMoveInTheListProfilesTheNewVariable();
    void searchAfterTreeClickUsesTheSearchedVariablesProfile();
    void emptyListLeavesProfileAndWorkingDatasetAlone();
    void clickOnAnEmptyListProfilesItsEmptyRow();
    void clicksBelowTheRowsActOnTheCurrentVariable();
    void filterBoxNarrowsTheList_data();
    void filterBoxNarrowsTheList();
    void filterBoxKeys();
    void allVariablesGoesToTheMatchsNode();
    void normalSearchAfterTreeClickAndKeyMove();
    void countrySpecificVariablesInItalics();
    void treeClickErrorReachesTheErrorReport_data();
    void treeClickErrorReachesTheErrorReport();

private:
    // A window on the navigation fixture, created as at start-up and shown.
    std::unique_ptr<ProgramWindow> open();

    RecordingDialogs dialogs_;
    std::unique_ptr<ScopedDialogs> installed_;
};

void NavigationWindowTest::init() {
    dialogs_.boxes.clear();
    installed_ = std::make_unique<ScopedDialogs>(dialogs_);
}

void NavigationWindowTest::cleanup() {
    installed_.reset();
}

std::unique_ptr<ProgramWindow> NavigationWindowTest::open() {
    return std::make_unique<ProgramWindow>(ReadFixtureSql(u"navigation"_s));
}

void NavigationWindowTest::treeAndListAsBuilt() {
    const auto session = open();
    QVERIFY(session);
    TForm1& window = session->window();
    QCoreApplication::processEvents();

    DataTree* tree = Control<DataTree>(window, "dxDBTreeList1");
    QCOMPARE(tree->parentWidget(), Control<QFrame>(window, "Panel1"));
    QCOMPARE(tree->geometry(), Control<QFrame>(window, "Panel1")->contentsRect());
    QVERIFY(tree->isHeaderHidden());
    QCOMPARE(tree->model()->columnCount(), 1);
    QVERIFY(tree->editTriggers() == QAbstractItemView::NoEditTriggers);
    QVERIFY(tree->dragDropMode() == QAbstractItemView::NoDragDrop);
    // Caption, place among the nodes and state picture of each node as the rows give them.
    const QModelIndex c = nodeIndex(window, 3);
    QCOMPARE(c.data().toString(), u"1.A - Fuel combustion"_s);
    QCOMPARE(c.parent(), nodeIndex(window, 2));
    QCOMPARE(c.parent().parent(), nodeIndex(window, 1));
    QVERIFY(!c.data(Qt::DecorationRole).isNull());
    QCOMPARE(nodeIndex(window, 2).data().toString(), u"Stationary"_s);
    // A node whose parent is missing stands at the top.
    QVERIFY(!nodeIndex(window, 6).parent().isValid());
    QVERIFY(!(tree->model()->flags(c) & Qt::ItemIsEditable));

    DataGrid* list = Control<DataGrid>(window, "grVars");
    QCOMPARE(list->parentWidget(), Control<QFrame>(window, "Panel2"));
    // Below the filter box, the rest of the panel.
    const QRect panel = Control<QFrame>(window, "Panel2")->contentsRect();
    QCOMPARE(list->geometry().left(), panel.left());
    QCOMPARE(list->geometry().right(), panel.right());
    QCOMPARE(list->geometry().bottom(), panel.bottom());
    QVERIFY(list->geometry().top() >
            Control<QLineEdit>(window, "edVariableFilter")->geometry().bottom());
    QCOMPARE(list->keyField(), u"ID"_s);
    const QList<DataGridColumn> columns{{u"ID"_s, QString(), false},
                                        {u"Name"_s, u"Variable Name"_s, true},
                                        {u"VARIABLE_TYPE"_s, u"Type"_s, false}};
    QCOMPARE(list->columns(), columns);
    QCOMPARE(list->visibleCaptions(), QStringList{u"Variable Name"_s});
    QCOMPARE(list->sortKeys(), (QList<SortKey>{{u"Name"_s, Qt::AscendingOrder}}));
    QVERIFY(!list->isGroupPanelVisible());
    QVERIFY(list->view()->editTriggers() == QAbstractItemView::NoEditTriggers);
    QVERIFY(list->view()->selectionMode() == QAbstractItemView::SingleSelection);
    // The one visible column takes the whole width; rows are 18 pixels high.
    QCOMPARE(list->header()->sectionSize(list->header()->logicalIndex(0)),
             list->view()->viewport()->width());
    QCOMPARE(list->view()->visualRect(list->view()->model()->index(0, 0)).height(), 18);
}

void NavigationWindowTest::startUpListsTheFirstNode() {
    const auto session = open();
    QVERIFY(session);
    TForm1& window = session->window();

    // The dataset's first node, category 11, before any click.
    QCOMPARE(Control<DataTree>(window, "dxDBTreeList1")->focusedRow(), 0);
    QCOMPARE(dm->qrNavigationTree.asInteger(u"TreenodeID"_s), 1);
    QCOMPARE(window.dimensionFilter().CAT_ID, 11);
    QCOMPARE(window.dimensionFilter().CLS_ID, -1);
    QCOMPARE(shownVariables(window), (QStringList{u"Empty notes"_s, u"Energy total"_s}));
    QCOMPARE(window.selectedVariableId(), std::optional<qint64>(107));
    // The first variable is profiled already: no value type, unit "NO UNIT".
    QCOMPARE(window.variableProfile().ValueKind, ValueKind::String);
    QVERIFY(!window.variableProfile().HasOwnUnit);
    QVERIFY(!window.variableProfile().CanShowCo2Eq);
    QCOMPARE(window.variableProfile().Gwp, 1.0);
    // Creation fills no unit choices.
    QCOMPARE(Control<QComboBox>(window, "cbUnit")->count(), 0);
    QVERIFY(dialogs_.boxes.isEmpty());
}

void NavigationWindowTest::treeClickShowsTheNodesVariables_data() {
    QTest::addColumn<qint64>("node");
    QTest::addColumn<qint32>("category");
    QTest::addColumn<qint32>("classification");
    QTest::addColumn<qint32>("measure");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QStringList>("units");
    QTest::addColumn<QList<qint64>>("unitIds");

    const QStringList underC{u"Activity data"_s, u"CH4 emissions"_s, u"Country notes"_s,
                             u"NMVOC emissions"_s};
    // Activity data: own unit TJ, which converts into nothing.
    QTest::newRow("C, nearest category wins")
        << qint64(3) << 13 << 12 << -1 << underC << QStringList{u"TJ"_s} << QList<qint64>{7};
    QTest::newRow("node without a slot under C")
        << qint64(4) << 13 << 12 << -1 << underC << QStringList{u"TJ"_s} << QList<qint64>{7};
    // Empty notes: "NO UNIT" and no records, so no choices at all.
    QTest::newRow("B") << qint64(2) << 11 << 12 << -1
                       << QStringList{u"Empty notes"_s, u"Energy total"_s} << QStringList{}
                       << QList<qint64>{};
    // No category on the path: the present conditions alone.
    QTest::newRow("classification root")
        << qint64(9) << -1 << 42 << -1
        << QStringList{u"Emissions liquid"_s, u"IEF liquid fuels"_s, u"IEF mass of liquid"_s}
        << QStringList{u"Gg"_s, u"t"_s, u"kt"_s} << QList<qint64>{1, 2, 3};
    QTest::newRow("IEF under it") << qint64(10) << -1 << 42 << 31
                                  << QStringList{u"IEF liquid fuels"_s, u"IEF mass of liquid"_s}
                                  << QStringList{u"t/TJ"_s, u"kg/TJ"_s} << QList<qint64>{5, 6};
}

void NavigationWindowTest::treeClickShowsTheNodesVariables() {
    QFETCH(qint64, node);
    QFETCH(qint32, category);
    QFETCH(qint32, classification);
    QFETCH(qint32, measure);
    QFETCH(QStringList, variables);
    QFETCH(QStringList, units);
    QFETCH(QList<qint64>, unitIds);
    const auto session = open();
    QVERIFY(session);
    TForm1& window = session->window();

    clickNode(window, node);
    QCOMPARE(dm->qrNavigationTree.asInteger(u"TreenodeID"_s), node);
    QCOMPARE(window.dimensionFilter().CAT_ID, category);
    QCOMPARE(window.dimensionFilter().CLS_ID, classification);
    QCOMPARE(window.dimensionFilter().MEASURE_ID, measure);
    QCOMPARE(shownVariables(window), variables);
    // The first variable is the selected one, and the unit box holds its units.
    QCOMPARE(Control<DataGrid>(window, "grVars")->view()->currentIndex().data().toString(),
             variables.first());
    QCOMPARE(unitNames(*Control<QComboBox>(window, "cbUnit")), units);
    QCOMPARE(::unitIds(*Control<QComboBox>(window, "cbUnit")), unitIds);
    QCOMPARE(Control<QComboBox>(window, "cbUnit")->currentIndex(), units.isEmpty() ? -1 : 0);
    // Clicking the node again gives the same.
    clickNode(window, node);
    QCOMPARE(shownVariables(window), variables);
    QCOMPARE(unitNames(*Control<QComboBox>(window, "cbUnit")), units);
    QVERIFY(dialogs_.boxes.isEmpty());
}

void NavigationWindowTest::treeClickShowsTheBusyCursor() {
    const auto session = open();
    QVERIFY(session);
    TForm1& window = session->window();
    std::optional<Qt::CursorShape> whileListing;
    connect(&dm->qrVars, &Dataset::opened, &window, [&] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        whileListing = cursor ? cursor->shape() : Qt::ArrowCursor;
    });
    clickNode(window, 3);
    QCOMPARE(whileListing, std::optional<Qt::CursorShape>(Qt::WaitCursor));
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

void NavigationWindowTest::listClickProfilesTheVariable_data() {
    QTest::addColumn<SearchMode>("mode");
    QTest::addColumn<QStringList>("units");
    // In normal mode the box keeps the units of the tree click's first variable.
    QTest::newRow("normal") << SearchMode::Normal << QStringList{u"TJ"_s};
    // Gg converts into t and kt; its conversion to itself is not listed twice.
    QTest::newRow("time series") << SearchMode::TimeSeries << QStringList{u"Gg"_s, u"t"_s, u"kt"_s};
}

void NavigationWindowTest::listClickProfilesTheVariable() {
    QFETCH(SearchMode, mode);
    QFETCH(QStringList, units);
    const auto session = open();
    QVERIFY(session);
    TForm1& window = session->window();
    clickNode(window, 3);
    ChooseSearchMode(window, mode);

    clickVariable(window, u"CH4 emissions"_s);
    QCOMPARE(window.selectedVariableId(), std::optional<qint64>(101));
    QCOMPARE(window.variableProfile().ValueKind, ValueKind::Double);
    QVERIFY(window.variableProfile().HasOwnUnit);
    QVERIFY(!window.variableProfile().ConvertGcvToNcv);
    QVERIFY(window.variableProfile().CanShowCo2Eq);
    QCOMPARE(window.variableProfile().Gwp, 21.0);
    QCOMPARE(unitNames(*Control<QComboBox>(window, "cbUnit")), units);
    QCOMPARE(Control<QComboBox>(window, "cbUnit")->currentIndex(), 0);

    // A variable with records in two units and no unit of its own.
    clickVariable(window, u"Country notes"_s);
    QCOMPARE(window.variableProfile().ValueKind, ValueKind::String);
    QVERIFY(!window.variableProfile().HasOwnUnit);
    QVERIFY(!window.variableProfile().CanShowCo2Eq);
    if (mode == SearchMode::TimeSeries) {
        QCOMPARE(unitNames(*Control<QComboBox>(window, "cbUnit")), (QStringList{u"t"_s, u"kt"_s}));
        QCOMPARE(unitIds(*Control<QComboBox>(window, "cbUnit")), (QList<qint64>{2, 3}));
        QCOMPARE(Control<QComboBox>(window, "cbUnit")->currentIndex(), 0);
    } else {
        QCOMPARE(unitNames(*Control<QComboBox>(window, "cbUnit")), units);
    }
    QVERIFY(dialogs_.boxes.isEmpty());
}

void NavigationWindowTest::co2EqBoxInEachMode_data() {
    QTest::addColumn<SearchMode>("mode");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<bool>("checkedBefore");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("checked");
    QTest::newRow("normal, can show")
        << SearchMode::Normal << u"CH4 emissions"_s << true << false << false;
    QTest::newRow("time series, can show, checked")
        << SearchMode::TimeSeries << u"CH4 emissions"_s << true << true << true;
    QTest::newRow("time series, can show, unchecked")
        << SearchMode::TimeSeries << u"CH4 emissions"_s << false << true << false;
    QTest::newRow("time series, cannot show")
        << SearchMode::TimeSeries << u"Activity data"_s << true << false << false;
    // A gas without a GWP.
    QTest::newRow("time series, gas without GWP")
        << SearchMode::TimeSeries << u"NMVOC emissions"_s << true << false << false;
}

void NavigationWindowTest::co2EqBoxInEachMode() {
    QFETCH(SearchMode, mode);
    QFETCH(QString, variable);
    QFETCH(bool, checkedBefore);
    QFETCH(bool, visible);
    QFETCH(bool, checked);
    const auto session = open();
    QVERIFY(session);
    TForm1& window = session->window();
    clickNode(window, 3);
    clickVariable(window, variable);

    // The box as the search modes leave it, then the fill that a mode switch or a
    // click makes.
    ChooseSearchMode(window, mode);
    Control<QCheckBox>(window, "chkCO2eq")->setChecked(checkedBefore);
    Control<QCheckBox>(window, "chkCO2eq")->setVisible(mode == SearchMode::TimeSeries);
    window.FillUnitChoices();
    QCOMPARE(!Control<QCheckBox>(window, "chkCO2eq")->isHidden(), visible);
    QCOMPARE(Control<QCheckBox>(window, "chkCO2eq")->isChecked(), checked);

    // A tree click fills it by the same rule, for the first variable of the new list.
    Control<QCheckBox>(window, "chkCO2eq")->setChecked(checkedBefore);
    clickNode(window, 3);
    QCOMPARE(window.selectedVariableId(), std::optional<qint64>(103));
    QVERIFY(Control<QCheckBox>(window, "chkCO2eq")->isHidden());
    QVERIFY(!Control<QCheckBox>(window, "chkCO2eq")->isChecked());
}

void NavigationWindowTest::keysActAsClicks() {
    const auto session = open();
    QVERIFY(session);
    TForm1& window = session->window();
    ChooseSearchMode(window, SearchMode::TimeSeries);
    DataTree* tree = Control<DataTree>(window, "dxDBTreeList1");

    // Moving the focus alone does not rebuild the list.
    const QModelIndex c = nodeIndex(window, 3);
    for (QModelIndex up = c.parent(); up.isValid(); up = up.parent())
        tree->expand(up);
    tree->setFocus();
    tree->setCurrentIndex(c);
    QCOMPARE(dm->qrNavigationTree.asInteger(u"TreenodeID"_s), 3);
    QCOMPARE(shownVariables(window), (QStringList{u"Empty notes"_s, u"Energy total"_s}));

    QTest::keyClick(tree, Qt::Key_Return);
    QCOMPARE(shownVariables(window).first(), u"Activity data"_s);
    QCOMPARE(unitNames(*Control<QComboBox>(window, "cbUnit")), QStringList{u"TJ"_s});

    tree->setCurrentIndex(nodeIndex(window, 10));
    QTest::keyClick(tree, Qt::Key_Space);
    QCOMPARE(shownVariables(window).first(), u"IEF liquid fuels"_s);
    QCOMPARE(unitNames(*Control<QComboBox>(window, "cbUnit")),
             (QStringList{u"t/TJ"_s, u"kg/TJ"_s}));

    // Space on a variable: its profile and, in time-series mode, its units.
    DataGridView* list = Control<DataGrid>(window, "grVars")->view();
    list->setFocus();
    list->setCurrentIndex(variableIndex(window, u"IEF mass of liquid"_s));
    Control<QComboBox>(window, "cbUnit")->setCurrentIndex(1);
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(window.selectedVariableId(), std::optional<qint64>(118));
    QCOMPARE(unitNames(*Control<QComboBox>(window, "cbUnit")), QStringList{u"t"_s});
    QCOMPARE(Control<QComboBox>(window, "cbUnit")->currentIndex(), 0);
    QVERIFY(window.variableProfile().CanShowCo2Eq);
    QVERIFY(!Control<QCheckBox>(window, "chkCO2eq")->isHidden());
    QVERIFY(dialogs_.boxes.isEmpty());
}

void NavigationWindowTest::arrowKeysRefreshTheListOnceAfterAPause() {
    const auto session = open();
    QVERIFY(session);
    TForm1& window = session->window();
    DataTree* tree = Control<DataTree>(window, "dxDBTreeList1");
    tree->expandAll();
    tree->setFocus();
    tree->setCurrentIndex(nodeIndex(window, 3));
    QTRY_COMPARE(shownVariables(window).first(), u"Activity data"_s);
    int listQueries = 0;
    connect(&dm->qrVars, &Dataset::opened, this, [&listQueries] { ++listQueries; });
    // Steps in a row, as a held key makes them: one rebuild, for the last node.
    for (int step = 0; step < 2; ++step)
        QTest::keyClick(tree, Qt::Key_Up);
    const qint64 last = dm->qrNavigationTree.asInteger(u"TreenodeID"_s);
    QVERIFY(last != 3);
    QCOMPARE(listQueries, 0);
    QTRY_COMPARE(listQueries, 1);
    QTest::qWait(2 * TForm1::treeFocusPauseMs);
    QCOMPARE(listQueries, 1);
    QCOMPARE(dm->qrNavigationTree.asInteger(u"TreenodeID"_s), last);
    QVERIFY(dialogs_.boxes.isEmpty());
}

void NavigationWindowTest::enterInTheListAndF5Search() {
    const auto session = open();
    QVERIFY(session);
    TForm1& window = session->window();
    clickNode(window, 3);
    QVERIFY(Control<QPushButton>(window, "btSearch")->toolTip().contains(u"F5"_s));
    int searches = 0;
    connect(&dm->qSearch, &Dataset::opened, this, [&searches] { ++searches; });
    const auto resultRows = [&] { return window.ResultView()->findChild<DataGrid*>(); };

    DataGridView* list = Control<DataGrid>(window, "grVars")->view();
    list->setFocus();
    list->setCurrentIndex(variableIndex(window, u"Activity data"_s));
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(resultRows() != nullptr);
    QCOMPARE(resultRows()->keyField(), u"RecordID"_s); // the table was set up by a search
    const int afterEnter = searches;
    QVERIFY(afterEnter > 0);

    // F5 from the party list, far from the button.
    window.activateWindow();
    QComboBox* party = Control<QComboBox>(window, "cbParty");
    party->setFocus();
    QTest::keyClick(party, Qt::Key_F5);
    QVERIFY(searches > afterEnter);
    QVERIFY(dialogs_.boxes.isEmpty());
}

void NavigationWindowTest::treeAndListTakeTabFocus() {
    const auto session = open();
    QVERIFY(session);
    TForm1& window = session->window();
    QWidget* tree = Control<DataTree>(window, "dxDBTreeList1");
    QWidget* list = Control<DataGrid>(window, "grVars")->view();
    const QList<QWidget*> order =
        TabOrderOf({Control<QComboBox>(window, "cbParty"), Control<QComboBox>(window, "cbInvYear"),
                    Control<QComboBox>(window, "cbSubmYear"), Control<QComboBox>(window, "cbUnit"),
                    Control<QPushButton>(window, "btSearch"),
                    Control<QCheckBox>(window, "chkCO2eq"), tree, list});
    QVERIFY(order.contains(tree));
    QVERIFY(order.contains(list));
    QVERIFY(tree->focusPolicy() & Qt::TabFocus);
    QVERIFY(list->focusPolicy() & Qt::TabFocus);
}

void NavigationWindowTest::keyboardMoveInTheListProfilesTheNewVariable() {
    const auto session = open();
    QVERIFY(session);
    TForm1& window = session->window();
    clickNode(window, 3);
    QCOMPARE(window.selectedVariableId(), std::optional<qint64>(103));
    QVERIFY(!window.variableProfile().CanShowCo2Eq);

    DataGridView* list = Control<DataGrid>(window, "grVars")->view();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(window.selectedVariableId(), std::optional<qint64>(101));
    QVERIFY(window.variableProfile().CanShowCo2Eq);
    QCOMPARE(window.variableProfile().Gwp, 21.0);
    // In normal mode the unit box stays as the tree click filled it.
    QCOMPARE(unitNames(*Control<QComboBox>(window, "cbUnit")), QStringList{u"TJ"_s});

    ChooseSearchMode(window, SearchMode::TimeSeries);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(window.selectedVariableId(), std::optional<qint64>(104));
    QCOMPARE(window.variableProfile().ValueKind, ValueKind::String);
    QCOMPARE(unitNames(*Control<QComboBox>(window, "cbUnit")), (QStringList{u"t"_s, u"kt"_s}));
}

void NavigationWindowTest::searchAfterTreeClickUsesTheSearchedVariablesProfile() {
    const auto session = open();
    QVERIFY(session);
    TForm1& window = session->window();
    ChooseSearchMode(window, SearchMode::TimeSeries);
    clickNode(window, 3);
    clickVariable(window, u"CH4 emissions"_s);
    QVERIFY(window.variableProfile().CanShowCo2Eq);

    // The tree click selects the first IEF of liquid fuels; the search must not work
    // with the gas, unit and GWP of the variable clicked before.
    clickNode(window, 10);
    QCOMPARE(window.selectedVariableId(), std::optional<qint64>(111));
    VariableProfile profile = window.profileForSearch();
    QCOMPARE(profile.ValueKind, ValueKind::Double);
    QVERIFY(profile.HasOwnUnit);
    QVERIFY(profile.MainFuelIef);
    // As the options dialog starts, the option is on.
    QVERIFY(profile.ConvertGcvToNcv);
    QCOMPARE(profile.NcvFactor, 0.9);
    QVERIFY(!profile.CanShowCo2Eq);
    QCOMPARE(profile.Gwp, 1.0);
    QCOMPARE(unitNames(*Control<QComboBox>(window, "cbUnit")),
             (QStringList{u"t/TJ"_s, u"kg/TJ"_s}));
    QVERIFY(Control<QCheckBox>(window, "chkCO2eq")->isHidden());

    // The option counts as it stands when the search runs, without another click.
    TfrmOptions& options = session->options();
    Control<QCheckBox>(options, "chkGCV2NCV")->setChecked(false);
    QVERIFY(!window.profileForSearch().ConvertGcvToNcv);
    QCOMPARE(window.profileForSearch().NcvFactor, 0.9);
    Control<QCheckBox>(options, "chkGCV2NCV")->setChecked(true);
    QVERIFY(window.profileForSearch().ConvertGcvToNcv);

    // A list click with the option off profiles with it off.
    Control<QCheckBox>(options, "chkGCV2NCV")->setChecked(false);
    clickVariable(window, u"IEF liquid fuels"_s);
    QVERIFY(window.variableProfile().MainFuelIef);
    QVERIFY(!window.variableProfile().ConvertGcvToNcv);
    QVERIFY(dialogs_.boxes.isEmpty());
}

void NavigationWindowTest::emptyListLeavesProfileAndWorkingDatasetAlone() {
    const auto session = open();
    QVERIFY(session);
    TForm1& window = session->window();
    ChooseSearchMode(window, SearchMode::TimeSeries);
    clickNode(window, 3);
    clickVariable(window, u"CH4 emissions"_s);
    // A search result on the working dataset.
    dm->qSearch.close();
    dm->qSearch.sql() = QStringList{u"SELECT * FROM Unit"_s};
    dm->qSearch.open();

    dm->qrVars.close();
    dm->qrVars.sql() = QStringList{u"SELECT * FROM Variable WHERE ID = -1"_s};
    dm->qrVars.open();
    QCOMPARE(window.selectedVariableId(), std::nullopt);
    QVERIFY(dm->qSearch.isOpen());
    QCOMPARE(dm->qSearch.recordCount(), 8);
    QVERIFY(window.variableProfile().CanShowCo2Eq);
    QCOMPARE(unitNames(*Control<QComboBox>(window, "cbUnit")),
             (QStringList{u"Gg"_s, u"t"_s, u"kt"_s}));
    QVERIFY(dialogs_.boxes.isEmpty());
}

void NavigationWindowTest::clickOnAnEmptyListProfilesItsEmptyRow() {
    const auto session = std::make_unique<ProgramWindow>(ReadFixtureSql(u"navigation-finding"_s));
    TForm1& window = session->window();
    ChooseSearchMode(window, SearchMode::TimeSeries);
    clickNode(window, 3);
    clickVariable(window, u"CH4 emissions"_s);
    QVERIFY(window.variableProfile().CanShowCo2Eq);
    auto* co2Eq = Control<QCheckBox>(window, "chkCO2eq");
    co2Eq->setChecked(true);

    clickNode(window, 12);
    QCOMPARE(window.selectedVariableId(), std::nullopt);
    DataGridView* list = Control<DataGrid>(window, "grVars")->view();
    const QPoint blank = belowTheRows(window);
    QVERIFY(!blank.isNull());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, blank);

    // The empty row's values: no value kind of numbers, no unit, no factors.
    const VariableProfile& profile = window.variableProfile();
    QCOMPARE(profile.ValueKind, std::optional<ValueKind>(ValueKind::String));
    QVERIFY(!profile.HasOwnUnit);
    QVERIFY(!profile.ConvertGcvToNcv);
    QVERIFY(!profile.CanShowCo2Eq);
    QCOMPARE(profile.Gwp, 1.0);
    QVERIFY(!dm->qSearch.isOpen());
    // The unit choices need a variable: the box and the check box stay as they were.
    QCOMPARE(unitNames(*Control<QComboBox>(window, "cbUnit")),
             (QStringList{u"Gg"_s, u"t"_s, u"kt"_s}));
    QVERIFY(co2Eq->isVisible() && co2Eq->isChecked());
    QVERIFY(dialogs_.boxes.isEmpty());

    // A double click searches, which asks for a variable.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, blank);
    QCOMPARE(dialogs_.boxes.size(), 1);
    QCOMPARE(dialogs_.boxes.first().text, u"Please select a variable first!"_s);
}

void NavigationWindowTest::clicksBelowTheRowsActOnTheCurrentVariable() {
    const auto session = open();
    QVERIFY(session);
    TForm1& window = session->window();
    clickNode(window, 3);
    clickVariable(window, u"Country notes"_s);
    QTest::mouseClick(Control<QPushButton>(window, "btSearch"), Qt::LeftButton);
    auto* result = ShownResult(window.ResultView()).table();
    QVERIFY(result != nullptr);
    QAbstractItemModel* shown = result->dxDBGrid1->view()->model();
    QCOMPARE(shown->rowCount(), 3);

    // A click below the rows profiles the current variable anew; its look-ups take the
    // shared dataset, so the result table empties.
    clickVariable(window, u"CH4 emissions"_s);
    QTest::mouseClick(Control<QPushButton>(window, "btSearch"), Qt::LeftButton);
    QCOMPARE(shown->rowCount(), 2);
    QCOMPARE(Control<QLabel>(window, "searchStatus")->text(),
             u"2 rows of CH4 emissions. Party: ALL, inventory year: ALL, "
             u"submission year: 2005."_s);
    DataGridView* list = Control<DataGrid>(window, "grVars")->view();
    const QPoint blank = belowTheRows(window);
    QVERIFY(!blank.isNull());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, blank);
    QCOMPARE(window.selectedVariableId(), std::optional<qint64>(101));
    QCOMPARE(window.variableProfile().Gwp, 21.0);
    QCOMPARE(shown->rowCount(), 0);
    QCOMPARE(Control<QLabel>(window, "searchStatus")->text(), QString());

    // A double click there searches for the current variable.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, blank);
    QVERIFY(dialogs_.boxes.isEmpty());
    QCOMPARE(shown->rowCount(), 2);
    QVERIFY(dm->qSearch.sqlText().contains(u"AND r.variable_id = 101"_s));
}

void NavigationWindowTest::filterBoxNarrowsTheList_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");
    const QString road = u"1.A.3.b Road transport: CO2 emissions from Diesel oil"_s;
    const QString ivoire = u"Côte d'Ivoire CO2"_s;
    const QString emissions = u"Émissions de CO2, gazole"_s;
    QTest::newRow("nothing typed")
        << QString()
        << QStringList{
               road,      u"Activity data"_s,  u"CH4 emissions"_s, ivoire, u"Country notes"_s,
               emissions, u"NMVOC emissions"_s};
    QTest::newRow("one word, any case") << u"co2"_s << QStringList{road, ivoire, emissions};
    QTest::newRow("accent-blind") << u"EMISSIONS co2"_s << QStringList{road, emissions};
    QTest::newRow("accent typed, none stored") << u"côte"_s << QStringList{ivoire};
    QTest::newRow("several words, any order") << u"diesel 1.a.3 co2"_s << QStringList{road};
    QTest::newRow("punctuation in a word") << u"d'ivoire"_s << QStringList{ivoire};
    QTest::newRow("no match") << u"co2 methane"_s << QStringList{};
}

void NavigationWindowTest::filterBoxNarrowsTheList() {
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    const auto session = std::make_unique<ProgramWindow>(ReadFixtureSql(u"navigation-finding"_s));
    TForm1& window = session->window();
    clickNode(window, 3);
    auto* box = Control<QLineEdit>(window, "edVariableFilter");
    box->insert(typed); // as typed; the test keyboard knows no accented keys
    QCOMPARE(shownVariables(window), shown);
    // The selected variable is one the list shows; with no match none is selected, so a
    // search asks for one instead of running on a hidden variable.
    if (!shown.isEmpty())
        QCOMPARE(dm->qrVars.asString(u"Name"_s), shown.first());
    else
        QCOMPARE(window.selectedVariableId(), std::nullopt);
    // The words hold for the next node's list too.
    clickNode(window, 2);
    for (const QString& name : shownVariables(window))
        QVERIFY2(shown.contains(name) || typed.isEmpty(), qPrintable(name));
    QVERIFY(dialogs_.boxes.isEmpty());
}

void NavigationWindowTest::filterBoxKeys() {
    const auto session = std::make_unique<ProgramWindow>(ReadFixtureSql(u"navigation-finding"_s));
    TForm1& window = session->window();
    clickNode(window, 3);
    const QStringList all = shownVariables(window);
    DataTree* tree = Control<DataTree>(window, "dxDBTreeList1");
    auto* box = Control<QLineEdit>(window, "edVariableFilter");
    window.activateWindow();
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClicks(box, u"cote"_s);
    QCOMPARE(shownVariables(window), QStringList{u"Côte d'Ivoire CO2"_s});
    // Down goes to the list, where Enter searches the match.
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), Control<DataGrid>(window, "grVars")->view());
    QCOMPARE(window.selectedVariableId(), std::optional<qint64>(123));
    QTest::keyClick(box, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(box->selectedText(), u"cote"_s);
    QTest::keyClick(box, Qt::Key_Escape);
    QCOMPARE(box->text(), QString());
    QCOMPARE(shownVariables(window), all);
}

void NavigationWindowTest::allVariablesGoesToTheMatchsNode() {
    const auto session = std::make_unique<ProgramWindow>(ReadFixtureSql(u"navigation-finding"_s));
    TForm1& window = session->window();
    clickNode(window, 3);
    auto* box = Control<QLineEdit>(window, "edVariableFilter");
    auto* all = Control<QCheckBox>(window, "chkAllVariables");
    auto* matches = Control<QListView>(window, "lstAllVariables");
    all->setChecked(true);
    QVERIFY(matches->isVisible());
    QVERIFY(!Control<DataGrid>(window, "grVars")->isVisible());
    window.activateWindow();
    box->setFocus();
    QTest::keyClicks(box, u"DIESEL"_s);
    QStringList names;
    for (int row = 0; row < matches->model()->rowCount(); ++row)
        names << matches->model()->index(row, 0).data().toString();
    QCOMPARE(names, (QStringList{u"1.A.3.b Road transport: CO2 emissions from Diesel oil"_s,
                                 u"Diesel consumption"_s}));

    // A click on a match makes it the current variable, profiled in the list of its
    // node, and the search runs on it; the matches stay.
    const auto matchAt = [&](int row) {
        return matches->visualRect(matches->model()->index(row, 0)).center();
    };
    QTest::mouseClick(matches->viewport(), Qt::LeftButton, {}, matchAt(0));
    QCOMPARE(window.selectedVariableId(), std::optional<qint64>(121));
    QTest::mouseClick(Control<QPushButton>(window, "btSearch"), Qt::LeftButton);
    QVERIFY2(dialogs_.boxes.isEmpty(), qPrintable(dialogs_.boxes.value(0).text));
    QVERIFY(dm->qSearch.sqlText().contains(u"AND r.variable_id = 121"_s));
    QVERIFY(all->isChecked() && matches->isVisible());
    QCOMPARE(box->text(), u"DIESEL"_s);

    // Chosen with the keyboard, Enter searches the match: its node (B, the narrowest that
    // lists it) is focused and applied, and the variable selected and profiled.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), matches);
    matches->setCurrentIndex(matches->model()->index(0, 0));
    QTest::keyClick(matches, Qt::Key_Down);
    QTest::keyClick(matches, Qt::Key_Return);
    QVERIFY(dialogs_.boxes.isEmpty());
    QVERIFY(dm->qSearch.sqlText().contains(u"AND r.variable_id = 124"_s));
    QCOMPARE(Control<DataTree>(window, "dxDBTreeList1")->currentIndex(), nodeIndex(window, 2));
    QCOMPARE(window.dimensionFilter().CAT_ID, 11);
    QCOMPARE(window.dimensionFilter().CLS_ID, 12);
    QCOMPARE(window.selectedVariableId(), std::optional<qint64>(124));
    QVERIFY(window.variableProfile().HasOwnUnit); // profiled: its unit is TJ
    QVERIFY(all->isChecked());

    // A double click goes to the match's node, with the node's whole list.
    // (The press, release, double click and release a user's double click gives.)
    QTest::mouseClick(matches->viewport(), Qt::LeftButton, {}, matchAt(1));
    QMouseEvent twice(QEvent::MouseButtonDblClick, matchAt(1),
                      matches->viewport()->mapToGlobal(matchAt(1)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(matches->viewport(), &twice);
    QVERIFY(dialogs_.boxes.isEmpty());
    QCOMPARE(window.selectedVariableId(), std::optional<qint64>(124));
    QVERIFY(shownVariables(window).contains(u"Energy total"_s));
    QVERIFY(!all->isChecked());
    QCOMPARE(box->text(), QString());
    QVERIFY(Control<DataGrid>(window, "grVars")->isVisible());
}

void NavigationWindowTest::normalSearchAfterTreeClickAndKeyMove() {
    const auto session = open();
    QVERIFY(session);
    TForm1& window = session->window();
    clickNode(window, 3);
    clickVariable(window, u"CH4 emissions"_s);

    // After the tree click the search reads texts of "Empty notes", which has no unit
    // of its own, not numbers through the unit of the variable clicked before.
    clickNode(window, 1);
    QTest::mouseClick(Control<QPushButton>(window, "btSearch"), Qt::LeftButton);
    QVERIFY(dialogs_.boxes.isEmpty());
    const QString text = dm->qSearch.sqlText();
    QVERIFY2(text.contains(u"AND r.variable_id = 107"_s), qPrintable(text));
    QVERIFY(text.contains(u"r.String_value AS [Value]"_s));
    QVERIFY(text.contains(u"AND r.unit_id = u.[id]"_s));

    // A key move from a text variable to a number variable: numbers in its own unit.
    clickNode(window, 3);
    clickVariable(window, u"Country notes"_s);
    Control<DataGrid>(window, "grVars")->view()->setFocus();
    QTest::keyClick(Control<DataGrid>(window, "grVars")->view(), Qt::Key_Up);
    QCOMPARE(window.selectedVariableId(), std::optional<qint64>(101));
    QTest::mouseClick(Control<QPushButton>(window, "btSearch"), Qt::LeftButton);
    QVERIFY(dialogs_.boxes.isEmpty());
    const Dataset& result = dm->qSearch;
    QCOMPARE(result.recordCount(), 2);
    QStringList values;
    for (qsizetype row = 0; row < result.recordCount(); ++row)
        values << result.rows().at(row, result.fieldIndex(u"Value"_s)).toString() + u' ' +
                      result.rows().at(row, result.fieldIndex(u"Unit"_s)).toString();
    values.sort();
    QCOMPARE(values, (QStringList{u"5.5 Gg"_s, u"6.5 Gg"_s}));
}

void NavigationWindowTest::countrySpecificVariablesInItalics() {
    const auto session = open();
    QVERIFY(session);
    TForm1& window = session->window();
    clickNode(window, 3);
    DataGridView* list = Control<DataGrid>(window, "grVars")->view();
    auto* delegate = qobject_cast<DataGridDelegate*>(list->itemDelegate());
    QVERIFY(delegate != nullptr);
    const QFont base = list->font();
    QAbstractItemModel* model = list->model();
    QCOMPARE(model->rowCount(), 4);
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const bool countrySpecific = index.data().toString() == u"Country notes"_s;
        QCOMPARE(delegate->cellFont(index, base).italic(), countrySpecific);
    }

    // Also where the type is null.
    clickNode(window, 2);
    for (int row = 0; row < model->rowCount(); ++row)
        QVERIFY(!delegate->cellFont(model->index(row, 0), base).italic());
}

void NavigationWindowTest::treeClickErrorReachesTheErrorReport_data() {
    QTest::addColumn<qint64>("node");
    QTest::newRow("parent names no node") << qint64(6);
    QTest::newRow("cycle of parents") << qint64(7);
}

void NavigationWindowTest::treeClickErrorReachesTheErrorReport() {
    QFETCH(qint64, node);
    const auto session = open();
    QVERIFY(session);
    TForm1& window = session->window();
    clickNode(window, 3);
    const QStringList before = shownVariables(window);
    const VariableProfile profile = window.variableProfile();

    clickNode(window, node);
    QCOMPARE(dialogs_.boxes.size(), 1);
    QCOMPARE(dialogs_.boxes[0].kind, RecordingDialogs::Kind::Error);
    QVERIFY(!dialogs_.boxes[0].text.isEmpty());
    // The list, the unit box and the profile stay; the cursor is back.
    QCOMPARE(shownVariables(window), before);
    QCOMPARE(unitNames(*Control<QComboBox>(window, "cbUnit")), QStringList{u"TJ"_s});
    QCOMPARE(window.variableProfile().ValueKind, profile.ValueKind);
    QCOMPARE(window.variableProfile().HasOwnUnit, profile.HasOwnUnit);
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);

    // The window goes on working.
    clickNode(window, 2);
    QCOMPARE(shownVariables(window), (QStringList{u"Empty notes"_s, u"Energy total"_s}));
    QCOMPARE(dialogs_.boxes.size(), 1);
}

QTEST_MAIN(NavigationWindowTest)
#include "tst_navigationwindow.moc"
