// Start-up in the portable layout (Talvenor.ini beside the program): the check for the
// database file, the objects made in their order, the filter lists and the caption, the
// end after a database that cannot be opened, and the objects destroyed in their order.
#include "ProgramWindow.h"
#include "RecordingDialogs.h"
#include "app/Dialogs.h"
#include "app/LastSearch.h"
#include "app/ShownResult.h"
#include "app/Startup.h"
#include "app/TForm1.h"
#include "app/TfrmOptions.h"
#include "database/Tdm.h"
#include "search/TfrDXGrid.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The two literals join into one string that missingDatabaseEndsAfterTheMessage compares whole, so
// a change of a single character in the program's message needs the same change here.
const QString missingMessage =
    QStringLiteral("The database \"Talvenor.mdb\" was not found. Please make sure it is located in "
                   "the same folder as the Talvenor");

// Collected by index, so a comparison with an expected list checks the order of the entries as
// well as their texts.
QStringList itemsOf(const QComboBox& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items.append(list.itemText(i));
    return items;
}

// Qt's list of top-level widgets holds hidden ones too, hence the filter. The tests expect an
// empty result once a start-up has ended early.
QList<QWidget*> visibleWindows() {
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            windows.append(widget);
    }
    return windows;
}

} // namespace

// Each test builds a ProgramFolder, hands its path to a local Startup and looks at the globals dm,
// Form1 and frmOptions. The folder is declared before the Startup, so it outlives the objects that
// use the files in it. The Startup must be gone before cleanup runs, because cleanup demands that
// all three globals are null.
class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void missingDatabaseEndsAfterTheMessage_data();
    void missingDatabaseEndsAfterTheMessage();
    void databaseBesideTheProgramIsFoundFromAnyWorkingFolder();
    void objectsAreMadeInOrderAndTheWindowIsMaximised();
    void titleIsEmptyUntilTheMainWindowIsMade();
    void captionShowsTheReportedDataSource();
    void filterLists_data();
    void filterLists();
    void databaseThatCannotBeOpenedEndsWithStatusOne_data();
    void databaseThatCannotBeOpenedEndsWithStatusOne();
    void wrongPasswordIsAskedForAndCancelEnds_data();
    void wrongPasswordIsAskedForAndCancelEnds();
    void objectsAreDestroyedInOrder();
    void windowLayoutAndOptionsAreKeptForTheNextStart();
    void lastSearchFiltersAreChosenAtTheNextStart();
    void messageLoopEndsWhenTheMainWindowCloses_data();
    void messageLoopEndsWhenTheMainWindowCloses();

private:
    RecordingDialogs dialogs_;
    // Owned by hand: made in init, deleted in cleanup and null between tests.
    ScopedDialogs* installed_ = nullptr;
    // Replaced by the next init, not by cleanup, so the settings folder is still there while the
    // last objects of a test go.
    std::unique_ptr<QTemporaryDir> userConfig_;
};

void StartupTest::init() {
    // Each test starts with no settings of the user's.
    userConfig_ = std::make_unique<QTemporaryDir>();
    // On Unix, Qt takes the user's configuration folder from this variable. Together with the
    // QSettings path below it keeps the tests away from the real settings of whoever runs them.
    qputenv("XDG_CONFIG_HOME", userConfig_->path().toLocal8Bit());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, userConfig_->path());
    // A fresh recorder drops the boxes of the test before, so the counts of boxes hold for one
    // test alone.
    dialogs_ = RecordingDialogs();
    installed_ = new ScopedDialogs(dialogs_);
    // A title that is not empty, so that a test can tell a title emptied during start-up from one
    // that was never touched.
    SetApplicationTitle(QStringLiteral("left from before"));
}

void StartupTest::cleanup() {
    // Deleted before the checks, because a failing QVERIFY returns from the function and would
    // leave the dialogs installed for the next test.
    delete installed_;
    installed_ = nullptr;
    QVERIFY(dm == nullptr);
    QVERIFY(Form1 == nullptr);
    QVERIFY(frmOptions == nullptr);
}

// The second and third rows pin down what counts as found: an ordinary file, and only beside the
// program.
void StartupTest::missingDatabaseEndsAfterTheMessage_data() {
    QTest::addColumn<QString>("situation");
    QTest::newRow("no file anywhere") << QStringLiteral("none");
    QTest::newRow("a file only in the working folder") << QStringLiteral("working folder");
    QTest::newRow("a folder named like the file") << QStringLiteral("folder");
}

void StartupTest::missingDatabaseEndsAfterTheMessage() {
    QFETCH(QString, situation);
    ProgramFolder program;
    program.writeSettings(ProgramFolder::password());
    ProgramFolder working;
    // A real database lies in the current folder here, so a lookup by the bare file name would
    // find it and the test would fail.
    if (situation == u"working folder")
        working.writeDatabase();
    // A check for mere existence would accept this folder; the start-up has to treat it as a
    // missing file.
    if (situation == u"folder")
        QVERIFY(QDir(program.path()).mkdir(QStringLiteral("Talvenor.mdb")));
    WorkingFolder inWorking(working.path());

    {
        // The inner block destroys the Startup before the boxes are counted, so a box shown during
        // destruction would be counted too.
        Startup startup(program.path());
        // A missing file is an orderly end with status 0, unlike a file that is there but cannot
        // be opened, which gives 1.
        QCOMPARE(startup.run(), 0);
        QVERIFY(dm == nullptr);
        QVERIFY(Form1 == nullptr);
        QVERIFY(frmOptions == nullptr);
        QVERIFY(visibleWindows().isEmpty());
    }
    // The count comes first because a failing QCOMPARE returns, which keeps boxes[0] from being
    // read in an empty list.
    QCOMPARE(dialogs_.boxes.size(), 1);
    QCOMPARE(dialogs_.boxes[0].kind, RecordingDialogs::Kind::Message);
    QCOMPARE(dialogs_.boxes[0].text, missingMessage);
}

void StartupTest::databaseBesideTheProgramIsFoundFromAnyWorkingFolder() {
    ProgramFolder program;
    program.writeDatabase();
    ProgramFolder working;
    WorkingFolder inWorking(working.path());

    Startup startup(program.path());
    // An empty optional means that nothing ended the start-up and the objects are there to be
    // looked at.
    QCOMPARE(startup.create(), std::nullopt);
    QVERIFY(dialogs_.boxes.isEmpty());
    QVERIFY(dm != nullptr);
    QVERIFY(dm->ADOConnection1.isOpen());
    // Compared as QFileInfo and not as strings, so two spellings of the same location count as
    // equal.
    QCOMPARE(QFileInfo(dm->ADOConnection1.dataSource()), QFileInfo(program.databaseFile()));
}

// Calls the steps one by one instead of create(), so that the globals can be checked between them:
// after each step its own object exists and the next one does not.
void StartupTest::objectsAreMadeInOrderAndTheWindowIsMaximised() {
    ProgramFolder program;
    program.writeDatabase();
    Startup startup(program.path());
    QVERIFY(startup.checkDatabaseFile());
    QVERIFY(dm == nullptr);

    QVERIFY(startup.createDataModule());
    QVERIFY(dm != nullptr);
    // These datasets must be open as soon as the data module is made, before there is a main
    // window. QVERIFY2 names the one that is not.
    for (const Dataset* fixed : {&dm->qrInvYear, &dm->qrNavigationTree, &dm->qrParty,
                                 &dm->qrSubmYear, &dm->qrVars, &dm->qryghgunit})
        QVERIFY2(fixed->isOpen(), qPrintable(fixed->name()));
    QVERIFY(Form1 == nullptr);

    startup.createMainWindow();
    QVERIFY(Form1 != nullptr);
    QVERIFY(Form1->isVisible());
    QVERIFY(Form1->windowState().testFlag(Qt::WindowMaximized));
    // With no window manager to maximise it, the window still fills the screen.
    QCOMPARE(Form1->size(), Form1->screen()->availableGeometry().size());
    QCOMPARE(SearchModeText(Form1->SearchMode()), QStringLiteral("Normal"));
    QCOMPARE(Form1->PartyCount(), 0);
    auto* view = ShownResult(Form1->ResultView()).table();
    QVERIFY(view != nullptr);
    QCOMPARE(view->parentWidget(), Control<QFrame>(*Form1, "Panel3"));
    QVERIFY(frmOptions == nullptr);

    startup.createOptionsDialog();
    QVERIFY(frmOptions != nullptr);
    QVERIFY(!frmOptions->isVisible());
    QVERIFY(dialogs_.boxes.isEmpty());

    // The result view fills the result area.
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    // Both rectangles are in Panel3's coordinates, since Panel3 is the view's parent as checked
    // above. contentsRect leaves out the panel's own frame.
    QCOMPARE(view->geometry(), Control<QFrame>(*Form1, "Panel3")->contentsRect());
}

void StartupTest::titleIsEmptyUntilTheMainWindowIsMade() {
    ProgramFolder program;
    program.writeDatabase();
    Startup startup(program.path());
    QVERIFY(startup.checkDatabaseFile());
    // The title set in init survives the file check, which shows that the emptying seen next is
    // the work of createDataModule.
    QCOMPARE(ApplicationTitle(), QStringLiteral("left from before"));
    QVERIFY(startup.createDataModule());
    QCOMPARE(ApplicationTitle(), QString());
    startup.createMainWindow();
    QCOMPARE(ApplicationTitle(), QStringLiteral("Talvenor v3.1"));
    // Qt adds nothing of its own to the window's title.
    QCOMPARE(
        QGuiApplication::applicationDisplayName().isEmpty() ||
            !Form1->windowHandle()->title().endsWith(QGuiApplication::applicationDisplayName()),
        true);
    // The first is the title given to the platform window, the second the widget's own property;
    // they would differ if anything were appended on the way.
    QCOMPARE(Form1->windowHandle()->title(), Form1->windowTitle());
}

void StartupTest::captionShowsTheReportedDataSource() {
    ProgramFolder program;
    program.writeDatabase();
    Startup startup(program.path());
    QCOMPARE(startup.create(), std::nullopt);
    const QString reported = dm->ADOConnection1.connectionString();
    const QString source = dm->ADOConnection1.dataSource();
    // The separators on both sides make sure that the whole path is reported, not just a beginning
    // of it.
    QVERIFY(reported.contains(QStringLiteral(";Data Source=") + source + QStringLiteral(";Mode=")));
    QVERIFY(!reported.contains(ProgramFolder::password()));
    QCOMPARE(Form1->windowTitle(), QStringLiteral("Talvenor v3.1 -- Database: ") + source);
    QCOMPARE(QFileInfo(source), QFileInfo(program.databaseFile()));
}

void StartupTest::filterLists_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("parties");
    QTest::addColumn<QStringList>("inventoryYears");
    QTest::addColumn<QStringList>("submissionYears");
    // The choice expected in cbSubmYear, the only one that varies: 2021, the latest of 2019 to
    // 2021, or ALL once Infosource is emptied. The other two lists are expected at ALL in every
    // row.
    QTest::addColumn<QString>("submissionYear");

    const QString all = QStringLiteral("ALL");
    const QStringList parties{all, QStringLiteral("Austria"), QStringLiteral("New Zealand"),
                              QStringLiteral("Türkiye")};
    // "Base year" is expected after the numbered years, and ALL before them.
    const QStringList years{all, QStringLiteral("1990"), QStringLiteral("1991"),
                            QStringLiteral("Base year")};
    const QStringList submissions{all, QStringLiteral("2019"), QStringLiteral("2020"),
                                  QStringLiteral("2021")};

    QTest::newRow("full catalogue")
        << QString() << parties << years << submissions << QStringLiteral("2021");
    QTest::newRow("no parties") << QStringLiteral("DELETE FROM Party;") << QStringList{all} << years
                                << submissions << QStringLiteral("2021");
    QTest::newRow("no submissions")
        << QStringLiteral("DELETE FROM Infosource;") << parties << years << QStringList{all} << all;
    QTest::newRow("no inventory years")
        << QStringLiteral("DELETE FROM Inv_year;") << parties << QStringList{all} << submissions
        << QStringLiteral("2021");
}

void StartupTest::filterLists() {
    QFETCH(QString, change);
    QFETCH(QStringList, parties);
    QFETCH(QStringList, inventoryYears);
    QFETCH(QStringList, submissionYears);
    QFETCH(QString, submissionYear);
    ProgramFolder program;
    // The row's SQL goes into the making of the database, so the change is in place before the
    // start-up reads the lists.
    program.writeDatabase(change);
    Startup startup(program.path());
    QCOMPARE(startup.create(), std::nullopt);
    QVERIFY(dialogs_.boxes.isEmpty());

    QCOMPARE(itemsOf(*Control<QComboBox>(*Form1, "cbParty")), parties);
    QCOMPARE(Control<QComboBox>(*Form1, "cbParty")->currentText(), QStringLiteral("ALL"));
    QCOMPARE(itemsOf(*Control<QComboBox>(*Form1, "cbInvYear")), inventoryYears);
    QCOMPARE(Control<QComboBox>(*Form1, "cbInvYear")->currentText(), QStringLiteral("ALL"));
    QCOMPARE(itemsOf(*Control<QComboBox>(*Form1, "cbSubmYear")), submissionYears);
    QCOMPARE(Control<QComboBox>(*Form1, "cbSubmYear")->currentText(), submissionYear);
    QVERIFY(!Control<QComboBox>(*Form1, "cbParty")->isEditable());
    // Filling the lists leaves the datasets on their first rows.
    QCOMPARE(dm->qrParty.currentRow(), dm->qrParty.recordCount() > 0 ? 0 : -1);
}

void StartupTest::databaseThatCannotBeOpenedEndsWithStatusOne_data() {
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("text"); // empty: any text the engine gives
    QTest::newRow("not a database") << QStringLiteral("garbage") << QString();
    QTest::newRow("empty file") << QStringLiteral("empty") << QString();
    QTest::newRow("a fixed query fails") << QStringLiteral("no unit table") << QString();
}

void StartupTest::databaseThatCannotBeOpenedEndsWithStatusOne() {
    QFETCH(QString, situation);
    QFETCH(QString, text);
    ProgramFolder program;
    program.writeSettings(ProgramFolder::password());
    // In all three situations a file of the right name exists, so the file check passes and the
    // failure comes later, while the data module is made.
    if (situation == u"garbage") {
        program.writeFile(QStringLiteral("Talvenor.mdb"), QByteArray(8192, 'x'));
    } else if (situation == u"empty") {
        program.writeFile(QStringLiteral("Talvenor.mdb"), QByteArray());
    } else {
        // This file is a proper database that lacks one table, so the failure comes from a query
        // and not from the file's format.
        program.writeDatabase(QStringLiteral("DROP TABLE UNIT_CONVERSION;"));
    }

    {
        Startup startup(program.path());
        QCOMPARE(startup.run(), 1);
        QVERIFY(Form1 == nullptr);
        QVERIFY(frmOptions == nullptr);
        QVERIFY(visibleWindows().isEmpty());
    }
    QCOMPARE(dialogs_.boxes.size(), 1);
    QCOMPARE(dialogs_.boxes[0].kind, RecordingDialogs::Kind::Error);
    QVERIFY(!dialogs_.boxes[0].text.isEmpty());
    if (!text.isEmpty())
        QCOMPARE(dialogs_.boxes[0].text, text);
    // The password was written to the settings above, so the program knows it, but it must not
    // turn up in the engine's text.
    QVERIFY(!dialogs_.boxes[0].text.contains(ProgramFolder::password()));
    // The error arose while the data module was made, when the program had no title.
    QCOMPARE(dialogs_.boxes[0].title, QString());
}

void StartupTest::wrongPasswordIsAskedForAndCancelEnds_data() {
    QTest::addColumn<QString>("setting");
    QTest::newRow("a wrong password") << QStringLiteral("not the password");
    QTest::newRow("no password setting") << QString();
}

void StartupTest::wrongPasswordIsAskedForAndCancelEnds() {
    QFETCH(QString, setting);
    ProgramFolder program;
    program.writeDatabase();
    // An empty setting stands for a settings file that has no password entry at all, not for an
    // entry with an empty value.
    if (setting.isEmpty())
        program.writeFile(QStringLiteral("Talvenor.ini"), "[General]\n");
    else
        program.writeSettings(setting);
    {
        Startup startup(program.path());
        // Cancelling is the user's choice and no error, so the status is 0.
        QCOMPARE(startup.run(), 0);
        QVERIFY(Form1 == nullptr);
        QVERIFY(visibleWindows().isEmpty());
    }
    // Exactly one box: the password is asked for once, and no error message follows the
    // cancelling.
    QCOMPARE(dialogs_.boxes.size(), 1);
    QCOMPARE(dialogs_.boxes[0].kind, RecordingDialogs::Kind::Password);
    QCOMPARE(QFileInfo(dialogs_.boxes[0].text), QFileInfo(program.databaseFile()));
}

void StartupTest::objectsAreDestroyedInOrder() {
    ProgramFolder program;
    program.writeDatabase();
    QStringList destroyed;
    {
        Startup startup(program.path());
        QCOMPARE(startup.create(), std::nullopt);
        // Makes one slot per object. The name is captured by value because the argument is gone
        // when the slot runs; the list is captured by reference and is declared outside the block,
        // so it outlives the Startup.
        auto record = [&destroyed](const QString& name) {
            return [&destroyed, name] { destroyed.append(name); };
        };
        connect(dm, &QObject::destroyed, this, record(QStringLiteral("dm")));
        connect(Form1, &QObject::destroyed, this, record(QStringLiteral("Form1")));
        connect(frmOptions, &QObject::destroyed, this, record(QStringLiteral("frmOptions")));
    }
    // The reverse of the order in which they were made: dm, Form1, frmOptions.
    QCOMPARE(destroyed, (QStringList{QStringLiteral("frmOptions"), QStringLiteral("Form1"),
                                     QStringLiteral("dm")}));
}

void StartupTest::messageLoopEndsWhenTheMainWindowCloses_data() {
    QTest::addColumn<bool>("byExit");
    QTest::addColumn<bool>("optionsShown");
    QTest::newRow("File, Exit") << true << false;
    QTest::newRow("the window's close button") << false << false;
    QTest::newRow("File, Exit with the options dialog shown") << true << true;
}

void StartupTest::messageLoopEndsWhenTheMainWindowCloses() {
    QFETCH(bool, byExit);
    QFETCH(bool, optionsShown);
    ProgramFolder program;
    program.writeDatabase();
    // Two flags, because the status cannot tell the ways of ending apart: QCoreApplication::quit()
    // also ends the loop with 0.
    bool closedByUs = false;
    bool endedOtherwise = false;
    // Once the loop runs, close the window as the user would.
    QTimer closer;
    closer.setSingleShot(true);
    connect(&closer, &QTimer::timeout, this, [&] {
        // With the options dialog visible the main window is not the last one open, and the loop
        // must end all the same. The trigger has to return before the closing below can run.
        if (optionsShown)
            Control<QAction>(*Form1, "Options1")->trigger();
        closedByUs = true;
        if (byExit)
            Control<QAction>(*Form1, "Exit1")->trigger();
        else
            Form1->close();
    });
    // Started before run(), which returns only after the loop has ended; a timeout of 0 fires as
    // soon as events are processed.
    closer.start(0);
    // Only a safety net against a loop that never ends; the test does not time anything.
    QTimer safety;
    safety.setSingleShot(true);
    connect(&safety, &QTimer::timeout, this, [&] {
        endedOtherwise = true;
        QCoreApplication::quit();
    });
    safety.start(60000);

    Startup startup(program.path());
    QCOMPARE(startup.run(), 0);
    QVERIFY(closedByUs);
    QVERIFY(!endedOtherwise);
    QVERIFY(dialogs_.boxes.isEmpty());
}

void StartupTest::windowLayoutAndOptionsAreKeptForTheNextStart() {
    ProgramFolder program;
    program.writeDatabase();
    QList<int> treeSizes;
    // Queued before the first session starts and carried out inside its message loop, when Form1
    // and frmOptions exist.
    QTimer::singleShot(0, this, [&treeSizes] {
        // The window starts maximised, so it is put back to normal before it gets a geometry of
        // its own.
        Form1->showNormal();
        Form1->setGeometry(40, 50, 700, 500);
        auto* splitter = Control<QSplitter>(*Form1, "treeSplitter");
        // Moves 90 pixels from the second pane to the first and keeps the sum: sizes of 200 and
        // 500 would become 290 and 410.
        splitter->setSizes({splitter->sizes().value(0) + 90, splitter->sizes().value(1) - 90});
        // Read back instead of computed, because the splitter may adjust the sizes to the limits
        // of its panes.
        treeSizes = splitter->sizes();
        frmOptions->setOptions(DecimalPlaces::digits(3), false);
        Form1->close();
    });
    {
        // The first session is destroyed at the end of this block, before the second Startup makes
        // its own objects.
        Startup startup(program.path());
        QCOMPARE(startup.run(), 0);
    }
    Startup startup(program.path());
    QCOMPARE(startup.create(), std::nullopt);
    QCOMPARE(Form1->geometry(), QRect(40, 50, 700, 500));
    QCOMPARE(Control<QSplitter>(*Form1, "treeSplitter")->sizes(), treeSizes);
    QCOMPARE(frmOptions->decimalPlaces(), DecimalPlaces::digits(3));
    QVERIFY(!frmOptions->convertGcvToNcv());
    // Nothing of it lies beside the program.
    QCOMPARE(QDir(program.path()).entryList(QDir::Files),
             (QStringList{QStringLiteral("Talvenor.ini"), QStringLiteral("Talvenor.mdb")}));
}

void StartupTest::lastSearchFiltersAreChosenAtTheNextStart() {
    ProgramFolder program;
    program.writeDatabase();
    SavedSearch last;
    last.variable = {10, QStringLiteral("Emissions")};
    last.party = QStringLiteral("New Zealand");
    last.inventoryYear = QStringLiteral("Base year");
    last.submissionYear = QStringLiteral("1999"); // not in this database: the default stays
    // Written before the Startup exists, so the program meets it as something left by an earlier
    // session.
    KeepLastSearch(*UserChoices(), last);
    Startup startup(program.path());
    QCOMPARE(startup.create(), std::nullopt);
    QCOMPARE(Control<QComboBox>(*Form1, "cbParty")->currentText(), QStringLiteral("New Zealand"));
    QCOMPARE(Control<QComboBox>(*Form1, "cbInvYear")->currentText(), QStringLiteral("Base year"));
    QCOMPARE(Control<QComboBox>(*Form1, "cbSubmYear")->currentText(), QStringLiteral("2021"));
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
