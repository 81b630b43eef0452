#pragma once

#include "core/QueryResult.h"

#include <QObject>

// The rows a bound view shows, read in place, and the current row they share with the
// view. Before the rows are freed or replaced the source says aboutToChangeRows(); from
// then until rowsChanged() a view must not read them.
class RowSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual const QueryResult* rows() const = 0; // nullptr when there are none
    virtual qsizetype currentRow() const = 0;    // -1 when there is none
    virtual void setCurrentRow(qsizetype row) = 0;

signals:
    void aboutToChangeRows();
    void rowsChanged();
    void currentRowChanged(qsizetype row);
};
