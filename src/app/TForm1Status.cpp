// The main window's status bar: in normal mode the rows, variable and filters of the
// search on show; in time-series mode the records placed and those not shown, and,
// when the grid was laid out for an earlier submission year than the one searched, the
// offer to lay it out again for that year and repeat the search.
#include "app/TForm1.h"

#include "app/ErrorReport.h"
#include "database/Dataset.h"
#include "database/Tdm.h"
#include "search/SearchStatusText.h"
#include "timeseries/TfrTSGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStatusBar>

using namespace Qt::Literals::StringLiterals;

void TForm1::buildStatusBar() {
    searchStatus = new QLabel(statusBar());
    searchStatus->setObjectName(u"searchStatus"_s);
    searchStatus->setTextFormat(Qt::PlainText);
    searchStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusBar()->addWidget(searchStatus, 1);
    relayoutButton = new QPushButton(statusBar());
    relayoutButton->setObjectName(u"relayoutButton"_s);
    relayoutButton->setFlat(true);
    relayoutButton->hide();
    statusBar()->addPermanentWidget(relayoutButton);
    connect(relayoutButton, &QPushButton::clicked, this,
            guarded([this] { relayoutForSearchedYear(); }));
    // The profile's look-ups take the shared dataset: a normal result table then empties,
    // and so does its account.
    if (dataModule_)
        connect(&dataModule_->qSearch, &Dataset::aboutToClose, this, [this] {
            if (searchMode_ == SearchMode::Normal)
                showStatus(QString());
        });
    // And the chart of that table, once its rows are gone.
    if (dataModule_)
        connect(&dataModule_->qSearch, &Dataset::closed, this, guarded([this] {
            if (searchMode_ == SearchMode::Normal && !searching_) {
                ++resultGeneration_;
                chartFollowsResult();
            }
        }));
}

QString TForm1::statusText() const {
    return searchStatus->text();
}

void TForm1::showStatus(const QString& text, const std::optional<QString>& relayoutOffer) {
    searchStatus->setText(text);
    relayoutButton->setText(relayoutOffer.value_or(QString()));
    relayoutButton->setVisible(relayoutOffer.has_value());
}

void TForm1::showNormalSearchStatus() {
    showStatus(NormalSearchStatusText(
        dataModule_->qSearch.recordCount(), dataModule_->qrVars.asString(u"Name"_s),
        {cbParty->currentText(), cbInvYear->currentText(), cbSubmYear->currentText()}));
}

void TForm1::relayoutForSearchedYear() {
    // The year offered, even if the list was changed since.
    const int year = cbSubmYear->findText(relayoutYear_);
    if (year >= 0)
        cbSubmYear->setCurrentIndex(year);
    {
        const QScopedValueRollback<bool> searching(searching_, true);
        auto* frame = new TfrTSGrid;
        setResultView(frame);
        LayoutTimeSeriesGrid(*frame->AdvStringGrid1, cbSubmYear->currentText());
        TSsearch();
    }
    chartFollowsResult();
}
