// Opening the user's own database files outside the portable layout: the file named on
// the command line, the one opened last, the Open dialog; the one message about a file
// that cannot be opened; where the password comes from, asking for it, and keeping a
// typed one only in the keyring; the file left as it was.
#include "FilesHolding.h"
#include "ProgramFolder.h"
#include "RecordingDialogs.h"
#include "app/Dialogs.h"
#include "app/Keyring.h"
#include "app/LastSearch.h"
#include "app/RecentFiles.h"
#include "app/Startup.h"
#include "app/TForm1.h"
#include "database/Tdm.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using namespace Qt::Literals::StringLiterals;

namespace {

// A keyring in memory, as the desktop's would answer.
class MemoryKeyring : public Keyring {
public:
    // Fixed to true. The test of a start without a keyring passes none to Startup instead of using
    // this class.
    bool reachable() override { return true; }
    // An unknown file gives nullopt, which stays distinct from a stored password that is empty.
    // Lookup, storing and removal all go through KeyringKey, so the tests do not depend on the
    // form of the key.
    std::optional<QString> password(const QString& file) override {
        ++reads;
        const auto found = passwords.find(KeyringKey(file));
        if (found == passwords.end())
            return std::nullopt;
        return found->second;
    }
    bool remember(const QString& file, const QString& password) override {
        // A second password for the same file replaces the first, so there is one entry for a key.
        passwords[KeyringKey(file)] = password;
        return true;
    }
    void forget(const QString& file) override { passwords.erase(KeyringKey(file)); }

    // Public, so that a test can check what was stored and not merely what is given back.
    std::map<QString, QString> passwords;
    int reads = 0;
};

// Also the text FilesHolding looks for, so it must be one that does not turn up by chance in a
// file of the home or program folder.
const QString password = u"Fz8#pQ2"_s;

// A file that is missing or cannot be read gives an empty array and no failure. The "missing" row
// below relies on that.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncate matters when the new contents are shorter: the cut-short case writes 100 bytes less,
// and the old tail must not remain behind them.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

// The tests start the program through Startup::create() with recorded dialogs. Files, settings and
// keyring are set up first, then the exit code, the boxes shown and the globals dm and Form1 are
// compared.
class OpenDatabaseTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void fileOnTheCommandLineOpens();
    void fileOpenedLastIsOpenedAgain();
    void fileOpenedLastThatIsGoneOffersTheOpenDialog();
    void withoutAFileTheOpenDialogIsOffered();
    void fileThatCannotBeOpenedGetsOneMessage_data();
    void fileThatCannotBeOpenedGetsOneMessage();
    void passwordSources_data();
    void passwordSources();
    void wrongTypedPasswordIsAskedAgain();
    void cancellingThePassword_data();
    void cancellingThePassword();
    void typedPasswordIsKeptOnlyInTheKeyring();
    void withoutAKeyringThePasswordIsAskedEachTime();
    void portableLayoutAsksWhenItsSettingIsWrong();
    void fileIsLeftAsItWas();

private:
    // The database "My inventory 2013.mdb" in a home folder, protected by the password.
    QString writeInventory(const QString& withPassword = password);
    void writeSetting(const QString& folder, const QString& value);

    // Holds the inventory and both settings folders, so one search through it covers the places
    // outside the program folder that a test hands to the program.
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<ProgramFolder> program_; // installed: no Talvenor.ini beside it
    QString userConfig_;
    QString systemConfig_;
    RecordingDialogs dialogs_;
    // Declared after dialogs_ and so destroyed first, while the recorder it was made with still
    // exists.
    std::unique_ptr<ScopedDialogs> installed_;
};

void OpenDatabaseTest::init() {
    home_ = std::make_unique<QTemporaryDir>();
    program_ = std::make_unique<ProgramFolder>();
    userConfig_ = home_->filePath(u".config"_s);
    systemConfig_ = home_->filePath(u"etc-xdg"_s);
    QDir().mkpath(userConfig_);
    QDir().mkpath(systemConfig_);
    // The variables are set before a Startup exists, so the program finds the test's folders and
    // not those of the person running it.
    qputenv("XDG_CONFIG_HOME", userConfig_.toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", systemConfig_.toLocal8Bit());
    // QSettings may have settled its user path in an earlier test and would then not look at the
    // variable again, so the new folder is also given to it directly.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, userConfig_);
    dialogs_ = RecordingDialogs();
    // Installed for all tests here, since a start can bring up a box before the test has any
    // window to work with.
    installed_ = std::make_unique<ScopedDialogs>(dialogs_);
}

void OpenDatabaseTest::cleanup() {
    installed_.reset();
    // The Startup objects are local to the tests and gone by now. Both globals must have been
    // cleared with them, or the next test would begin with a pointer to a destroyed object.
    QVERIFY(dm == nullptr);
    QVERIFY(Form1 == nullptr);
}

// The database gets a subfolder of its own with nothing else in it, which fileIsLeftAsItWas needs
// when it lists the folder.
QString OpenDatabaseTest::writeInventory(const QString& withPassword) {
    const QString folder = home_->filePath(u"inventories"_s);
    QDir().mkpath(folder);
    return MakeMdbFromSql(folder, u"My inventory 2013.mdb"_s,
                          ReadFixtureSql(u"startup_catalogue"_s), withPassword);
}

// Works for the user's and the system's folder alike. The value is written without quotes, so one
// with a comma, semicolon or backslash would come back changed when read as QSettings INI.
void OpenDatabaseTest::writeSetting(const QString& folder, const QString& value) {
    QDir().mkpath(folder + u"/Talvenor"_s);
    QFile file(folder + u"/Talvenor/Talvenor.ini"_s);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\nDatabasePassword=" + value.toUtf8() + "\n");
}

void OpenDatabaseTest::fileOnTheCommandLineOpens() {
    const QString file = writeInventory();
    MemoryKeyring keyring;
    // With the password in the keyring there is nothing to ask, so a box in this test would point
    // to a wrong turn of the start.
    keyring.remember(file, password);
    Startup startup(program_->path(), {file, {}}, &keyring);
    // create() gives nullopt when the window is up and the program should go on. Otherwise it
    // gives the exit code, which is 0 after a cancelled dialog.
    QCOMPARE(startup.create(), std::nullopt);
    QVERIFY(dialogs_.boxes.isEmpty());
    QCOMPARE(Form1->windowTitle(), u"Talvenor v3.1 -- Database: "_s + file);
    QCOMPARE(RecentFiles(*UserChoices()), QStringList{file});
}

void OpenDatabaseTest::fileOpenedLastIsOpenedAgain() {
    const QString file = writeInventory();
    // The request below names no file, so the recent list is the sole source from which the start
    // can learn of it.
    AddRecentFile(*UserChoices(), file);
    MemoryKeyring keyring;
    keyring.remember(file, password);
    Startup startup(program_->path(), {}, &keyring);
    QCOMPARE(startup.create(), std::nullopt);
    QVERIFY(dialogs_.boxes.isEmpty());
    QCOMPARE(dm->ADOConnection1.dataSource(), file);
}

void OpenDatabaseTest::fileOpenedLastThatIsGoneOffersTheOpenDialog() {
    const QString gone = home_->filePath(u"moved away.mdb"_s);
    AddRecentFile(*UserChoices(), gone);
    Startup startup(program_->path());
    // No file answer is queued, so the Open dialog after the message counts as cancelled and the
    // start ends with 0.
    QCOMPARE(startup.create(), std::optional<int>(0));
    QCOMPARE(dialogs_.boxes.size(), 2);
    QCOMPARE(dialogs_.boxes[0].kind, RecordingDialogs::Kind::Error);
    QVERIFY(dialogs_.boxes[0].text.contains(gone));
    QCOMPARE(dialogs_.boxes[1].kind, RecordingDialogs::Kind::OpenFile);
}

void OpenDatabaseTest::withoutAFileTheOpenDialogIsOffered() {
    const QString file = writeInventory();
    MemoryKeyring keyring;
    keyring.remember(file, password);
    {
        // Cancelled: the program ends quietly.
        Startup startup(program_->path(), {}, &keyring);
        // This start lives in its own block, so it is destroyed before the second one is made.
        // Being cancelled it opens no file, and the second start again has none to fall back on.
        QCOMPARE(startup.create(), std::optional<int>(0));
        QVERIFY(dm == nullptr);
        QCOMPARE(dialogs_.boxes.size(), 1);
        QCOMPARE(dialogs_.boxes[0].kind, RecordingDialogs::Kind::OpenFile);
    }
    dialogs_.boxes.clear();
    dialogs_.fileAnswers = {file};
    Startup startup(program_->path(), {}, &keyring);
    QCOMPARE(startup.create(), std::nullopt);
    // The Open dialog is the single box: the keyring supplies the password for a chosen file too.
    QCOMPARE(dialogs_.boxes.size(), 1);
    QCOMPARE(dm->ADOConnection1.dataSource(), file);
}

// QTest finds this function by its name with the _data ending and runs the test once for each row.
// The situation picks how the file is spoiled, and the reason is a part of the text the message
// must contain.
void OpenDatabaseTest::fileThatCannotBeOpenedGetsOneMessage_data() {
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not found") << u"missing"_s << u"was not found"_s;
    QTest::newRow("a folder") << u"folder"_s << u"is a folder"_s;
    QTest::newRow("not readable") << u"unreadable"_s << u"cannot be read"_s;
    QTest::newRow("not an Access file") << u"garbage"_s << u"is not a Jet 4 (Access 2000)"_s;
    QTest::newRow("Access 97") << u"jet3"_s << u"Access 97"_s;
    QTest::newRow("Access 2007 or later") << u"ace"_s << u"later Access format"_s;
    QTest::newRow("cut short") << u"truncated"_s << u"truncated"_s;
    QTest::newRow("damaged") << u"damaged"_s << u"damaged"_s;
}

void OpenDatabaseTest::fileThatCannotBeOpenedGetsOneMessage() {
    QFETCH(QString, situation);
    QFETCH(QString, reason);
    // Must be the path writeInventory builds. In the "missing" row nothing is written there, and
    // in the others the returned path replaces it.
    QString file = home_->filePath(u"inventories/My inventory 2013.mdb"_s);
    if (situation != u"missing")
        file = writeInventory(QString());
    // Read while the file is still whole, because the later cases change a copy of these bytes and
    // write it back.
    QByteArray bytes = contentsOf(file);
    if (situation == u"folder") {
        // The file has to go first, since mkpath cannot create a folder where a file of that name
        // stands.
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkpath(file));
    } else if (situation == u"unreadable") {
        // Write permission alone takes reading away from ordinary users. If the file still opens,
        // as it does for root, the situation cannot be produced and the row is skipped.
        if (QFile(file).setPermissions(QFileDevice::WriteOwner) &&
            QFile(file).open(QIODevice::ReadOnly))
            QSKIP("this user reads every file");
    } else if (situation == u"garbage") {
        writeBytes(file, QByteArray(8192, 'x'));
    } else if (situation == u"jet3") {
        // One byte differs and the rest is still the Jet 4 file, so the message about Access 97
        // has to come from the header.
        bytes[0x14] = 0;
        writeBytes(file, bytes);
    } else if (situation == u"ace") {
        // The new text is exactly 15 characters long and replaces bytes 4 to 18. The array keeps
        // its length, and offset 0x14, which is 20, still means the same byte on the next line.
        bytes.replace(4, 15, "Standard ACE DB");
        bytes[0x14] = 2;
        writeBytes(file, bytes);
    } else if (situation == u"truncated") {
        // With pages of 4096 bytes this leaves 3996 in the last one, so the size is no longer a
        // whole number of pages.
        writeBytes(file, bytes.left(bytes.size() - 100));
    } else if (situation == u"damaged") {
        // The catalog's page, the third, overwritten.
        bytes.replace(2 * 4096, 4096, QByteArray(4096, '\x5a'));
        // Bytes 8192 to 12287 were exchanged for the same number of others. The size and the
        // header stay right, so the file is not taken for a cut-short one or for another format.
        writeBytes(file, bytes);
    }

    Startup startup(program_->path(), {file, {}});
    // A file that cannot be opened is no failure of the program: the message returns to the Open
    // dialog, and cancelling that ends with 0.
    QCOMPARE(startup.create(), std::optional<int>(0));
    QVERIFY(dm == nullptr);
    // One message that names the file and says why, then the Open dialog again.
    QCOMPARE(dialogs_.boxes.size(), 2);
    QCOMPARE(dialogs_.boxes[0].kind, RecordingDialogs::Kind::Error);
    QVERIFY2(dialogs_.boxes[0].text.contains(u'"' + file + u'"'),
             qPrintable(dialogs_.boxes[0].text));
    QVERIFY2(dialogs_.boxes[0].text.contains(reason), qPrintable(dialogs_.boxes[0].text));
    QCOMPARE(dialogs_.boxes[1].kind, RecordingDialogs::Kind::OpenFile);
}

// The columns stand in order of rank, from password file to system setting. Wrong values to the
// right of the right one show that the higher source wins; an empty value means that the source is
// not set up at all.
void OpenDatabaseTest::passwordSources_data() {
    QTest::addColumn<QString>("passwordFile");
    QTest::addColumn<QString>("keyring");
    QTest::addColumn<QString>("userSetting");
    QTest::addColumn<QString>("systemSetting");
    QTest::addColumn<bool>("asked");
    const QString none;
    const QString wrong = u"wrong"_s;
    QTest::newRow("the password file") << password << wrong << wrong << wrong << false;
    QTest::newRow("the keyring") << none << password << wrong << wrong << false;
    // A wrong password from one source does not end the search: the next one is tried before
    // anybody is asked.
    QTest::newRow("a wrong password file, then the keyring")
        << wrong << password << none << none << false;
    QTest::newRow("the user's setting") << none << none << password << wrong << false;
    QTest::newRow("the system's setting") << none << none << none << password << false;
    // User and system setting are one value in two layers. The system's is read when the user has
    // none, not when the user's turns out wrong, so here the right one stays hidden and the
    // password is asked for.
    QTest::newRow("the user's wrong setting hides the system's")
        << none << none << wrong << password << true;
    QTest::newRow("nothing: asked") << none << none << none << none << true;
}

void OpenDatabaseTest::passwordSources() {
    QFETCH(QString, passwordFile);
    QFETCH(QString, keyring);
    QFETCH(QString, userSetting);
    QFETCH(QString, systemSetting);
    QFETCH(bool, asked);
    const QString file = writeInventory();
    StartupRequest request{file, {}};
    if (!passwordFile.isEmpty()) {
        request.passwordFile = home_->filePath(u"password.txt"_s);
        // The line break is part of the case: it has to be taken off when the file is read, or the
        // right password would not match.
        writeBytes(request.passwordFile, passwordFile.toUtf8() + '\n');
    }
    MemoryKeyring memory;
    if (!keyring.isEmpty())
        memory.remember(file, keyring);
    if (!userSetting.isEmpty())
        writeSetting(userConfig_, userSetting);
    if (!systemSetting.isEmpty())
        writeSetting(systemConfig_, systemSetting);
    // The right answer waits in every row, so the start succeeds either way and the number of
    // boxes tells whether the password was asked for.
    dialogs_.passwordAnswers = {{password, false}};

    Startup startup(program_->path(), request, &memory);
    QCOMPARE(startup.create(), std::nullopt);
    QVERIFY(dm->ADOConnection1.isOpen());
    QCOMPARE(dialogs_.boxes.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(dialogs_.boxes[0].kind, RecordingDialogs::Kind::Password);
        // The box must say which file the password is for.
        QCOMPARE(dialogs_.boxes[0].text, file);
    }
}

void OpenDatabaseTest::wrongTypedPasswordIsAskedAgain() {
    const QString file = writeInventory();
    MemoryKeyring keyring;
    // In each answer the second value is the choice to remember. It is set with the wrong password
    // and not with the right one, so storing before the password has been tried would leave an
    // entry in the keyring.
    dialogs_.passwordAnswers = {{u"first try"_s, true}, {password, false}};
    Startup startup(program_->path(), {file, {}}, &keyring);
    QCOMPARE(startup.create(), std::nullopt);
    QCOMPARE(dialogs_.passwordRefusals, 1);
    QVERIFY(dialogs_.rememberOffered);
    // Not asked to remember with the right one: nothing remembered.
    QVERIFY(keyring.passwords.empty());
}

void OpenDatabaseTest::cancellingThePassword_data() {
    QTest::addColumn<bool>("fromCommandLine");
    QTest::newRow("file named on the command line: the program ends") << true;
    QTest::newRow("file chosen in the Open dialog: the dialog again") << false;
}

// No password answer is queued, so the password box counts as cancelled in both rows. They differ
// in where the file came from.
void OpenDatabaseTest::cancellingThePassword() {
    QFETCH(bool, fromCommandLine);
    const QString file = writeInventory();
    StartupRequest request;
    if (fromCommandLine)
        request.file = file;
    else
        dialogs_.fileAnswers = {file};
    Startup startup(program_->path(), request);
    QCOMPARE(startup.create(), std::optional<int>(0));
    QVERIFY(dm == nullptr);
    QList<RecordingDialogs::Kind> kinds;
    for (const RecordingDialogs::Box& box : dialogs_.boxes)
        kinds.append(box.kind);
    using Kind = RecordingDialogs::Kind;
    // A file from the command line leaves nothing to go back to. After a choice in the dialog the
    // same dialog returns, and with its one answer used up it is cancelled, hence the second
    // OpenFile.
    const QList<Kind> expected = fromCommandLine
                                     ? QList<Kind>{Kind::Password}
                                     : QList<Kind>{Kind::OpenFile, Kind::Password, Kind::OpenFile};
    QCOMPARE(kinds, expected);
}

void OpenDatabaseTest::typedPasswordIsKeptOnlyInTheKeyring() {
    const QString file = writeInventory();
    MemoryKeyring keyring;
    // Both answers ask to remember, so the value in the keyring shows that the password that
    // opened the file was the one kept.
    dialogs_.passwordAnswers = {{u"wrong"_s, true}, {password, true}};
    {
        Startup startup(program_->path(), {file, {}}, &keyring);
        QCOMPARE(startup.create(), std::nullopt);
    }
    QCOMPARE(keyring.passwords.size(), std::size_t(1));
    QCOMPARE(keyring.passwords.begin()->second, password);

    // The next start: the file opened last, with the keyring's password, unasked.
    dialogs_.boxes.clear();
    {
        // Names no file: the first start must have entered it in the recent list, under a path
        // that also finds the password in the keyring.
        Startup startup(program_->path(), {}, &keyring);
        QCOMPARE(startup.create(), std::nullopt);
        QCOMPARE(dm->ADOConnection1.dataSource(), file);
    }
    QVERIFY(dialogs_.boxes.isEmpty());
    // Searched after both starts are destroyed, so that anything written while closing is
    // included. The database lies in this folder too and must not hold its password as plain text.
    QCOMPARE(FilesHolding(home_->path(), password), QStringList());
    QCOMPARE(FilesHolding(program_->path(), password), QStringList());
}

void OpenDatabaseTest::withoutAKeyringThePasswordIsAskedEachTime() {
    const QString file = writeInventory();
    // The second round shows that the first left nothing behind. The Startup of a round is
    // destroyed at its end, and the boxes are cleared so that the count is that of one start.
    for (int start = 0; start < 2; ++start) {
        dialogs_.boxes.clear();
        // The answer asks to remember although the box does not offer it, and even so no file may
        // hold the password afterwards.
        dialogs_.passwordAnswers = {{password, true}};
        Startup startup(program_->path(), {file, {}});
        QCOMPARE(startup.create(), std::nullopt);
        QCOMPARE(dialogs_.boxes.size(), 1);
        QVERIFY(!dialogs_.rememberOffered);
    }
    QCOMPARE(FilesHolding(home_->path(), password), QStringList());
}

// Here database and settings lie in the program's folder, so the start needs no request. A wrong
// password in the settings leads to the password box, not to the message about a file that cannot
// be opened.
void OpenDatabaseTest::portableLayoutAsksWhenItsSettingIsWrong() {
    program_->writeDatabase();
    program_->writeSettings(u"not the password"_s);
    dialogs_.passwordAnswers = {{ProgramFolder::password(), false}};
    Startup startup(program_->path());
    QCOMPARE(startup.create(), std::nullopt);
    QCOMPARE(dialogs_.boxes.size(), 1);
    QCOMPARE(dialogs_.boxes[0].kind, RecordingDialogs::Kind::Password);
    QCOMPARE(QFileInfo(dm->ADOConnection1.dataSource()), QFileInfo(program_->databaseFile()));
}

void OpenDatabaseTest::fileIsLeftAsItWas() {
    const QString file = writeInventory();
    const QString folder = QFileInfo(file).absolutePath();
    const QByteArray before = contentsOf(file);
    const QDateTime modified = QFileInfo(file).lastModified();
    // With write permission gone, an ordinary user's program can open the file for reading only.
    // Changing permissions does not touch the modification time taken above.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    dialogs_.passwordAnswers = {{password, false}};
    {
        Startup startup(program_->path(), {file, {}});
        QCOMPARE(startup.create(), std::nullopt);
        // While it is open another program may open it too, and nothing lies beside it.
        QFile other(file);
        QVERIFY(other.open(QIODevice::ReadOnly));
        // Hidden entries are listed as well, so a lock or temporary file beside the database shows
        // up even if its name begins with a dot.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QFileInfo(file).fileName()});
    }
    // Compared after the start is destroyed, so a write made while closing the database would be
    // noticed too.
    QCOMPARE(contentsOf(file), before);
    QCOMPARE(QFileInfo(file).lastModified(), modified);
}

// The slots run in the order of their declaration, and each data row gets its own init and
// cleanup, so rows do not share files or recorded boxes.
QTEST_MAIN(OpenDatabaseTest)
#include "tst_opendatabase.moc"
