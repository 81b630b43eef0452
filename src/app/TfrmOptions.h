#pragma once

#include "core/DecimalPlaces.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TForm1;

// The display and conversion options of the whole run, as the options dialog last set
// them. A run starts with the choices kept in the user's settings at the end of the last
// one (UserSettings.h), else with these defaults.
struct DisplayOptions {
    // "As is" or a whole number of digits from 0 to 10.
    DecimalPlaces decimalPlaces;
    // Whether IEF values of the main fuel types are converted from GCV to NCV.
    bool convertGcvToNcv = true;
    // Whether a double click on the result table opens the source workbook: always off.
    bool openExcelFileOnDoubleClick = false;
};

// The options dialog: it edits the DisplayOptions it is given, which the main window
// reads at each search and variable click. It is not modal and keeps its values while
// hidden.
//
// Members named by their role; the object name keeps the given name:
//   generalOptionsGroup   GroupBox2
//   decimalPlacesLabel    Label10
class TfrmOptions : public QDialog {
    Q_OBJECT
public:
    // Edits `options` (nullptr: options of its own) and answers the Tools, Options
    // command of `mainWindow`, its parent, when there is one.
    explicit TfrmOptions(DisplayOptions* options = nullptr, TForm1* mainWindow = nullptr);
    ~TfrmOptions() override;

    // The decimal-places option as last accepted. Text still being typed in the box does
    // not count.
    DecimalPlaces decimalPlaces() const { return options_->decimalPlaces; }
    bool convertGcvToNcv() const { return options_->convertGcvToNcv; }
    bool openExcelFileOnDoubleClick() const { return options_->openExcelFileOnDoubleClick; }

    // Sets both options as a saved search gives them.
    void setOptions(const DecimalPlaces& decimalPlaces, bool convertGcvToNcv);

    // Shows the dialog without blocking, or brings it to the front when it is shown.
    void showOptions();
    void btCloseClick();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    // Takes the entry in the box if it is allowed, otherwise puts back the last value.
    void acceptDecimalEntry(const QString& entry);

    DisplayOptions ownOptions_;
    DisplayOptions* options_;

    QGroupBox* generalOptionsGroup = nullptr;
    QLabel* decimalPlacesLabel = nullptr;
    QComboBox* cbDecimal = nullptr;
    QCheckBox* chkGCV2NCV = nullptr;
    QCheckBox* chkOpenXLfile = nullptr;
    QPushButton* btClose = nullptr;
};

// The one options dialog, valid from the start of its creation to its end.
extern TfrmOptions* frmOptions;
