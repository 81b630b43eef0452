// How the data-bound grid copes with a large result: showing, fitting, sorting,
// grouping and copying 50,000 rows of ten fields, each as a ratio against one plain
// pass over the same cells (their texts made once), measured in the same run.
//
//   QT_QPA_PLATFORM=offscreen ./bench_grid [rows]
#include "widgets/CellText.h"
#include "widgets/DataGrid.h"
#include "widgets/RowSource.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTreeView>

#include <cstdio>
#include <memory>

namespace {

// Holds every row in memory and has a fixed current row: setCurrentRow ignores its argument and
// currentRow stays 0. The timings therefore contain the grid's own work and no cost of moving
// through a dataset.
class BenchRows : public RowSource {
public:
    // Cells are stored flat, row after row, so each pass must append exactly ten values in the
    // order of the column names; one too few would shift all later rows. Row 17 becomes 17, "Party
    // 17", "2012-v2", "2007", about 3.327, "NO", "Gg", "T3", "D" and the fixed type text.
    explicit BenchRows(qsizetype count) {
        rows_.columns = {QStringLiteral("RecordID"),   QStringLiteral("Party"),
                         QStringLiteral("Submission"), QStringLiteral("Year"),
                         QStringLiteral("Value"),      QStringLiteral("NotationKeys"),
                         QStringLiteral("Unit"),       QStringLiteral("Method"),
                         QStringLiteral("EF_used"),    QStringLiteral("Infosource_type")};
        rows_.cells.reserve(static_cast<size_t>(count * 10));
        for (qsizetype i = 0; i < count; ++i) {
            rows_.cells.emplace_back(qint64(i));
            rows_.cells.emplace_back(QStringLiteral("Party %1").arg(i % 200));
            rows_.cells.emplace_back(QStringLiteral("2012-v%1").arg(i % 3));
            rows_.cells.emplace_back(QString::number(1990 + i % 23));
            rows_.cells.emplace_back(static_cast<double>(i) * 1.37 / 7.0);
            rows_.cells.emplace_back(i % 17 == 0 ? QVariant(QStringLiteral("NO")) : QVariant());
            rows_.cells.emplace_back(QStringLiteral("Gg"));
            rows_.cells.emplace_back(QStringLiteral("T%1").arg(i % 3 + 1));
            rows_.cells.emplace_back(QStringLiteral("D"));
            rows_.cells.emplace_back(QStringLiteral("Latest submission value"));
        }
    }
    // Announces a change of rows although rows_ stays as it is, in the order before, after, new
    // current row. It has an effect only once a grid listens, so main calls it after the grid is
    // made.
    void publish() {
        emit aboutToChangeRows();
        emit rowsChanged();
        emit currentRowChanged(0);
    }
    // The pointer is to a member, so the source must outlive its grid; main declares the source
    // first for that reason.
    const QueryResult* rows() const override { return &rows_; }
    qsizetype currentRow() const override { return 0; }
    void setCurrentRow(qsizetype) override {}

private:
    QueryResult rows_;
};

// Times a single run, unlike a best-of-several: sorting and grouping change the grid, so a second
// run would start from another state.
template <typename F> double milliseconds(F&& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const qsizetype count = argc > 1 ? QByteArray(argv[1]).toLongLong() : 50000;
    BenchRows source(count);

    // Baseline: every cell's text made once, as any display of the rows must.
    qsizetype characters = 0;
    // The character count is printed later, which keeps these otherwise unused texts from being
    // optimised away.
    const double baseline = milliseconds([&] {
        const QueryResult& rows = *source.rows();
        for (qsizetype r = 0; r < rows.rowCount(); ++r)
            for (int c = 0; c < rows.columnCount(); ++c)
                characters += CellText(rows.at(r, c)).size();
    });

    DataGrid grid(&source);
    grid.setColumnsFromFields({QStringLiteral("RecordID")});
    // Select all and the copy further down need more than one row selected at a time.
    grid.setMultiSelect(true);
    grid.setGroupPanelVisible(true);
    grid.resize(1200, 800);
    grid.show();
    // Lets the window appear and handle its first events now, so that this is not charged to the
    // first timing.
    QApplication::processEvents();

    const double reset = milliseconds([&] { source.publish(); });
    const double fit = milliseconds([&] { grid.fitColumnWidths(); });
    // repaint() paints before it returns, while update() would only queue the painting and leave
    // it outside the timing.
    const double paint = milliseconds([&] { grid.view()->viewport()->repaint(); });
    const double shown = reset + fit + paint;
    // The second call carries Shift so that it adds a sort column instead of replacing the first.
    // Nothing below undoes the sort, so the later steps work on the grid as left here.
    const double sorted = milliseconds([&] {
        grid.sortByColumn(0, Qt::NoModifier);
        grid.sortByColumn(3, Qt::ShiftModifier);
        grid.view()->viewport()->repaint();
    });
    // There are 200 parties and 23 years, and as 200 and 23 share no factor, all 4,600 pairs occur
    // once there are that many rows. With 50,000 rows that is about 11 rows in each inner group.
    const double grouped = milliseconds([&] {
        grid.setGroupFields({QStringLiteral("Party"), QStringLiteral("Year")});
        grid.view()->viewport()->repaint();
    });
    qsizetype copied = 0;
    // The grouping is taken off and put back outside the timings, so the two select-all figures
    // compare selecting alone, first flat and then grouped.
    grid.setGroupFields({});
    const double flatSelectAll = milliseconds([&] { grid.view()->selectAll(); });
    grid.setGroupFields({QStringLiteral("Party"), QStringLiteral("Year")});
    const double selectAll = milliseconds([&] { grid.view()->selectAll(); });
    // Works on the selection made by the step before, so the order of the two matters. Only the
    // grouped selection counts towards the copy figure.
    const double copyText = milliseconds([&] { copied = grid.selectedRowsText().size(); });
    const double copy = selectAll + copyText;

    std::printf("rows: %lld (baseline: %.1f ms for %lld characters of cell text)\n",
                static_cast<long long>(count), baseline, static_cast<long long>(characters));
    std::printf(
        "show + fit widths + paint: %8.1f ms  ratio %.2f (rows %.1f, fit %.1f, paint %.1f)\n",
        shown, shown / baseline, reset, fit, paint);
    std::printf("sort by two columns:       %8.1f ms  ratio %.2f\n", sorted, sorted / baseline);
    std::printf("group by two levels:       %8.1f ms  ratio %.2f\n", grouped, grouped / baseline);
    std::printf("select all + copy:         %8.1f ms  ratio %.2f (select %.1f, text %.1f; %lld "
                "characters)\n",
                copy, copy / baseline, selectAll, copyText, static_cast<long long>(copied));
    std::printf("select all without groups: %8.1f ms  ratio %.2f\n", flatSelectAll,
                flatSelectAll / baseline);
    return 0;
}
