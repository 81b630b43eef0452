/*
 * Turns the trends of a view into a plot ready to be laid out: titles, coloured lines cut into
 * runs at their gaps, the range of years and a note on what is missing. PlotTrends makes one pass
 * over the lines, finding each line's base value first when the view is relative and then
 * converting its points with it. Limits on lines and points are applied in the same pass, and the
 * counts gathered there feed the note at the end.
 */
#include "chart/TrendPlot.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// The value a party's relative views divide by: its own base year, else 1990.
std::optional<double> baseValue(const TrendLine& line) {
    // A base point decides alone, even when it has no value; the yearly points are not searched
    // then.
    if (line.basePoint)
        return line.basePoint->value;
    const QString baseYear = line.baseYear.isEmpty() ? u"1990"_s : line.baseYear;
    for (const TrendPoint& point : line.points)
        if (point.yearText == baseYear)
            return point.value;
    return std::nullopt;
}

// The relative views dereference base unchecked, so the caller must have ruled out a missing or
// zero one. A value of 80 on a base of 50 gives 160 as an index and 60 as a percentage.
std::optional<double> shownValue(double value, TrendShow show, std::optional<double> base) {
    switch (show) {
    case TrendShow::Absolute:
        return value;
    case TrendShow::Indexed:
        return value / *base * 100.0;
    case TrendShow::Percent:
        return (value / *base - 1.0) * 100.0;
    }
    return std::nullopt;
}

QString titleOf(const TrendData& data) {
    if (data.submissionYear.isEmpty())
        return data.variable;
    if (data.submissionYear == u"ALL"_s)
        return u"%1, all submissions"_s.arg(data.variable);
    // Both texts go into one arg call, so a "%2" inside the variable's name is not taken for a
    // place to fill.
    return u"%1, submission %2"_s.arg(data.variable, data.submissionYear);
}

QString axisTitleOf(const QString& unit, TrendShow show) {
    switch (show) {
    case TrendShow::Absolute:
        return unit;
    case TrendShow::Indexed:
        return u"Index, base year = 100 (%1)"_s.arg(unit);
    case TrendShow::Percent:
        return u"Change since base year in % (%1)"_s.arg(unit);
    }
    return unit;
}

} // namespace

QString PlotPoint::tooltip() const {
    const QStringView value = QStringView(shown).trimmed();
    QString text;
    text.reserve(name.size() + yearText.size() + value.size() + 4);
    text.append(name).append(u", "_s).append(yearText).append(u": "_s).append(value);
    // at.y() is already the converted value, while shown keeps the view's own text, so the tooltip
    // gives both. A negative change brings its own minus; only the plus has to be added.
    if (show == TrendShow::Indexed)
        text += u" (index %1)"_s.arg(at.y(), 0, 'f', 1);
    else if (show == TrendShow::Percent)
        text += u" (%1%2 %)"_s.arg(at.y() >= 0 ? u"+"_s : QString()).arg(at.y(), 0, 'f', 1);
    return text;
}

// A line kept only for its legend entry, such as one without a usable base value, does not count.
bool TrendPlot::hasValues() const {
    return std::any_of(lines.begin(), lines.end(),
                       [](const PlotLine& line) { return !line.runs.isEmpty() || line.basePoint; });
}

TrendPlot PlotTrends(const TrendData& data, TrendShow show) {
    TrendPlot plot;
    plot.title = titleOf(data);
    plot.axisTitle = axisTitleOf(data.unit, show);
    QStringList notes;
    if (!data.note.isEmpty())
        notes << data.note;
    QStringList withoutBase;
    std::optional<double> firstYear;
    std::optional<double> lastYear;
    // Widens the range of years to take in the year; the first call sets both ends.
    auto cover = [&](double year) {
        firstYear = firstYear ? std::min(*firstYear, year) : year;
        lastYear = lastYear ? std::max(*lastYear, year) : year;
    };
    int colour = -1;
    // Each line drawn gets its share of the points, so that all of them show.
    const qsizetype pointsPerLine =
        maxPlotPoints / std::max<qsizetype>(1, std::min(data.lines.size(), maxPlotLines));
    qsizetype allPoints = 0;
    qsizetype linesLeftOut = 0;
    qsizetype pointsLeftOut = 0;
    for (const TrendLine& line : data.lines) {
        const qsizetype points = line.points.size() + (line.basePoint ? 1 : 0);
        allPoints += points;
        if (plot.lines.size() == maxPlotLines) {
            ++linesLeftOut;
            pointsLeftOut += points;
            continue;
        }
        const qsizetype taken = std::min(pointsPerLine, line.points.size());
        pointsLeftOut += line.points.size() - taken;
        PlotLine plotted;
        // A compared line reuses the colour before it: a plain, a compared and a plain line get 0,
        // 0 and 1. The check for a negative colour gives a compared line that comes first a valid
        // index.
        if (!line.compared || colour < 0)
            ++colour;
        plotted.colour = colour;
        plotted.dashed = line.compared;
        plotted.legend = line.name;
        if (!line.notationKeys.isEmpty())
            plotted.legend += u": "_s + line.notationKeys.join(u", "_s);

        std::optional<double> base;
        if (show != TrendShow::Absolute) {
            base = baseValue(line);
            // Dividing by such a base would give no finite value. The line stays in the plot with
            // its legend entry but without runs, and its years do not widen the axis.
            if (!base || *base == 0.0 || !std::isfinite(*base)) {
                withoutBase << line.name;
                plotted.legend += u" (no base-year value)"_s;
                plot.lines << plotted;
                continue;
            }
        }
        auto plotPoint = [&](const TrendPoint& point) -> std::optional<PlotPoint> {
            if (!point.value)
                return std::nullopt;
            // A result that is not finite, as when a tiny base makes the division overflow, is
            // treated as a gap like a missing value.
            const std::optional<double> y = shownValue(*point.value, show, base);
            if (!y || !std::isfinite(*y))
                return std::nullopt;
            return PlotPoint{{point.year, *y}, line.name, point.yearText, point.shown, show};
        };
        QList<PlotPoint> run;
        run.reserve(taken);
        // Points beyond the line's share are dropped from the end, so the latest years go first.
        for (const TrendPoint& point : line.points.first(taken)) {
            // Gaps count towards the range too, so the axis also spans years without a value.
            cover(point.year);
            if (std::optional<PlotPoint> drawn = plotPoint(point)) {
                run << std::move(*drawn);
            } else if (!run.isEmpty()) {
                // A gap closes the run and leaves an empty one to go on with: 5, 6, gap, 7 becomes
                // the runs 5, 6 and 7. Further gaps in a row find it empty and add nothing.
                plotted.runs << std::exchange(run, {});
            }
        }
        if (!run.isEmpty())
            plotted.runs << std::move(run);
        if (line.basePoint) {
            plotted.basePoint = plotPoint(*line.basePoint);
            plotted.baseLabel = line.basePoint->yearText;
            if (plotted.basePoint)
                cover(line.basePoint->year);
        }
        plot.lines << plotted;
    }
    // With no year covered, the plot keeps the range it was created with.
    plot.firstYear = firstYear.value_or(plot.firstYear);
    plot.lastYear = lastYear.value_or(plot.lastYear);
    if (linesLeftOut > 0 || pointsLeftOut > 0)
        notes << u"The chart draws %1 of %2 lines and %3 of %4 values; the rest is left out."_s
                     .arg(plot.lines.size())
                     .arg(data.lines.size())
                     .arg(allPoints - pointsLeftOut)
                     .arg(allPoints);
    if (!withoutBase.isEmpty())
        notes << u"No value in the base year to compare with: %1."_s.arg(withoutBase.join(u", "_s));
    plot.note = notes.join(u' ');
    return plot;
}
