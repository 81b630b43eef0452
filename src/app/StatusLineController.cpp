/*
 * Keeps the status line in step with the search on show: a text, and at times a button that offers
 * to lay the time-series grid out for another year. It is driven by the session's signals: a new
 * view, a started search or an emptied result clears both, and a shown search writes them. A click
 * on the button passes the remembered year to the host.
 */
#include "app/StatusLineController.h"

#include "app/ErrorReport.h"
#include "app/FeatureFrame.h"
#include "app/FeatureHost.h"
#include "app/SearchSession.h"
#include "database/Dataset.h"
#include "database/Tdm.h"
#include "search/SearchStatusText.h"
#include "timeseries/TfrTSGrid.h"
#include "timeseries/TimeSeriesSummary.h"

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>

using namespace Qt::Literals::StringLiterals;

StatusLineController::StatusLineController(const FeatureFrame& frame)
    : QObject(&frame.window), host_(frame.host), session_(frame.session), data_(frame.data) {
    QStatusBar& bar = frame.statusBar;
    searchStatus = new QLabel(&bar);
    searchStatus->setObjectName(u"searchStatus"_s);
    // Names from the search go into this text; as plain text, a "<" in one shows as it is and is
    // not read as markup.
    searchStatus->setTextFormat(Qt::PlainText);
    searchStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    bar.addWidget(searchStatus, 1);
    relayoutButton = new QPushButton(&bar);
    relayoutButton->setObjectName(u"relayoutButton"_s);
    relayoutButton->setFlat(true);
    // Stays hidden until showStatus() is given an offer.
    relayoutButton->hide();
    bar.addPermanentWidget(relayoutButton);
    connect(relayoutButton, &QPushButton::clicked, this,
            Guarded([this] { relayoutForSearchedYear(); }));

    // A new view shows no search yet, a search under way none before it, and a result
    // table that lost its rows (a look-up reused the working dataset) none at all.
    connect(&session_, &SearchSession::resultViewChanged, this, [this] { showStatus(QString()); });
    connect(&session_, &SearchSession::searchStarted, this, [this] { showStatus(QString()); });
    connect(&session_, &SearchSession::resultEmptied, this, [this] { showStatus(QString()); });
    connect(&session_, &SearchSession::searchShown, this, [this](const SavedSearch& search) {
        RunGuarded([this, &search] { showSearchStatus(search); });
    });
}

void StatusLineController::showStatus(const QString& text,
                                      const std::optional<QString>& relayoutOffer) {
    // Text and button change together, so a call without an offer also removes the button left by
    // an earlier search.
    searchStatus->setText(text);
    relayoutButton->setText(relayoutOffer.value_or(QString()));
    relayoutButton->setVisible(relayoutOffer.has_value());
}

void StatusLineController::showSearchStatus(const SavedSearch& search) {
    const ShownResult shown = session_.shown();
    // The count comes from the working dataset at this moment, so its rows must still be those of
    // the search just shown.
    if (shown.table() != nullptr && data_ != nullptr) {
        showStatus(
            NormalSearchStatusText(data_->qSearch.recordCount(), search.variable.name,
                                   {search.party, search.inventoryYear, search.submissionYear}));
        return;
    }
    // A comparison tells its own counts.
    const TfrTSGrid* frame = shown.timeSeries();
    // Nothing is written in these cases, so the line keeps what it had, such as the blank set when
    // the search started.
    if (frame == nullptr || frame->comparison || !frame->lastSearch)
        return;
    // Kept before the button can appear, so a click finds the year of this search. It is set even
    // when no offer follows; the button is then hidden and the year goes unused.
    relayoutYear_ = search.submissionYear;
    showStatus(TimeSeriesStatusText(*frame->lastSearch,
                                    session_.searchedInputs().timeSeries.rules.targetUnitName),
               TimeSeriesRelayoutOffer(*frame->lastSearch, session_.gridLayoutYear(),
                                       search.submissionYear));
}

void StatusLineController::relayoutForSearchedYear() {
    // The year offered, even if the list was changed since.
    host_.searchLaidOutFor(relayoutYear_);
}
