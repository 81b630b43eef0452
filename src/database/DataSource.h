#pragma once

#include "database/Dataset.h"

#include <QObject>
#include <QPointer>

// What a bound view points at: a named link to one dataset.
class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(QObject* parent = nullptr) : QObject(parent) {}

    Dataset* dataSet() const { return dataSet_; }
    void setDataSet(Dataset* dataSet) {
        if (dataSet_ == dataSet)
            return;
        dataSet_ = dataSet;
        emit dataSetChanged();
    }

signals:
    void dataSetChanged();

private:
    QPointer<Dataset> dataSet_;
};
