// Opening another database while the program runs: File, Open..., File, Open Recent and
// a dropped file. The window is made anew on the new file, where the old one was, and
// nothing of the old file stays on screen; a file that fails leaves the window with its
// database.
#include "MdbFixture.h"
#include "ProgramWindow.h"

#include "app/LastSearch.h"
#include "app/RecentFiles.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace {

// Every text the window shows: its caption, lists, views, labels and fields.
QStringList shownTexts(QWidget& window) {
    // The title seeds the list and the steps below append to it. Callers test for membership or
    // walk it, so duplicates, empty strings and the order do no harm.
    QStringList texts{window.windowTitle()};
    for (const QComboBox* box : window.findChildren<QComboBox*>())
        for (int i = 0; i < box->count(); ++i)
            texts.append(box->itemText(i));
    // findChildren searches the whole tree below the window, so views nested in panels or
    // splitters are reached too.
    for (const QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* model = view->model();
        if (model == nullptr)
            continue;
        // The lambda calls itself, so it needs a named type: an auto variable could not be used in
        // its own initializer. The capture by reference holds because collect outlives the calls
        // made here.
        std::function<void(const QModelIndex&)> collect = [&](const QModelIndex& parent) {
            for (int row = 0; row < model->rowCount(parent); ++row)
                for (int column = 0; column < model->columnCount(parent); ++column) {
                    const QModelIndex index = model->index(row, column, parent);
                    texts.append(index.data().toString());
                    // Children hang from column 0 by Qt's convention. Descending from the other
                    // columns as well could add the same subtree again: with three columns, up to
                    // three times.
                    if (column == 0)
                        collect(index);
                }
        };
        // An invalid index stands for the root, so the walk begins at the top-level rows.
        collect({});
    }
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts.append(label->text());
    for (const QLineEdit* field : window.findChildren<QLineEdit*>())
        texts.append(field->text());
    // The status bar paints its temporary message itself instead of through a label, so the label
    // loop above misses it. For a window that is not a QMainWindow the cast gives null and the
    // step is left out.
    if (auto* main = qobject_cast<QMainWindow*>(&window))
        texts.append(main->statusBar()->currentMessage());
    return texts;
}

// Texts of the first file that the second holds in no form.
const QStringList firstFileOnly{u"Austria"_s,    u"New Zealand"_s, u"Türkiye"_s, u"Emissions"_s,
                                u"1 - Energy"_s, u"2019"_s,        u"2021"_s};

// Makes the second file's SQL from the first file's by renaming, so ids and structure stay equal
// and the shown texts tell the two files apart. A text added to firstFileOnly needs its pair here,
// or the second file would rightly show it too.
QString secondFileSql() {
    QString sql = ReadFixtureSql(u"startup_catalogue"_s);
    // The quotes belong to the pattern, so whole SQL literals are replaced: 'Energy' becomes
    // 'Waste', while a longer literal that merely contains Energy stays. No new text equals a
    // later pattern, so the order of the pairs is free.
    const QList<std::pair<QString, QString>> renamed{{u"'New Zealand'"_s, u"'Second NZL'"_s},
                                                     {u"'Austria'"_s, u"'Second AUT'"_s},
                                                     {u"'Türkiye'"_s, u"'Second TUR'"_s},
                                                     {u"'Emissions'"_s, u"'Removals'"_s},
                                                     {u"'Energy'"_s, u"'Waste'"_s},
                                                     {u"'2021'"_s, u"'2031'"_s},
                                                     {u"'2019'"_s, u"'2029'"_s}};
    for (const auto& [from, to] : renamed)
        sql.replace(from, to);
    return sql;
}

} // namespace

// QTest calls init before and cleanup after each test slot. The members carry the state between
// those calls, and the tests build their own ProgramWindow.
class OpenAnotherTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void nothingOfTheOldFileStays();
    void fileThatFailsLeavesTheWindowWithItsDatabase();
    void openRecentAndClear();
    void droppedDatabaseFileOpens();
    void openShortcuts();

private:
    // Needs dialogs_ in the fresh state init gives it when the caller counts boxes afterwards.
    void openFromMenu(ProgramWindow& program, const QString& file);

    std::unique_ptr<QTemporaryDir> config_;
    // Holds the files to be opened, away from the program's own folder, so the old and the new
    // path differ in more than the file name.
    std::unique_ptr<QTemporaryDir> elsewhere_;
    RecordingDialogs dialogs_;
    // Declared after dialogs_ and so destroyed before it, which keeps the recorder alive as long
    // as it is installed.
    std::unique_ptr<ScopedDialogs> installed_;
};

void OpenAnotherTest::init() {
    config_ = std::make_unique<QTemporaryDir>();
    elsewhere_ = std::make_unique<QTemporaryDir>();
    // Set before the test body makes its window, so that the path is in place when the program
    // first looks for its settings.
    qputenv("XDG_CONFIG_HOME", config_->path().toLocal8Bit());
    // Drops the boxes and answers of the test before, as the tests compare box counts that start
    // from zero.
    dialogs_ = RecordingDialogs();
}

void OpenAnotherTest::cleanup() {
    // Runs also when a failed check has left the test early, so the recorder does not stay
    // installed for the next test.
    installed_.reset();
}

void OpenAnotherTest::openFromMenu(ProgramWindow& program, const QString& file) {
    // A single answer is queued: the first Open dialog gets the file, and a second one finds no
    // answer and counts as cancelled.
    dialogs_.fileAnswers = {file};
    installed_ = std::make_unique<ScopedDialogs>(dialogs_);
    program.control<QAction>("OpenDatabase1")->trigger();
    // The file opens from the event loop, once the menu's handler has returned.
    QTest::qWait(0);
    QCoreApplication::processEvents();
}

void OpenAnotherTest::nothingOfTheOldFileStays() {
    // A record of New Zealand for 1990, a row of the search's result.
    ProgramWindow program(ReadFixtureSql(u"startup_catalogue"_s) +
                          u"INSERT INTO Record VALUES (1, 1, 3, 10, 1, 4321.5, NULL, NULL, "
                          u"NULL, NULL);"_s);
    // The search runs before the texts are taken, so its result rows are among what has to vanish.
    program.clickVariable(10);
    program.search();
    // Kept by value, because program.window() refers to the new window once the other file is
    // open.
    const QRect place = program.window().geometry();
    const QStringList before = shownTexts(program.window());
    // Proves that the texts were on screen at first. Without this the check for their absence
    // below would also pass for a text that was never shown.
    for (const QString& text : firstFileOnly)
        QVERIFY2(before.contains(text), qPrintable(text));

    const QString second = MakeMdbFromSql(elsewhere_->path(), u"second inventory.mdb"_s,
                                          secondFileSql(), ProgramFolder::password());
    openFromMenu(program, second);

    QCOMPARE(program.window().windowTitle(), u"Talvenor v3.1 -- Database: "_s + second);
    QCOMPARE(program.dm().ADOConnection1.dataSource(), second);
    // The globals dm and Form1 have to follow the exchange, or code that goes through them would
    // still reach the old objects.
    QCOMPARE(dm, &program.dm());
    QCOMPARE(Form1, &program.window());
    QCOMPARE(program.window().geometry(), place);
    const QStringList after = shownTexts(program.window());
    // A window left empty would pass the absence checks below, so two of the renamed texts must be
    // there.
    QVERIFY(after.contains(u"Second AUT"_s));
    QVERIFY(after.contains(u"Removals"_s));
    for (const QString& text : firstFileOnly)
        QVERIFY2(!after.contains(text), qPrintable(text));
    // The old path may be part of a longer text, as in the caption, so this looks inside each
    // text. The loop above compares whole entries.
    for (const QString& text : after)
        QVERIFY2(!text.contains(program.folder().databaseFile()), qPrintable(text));
    // value(0) gives an empty string for an empty list, so a missing entry fails the comparison
    // instead of stopping the program.
    QCOMPARE(RecentFiles(*UserChoices()).value(0), second);
}

void OpenAnotherTest::fileThatFailsLeavesTheWindowWithItsDatabase() {
    ProgramWindow program(ReadFixtureSql(u"startup_catalogue"_s));
    // The addresses are kept to show later that window and database are the same objects, not
    // equal ones built again.
    TForm1* window = &program.window();
    Tdm* database = &program.dm();
    QFile garbage(elsewhere_->filePath(u"not a database.mdb"_s));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(8192, 'x'));
    // Closing flushes the buffered bytes, so the program finds all 8192 of them on disk.
    garbage.close();

    openFromMenu(program, garbage.fileName());
    // One message, the Open dialog again (cancelled), and the window as it was.
    QCOMPARE(dialogs_.boxes.size(), 3);
    QCOMPARE(dialogs_.boxes[0].kind, RecordingDialogs::Kind::OpenFile);
    QCOMPARE(dialogs_.boxes[1].kind, RecordingDialogs::Kind::Error);
    QVERIFY(dialogs_.boxes[1].text.contains(garbage.fileName()));
    QCOMPARE(dialogs_.boxes[1].title, u"Talvenor v3.1"_s);
    QCOMPARE(dialogs_.boxes[2].kind, RecordingDialogs::Kind::OpenFile);
    QCOMPARE(&program.window(), window);
    QCOMPARE(&program.dm(), database);
    QCOMPARE(dm, database);
    QVERIFY(database->ADOConnection1.isOpen());
    // The old database must still answer, not merely be open. An error during this search would be
    // recorded as a fourth box, which the last comparison rules out.
    program.clickVariable(10);
    program.search();
    QCOMPARE(dialogs_.boxes.size(), 3);
}

void OpenAnotherTest::openRecentAndClear() {
    ProgramWindow program(ReadFixtureSql(u"startup_catalogue"_s));
    const QString first = program.folder().databaseFile();
    const QString second = MakeMdbFromSql(elsewhere_->path(), u"second.mdb"_s, secondFileSql(),
                                          ProgramFolder::password());
    openFromMenu(program, second);

    auto* recent = program.control<QMenu>("OpenRecent1");
    // The menu is not popped up here, so the signal that refreshes its entries is sent by hand.
    emit recent->aboutToShow();
    QStringList entries;
    for (const QAction* item : recent->actions())
        if (!item->isSeparator())
            entries.append(item->text());
    // Newest first; the files of earlier tests after them.
    QCOMPARE(entries.mid(0, 2),
             (QStringList{u"&1 "_s + second, u"&2 "_s + QFileInfo(first).absoluteFilePath()}));
    QCOMPARE(entries.last(), u"&Clear"_s);
    // Position 1 is the entry "&2", the first file, since the newest stands at 0.
    recent->actions().at(1)->trigger();
    QTest::qWait(0);
    // Compared as QFileInfo, so two spellings of the same path count as equal.
    QCOMPARE(QFileInfo(program.dm().ADOConnection1.dataSource()), QFileInfo(first));

    // Opening the file has replaced the window and its menus, so the menu is looked up again and
    // the old pointer is not used any more.
    recent = program.control<QMenu>("OpenRecent1");
    emit recent->aboutToShow();
    program.control<QAction>("ClearRecent1")->trigger();
    QVERIFY(RecentFiles(*UserChoices()).isEmpty());
    emit recent->aboutToShow();
    QCOMPARE(recent->actions().size(), 1);
    QVERIFY(!recent->actions().at(0)->isEnabled());
}

void OpenAnotherTest::droppedDatabaseFileOpens() {
    ProgramWindow program(ReadFixtureSql(u"startup_catalogue"_s));
    const QString second = MakeMdbFromSql(elsewhere_->path(), u"second.mdb"_s, secondFileSql(),
                                          ProgramFolder::password());
    const QString text = elsewhere_->filePath(u"notes.txt"_s);
    // Creates an empty file. Both paths therefore exist, and the refusal of this one cannot come
    // from a missing file.
    QFile(text).open(QIODevice::WriteOnly);

    for (const QString& file : {text, second}) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(&program.window(), &enter);
        QCOMPARE(enter.isAccepted(), file == second);
        // A refused drag is not followed by a drop, so for the text file the test ends with the
        // enter event.
        if (file != second)
            continue;
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&program.window(), &drop);
        // As with the menu, the dropped file opens from the event loop, after the handler has
        // returned.
        QTest::qWait(0);
    }
    QCOMPARE(program.dm().ADOConnection1.dataSource(), second);
}

void OpenAnotherTest::openShortcuts() {
    ProgramWindow program(ReadFixtureSql(u"startup_catalogue"_s));
    QCOMPARE(program.control<QAction>("OpenDatabase1")->shortcut(),
             QKeySequence(Qt::CTRL | Qt::Key_O));
    QCOMPARE(program.control<QAction>("OpenSearch1")->shortcut(),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    // The first entries of the File menu.
    const QList<QAction*> items = program.control<QMenu>("File1")->actions();
    QCOMPARE(items.at(0), program.control<QAction>("OpenDatabase1"));
    // A submenu sits in its parent as an action, so the comparison goes through menu(), which is
    // null for a plain entry and would fail here.
    QCOMPARE(items.at(1)->menu(), program.control<QMenu>("OpenRecent1"));
}

// The macro creates the QApplication that the widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(OpenAnotherTest)
#include "tst_openanother.moc"
