#pragma once

#include "chart/TrendData.h"
#include "chart/TrendPlot.h"
#include "chart/TrendShow.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class TrendView;

// The chart pane: the "Show" choice, the chart of the trends it is given, a note when
// the chart shows less than the view holds, and the buttons to save or copy it. Given no
// lines, it shows "Run a search to chart it" instead of a chart. The chart is drawn only
// while the pane is visible; trends given while it is hidden are drawn when it shows.
class TrendPane : public QWidget {
    Q_OBJECT
public:
    explicit TrendPane(QWidget* parent = nullptr);

    void setTrends(const TrendData& trends);
    TrendShow trendShow() const;
    void setTrendShow(TrendShow show);

    // The plot as the pane draws it now: what saving and copying write.
    TrendPlot plot() const;
    // Whether there is anything to draw: some line with a value.
    bool hasValues() const { return plot().hasValues(); }

    TrendView* chartView() const { return view_; }

signals:
    void saveRequested();
    void copyRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void redraw();

    TrendData trends_;
    bool stale_ = true;
    QComboBox* showBox_;
    TrendView* view_;
    QLabel* note_;
    QLabel* empty_;
    QPushButton* save_;
    QPushButton* copy_;
};
