/*
 * Passes on the rows of an open dataset and wraps each change in two signals: aboutToChangeRows
 * before the old rows go, rowsChanged once the new state can be read. The open state is kept here
 * as well, so that rows() already gives null between the dataset's aboutToClose and its closed.
 */
#include "widgets/DatasetRowSource.h"

#include "database/DataSource.h"
#include "database/Dataset.h"

DatasetRowSource::DatasetRowSource(DataSource* dataSource, QObject* parent)
    : RowSource(parent), dataSource_(dataSource) {
    if (dataSource) {
        connect(dataSource, &DataSource::dataSetChanged, this,
                [this] { follow(dataSource_ ? dataSource_->dataSet() : nullptr); });
        follow(dataSource->dataSet());
    }
}

void DatasetRowSource::follow(Dataset* dataset) {
    emit aboutToChangeRows();
    // Without this, the former dataset would go on changing open_ and passing on its current row.
    if (dataset_)
        disconnect(dataset_, nullptr, this, nullptr);
    dataset_ = dataset;
    open_ = dataset && dataset->isOpen();
    if (dataset) {
        connect(dataset, &Dataset::aboutToClose, this, [this] {
            // Sent before open_ is cleared, so that listeners can still read the old rows while
            // they let go of them.
            emit aboutToChangeRows();
            open_ = false;
        });
        connect(dataset, &Dataset::closed, this, [this] {
            open_ = false;
            emit rowsChanged();
        });
        connect(dataset, &Dataset::opened, this, &DatasetRowSource::reopened);
        connect(dataset, &Dataset::currentRowChanged, this, &RowSource::currentRowChanged);
        connect(dataset, &QObject::destroyed, this, [this] {
            emit aboutToChangeRows();
            open_ = false;
            emit rowsChanged();
        });
    }
    emit rowsChanged();
}

void DatasetRowSource::reopened() {
    emit aboutToChangeRows();
    // Set before rowsChanged, because listeners such as DataTreeModel call rows() in answer to it.
    open_ = true;
    emit rowsChanged();
}

const QueryResult* DatasetRowSource::rows() const {
    return open_ && dataset_ ? &dataset_->rows() : nullptr;
}

qsizetype DatasetRowSource::currentRow() const {
    return open_ && dataset_ ? dataset_->currentRow() : -1;
}

void DatasetRowSource::setCurrentRow(qsizetype row) {
    if (open_ && dataset_)
        dataset_->setCurrentRow(row);
}
