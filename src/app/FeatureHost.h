#pragma once

#include "app/OpenedFrom.h"
#include "export/SavedSearch.h"

#include <QList>
#include <QString>

#include <functional>

class QWidget;

// What the controller of a feature may ask of the window it is part of: the window's
// choices, a search run anew, a variable shown, and a place in the Tab order. The main
// window answers; a test of a feature answers with a stand-in of its own.
class FeatureHost {
public:
    virtual ~FeatureHost() = default;

    // The window's choices as a saved search.
    virtual SavedSearch currentSearch() const = 0;
    // Checks the search that `read` gives against the database, puts it back into the
    // window's controls and runs it; an error (of reading or checking) is shown and
    // nothing runs.
    virtual void runSavedSearch(const std::function<SavedSearch()>& read) = 0;
    // Chooses the submission year, lays a new time-series grid out for it and searches.
    virtual void searchLaidOutFor(const QString& submissionYear) = 0;
    // Focuses the tree's node and selects the variable in its list, as clicks on both
    // would.
    virtual void showVariable(qsizetype node, qint64 variableId) = 0;
    // Opens another database file (an empty name: the Open dialog first). The window is
    // replaced by one on the new file once the handler that asks has returned.
    virtual void openDatabase(const QString& file, OpenedFrom from) = 0;

    // Puts a feature's controls into the Tab order, before or after one there already
    // (one of the window's controls or of a feature's), or a pane's after the result view.
    virtual void addToFocusOrderBefore(QWidget* neighbour, const QList<QWidget*>& widgets) = 0;
    virtual void addToFocusOrderAfter(QWidget* neighbour, const QList<QWidget*>& widgets) = 0;
    virtual void addToFocusOrderAfterResult(QWidget* pane) = 0;
};
