/*
 * Runs a checked search as a query whose cursor becomes the row source, paired with the search and
 * the UTC time of export as context.
 */
#include "export/StreamedSearchRun.h"

#include "database/Tdm.h"
#include "export/QueryRowsExport.h"
#include "export/SavedSearchRun.h"
#include "export/SearchRunInputs.h"

#include <QDateTime>

StreamedSearch StreamCheckedSearch(Tdm& data, const CheckedSearch& checked) {
    const ComposedQuery query =
        RecordQuery(SearchRunInputsOf(checked.search, checked.profile).records);
    StreamedSearch result;
    result.context.search = checked.search;
    result.context.exportedAt = QDateTime::currentDateTimeUtc();
    // The rows come through a cursor on `data`'s connection.
    result.rows = std::make_unique<QueryRowsExport>(
        data.ADOConnection1.cursor(query.lines.join(u'\n'), query.parameters));
    return result;
}
