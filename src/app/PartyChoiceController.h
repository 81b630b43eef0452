#pragma once

#include <QObject>
#include <QStringList>

class QCheckBox;
class SearchSession;
struct FeatureFrame;

// "Hide parties without values" beside the time-series filters: the grid shows only the
// party rows that hold a value, and its exports and chart follow it; the box is kept for
// the next run. The parties chosen in the party column (Ctrl+click adds one) are the
// ones its exports write. A saved search keeps both.
class PartyChoiceController : public QObject {
    Q_OBJECT
public:
    explicit PartyChoiceController(const FeatureFrame& frame);

private:
    void showChoice();
    void toggleChoice(bool hide);

    SearchSession& session_;
    QCheckBox* chkHideEmptyParties = nullptr;
    QStringList restoredParties_; // of a saved search, until its grid is filled
};
