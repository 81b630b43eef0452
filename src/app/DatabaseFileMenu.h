#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMainWindow;
class QMenu;

// How the user named another database file to open.
enum class OpenedFrom {
    OpenDialog, // File, Open...: a file that fails is followed by the dialog again
    RecentList, // File, Open Recent
    Drop,       // dropped on the main window
};

// File, Open... (Ctrl+O), File, Open Recent (the ten files opened last, and Clear) and
// dropping a database file on the main window. Each hands the file to `open`, which runs
// after the handler has returned, from the event loop, since opening another file
// replaces the window. A child of the window it serves.
class DatabaseFileMenu : public QObject {
    Q_OBJECT
public:
    using Open = std::function<void(const QString& file, OpenedFrom from)>;
    DatabaseFileMenu(QMainWindow& window, Open open);

    QAction* openAction() const { return open_; }
    QMenu* recentMenu() const { return recent_; }

    // Whether a dropped file is one to open: a local file whose name ends in ".mdb".
    static bool isDatabaseFile(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillRecentMenu();
    void openLater(const QString& file, OpenedFrom from);

    Open openFile_;
    QAction* open_ = nullptr;
    QMenu* recent_ = nullptr;
};
