#include "app/TForm1.h"

#include "app/ApplicationTitle.h"
#include "app/FilterLists.h"
#include "app/MainCaption.h"
#include "database/ConnectionString.h"
#include "database/Tdm.h"
#include "search/TfrDXGrid.h"

#include <QScreen>

void TForm1::FormCreate() {
    SearchMode = SearchMode::Normal;
    fillFilterList(*cbParty, filterListItems(dm->qrParty, QStringLiteral("name")), 0);
    fillFilterList(*cbInvYear, filterListItems(dm->qrInvYear, QStringLiteral("year")), 0);
    // The latest submission year, or "ALL" when there is none.
    fillFilterList(*cbSubmYear, filterListItems(dm->qrSubmYear, QStringLiteral("submission_year")),
                   -1);

    setResultView(new TfrDXGrid);
    connectSearch();
    unitConversions = UnitConversionTable::fromRows(dm->qryghgunit.rows());

    const QString dataSource = dataSourceText(dm->ADOConnection1.connectionString());
    setApplicationTitle(designCaption());
    setWindowTitle(mainWindowCaption(designCaption(), dataSource));

    // Without a window manager a request to maximise does nothing: fill the screen first.
    setGeometry(screen()->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);

    // Last, so that a catalogue that cannot be listed still leaves the window complete.
    RefreshVariableList();
}
