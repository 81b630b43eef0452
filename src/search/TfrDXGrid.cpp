#include "search/TfrDXGrid.h"

#include "database/Dataset.h"
#include "widgets/DataGrid.h"

#include <QVBoxLayout>

TfrDXGrid::TfrDXGrid(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("frDXGrid"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    dxDBGrid1 = new DataGrid(&searchRows_, this);
    dxDBGrid1->setObjectName(QStringLiteral("dxDBGrid1"));
    dxDBGrid1->setAccessibleName(QStringLiteral("Search result"));
    dxDBGrid1->view()->setAccessibleName(QStringLiteral("Search result"));
    layout->addWidget(dxDBGrid1);
    setFocusProxy(dxDBGrid1);
    connect(dxDBGrid1, &DataGrid::rowDoubleClicked, this, [this] { dxDBGrid1DblClick(); });
}

TfrDXGrid::~TfrDXGrid() {
    // The table goes before the rows link it reads through.
    delete dxDBGrid1;
}

bool TfrDXGrid::isSetUp() const {
    return !dxDBGrid1->keyField().isEmpty();
}

void TfrDXGrid::showSearchResult(const DataSource& dsSearch) {
    Dataset* result = dsSearch.dataSet();
    if (Dataset* previous = searchRows_.dataSet())
        disconnect(previous, &Dataset::aboutToClose, this, &TfrDXGrid::resultClosing);
    // Connected before the table binds, so that the frame lets go of the rows first.
    if (result)
        connect(result, &Dataset::aboutToClose, this, &TfrDXGrid::resultClosing,
                Qt::UniqueConnection);
    // Bound again after every search: the rows arrive, and the columns follow the
    // result's fields where they differ.
    searchRows_.setDataSet(result);
    if (!isSetUp())
        setUpTable();
    dxDBGrid1->fitColumnWidths();
}

void TfrDXGrid::setUpTable() {
    const QString key = QString::fromUtf16(keyField);
    dxDBGrid1->setColumnsFromFields({key});
    dxDBGrid1->setKeyField(key);
    dxDBGrid1->setMultiSelect(true);
    dxDBGrid1->setGroupPanelVisible(true);
}

void TfrDXGrid::resultClosing() {
    // Let go of the dataset before its rows are freed: whatever it is opened on next
    // belongs to someone else until the next search shows it.
    if (Dataset* result = searchRows_.dataSet())
        disconnect(result, &Dataset::aboutToClose, this, &TfrDXGrid::resultClosing);
    searchRows_.setDataSet(nullptr);
}
