/*
 * Colours a compared cell by how far its number moved. The sign of the difference picks the warm
 * or the cool scale, and the size of the percentage picks the step within it. The legend draws its
 * swatches from the same colour arrays, but its captions are written out separately and must
 * follow stepLimits when those change.
 */
#include "timeseries/TimeSeriesChangeTint.h"

#include "timeseries/TimeSeriesComparison.h"

#include <array>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr std::array<double, 3> stepLimits{1.0, 5.0, 20.0}; // percent
const std::array<QColor, 4> increases{QColor(0xfd, 0xe4, 0xd6), QColor(0xfb, 0xc3, 0xa7),
                                      QColor(0xf7, 0x9d, 0x7a), QColor(0xf0, 0x74, 0x53)};
const std::array<QColor, 4> decreases{QColor(0xdb, 0xe9, 0xf6), QColor(0xb5, 0xd3, 0xec),
                                      QColor(0x88, 0xb9, 0xe0), QColor(0x5c, 0x9b, 0xd1)};

size_t stepOf(const std::optional<double>& percent) {
    if (!percent)
        return stepLimits.size(); // from 0: the largest step
    size_t step = 0;
    // A limit belongs to the step below it: 5 % stops at step 1, 5.1 % goes on to step 2, and -30
    // % passes all three limits to step 3.
    while (step < stepLimits.size() && std::fabs(*percent) > stepLimits[step])
        ++step;
    return step;
}

QString swatches(const std::array<QColor, 4>& scale) {
    static const std::array<QString, 4> captions{u"≤1%"_s, u"≤5%"_s, u"≤20%"_s, u">20%"_s};
    QString text;
    for (size_t step = 0; step < scale.size(); ++step)
        text += u"<span style='background-color:%1'>&nbsp;%2&nbsp;</span>"_s.arg(
            scale[step].name(), captions[step].toHtmlEscaped());
    return text;
}

} // namespace

std::optional<QColor> ChangeTint(const ComparedCell& cell) {
    if (cell.change != CellChange::Changed || !cell.difference || *cell.difference == 0.0)
        return std::nullopt;
    const auto& scale = *cell.difference > 0 ? increases : decreases;
    return scale[stepOf(cell.percent)];
}

QString ChangeTintLegend() {
    return u"Increase "_s + swatches(increases) + u"&nbsp;&nbsp;Decrease "_s + swatches(decreases);
}
