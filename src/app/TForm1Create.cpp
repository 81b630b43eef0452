#include "app/TForm1.h"

#include "app/Dialogs.h"
#include "app/FilterLists.h"
#include "database/ConnectionString.h"
#include "database/Tdm.h"
#include "search/TfrDXGrid.h"

#include <QScreen>

namespace {

// The caption once the database is open: the designed caption, then the data source
// that the open connection reports.
QString mainWindowCaption(const QString& designCaption, const QString& dataSource) {
    return designCaption + QStringLiteral(" -- Database: ") + dataSource;
}

} // namespace

void TForm1::FormCreate() {
    searchMode_ = SearchMode::Normal;
    FillFilterList(*cbParty, FilterListItems(dataModule_->qrParty, QStringLiteral("name")), 0);
    FillFilterList(*cbInvYear, FilterListItems(dataModule_->qrInvYear, QStringLiteral("year")), 0);
    // The latest submission year, or "ALL" when there is none.
    FillFilterList(*cbSubmYear,
                   FilterListItems(dataModule_->qrSubmYear, QStringLiteral("submission_year")), -1);

    setResultView(new TfrDXGrid);
    connectSearch();
    unitConversions = UnitConversionTable::fromRows(dataModule_->qryghgunit.rows());

    const QString dataSource = DataSourceText(dataModule_->ADOConnection1.connectionString());
    SetApplicationTitle(designCaption());
    setWindowTitle(mainWindowCaption(designCaption(), dataSource));

    // Without a window manager a request to maximise does nothing: fill the screen first.
    setGeometry(screen()->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);

    // Last, so that a catalogue that cannot be listed still leaves the window complete.
    RefreshVariableList();
}
