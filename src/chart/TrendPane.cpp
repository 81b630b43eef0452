/*
 * Joins the choice of how values are shown, the chart and its note in one widget that draws
 * lazily. New trends or another choice set stale_ and call redraw, which puts the work off while
 * the pane is hidden; showEvent calls it again. The plot drawn last is kept in the view alone, so
 * plot reads it back from there unless stale_ says it is outdated.
 */
#include "chart/TrendPane.h"

#include "chart/TrendView.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

TrendPane::TrendPane(QWidget* parent)
    : QWidget(parent), showBox_(new QComboBox(this)), view_(new TrendView(this)),
      note_(new QLabel(this)), empty_(new QLabel(u"Run a search to chart it"_s, this)),
      save_(new QPushButton(u"&Save as..."_s, this)),
      copy_(new QPushButton(u"Copy as &image"_s, this)) {
    setObjectName(u"TrendPane"_s);
    showBox_->setObjectName(u"cbChartShow"_s);
    view_->setObjectName(u"chartView"_s);
    note_->setObjectName(u"lblChartNote"_s);
    empty_->setObjectName(u"lblChartEmpty"_s);
    empty_->setAlignment(Qt::AlignCenter);
    empty_->hide();
    // The buttons read their text; the view is named for a screen reader.
    view_->setAccessibleName(u"Chart"_s);
    save_->setObjectName(u"btChartSave"_s);
    copy_->setObjectName(u"btChartCopy"_s);

    for (TrendShow choice : TrendShowChoices())
        showBox_->addItem(TrendShowText(choice), static_cast<int>(choice));
    auto* showLabel = new QLabel(u"S&how:"_s, this);
    showLabel->setBuddy(showBox_);
    note_->setWordWrap(true);
    note_->setTextFormat(Qt::PlainText); // it names parties as they are written
    note_->hide();
    view_->setMinimumSize(320, 200);
    // redraw shows one of these two at a time; equal minimum sizes keep the switch from changing
    // the room the pane needs.
    empty_->setMinimumSize(view_->minimumSize());
    // Nothing in the chart takes keys.
    view_->setFocusPolicy(Qt::NoFocus);

    auto* controls = new QHBoxLayout;
    controls->addWidget(showLabel);
    controls->addWidget(showBox_);
    controls->addStretch(1);
    controls->addWidget(save_);
    controls->addWidget(copy_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(controls);
    layout->addWidget(note_);
    layout->addWidget(view_, 1);
    layout->addWidget(empty_, 1);

    // Connected after the choices are filled in, as adding the first item already changes the
    // current index. stale_ is set first because redraw returns at once without it.
    connect(showBox_, &QComboBox::currentIndexChanged, this, [this] {
        stale_ = true;
        redraw();
    });
    connect(save_, &QPushButton::clicked, this, &TrendPane::saveRequested);
    connect(copy_, &QPushButton::clicked, this, &TrendPane::copyRequested);
    redraw();
}

void TrendPane::setTrends(const TrendData& trends) {
    trends_ = trends;
    stale_ = true;
    redraw();
}

TrendShow TrendPane::trendShow() const {
    return static_cast<TrendShow>(showBox_->currentData().toInt());
}

// Works through the combo box: a changed index redraws by its signal, while setting the present
// choice again does nothing.
void TrendPane::setTrendShow(TrendShow show) {
    showBox_->setCurrentIndex(showBox_->findData(static_cast<int>(show)));
}

TrendPlot TrendPane::plot() const {
    // The view holds the plot drawn last; trends given or a choice made while the pane
    // was hidden are plotted anew.
    return stale_ ? PlotTrends(trends_, trendShow()) : view_->plot();
}

void TrendPane::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    redraw();
}

void TrendPane::redraw() {
    if (!stale_ || !isVisible())
        return;
    // Cleared only past the check above, so a call on a hidden pane leaves the work pending for
    // showEvent.
    stale_ = false;
    // Nothing to chart: it says so, and draws no axes.
    const bool nothing = trends_.lines.isEmpty();
    empty_->setVisible(nothing);
    view_->setVisible(!nothing);
    const TrendPlot drawn = PlotTrends(trends_, trendShow());
    // Set even when there are no lines: with stale_ cleared, plot returns what the view holds,
    // which would otherwise be the chart before.
    view_->setPlot(drawn);
    note_->setText(drawn.note);
    note_->setVisible(!drawn.note.isEmpty());
    save_->setEnabled(drawn.hasValues());
    copy_->setEnabled(drawn.hasValues());
}
