/*
 * Holds the state of the main window's search and turns each change to it into a Qt signal. The
 * state is stored before its signal goes out, so a directly connected slot that asks the session
 * back sees the new values. startSearch() fills the searched members and showSearch() the shown
 * one; a search that fails between the two leaves the earlier search as the one shown.
 */
#include "app/SearchSession.h"

#include "database/Dataset.h"
#include "timeseries/PartyChoice.h"
#include "timeseries/TfrTSGrid.h"

#include <exception>

SearchSession::SearchSession(Dataset* searchRows, QObject* parent) : QObject(parent) {
    // A look-up that reuses the working dataset (the profile of a variable) empties the
    // result table that shows its rows.
    if (searchRows != nullptr)
        connect(searchRows, &Dataset::closed, this, [this] {
            if (!searching() && shown().table() != nullptr) {
                ++resultGeneration_;
                emit resultEmptied();
            }
        });
}

void SearchSession::setResultView(QFrame* view) {
    resultView_ = view;
    ++resultGeneration_;
    emit resultViewChanged(view);
}

SearchSession::Running::Running(SearchSession& session) : session_(session) {
    ++session_.runningScopes_;
}

// Scopes may nest: with two alive, the inner end takes the count from 2 to 1 and stays silent, and
// the outer end takes it to 0 and emits. The count drops before the signal, so searching() is
// already false in the slots.
SearchSession::Running::~Running() {
    // A search that raised an error has nothing more to announce: the error is reported.
    if (--session_.runningScopes_ == 0 && std::uncaught_exceptions() == 0)
        emit session_.searchEnded();
}

void SearchSession::startSearch(const SavedSearch& search, const VariableProfile& profile,
                                const SearchRunInputs& inputs) {
    searched_ = search;
    searchedProfile_ = profile;
    searchedInputs_ = inputs;
    ++resultGeneration_;
    emit searchStarted(search);
}

void SearchSession::showSearch(const SavedSearch& search) {
    shownSearch_ = search;
    emit searchShown(search);
}

void SearchSession::setHidePartiesWithoutValues(bool hide) {
    searched_.partyChoice.hideWithoutValues = hide;
    if (shownSearch_)
        shownSearch_->partyChoice.hideWithoutValues = hide;
    emit partyChoiceChanged();
}

PartyChoice SearchSession::shownPartyChoice() const {
    PartyChoice choice;
    choice.hideWithoutValues = searched_.partyChoice.hideWithoutValues;
    if (TfrTSGrid* grid = shown().timeSeries())
        choice.parties = ChosenPartiesOf(*grid->AdvStringGrid1, gridPartyCount_);
    return choice;
}

void SearchSession::readChoices(SavedSearch& search) const {
    for (const ChoicesReader& read : choiceReaders_)
        read(search);
}
