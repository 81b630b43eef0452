#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the chart's y axis shows.
enum class TrendShow {
    Absolute, // the values as the view holds them
    Indexed,  // the base year (1990 for a party without one) = 100
    Percent,  // change since the base year, in percent
};

// The word saved searches use: "absolute", "indexed", "percent".
QString TrendShowKey(TrendShow show);
std::optional<TrendShow> TrendShowOfKey(const QString& key);
// The entry of the pane's "Show" box.
QString TrendShowText(TrendShow show);
// Every choice, in the box's order.
QList<TrendShow> TrendShowChoices();
