#include "app/Startup.h"

#include "app/Dialogs.h"
#include "app/ErrorReport.h"
#include "app/StartupProgress.h"
#include "app/TForm1.h"
#include "app/TfrmOptions.h"
#include "core/OpenProgress.h"
#include "database/DatabaseFile.h"
#include "database/Tdm.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

QString MissingDatabaseMessage() {
    return QStringLiteral(
               "The database \"%1\" was not found. Please make sure it is located in the "
               "same folder as the Talvenor")
        .arg(QString::fromUtf16(DatabaseFileName));
}

bool DatabaseFileExists(const QString& programFolder) {
    return QFileInfo(databasePath(programFolder)).isFile();
}

Startup::Startup(const QString& programFolder) : programFolder_(programFolder) {}

Startup::~Startup() {
    optionsDialog_.reset();
    mainWindow_.reset();
    dataModule_.reset();
}

int Startup::run() {
    if (const std::optional<int> status = create())
        return *status;
    QApplication::exec();
    return 0;
}

std::optional<int> Startup::create() {
    if (!checkDatabaseFile())
        return 0;
    // A database that cannot be opened leaves nothing to work with: end after its error.
    if (!createDataModule())
        return 1;
    createMainWindow();
    createOptionsDialog();
    return std::nullopt;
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
    return RunGuarded([this] {
        dataModule_ = std::make_unique<Tdm>(programFolder_);
        // Opening a large database takes a while: off this thread, behind a window that
        // shows how far it has come.
        dataModule_->DataModuleCreate([this](Connection& connection) {
            OpenProgress progress;
            RunWithStartupProgress(QDir::toNativeSeparators(databasePath(programFolder_)), progress,
                                   [&] { connection.open(&progress); });
        });
    });
}

void Startup::createMainWindow() {
    mainWindow_ = std::make_unique<TForm1>(dataModule_.get(), &displayOptions_);
    // An error ends the window's creation where it arises; the window is shown as built.
    RunGuarded([this] { mainWindow_->FormCreate(); });
    mainWindow_->show();
}

void Startup::createOptionsDialog() {
    optionsDialog_ = std::make_unique<TfrmOptions>(&displayOptions_, mainWindow_.get());
}
