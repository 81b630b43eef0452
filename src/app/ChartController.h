#pragma once

#include <QObject>

#include <optional>
#include <vector>

class QAction;
class QDockWidget;
class QFrame;
class QMenu;
class SearchSession;
class Tdm;
class TrendPane;
struct FeatureFrame;

// The chart pane: a dock beside the result area that draws the trends of what the result
// view shows, and View > Chart (F9) that shows or hides it, Save chart as... that writes
// it as PNG or SVG by the filter chosen, and Copy chart as image (Ctrl+Shift+I). The pane
// follows the result view and its selection; a search draws it once, when its views are
// filled.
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
