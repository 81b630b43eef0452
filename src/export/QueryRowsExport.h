#pragma once

#include "export/ExportTable.h"
#include "export/ResultTableExport.h"

#include <QLocale>

#include <memory>

class QueryCursor;

// The rows of a running record query as an export writes them, read from the engine as
// the file is written and never held: the columns of ResultExportColumns, each cell as
// ResultExportCell makes it. The rows are read once.
class QueryRowsExport : public ExportRows {
public:
    explicit QueryRowsExport(std::unique_ptr<QueryCursor> cursor);
    ~QueryRowsExport() override;

    QStringList header() const override;
    void forEachRow(const ExportRowHandler& row) const override;

private:
    std::unique_ptr<QueryCursor> cursor_;
    QList<ExportColumn> columns_;
    QLocale locale_;
};
