/*
 * Builds the options dialog and keeps its controls and one DisplayOptions object in step. The
 * constructor fills the controls from that object and only then connects their signals, so that
 * the filling writes nothing back. Later changes are stored at once, without an OK or Cancel step.
 * Decimal-places text, whether picked, typed or restored, goes through acceptDecimalEntry, which
 * either stores it or puts the stored text back. The main window opens the dialog and hands it
 * restored options through signals.
 */
#include "app/TfrmOptions.h"

#include "app/ErrorReport.h"
#include "app/TForm1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmOptions* frmOptions = nullptr;

namespace {

// Returns the pointer it was given, with its own type, so that a control can be created, named and
// assigned in one expression.
template <class Control> Control* named(Control* control, const QString& name) {
    control->setObjectName(name);
    return control;
}

} // namespace

// A caller's options object is edited in place and not owned, so it has to outlive the dialog.
// Without one, options_ points to the dialog's own member and the rest of the code needs no null
// check.
TfrmOptions::TfrmOptions(DisplayOptions* options, TForm1* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      options_(options != nullptr ? options : &ownOptions_) {
    frmOptions = this;
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Options"));
    // Closing the main window ends the program even while this dialog is shown.
    setAttribute(Qt::WA_QuitOnClose, false);

    generalOptionsGroup =
        named(new QGroupBox(QStringLiteral("General options"), this), QStringLiteral("GroupBox2"));
    decimalPlacesLabel = named(new QLabel(QStringLiteral("Decimal places:"), generalOptionsGroup),
                               QStringLiteral("Label10"));

    cbDecimal = named(new QComboBox(generalOptionsGroup), QStringLiteral("cbDecimal"));
    cbDecimal->setEditable(true);
    cbDecimal->setInsertPolicy(QComboBox::NoInsert);
    cbDecimal->addItems(DecimalPlaces::choices());
    // addItems makes the first choice current in an empty box. Clearing the index first lets the
    // box show the stored option instead of that choice.
    cbDecimal->setCurrentIndex(-1);
    cbDecimal->setEditText(options_->decimalPlaces.text());
    cbDecimal->setMinimumWidth(49);
    cbDecimal->setToolTip(
        QStringLiteral("Number of digits for numerical values to be shown after decimal point"));
    decimalPlacesLabel->setBuddy(cbDecimal);

    chkGCV2NCV = named(
        new QCheckBox(QStringLiteral("Convert IEF values from GCV to NCV"), generalOptionsGroup),
        QStringLiteral("chkGCV2NCV"));
    chkGCV2NCV->setChecked(options_->convertGcvToNcv);

    chkOpenXLfile =
        named(new QCheckBox(QStringLiteral("Open Excel file on double click"), generalOptionsGroup),
              QStringLiteral("chkOpenXLfile"));
    chkOpenXLfile->setChecked(options_->openExcelFileOnDoubleClick);
    // The user cannot change this box, so its toggled connection below runs only if code changes
    // the check mark.
    chkOpenXLfile->setEnabled(false);

    btClose = named(new QPushButton(QStringLiteral("Close"), this), QStringLiteral("btClose"));
    btClose->setMinimumSize(73, 25);
    // Enter in the decimal-places box takes the entry; it does not close the dialog.
    btClose->setAutoDefault(false);

    auto* decimalRow = new QHBoxLayout;
    decimalRow->addWidget(decimalPlacesLabel);
    decimalRow->addWidget(cbDecimal);
    decimalRow->addStretch(1);

    auto* groupLayout = new QVBoxLayout(generalOptionsGroup);
    groupLayout->addLayout(decimalRow);
    groupLayout->addSpacing(12);
    groupLayout->addWidget(chkGCV2NCV);
    groupLayout->addWidget(chkOpenXLfile);
    groupLayout->addStretch(1);
    generalOptionsGroup->setMinimumSize(217, 137);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(btClose);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(generalOptionsGroup);
    layout->addLayout(buttonRow);
    // Not resizable: the dialog takes the size its contents need in the current font.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(btClose, cbDecimal);
    setTabOrder(cbDecimal, chkOpenXLfile);
    setTabOrder(chkOpenXLfile, chkGCV2NCV);
    btClose->setFocus();

    connect(btClose, &QPushButton::clicked, this, Guarded([this] { btCloseClick(); }));
    // A choice from the list arrives here, while typed text arrives through editingFinished, on
    // Enter or when the box loses focus. Half-typed text therefore does not reach the options with
    // each key.
    connect(cbDecimal, &QComboBox::textActivated, this,
            [this](const QString& text) { RunGuarded([&] { acceptDecimalEntry(text); }); });
    connect(cbDecimal->lineEdit(), &QLineEdit::editingFinished, this,
            Guarded([this] { acceptDecimalEntry(cbDecimal->currentText()); }));
    connect(chkGCV2NCV, &QCheckBox::toggled, this,
            [this](bool checked) { options_->convertGcvToNcv = checked; });
    connect(chkOpenXLfile, &QCheckBox::toggled, this,
            [this](bool checked) { options_->openExcelFileOnDoubleClick = checked; });
    if (mainWindow != nullptr) {
        connect(mainWindow, &TForm1::optionsRequested, this, Guarded([this] { showOptions(); }));
        connect(mainWindow, &TForm1::optionsRestored, this,
                [this](const DecimalPlaces& decimalPlaces, bool convertGcvToNcv) {
                    setOptions(decimalPlaces, convertGcvToNcv);
                });
    }
}

// The global pointer is cleared only if it still names this dialog, so that destroying an older
// dialog does not unset a newer one.
TfrmOptions::~TfrmOptions() {
    if (frmOptions == this)
        frmOptions = nullptr;
}

void TfrmOptions::setOptions(const DecimalPlaces& decimalPlaces, bool convertGcvToNcv) {
    // Both values go through the controls' own paths: the entry is checked like a typed one, and
    // the check box stores its value through toggled, which is emitted only when the state
    // changes.
    acceptDecimalEntry(decimalPlaces.text());
    chkGCV2NCV->setChecked(convertGcvToNcv);
}

void TfrmOptions::showOptions() {
    show();
    raise();
    activateWindow();
}

void TfrmOptions::btCloseClick() {
    close();
}

void TfrmOptions::hideEvent(QHideEvent* event) {
    // An entry left half-typed when the dialog goes away is settled now.
    acceptDecimalEntry(cbDecimal->currentText());
    QDialog::hideEvent(event);
}

// A refused entry leaves the option as it was, and the box returns to it: with 3 stored, refused
// text is replaced by 3. An accepted entry is also rewritten if its stored form reads differently
// from what was typed. Setting the edit text does not emit editingFinished, so this does not call
// itself again.
void TfrmOptions::acceptDecimalEntry(const QString& entry) {
    if (const std::optional<DecimalPlaces> accepted = DecimalPlaces::accept(entry))
        options_->decimalPlaces = *accepted;
    if (cbDecimal->currentText() != options_->decimalPlaces.text())
        cbDecimal->setEditText(options_->decimalPlaces.text());
}
