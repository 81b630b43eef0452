#pragma once

#include "export/SavedSearch.h"

#include <QObject>
#include <QString>

#include <optional>

class QLabel;
class QPushButton;
class SearchSession;
class FeatureHost;
class Tdm;
struct FeatureFrame;

// The status line: in normal mode the rows, variable and filters of the search on show;
// in time-series mode the records placed and those not shown, and, when the grid was laid
// out for an earlier submission year than the one searched, the offer to lay it out again
// for that year and repeat the search. It empties with the result it tells of.
class StatusLineController : public QObject {
    Q_OBJECT
public:
    explicit StatusLineController(const FeatureFrame& frame);

    void relayoutForSearchedYear();

private:
    void showStatus(const QString& text, const std::optional<QString>& relayoutOffer = {});
    void showSearchStatus(const SavedSearch& search);

    FeatureHost& host_;
    SearchSession& session_;
    Tdm* data_;

    QLabel* searchStatus = nullptr;
    QPushButton* relayoutButton = nullptr;
    QString relayoutYear_; // the year the status line offers to lay out for
};
