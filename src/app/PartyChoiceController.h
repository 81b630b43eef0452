#pragma once

#include <QObject>

class QCheckBox;
class SearchSession;
struct FeatureFrame;

// "Hide parties without values" beside the time-series filters: the grid shows only the
// party rows that hold a value, and its exports and chart follow it. The choice is kept
// for the next run, and a saved search keeps it.
class PartyChoiceController : public QObject {
    Q_OBJECT
public:
    explicit PartyChoiceController(const FeatureFrame& frame);

private:
    void showChoice();

    SearchSession& session_;
    QCheckBox* chkHideEmptyParties = nullptr;
};
