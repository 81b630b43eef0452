/*
 * Translates a comparison view to and from its position in a list and its saved name. The views
 * array drives both look-ups, so a view missing from it could be neither selected by index nor
 * read back by name.
 */
#include "timeseries/TimeSeriesComparisonView.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

// The order must match ComparisonViewCaptions, because ComparisonViewAt takes a position in that
// list.
constexpr std::array views{ComparisonView::Chosen, ComparisonView::Compared,
                           ComparisonView::Difference, ComparisonView::Percent};

} // namespace

QStringList ComparisonViewCaptions() {
    return {u"Chosen submission"_s, u"Compared submission"_s, u"Difference"_s,
            u"Change in percent"_s};
}

ComparisonView ComparisonViewAt(int index) {
    if (index < 0 || index >= static_cast<int>(views.size()))
        return ComparisonView::Chosen;
    return views[static_cast<size_t>(index)];
}

QString ComparisonViewName(ComparisonView view) {
    switch (view) {
    case ComparisonView::Chosen:
        return u"chosen"_s;
    case ComparisonView::Compared:
        return u"compared"_s;
    case ComparisonView::Difference:
        return u"difference"_s;
    case ComparisonView::Percent:
        return u"percent"_s;
    }
    return u"chosen"_s;
}

std::optional<ComparisonView> ComparisonViewNamed(const QString& name) {
    // Searching through ComparisonViewName keeps reading and writing of names in step; the match
    // is case-sensitive.
    for (ComparisonView view : views)
        if (ComparisonViewName(view) == name)
            return view;
    return std::nullopt;
}
