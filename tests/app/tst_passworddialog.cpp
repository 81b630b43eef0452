// The password dialog shown for real (not modal), the recent files, and the command
// line that names the file to open.
#include "app/CommandLine.h"
#include "app/PasswordDialog.h"
#include "app/RecentFiles.h"
#include "core/Error.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Finds the dialog's controls by object name, so renaming one of them in PasswordDialog breaks
// these tests with a null pointer. The recent files and the command line are tested without any
// window.
class PasswordDialogTest : public QObject {
    Q_OBJECT
private slots:
    void wrongPasswordIsRefusedInTheDialog();
    void rememberIsOfferedOnlyWithAKeyring();
    // Within the class this name hides the free function RecentFiles(), which is why the body
    // calls it as ::RecentFiles.
    void RecentFiles();
    void commandLine_data();
    void commandLine();
};

namespace {

// click() runs the handlers of the button before it returns, so callers can check the dialog
// straight afterwards without waiting.
void typeAndPressOk(PasswordDialog& dialog, const QString& text) {
    auto* field = dialog.findChild<QLineEdit*>(u"password"_s);
    field->clear();
    QTest::keyClicks(field, text);
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

} // namespace

void PasswordDialogTest::wrongPasswordIsRefusedInTheDialog() {
    QStringList tried;
    // The flag decides whether the "remember" box exists. The function is the dialog's way to test
    // a password: it gets the typed text and returns whether it fits. It holds a reference to
    // `tried`, which is therefore declared before the dialog.
    PasswordDialog dialog({u"/home/ana/My inventory 2013.mdb"_s, true},
                          [&tried](const QString& typed) {
                              tried.append(typed);
                              return typed == u"right"_s;
                          });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.findChild<QLabel*>(u"prompt"_s)->text().contains(u"My inventory 2013.mdb"_s));
    auto* field = dialog.findChild<QLineEdit*>(u"password"_s);
    QCOMPARE(field->echoMode(), QLineEdit::Password);
    auto* refusal = dialog.findChild<QLabel*>(u"refusal"_s);
    QVERIFY(!refusal->isVisible());

    typeAndPressOk(dialog, u"wrong"_s);
    // A refused password leaves the dialog open, shows the refusal and empties the field for the
    // next try.
    QVERIFY(dialog.isVisible());
    QVERIFY(refusal->isVisible());
    QCOMPARE(refusal->text(), u"Not a valid password."_s);
    QVERIFY(field->text().isEmpty());

    dialog.findChild<QCheckBox*>(u"remember"_s)->setChecked(true);
    typeAndPressOk(dialog, u"right"_s);
    // The dialog was opened with show() and not exec(), so there is no return value and the
    // outcome is read from result().
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Each press of OK asks the function exactly once, with the text as typed.
    QCOMPARE(tried, (QStringList{u"wrong"_s, u"right"_s}));
    QCOMPARE(dialog.answer().password, u"right"_s);
    QVERIFY(dialog.answer().remember);
}

void PasswordDialogTest::rememberIsOfferedOnlyWithAKeyring() {
    // This function would accept any password, so Rejected can come only from the Cancel button.
    PasswordDialog dialog({u"a.mdb"_s, false}, [](const QString&) { return true; });
    // Without a keyring the box is not even created, rather than hidden or disabled.
    QCOMPARE(dialog.findChild<QCheckBox*>(u"remember"_s), nullptr);
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void PasswordDialogTest::RecentFiles() {
    QTemporaryDir dir;
    // A file in the temporary directory keeps the test away from the user's own settings. Declared
    // after `dir`, the settings are destroyed, and so written, before the directory is removed.
    QSettings settings(dir.filePath(u"choices.ini"_s), QSettings::IniFormat);
    for (int i = 0; i < 12; ++i)
        AddRecentFile(settings, u"/data/file%1.mdb"_s.arg(i));
    QStringList files = ::RecentFiles(settings);
    // Twelve files were added, file0 to file11. The list holds ten, newest first, so file0 and
    // file1 have dropped out and file2 is last.
    QCOMPARE(files.size(), 10);
    QCOMPARE(files.first(), u"/data/file11.mdb"_s);
    QCOMPARE(files.last(), u"/data/file2.mdb"_s);
    // Opened again: first, and only once.
    AddRecentFile(settings, u"/data/file5.mdb"_s);
    files = ::RecentFiles(settings);
    QCOMPARE(files.first(), u"/data/file5.mdb"_s);
    QCOMPARE(files.count(u"/data/file5.mdb"_s), 1);
    // file5 was moved to the front, not added, so no other entry was pushed out.
    QCOMPARE(files.size(), 10);
    ClearRecentFiles(settings);
    QVERIFY(::RecentFiles(settings).isEmpty());
}

void PasswordDialogTest::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("passwordFile");
    // For a refused command line the two columns before this one are not compared.
    QTest::addColumn<bool>("refused");
    QTest::newRow("nothing") << QStringList{} << QString() << QString() << false;
    QTest::newRow("a file with a space") << QStringList{u"My inventory 2013.mdb"_s}
                                         << u"My inventory 2013.mdb"_s << QString() << false;
    QTest::newRow("a password file")
        << QStringList{u"--password-file"_s, u"pw"_s, u"a.mdb"_s} << u"a.mdb"_s << u"pw"_s << false;
    QTest::newRow("a password file joined")
        << QStringList{u"--password-file=pw"_s, u"a.mdb"_s} << u"a.mdb"_s << u"pw"_s << false;
    // After "--" nothing counts as an option any more, so a leading dash is part of the file name.
    QTest::newRow("a file that starts with a dash")
        << QStringList{u"--"_s, u"-a.mdb"_s} << u"-a.mdb"_s << QString() << false;
    // "--password" must not pass as a short form of "--password-file".
    QTest::newRow("an unknown option")
        << QStringList{u"--password"_s, u"x"_s} << QString() << QString() << true;
    QTest::newRow("no password file")
        << QStringList{u"--password-file"_s} << QString() << QString() << true;
    QTest::newRow("two files") << QStringList{u"a.mdb"_s, u"b.mdb"_s} << QString() << QString()
                               << true;
}

void PasswordDialogTest::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(QString, passwordFile);
    QFETCH(bool, refused);
    // The first argument is the program's own name, as in argv, and is not taken for a file.
    arguments.prepend(u"talvenor"_s);
    try {
        const StartupRequest request = ParseStartupRequest(arguments);
        // Reaching this line means that the parser threw nothing, which is wrong for a row marked
        // as refused.
        QVERIFY(!refused);
        QCOMPARE(request.file, file);
        QCOMPARE(request.passwordFile, passwordFile);
    } catch (const Error& error) {
        // If a good command line is refused, the parser's own text is printed as the reason for
        // the failure.
        QVERIFY2(refused, qPrintable(error.text()));
        QVERIFY(error.text().contains(u"usage: talvenor"_s));
    }
}

QTEST_MAIN(PasswordDialogTest)
#include "tst_passworddialog.moc"
