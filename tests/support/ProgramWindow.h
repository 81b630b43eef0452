#pragma once

// The one driver of window tests: the program made as start-up makes it, on a database
// written from a fixture script into a program folder, and the window's controls found
// by their object names. Header-only: it needs the app layer, which only the window
// tests link.

#include "ProgramFolder.h"
#include "RecordingDialogs.h"
#include "WindowControls.h"

#include "app/ShownResult.h"
#include "app/Startup.h"
#include "app/TForm1.h"
#include "app/TfrmOptions.h"
#include "database/Tdm.h"
#include "timeseries/TfrTSGrid.h"
#include "widgets/DataGrid.h"
#include "widgets/StringGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <stdexcept>

// Picks the item with this text in a list, as a user would pick it.
inline void Choose(QComboBox& list, const QString& text) {
    const int index = list.findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    list.setCurrentIndex(index);
}

// Switches the window to the mode with the item of the menu "Search mode".
inline void ChooseSearchMode(TForm1& window, SearchMode mode) {
    Control<QAction>(window, mode == SearchMode::TimeSeries ? "Timeseries1" : "Normal1")->trigger();
}

class ProgramWindow {
public:
    // Start-up on the database made from the script: the data module, the main window,
    // created and shown, and the options dialog. Any box that start-up shows on the way
    // is a failure of the fixture, thrown with its text.
    explicit ProgramWindow(const QString& sql) {
        useTestUserSettings();
        folder_.writeDatabaseFromSql(sql);
        RecordingDialogs creation;
        std::optional<int> status;
        {
            ScopedDialogs installed(creation);
            status = startup_.create();
        }
        if (!creation.boxes.isEmpty())
            throw std::runtime_error("start-up said: " + creation.boxes.first().text.toStdString());
        if (status.has_value())
            throw std::runtime_error("start-up ended");
        if (!QTest::qWaitForWindowExposed(&window()))
            throw std::runtime_error("the main window is not shown");
    }

    TForm1& window() { return *startup_.mainWindow(); }
    Tdm& dm() { return *startup_.dataModule(); }
    TfrmOptions& options() { return *startup_.optionsDialog(); }
    const ProgramFolder& folder() const { return folder_; }

    // A control of the main window or the options dialog by its object name.
    template <class Widget> Widget* control(const char* name) {
        return ::Control<Widget>(window(), name);
    }

    // The grid of the time-series frame in the result area; nullptr in normal mode.
    StringGrid* timeSeriesGrid() {
        auto* frame = ShownResult(window().ResultView()).timeSeries();
        return frame != nullptr ? frame->AdvStringGrid1 : nullptr;
    }

    // A click on the variable with this ID in the variable list.
    void clickVariable(qint64 id) {
        // The list follows the dataset's current row; the click then lands on that row.
        QVERIFY(dm().qrVars.locate(QStringLiteral("ID"), {id}));
        QTreeView& list = *control<DataGrid>("grVars")->view();
        list.scrollTo(list.currentIndex());
        const QRect row = list.visualRect(list.currentIndex());
        QVERIFY(row.isValid());
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(dm().qrVars.asInteger(QStringLiteral("ID")), id);
    }

    // The Search button.
    void search() { control<QPushButton>("btSearch")->click(); }

    // An entry typed into the options dialog's decimal-places box, then Enter.
    void typeDecimalPlaces(const QString& entry) {
        QLineEdit* edit = control<QComboBox>("cbDecimal")->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, entry);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(options().decimalPlaces().text(), entry);
    }

private:
    // The user's settings that start-up restores (window, options, the last search's
    // filters, recent files) come from a folder of this test program's own, made afresh
    // for each run of it, so that no other test and no earlier run shows through.
    static void useTestUserSettings() {
        static QTemporaryDir folder;
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    }

    ProgramFolder folder_;
    Startup startup_{folder_.path()};
};
