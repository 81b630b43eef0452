#pragma once

#include "widgets/RowSource.h"

#include <QPointer>

class DataSource;
class Dataset;

// The rows of the dataset that a data source points at, following the data source when
// it is pointed elsewhere and the dataset when it closes and opens.
class DatasetRowSource : public RowSource {
    Q_OBJECT
public:
    explicit DatasetRowSource(DataSource* dataSource, QObject* parent = nullptr);

    const QueryResult* rows() const override;
    qsizetype currentRow() const override;
    void setCurrentRow(qsizetype row) override;

private:
    void follow(Dataset* dataset);
    void reopened();

    QPointer<DataSource> dataSource_;
    QPointer<Dataset> dataset_;
    bool open_ = false;
};
