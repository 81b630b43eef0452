// The options dialog: its controls and defaults, the decimal-places entry, and values
// kept while the dialog is hidden.
#include "FocusChain.h"
#include "ProgramWindow.h"
#include "RecordingDialogs.h"
#include "app/TForm1.h"
#include "app/TfrmOptions.h"
#include "core/DecimalPlaces.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Types an entry into the decimal-places box, as a user would, without finishing it.
void typeEntry(TfrmOptions& dialog, const QString& entry) {
    // lineEdit() is null unless the combo box is editable, so this helper depends on what
    // controlsAndDefaults checks.
    QLineEdit* edit = Control<QComboBox>(dialog, "cbDecimal")->lineEdit();
    edit->selectAll();
    // Backspace empties the box by itself. keyClicks() with an empty string sends no key, so
    // without this step the "emptied" row would leave the old text in place.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, entry);
}

// Presses Return in the box. That is the point at which the tests expect the entry to be accepted
// or refused; until then decimalPlaces() gives the older value.
void finishEntry(TfrmOptions& dialog) {
    QTest::keyClick(Control<QComboBox>(dialog, "cbDecimal")->lineEdit(), Qt::Key_Return);
}

} // namespace

// Each test builds its own TfrmOptions on the stack and so starts from the defaults. Only the
// recorder of message boxes is shared between tests, and init() and cleanup(), which Qt Test runs
// around every test function, reset it.
class OptionsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void controlsAndDefaults();
    void tabOrder();
    void entryRules_data();
    void entryRules();
    void typedEntryAcceptedOrRefused_data();
    void typedEntryAcceptedOrRefused();
    void halfTypedEntryIsNotRead();
    void choiceFromTheList();
    void halfTypedEntrySettledWhenTheDialogCloses();
    void excelOptionCannotBeChecked();
    void valuesSurviveCloseAndReopen();
    void showingAgainBringsItToTheFront();

private:
    // Has to outlive the object behind installed_, which is constructed on it.
    RecordingDialogs dialogs_;
    // Owned here: made in init(), deleted in cleanup(), and null between tests.
    ScopedDialogs* installed_ = nullptr;
};

void OptionsTest::init() {
    installed_ = new ScopedDialogs(dialogs_);
    // A test that failed with a box still recorded would otherwise make the cleanup of the next
    // one fail too.
    dialogs_.boxes.clear();
}

void OptionsTest::cleanup() {
    delete installed_;
    installed_ = nullptr;
    // Comes last because a failing QVERIFY returns from the function at once; the recorder is
    // uninstalled by then. The check also means that no test here may leave a message box behind,
    // refused entries included.
    QVERIFY(dialogs_.boxes.isEmpty());
}

void OptionsTest::controlsAndDefaults() {
    TfrmOptions dialog;
    // Nothing in the test assigns the global frmOptions, so constructing the dialog must have set
    // it.
    QCOMPARE(frmOptions, &dialog);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Options"));
    QVERIFY(!dialog.isModal());
    QVERIFY(!dialog.isVisible());
    QCOMPARE(Control<QGroupBox>(dialog, "GroupBox2")->title(), QStringLiteral("General options"));
    QCOMPARE(Control<QLabel>(dialog, "Label10")->text(), QStringLiteral("Decimal places:"));

    QVERIFY(Control<QComboBox>(dialog, "cbDecimal")->isEditable());
    QStringList items;
    for (int i = 0; i < Control<QComboBox>(dialog, "cbDecimal")->count(); ++i)
        items.append(Control<QComboBox>(dialog, "cbDecimal")->itemText(i));
    // The order counts as well as the texts: "As is" is item 0, so the number n stands at index n
    // + 1. choiceFromTheList picks its items by these indexes.
    QCOMPARE(items, (QStringList{QStringLiteral("As is"), QStringLiteral("0"), QStringLiteral("1"),
                                 QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                 QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                                 QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10")}));
    QCOMPARE(Control<QComboBox>(dialog, "cbDecimal")->currentText(), QStringLiteral("As is"));
    // In an editable combo box currentText() is the text of the line edit, so it can read "As is"
    // while no item of the list is current. Hence text and index are checked separately.
    QCOMPARE(Control<QComboBox>(dialog, "cbDecimal")->currentIndex(), -1);
    QCOMPARE(dialog.decimalPlaces().text(), QStringLiteral("As is"));
    QCOMPARE(
        Control<QComboBox>(dialog, "cbDecimal")->toolTip(),
        QStringLiteral("Number of digits for numerical values to be shown after decimal point"));

    QCOMPARE(Control<QCheckBox>(dialog, "chkGCV2NCV")->text(),
             QStringLiteral("Convert IEF values from GCV to NCV"));
    QVERIFY(Control<QCheckBox>(dialog, "chkGCV2NCV")->isChecked());
    QVERIFY(dialog.convertGcvToNcv());
    QVERIFY(Control<QCheckBox>(dialog, "chkGCV2NCV")->toolTip().isEmpty());

    QCOMPARE(Control<QCheckBox>(dialog, "chkOpenXLfile")->text(),
             QStringLiteral("Open Excel file on double click"));
    QVERIFY(!Control<QCheckBox>(dialog, "chkOpenXLfile")->isChecked());
    QVERIFY(!Control<QCheckBox>(dialog, "chkOpenXLfile")->isEnabled());
    QCOMPARE(Control<QPushButton>(dialog, "btClose")->text(), QStringLiteral("Close"));

    // Not resizable: the smallest and the largest size are the same.
    dialog.show();
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
}

void OptionsTest::tabOrder() {
    TfrmOptions dialog;
    const QList<QWidget*> expected{
        Control<QPushButton>(dialog, "btClose"), Control<QComboBox>(dialog, "cbDecimal"),
        Control<QCheckBox>(dialog, "chkOpenXLfile"), Control<QCheckBox>(dialog, "chkGCV2NCV")};
    // Lists compare element by element, so a control in the wrong place fails just as a missing
    // one does.
    QCOMPARE(TabOrderOf(expected), expected);
}

// Each row is one entry and the text it is turned into, which need not be the text typed.
void OptionsTest::entryRules_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("accepted"); // empty: refused
    QTest::newRow("As is") << QStringLiteral("As is") << QStringLiteral("As is");
    // Case is ignored in the comparison, but the result carries the spelling of the list.
    QTest::newRow("as is, other case") << QStringLiteral("as IS") << QStringLiteral("As is");
    QTest::newRow("0") << QStringLiteral("0") << QStringLiteral("0");
    QTest::newRow("7") << QStringLiteral("7") << QStringLiteral("7");
    QTest::newRow("10") << QStringLiteral("10") << QStringLiteral("10");
    QTest::newRow("blanks around") << QStringLiteral(" 4 ") << QStringLiteral("4");
    // The number is written anew, so "03" comes back as "3" and matches an item of the list.
    QTest::newRow("leading zero") << QStringLiteral("03") << QStringLiteral("3");
    // Ten is still accepted two rows of numbers earlier, so 11 is the first whole number past the
    // range.
    QTest::newRow("11") << QStringLiteral("11") << QString();
    QTest::newRow("negative") << QStringLiteral("-1") << QString();
    // Refused although the number behind the sign lies within the range: an entry is digits only,
    // apart from blanks around it.
    QTest::newRow("plus sign") << QStringLiteral("+2") << QString();
    QTest::newRow("fraction") << QStringLiteral("2.5") << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("word") << QStringLiteral("two") << QString();
    QTest::newRow("half of As is") << QStringLiteral("As") << QString();
    // Larger than a 64-bit integer can hold; it must be refused and not wrap round to some number
    // within the range.
    QTest::newRow("huge") << QStringLiteral("99999999999999999999") << QString();
    // Unicode counts this character as a decimal digit with the value 3, so a check by
    // QChar::isDigit() alone would let it pass.
    QTest::newRow("Arabic-Indic digit") << QStringLiteral("\u0663") << QString();
}

// Puts the rules to DecimalPlaces::accept() directly, without a dialog, so a failure here lies in
// the rules and not in the handling of keys.
void OptionsTest::entryRules() {
    QFETCH(QString, entry);
    QFETCH(QString, accepted);
    const std::optional<DecimalPlaces> result = DecimalPlaces::accept(entry);
    if (accepted.isEmpty()) {
        QVERIFY(!result.has_value());
    } else {
        // Returns from the test when there is no value, which keeps the next line from
        // dereferencing an empty optional.
        QVERIFY(result.has_value());
        QCOMPARE(result->text(), accepted);
    }
}

// The "before" value is typed into the box like any other entry, so it has to be one that is
// accepted.
void OptionsTest::typedEntryAcceptedOrRefused_data() {
    QTest::addColumn<QString>("before"); // the value accepted before the entry
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("after");
    QTest::newRow("a number") << QStringLiteral("As is") << QStringLiteral("2")
                              << QStringLiteral("2");
    QTest::newRow("ten") << QStringLiteral("3") << QStringLiteral("10") << QStringLiteral("10");
    QTest::newRow("back to As is")
        << QStringLiteral("5") << QStringLiteral("As is") << QStringLiteral("As is");
    // 12 is past the limit of 10, so both the value and the box must go back to 3.
    QTest::newRow("too many") << QStringLiteral("3") << QStringLiteral("12") << QStringLiteral("3");
    QTest::newRow("negative") << QStringLiteral("As is") << QStringLiteral("-1")
                              << QStringLiteral("As is");
    QTest::newRow("text") << QStringLiteral("6") << QStringLiteral("abc") << QStringLiteral("6");
    QTest::newRow("emptied") << QStringLiteral("4") << QString() << QStringLiteral("4");
}

void OptionsTest::typedEntryAcceptedOrRefused() {
    QFETCH(QString, before);
    QFETCH(QString, entry);
    QFETCH(QString, after);
    TfrmOptions dialog;
    dialog.showOptions();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    typeEntry(dialog, before);
    finishEntry(dialog);
    // Makes sure of the starting point; otherwise a refused entry could seem to keep a value that
    // was never taken.
    QCOMPARE(dialog.decimalPlaces().text(), before);

    typeEntry(dialog, entry);
    finishEntry(dialog);
    QCOMPARE(dialog.decimalPlaces().text(), after);
    // After a refusal the box must show the accepted value again, not the refused text, so that
    // what is seen and what is read agree.
    QCOMPARE(Control<QComboBox>(dialog, "cbDecimal")->currentText(), after);
    // In a QDialog the Return key can press an auto-default push button, and Close is a push
    // button. Finishing an entry must not close the dialog.
    QVERIFY(dialog.isVisible());
}

void OptionsTest::halfTypedEntryIsNotRead() {
    TfrmOptions dialog;
    dialog.showOptions();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    typeEntry(dialog, QStringLiteral("4"));
    finishEntry(dialog);

    // The user starts to type another entry; a search reading the option meanwhile
    // gets the value accepted last, whatever the box shows.
    typeEntry(dialog, QStringLiteral("1"));
    QCOMPARE(dialog.decimalPlaces().text(), QStringLiteral("4"));
    // Adds a key without clearing the box first, so "1" grows to "15". The first would be a valid
    // entry and the second is out of range; neither may replace the 4 before Return.
    QTest::keyClicks(Control<QComboBox>(dialog, "cbDecimal")->lineEdit(), QStringLiteral("5"));
    QCOMPARE(Control<QComboBox>(dialog, "cbDecimal")->currentText(), QStringLiteral("15"));
    QCOMPARE(dialog.decimalPlaces().text(), QStringLiteral("4"));
    typeEntry(dialog, QStringLiteral("A"));
    QCOMPARE(dialog.decimalPlaces().text(), QStringLiteral("4"));
}

void OptionsTest::choiceFromTheList() {
    TfrmOptions dialog;
    dialog.showOptions();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A choice in the list raises the same signal as a click on an item.
    Control<QComboBox>(dialog, "cbDecimal")->setCurrentIndex(1);
    // Qt emits textActivated only when the user picks an item, not on setCurrentIndex(), so the
    // test has to raise it itself. Item 1 carries the text "0".
    emit Control<QComboBox>(dialog, "cbDecimal")
        ->textActivated(Control<QComboBox>(dialog, "cbDecimal")->itemText(1));
    QCOMPARE(dialog.decimalPlaces().text(), QStringLiteral("0"));
    Control<QComboBox>(dialog, "cbDecimal")->setCurrentIndex(0);
    emit Control<QComboBox>(dialog, "cbDecimal")
        ->textActivated(Control<QComboBox>(dialog, "cbDecimal")->itemText(0));
    QCOMPARE(dialog.decimalPlaces().text(), QStringLiteral("As is"));
}

void OptionsTest::halfTypedEntrySettledWhenTheDialogCloses() {
    TfrmOptions dialog;
    dialog.showOptions();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    typeEntry(dialog, QStringLiteral("8"));
    // No Return was pressed, so it is the closing that must accept the 8.
    QTest::mouseClick(Control<QPushButton>(dialog, "btClose"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.decimalPlaces().text(), QStringLiteral("8"));

    dialog.showOptions();
    typeEntry(dialog, QStringLiteral("88"));
    // Closes by close() instead of the button, as both ways must settle the entry. 88 is out of
    // range, so value and box fall back to the 8 accepted at the first closing.
    dialog.close();
    QCOMPARE(dialog.decimalPlaces().text(), QStringLiteral("8"));
    QCOMPARE(Control<QComboBox>(dialog, "cbDecimal")->currentText(), QStringLiteral("8"));
}

void OptionsTest::excelOptionCannotBeChecked() {
    TfrmOptions dialog;
    dialog.showOptions();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The box is disabled, so neither the mouse nor the space bar may change it; the getter must
    // agree with what the box shows.
    QTest::mouseClick(Control<QCheckBox>(dialog, "chkOpenXLfile"), Qt::LeftButton);
    QTest::keyClick(Control<QCheckBox>(dialog, "chkOpenXLfile"), Qt::Key_Space);
    QVERIFY(!Control<QCheckBox>(dialog, "chkOpenXLfile")->isChecked());
    QVERIFY(!dialog.openExcelFileOnDoubleClick());
}

void OptionsTest::valuesSurviveCloseAndReopen() {
    TForm1 window(nullptr);
    // Declared after the window it is given, so it is destroyed first.
    TfrmOptions dialog(nullptr, &window);
    window.show();
    QVERIFY(!dialog.isVisible());

    // The test never calls showOptions() here: triggering the window's menu action has to find the
    // dialog and show it.
    Control<QAction>(window, "Options1")->trigger();
    QVERIFY(dialog.isVisible());
    QVERIFY(window.isVisible());
    typeEntry(dialog, QStringLiteral("2"));
    finishEntry(dialog);
    // The box starts out checked, so one click turns the option off. A value that differs from the
    // default is needed to tell "kept" from "reset".
    QTest::mouseClick(Control<QCheckBox>(dialog, "chkGCV2NCV"), Qt::LeftButton);
    QVERIFY(!Control<QCheckBox>(dialog, "chkGCV2NCV")->isChecked());
    QTest::mouseClick(Control<QPushButton>(dialog, "btClose"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());

    // Hidden, the values are still there for the searches to read.
    QCOMPARE(dialog.decimalPlaces().text(), QStringLiteral("2"));
    QVERIFY(!dialog.convertGcvToNcv());

    // Shows the same dialog object a second time; the checks below fail if showing it sets the
    // controls back to their defaults.
    Control<QAction>(window, "Options1")->trigger();
    QVERIFY(dialog.isVisible());
    QCOMPARE(Control<QComboBox>(dialog, "cbDecimal")->currentText(), QStringLiteral("2"));
    QVERIFY(!Control<QCheckBox>(dialog, "chkGCV2NCV")->isChecked());
    QVERIFY(!Control<QCheckBox>(dialog, "chkOpenXLfile")->isChecked());
}

void OptionsTest::showingAgainBringsItToTheFront() {
    TForm1 window(nullptr);
    TfrmOptions dialog(nullptr, &window);
    window.show();
    Control<QAction>(window, "Options1")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    window.activateWindow();
    // The main window must really have become active first. Otherwise the last check could pass
    // merely because the dialog had never lost the focus.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // The dialog is still visible at this point, so showing it is not enough: it has to be
    // activated as well.
    Control<QAction>(window, "Options1")->trigger();
    QVERIFY(dialog.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(OptionsTest)
#include "tst_options.moc"
