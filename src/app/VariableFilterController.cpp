/*
 * Adds a name filter above the variable list, with a check box that widens it to the whole
 * catalogue. Typing or toggling leads to applyFilter, which either sets a row filter on the node's
 * list or fills a second list with catalogue matches; the two lists take turns being visible.
 * Folded names are cached for both, by row number, so the node list's cache is emptied when its
 * dataset closes. Choosing a catalogue match switches back to the node list and has the host show
 * that variable.
 */
#include "app/VariableFilterController.h"

#include "app/Dialogs.h"
#include "app/ErrorReport.h"
#include "app/FeatureFrame.h"
#include "app/FeatureHost.h"
#include "app/SearchSession.h"
#include "database/ComposedQuery.h"
#include "database/Dataset.h"
#include "database/Tdm.h"
#include "navigation/VariableNameFilter.h"
#include "navigation/VariableNode.h"
#include "widgets/DataGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QShortcut>
#include <QStringListModel>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::Literals::StringLiterals;

// The window is the QObject parent, so the controller is destroyed with it.
VariableFilterController::VariableFilterController(const FeatureFrame& frame)
    : QObject(&frame.window), host_(frame.host), data_(frame.data), grVars(frame.variableList) {
    QFrame& variablePanel = frame.variablePanel;
    edVariableFilter = new QLineEdit(&variablePanel);
    edVariableFilter->setObjectName(u"edVariableFilter"_s);
    edVariableFilter->setPlaceholderText(u"Filter variables by name (Ctrl+F)"_s);
    edVariableFilter->setClearButtonEnabled(true);
    chkAllVariables = new QCheckBox(u"&All variables"_s, &variablePanel);
    chkAllVariables->setObjectName(u"chkAllVariables"_s);
    chkAllVariables->setToolTip(u"Search the names of the whole catalogue; Enter or a double "
                                u"click on a match goes to its node"_s);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(2, 2, 2, 2);
    row->addWidget(edVariableFilter, 1);
    row->addWidget(chkAllVariables);
    // The cast is unchecked: the panel must already have a QVBoxLayout. The filter row goes in at
    // the top and the match list at the end.
    auto* panelLayout = static_cast<QVBoxLayout*>(variablePanel.layout());
    panelLayout->insertLayout(0, row);

    lstAllVariables = new QListView(&variablePanel);
    lstAllVariables->setObjectName(u"lstAllVariables"_s);
    lstAllVariables->setUniformItemSizes(true);
    lstAllVariables->setEditTriggers(QAbstractItemView::NoEditTriggers);
    catalogueMatchNames = new QStringListModel(lstAllVariables);
    lstAllVariables->setModel(catalogueMatchNames);
    lstAllVariables->hide();
    panelLayout->addWidget(lstAllVariables, 1);
    host_.addToFocusOrderBefore(grVars.view(), {edVariableFilter, chkAllVariables});
    host_.addToFocusOrderAfter(grVars.view(), {lstAllVariables});

    auto* findKey = new QShortcut(QKeySequence::Find, &frame.window);
    // The old text is selected, so typing replaces it at once.
    connect(findKey, &QShortcut::activated, this, [this] {
        edVariableFilter->setFocus(Qt::ShortcutFocusReason);
        edVariableFilter->selectAll();
    });
    auto* clearKey = new QAction(edVariableFilter);
    clearKey->setShortcut(Qt::Key_Escape);
    // The shortcut works only while the box itself has the focus, so Escape keeps its usual
    // meaning elsewhere in the window.
    clearKey->setShortcutContext(Qt::WidgetShortcut);
    connect(clearKey, &QAction::triggered, edVariableFilter, &QLineEdit::clear);
    edVariableFilter->addAction(clearKey);
    // Down goes on to the list the box filters.
    auto* downKey = new QAction(edVariableFilter);
    downKey->setShortcut(Qt::Key_Down);
    downKey->setShortcutContext(Qt::WidgetShortcut);
    connect(downKey, &QAction::triggered, this, [this] {
        if (chkAllVariables->isChecked())
            lstAllVariables->setFocus(Qt::TabFocusReason);
        else
            grVars.setFocus(Qt::TabFocusReason);
    });
    edVariableFilter->addAction(downKey);

    connect(edVariableFilter, &QLineEdit::textChanged, this, Guarded([this] { applyFilter(); }));
    // The visible list is swapped first, then the same text is applied to the list now in use.
    // Leaving the catalogue also empties its list of names.
    connect(chkAllVariables, &QCheckBox::toggled, this, [this](bool all) {
        grVars.setVisible(!all);
        lstAllVariables->setVisible(all);
        if (!all)
            catalogueMatchNames->setStringList({});
        RunGuarded([this] { applyFilter(); });
    });
    connect(lstAllVariables, &QListView::activated, this, [this](const QModelIndex& match) {
        RunGuarded([this, match] { chooseCatalogueMatch(match); });
    });
    // The list's names are folded again after every rebuild, and its current variable is
    // one the filter shows.
    if (data_)
        connect(&data_->qrVars, &Dataset::aboutToClose, this,
                [this] { foldedVariableNames_.clear(); });
    // A rebuilt list may have a current variable that the filter hides, so the selection is
    // checked again.
    connect(&frame.session, &SearchSession::variableListRebuilt, this,
            [this] { showFirstMatchingVariable(); });
}

// Folds a name when it is first asked for and then reuses it, so further typing does not fold the
// same rows again. The cache is keyed by the dataset's row number, which can mean another variable
// after a rebuild. Use the returned reference before calling again, since a later insertion may
// move the entries.
const QString& VariableFilterController::foldedVariableName(qsizetype row) {
    auto found = foldedVariableNames_.find(row);
    if (found == foldedVariableNames_.end()) {
        const Dataset& list = data_->qrVars;
        found = foldedVariableNames_.insert(
            row, FoldedForFilter(list.rows().at(row, list.fieldIndex(u"Name"_s)).toString()));
    }
    return *found;
}

void VariableFilterController::applyFilter() {
    const VariableNameFilter filter(edVariableFilter->text());
    if (chkAllVariables->isChecked()) {
        fillCatalogueMatches(filter);
        return;
    }
    // An empty filter removes the row filter altogether. Otherwise the lambda holds its own copy
    // of the filter, because the grid goes on using it after this method has returned.
    if (filter.isEmpty())
        grVars.setRowFilter({});
    else
        grVars.setRowFilter(
            [this, filter](qsizetype row) { return filter.matches(foldedVariableName(row)); });
    showFirstMatchingVariable();
}

void VariableFilterController::showFirstMatchingVariable() {
    // A variable the list no longer shows is not left selected: the first match is.
    Dataset& list = data_->qrVars;
    const GroupingModel& shown = *grVars.groupingModel();
    // Nothing changes if there is no current row or if it is still shown. If the filter leaves
    // source rows 2 and 4 in that order and row 1 is current, row 2 becomes current. If it leaves
    // no rows, the current row stays as it is.
    if (list.currentRow() < 0 || shown.indexOfSourceRow(list.currentRow()).isValid())
        return;
    if (!shown.rowsInOrder().empty())
        list.setCurrentRow(shown.rowsInOrder().front());
}

// Reads the catalogue on first use and keeps it for the controller's lifetime, so later filtering
// needs no query. The folded names stand in catalogue row order, which lets a match be traced back
// to its record.
void VariableFilterController::fillCatalogueMatches(const VariableNameFilter& filter) {
    if (variableCatalogue_ == nullptr) {
        // Kept only once it is read: a failed read leaves nothing behind.
        auto catalogue = std::make_unique<Dataset>(data_->ADOConnection1, u"qVariableCatalogue"_s);
        OpenComposedQuery(*catalogue, {VariableCatalogueQuery(), {}});
        const int name = catalogue->fieldIndex(u"Name"_s);
        QStringList folded;
        folded.reserve(catalogue->recordCount());
        for (qsizetype row = 0; row < catalogue->recordCount(); ++row)
            folded << FoldedForFilter(catalogue->rows().at(row, name).toString());
        // The controller becomes the parent before the unique_ptr lets go, so the dataset has an
        // owner throughout.
        catalogue->setParent(this);
        variableCatalogue_ = catalogue.release();
        catalogueFolded_ = folded;
    }
    // Position in this vector is the row in the visible list, and the value is the catalogue row.
    // With matches 4 and 9, the second name shown belongs to catalogue row 9. The names must be
    // filled in the same order.
    catalogueMatches_ = MatchingNames(catalogueFolded_, filter);
    const int name = variableCatalogue_->fieldIndex(u"Name"_s);
    QStringList names;
    names.reserve(static_cast<qsizetype>(catalogueMatches_.size()));
    for (qsizetype row : catalogueMatches_)
        names << variableCatalogue_->rows().at(row, name).toString();
    catalogueMatchNames->setStringList(names);
    // With the first match current, moving down into the list and pressing Enter chooses it.
    if (!names.isEmpty())
        lstAllVariables->setCurrentIndex(catalogueMatchNames->index(0));
}

void VariableFilterController::chooseCatalogueMatch(const QModelIndex& match) {
    // The index is checked against the present matches before it is used to look up a catalogue
    // row.
    if (!match.isValid() || match.row() >= static_cast<int>(catalogueMatches_.size()))
        return;
    // The reads that follow take their values from the catalogue's current record, so it has to be
    // moved to the match first.
    variableCatalogue_->setCurrentRow(catalogueMatches_[static_cast<size_t>(match.row())]);
    const qint64 variableId = variableCatalogue_->asInteger(u"ID"_s);
    const std::optional<qsizetype> node =
        NodeOfVariable(data_->qrNavigationTree, VariableSlots(*variableCatalogue_));
    // Without a node, only the message appears: the filter text, the check box and the matches
    // stay for another choice.
    if (!node) {
        Dialogs::current().information(
            u"No node of the tree lists \"%1\"."_s.arg(variableCatalogue_->asString(u"Name"_s)));
        return;
    }
    // Back to the node's list, unfiltered, so that the chosen variable shows in it.
    chkAllVariables->setChecked(false);
    edVariableFilter->clear();
    host_.showVariable(*node, variableId);
    grVars.setFocus(Qt::OtherFocusReason);
}
