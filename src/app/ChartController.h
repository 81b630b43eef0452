#pragma once

#include <QObject>
#include <QStringList>

#include <optional>
#include <vector>

class QAction;
class QDockWidget;
class QFrame;
class QMainWindow;
class QMenu;
class SearchSession;
class Tdm;
class TrendPane;
struct FeatureFrame;

// The chart pane: a dock beside the result area that draws the trends of what the result
// view shows, and View > Chart (F9) that shows or hides it (at a third of the window's
// height at least), Save chart as... that writes it as PNG or SVG by the filter chosen
// (the name proposed from the variable and the submission year), and Copy chart as image
// (Ctrl+Shift+I). The pane follows the result view and its selection; a search draws it once, when
// its views are filled.
class ChartController : public QObject {
    Q_OBJECT
public:
    explicit ChartController(const FeatureFrame& frame);

    void Chart1Click();
    void SaveChart1Click();
    void CopyChart1Click();

private:
    void followResultView(QFrame* view);
    void followResult();
    void drawChart();
    bool sourceChanged(std::vector<qsizetype> rows);
    // The parties of the grid's selected party rows, in grid order.
    QStringList chosenParties() const;
    // Selects the party rows of the parties named (a saved search's chart).

    QMainWindow& window_;
    SearchSession& session_;
    Tdm* data_;

    QMenu* View1 = nullptr;
    QAction* Chart1 = nullptr;
    QAction* SaveChart1 = nullptr;
    QAction* CopyChart1 = nullptr;
    QDockWidget* chartDock = nullptr;
    TrendPane* chartPane = nullptr;
    // The result changed while the pane was hidden: it is drawn again when shown.
    bool stale_ = true;
    // What the pane was drawn from: the session's result and its selected rows.
    struct Source {
        quint64 result = 0;
        std::vector<qsizetype> rows;
        bool operator==(const Source&) const = default;
    };
    std::optional<Source> source_;
};
