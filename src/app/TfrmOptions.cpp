#include "app/TfrmOptions.h"

#include "app/ErrorReport.h"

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

TfrmOptions::TfrmOptions(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    frmOptions = this;
    setWindowTitle(QStringLiteral("Options"));
    // Closing the main window ends the program even while this dialog is shown.
    setAttribute(Qt::WA_QuitOnClose, false);

    GroupBox2 = new QGroupBox(QStringLiteral("General options"), this);
    Label10 = new QLabel(QStringLiteral("Decimal places:"), GroupBox2);

    cbDecimal = new QComboBox(GroupBox2);
    cbDecimal->setEditable(true);
    cbDecimal->setInsertPolicy(QComboBox::NoInsert);
    cbDecimal->addItems(DecimalPlaces::choices());
    cbDecimal->setCurrentIndex(-1);
    cbDecimal->setEditText(decimalPlaces_.text());
    cbDecimal->setMinimumWidth(49);
    cbDecimal->setToolTip(
        QStringLiteral("Number of digits for numerical values to be shown after decimal point"));
    Label10->setBuddy(cbDecimal);

    chkGCV2NCV = new QCheckBox(QStringLiteral("Convert IEF values from GCV to NCV"), GroupBox2);
    chkGCV2NCV->setChecked(convertGcvToNcvAtStart);

    chkOpenXLfile = new QCheckBox(QStringLiteral("Open Excel file on double click"), GroupBox2);
    chkOpenXLfile->setChecked(false);
    chkOpenXLfile->setEnabled(false);

    btClose = new QPushButton(QStringLiteral("Close"), this);
    btClose->setMinimumSize(73, 25);
    // Enter in the decimal-places box takes the entry; it does not close the dialog.
    btClose->setAutoDefault(false);

    auto* decimalRow = new QHBoxLayout;
    decimalRow->addWidget(Label10);
    decimalRow->addWidget(cbDecimal);
    decimalRow->addStretch(1);

    auto* groupLayout = new QVBoxLayout(GroupBox2);
    groupLayout->addLayout(decimalRow);
    groupLayout->addSpacing(12);
    groupLayout->addWidget(chkGCV2NCV);
    groupLayout->addWidget(chkOpenXLfile);
    groupLayout->addStretch(1);
    GroupBox2->setMinimumSize(217, 137);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(btClose);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(GroupBox2);
    layout->addLayout(buttonRow);
    // Not resizable: the dialog takes the size its contents need in the current font.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(btClose, cbDecimal);
    setTabOrder(cbDecimal, chkOpenXLfile);
    setTabOrder(chkOpenXLfile, chkGCV2NCV);
    btClose->setFocus();

    connect(btClose, &QPushButton::clicked, this, guarded([this] { btCloseClick(); }));
    connect(cbDecimal, &QComboBox::textActivated, this,
            [this](const QString& text) { runGuarded([&] { acceptDecimalEntry(text); }); });
    connect(cbDecimal->lineEdit(), &QLineEdit::editingFinished, this,
            guarded([this] { acceptDecimalEntry(cbDecimal->currentText()); }));
}

TfrmOptions::~TfrmOptions() {
    if (frmOptions == this)
        frmOptions = nullptr;
}

bool TfrmOptions::convertGcvToNcv() const {
    return chkGCV2NCV->isChecked();
}

bool TfrmOptions::openExcelFileOnDoubleClick() const {
    return chkOpenXLfile->isChecked();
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

void TfrmOptions::acceptDecimalEntry(const QString& entry) {
    if (const std::optional<DecimalPlaces> accepted = DecimalPlaces::accept(entry))
        decimalPlaces_ = *accepted;
    if (cbDecimal->currentText() != decimalPlaces_.text())
        cbDecimal->setEditText(decimalPlaces_.text());
}
