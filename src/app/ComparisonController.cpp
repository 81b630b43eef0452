#include "app/ComparisonController.h"

#include "app/ErrorReport.h"
#include "app/FeatureFrame.h"
#include "app/FeatureHost.h"
#include "app/FilterLists.h"
#include "app/SearchSession.h"
#include "database/Connection.h"
#include "database/Tdm.h"
#include "timeseries/TfrTSGrid.h"
#include "timeseries/TimeSeriesChangeTint.h"
#include "timeseries/TimeSeriesComparisonGrid.h"
#include "widgets/StringGrid.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int comparisonColumn = 3; // of the filter panel's grid
constexpr int showColumn = 4;
constexpr int compareWithWidth = 190;

} // namespace

ComparisonController::ComparisonController(const FeatureFrame& frame)
    : QObject(&frame.window), session_(frame.session), data_(frame.data),
      cbSubmYear(frame.submissionYears) {
    QFrame& filterPanel = frame.filterPanel;
    lblCompareWith = new QLabel(u"Compare with"_s, &filterPanel);
    lblCompareWith->setObjectName(u"lblCompareWith"_s);
    cbCompareWith = new QComboBox(&filterPanel);
    cbCompareWith->setObjectName(u"cbCompareWith"_s);
    cbCompareWith->setMinimumWidth(compareWithWidth);
    cbCompareWith->addItem(NoComparisonEntry());
    cbCompareWith->setToolTip(u"Another submission year, or another kind of value of the chosen "
                              u"one, to compare the chosen submission with"_s);
    lblCompareWith->setBuddy(cbCompareWith);
    lblShow = new QLabel(u"Show"_s, &filterPanel);
    lblShow->setObjectName(u"lblShow"_s);
    cbShow = new QComboBox(&filterPanel);
    cbShow->setObjectName(u"cbShow"_s);
    cbShow->addItems(ComparisonViewCaptions());
    cbShow->setToolTip(u"What the cells of a comparison show"_s);
    lblShow->setBuddy(cbShow);

    auto* grid = qobject_cast<QGridLayout*>(filterPanel.layout());
    grid->addWidget(lblCompareWith, 2, comparisonColumn);
    grid->addWidget(cbCompareWith, 3, comparisonColumn);
    grid->addWidget(lblShow, 2, showColumn);
    grid->addWidget(cbShow, 3, showColumn);
    grid->setColumnStretch(comparisonColumn, 0);
    grid->setColumnStretch(showColumn + 1, 1);
    frame.host.addToFocusOrderBefore(&frame.searchButton, {cbCompareWith, cbShow});

    // The counts give way first when the bar is narrow: the link and the legend keep
    // their width, and the counts' tooltip holds their whole text.
    QStatusBar& bar = frame.statusBar;
    comparisonStatus = new QLabel(&bar);
    comparisonStatus->setObjectName(u"lblComparisonStatus"_s);
    comparisonStatus->setTextFormat(Qt::PlainText);
    comparisonStatus->setMinimumWidth(0);
    comparisonStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    largestChange = new QLabel(&bar);
    largestChange->setObjectName(u"lblLargestChange"_s);
    largestChange->setTextFormat(Qt::RichText);
    largestChange->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                           Qt::LinksAccessibleByKeyboard);
    largestChange->setToolTip(u"Select the cell of the largest change"_s);
    changeLegend = new QLabel(ChangeTintLegend(), &bar);
    changeLegend->setObjectName(u"lblChangeLegend"_s);
    changeLegend->setTextFormat(Qt::RichText);
    bar.addWidget(comparisonStatus, 1);
    bar.addWidget(largestChange);
    bar.addPermanentWidget(changeLegend);
    showControls(false);

    connect(&cbSubmYear, &QComboBox::currentTextChanged, this,
            Guarded([this] { fillCompareWithChoices(); }));
    connect(cbShow, &QComboBox::currentIndexChanged, this, Guarded([this] { cbShowChange(); }));
    // "Show" has nothing to choose from without a comparison.
    connect(cbCompareWith, &QComboBox::currentTextChanged, this,
            [this] { cbShow->setEnabled(comparedSide().has_value()); });
    connect(largestChange, &QLabel::linkActivated, this,
            Guarded([this] { selectLargestChange(); }));

    // The boxes are shown with the time-series grid; a search's comparison is told in the
    // status bar once it is shown.
    connect(&session_, &SearchSession::resultViewChanged, this, [this](QFrame* view) {
        RunGuarded([this, view] { showControls(ShownResult(view).timeSeries() != nullptr); });
    });
    connect(&session_, &SearchSession::searchStarted, this, [this] { showStatus(nullptr); });
    connect(&session_, &SearchSession::searchShown, this,
            [this] { showStatus(session_.shown().timeSeries()); });
    session_.addChoices([this](SavedSearch& search) {
        if (search.mode == SearchMode::TimeSeries && comparedSide()) {
            search.compareWith = cbCompareWith->currentText();
            search.show = ComparisonViewAt(cbShow->currentIndex());
        }
    });
    connect(&session_, &SearchSession::searchRestored, this, [this](const SavedSearch& search) {
        // The submission year's choices were filled when the mode was switched.
        SelectText(*cbCompareWith,
                   search.compareWith.isEmpty() ? NoComparisonEntry() : search.compareWith);
        cbShow->setCurrentIndex(static_cast<int>(search.show));
    });
}

void ComparisonController::showControls(bool shown) {
    shown_ = shown;
    for (QWidget* widget :
         {static_cast<QWidget*>(lblCompareWith), static_cast<QWidget*>(cbCompareWith),
          static_cast<QWidget*>(lblShow), static_cast<QWidget*>(cbShow)})
        widget->setVisible(shown);
    if (shown)
        fillCompareWithChoices();
    showStatus(nullptr);
}

void ComparisonController::fillCompareWithChoices() {
    if (!shown_ || data_ == nullptr)
        return;
    const QString chosenYear = cbSubmYear.currentText();
    QStringList years;
    for (int item = 0; item < cbSubmYear.count(); ++item)
        years << cbSubmYear.itemText(item);
    // A look-up of its own, so that the working dataset keeps the last search's result.
    const QStringList typeNames = InfosourceTypesOf(data_->ADOConnection1, chosenYear);

    const QString kept = cbCompareWith->currentText();
    const QStringList choices = CompareWithChoices(years, chosenYear, typeNames);
    const QSignalBlocker quiet(cbCompareWith);
    cbCompareWith->clear();
    cbCompareWith->addItems(choices);
    cbCompareWith->setCurrentIndex(std::max<int>(0, static_cast<int>(choices.indexOf(kept))));
    cbShow->setEnabled(comparedSide().has_value());
}

std::optional<ComparisonSide> ComparisonController::comparedSide() const {
    if (cbCompareWith->isHidden())
        return std::nullopt;
    return ComparedSideOf(cbCompareWith->currentText(), cbSubmYear.currentText());
}

void ComparisonController::cbShowChange() {
    TfrTSGrid* frame = session_.shown().timeSeries();
    if (frame == nullptr || !frame->comparison)
        return;
    frame->comparison->view = ComparisonViewAt(cbShow->currentIndex());
    ShowTimeSeriesComparison(*frame->AdvStringGrid1, frame->comparison->comparison,
                             frame->comparison->view, frame->comparison->inputs);
}

void ComparisonController::showStatus(const TfrTSGrid* frame) {
    const bool shown = frame != nullptr && frame->comparison;
    comparisonStatus->setVisible(shown);
    changeLegend->setVisible(shown);
    largestChange->clear();
    largestChange->hide();
    if (!shown) {
        comparisonStatus->clear();
        return;
    }
    const TimeSeriesComparison& comparison = frame->comparison->comparison;
    const ComparisonSummary summary = SummarizeComparison(comparison);
    const QString counts =
        ComparisonStatusText(summary, comparison.chosen.label(), comparison.compared.label());
    comparisonStatus->setText(counts);
    comparisonStatus->setToolTip(counts);
    if (!summary.largest)
        return;
    const StringGrid& grid = *frame->AdvStringGrid1;
    const auto largest = LargestChangeText(
        summary, comparison, grid.cellText(0, summary.largest->row),
        grid.cellText(summary.largest->column, 2), frame->comparison->inputs.rules);
    largestChange->setText(u"<a href=\"largest\">"_s + largest->toHtmlEscaped() + u"</a>"_s);
    largestChange->show();
}

void ComparisonController::selectLargestChange() {
    TfrTSGrid* frame = session_.shown().timeSeries();
    if (frame == nullptr || !frame->comparison)
        return;
    const ComparisonSummary summary = SummarizeComparison(frame->comparison->comparison);
    if (!summary.largest)
        return;
    frame->AdvStringGrid1->selectCell(summary.largest->column, summary.largest->row);
    frame->AdvStringGrid1->setFocus();
}
