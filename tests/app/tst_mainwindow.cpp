// The main window as built: the four panels and how they follow the window, the filter
// panel's controls, the menu, the state of a query at start, and the error report
// reached from one of its handlers.
#include "FocusChain.h"
#include "ProgramWindow.h"
#include "RecordingDialogs.h"
#include "app/ErrorReport.h"
#include "app/FilterLists.h"
#include "app/TForm1.h"
#include "app/TfrmOptions.h"
#include "core/Error.h"
#include "widgets/DataGrid.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The caption comes in by value, so the action keeps its marker while the copy loses it. Every '&'
// goes, a doubled one for a literal ampersand too, so this suits only captions that show none.
QString withoutMnemonic(QString text) {
    return text.remove(u'&');
}

// Sizes the window so that the area between the menu and the status bar has the given
// size.
void setClientSize(TForm1& window, QSize size) {
    // Adds the heights of the two bars to the wanted height, so the window must already be shown,
    // when the bars have their real heights. For 820 x 555 the window becomes 820 wide and 555
    // plus both bars high.
    window.resize(size.width(),
                  size.height() + window.menuBar()->height() + window.statusBar()->height());
    // The resize reaches the layouts through events. Without this the callers could measure the
    // panels at their former places.
    QCoreApplication::processEvents();
    // A failed check in a helper leaves only the helper: the test is marked as failed, but the
    // caller goes on with the size the window did get.
    QCOMPARE(window.centralWidget()->size(), size);
}

// Where a panel stands in the area between the menu and the status bar.
QRect panelPlace(TForm1& window, const char* name) {
    // A widget's own geometry is relative to its direct parent, which differs between panels held
    // by splitters. Mapping the corner into the central widget gives all panels one common origin,
    // so their edges can be compared. The panel must be a descendant of the central widget for
    // this.
    const QFrame* panel = Control<QFrame>(window, name);
    return {panel->mapTo(window.centralWidget(), QPoint(0, 0)), panel->size()};
}

// Every control of the filter panel gets at least the room its text needs.
void verifyNothingClipped(TForm1& window) {
    // The list names the controls whose size and place in the panel are checked. A control added
    // to the filter panel is covered only once it stands here.
    const QList<QWidget*> controls{
        Control<QLabel>(window, "Label7"),        Control<QComboBox>(window, "cbParty"),
        Control<QLabel>(window, "lblInvYear"),    Control<QComboBox>(window, "cbInvYear"),
        Control<QLabel>(window, "Label18"),       Control<QComboBox>(window, "cbSubmYear"),
        Control<QLabel>(window, "lblUnit"),       Control<QComboBox>(window, "cbUnit"),
        Control<QPushButton>(window, "btSearch"), Control<QCheckBox>(window, "chkCO2eq")};
    for (QWidget* widget : controls) {
        // The size hint follows the control's text and font, so the same check serves the normal
        // and the enlarged font without fixed pixel numbers.
        const QSize needed = widget->sizeHint();
        QVERIFY2(widget->width() >= needed.width() && widget->height() >= needed.height(),
                 qPrintable(widget->objectName()));
        // Inside the panel, and the controls of one row do not overlap.
        QVERIFY2(Control<QFrame>(window, "Panel4")->contentsRect().contains(widget->geometry()),
                 qPrintable(widget->objectName()));
    }
    // QRect's right and bottom are the last pixel inside the rectangle, so a strict "less than"
    // lets two controls touch but not share a pixel: right 99 and left 100 pass, left 99 fails.
    // Across go party, inventory year and button; down go party label, party, submission label and
    // submission year. The unit controls and the CO2-eq box are not compared with their
    // neighbours.
    QVERIFY(Control<QComboBox>(window, "cbParty")->geometry().right() <
            Control<QComboBox>(window, "cbInvYear")->geometry().left());
    QVERIFY(Control<QComboBox>(window, "cbInvYear")->geometry().right() <
            Control<QPushButton>(window, "btSearch")->geometry().left());
    QVERIFY(Control<QLabel>(window, "Label7")->geometry().bottom() <
            Control<QComboBox>(window, "cbParty")->geometry().top());
    QVERIFY(Control<QComboBox>(window, "cbParty")->geometry().bottom() <
            Control<QLabel>(window, "Label18")->geometry().top());
    QVERIFY(Control<QLabel>(window, "Label18")->geometry().bottom() <
            Control<QComboBox>(window, "cbSubmYear")->geometry().top());
}

} // namespace

// Each test builds its own window, so no test depends on what an earlier one clicked; only the
// recorded dialogs are shared, and they are emptied before each run. Qt Test finds the private
// slots by name: a slot ending in _data supplies the rows for the test of the same name.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around every test function, and for a data-driven test around
    // every row, so box counts start at zero for each row too.
    void init();
    void cleanup();

    void panelsAtDesignSize();
    void panelsFollowTheWindow();
    void splittersGiveTheTreeAndTheListMoreRoom();
    void filterPanelControls_data();
    void filterPanelControls();
    void filterPanelTabOrder();
    void filterListFill_data();
    void filterListFill();
    void longItemsShowWholeInTheDropDown();
    void nothingClipsUnderALargerFont();
    void menu();
    void searchModeItemsFormARadioGroup();
    void aboutTellsProgramDatabaseAndLibraries();
    void exitClosesTheWindow();
    void optionsShowsTheDialogWithoutBlocking();
    void stateAtStart();
    void resultViewIsReplaced();
    void viewsWithoutTextHaveAccessibleNames();
    void errorInAHandlerReachesTheErrorBox();

private:
    // The installed ScopedDialogs is built on this object, so the object has to outlive it. A test
    // reads the boxes here after the action that should have raised them.
    RecordingDialogs dialogs_;
    // Owned by hand from init to cleanup, and null outside a running test.
    ScopedDialogs* installed_ = nullptr;
};

void MainWindowTest::init() {
    // Emptied before the dialogs are installed, because tests compare the absolute number of boxes
    // and not the difference made by an action.
    dialogs_.boxes.clear();
    installed_ = new ScopedDialogs(dialogs_);
}

void MainWindowTest::cleanup() {
    delete installed_;
    installed_ = nullptr;
}

void MainWindowTest::panelsAtDesignSize() {
    TForm1 window(nullptr);
    // Constructing the window is enough to set the global Form1 to it; no separate creation step
    // is needed.
    QCOMPARE(Form1, &window);
    QCOMPARE(window.windowTitle(), QStringLiteral("Talvenor v3.1"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    setClientSize(window, QSize(820, 555));

    const QRect tree = panelPlace(window, "Panel1");
    const QRect variables = panelPlace(window, "Panel2");
    const QRect filter = panelPlace(window, "Panel4");
    const QRect result = panelPlace(window, "Panel3");
    // Positions and widths are compared exactly, but the heights of the upper panels only with a
    // lower bound, since the text height of the desktop's font may make them taller.
    QCOMPARE(tree.topLeft(), QPoint(0, 0));
    QCOMPARE(tree.width(), 369);
    QVERIFY(tree.height() >= 289);
    // The splitter's handle stands between the tree and the list.
    QVERIFY(variables.left() > tree.right());
    // With a width of 369 the tree's last column is 368, so the list may begin anywhere from 369
    // to 376. That leaves at most 7 pixels for the handle, whose width depends on the style.
    QVERIFY(variables.left() <= tree.right() + 8);
    QCOMPARE(variables.top(), 0);
    // The last column of an 820 pixel wide area is 819, as right() is inclusive; in the same way
    // the result area ends at row 554 of 555.
    QCOMPARE(variables.right(), 819);
    QVERIFY(variables.height() >= 185);
    QCOMPARE(filter.left(), variables.left());
    // Exactly one pixel further means no gap: there is no handle between the variable list and the
    // filter panel, unlike between the tree and the list or above the result area.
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
    TForm1 window(nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    setClientSize(window, QSize(820, 555));
    const QRect tree = panelPlace(window, "Panel1");
    const QRect variables = panelPlace(window, "Panel2");
    const QRect filter = panelPlace(window, "Panel4");
    const QRect result = panelPlace(window, "Panel3");
    const QRect search = Control<QPushButton>(window, "btSearch")->geometry();

    // The window grows by 1220 - 820 = 400 in width and 855 - 555 = 300 in height. The expected
    // rectangles below are the earlier ones with only their right or bottom edge moved by these
    // amounts, so a shifted top left corner fails as well.
    setClientSize(window, QSize(1220, 855));
    // The tree keeps its place and size.
    QCOMPARE(panelPlace(window, "Panel1"), tree);
    // The variable list and the filter panel widen; they keep their height.
    QCOMPARE(panelPlace(window, "Panel2"), variables.adjusted(0, 0, 400, 0));
    QCOMPARE(panelPlace(window, "Panel4"), filter.adjusted(0, 0, 400, 0));
    // The result area widens and grows downwards.
    QCOMPARE(panelPlace(window, "Panel3"), result.adjusted(0, 0, 400, 300));
    // The filter controls stay where they are in their panel.
    QCOMPARE(Control<QPushButton>(window, "btSearch")->geometry(), search);
}

void MainWindowTest::splittersGiveTheTreeAndTheListMoreRoom() {
    TForm1 window(nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    setClientSize(window, QSize(1220, 855));
    const QRect filter = panelPlace(window, "Panel4");

    auto* treeSplitter = Control<QSplitter>(window, "treeSplitter");
    const int handle = treeSplitter->handleWidth();
    // Splitter sizes do not include the handle. The two sizes and the handle have to add up to the
    // full 1220, because QSplitter scales sizes that do not fit the room, and the tree would then
    // not be exactly 600 wide.
    treeSplitter->setSizes({600, 1220 - 600 - handle});
    QCOMPARE(panelPlace(window, "Panel1").width(), 600);
    QCOMPARE(panelPlace(window, "Panel2").left(), 600 + handle);

    // A taller upper part goes to the variable list; the filter panel keeps its height.
    auto* resultSplitter = Control<QSplitter>(window, "resultSplitter");
    const QList<int> heights = resultSplitter->sizes();
    // Moving 100 pixels from the lower to the upper part keeps the sum unchanged, so the splitter
    // takes the values as they are. The sizes are read first because the starting heights depend
    // on the font.
    resultSplitter->setSizes({heights[0] + 100, heights[1] - 100});
    QCOMPARE(panelPlace(window, "Panel4").height(), filter.height());
    QCOMPARE(panelPlace(window, "Panel4").top(), filter.top() + 100);
    // The 1 steps from the filter panel's last row to the row after it, and the handle follows
    // before the result area begins.
    QCOMPARE(panelPlace(window, "Panel3").top(),
             panelPlace(window, "Panel4").bottom() + 1 + resultSplitter->handleWidth());
    verifyNothingClipped(window);
}

void MainWindowTest::filterPanelControls_data() {
    // The combo boxes have an empty caption because the test does not compare one for them. The
    // three rows that expect a hidden control are the unit label, the unit box and the CO2-eq box,
    // which normal mode, the mode at start, does not show.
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
    TForm1 window(nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The search starts at the filter panel and not at the window, so a control that exists but
    // was put into another panel counts as missing.
    auto* widget = Control<QFrame>(window, "Panel4")->findChild<QWidget*>(name);
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->isVisible(), shown);
    // The kind of control decides what is checked. Labels come first, then QAbstractButton, which
    // takes in both the push button and the check box; what is left must be a combo box, or the
    // null check fails.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        QCOMPARE(button->text(), caption);
    } else {
        auto* list = qobject_cast<QComboBox*>(widget);
        QVERIFY(list != nullptr);
        QVERIFY(!list->isEditable());
        QVERIFY(list->width() >= 137);
    }
    if (auto* check = qobject_cast<QCheckBox*>(widget))
        QVERIFY(!check->isChecked());
    QVERIFY(Control<QPushButton>(window, "btSearch")->font().bold());
    QCOMPARE(Control<QComboBox>(window, "cbUnit")->count(), 0);
}

void MainWindowTest::filterPanelTabOrder() {
    TForm1 window(nullptr);
    // The list serves twice: it tells the helper which widgets to look at, and it is the order
    // expected back. The unit box and the CO2-eq box have their places in it although they are
    // hidden at start, so the order is already right when time-series mode shows them.
    const QList<QWidget*> expected{
        Control<QComboBox>(window, "cbParty"),    Control<QComboBox>(window, "cbInvYear"),
        Control<QComboBox>(window, "cbSubmYear"), Control<QComboBox>(window, "cbUnit"),
        Control<QCheckBox>(window, "chkCO2eq"),   Control<QPushButton>(window, "btSearch")};
    QCOMPARE(TabOrderOf(expected), expected);
}

void MainWindowTest::filterListFill_data() {
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("current");
    const QStringList years{QStringLiteral("ALL"), QStringLiteral("2019"), QStringLiteral("2021")};
    // The selected number is an index, and -1 stands for the last item: with three items it gives
    // index 2, "2021", and with a single item index 0, "ALL".
    QTest::newRow("first") << years << 0 << QStringLiteral("ALL");
    QTest::newRow("last") << years << -1 << QStringLiteral("2021");
    QTest::newRow("last of one") << QStringList{QStringLiteral("ALL")} << -1
                                 << QStringLiteral("ALL");
}

void MainWindowTest::filterListFill() {
    QFETCH(QStringList, items);
    QFETCH(int, selected);
    QFETCH(QString, current);
    TForm1 window(nullptr);
    // A first fill leaves an item behind for the second to replace. If the second fill appended
    // instead, the three years would give a count of 4.
    FillFilterList(*Control<QComboBox>(window, "cbSubmYear"), {QStringLiteral("old")}, 0);
    FillFilterList(*Control<QComboBox>(window, "cbSubmYear"), items, selected);
    QCOMPARE(Control<QComboBox>(window, "cbSubmYear")->count(), items.size());
    QCOMPARE(Control<QComboBox>(window, "cbSubmYear")->currentText(), current);
}

void MainWindowTest::longItemsShowWholeInTheDropDown() {
    TForm1 window(nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    setClientSize(window, QSize(820, 555));
    // Measured before the long name goes in: the box in the panel must keep this width, and only
    // its drop-down list may widen. A box that grew with its items would push its neighbours
    // aside.
    const int width = Control<QComboBox>(window, "cbParty")->width();
    const QString longName = QStringLiteral("United Kingdom of Great Britain and Northern Ireland");
    FillFilterList(*Control<QComboBox>(window, "cbParty"), {QStringLiteral("ALL"), longName}, 0);
    QCoreApplication::processEvents();
    QCOMPARE(Control<QComboBox>(window, "cbParty")->width(), width);
    // Strictly wider than the bare text, as the list also needs some room around it. The text is
    // measured with the list's own font, the one it is drawn in.
    QVERIFY(
        Control<QComboBox>(window, "cbParty")->view()->minimumWidth() >
        Control<QComboBox>(window, "cbParty")->view()->fontMetrics().horizontalAdvance(longName));
}

void MainWindowTest::nothingClipsUnderALargerFont() {
    {
        TForm1 window(nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        setClientSize(window, QSize(820, 555));
        verifyNothingClipped(window);
    }
    // The application font is shared by the whole process, so it is kept here and set back at the
    // end; otherwise the tests that follow would measure their windows in the doubled font.
    const QFont before = QApplication::font();
    QFont large = before;
    large.setPointSizeF(before.pointSizeF() * 2);
    QApplication::setFont(large);
    {
        // Built only after the font was changed, and after the first window is gone, so this
        // window is laid out with the large font from the beginning.
        TForm1 window(nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Also with the hidden controls of the other search mode shown.
        Control<QLabel>(window, "lblUnit")->show();
        Control<QComboBox>(window, "cbUnit")->show();
        Control<QCheckBox>(window, "chkCO2eq")->show();
        QCoreApplication::processEvents();
        verifyNothingClipped(window);
        // The taller filter panel takes its room from the rest of the window; the result area must
        // not be squeezed to nothing by it.
        QVERIFY(Control<QFrame>(window, "Panel3")->height() > 0);
    }
    QApplication::setFont(before);
}

void MainWindowTest::menu() {
    TForm1 window(nullptr);
    const QList<QAction*> menus = window.menuBar()->actions();
    // The count is checked before the entries, so the indexes used below are valid. An added menu
    // fails here and not at some unrelated caption.
    QCOMPARE(menus.size(), 5);
    QCOMPARE(withoutMnemonic(menus[0]->text()), QStringLiteral("File"));
    QCOMPARE(withoutMnemonic(menus[1]->text()), QStringLiteral("Search mode"));
    QCOMPARE(withoutMnemonic(menus[2]->text()), QStringLiteral("View"));
    QCOMPARE(withoutMnemonic(menus[3]->text()), QStringLiteral("Tools"));
    QCOMPARE(menus[0]->menu(), Control<QMenu>(window, "File1"));
    QCOMPARE(menus[1]->menu(), Control<QMenu>(window, "Searchmode1"));
    QCOMPARE(menus[2]->menu(), Control<QMenu>(window, "View1"));
    QCOMPARE(menus[3]->menu(), Control<QMenu>(window, "ools1"));
    // The extra parentheses around the list are needed because QCOMPARE is a macro: commas inside
    // braces alone would split the list into several macro arguments.
    QCOMPARE(
        Control<QMenu>(window, "View1")->actions(),
        (QList<QAction*>{Control<QAction>(window, "Chart1"), Control<QAction>(window, "SaveChart1"),
                         Control<QAction>(window, "CopyChart1")}));
    QCOMPARE(withoutMnemonic(menus[4]->text()), QStringLiteral("Help"));
    QCOMPARE(menus[4]->menu(), Control<QMenu>(window, "Help1"));
    QCOMPARE(Control<QMenu>(window, "Help1")->actions(),
             QList<QAction*>{Control<QAction>(window, "About1")});
    // Open..., Open Recent, a separator, Repeat last search, Export, the saved searches and
    // Copy with context, a separator, then Exit.
    const QList<QAction*> fileItems = Control<QMenu>(window, "File1")->actions();
    // The ten places are 0 and 1 for opening, 2 a separator, 3 to 7 the five entries taken by
    // mid(3, 5), 8 a separator and 9 Exit. A new entry shifts the indexes after it, so the count
    // and those numbers change together.
    QCOMPARE(fileItems.size(), 10);
    QCOMPARE(fileItems[0], Control<QAction>(window, "OpenDatabase1"));
    QCOMPARE(fileItems[1]->menu(), Control<QMenu>(window, "OpenRecent1"));
    QVERIFY(fileItems[2]->isSeparator());
    QCOMPARE(fileItems.mid(3, 5), (QList<QAction*>{Control<QAction>(window, "RepeatLastSearch1"),
                                                   Control<QAction>(window, "Export1"),
                                                   Control<QAction>(window, "SaveSearch1"),
                                                   Control<QAction>(window, "OpenSearch1"),
                                                   Control<QAction>(window, "CopyWithContext1")}));
    QVERIFY(fileItems[8]->isSeparator());
    QCOMPARE(fileItems[9], Control<QAction>(window, "Exit1"));
    QCOMPARE(Control<QMenu>(window, "Searchmode1")->actions(),
             (QList<QAction*>{Control<QAction>(window, "Normal1"),
                              Control<QAction>(window, "Timeseries1")}));
    QCOMPARE(Control<QMenu>(window, "ools1")->actions(),
             QList<QAction*>{Control<QAction>(window, "Options1")});
    QCOMPARE(withoutMnemonic(Control<QAction>(window, "Exit1")->text()), QStringLiteral("Exit"));
    QCOMPARE(withoutMnemonic(Control<QAction>(window, "Normal1")->text()),
             QStringLiteral("Normal"));
    QCOMPARE(withoutMnemonic(Control<QAction>(window, "Timeseries1")->text()),
             QStringLiteral("Time series"));
    QCOMPARE(withoutMnemonic(Control<QAction>(window, "Options1")->text()),
             QStringLiteral("Options"));
}

void MainWindowTest::aboutTellsProgramDatabaseAndLibraries() {
    // Three records, one of them with a text value.
    ProgramWindow program(
        ReadFixtureSql(u"startup_catalogue"_s) +
        u"\nINSERT INTO Record (id, variable_id) VALUES (1, 1), (2, 1), (3, 2);\n"_s);
    Control<QAction>(program.window(), "About1")->trigger();
    // Exactly one box also means that opening the database raised none.
    QCOMPARE(dialogs_.boxes.size(), 1);
    QCOMPARE(dialogs_.boxes[0].kind, RecordingDialogs::Kind::Message);
    const QString text = dialogs_.boxes[0].text;
    // The expected size and time are read from the program's own database file and formatted with
    // the default locale, so the comparison does not depend on the language settings of the
    // machine.
    const QFileInfo file(program.folder().databaseFile());
    // The count of 3 comes from the records inserted above. For SQLite and libmdb only the
    // beginning of the version text is wanted, so a newer library does not break the test, while
    // Qt must show the version it runs with.
    for (const QString& fact :
         {u"Talvenor 3.1"_s, file.absoluteFilePath(), QLocale().formattedDataSize(file.size()),
          QLocale().toString(file.lastModified(), QLocale::ShortFormat), u"3 records"_s,
          u"Qt "_s + QString::fromLatin1(qVersion()), u"SQLite 3."_s, u"libmdb "_s})
        QVERIFY2(text.contains(fact), qPrintable(fact + u" in: "_s + text));
}

void MainWindowTest::searchModeItemsFormARadioGroup() {
    TForm1 window(nullptr);
    // Triggering an action works without opening its menu, so the window need not be shown. Both
    // items are checked after each step, since a group that is not exclusive could leave both set.
    QVERIFY(Control<QAction>(window, "Normal1")->isChecked());
    QVERIFY(!Control<QAction>(window, "Timeseries1")->isChecked());
    Control<QAction>(window, "Timeseries1")->trigger();
    QVERIFY(Control<QAction>(window, "Timeseries1")->isChecked());
    QVERIFY(!Control<QAction>(window, "Normal1")->isChecked());
    Control<QAction>(window, "Normal1")->trigger();
    QVERIFY(Control<QAction>(window, "Normal1")->isChecked());
    // Choosing the item that is checked leaves it checked.
    Control<QAction>(window, "Normal1")->trigger();
    QVERIFY(Control<QAction>(window, "Normal1")->isChecked());
    QVERIFY(!Control<QAction>(window, "Timeseries1")->isChecked());
}

void MainWindowTest::exitClosesTheWindow() {
    TForm1 window(nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Control<QAction>(window, "Exit1")->trigger();
    QVERIFY(!window.isVisible());
    // No box means that Exit closes without asking or reporting anything.
    QVERIFY(dialogs_.boxes.isEmpty());
}

void MainWindowTest::optionsShowsTheDialogWithoutBlocking() {
    TForm1 window(nullptr);
    TfrmOptions dialog(nullptr, &window);
    window.show();
    // A dialog run in its own event loop would hold the test inside this call. That the next lines
    // are reached with the dialog still visible is part of what is tested.
    Control<QAction>(window, "Options1")->trigger();
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.isModal());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // The main window still takes input.
    Control<QAction>(window, "Timeseries1")->trigger();
    QVERIFY(Control<QAction>(window, "Timeseries1")->isChecked());
}

void MainWindowTest::stateAtStart() {
    TForm1 window(nullptr);
    QCOMPARE(window.PartyCount(), 0);
    QCOMPARE(window.dimensionFilter(), DimensionFilter{});
    QCOMPARE(window.dimensionFilter().CAT_ID, -1);
    QCOMPARE(window.dimensionFilter().AWMS_ID, -1);
    // Empty means that no variable has been profiled yet. This differs from ValueKind::String,
    // which a profiled variable without a value type gets. In the same way the factor Gwp is 0
    // here but 1 for a profiled variable without a warming potential.
    QCOMPARE(window.variableProfile().ValueKind, std::optional<ValueKind>());
    QVERIFY(!window.variableProfile().HasOwnUnit);
    QVERIFY(!window.variableProfile().ConvertGcvToNcv);
    QCOMPARE(window.variableProfile().NcvFactor, 0.0);
    QVERIFY(!window.variableProfile().CanShowCo2Eq);
    QCOMPARE(window.variableProfile().Gwp, 0.0);
}

void MainWindowTest::resultViewIsReplaced() {
    TForm1 window(nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* first = new QFrame;
    window.setResultView(first);
    // The window owns a view once it is set and deletes it when another takes its place, so the
    // plain pointer must not be used after the second call. The QPointer turns null at the
    // deletion and can still be asked.
    QPointer<QFrame> firstAlive(first);
    QCOMPARE(first->parentWidget(), Control<QFrame>(window, "Panel3"));
    auto* second = new QFrame;
    window.setResultView(second);
    // Checked before any events are processed, so the old view has to be deleted at once and not
    // merely marked for later deletion.
    QVERIFY(firstAlive.isNull());
    QCOMPARE(window.ResultView(), second);
    // The new view gets its place from the panel's layout, which needs the events to run first.
    QCoreApplication::processEvents();
    QCOMPARE(second->geometry(), Control<QFrame>(window, "Panel3")->contentsRect());
}

// A screen reader says what a view or a button without a text of its own is.
void MainWindowTest::viewsWithoutTextHaveAccessibleNames() {
    ProgramWindow program(ReadFixtureSql(QStringLiteral("search-window")));
    TForm1& window = program.window();
    // For the variable list it is the inner view that takes the focus, not the grid around it, so
    // that view has to carry the name.
    QList<QWidget*> named{
        Control<QWidget>(window, "dxDBTreeList1"), Control<DataGrid>(window, "grVars")->view(),
        Control<QWidget>(window, "edVariableFilter"), Control<QWidget>(window, "lstAllVariables"),
        Control<QWidget>(window, "chartView")};
    for (QWidget* widget : named)
        QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
    // The result view of each mode, which a switch replaces.
    for (const char* mode : {"Normal1", "Timeseries1"}) {
        // Switching replaces the result view, so the views are collected afresh after each switch;
        // pointers kept from the previous mode would be dangling.
        Control<QAction>(window, mode)->trigger();
        QList<QWidget*> views;
        // Only direct children are taken, because headers are item views too and a deeper search
        // would demand names for such inner parts. The view inside a grid is not a direct child
        // and is added separately below.
        for (QAbstractItemView* view :
             window.ResultView()->findChildren<QAbstractItemView*>(Qt::FindDirectChildrenOnly))
            views << view;
        if (auto* grid = window.ResultView()->findChild<DataGrid*>())
            views << grid->view();
        // Without this an empty list would pass, as the loop after it would have nothing to check.
        QVERIFY(!views.isEmpty());
        for (QWidget* view : views)
            QVERIFY2(!view->accessibleName().isEmpty(), mode);
    }
    // The buttons of the window and its panes say what they do in their text (one that
    // shows only with an offer takes the offer's text).
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (qobject_cast<const QPushButton*>(button) != nullptr && !button->isHidden())
            QVERIFY2(!button->text().isEmpty() || !button->accessibleName().isEmpty(),
                     qPrintable(button->objectName()));
}

void MainWindowTest::errorInAHandlerReachesTheErrorBox() {
    TForm1 window(nullptr);
    TfrmOptions dialog(nullptr, &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A handler whose work fails, wired the way every handler of the window is.
    connect(Control<QPushButton>(window, "btSearch"), &QPushButton::clicked, &window,
            Guarded([] { throw DatabaseError(QStringLiteral("no such column: v.NAME2")); }));

    // Guarded has to catch the error before the signal returns, because Qt does not support
    // exceptions passing through its signal delivery. The recorded box does not wait for an
    // answer, so it can be counted right after the click.
    QTest::mouseClick(Control<QPushButton>(window, "btSearch"), Qt::LeftButton);
    QCOMPARE(dialogs_.boxes.size(), 1);
    QCOMPARE(dialogs_.boxes[0].kind, RecordingDialogs::Kind::Error);
    QCOMPARE(dialogs_.boxes[0].text, QStringLiteral("no such column: v.NAME2"));

    // The window is still there and answers.
    QVERIFY(window.isVisible());
    Control<QAction>(window, "Options1")->trigger();
    QVERIFY(dialog.isVisible());
    // The same click fails again and gives a second box: the first error has neither cut the
    // connection nor silenced later reports.
    QTest::mouseClick(Control<QPushButton>(window, "btSearch"), Qt::LeftButton);
    QCOMPARE(dialogs_.boxes.size(), 2);
    Control<QAction>(window, "Exit1")->trigger();
    QVERIFY(!window.isVisible());
}

// Supplies main with a QApplication, which the widgets need, and runs the slots. The moc output is
// included after it because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
