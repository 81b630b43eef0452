// Filtering the variable list by what the user types, on 40,000 names: folding the names
// once (when the list is filled) and each filter as typed, against the least any filter
// must do, one case-blind search of every name for one word, in the same run.
//   bench-variable-filter [REPEATS]
#include "BenchSupport.h"
#include "navigation/VariableNameFilter.h"

#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace {

// Names shaped like the catalogue's: category code, classification, fuel, gas, measure.
QStringList catalogueNames(int count) {
    const QStringList fuels{u"Diesel oil"_s,         u"Gasoline"_s,
                            u"Natural gas"_s,        u"Biomass"_s,
                            u"Other fossil fuels"_s, u"Liquefied petroleum gases (LPG)"_s};
    const QStringList gases{u"CO2"_s, u"CH4"_s, u"N2O"_s, u"HFC-134a"_s, u"SF6"_s};
    const QStringList measures{u"emissions"_s, u"implied emission factor"_s, u"activity data"_s,
                               u"net calorific value"_s};
    QStringList names;
    names.reserve(count);
    for (int i = 0; i < count; ++i)
        names << u"1.A.%1.%2 Road transportation, Côte %3, %4, %5 %6"_s.arg(i % 5 + 1)
                     .arg(QChar(u'a' + i % 7))
                     .arg(i)
                     .arg(fuels[i % fuels.size()], gases[i % gases.size()],
                          measures[i % measures.size()]);
    return names;
}

void printRatio(const char* what, double seconds, double baseline) {
    std::printf("  %-40s %8.3f ms  ratio %.2f\n", what, seconds * 1000, seconds / baseline);
}

} // namespace

int main(int argc, char** argv) {
    const int repeats = BenchRepeats(argc, argv, 9);
    const QStringList names = catalogueNames(40000);

    qsizetype sink = 0;
    const double baseline = MedianSeconds(repeats, [&] {
        for (const QString& name : names)
            sink += name.contains(u"diesel"_s, Qt::CaseInsensitive);
    });
    QStringList folded;
    const double folding = MedianSeconds(repeats, [&] {
        folded.clear();
        folded.reserve(names.size());
        for (const QString& name : names)
            folded << FoldedForFilter(name);
    });
    const auto filterBy = [&](const QString& typed) {
        return MedianSeconds(repeats, [&] {
            sink += static_cast<qsizetype>(MatchingNames(folded, VariableNameFilter(typed)).size());
        });
    };
    const double oneWord = filterBy(u"diesel"_s);
    const double threeWords = filterBy(u"1.a.3 co2 diesel"_s);
    const double accented = filterBy(u"côte 1234"_s);

    std::printf("filtering 40,000 variable names, median of %d runs (a frame is 16.7 ms)\n",
                repeats);
    std::printf("  %-40s %8.3f ms (baseline)\n", "case-blind search for one word", baseline * 1000);
    printRatio("folding every name once", folding, baseline);
    printRatio("filter \"diesel\"", oneWord, baseline);
    printRatio("filter \"1.a.3 co2 diesel\"", threeWords, baseline);
    printRatio("filter \"côte 1234\"", accented, baseline);
    std::printf("  (%lld)\n", static_cast<long long>(sink % 2));
    return 0;
}
