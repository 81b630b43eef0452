#pragma once

#include "widgets/RowSource.h"

#include <QStringList>
#include <QVariantList>

#include <memory>

// Rows held in memory for view tests; replacing them follows the same protocol as a
// dataset that closes and opens again. The old rows are freed at once, so a view that
// read them after aboutToChangeRows() fails under the address sanitizer.
class MemoryRowSource : public RowSource {
    Q_OBJECT
public:
    using RowSource::RowSource;

    static QueryResult table(const QStringList& columns, const QList<QVariantList>& rows) {
        QueryResult result;
        result.columns = columns;
        for (const QVariantList& row : rows)
            for (int c = 0; c < columns.size(); ++c)
                result.cells.push_back(c < row.size() ? row[c] : QVariant());
        return result;
    }

    void setRows(const QueryResult& rows) {
        emit aboutToChangeRows();
        rows_ = std::make_unique<QueryResult>(rows);
        current_ = rows_->rowCount() > 0 ? 0 : -1;
        emit rowsChanged();
        emit currentRowChanged(current_);
    }
    void clearRows() {
        emit aboutToChangeRows();
        rows_.reset();
        current_ = -1;
        emit rowsChanged();
        emit currentRowChanged(current_);
    }

    const QueryResult* rows() const override { return rows_.get(); }
    qsizetype currentRow() const override { return current_; }
    void setCurrentRow(qsizetype row) override {
        const qsizetype valid = rows_ && row >= 0 && row < rows_->rowCount() ? row : -1;
        if (valid == current_)
            return;
        current_ = valid;
        emit currentRowChanged(current_);
    }

private:
    std::unique_ptr<QueryResult> rows_;
    qsizetype current_ = -1;
};
