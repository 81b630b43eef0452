#pragma once

#include "app/OpenedFrom.h"

#include <QObject>
#include <QString>

class FeatureHost;
class QAction;
class QMenu;
struct FeatureFrame;

// File, Open... (Ctrl+O), File, Open Recent (the ten files opened last, and Clear) and a
// database file dropped on the main window: each asks the window to open the file, which
// replaces the window once the handler has returned.
class OpenDatabaseController : public QObject {
    Q_OBJECT
public:
    explicit OpenDatabaseController(const FeatureFrame& frame);

    // Whether a dropped file is one to open: a file whose name ends in ".mdb".
    static bool IsDatabaseFile(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillRecentMenu();

    FeatureHost& host_;
    QAction* OpenDatabase1 = nullptr;
    QMenu* OpenRecent1 = nullptr;
};
