#pragma once

#include "chart/TrendShow.h"
#include "core/DecimalPlaces.h"
#include "core/FilterEntries.h"
#include "core/SearchMode.h"
#include "timeseries/PartyChoice.h"
#include "timeseries/TimeSeriesComparisonView.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// The mode's text in a saved search: "normal" or "time series".
QString SavedSearchModeText(SearchMode mode);

// A variable or unit as a saved search names it: its id, and its name for people and
// for messages. An id of 0 means "look it up by name".
struct NamedId {
    qint64 id = 0;
    QString name;
};

// The chart a saved search asks for: what its y axis shows, and the parties to draw
// (none named: the pane's rule, the whole grid's first ten or every row of the table).
struct SavedChart {
    TrendShow show = TrendShow::Absolute;
    QStringList parties;
};

// Every choice of a search, as the .talvenor-search file holds it (format 1). The texts
// are the filter lists' own entries ("ALL", "Base year", "2012"). Keys this version does
// not know are left alone when a file is read, so that later additions within format 1
// (another view, charts) still open here.
struct SavedSearch {
    SearchMode mode = SearchMode::Normal;
    NamedId variable;
    QString party = AllEntry();
    QString inventoryYear = AllEntry();
    QString submissionYear = AllEntry();
    std::optional<NamedId> unit; // time series only
    bool co2eq = false;
    DecimalPlaces decimalPlaces;
    bool gcvToNcv = true;
    // Time series only: the compared submission year or information source type ("2012",
    // "Previous submission value"); empty for no comparison. And what the cells show.
    QString compareWith;
    ComparisonView show = ComparisonView::Chosen;
    std::optional<SavedChart> chart; // "chart": {"show": ..., "parties": [...]}
    // Time series only: the party rows shown ("parties": [...] and
    // "hidePartiesWithoutValues"), which the exports and the chart follow.
    PartyChoice partyChoice;
    // More variables searched with the same choices, for a long layout: "variables".
    QList<NamedId> moreVariables;
};

inline constexpr int savedSearchFormat = 1;
inline constexpr const char* savedSearchSuffix = "talvenor-search";

// The file's JSON text.
QByteArray SavedSearchJson(const SavedSearch& search);

// Reads a file's text. Raises Error with the reason when the text is not JSON, is of
// another format version, or a key holds no allowed value. `settings` (NAME=VALUE, NAME
// a key of the file, "variable.id" and the like for the nested ones; "parties" a JSON
// list or one name) override the file's keys before it is checked.
SavedSearch ParseSavedSearch(const QByteArray& json, const QStringList& settings = {});
