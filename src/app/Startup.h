#pragma once

#include "app/TfrmOptions.h"

#include <QString>

#include <memory>
#include <optional>

class TForm1;
class Tdm;

// What the user is told when there is no database file beside the program.
QString MissingDatabaseMessage();

// Whether the database file is in the program's folder: a file of that name, not a
// folder. The working folder plays no part.
bool DatabaseFileExists(const QString& programFolder);

// The program's run: the check for the database file, then the data module, the main
// window and the options dialog, made in this order, the message loop, and their
// destruction in the opposite order.
class Startup {
public:
    explicit Startup(const QString& programFolder);
    ~Startup(); // the options dialog, the main window, the data module, in this order
    Startup(const Startup&) = delete;
    Startup& operator=(const Startup&) = delete;

    // The whole run; returns the program's exit status.
    int run();

    // Every step before the message loop. A status when the program is to end now:
    // 0 after the message about a missing database file, 1 after the error of a
    // database that could not be opened.
    std::optional<int> create();

    // The steps that create() takes, in its order.
    bool checkDatabaseFile(); // false: the message was shown
    bool createDataModule();  // clears the application title; false: the error was shown
    void createMainWindow();
    void createOptionsDialog();

    // The objects made so far; nullptr before their step.
    Tdm* dataModule() const { return dataModule_.get(); }
    TForm1* mainWindow() const { return mainWindow_.get(); }
    TfrmOptions* optionsDialog() const { return optionsDialog_.get(); }

private:
    QString programFolder_;
    // What the options dialog edits and the main window reads, for the whole run.
    DisplayOptions displayOptions_;
    std::unique_ptr<Tdm> dataModule_;
    std::unique_ptr<TForm1> mainWindow_;
    std::unique_ptr<TfrmOptions> optionsDialog_;
};
