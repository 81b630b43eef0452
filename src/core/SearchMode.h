#pragma once

#include <QString>

// The main window's search mode: a result table of records, or a grid of one submission
// year's values by party and inventory year.
enum class SearchMode { Normal, TimeSeries };

// "Normal" or "TimeSeries".
QString SearchModeText(SearchMode mode);
