#pragma once

#include "chart/TrendChart.h"
#include "chart/TrendPlot.h"

#include <QWidget>

// The chart of a plot drawn in a widget (PaintTrendChart), laid out again at each size.
// Resting the pointer on a point, or on a legend entry, shows its tooltip.
class TrendView : public QWidget {
    Q_OBJECT
public:
    explicit TrendView(QWidget* parent = nullptr);

    void setPlot(const TrendPlot& plot);
    const TrendPlot& plot() const { return plot_; }
    // The layout of the chart at the widget's size now.
    const TrendChartLayout& chartLayout();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TrendPlot plot_;
    std::optional<TrendChartLayout> layout_; // none until needed at this size
};
