#include "app/PartyChoiceController.h"

#include "app/ErrorReport.h"
#include "app/FeatureFrame.h"
#include "app/FeatureHost.h"
#include "app/LastSearch.h"
#include "app/SearchSession.h"
#include "app/ShownResult.h"
#include "timeseries/PartyChoice.h"
#include "timeseries/TfrTSGrid.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int choiceColumn = 5; // of the filter panel's grid, after the comparison's
const QString hideKey = u"HidePartiesWithoutValues"_s;

} // namespace

PartyChoiceController::PartyChoiceController(const FeatureFrame& frame)
    : QObject(&frame.window), session_(frame.session) {
    QFrame& filterPanel = frame.filterPanel;
    chkHideEmptyParties = new QCheckBox(u"&Hide parties without values"_s, &filterPanel);
    chkHideEmptyParties->setObjectName(u"chkHideEmptyParties"_s);
    chkHideEmptyParties->setToolTip(
        u"Show only the parties with a value; exports and the chart follow"_s);
    chkHideEmptyParties->setChecked(UserChoices()->value(hideKey, false).toBool());
    chkHideEmptyParties->hide();
    auto* grid = qobject_cast<QGridLayout*>(filterPanel.layout());
    grid->addWidget(chkHideEmptyParties, 3, choiceColumn);
    frame.host.addToFocusOrderBefore(&frame.searchButton, {chkHideEmptyParties});

    connect(chkHideEmptyParties, &QCheckBox::toggled, this, [this](bool hide) {
        RunGuarded([hide] { UserChoices()->setValue(hideKey, hide); });
        RunGuarded([this, hide] { toggleChoice(hide); });
    });
    connect(&session_, &SearchSession::resultViewChanged, this, [this](QFrame* view) {
        chkHideEmptyParties->setVisible(ShownResult(view).timeSeries() != nullptr);
    });
    connect(&session_, &SearchSession::searchShown, this, Guarded([this] {
        showChoice();
        const QStringList parties = std::exchange(restoredParties_, {});
        if (TfrTSGrid* shown = session_.shown().timeSeries())
            ChooseParties(*shown->AdvStringGrid1, session_.gridPartyCount(), parties);
    }));
    // A saved search keeps the choice: the box, and the parties chosen in the party
    // column (Ctrl+click adds one), which are chosen again once its grid is filled.
    session_.addChoices([this](SavedSearch& search) {
        if (search.mode != SearchMode::TimeSeries)
            return;
        search.partyChoice.hideWithoutValues = chkHideEmptyParties->isChecked();
        if (TfrTSGrid* shown = session_.shown().timeSeries())
            search.partyChoice.parties =
                ChosenPartiesOf(*shown->AdvStringGrid1, session_.gridPartyCount());
    });
    connect(&session_, &SearchSession::searchRestored, this, [this](const SavedSearch& search) {
        if (search.mode != SearchMode::TimeSeries)
            return;
        chkHideEmptyParties->setChecked(search.partyChoice.hideWithoutValues);
        // The parties of the search's chart where it names some (the chart draws the
        // parties chosen), else those of its choice.
        restoredParties_ = search.chart && !search.chart->parties.isEmpty()
                               ? search.chart->parties
                               : search.partyChoice.parties;
    });
}

void PartyChoiceController::showChoice() {
    TfrTSGrid* frame = session_.shown().timeSeries();
    if (frame == nullptr)
        return;
    // A grid not yet searched holds no values: every party shows.
    PartyChoice choice;
    choice.hideWithoutValues = chkHideEmptyParties->isChecked() && frame->lastSearch.has_value();
    ShowPartyChoice(*frame->AdvStringGrid1, session_.gridPartyCount(), choice);
}

void PartyChoiceController::toggleChoice(bool hide) {
    showChoice();
    // The chart and the exports follow the rows the grid now shows.
    if (session_.shown().timeSeries() != nullptr && !session_.searching())
        session_.setHidePartiesWithoutValues(hide);
}
