#pragma once

class Dataset;
class QCheckBox;
class QComboBox;

// The whole fill for the current variable, onto the window's two boxes: the choices
// with item 0 selected, and the CO2-eq box by its rule. An empty variable list leaves
// both boxes as they are; a database error is thrown before either is touched.
void FillUnitBoxes(const Dataset& variables, Dataset& units, bool hasOwnUnit, bool canShowCo2Eq,
                   bool timeSeriesMode, QComboBox& unitBox, QCheckBox& co2EqBox);
