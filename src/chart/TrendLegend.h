#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

class QFontMetricsF;

// Where the legend's entries go in its area: rows of the text's height, a column filled
// before the next, as many columns as the entries need but none narrower than
// narrowestLegendColumn, each text cut with "…" to its column. Entries beyond the last
// place give way to one last entry, "… and N more", which has the whole column.
inline constexpr double narrowestLegendColumn = 90;
inline constexpr double legendSampleWidth = 18; // the sample of the line's pen
inline constexpr double legendSampleGap = 4;

struct LegendPlace {
    qsizetype entry = -1; // -1: the entry that counts those left out
    QPointF at;           // the top left of the entry's row
    QString text;         // as shown, cut to the column
};

struct LegendLayout {
    QList<LegendPlace> places;
    qsizetype leftOut = 0;
    double rowHeight = 0;
    double columnWidth = 0;
};

// The text of the entry that counts those left out: "… and N more".
QString LegendLeftOutText(qsizetype count);

LegendLayout LayOutLegend(const QStringList& texts, const QFontMetricsF& metrics,
                          const QRectF& area);
