#pragma once

class DataGrid;
class FeatureHost;
class QAction;
class QComboBox;
class QFrame;
class QMainWindow;
class QMenu;
class QPushButton;
class QStatusBar;
class SearchSession;
class Tdm;

// What the main window gives the controller of a feature: the window (the parent of the
// controller, its docks, menus and shortcuts), what the feature may ask of it, the search
// session to listen to, the data module, and the controls a feature adds its own to. A
// controller is made with the window's controls in place and goes before them.
struct FeatureFrame {
    QMainWindow& window;
    FeatureHost& host;
    SearchSession& session;
    Tdm* data; // nullptr for a window built without a data module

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
