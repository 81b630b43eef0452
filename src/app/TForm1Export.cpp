// File > Export..., Save search..., Open search... and Copy with context: the window's
// result view and choices handed to the export layer, and a saved search put back into
// the controls.
#include "app/TForm1.h"

#include "app/Dialogs.h"
#include "app/ErrorReport.h"
#include "app/TfrmOptions.h"
#include "core/Error.h"
#include "database/DatabaseFile.h"
#include "database/Dataset.h"
#include "database/Tdm.h"
#include "export/ComparisonExport.h"
#include "export/ExportContext.h"
#include "export/ExportFile.h"
#include "export/ResultTableExport.h"
#include "export/SavedSearchRun.h"
#include "export/TimeSeriesExport.h"
#include "navigation/VariableNode.h"
#include "search/TfrDXGrid.h"
#include "timeseries/TfrTSGrid.h"
#include "timeseries/TimeSeriesGrid.h"
#include "widgets/DataGrid.h"
#include "widgets/GridHeader.h"
#include "widgets/RowTableModel.h"
#include "widgets/StringGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QSaveFile>

using namespace Qt::Literals::StringLiterals;

namespace {

// Qt separates the entries of a filter string by two semicolons. The save call in Export1Click
// hands back a path but not the entry chosen, so the path is all the export writer learns of the
// format.
const QString exportFilter = u"Excel workbook (*.xlsx);;CSV file (*.csv)"_s;
const QString searchFilter = u"Talvenor search (*.talvenor-search)"_s;

// The shown columns of the result table in the order the header shows them, and its
// rows in the order shown (groups flattened).
QList<ExportColumn> shownColumns(const DataGrid& grid, const QueryResult& rows) {
    // Three numberings meet here: the position in the header, the model's logical column and the
    // column of the query result. If logical column 2 has been dragged to the front, visual 0
    // gives logical 2, whose field name is then looked up in the result. The index stored is the
    // result's, so the columns must be used with the same rows they were built from.
    QList<ExportColumn> columns;
    const RowTableModel& table = *grid.tableModel();
    for (int visual = 0; visual < table.columnCount(); ++visual) {
        const int logical = grid.header()->logicalIndex(visual);
        const QString field = table.fieldOfColumn(logical);
        const int index = rows.columnIndex(field);
        if (index < 0)
            continue; // a column whose field this result lacks shows nothing
        columns.append({index,
                        table.headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString(),
                        FieldUsesDecimalPlaces(field)});
    }
    return columns;
}

void selectText(QComboBox& box, const QString& text) {
    // findText gives -1 for a text the box lacks, and passing that on would clear the selection.
    // The box keeps its present choice instead.
    const int index = box.findText(text, Qt::MatchExactly);
    if (index >= 0)
        box.setCurrentIndex(index);
}

} // namespace

void TForm1::buildExportMenu() {
    Export1 = new QAction(u"&Export..."_s, this);
    Export1->setObjectName(u"Export1"_s);
    Export1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    // Stays off until searchShown or the opening of the File menu finds a result. In between the
    // state can be out of date when the shortcut is pressed, which is why Export1Click asks again.
    Export1->setEnabled(false);
    SaveSearch1 = new QAction(u"&Save search..."_s, this);
    SaveSearch1->setObjectName(u"SaveSearch1"_s);
    OpenSearch1 = new QAction(u"&Open search..."_s, this);
    OpenSearch1->setObjectName(u"OpenSearch1"_s);
    OpenSearch1->setShortcut(QKeySequence::Open);
    CopyWithContext1 = new QAction(u"Copy with &context"_s, this);
    CopyWithContext1->setObjectName(u"CopyWithContext1"_s);
    CopyWithContext1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    // Each item goes directly before Exit1, so the four end up in the order listed here, with the
    // separator after them.
    for (QAction* item : {Export1, SaveSearch1, OpenSearch1, CopyWithContext1})
        File1->insertAction(Exit1, item);
    File1->insertSeparator(Exit1);
    connect(Export1, &QAction::triggered, this, guarded([this] { Export1Click(); }));
    connect(SaveSearch1, &QAction::triggered, this, guarded([this] { SaveSearch1Click(); }));
    connect(OpenSearch1, &QAction::triggered, this, guarded([this] { OpenSearch1Click(); }));
    connect(CopyWithContext1, &QAction::triggered, this,
            guarded([this] { CopyWithContext1Click(); }));
    // The result table loses its rows when the working dataset is reused; the menu asks.
    connect(File1, &QMenu::aboutToShow, this,
            [this] { Export1->setEnabled(hasExportableResult()); });
}

// Needs both a recorded search and a view with content. The table is judged by its rows, which may
// be gone or number zero; the time series by the counts of its last search, not by its cells.
bool TForm1::hasExportableResult() const {
    if (!shownSearch_)
        return false;
    if (auto* table = qobject_cast<TfrDXGrid*>(resultView_)) {
        const QueryResult* rows = table->dxDBGrid1->tableModel()->rows();
        return rows != nullptr && rows->rowCount() > 0;
    }
    if (auto* series = qobject_cast<TfrTSGrid*>(resultView_))
        return series->lastSearch.has_value();
    return false;
}

// Call this once the result is in its view and before the controls can change: the export then
// describes the search that made the result, whatever is chosen afterwards.
void TForm1::searchShown() {
    shownSearch_ = currentSearch();
    Export1->setEnabled(hasExportableResult());
}

SavedSearch TForm1::currentSearch() {
    SavedSearch search;
    search.mode = searchMode_;
    // With no current variable the field keeps its default; SaveSearch1Click takes an id of 0 to
    // mean that none is chosen.
    if (dataModule_ && !dataModule_->qrVars.eof())
        search.variable = {dataModule_->qrVars.asInteger(u"ID"_s),
                           dataModule_->qrVars.asString(u"Name"_s)};
    search.party = cbParty->currentText();
    search.inventoryYear = cbInvYear->currentText();
    search.submissionYear = cbSubmYear->currentText();
    // Outside time-series mode the unit stays unset, and restoreSearch then leaves the unit box
    // alone. An empty box in time-series mode gives id 0 and an empty text.
    if (search.mode == SearchMode::TimeSeries)
        search.unit = NamedId{cbUnit->currentData().toLongLong(), cbUnit->currentText()};
    // A tick left on a box that is hidden for the current variable must not count.
    search.co2eq = !chkCO2eq->isHidden() && chkCO2eq->isChecked();
    search.decimalPlaces = options_->decimalPlaces;
    search.gcvToNcv = options_->convertGcvToNcv;
    if (search.mode == SearchMode::TimeSeries && comparedSide()) {
        search.compareWith = cbCompareWith->currentText();
        search.show = ComparisonViewAt(cbShow->currentIndex());
    }
    return search;
}

void TForm1::Export1Click() {
    // The view may have lost its rows since the menu was last shown.
    if (!hasExportableResult()) {
        Export1->setEnabled(false);
        Dialogs::current().information(u"There is nothing to export: run a search first."_s);
        return;
    }
    // The choices recorded with the result, not what the controls say now. The check above has
    // made sure there is a value to read.
    const SavedSearch& search = *shownSearch_;
    const QString path = Dialogs::current().saveFileName(
        u"Export"_s,
        ProposedExportName(search.variable.name, search.submissionYear, ExportFormat::Xlsx),
        exportFilter);
    if (path.isEmpty())
        return;
    ExportContext context;
    context.search = search;
    context.exportedAt = QDateTime::currentDateTimeUtc();
    SetDatabaseFile(context, databasePath(dataModule_->programFolder()));
    try {
        if (auto* table = qobject_cast<TfrDXGrid*>(resultView_)) {
            const DataGrid& grid = *table->dxDBGrid1;
            // The pointer is not null here, since hasExportableResult has tested it for this same
            // view.
            const QueryResult& rows = *grid.tableModel()->rows();
            WriteExportFile(path,
                            ResultTableExport(rows, shownColumns(grid, rows),
                                              grid.groupingModel()->rowsInOrder()),
                            context);
        } else if (auto* series = qobject_cast<TfrTSGrid*>(resultView_)) {
            // Only a time series carries counts, so they are added in this branch before either
            // writer receives the context.
            context.counts = series->lastSearch;
            const TimeSeriesTable cells = TimeSeriesTableOf(*series->AdvStringGrid1, partyCount_);
            if (series->comparison)
                WriteComparisonExport(path, cells, series->comparison->comparison,
                                      series->comparison->inputs, context);
            else
                WriteExportFile(path, TimeSeriesExport(cells), context);
        }
    } catch (const Error& error) {
        Dialogs::current().error(u"The export was not written.\n"_s + error.text());
    }
}

void TForm1::SaveSearch1Click() {
    const SavedSearch search = currentSearch();
    if (search.variable.id == 0) {
        Dialogs::current().information(u"Please select a variable first!"_s);
        return;
    }
    // The Csv format serves only to obtain a proposed name: completeBaseName drops what follows
    // the last dot, so "a.b.csv" becomes "a.b", and the search's own suffix is added.
    QString path = Dialogs::current().saveFileName(
        u"Save search"_s,
        QFileInfo(
            ProposedExportName(search.variable.name, search.submissionYear, ExportFormat::Csv))
                .completeBaseName() +
            u"."_s + QString::fromLatin1(savedSearchSuffix),
        searchFilter);
    if (path.isEmpty())
        return;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an earlier file of that name as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(SavedSearchJson(search)) < 0 ||
        !file.commit())
        Dialogs::current().error(
            u"The search was not saved.\n%1: %2"_s.arg(path, file.errorString()));
}

void TForm1::OpenSearch1Click() {
    const QString path = Dialogs::current().openFileName(u"Open search"_s, searchFilter);
    if (path.isEmpty())
        return;
    // The file is read inside the callback so that an Error from opening or parsing it reaches the
    // handler in runSavedSearch. The callback runs before that call returns, so capturing the path
    // by reference holds.
    runSavedSearch([&path] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw Error(u"%1: %2"_s.arg(path, file.errorString()));
        return ParseSavedSearch(file.readAll());
    });
}

void TForm1::runSavedSearch(const std::function<SavedSearch()>& read) {
    // Reading and checking come before any control is changed, so a search that fails either
    // leaves the filters, mode and options as they were.
    std::optional<CheckedSearch> checked;
    try {
        checked = CheckSavedSearch(*dataModule_, read());
    } catch (const Error& error) {
        // The check looked the variable up in a list of them all: the list goes back to
        // the tree's node, and nothing runs.
        RefreshVariableList();
        // Follows the list's refresh because the units depend on the variable that is now current.
        if (searchMode_ == SearchMode::TimeSeries)
            FillUnitChoices();
        Dialogs::current().error(error.text());
        return;
    }
    restoreSearch(checked->search);
    Search();
}

// The order matters: options and filters, then the mode, the variable, and last the unit and
// comparison boxes, whose entries depend on the earlier steps.
void TForm1::restoreSearch(const SavedSearch& search) {
    if (frmOptions)
        frmOptions->setOptions(search.decimalPlaces, search.gcvToNcv);
    selectText(*cbParty, search.party);
    selectText(*cbInvYear, search.inventoryYear);
    selectText(*cbSubmYear, search.submissionYear);
    // The time-series switch lays its grid out for the submission year chosen above.
    if (search.mode == SearchMode::TimeSeries)
        Timeseries1Click();
    else
        Normal1Click();

    // The variable list holds every variable, on the variable's row, since the check:
    // the tree goes to the variable's node, and its list to the variable.
    const std::optional<qsizetype> node =
        NodeOfVariable(dataModule_->qrNavigationTree, VariableSlots(dataModule_->qrVars));
    // The node is worked out before the refresh below, which replaces the list it is derived from.
    // If none is found, the tree stays on its present node.
    if (node)
        dataModule_->qrNavigationTree.setCurrentRow(*node);
    RefreshVariableList();
    dataModule_->qrVars.locate(u"ID"_s, {search.variable.id});
    // Profiles the variable and, in time-series mode, fills the unit box, so it must precede the
    // choice of unit.
    grVarsClick();
    if (search.unit) {
        // Matched by id, not by text; a unit the variable does not offer leaves the box's own
        // choice.
        const int unit = cbUnit->findData(search.unit->id);
        if (unit >= 0)
            cbUnit->setCurrentIndex(unit);
    }
    chkCO2eq->setChecked(search.co2eq);
    // The submission year's choices were filled by the switch above.
    selectText(*cbCompareWith,
               search.compareWith.isEmpty() ? NoComparisonEntry() : search.compareWith);
    // The reverse of ComparisonViewAt in currentSearch: the enum's values and the order of the
    // box's entries must agree.
    cbShow->setCurrentIndex(static_cast<int>(search.show));
}

void TForm1::CopyWithContext1Click() {
    QString cells;
    if (auto* table = qobject_cast<TfrDXGrid*>(resultView_))
        cells = table->dxDBGrid1->selectedRowsText();
    else if (auto* series = qobject_cast<TfrTSGrid*>(resultView_))
        cells = series->AdvStringGrid1->selectedRangeText();
    // Before any search has been shown, the context falls back on the controls as they stand.
    const SavedSearch search = shownSearch_ ? *shownSearch_ : currentSearch();
    const QStringList lines =
        CopyContextLines(search, QFileInfo(databasePath(dataModule_->programFolder())).fileName());
    // The first line break ends the last context line and the second leaves a blank one: lines A
    // and B with cells "1" give A, B, an empty line, then 1. Without a selection the context is
    // copied alone.
    QGuiApplication::clipboard()->setText(lines.join(u'\n') + u"\n\n"_s + cells);
}
