#pragma once

#include "core/DecimalPlaces.h"
#include "core/SearchMode.h"
#include "navigation/DimensionFilter.h"
#include "navigation/VariableProfile.h"
#include "timeseries/UnitConversionTable.h"

#include <QMainWindow>
#include <QString>

#include <optional>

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
class StringGrid;

// The main window: the navigation tree, the variable list, the filter panel and the
// result area, and the shared state of a query. Its handlers only wire the controls to
// the functions of the subsystems.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // The caption the window is designed with; also the application title once the
    // window is created.
    static QString designCaption();

    // Builds the controls; reads no data.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The rest of the window's creation: fills the filter lists from the data module,
    // places the first result view, sets the application title and the caption and
    // maximises the window. An error ends it where it arises.
    void FormCreate();

    void Exit1Click();
    void Options1Click();

    // Replaces the view of the result area: `view` becomes the child of Panel3 that
    // fills it, and the one before is destroyed.
    void setResultView(QFrame* view);

    // The shared state of a query.
    ::SearchMode SearchMode = SearchMode::Normal;
    DimensionFilter dimensionFilter;
    VariableProfile variableProfile;
    QFrame* ResultView = nullptr;
    int PartyCount = 0;

    // The four panels: navigation tree, variable list, result area, filter panel.
    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QFrame* Panel3 = nullptr;
    QFrame* Panel4 = nullptr;

    // The filter panel.
    QLabel* Label7 = nullptr;
    QComboBox* cbParty = nullptr;
    QLabel* lblInvYear = nullptr;
    QComboBox* cbInvYear = nullptr;
    QLabel* Label18 = nullptr;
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
    QMenu* ools1 = nullptr;
    QAction* Options1 = nullptr;

    // Navigation and variables: the tree, the variable list, the two selection events
    // and the unit choices (TForm1Navigation.cpp).
    DataTree* dxDBTreeList1 = nullptr; // in Panel1, on dm->dsNavigationTree
    DataGrid* grVars = nullptr;        // in Panel2, on dm->dsVars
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
    // The decimal-places option as it stands: "As is" until the options dialog is made.
    DecimalPlaces decimalPlacesOption() const;

    // Search modes and the time-series search (TForm1SearchModes.cpp,
    // TForm1TimeSeriesSearch.cpp).
    void Normal1Click();
    void Timeseries1Click();
    // Lays the new time-series grid out for the submission year chosen now; sets
    // PartyCount.
    void LayoutTimeSeriesGrid(StringGrid& grid);
    // The time-series branch of the search command: refuses "ALL" as submission year,
    // otherwise runs TSsearch.
    void TimeSeriesSearchBranch();
    void TSsearch();
    // The unit-conversion table, read once from the data module at the window's creation.
    UnitConversionTable unitConversions;

private:
    void connectSearchModes();
    void connectSearch();

    void buildPanels();
    void buildFilterPanel();
    void buildMenu();

    // Navigation and variables.
    void buildNavigation();
    void buildVariableList();
    void currentVariableChanged();
    bool profileNewVariable(); // false, and no profiling, when the list is empty
    bool convertGcvToNcvOption() const;
    bool rebuildingVariableList_ = false; // the rebuild profiles the new list itself
};

// The one main window, valid from the start of its creation to its end.
extern TForm1* Form1;
