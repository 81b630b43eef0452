#pragma once

#include <QColor>
#include <QString>

#include <optional>

struct ComparedCell;

// The tint of a changed number by the size of its change in percent: four steps (up to
// 1 %, 5 %, 20 %, more, or a change from 0), warm for increases, cool for decreases.
// Unchanged cells and cells that are no pair of numbers stay plain (nullopt).
std::optional<QColor> ChangeTint(const ComparedCell& cell);

// The legend of both scales as rich text for the status bar.
QString ChangeTintLegend();
