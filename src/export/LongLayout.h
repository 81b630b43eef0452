#pragma once

#include "export/ExportTable.h"
#include "export/SavedSearch.h"

#include <optional>
#include <vector>

class Dataset;
class Tdm;
struct CheckedSearch;

// One record as the long layout holds it: who reported it for which year in which
// submission, of which variable, and its number (converted to the search's unit in a
// time-series search), notation key or text, each on its own.
struct LongRecord {
    QString party;
    QString partyCode;
    QString inventoryYear;
    QString submissionYear;
    QString submissionVersion;
    QString sourceType;
    qint64 variableId = 0;
    QString variable;
    QString unit; // of the number: the search's unit, or the stored one where none converts
    std::optional<double> value;
    QString notationKey;
    QString textValue;
};

// The records of a checked search in the search's own order: those of the record query
// in a normal search (numbers as stored), those of the chosen submission's latest values
// in a time-series search, converted as the grid converts them and of the chosen parties
// alone. A comparison's compared side is left out. The records are read on `query`, a
// dataset of the data module's connection.
std::vector<LongRecord> LongRecordsOf(Tdm& data, Dataset& query, const CheckedSearch& checked);

// The records of every variable of every search, one search after the other, each variable
// checked with the search's choices. A variable named besides the first takes the search's
// unit where it can be shown in it, else its first unit choice. Uses the working dataset.
std::vector<LongRecord> LongRecordsOfSearches(Tdm& data, const QList<SavedSearch>& searches);

// The long layout: a header line, then a line per record, a column per field, so that a
// data-frame reader loads it as it is: numbers as numbers, keys and texts as texts,
// nothing where a field is empty.
class LongLayoutTable : public ExportTable {
public:
    explicit LongLayoutTable(std::vector<LongRecord> records);

    QStringList header() const override;
    qsizetype rowCount() const override { return static_cast<qsizetype>(records_.size()); }
    ExportCell cell(qsizetype row, int column) const override;

private:
    std::vector<LongRecord> records_;
};
