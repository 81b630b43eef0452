#include "core/SearchMode.h"

QString searchModeText(SearchMode mode) {
    switch (mode) {
    case SearchMode::Normal:
        return QStringLiteral("Normal");
    case SearchMode::TimeSeries:
        return QStringLiteral("TimeSeries");
    }
    return {};
}
