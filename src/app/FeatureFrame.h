#pragma once

class DataGrid;
class QComboBox;
class QMenu;
class QPushButton;
class QAction;
class QFrame;
class QStatusBar;
class SearchSession;
class TForm1;
class Tdm;
struct DisplayOptions;

// What the main window gives the controller of a feature: itself (its handlers and the
// state of a query), the search session to listen to, what it reads, and the controls a
// feature adds its own to or reads. A controller is made with the window's controls in
// place and lives until the window goes.
struct FeatureFrame {
    TForm1& window;
    SearchSession& session;
    Tdm* data; // nullptr for a window built without a data module
    const DisplayOptions& options;

    QMenu& fileMenu;
    QAction& exitAction; // the File menu's last item: features add theirs before it
    QMenu& toolsMenu;
    QStatusBar& statusBar;
    QFrame& filterPanel;
    QFrame& variablePanel;
    DataGrid& variableList;
    QComboBox& submissionYears;
    QPushButton& searchButton;
};
