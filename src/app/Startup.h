#pragma once

#include "app/CommandLine.h"
#include "app/OpenedFrom.h"
#include "app/TfrmOptions.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class Keyring;
class TForm1;
class Tdm;

// What the user is told when there is no database file beside the program.
QString MissingDatabaseMessage();

// Whether the database file is in the program's folder: a file of that name, not a
// folder. The working folder plays no part.
bool DatabaseFileExists(const QString& programFolder);

// The portable layout: a settings file "Talvenor.ini" beside the program. With it, and
// no file named on the command line, the program opens the database beside it.
bool IsPortableLayout(const QString& programFolder);

// The Open dialog's filter: Access databases, then all files.
QString DatabaseFileFilter();

// The program's run: the database to open (beside the program in the portable layout;
// else the one named on the command line, the one opened last, or the one chosen in the
// Open dialog), its password, then the data module, the main window and the options
// dialog, made in this order, the message loop, and their destruction in the opposite
// order. The user's window layout and options are restored from the user's settings and
// kept there at the end.
class Startup {
public:
    // keyring: where typed passwords are remembered; nullptr for none, so that the
    // password is asked for each time it is not given otherwise.
    explicit Startup(const QString& programFolder, StartupRequest request = {},
                     Keyring* keyring = nullptr);
    ~Startup(); // the options dialog, the main window, the data module, in this order
    Startup(const Startup&) = delete;
    Startup& operator=(const Startup&) = delete;

    // The whole run; returns the program's exit status.
    int run();

    // Every step before the message loop. A status when the program is to end now: 0
    // after the message about a missing database file or when the user cancelled, 1
    // after the error of the portable layout's database that could not be opened.
    std::optional<int> create();

    // The steps that create() takes in the portable layout, in its order.
    bool checkDatabaseFile(); // false: the message was shown
    bool createDataModule();  // clears the application title; false: the error was shown
    void createMainWindow();
    void createOptionsDialog();

    // How opening one database file ended.
    enum class Opening { Opened, Cancelled, Failed };
    // Checks the file, finds its password (asking for it when need be) and makes the
    // data module on it. Failed after the one message about the file; Cancelled when
    // the user cancelled the password dialog. Either way no data module is left.
    Opening openDatabase(const QString& file);

    // Opening another database while the program runs (File, Open..., Open Recent, a
    // dropped file): when the file opens, the window is made anew on it, where the old
    // one was, so that nothing of the old file stays on screen; when it does not, the
    // window goes on with its database. A file from the Open dialog that fails is
    // followed by the dialog again; an empty file asks the Open dialog first.
    void openAnotherDatabase(const QString& file, OpenedFrom from);

    // The objects made so far; nullptr before their step.
    Tdm* dataModule() const { return dataModule_.get(); }
    TForm1* mainWindow() const { return mainWindow_.get(); }
    TfrmOptions* optionsDialog() const { return optionsDialog_.get(); }

private:
    // Outside the portable layout: opens the file asked for, or the one opened last, or
    // one from the Open dialog, offering the dialog again after a file that fails.
    bool openChosenDatabase();
    bool makeDataModule(const QString& file, const QString& password);
    // The window, its options dialog and the data module before them made anew.
    void replaceWindow(std::unique_ptr<Tdm> previous);

    QString programFolder_;
    StartupRequest request_;
    Keyring* keyring_;
    // What the options dialog edits and the main window reads, for the whole run.
    DisplayOptions displayOptions_;
    std::unique_ptr<Tdm> dataModule_;
    std::unique_ptr<TForm1> mainWindow_;
    std::unique_ptr<TfrmOptions> optionsDialog_;
    // The openings asked for and not yet run; they go with the start-up that would run them.
    QObject pendingOpenings_;
};
