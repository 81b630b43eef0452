#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the data cells of a comparison hold.
enum class ComparisonView {
    Chosen,     // the chosen submission's values
    Compared,   // the compared submission's values
    Difference, // chosen - compared
    Percent,    // 100 x (chosen - compared) / |compared|
};

// The captions of the "Show" box, in the order of the enumeration.
QStringList ComparisonViewCaptions();
ComparisonView ComparisonViewAt(int index); // out of range: Chosen
// The names a saved search gives them: "chosen", "compared", "difference", "percent".
QString ComparisonViewName(ComparisonView view);
std::optional<ComparisonView> ComparisonViewNamed(const QString& name);
