#pragma once

#include "core/DecimalPlaces.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The options dialog: the display and conversion options of the whole run. It is not
// modal and keeps its values while hidden; nothing is stored between runs.
class TfrmOptions : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOptions(QWidget* parent = nullptr);
    ~TfrmOptions() override;

    // The decimal-places option as last accepted. Text still being typed in the box
    // does not count.
    DecimalPlaces decimalPlaces() const { return decimalPlaces_; }
    // Whether IEF values of the main fuel types are converted from GCV to NCV.
    bool convertGcvToNcv() const;
    // The option before the dialog exists, and its state when the dialog is made.
    static constexpr bool convertGcvToNcvAtStart = true;
    // Whether a double click on the result table opens the source workbook: always off.
    bool openExcelFileOnDoubleClick() const;

    // Shows the dialog without blocking, or brings it to the front when it is shown.
    void showOptions();
    void btCloseClick();

    QGroupBox* GroupBox2 = nullptr;
    QLabel* Label10 = nullptr;
    QComboBox* cbDecimal = nullptr;
    QCheckBox* chkGCV2NCV = nullptr;
    QCheckBox* chkOpenXLfile = nullptr;
    QPushButton* btClose = nullptr;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    // Takes the entry in the box if it is allowed, otherwise puts back the last value.
    void acceptDecimalEntry(const QString& entry);

    DecimalPlaces decimalPlaces_;
};

// The one options dialog, valid from the start of its creation to its end.
extern TfrmOptions* frmOptions;
