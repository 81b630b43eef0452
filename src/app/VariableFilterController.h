#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

class DataGrid;
class Dataset;
class QCheckBox;
class QLineEdit;
class QListView;
class QModelIndex;
class QStringListModel;
class FeatureHost;
class Tdm;
class VariableNameFilter;
struct FeatureFrame;

// The filter box above the variable list: Ctrl+F focuses it, Escape clears it. The list
// shows the variables whose name holds every word typed, case- and accent-blind, and the
// words hold for each new list too. With "All variables" checked the matches of the whole
// catalogue show instead: a click on one makes it the current variable (its node's list
// behind, profiled, as a click on the variable list would), Enter makes it current and
// searches it, and a double click focuses its node in the tree and selects it in the list.
class VariableFilterController : public QObject {
    Q_OBJECT
public:
    explicit VariableFilterController(const FeatureFrame& frame);

private:
    void applyFilter();
    void showFirstMatchingVariable();
    const QString& foldedVariableName(qsizetype row);
    void fillCatalogueMatches(const VariableNameFilter& filter);
    void chooseCatalogueMatch(const QModelIndex& match);
    void makeMatchCurrent(const QModelIndex& match);
    // The tree node and id of a match's variable; nullopt (told) when no node lists it.
    std::optional<std::pair<qsizetype, qint64>> nodeOfMatch(const QModelIndex& match);

    FeatureHost& host_;
    Tdm* data_;
    DataGrid& grVars;

    QLineEdit* edVariableFilter = nullptr;
    QCheckBox* chkAllVariables = nullptr;
    QListView* lstAllVariables = nullptr;
    QStringListModel* catalogueMatchNames = nullptr;
    Dataset* variableCatalogue_ = nullptr;          // read at the first "All variables" search
    QStringList catalogueFolded_;                   // its names folded for the filter, in its order
    std::vector<qsizetype> catalogueMatches_;       // the catalogue rows the match list shows
    QHash<qsizetype, QString> foldedVariableNames_; // of the list's rows, as the filter reads them
    bool currentIsMatch_ = false; // the last match made current is the list's variable
};
