#pragma once

#include <QString>

class StringGrid;

// The selected data cells of a time-series grid for "Copy with context": a header line,
// then a line per cell that holds a text, in grid order: its party, its year (the
// header row's text), the text shown and the number the cell holds at full precision
// ("." as decimal point; empty for a notation key or a text), tab-separated. Hidden rows
// and the label, header and party cells are left out. Empty when no such cell is selected.
QString TimeSeriesCellsWithContext(const StringGrid& grid);
