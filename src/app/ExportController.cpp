/*
 * Adds the export, saved search and copy entries to the File menu and carries them out. Export
 * works on the result the session shows, and the copy does so too but falls back on the host's
 * current search for its context lines; saving takes the host's current search, and opening hands
 * a file's search back to the host. Export and saving catch Error themselves to say what was not
 * written, while other exceptions reach the guard around each handler.
 */
#include "app/ExportController.h"

#include "app/Dialogs.h"
#include "app/ErrorReport.h"
#include "app/FeatureFrame.h"
#include "app/FeatureHost.h"
#include "app/SearchSession.h"
#include "app/ShownResult.h"
#include "app/StoredNumberCopy.h"
#include "core/Error.h"
#include "core/OutputFile.h"
#include "core/ValueKind.h"
#include "database/Dataset.h"
#include "database/Tdm.h"
#include "export/ComparisonExport.h"
#include "export/ExportContext.h"
#include "export/ExportFile.h"
#include "export/LongLayout.h"
#include "export/ResultTableExport.h"
#include "export/SavedSearchRun.h"
#include "export/TimeSeriesExport.h"
#include "search/TfrDXGrid.h"
#include "timeseries/PartyChoice.h"
#include "timeseries/TfrTSGrid.h"
#include "timeseries/TimeSeriesCopy.h"
#include "timeseries/TimeSeriesTable.h"
#include "widgets/DataGrid.h"
#include "widgets/GridHeader.h"
#include "widgets/RowTableModel.h"
#include "widgets/StringGrid.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString xlsxFilter = u"Excel workbook (*.xlsx)"_s;
// Both CSV entries have the same ending, so the chosen filter text, not the path, tells a line per
// record from the plain CSV export.
const QString longFilter = u"CSV file, a line per record (*.csv)"_s;
const QString exportFilter = xlsxFilter + u";;CSV file (*.csv);;"_s + longFilter;
const QString searchFilter = u"Talvenor search (*.talvenor-search)"_s;

// The shown columns of the result table in the order the header shows them, and its
// rows in the order shown (groups flattened).
QList<ExportColumn> shownColumns(const DataGrid& grid, const QueryResult& rows) {
    QList<ExportColumn> columns;
    const RowTableModel& table = *grid.tableModel();
    for (int visual = 0; visual < table.columnCount(); ++visual) {
        // The header maps a position on screen to the model's column. If the user drags the third
        // column to the front, visual 0 gives logical 2, and that field is exported first.
        const int logical = grid.header()->logicalIndex(visual);
        const QString field = table.fieldOfColumn(logical);
        // The field is looked up by name, since the result's columns need not stand in the order
        // of the table's.
        const int index = rows.columnIndex(field);
        if (index < 0)
            continue; // a column whose field this result lacks shows nothing
        columns.append({index,
                        table.headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString(),
                        FieldUsesDecimalPlaces(field)});
    }
    return columns;
}

} // namespace

ExportController::ExportController(const FeatureFrame& frame)
    : QObject(&frame.window), host_(frame.host), session_(frame.session), data_(frame.data) {
    Export1 = new QAction(u"&Export..."_s, this);
    Export1->setObjectName(u"Export1"_s);
    Export1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    Export1->setEnabled(false);
    SaveSearch1 = new QAction(u"&Save search..."_s, this);
    SaveSearch1->setObjectName(u"SaveSearch1"_s);
    OpenSearch1 = new QAction(u"&Open search..."_s, this);
    OpenSearch1->setObjectName(u"OpenSearch1"_s);
    // Ctrl+O opens a database file.
    OpenSearch1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    CopyWithContext1 = new QAction(u"Copy with &context"_s, this);
    CopyWithContext1->setObjectName(u"CopyWithContext1"_s);
    CopyWithContext1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    QMenu& file = frame.fileMenu;
    // Each entry goes in before Exit, so they appear in the order of this list, followed by a
    // separator.
    for (QAction* item : {Export1, SaveSearch1, OpenSearch1, CopyWithContext1})
        file.insertAction(&frame.exitAction, item);
    file.insertSeparator(&frame.exitAction);
    connect(Export1, &QAction::triggered, this, Guarded([this] { Export1Click(); }));
    connect(SaveSearch1, &QAction::triggered, this, Guarded([this] { SaveSearch1Click(); }));
    connect(OpenSearch1, &QAction::triggered, this, Guarded([this] { OpenSearch1Click(); }));
    connect(CopyWithContext1, &QAction::triggered, this,
            Guarded([this] { CopyWithContext1Click(); }));
    // The result table loses its rows when the working dataset is reused; the menu asks.
    connect(&file, &QMenu::aboutToShow, this,
            [this] { Export1->setEnabled(hasExportableResult()); });
    // The shortcut works without the menu being opened, and a disabled action ignores its
    // shortcut, so the state is also renewed when a search is shown.
    connect(&session_, &SearchSession::searchShown, this,
            [this] { Export1->setEnabled(hasExportableResult()); });
}

bool ExportController::hasExportableResult() const {
    // Both are needed: a search can have been shown whose rows are gone since.
    return session_.shownSearch() && session_.shown().holdsSearchRows();
}

void ExportController::Export1Click() {
    // The view may have lost its rows since the menu was last shown.
    if (!hasExportableResult()) {
        Export1->setEnabled(false);
        Dialogs::current().information(u"There is nothing to export: run a search first."_s);
        return;
    }
    // A copy, because the party choice is replaced by the one shown now; the context and the party
    // rows below both use it. The check above guarantees that there is a search to copy.
    SavedSearch search = *session_.shownSearch();
    search.partyChoice = session_.shownPartyChoice();
    // Goes in as the proposed entry and comes back as the one the user chose, which then decides
    // the ending and the layout.
    QString filter = xlsxFilter;
    const QString path = PathWithFilterEnding(
        Dialogs::current().saveFileNameAndFilter(
            u"Export"_s,
            ProposedExportName(search.variable.name, search.submissionYear, ExportFormat::Xlsx),
            exportFilter, &filter),
        filter, exportFilter);
    if (path.isEmpty())
        return;
    ExportContext context;
    context.search = search;
    context.exportedAt = QDateTime::currentDateTimeUtc();
    SetDatabaseFile(context, data_->databaseFile());
    const ShownResult shown = session_.shown();
    try {
        // Tested before the shown views, because this layout is built from the search and not from
        // the grid, whichever view is shown. The path must also end as a CSV file does.
        if (filter == longFilter && ExportFormatOf(path) == ExportFormat::Csv) {
            // The records of the search read anew on a dataset of their own: the shown
            // table keeps the working dataset's rows.
            Dataset records(data_->ADOConnection1, u"qLongLayout"_s);
            const CheckedSearch checked{search, session_.searchedProfile(), search.co2eq};
            WriteExportFile(path, LongLayoutTable(LongRecordsOf(*data_, records, checked)),
                            context);
        } else if (TfrDXGrid* table = shown.table()) {
            // The rows come from the table's result and the grid gives the columns and the order,
            // so the export follows the arrangement on screen.
            const DataGrid& grid = *table->dxDBGrid1;
            const QueryResult& rows = *grid.tableModel()->rows();
            WriteExportFile(path,
                            ResultTableExport(rows, shownColumns(grid, rows),
                                              grid.groupingModel()->rowsInOrder()),
                            context);
        } else if (TfrTSGrid* series = shown.timeSeries()) {
            // The counts belong to the time-series search, so the context has them just for this
            // kind of export.
            context.counts = series->lastSearch;
            const TimeSeriesTable cells =
                TimeSeriesTableOf(*series->AdvStringGrid1, session_.gridPartyCount());
            // The party rows the grid shows, of the parties chosen in its party column.
            const std::optional<QList<int>> partyRows = ShownPartyRows(cells, search.partyChoice);
            // With a compared side the export also takes the comparison and its inputs; otherwise
            // the cells alone are written.
            if (series->comparison)
                WriteComparisonExport(path, cells, series->comparison->comparison,
                                      series->comparison->inputs, context, partyRows);
            else
                WriteExportFile(path, TimeSeriesExport(cells, partyRows), context);
        }
    } catch (const Error& error) {
        Dialogs::current().error(u"The export was not written.\n"_s + error.text());
    }
}

void ExportController::SaveSearch1Click() {
    const SavedSearch search = host_.currentSearch();
    // An id of 0 stands for no variable chosen, and there would be nothing to name the file after.
    if (search.variable.id == 0) {
        Dialogs::current().information(u"Please select a variable first!"_s);
        return;
    }
    // The name is proposed as for a CSV export and its last ending is then exchanged for the saved
    // search's. completeBaseName drops just the last ending, so dots within the name stay:
    // "a.b.csv" gives "a.b".
    QString path = Dialogs::current().saveFileName(
        u"Save search"_s,
        QFileInfo(
            ProposedExportName(search.variable.name, search.submissionYear, ExportFormat::Csv))
                .completeBaseName() +
            u"."_s + QString::fromLatin1(savedSearchSuffix),
        searchFilter);
    if (path.isEmpty())
        return;
    // Never over the database being read, nor through a link to it.
    try {
        OutputFile file(path, data_ ? QStringList{data_->databaseFile()} : QStringList{});
        // A negative count is how a Qt device reports a failed write; the throw then skips the
        // commit.
        if (file.device().write(SavedSearchJson(search)) < 0)
            throw Error(file.failure(file.device().errorString()));
        file.commit();
    } catch (const Error& error) {
        Dialogs::current().error(u"The search was not saved.\n%1"_s.arg(error.text()));
    }
}

void ExportController::OpenSearch1Click() {
    const QString path = Dialogs::current().openFileName(u"Open search"_s, searchFilter);
    if (path.isEmpty())
        return;
    // The host calls the reader, so a file that cannot be opened or parsed raises its error inside
    // runSavedSearch. The lambda refers to the local path and must therefore be called before this
    // method returns.
    host_.runSavedSearch([&path] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw Error(u"%1: %2"_s.arg(path, file.errorString()));
        return ParseSavedSearch(file.readAll());
    });
}

void ExportController::CopyWithContext1Click() {
    // Time-series cells each with their party and year and the number they hold; a
    // table's rows hold their fields already, and the number each record stores beside
    // the value the query rounded.
    const ShownResult shown = session_.shown();
    QString cells;
    if (TfrTSGrid* series = shown.timeSeries()) {
        cells = TimeSeriesCellsWithContext(*series->AdvStringGrid1);
    } else if (TfrDXGrid* table = shown.table();
               table != nullptr && session_.searchedProfile().ValueKind == ValueKind::Double) {
        const DataGrid& grid = *table->dxDBGrid1;
        // The selected records' ids fetch the stored numbers from the database, and these are then
        // joined to the grid's rows.
        cells = RowsWithStoredNumbers(
            grid, StoredNumbersOf(data_->ADOConnection1, SelectedRecordIds(grid)));
    } else {
        cells = shown.copyText();
    }
    // Before a search has been shown, the context lines describe the choices as they stand in the
    // window.
    const SavedSearch search =
        session_.shownSearch() ? *session_.shownSearch() : host_.currentSearch();
    const QStringList lines = CopyContextLines(search, QFileInfo(data_->databaseFile()).fileName());
    // The empty line keeps the context apart from the cells when both are pasted.
    QGuiApplication::clipboard()->setText(lines.join(u'\n') + u"\n\n"_s + cells);
}
