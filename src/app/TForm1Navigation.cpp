// The main window's part in navigation: the tree and the variable list bound to the
// data module, and the handlers that tie a click on either to the navigation
// functions. The selected variable is profiled whenever it changes, so that a search
// never runs on one variable with the value kind, unit and factors of another.
#include "app/TForm1.h"

#include "app/CursorGuard.h"
#include "app/ErrorReport.h"
#include "app/SearchSession.h"
#include "app/TfrmOptions.h"
#include "database/Dataset.h"
#include "database/Tdm.h"
#include "navigation/UnitChoices.h"
#include "navigation/VariableList.h"
#include "widgets/DataGrid.h"
#include "widgets/DataTree.h"
#include "widgets/GridHeader.h"

#include <QFrame>
#include <QLayout>
#include <QScopedValueRollback>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int variableRowHeight = 18;

DataTreeFields navigationTreeFields() {
    return {u"TreenodeID"_s, u"parentID"_s, u"TreeNode"_s, u"Order"_s, u"TYPE"_s};
}

// The list shows the variable's name only; its key and type are kept as hidden
// columns, the type for the drawing rule.
QList<DataGridColumn> variableListColumns() {
    return {{u"ID"_s, QString(), false},
            {u"Name"_s, u"Variable Name"_s, true},
            {u"VARIABLE_TYPE"_s, u"Type"_s, false}};
}

} // namespace

void TForm1::buildNavigation() {
    dxDBTreeList1 = new DataTree(dataModule_ ? &dataModule_->dsNavigationTree : nullptr,
                                 navigationTreeFields(), navigationPanel);
    dxDBTreeList1->setObjectName(u"dxDBTreeList1"_s);
    dxDBTreeList1->setFrameShape(QFrame::NoFrame);
    navigationPanel->layout()->addWidget(dxDBTreeList1);
    connect(dxDBTreeList1, &DataTree::nodeClicked, this, Guarded([this] { dxDBTreeList1Click(); }));

    buildVariableList();

    treeFocusPause_.setSingleShot(true);
    treeFocusPause_.setInterval(treeFocusPauseMs);
    connect(&treeFocusPause_, &QTimer::timeout, this, Guarded([this] { treeFocusSettled(); }));
    if (dataModule_)
        connect(&dataModule_->qrNavigationTree, &Dataset::currentRowChanged, this,
                [this] { treeFocusPause_.start(); });

    // A keyboard move in the list, or any other change of the current variable,
    // profiles the new one as a click would.
    if (dataModule_)
        connect(&dataModule_->qrVars, &Dataset::currentRowChanged, this,
                Guarded([this] { currentVariableChanged(); }));
}

void TForm1::buildVariableList() {
    grVars = new DataGrid(dataModule_ ? &dataModule_->dsVars : nullptr, variablePanel);
    grVars->setObjectName(u"grVars"_s);
    grVars->setKeyField(u"ID"_s);
    grVars->setColumns(variableListColumns());
    grVars->setSortKeys({SortKey{u"Name"_s, Qt::AscendingOrder}});
    grVars->setRowHeight(variableRowHeight);
    grVars->setRowFontHook(&grVarsCustomDraw);
    grVars->setGroupPanelVisible(false);
    grVars->setMultiSelect(false);
    // The one visible column takes the list's whole width.
    grVars->header()->setStretchLastSection(true);
    variablePanel->layout()->addWidget(grVars);
    connect(grVars, &DataGrid::rowClicked, this, Guarded([this] { grVarsClick(); }));
    // A click below the rows, or on an empty list, is a click on the list all the same.
    connect(grVars, &DataGrid::blankClicked, this, Guarded([this] { grVarsClick(); }));
}

void TForm1::treeFocusSettled() {
    if (dataModule_ != nullptr && dataModule_->qrNavigationTree.currentRow() != appliedTreeRow_)
        dxDBTreeList1Click();
}

void TForm1::dxDBTreeList1Click() {
    treeFocusPause_.stop(); // a click applies its node at once
    CursorGuard cursor(crHourGlass);
    RefreshVariableList();
    FillUnitChoices();
    cursor.set(crDefault);
}

void TForm1::grVarsClick() {
    // The current variable's own profile and, where the unit box shows, its own units.
    // On an empty list the profile takes the empty row's values (no unit, no factors)
    // and the unit box keeps its items.
    ProfileVariable();
    if (searchMode_ == SearchMode::TimeSeries)
        FillUnitChoices();
}

void TForm1::RefreshVariableList() {
    {
        // The list's reopening moves its current row; the new first variable is
        // profiled below, once, with any error reaching the caller.
        const QScopedValueRollback<bool> rebuilding(rebuildingVariableList_, true);
        appliedTreeRow_ = dataModule_->qrNavigationTree.currentRow();
        dimensionFilter_ =
            ::RefreshVariableList(dataModule_->qrNavigationTree, dataModule_->qrVars);
        session_->noteVariableListRebuilt(); // a filter of the list holds for the new list too
    }
    profileNewVariable();
}

void TForm1::ProfileVariable() {
    ::ProfileVariable(variableProfile_, dataModule_->qrVars, dataModule_->qSearch,
                      options_->convertGcvToNcv);
}

void TForm1::FillUnitChoices() {
    FillUnitBoxes(dataModule_->qrVars, dataModule_->qUnits, variableProfile_.HasOwnUnit,
                  variableProfile_.CanShowCo2Eq, searchMode_ == SearchMode::TimeSeries, *cbUnit,
                  *chkCO2eq);
}

void TForm1::currentVariableChanged() {
    // A new variable is taken as a click on it would take it; a move that leaves the
    // list without one changes nothing.
    if (!rebuildingVariableList_ && profileNewVariable() && searchMode_ == SearchMode::TimeSeries)
        FillUnitChoices();
}

bool TForm1::profileNewVariable() {
    // Without a variable there is nothing to search, and the working dataset, with a
    // search result the table may still show, is left alone.
    if (dataModule_->qrVars.eof())
        return false;
    ProfileVariable();
    return true;
}

void TForm1::showVariable(qsizetype node, qint64 variableId) {
    dataModule_->qrNavigationTree.setCurrentRow(node);
    dxDBTreeList1Click();
    if (dataModule_->qrVars.locate(u"ID"_s, {variableId}))
        grVarsClick();
}

std::optional<qint64> TForm1::selectedVariableId() const {
    if (!dataModule_ || dataModule_->qrVars.isNull(u"ID"_s))
        return std::nullopt;
    // The list keeps its current row when the filter box hides every row; a variable the
    // user cannot see is not one they chose.
    if (!grVars->groupingModel()->indexOfSourceRow(dataModule_->qrVars.currentRow()).isValid())
        return std::nullopt;
    return dataModule_->qrVars.asInteger(u"ID"_s);
}

const VariableProfile& TForm1::profileForSearch() {
    TakeGcvToNcvOption(variableProfile_, options_->convertGcvToNcv);
    return variableProfile_;
}
