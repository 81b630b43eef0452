/*
 * Gives each search mode its fixed name, and an empty string otherwise.
 */
#include "core/SearchMode.h"

QString SearchModeText(SearchMode mode) {
    switch (mode) {
    case SearchMode::Normal:
        return QStringLiteral("Normal");
    case SearchMode::TimeSeries:
        return QStringLiteral("TimeSeries");
    }
    return {};
}
