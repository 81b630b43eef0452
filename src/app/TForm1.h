#pragma once

#include "app/FeatureHost.h"
#include "core/DecimalPlaces.h"
#include "core/SearchMode.h"
#include "export/SavedSearch.h"
#include "navigation/DimensionFilter.h"
#include "navigation/VariableProfile.h"
#include "timeseries/UnitConversionTable.h"

#include <QMainWindow>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DataGrid;
class DataTree;
class QAction;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class StringGrid;
class Tdm;
class SearchSession;
struct DisplayOptions;
struct FeatureFrame;

// The main window: the navigation tree, the variable list, the filter panel and the
// result area, and the shared state of a query. Its handlers only wire the controls to
// the functions of the subsystems. It reads the data module and the display options it
// is given; tests and tools find its controls by object name.
//
// The window is the frame of the features beyond its own controls (the chart, export and
// saved searches, the comparison, the status line, repeat last search, the variable
// filter box, About): each is a controller of its own that the window puts together in
// buildFeatures, that listens to the search session and asks the window through
// FeatureHost.
//
// Members named by their role; the object name keeps the given name:
//   navigationPanel       Panel1
//   variablePanel         Panel2
//   resultPanel           Panel3
//   filterPanel           Panel4
//   partyLabel            Label7
//   submissionYearLabel   Label18
//   toolsMenu             ools1
class TForm1 : public QMainWindow, public FeatureHost {
    Q_OBJECT
public:
    // How long the tree's focused node must stay put before the list follows it.
    static constexpr int treeFocusPauseMs = 150;

    // The caption the window is designed with; also the application title once the
    // window is created.
    static QString designCaption();

    // Builds the controls; reads no data. Without a data module (nullptr) the window
    // is built empty; without options it reads the options every run starts with.
    explicit TForm1(Tdm* dataModule, const DisplayOptions* options = nullptr,
                    QWidget* parent = nullptr);
    ~TForm1() override;

    // The rest of the window's creation: fills the filter lists from the data module,
    // places the first result view, sets the application title and the caption and
    // maximises the window. An error ends it where it arises.
    void FormCreate();

    void Exit1Click();
    void Options1Click();

    // Replaces the view of the result area: `view` becomes the child of the result
    // panel that fills it, and the one before is destroyed.
    void setResultView(QFrame* view);

    // The shared state of a query, as the searches and the subsystems read it.
    ::SearchMode SearchMode() const { return searchMode_; }
    const DimensionFilter& dimensionFilter() const { return dimensionFilter_; }
    const VariableProfile& variableProfile() const { return variableProfile_; }
    QFrame* ResultView() const;
    int PartyCount() const;
    // The state of the query that the features listen to.
    SearchSession& session() const { return *session_; }

    // Navigation and variables: the two selection events and the unit choices
    // (TForm1Navigation.cpp).
    void dxDBTreeList1Click();
    void grVarsClick();
    // Rebuilds the variable list for the tree's focused node and keeps the filter.
    void RefreshVariableList();
    // Profiles the list's current variable with the GCV-to-NCV option as it stands.
    void ProfileVariable();
    // Fills cbUnit for the list's current variable and decides on chkCO2eq.
    void FillUnitChoices();
    // The ID of the selected variable: nullopt when the list is empty.
    std::optional<qint64> selectedVariableId() const;
    // The profile of the selected variable for a search about to run: the
    // GCV-to-NCV option is taken as it stands now.
    const VariableProfile& profileForSearch();

    // Normal search and the result table (TForm1Search.cpp).
    void btSearchClick();
    void grVarsDblClick(); // after the list's click has profiled the variable
    // The search command: refuses without a selected variable, then runs the branch of
    // the search mode.
    void Search();
    void NormalSearch(qint64 variableId);

    // Search modes and the time-series search (TForm1SearchModes.cpp,
    // TForm1TimeSeriesSearch.cpp).
    void Normal1Click();
    void Timeseries1Click();
    // The time-series branch of the search command: refuses "ALL" as submission year,
    // otherwise runs TSsearch.
    void timeSeriesSearchBranch();
    void TSsearch();
    // Lays the time-series grid out for the submission year; sets PartyCount (kept by the
    // session with the year the grid is laid out for).
    void LayoutTimeSeriesGrid(StringGrid& grid, const QString& submissionYear);

    // What the features ask of the window. The window's choices as a saved search are its
    // controls' and those the features add (TForm1SavedSearch.cpp).
    SavedSearch currentSearch() const override;
    void runSavedSearch(const std::function<SavedSearch()>& read) override;
    void searchLaidOutFor(const QString& submissionYear) override;    // TForm1SearchModes.cpp
    void showVariable(qsizetype node, qint64 variableId) override;    // TForm1Navigation.cpp
    void openDatabase(const QString& file, OpenedFrom from) override; // TForm1Features.cpp

    // Chooses the search's party, inventory year and submission year in the filter lists,
    // each where the list holds it (start-up, with the last search of the user's last run).
    void restoreFilters(const SavedSearch& search); // TForm1SavedSearch.cpp
    void addToFocusOrderBefore(QWidget* neighbour, const QList<QWidget*>& widgets) override;
    void addToFocusOrderAfter(QWidget* neighbour, const QList<QWidget*>& widgets) override;
    void addToFocusOrderAfterResult(QWidget* pane) override;

signals:
    // Tools, Options: the options dialog is to be shown.
    void optionsRequested();
    // A saved search put its options back: the options dialog takes them.
    void optionsRestored(const DecimalPlaces& decimalPlaces, bool convertGcvToNcv);
    // Another database file is to be opened in place of this window's: start-up opens it.
    void databaseOpenRequested(const QString& file, OpenedFrom from);

private:
    void connectSearchModes();
    void connectSearch();

    void buildPanels();
    void startSplittersAtDesignSizes();
    void buildFilterPanel();
    void buildMenu();
    // The features beyond the window's own controls, each a controller of its own
    // (TForm1Features.cpp).
    void buildFeatures();
    template <class Controller> void addFeature(const FeatureFrame& frame) {
        features_.push_back(std::make_unique<Controller>(frame));
    }
    void chainFocusOrder();
    void restoreSearch(const SavedSearch& search);

    // Navigation and variables.
    void buildNavigation();
    void buildVariableList();
    void currentVariableChanged();
    bool profileNewVariable(); // false, and no profiling, when the list is empty

    // What the window reads.
    Tdm* dataModule_;
    const DisplayOptions* options_;

    // The shared state of a query.
    ::SearchMode searchMode_ = SearchMode::Normal;
    DimensionFilter dimensionFilter_;
    VariableProfile variableProfile_;
    // Before the features, which listen to it until they are gone.
    std::unique_ptr<SearchSession> session_;
    // The unit-conversion table, read once from the data module at the window's creation.
    UnitConversionTable unitConversions;
    bool rebuildingVariableList_ = false; // the rebuild profiles the new list itself
    // The tree's focused node is applied once it has stayed put for a moment, so that
    // holding an arrow key runs one list query, not one per step.
    void treeFocusSettled();
    QTimer treeFocusPause_;
    qsizetype appliedTreeRow_ = -1; // the node the variable list was last built for

    // The four panels: navigation tree, variable list, result area, filter panel; and
    // the splitters between the tree and the right side, and the upper part and the
    // result area.
    QSplitter* treeSplitter = nullptr;
    QSplitter* resultSplitter = nullptr;
    QFrame* navigationPanel = nullptr;
    QFrame* variablePanel = nullptr;
    QFrame* resultPanel = nullptr;
    QFrame* filterPanel = nullptr;

    // The filter panel.
    QLabel* partyLabel = nullptr;
    QComboBox* cbParty = nullptr;
    QLabel* lblInvYear = nullptr;
    QComboBox* cbInvYear = nullptr;
    QLabel* submissionYearLabel = nullptr;
    QComboBox* cbSubmYear = nullptr;
    QLabel* lblUnit = nullptr;
    QComboBox* cbUnit = nullptr;
    QPushButton* btSearch = nullptr;
    QCheckBox* chkCO2eq = nullptr;

    // The menu.
    QMenu* File1 = nullptr;
    QAction* Exit1 = nullptr;
    QMenu* Searchmode1 = nullptr;
    QActionGroup* searchModeGroup = nullptr;
    QAction* Normal1 = nullptr;
    QAction* Timeseries1 = nullptr;
    QMenu* toolsMenu = nullptr;
    QAction* Options1 = nullptr;

    // The tree and the variable list.
    DataTree* dxDBTreeList1 = nullptr; // in the navigation panel, on dsNavigationTree
    DataGrid* grVars = nullptr;        // in the variable panel, on dsVars

    // The order of Tab through the controls, the features' own among them; the result
    // view follows its last.
    QList<QWidget*> focusOrder_;
    std::vector<std::unique_ptr<QObject>> features_;
};

// The one main window, valid from the start of its creation to its end.
extern TForm1* Form1;
