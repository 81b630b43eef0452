/*
 * Groups flat result records into chart lines by a name made of the party and, where they vary,
 * the submission and source type. One look over the records settles which parts the names need, a
 * pass in record order files each point under its line, and a last pass sorts the points and
 * collects the notation keys in year order.
 */
#include "chart/RecordTrends.h"

#include <QHash>
#include <QSet>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

bool varies(const QList<TrendRecord>& records, QString TrendRecord::*field) {
    QSet<QString> seen;
    for (const TrendRecord& record : records)
        seen.insert(record.*field);
    return seen.size() > 1;
}

} // namespace

QList<TrendLine> TrendLinesOfRecords(const QList<TrendRecord>& records) {
    // Judged over all the records together, so one differing record lengthens the name of every
    // line.
    const bool bySubmission = varies(records, &TrendRecord::submission);
    const bool byType = varies(records, &TrendRecord::infosourceType);
    QList<TrendLine> lines;
    // Holds indexes, not pointers, since appending to the list may move its lines.
    QHash<QString, qsizetype> lineOfName;
    for (const TrendRecord& record : records) {
        const std::optional<double> year = TrendYearPosition(record.year);
        if (!year)
            continue;
        QString name = record.party;
        if (bySubmission)
            name += u' ' + record.submission;
        if (byType)
            name += u" (%1)"_s.arg(record.infosourceType);
        auto found = lineOfName.constFind(name);
        if (found == lineOfName.cend()) {
            found = lineOfName.insert(name, lines.size());
            TrendLine line;
            line.name = name;
            line.baseYear = record.baseYear;
            lines << line;
        }
        TrendLine& line = lines[*found];
        // A notation key wins over a value in the same record.
        const bool key = !record.notationKey.trimmed().isEmpty();
        const QString shown = key ? record.notationKey : record.shown;
        line.points << TrendPoint{*year, record.year, shown, key ? std::nullopt : record.value};
    }
    for (TrendLine& line : lines) {
        // Stable, so points of the same year keep the order of their records.
        std::stable_sort(line.points.begin(), line.points.end(),
                         [](const TrendPoint& a, const TrendPoint& b) { return a.year < b.year; });
        for (const TrendPoint& point : line.points)
            if (!point.value && !point.shown.trimmed().isEmpty())
                line.notationKeys << point.shown.trimmed() + u' ' + point.yearText;
    }
    return lines;
}
