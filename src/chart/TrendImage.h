#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

struct TrendPlot;

enum class TrendImageFormat { Png, Svg };

// The size charts are saved and copied in when no other is asked for.
inline constexpr QSize trendImageSize{1000, 600};

// The format a file name asks for by its ending (".png", ".svg", any case); none for
// any other ending.
std::optional<TrendImageFormat> TrendImageFormatOf(const QString& path);

// The plot's chart drawn on a white image of the size, the plot's note under its title.
QImage TrendImage(const TrendPlot& plot, QSize size = trendImageSize);

// Writes the chart to the file as an OutputFile does (never over one of readFiles or
// anything but a regular file; a failure leaves any file there untouched). The SVG names
// the chart's title, and holds no character XML forbids. Returns the error's text in one
// line, or none when the file is written.
std::optional<QString> SaveTrendImage(const TrendPlot& plot, const QString& path,
                                      TrendImageFormat format, QSize size = trendImageSize,
                                      const QStringList& readFiles = {});
