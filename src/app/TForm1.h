#pragma once

#include "core/DecimalPlaces.h"
#include "core/SearchMode.h"
#include "export/SavedSearch.h"
#include "navigation/DimensionFilter.h"
#include "navigation/VariableProfile.h"
#include "timeseries/TimeSeriesComparisonSide.h"
#include "timeseries/UnitConversionTable.h"

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

class DataGrid;
class DataTree;
class QAction;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QDockWidget;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QModelIndex;
class QStringListModel;
class Dataset;
class VariableNameFilter;
class QMenu;
class QPushButton;
class QSplitter;
class StringGrid;
class Tdm;
class TrendPane;
class TfrTSGrid;
struct TimeSeriesSearchInputs;
struct DisplayOptions;

// The main window: the navigation tree, the variable list, the filter panel and the
// result area, and the shared state of a query. Its handlers only wire the controls to
// the functions of the subsystems. It reads the data module and the display options it
// is given; tests and tools find its controls by object name.
//
// Members named by their role; the object name keeps the given name:
//   navigationPanel       Panel1
//   variablePanel         Panel2
//   resultPanel           Panel3
//   filterPanel           Panel4
//   partyLabel            Label7
//   submissionYearLabel   Label18
//   toolsMenu             ools1
class TForm1 : public QMainWindow {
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
    void About1Click(); // TForm1About.cpp

    // The chart pane (TForm1Chart.cpp): View > Chart (F9) shows or hides it, Save chart
    // as... writes it as PNG or SVG by the filter chosen, Copy chart as image
    // (Ctrl+Shift+I) puts it on the clipboard. It follows the result view.
    void Chart1Click();
    void SaveChart1Click();
    void CopyChart1Click();

    // Replaces the view of the result area: `view` becomes the child of the result
    // panel that fills it, and the one before is destroyed.
    void setResultView(QFrame* view);

    // The shared state of a query, as the searches and the subsystems read it.
    ::SearchMode SearchMode() const { return searchMode_; }
    const DimensionFilter& dimensionFilter() const { return dimensionFilter_; }
    const VariableProfile& variableProfile() const { return variableProfile_; }
    QFrame* ResultView() const { return resultView_; }
    int PartyCount() const { return partyCount_; }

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
    void TimeSeriesSearchBranch();
    void TSsearch();

    // The status bar (TForm1Status.cpp): what the search on show found; in time-series
    // mode perhaps the offer to lay the grid out for a later submission year.
    QString statusText() const;
    void relayoutForSearchedYear();

    // File, Repeat last search (TForm1LastSearch.cpp).
    void RepeatLastSearch1Click();
    // Export, saved searches and copy with context (TForm1Export.cpp): File > Export...
    // (Ctrl+E), Save search..., Open search... and Copy with context (Ctrl+Shift+C).
    void Export1Click();
    void SaveSearch1Click();
    void OpenSearch1Click();
    void CopyWithContext1Click();
    // The window's choices as a saved search.
    SavedSearch currentSearch();
    // Export is offered while the result view shows a search's rows.
    bool hasExportableResult() const;

    // Comparison of two submissions in time-series mode (TForm1Comparison.cpp): the
    // "Compare with" and "Show" boxes and the comparison's status line.
    void FillCompareWithChoices();
    void cbShowChange();
    void selectLargestChange();

signals:
    // Tools, Options: the options dialog is to be shown.
    void optionsRequested();

private:
    void connectSearchModes();
    void connectSearch();

    void buildPanels();
    void startSplittersAtDesignSizes();
    void buildFilterPanel();
    void buildMenu();
    void chainFocusOrder();
    void buildExportMenu();
    void restoreSearch(const SavedSearch& search);
    // Checks the search that `read` gives against the database, restores it and runs it;
    // an error (of reading or checking) is shown and nothing runs.
    void runSavedSearch(const std::function<SavedSearch()>& read);
    // After a search has shown its result: keeps its choices for the export's context.
    void searchShown();
    std::optional<SavedSearch> shownSearch_; // the choices of the search the view shows

    // Navigation and variables.
    void buildNavigation();
    void buildVariableList();
    void currentVariableChanged();
    bool profileNewVariable(); // false, and no profiling, when the list is empty

    // Lays the time-series grid out for the submission year; sets PartyCount.
    void LayoutTimeSeriesGrid(StringGrid& grid, const QString& submissionYear);

    // Comparison.
    void buildComparisonControls();
    void connectComparison();
    void showComparisonControls(bool shown);
    // The compared side chosen in "Compare with"; nullopt for "(none)".
    std::optional<ComparisonSide> comparedSide() const;
    void runComparison(TfrTSGrid& frame, const TimeSeriesSearchInputs& inputs,
                       const ComparisonSide& compared);
    void showComparisonStatus(const TfrTSGrid* frame);

    // The filter box above the variable list (TForm1VariableFilter.cpp): the list shows
    // the names that hold every word typed; with "All variables" the whole catalogue's
    // matches show instead, and choosing one goes to its node and selects it.
    void buildVariableFilter();
    void applyVariableFilter();
    void showFirstMatchingVariable();
    const QString& foldedVariableName(qsizetype row);
    void fillCatalogueMatches(const VariableNameFilter& filter);
    void chooseCatalogueMatch(const QModelIndex& match);

    void rememberSearch(); // a search that ran to its end, for Repeat last search

    void buildStatusBar();
    void showStatus(const QString& text, const std::optional<QString>& relayoutOffer = {});
    void showNormalSearchStatus();

    // What the window reads.
    Tdm* dataModule_;
    const DisplayOptions* options_;

    // The shared state of a query.
    ::SearchMode searchMode_ = SearchMode::Normal;
    DimensionFilter dimensionFilter_;
    VariableProfile variableProfile_;
    QFrame* resultView_ = nullptr;
    int partyCount_ = 0;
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
    QLabel* lblCompareWith = nullptr;
    QComboBox* cbCompareWith = nullptr;
    QLabel* lblShow = nullptr;
    QComboBox* cbShow = nullptr;
    // The status bar's comparison summary, its largest change (a link to the cell) and
    // the legend of the tints.
    QLabel* comparisonStatus = nullptr;
    QLabel* largestChange = nullptr;
    QLabel* changeLegend = nullptr;

    // The menu.
    QMenu* File1 = nullptr;
    QAction* RepeatLastSearch1 = nullptr;
    QAction* Exit1 = nullptr;
    QMenu* Searchmode1 = nullptr;
    QActionGroup* searchModeGroup = nullptr;
    QAction* Normal1 = nullptr;
    QAction* Timeseries1 = nullptr;
    QMenu* toolsMenu = nullptr;
    QAction* Options1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* About1 = nullptr;

    // The filter box.
    QLineEdit* edVariableFilter = nullptr;
    QCheckBox* chkAllVariables = nullptr;
    QListView* lstAllVariables = nullptr;
    QStringListModel* catalogueMatchNames = nullptr;
    Dataset* variableCatalogue_ = nullptr;          // read at the first "All variables" search
    QStringList catalogueFolded_;                   // its names folded for the filter, in its order
    std::vector<qsizetype> catalogueMatches_;       // the catalogue rows the match list shows
    QHash<qsizetype, QString> foldedVariableNames_; // of the list's rows, as the filter reads them

    // The status bar.
    QLabel* searchStatus = nullptr;
    QPushButton* relayoutButton = nullptr;
    QString layoutSubmissionYear_; // the year the time-series grid on show was laid out for
    QString relayoutYear_;         // the year the status bar offers to lay out for
    QAction* Export1 = nullptr;
    QAction* SaveSearch1 = nullptr;
    QAction* OpenSearch1 = nullptr;
    QAction* CopyWithContext1 = nullptr;

    // The tree and the variable list.
    DataTree* dxDBTreeList1 = nullptr; // in the navigation panel, on dsNavigationTree
    DataGrid* grVars = nullptr;        // in the variable panel, on dsVars

    // The chart pane, docked beside the result area, and what it draws from.
    void buildChart();
    void chartFollowsResult();
    void drawChart();
    void followResultSelection(QFrame* view);
    QMenu* View1 = nullptr;
    QAction* Chart1 = nullptr;
    QAction* SaveChart1 = nullptr;
    QAction* CopyChart1 = nullptr;
    QDockWidget* chartDock = nullptr;
    TrendPane* chartPane = nullptr;
    // The result changed while the pane was hidden: it is drawn again when shown.
    bool chartStale_ = true;
    // What the pane was drawn from: the result (counted up by each search and each new
    // result view) and its selected rows.
    struct ChartSource {
        quint64 result = 0;
        std::vector<qsizetype> rows;
        bool operator==(const ChartSource&) const = default;
    };
    bool chartSourceChanged(std::vector<qsizetype> rows);
    quint64 resultGeneration_ = 0;
    bool searching_ = false; // while a search fills the result views
    std::optional<ChartSource> chartSource_;
    // The choices of the search the result view shows.
    QString searchedVariable_;
    QString searchedSubmissionYear_;
};

// The one main window, valid from the start of its creation to its end.
extern TForm1* Form1;
