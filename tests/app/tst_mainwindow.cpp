// The main window as built: the four panels and how they follow the window, the filter
// panel's controls, the menu, the state of a query at start, and the error report
// reached from one of its handlers.
#include "FocusChain.h"
#include "app/ErrorReport.h"
#include "app/FilterLists.h"
#include "app/RecordingDialogs.h"
#include "app/TForm1.h"
#include "app/TfrmOptions.h"
#include "core/Error.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

QString withoutMnemonic(QString text) {
    return text.remove(u'&');
}

// Sizes the window so that the area below the menu has the given size.
void setClientSize(TForm1& window, QSize size) {
    window.resize(size.width(), size.height() + window.menuBar()->height());
    QCoreApplication::processEvents();
    QCOMPARE(window.centralWidget()->size(), size);
}

// Every control of the filter panel gets at least the room its text needs.
void verifyNothingClipped(TForm1& window) {
    const QList<QWidget*> controls{
        window.Label7,     window.cbParty, window.lblInvYear, window.cbInvYear, window.Label18,
        window.cbSubmYear, window.lblUnit, window.cbUnit,     window.btSearch,  window.chkCO2eq};
    for (QWidget* control : controls) {
        const QSize needed = control->sizeHint();
        QVERIFY2(control->width() >= needed.width() && control->height() >= needed.height(),
                 qPrintable(control->objectName()));
        // Inside the panel, and the controls of one row do not overlap.
        QVERIFY2(window.Panel4->contentsRect().contains(control->geometry()),
                 qPrintable(control->objectName()));
    }
    QVERIFY(window.cbParty->geometry().right() < window.cbInvYear->geometry().left());
    QVERIFY(window.cbInvYear->geometry().right() < window.btSearch->geometry().left());
    QVERIFY(window.Label7->geometry().bottom() < window.cbParty->geometry().top());
    QVERIFY(window.cbParty->geometry().bottom() < window.Label18->geometry().top());
    QVERIFY(window.Label18->geometry().bottom() < window.cbSubmYear->geometry().top());
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void panelsAtDesignSize();
    void panelsFollowTheWindow();
    void filterPanelControls_data();
    void filterPanelControls();
    void filterPanelTabOrder();
    void filterListFill_data();
    void filterListFill();
    void longItemsShowWholeInTheDropDown();
    void nothingClipsUnderALargerFont();
    void menu();
    void searchModeItemsFormARadioGroup();
    void exitClosesTheWindow();
    void optionsShowsTheDialogWithoutBlocking();
    void stateAtStart();
    void resultViewIsReplaced();
    void errorInAHandlerReachesTheErrorBox();

private:
    RecordingDialogs dialogs_;
    ScopedDialogs* installed_ = nullptr;
};

void MainWindowTest::init() {
    dialogs_.boxes.clear();
    installed_ = new ScopedDialogs(dialogs_);
}

void MainWindowTest::cleanup() {
    delete installed_;
    installed_ = nullptr;
}

void MainWindowTest::panelsAtDesignSize() {
    TForm1 window;
    QCOMPARE(Form1, &window);
    QCOMPARE(window.windowTitle(), QStringLiteral("Talvenor v3.1"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    setClientSize(window, QSize(820, 555));

    const QRect tree = window.Panel1->geometry();
    const QRect variables = window.Panel2->geometry();
    const QRect filter = window.Panel4->geometry();
    const QRect result = window.Panel3->geometry();
    QCOMPARE(tree.topLeft(), QPoint(0, 0));
    QCOMPARE(tree.width(), 369);
    QVERIFY(tree.height() >= 289);
    QCOMPARE(variables.left(), tree.right() + 1);
    QCOMPARE(variables.top(), 0);
    QCOMPARE(variables.right(), 819);
    QVERIFY(variables.height() >= 185);
    QCOMPARE(filter.left(), variables.left());
    QCOMPARE(filter.top(), variables.bottom() + 1);
    QCOMPARE(filter.right(), 819);
    QVERIFY(filter.height() >= 105);
    QCOMPARE(filter.bottom(), tree.bottom());
    QCOMPARE(result.left(), 0);
    QCOMPARE(result.right(), 819);
    QVERIFY(result.top() > tree.bottom());
    QCOMPARE(result.bottom(), 554);
}

void MainWindowTest::panelsFollowTheWindow() {
    TForm1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    setClientSize(window, QSize(820, 555));
    const QRect tree = window.Panel1->geometry();
    const QRect variables = window.Panel2->geometry();
    const QRect filter = window.Panel4->geometry();
    const QRect result = window.Panel3->geometry();
    const QRect search = window.btSearch->geometry();

    setClientSize(window, QSize(1220, 855));
    // The tree keeps its place and size.
    QCOMPARE(window.Panel1->geometry(), tree);
    // The variable list and the filter panel widen; they keep their height.
    QCOMPARE(window.Panel2->geometry(), variables.adjusted(0, 0, 400, 0));
    QCOMPARE(window.Panel4->geometry(), filter.adjusted(0, 0, 400, 0));
    // The result area widens and grows downwards.
    QCOMPARE(window.Panel3->geometry(), result.adjusted(0, 0, 400, 300));
    // The filter controls stay where they are in their panel.
    QCOMPARE(window.btSearch->geometry(), search);
}

void MainWindowTest::filterPanelControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("shown");
    QTest::newRow("Label7") << QStringLiteral("Label7") << QStringLiteral("Party") << true;
    QTest::newRow("lblInvYear") << QStringLiteral("lblInvYear") << QStringLiteral("Inventory year")
                                << true;
    QTest::newRow("Label18") << QStringLiteral("Label18") << QStringLiteral("Submission year")
                             << true;
    QTest::newRow("lblUnit") << QStringLiteral("lblUnit") << QStringLiteral("Unit") << false;
    QTest::newRow("btSearch") << QStringLiteral("btSearch") << QStringLiteral("Search") << true;
    QTest::newRow("chkCO2eq") << QStringLiteral("chkCO2eq") << QStringLiteral("in CO2-eq") << false;
    QTest::newRow("cbParty") << QStringLiteral("cbParty") << QString() << true;
    QTest::newRow("cbInvYear") << QStringLiteral("cbInvYear") << QString() << true;
    QTest::newRow("cbSubmYear") << QStringLiteral("cbSubmYear") << QString() << true;
    QTest::newRow("cbUnit") << QStringLiteral("cbUnit") << QString() << false;
}

void MainWindowTest::filterPanelControls() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, shown);
    TForm1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto* control = window.Panel4->findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->isVisible(), shown);
    if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        QCOMPARE(button->text(), caption);
    } else {
        auto* list = qobject_cast<QComboBox*>(control);
        QVERIFY(list != nullptr);
        QVERIFY(!list->isEditable());
        QVERIFY(list->width() >= 137);
    }
    if (auto* check = qobject_cast<QCheckBox*>(control))
        QVERIFY(!check->isChecked());
    QVERIFY(window.btSearch->font().bold());
    QCOMPARE(window.cbUnit->count(), 0);
}

void MainWindowTest::filterPanelTabOrder() {
    TForm1 window;
    const QList<QWidget*> expected{window.cbParty, window.cbInvYear, window.cbSubmYear,
                                   window.cbUnit,  window.btSearch,  window.chkCO2eq};
    QCOMPARE(tabOrderOf(expected), expected);
}

void MainWindowTest::filterListFill_data() {
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("current");
    const QStringList years{QStringLiteral("ALL"), QStringLiteral("2019"), QStringLiteral("2021")};
    QTest::newRow("first") << years << 0 << QStringLiteral("ALL");
    QTest::newRow("last") << years << -1 << QStringLiteral("2021");
    QTest::newRow("last of one") << QStringList{QStringLiteral("ALL")} << -1
                                 << QStringLiteral("ALL");
}

void MainWindowTest::filterListFill() {
    QFETCH(QStringList, items);
    QFETCH(int, selected);
    QFETCH(QString, current);
    TForm1 window;
    fillFilterList(*window.cbSubmYear, {QStringLiteral("old")}, 0);
    fillFilterList(*window.cbSubmYear, items, selected);
    QCOMPARE(window.cbSubmYear->count(), items.size());
    QCOMPARE(window.cbSubmYear->currentText(), current);
}

void MainWindowTest::longItemsShowWholeInTheDropDown() {
    TForm1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    setClientSize(window, QSize(820, 555));
    const int width = window.cbParty->width();
    const QString longName = QStringLiteral("United Kingdom of Great Britain and Northern Ireland");
    fillFilterList(*window.cbParty, {QStringLiteral("ALL"), longName}, 0);
    QCoreApplication::processEvents();
    QCOMPARE(window.cbParty->width(), width);
    QVERIFY(window.cbParty->view()->minimumWidth() >
            window.cbParty->view()->fontMetrics().horizontalAdvance(longName));
}

void MainWindowTest::nothingClipsUnderALargerFont() {
    {
        TForm1 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        setClientSize(window, QSize(820, 555));
        verifyNothingClipped(window);
    }
    const QFont before = QApplication::font();
    QFont large = before;
    large.setPointSizeF(before.pointSizeF() * 2);
    QApplication::setFont(large);
    {
        TForm1 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Also with the hidden controls of the other search mode shown.
        window.lblUnit->show();
        window.cbUnit->show();
        window.chkCO2eq->show();
        QCoreApplication::processEvents();
        verifyNothingClipped(window);
        QVERIFY(window.Panel3->height() > 0);
    }
    QApplication::setFont(before);
}

void MainWindowTest::menu() {
    TForm1 window;
    const QList<QAction*> menus = window.menuBar()->actions();
    QCOMPARE(menus.size(), 3);
    QCOMPARE(withoutMnemonic(menus[0]->text()), QStringLiteral("File"));
    QCOMPARE(withoutMnemonic(menus[1]->text()), QStringLiteral("Search mode"));
    QCOMPARE(withoutMnemonic(menus[2]->text()), QStringLiteral("Tools"));
    QCOMPARE(menus[0]->menu(), window.File1);
    QCOMPARE(menus[1]->menu(), window.Searchmode1);
    QCOMPARE(menus[2]->menu(), window.ools1);
    QCOMPARE(window.File1->actions(), QList<QAction*>{window.Exit1});
    QCOMPARE(window.Searchmode1->actions(), (QList<QAction*>{window.Normal1, window.Timeseries1}));
    QCOMPARE(window.ools1->actions(), QList<QAction*>{window.Options1});
    QCOMPARE(withoutMnemonic(window.Exit1->text()), QStringLiteral("Exit"));
    QCOMPARE(withoutMnemonic(window.Normal1->text()), QStringLiteral("Normal"));
    QCOMPARE(withoutMnemonic(window.Timeseries1->text()), QStringLiteral("Time series"));
    QCOMPARE(withoutMnemonic(window.Options1->text()), QStringLiteral("Options"));
}

void MainWindowTest::searchModeItemsFormARadioGroup() {
    TForm1 window;
    QVERIFY(window.Normal1->isChecked());
    QVERIFY(!window.Timeseries1->isChecked());
    window.Timeseries1->trigger();
    QVERIFY(window.Timeseries1->isChecked());
    QVERIFY(!window.Normal1->isChecked());
    window.Normal1->trigger();
    QVERIFY(window.Normal1->isChecked());
    // Choosing the item that is checked leaves it checked.
    window.Normal1->trigger();
    QVERIFY(window.Normal1->isChecked());
    QVERIFY(!window.Timeseries1->isChecked());
}

void MainWindowTest::exitClosesTheWindow() {
    TForm1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.Exit1->trigger();
    QVERIFY(!window.isVisible());
    QVERIFY(dialogs_.boxes.isEmpty());
}

void MainWindowTest::optionsShowsTheDialogWithoutBlocking() {
    TForm1 window;
    TfrmOptions dialog(&window);
    window.show();
    window.Options1->trigger();
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.isModal());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // The main window still takes input.
    window.Timeseries1->trigger();
    QVERIFY(window.Timeseries1->isChecked());
}

void MainWindowTest::stateAtStart() {
    TForm1 window;
    QCOMPARE(window.PartyCount, 0);
    QCOMPARE(window.dimensionFilter, DimensionFilter{});
    QCOMPARE(window.dimensionFilter.CAT_ID, -1);
    QCOMPARE(window.dimensionFilter.AWMS_ID, -1);
    QCOMPARE(window.variableProfile.ValueKind, std::optional<ValueKind>());
    QVERIFY(!window.variableProfile.HasOwnUnit);
    QVERIFY(!window.variableProfile.ConvertGcvToNcv);
    QCOMPARE(window.variableProfile.NcvFactor, 0.0);
    QVERIFY(!window.variableProfile.CanShowCo2Eq);
    QCOMPARE(window.variableProfile.Gwp, 0.0);
}

void MainWindowTest::resultViewIsReplaced() {
    TForm1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* first = new QFrame;
    window.setResultView(first);
    QPointer<QFrame> firstAlive(first);
    QCOMPARE(first->parentWidget(), window.Panel3);
    auto* second = new QFrame;
    window.setResultView(second);
    QVERIFY(firstAlive.isNull());
    QCOMPARE(window.ResultView, second);
    QCoreApplication::processEvents();
    QCOMPARE(second->geometry(), window.Panel3->contentsRect());
}

void MainWindowTest::errorInAHandlerReachesTheErrorBox() {
    TForm1 window;
    TfrmOptions dialog(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A handler whose work fails, wired the way every handler of the window is.
    connect(window.btSearch, &QPushButton::clicked, &window,
            guarded([] { throw DatabaseError(QStringLiteral("no such column: v.NAME2")); }));

    QTest::mouseClick(window.btSearch, Qt::LeftButton);
    QCOMPARE(dialogs_.boxes.size(), 1);
    QCOMPARE(dialogs_.boxes[0].kind, RecordingDialogs::Kind::Error);
    QCOMPARE(dialogs_.boxes[0].text, QStringLiteral("no such column: v.NAME2"));

    // The window is still there and answers.
    QVERIFY(window.isVisible());
    window.Options1->trigger();
    QVERIFY(dialog.isVisible());
    QTest::mouseClick(window.btSearch, Qt::LeftButton);
    QCOMPARE(dialogs_.boxes.size(), 2);
    window.Exit1->trigger();
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
