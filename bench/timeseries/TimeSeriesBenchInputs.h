/*
 * Turns the party dataset into the laid-out grid and supplies one fixed set of search inputs, so
 * that the benchmarks including it time the same search over the same grid.
 */
#pragma once

// What the time-series benchmarks search for on their generated inventory: variable 3
// in t, two decimals, gross to net, submission 2051, over a grid laid out for its
// 200 parties.
#include "database/Dataset.h"
#include "timeseries/TimeSeriesGrid.h"
#include "timeseries/TimeSeriesLayout.h"
#include "timeseries/TimeSeriesSearchTexts.h"
#include "widgets/StringGrid.h"

#include <QStringList>

// Names keep the dataset's row order, and a dataset without rows gives an empty list.
inline QStringList BenchPartyNames(const Dataset& parties) {
    QStringList names;
    for (qsizetype row = 0; row < parties.rows().rowCount(); ++row)
        names << parties.rows().at(row, parties.fieldIndex(QStringLiteral("name"))).toString();
    return names;
}

inline void LayOutBenchGrid(StringGrid& grid, const Dataset& parties) {
    grid.resize(1200, 800);
    ApplyTimeSeriesLayout(grid,
                          LayoutTimeSeriesGrid(BenchPartyNames(parties), QStringLiteral("2051")));
}

// The submission year matches the one the grid is laid out for above, and the unit label is made
// from the same text as the target unit's name; change either pair together.
inline TimeSeriesSearchInputs BenchSearchInputs() {
    TimeSeriesSearchInputs inputs;
    inputs.variableId = 3;
    inputs.variableName = QStringLiteral("Variable 3");
    inputs.valueKind = ValueKind::Double;
    inputs.hasOwnUnit = false;
    inputs.submissionYear = QStringLiteral("2051");
    inputs.rules.numeric = true;
    inputs.rules.targetUnitId = 2;
    inputs.rules.targetUnitName = QStringLiteral("t");
    inputs.rules.decimalPlaces = DecimalPlaces::digits(2);
    inputs.rules.convertGcvToNcv = true;
    inputs.rules.ncvFactor = 0.95;
    inputs.unitLabel = TimeSeriesUnitLabel(QStringLiteral("t"), false, false);
    return inputs;
}
