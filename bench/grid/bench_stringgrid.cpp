// Filling and sizing the string grid as a party-by-year search does: 200 parties by
// 60 years (12,000 numbers), as a ratio against making the same 12,000 cell texts
// alone, measured in the same run.
//
//   QT_QPA_PLATFORM=offscreen ./bench_stringgrid
#include "widgets/StringGrid.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

constexpr int parties = 200;
constexpr int years = 60;

// Runs the work once and includes everything up to its return, destructors of its local objects
// among it.
template <typename F> double milliseconds(F&& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The + 1 keeps the first year from dividing by zero, and 0.125 gives even party 0 a fraction to
// format. Party 7 in year 2 gives 7000 / 3 + 0.125, about 2333.458.
double valueAt(int party, int year) {
    return party * 1000.0 / (year + 1) + 0.125;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    StringGrid grid;
    grid.resize(1200, 800);
    // Parties take rows 3 to 202 of 205, which leaves three rows above them and two below. Names
    // stand in column 0, column 1 stays empty, and years take columns 2 to 61, with their headings
    // in row 2.
    grid.setRowCount(parties + 5);
    grid.setColCount(years + 2);
    for (int party = 0; party < parties; ++party)
        grid.setCellText(0, party + 3, QStringLiteral("Party %1").arg(party));
    for (int year = 0; year < years; ++year)
        grid.setCellText(year + 2, 2, QString::number(1990 + year));
    grid.show();
    QApplication::processEvents();

    qsizetype characters = 0;
    // Uses the grid's own formatFloat on the same numbers as the fill below, so the ratio shows
    // what storing and aligning cells adds to making their texts.
    const double baseline = milliseconds([&] {
        for (int party = 0; party < parties; ++party)
            for (int year = 0; year < years; ++year)
                characters += grid.formatFloat(valueAt(party, year)).size();
    });
    const double filled = milliseconds([&] {
        // The guard lives until the end of the lambda, so whatever its release sets off still
        // falls inside the timing.
        const StringGrid::UpdateGuard batch(grid);
        for (int party = 0; party < parties; ++party)
            for (int year = 0; year < years; ++year) {
                grid.setFloat(year + 2, party + 3, valueAt(party, year));
                grid.setAlignment(year + 2, party + 3, Qt::AlignRight);
            }
    });
    // Starts at column 1, so the party names keep their width. The repaint is immediate and is
    // thus counted too.
    const double sized = milliseconds([&] {
        for (int column = 1; column < grid.colCount(); ++column)
            grid.autoSizeColumn(column);
        grid.viewport()->repaint();
    });
    std::printf("cells: %d (baseline: %.1f ms for %lld characters)\n", parties * years, baseline,
                static_cast<long long>(characters));
    std::printf("fill + align (batched):      %8.1f ms  ratio %.2f\n", filled, filled / baseline);
    std::printf("size columns + paint:        %8.1f ms  ratio %.2f\n", sized, sized / baseline);
    return 0;
}
