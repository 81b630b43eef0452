/*
 * Takes the program from choosing a database through its windows and event loop to saving the
 * user's layout and options. create() picks the file, openDatabase() checks it, finds the password
 * and makes the data module, and the main window and options dialog are then built on top. Each of
 * these objects is handed a plain pointer to the one before it, so they must be destroyed in the
 * opposite order. A database opened later goes through the same openDatabase(), after which
 * replaceWindow() builds both windows again.
 */
#include "app/Startup.h"

#include "app/DatabasePassword.h"
#include "app/Dialogs.h"
#include "app/ErrorReport.h"
#include "app/LastSearch.h"
#include "app/RecentFiles.h"
#include "app/StartupProgress.h"
#include "app/TForm1.h"
#include "app/TfrmOptions.h"
#include "app/UserSettings.h"
#include "core/Error.h"
#include "core/OpenProgress.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseFileCheck.h"
#include "database/Tdm.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

QString MissingDatabaseMessage() {
    return QStringLiteral(
               "The database \"%1\" was not found. Please make sure it is located in the "
               "same folder as the Talvenor")
        .arg(QString::fromUtf16(DatabaseFileName));
}

bool DatabaseFileExists(const QString& programFolder) {
    return QFileInfo(DatabasePath(programFolder)).isFile();
}

bool IsPortableLayout(const QString& programFolder) {
    return QFileInfo(SettingsPath(programFolder)).isFile();
}

QString DatabaseFileFilter() {
    return u"Access databases (*.mdb);;All files (*)"_s;
}

Startup::Startup(const QString& programFolder, StartupRequest request, Keyring* keyring)
    : programFolder_(programFolder), request_(std::move(request)), keyring_(keyring) {}

Startup::~Startup() {
    // Explicit resets keep this order whatever the order in which the members are declared.
    optionsDialog_.reset();
    mainWindow_.reset();
    dataModule_.reset();
}

int Startup::run() {
    if (const std::optional<int> status = create())
        return *status;
    QApplication::exec();
    const std::unique_ptr<QSettings> settings = UserChoices();
    // mainWindow_ still owns the window after the loop has ended, so its layout can be read here.
    // After a change of database this is the newest window.
    KeepWindowLayout(*settings, *mainWindow_);
    KeepDisplayOptions(*settings, displayOptions_);
    return 0;
}

std::optional<int> Startup::create() {
    if (request_.file.isEmpty() && IsPortableLayout(programFolder_)) {
        if (!checkDatabaseFile())
            return 0;
        SetApplicationTitle(QString());
        switch (openDatabase(DatabasePath(programFolder_))) {
        case Opening::Opened:
            break;
        case Opening::Cancelled:
            return 0;
        case Opening::Failed:
            // A database that cannot be opened leaves nothing to work with.
            return 1;
        }
    } else {
        SetApplicationTitle(QString());
        if (!openChosenDatabase())
            return 0;
    }
    createMainWindow();
    createOptionsDialog();
    return std::nullopt;
}

bool Startup::openChosenDatabase() {
    QString file = request_.file;
    bool fromCommandLine = !file.isEmpty();
    // value(0) gives an empty string when the list is empty, which sends the loop below straight
    // to the Open dialog.
    if (file.isEmpty())
        file = RecentFiles(*UserChoices()).value(0);
    // Each pass tries one file. If the file opened last fails, its name is cleared and the next
    // pass asks the Open dialog. Without a database the loop ends only when that dialog is
    // cancelled, or the password of the command line's file.
    for (;;) {
        if (file.isEmpty()) {
            file =
                Dialogs::current().openFileName(u"Open inventory database"_s, DatabaseFileFilter());
            if (file.isEmpty())
                return false;
            fromCommandLine = false;
        }
        const Opening opening = openDatabase(file);
        if (opening == Opening::Opened)
            return true;
        // Cancelling the password of the file named on the command line ends the
        // program; otherwise the user chooses another file.
        if (opening == Opening::Cancelled && fromCommandLine)
            return false;
        file.clear();
    }
}

bool Startup::checkDatabaseFile() {
    if (DatabaseFileExists(programFolder_))
        return true;
    Dialogs::current().message(MissingDatabaseMessage());
    return false;
}

bool Startup::createDataModule() {
    // Until the main window is made the program has no title.
    SetApplicationTitle(QString());
    return openDatabase(DatabasePath(programFolder_)) == Opening::Opened;
}

Startup::Opening Startup::openDatabase(const QString& file) {
    // The absolute path is what goes into the recent files, so the entry still finds the file when
    // the program is next started from another working folder.
    const QString path = QFileInfo(file).absoluteFilePath();
    const DatabaseFileCheck check(path);
    if (!check.problem().isEmpty()) {
        Dialogs::current().error(check.problem());
        return Opening::Failed;
    }
    PasswordSources sources;
    sources.passwordFile = request_.passwordFile;
    sources.keyring = keyring_;
    // The same test as in create(), made on the program's start and not on this file, so it gives
    // the same answer for databases opened later in the run.
    sources.settingsFiles = PasswordSettingsFiles(
        request_.file.isEmpty() && IsPortableLayout(programFolder_), programFolder_);
    // Three outcomes: a thrown Error is a failure, no value means the user cancelled, and any
    // value goes on to the opening, even an empty string.
    std::optional<QString> password;
    try {
        password = FindDatabasePassword(path, check, sources);
    } catch (const Error& error) {
        Dialogs::current().error(error.text());
        return Opening::Failed;
    }
    if (!password)
        return Opening::Cancelled;
    if (!makeDataModule(path, *password))
        return Opening::Failed;
    // Added only once the data module is made, so a file that fails never pushes a working one off
    // the list.
    AddRecentFile(*UserChoices(), path);
    return Opening::Opened;
}

bool Startup::makeDataModule(const QString& file, const QString& password) {
    try {
        // The module is stored before its file is open. Both handlers therefore fall through to
        // the reset at the end, so that no half-opened module stays behind.
        dataModule_ = std::make_unique<Tdm>(programFolder_);
        // Opening a large database takes a while: off this thread, behind a window that
        // shows how far it has come.
        dataModule_->DataModuleCreate(file, password, [&file](Connection& connection) {
            OpenProgress progress;
            // What connection.open() throws on the other thread is rethrown here on this one, so
            // it reaches the handlers below. The call returns only when the work has ended, which
            // keeps progress alive for as long as it is used.
            RunWithStartupProgress(QDir::toNativeSeparators(file), progress,
                                   [&] { connection.open(&progress); });
        });
        return true;
    } catch (const DatabaseError& error) {
        Dialogs::current().error(CannotOpenMessage(file, error.text()));
    } catch (...) {
        ReportError(CurrentErrorText());
    }
    dataModule_.reset();
    return false;
}

void Startup::createMainWindow() {
    // The window is given the address of displayOptions_, so the kept options are read into it
    // first.
    displayOptions_ = KeptDisplayOptions(*UserChoices());
    mainWindow_ = std::make_unique<TForm1>(dataModule_.get(), &displayOptions_);
    // An error ends the window's creation where it arises; the window is shown as built.
    RunGuarded([this] { mainWindow_->FormCreate(); });
    if (const std::optional<SavedSearch> last = KeptLastSearch(*UserChoices()))
        mainWindow_->restoreFilters(*last);
    // Not while the window's handler runs: opening replaces the window.
    QObject::connect(mainWindow_.get(), &TForm1::databaseOpenRequested, &pendingOpenings_,
                     [this](const QString& file, OpenedFrom from) {
                         // The file name arrives by reference and is copied into the timer's
                         // function, which runs after the signal has returned.
                         QTimer::singleShot(0, &pendingOpenings_, [this, file, from] {
                             RunGuarded([&] { openAnotherDatabase(file, from); });
                         });
                     });
    // Restored before show(), so that the window appears in its place at once instead of jumping
    // there.
    RestoreWindowLayout(*UserChoices(), *mainWindow_);
    mainWindow_->show();
}

void Startup::openAnotherDatabase(const QString& file, OpenedFrom from) {
    QString next = file;
    for (;;) {
        if (next.isEmpty()) {
            next =
                Dialogs::current().openFileName(u"Open inventory database"_s, DatabaseFileFilter());
            if (next.isEmpty())
                return;
            // A file picked here counts as the dialog's, whatever the first one came from, so its
            // failure brings the dialog back.
            from = OpenedFrom::OpenDialog;
        }
        // makeDataModule() overwrites dataModule_ and resets it on failure. Set aside here, the
        // module that the present window still uses survives a failed attempt.
        std::unique_ptr<Tdm> previous = std::move(dataModule_);
        if (openDatabase(next) == Opening::Opened) {
            replaceWindow(std::move(previous));
            return;
        }
        // The window goes on with the database it has.
        dataModule_ = std::move(previous);
        // dm lives outside this class and must point to the module in use again after the attempt.
        dm = dataModule_.get();
        // Cancelled and Failed are treated alike: a dropped file that does not open ends here,
        // while one from the dialog leads to another choice.
        if (from != OpenedFrom::OpenDialog)
            return;
        next.clear();
    }
}

void Startup::replaceWindow(std::unique_ptr<Tdm> previous) {
    const std::unique_ptr<QSettings> settings = UserChoices();
    // Saved before the old window goes, because createMainWindow() reads both back from the
    // settings. Without this, changes made since the start would be lost with the change of
    // database.
    KeepWindowLayout(*settings, *mainWindow_);
    KeepDisplayOptions(*settings, displayOptions_);
    // For the moment between the two windows the program has none, which is no reason
    // to end.
    const bool quitOnLastWindow = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    optionsDialog_.reset();
    mainWindow_.reset();
    // The old module goes only after the windows that used it; dataModule_ already holds the new
    // one.
    previous.reset();
    createMainWindow();
    createOptionsDialog();
    QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindow);
}

void Startup::createOptionsDialog() {
    optionsDialog_ = std::make_unique<TfrmOptions>(&displayOptions_, mainWindow_.get());
}
