/*
 * Keeps a plot and a layout computed from it on demand. A new plot, a resize or a font change
 * drops the layout, and the next paint or tooltip request builds it again, so both use the same
 * geometry.
 */
#include "chart/TrendView.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

TrendView::TrendView(QWidget* parent) : QWidget(parent) {
    // Qt then does not clear the background first, so the painting must cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TrendView::setPlot(const TrendPlot& plot) {
    plot_ = plot;
    layout_.reset();
    update();
}

const TrendChartLayout& TrendView::chartLayout() {
    // The reference returned is good only until the next reset.
    if (!layout_)
        layout_ = LayOutTrendChart(plot_, size(), font());
    return *layout_;
}

bool TrendView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (const std::optional<QString> tip = TrendTooltipAt(plot_, chartLayout(), help->pos()))
            QToolTip::showText(help->globalPos(), *tip, this);
        else
            QToolTip::hideText();
        return true;
    }
    if (event->type() == QEvent::FontChange)
        layout_.reset();
    return QWidget::event(event);
}

void TrendView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintTrendChart(painter, plot_, chartLayout());
}

void TrendView::resizeEvent(QResizeEvent* event) {
    layout_.reset();
    QWidget::resizeEvent(event);
}
