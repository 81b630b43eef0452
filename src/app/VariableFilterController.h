#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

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
// catalogue show instead; choosing one (Enter or a double click) focuses its node in the
// tree and selects it in the list, as clicks on both would.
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
};
