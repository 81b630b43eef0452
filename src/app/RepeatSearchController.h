#pragma once

#include <QObject>

#include <memory>

class QAction;
class QSettings;
class FeatureHost;
struct FeatureFrame;

// File > Repeat last search (Ctrl+Shift+R): every search shown is kept in the user's
// settings as a saved search (never the password); the command checks it against the
// database, puts the mode, node, variable, filters, unit, CO2-eq choice and options back
// and runs it again, as opening a saved search does.
class RepeatSearchController : public QObject {
    Q_OBJECT
public:
    explicit RepeatSearchController(const FeatureFrame& frame);
    ~RepeatSearchController() override;

    void RepeatLastSearch1Click();

private:
    FeatureHost& host_;
    std::unique_ptr<QSettings> choices_;
    QAction* RepeatLastSearch1 = nullptr;
};
