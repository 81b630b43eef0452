#pragma once

#include "core/DecimalPlaces.h"
#include "core/SearchMode.h"

#include <QString>

#include <memory>
#include <optional>

class QSettings;

// What a search was run with, kept so that File, Repeat last search can run it again
// in a later session: the mode, the tree node and variable by key, the filters as the
// lists showed them, the unit and CO2-eq choice of a time series, and the options. The
// database password never belongs here.
struct LastSearch {
    SearchMode mode = SearchMode::Normal;
    qint64 treeNode = 0;
    qint64 variableId = 0;
    QString party;
    QString inventoryYear;
    QString submissionYear;
    std::optional<qint64> unitId; // time series only
    bool co2Eq = false;
    DecimalPlaces decimalPlaces;
    bool convertGcvToNcv = true;

    friend bool operator==(const LastSearch&, const LastSearch&) = default;
};

// The user's own settings of the program, in the user's settings folder
// (~/.config/Talvenor/choices.ini on Linux), never beside the program.
std::unique_ptr<QSettings> userChoices();

void saveLastSearch(QSettings& settings, const LastSearch& search);
// nullopt when no search was kept, or what was kept cannot be read.
std::optional<LastSearch> loadLastSearch(const QSettings& settings);
