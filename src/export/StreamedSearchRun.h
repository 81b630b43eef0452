#pragma once

#include "export/ExportContext.h"
#include "export/ExportTable.h"

#include <memory>

class Tdm;
struct CheckedSearch;

// A normal search run for an export whose rows stream: the record query's rows are read
// from the engine as the file is written instead of held, so that a search of millions
// of records is written in little more memory than the open database. The rows and the
// context are those RunCheckedSearch gives.
struct StreamedSearch {
    std::unique_ptr<ExportRows> rows;
    ExportContext context;
};
StreamedSearch StreamCheckedSearch(Tdm& data, const CheckedSearch& checked);
