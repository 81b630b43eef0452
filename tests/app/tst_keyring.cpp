// The desktop keyring through QtKeychain, against a real Secret Service (gnome-keyring
// on a bus of the test's own, see run-with-keyring.sh), and without any keyring: a
// password remembered for one file and no other, given back at the next start, and
// forgotten; with no keyring the password is asked for each time.
#include "FilesHolding.h"
#include "MdbFixture.h"
#include "RecordingDialogs.h"
#include "app/Dialogs.h"
#include "app/Keyring.h"
#include "app/Startup.h"
#include "app/TForm1.h"
#include "database/Tdm.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString password = u"Kw7!x Yz"_s;

bool keyringExpected() {
    return qEnvironmentVariable("TALVENOR_TEST_KEYRING") == u"secret-service";
}

} // namespace

class KeyringTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void rememberedForOneFile();
    void typedPasswordOpensTheNextStartUnasked();

private:
    QString writeInventory(const QString& name);

    QTemporaryDir home_;
    RecordingDialogs dialogs_;
    std::unique_ptr<ScopedDialogs> installed_;
};

void KeyringTest::init() {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home_.filePath(u".config"_s));
    qputenv("XDG_CONFIG_HOME", home_.filePath(u".config"_s).toLocal8Bit());
    dialogs_ = RecordingDialogs();
    installed_ = std::make_unique<ScopedDialogs>(dialogs_);
}

void KeyringTest::cleanup() {
    installed_.reset();
}

QString KeyringTest::writeInventory(const QString& name) {
    return MakeMdbFromSql(home_.path(), name, ReadFixtureSql(u"startup_catalogue"_s), password);
}

void KeyringTest::rememberedForOneFile() {
    DesktopKeyring keyring;
    QCOMPARE(keyring.reachable(), keyringExpected());
    const QString first = home_.filePath(u"first.mdb"_s);
    const QString second = home_.filePath(u"second.mdb"_s);
    QCOMPARE(keyring.remember(first, password), keyringExpected());
    if (!keyringExpected()) {
        QCOMPARE(keyring.password(first), std::nullopt);
        return;
    }
    // A keyring of its own answers what another one remembered.
    DesktopKeyring again;
    QCOMPARE(again.password(first), std::optional<QString>(password));
    QCOMPARE(again.password(second), std::nullopt);
    // The same file by another path is the same file.
    QCOMPARE(again.password(home_.filePath(u"sub/../first.mdb"_s)),
             std::optional<QString>(password));
    again.forget(first);
    QCOMPARE(DesktopKeyring().password(first), std::nullopt);
}

void KeyringTest::typedPasswordOpensTheNextStartUnasked() {
    const QString file = writeInventory(u"My inventory 2013.mdb"_s);
    QTemporaryDir program; // installed: no Talvenor.ini beside the program
    {
        DesktopKeyring keyring;
        dialogs_.passwordAnswers = {{u"wrong"_s, true}, {password, true}};
        Startup startup(program.path(), {file, {}}, &keyring);
        QCOMPARE(startup.create(), std::nullopt);
        QCOMPARE(dialogs_.passwordRefusals, 1);
        QCOMPARE(dialogs_.rememberOffered, keyringExpected());
    }
    dialogs_.boxes.clear();
    dialogs_.passwordAnswers = {{password, true}};
    {
        DesktopKeyring keyring;
        Startup startup(program.path(), {}, &keyring);
        QCOMPARE(startup.create(), std::nullopt);
        QCOMPARE(dm->ADOConnection1.dataSource(), file);
    }
    // Asked again only without a keyring.
    QCOMPARE(dialogs_.boxes.size(), keyringExpected() ? 0 : 1);
    QCOMPARE(FilesHolding(home_.path(), password), QStringList());
    // The keyring's own home folder, made by the script, holds it only encrypted.
    if (keyringExpected())
        QCOMPARE(FilesHolding(qEnvironmentVariable("HOME"), password), QStringList());
    DesktopKeyring().forget(file);
}

QTEST_MAIN(KeyringTest)
#include "tst_keyring.moc"
