#pragma once

#include "app/ShownResult.h"
#include "export/SavedSearch.h"
#include "export/SearchRunInputs.h"
#include "navigation/VariableProfile.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class Dataset;
class QFrame;

// The state of a query in the main window and the announcements of what happens to it.
// The window's search code tells the session; the features listen to its signals and
// ask it what the result area shows, so that the search calls no feature by name.
//
// A search runs inside a Running scope: it is started (searchStarted), and when its
// result is in the views it is shown (searchShown); a search that fails or is refused
// halfway is never shown. When the outermost scope ends, searchEnded tells the features
// that the views are filled, so that what draws the whole result draws it once.
class SearchSession : public QObject {
    Q_OBJECT
public:
    // Watches the working dataset whose rows a result table shows (nullptr: none).
    explicit SearchSession(Dataset* searchRows, QObject* parent = nullptr);

    // The view of the result area and what it shows.
    QFrame* resultView() const { return resultView_; }
    ShownResult shown() const { return ShownResult(resultView_); }
    // Takes `view` as the result area's view (the window places it and destroys the one
    // before) and announces it.
    void setResultView(QFrame* view);

    // The search the result view shows: its choices as a saved search; nullopt before the
    // first search shown.
    const std::optional<SavedSearch>& shownSearch() const { return shownSearch_; }
    // The search started last, whether it was shown or not: its choices, the profile of
    // its variable as the search read it, and the inputs it ran with.
    const SavedSearch& searched() const { return searched_; }
    const VariableProfile& searchedProfile() const { return searchedProfile_; }
    // The party choice of the result on show as it stands now: the hide box's, and the
    // parties chosen in the time-series grid's party column (none for a table). A search
    // clears the grid's selection, so the parties of the search started are not it.
    PartyChoice shownPartyChoice() const;
    const SearchRunInputs& searchedInputs() const { return searchedInputs_; }

    // Counted up by each search started, each new result view and each result emptied:
    // what was drawn from an earlier count is out of date.
    quint64 resultGeneration() const { return resultGeneration_; }
    // While a search fills the result views.
    bool searching() const { return runningScopes_ > 0; }

    // The submission year the time-series grid on show was laid out for, and its number
    // of party rows.
    const QString& gridLayoutYear() const { return gridLayoutYear_; }
    int gridPartyCount() const { return gridPartyCount_; }
    void setGridLayout(const QString& submissionYear, int partyCount) {
        gridLayoutYear_ = submissionYear;
        gridPartyCount_ = partyCount;
    }

    // A search is under way for as long as one of these lives.
    class Running {
    public:
        explicit Running(SearchSession& session);
        ~Running();
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        SearchSession& session_;
    };

    // The search code's announcements.
    void startSearch(const SavedSearch& search, const VariableProfile& profile,
                     const SearchRunInputs& inputs);
    void showSearch(const SavedSearch& search);
    // The grid on show now hides (or shows again) its parties without values: the search
    // shown and the one searched keep the choice, so that what draws or writes them
    // follows it.
    void setHidePartiesWithoutValues(bool hide);
    // A saved search was put back into the window's controls.
    void noteSearchRestored(const SavedSearch& search) { emit searchRestored(search); }
    // The variable list was rebuilt for another node; its current row may still move
    // before the new current variable is profiled.
    void noteVariableListRebuilt() { emit variableListRebuilt(); }

    // The window's choices as a saved search come from its own controls and from the
    // features that add choices of their own (the comparison's boxes).
    using ChoicesReader = std::function<void(SavedSearch&)>;
    void addChoices(ChoicesReader read) { choiceReaders_.push_back(std::move(read)); }
    void readChoices(SavedSearch& search) const;

signals:
    void searchStarted(const SavedSearch& search);
    void searchShown(const SavedSearch& search);
    void searchEnded();
    void resultViewChanged(QFrame* view);
    // The result table's rows are gone (the working dataset was closed outside a search).
    void resultEmptied();
    // The parties the time-series grid shows changed without a search.
    void partyChoiceChanged();
    void searchRestored(const SavedSearch& search);
    void variableListRebuilt();

private:
    QFrame* resultView_ = nullptr;
    std::optional<SavedSearch> shownSearch_;
    SavedSearch searched_;
    VariableProfile searchedProfile_;
    SearchRunInputs searchedInputs_;
    quint64 resultGeneration_ = 0;
    int runningScopes_ = 0;
    QString gridLayoutYear_;
    int gridPartyCount_ = 0;
    std::vector<ChoicesReader> choiceReaders_;
};
