#pragma once

// The main window on a fixture database, made the way the program makes it: the data
// module, the options dialog and the window, the window's creation run.

#include "ProgramFolder.h"

#include "app/ErrorReport.h"
#include "app/TForm1.h"
#include "app/TfrmOptions.h"
#include "database/Tdm.h"
#include "timeseries/TfrTSGrid.h"
#include "widgets/DataGrid.h"
#include "widgets/StringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <stdexcept>

class TimeSeriesWindow {
public:
    explicit TimeSeriesWindow(const QString& sql) {
        folder_.writeDatabaseFromSql(sql);
        module_ = std::make_unique<Tdm>(folder_.path());
        module_->DataModuleCreate();
        window_ = std::make_unique<TForm1>();
        options_ = std::make_unique<TfrmOptions>(window_.get());
        window_->FormCreate();
        window_->show();
        if (!QTest::qWaitForWindowExposed(window_.get()))
            throw std::runtime_error("the main window is not shown");
    }
    ~TimeSeriesWindow() {
        options_.reset();
        window_.reset();
        module_.reset();
    }

    TForm1& form() { return *window_; }
    Tdm& data() { return *module_; }
    TfrmOptions& options() { return *options_; }

    // The grid of the time-series frame in the result area; nullptr in normal mode.
    StringGrid* grid() {
        auto* frame = qobject_cast<TfrTSGrid*>(window_->ResultView);
        return frame != nullptr ? frame->AdvStringGrid1 : nullptr;
    }

    // A click on the variable with this ID in the variable list.
    void clickVariable(qint64 id) {
        // The list follows the dataset's current row; the click then lands on that row.
        QVERIFY(module_->qrVars.locate(QStringLiteral("ID"), {id}));
        QTreeView& list = *window_->grVars->view();
        list.scrollTo(list.currentIndex());
        const QRect row = list.visualRect(list.currentIndex());
        QVERIFY(row.isValid());
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(module_->qrVars.asInteger(QStringLiteral("ID")), id);
    }

    // The Search button.
    void search() { window_->btSearch->click(); }

    // An entry typed into the options dialog's decimal-places box, then Enter.
    void typeDecimalPlaces(const QString& entry) {
        QLineEdit* edit = options_->cbDecimal->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, entry);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(options_->decimalPlaces().text(), entry);
    }

    static void choose(QComboBox& list, const QString& text) {
        const int index = list.findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        list.setCurrentIndex(index);
    }

private:
    ProgramFolder folder_;
    std::unique_ptr<Tdm> module_;
    std::unique_ptr<TForm1> window_;
    std::unique_ptr<TfrmOptions> options_;
};
