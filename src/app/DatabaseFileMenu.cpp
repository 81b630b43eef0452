/*
 * Adds the entries for opening a database file to the top of the File menu and filters the
 * window's events for dropped files. The menu entries and the drop all end in openLater, which
 * queues the call of the handler given to the constructor. The list of recent files is not kept
 * here: it is read from the user's choices each time the submenu is about to show.
 */
#include "app/DatabaseFileMenu.h"

#include "app/LastSearch.h"
#include "app/RecentFiles.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QTimer>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace {

// The first database file among the dropped ones; empty when there is none.
QString droppedDatabaseFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls())
        return {};
    // The files are tried in the order the drop lists them, so of "notes.txt", "a.mdb" and "b.mdb"
    // the result is "a.mdb" and the rest are ignored.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && DatabaseFileMenu::isDatabaseFile(url.toLocalFile()))
            return url.toLocalFile();
    return {};
}

} // namespace

DatabaseFileMenu::DatabaseFileMenu(QMainWindow& window, Open open)
    : QObject(&window), openFile_(std::move(open)) {
    setObjectName(u"databaseFileMenu"_s);
    // The window must already have its File1 menu, since the pointer is used unchecked.
    auto* file = window.findChild<QMenu*>(u"File1"_s);
    // In an empty menu this is nullptr, and Qt then appends instead of inserting. Each insertion
    // below goes before this same action, so they end up in the order they are made: Open, Open
    // Recent, separator.
    QAction* first = file->actions().value(0);

    open_ = new QAction(u"&Open..."_s, &window);
    open_->setObjectName(u"OpenDatabase1"_s);
    open_->setShortcut(QKeySequence::Open);
    connect(open_, &QAction::triggered, this,
            [this] { openLater(QString(), OpenedFrom::OpenDialog); });
    file->insertAction(first, open_);

    recent_ = new QMenu(u"Open &Recent"_s, &window);
    recent_->setObjectName(u"OpenRecent1"_s);
    connect(recent_, &QMenu::aboutToShow, this, &DatabaseFileMenu::fillRecentMenu);
    file->insertMenu(first, recent_);
    file->insertSeparator(first);
    // The menu has entries to show before it is first opened, for the keyboard as well.
    fillRecentMenu();

    window.setAcceptDrops(true);
    // The window's own events pass through eventFilter, so drops are handled without subclassing
    // the window.
    window.installEventFilter(this);
}

bool DatabaseFileMenu::isDatabaseFile(const QString& path) {
    // A path that does not exist passes too, as it is no folder; finding that out is left to the
    // opening.
    return path.endsWith(u".mdb"_s, Qt::CaseInsensitive) && !QFileInfo(path).isDir();
}

void DatabaseFileMenu::fillRecentMenu() {
    recent_->clear();
    const QStringList files = RecentFiles(*UserChoices());
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString file = files.at(i);
        // "&1 /home/ana/inventory.mdb": the number is the key; an ampersand in the path
        // is shown as itself.
        QString label = QDir::toNativeSeparators(file);
        label.replace(u'&', u"&&"_s);
        // The first nine files get the keys 1 to 9 and the tenth, at i = 9, gets 0. Both texts go
        // in with one arg call, so a "%1" within a path is not taken for a placeholder.
        QAction* item = recent_->addAction(
            u"&%1 %2"_s.arg(i + 1 < 10 ? QString::number(i + 1) : u"0"_s, label));
        // The action keeps the path itself, not the label with its doubled ampersands and native
        // separators.
        connect(item, &QAction::triggered, this,
                [this, file] { openLater(file, OpenedFrom::RecentList); });
    }
    if (!files.isEmpty())
        recent_->addSeparator();
    QAction* clear = recent_->addAction(u"&Clear"_s);
    clear->setObjectName(u"ClearRecent1"_s);
    clear->setEnabled(!files.isEmpty());
    connect(clear, &QAction::triggered, this, [this] {
        ClearRecentFiles(*UserChoices());
        fillRecentMenu();
    });
}

bool DatabaseFileMenu::eventFilter(QObject* watched, QEvent* event) {
    // Qt asks again while the drag moves, so both events get the same answer. A drag enter event
    // derives from the drag move event, which makes the one cast fit both.
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!droppedDatabaseFile(drag->mimeData()).isEmpty()) {
            drag->acceptProposedAction();
            return true;
        }
    } else if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString file = droppedDatabaseFile(drop->mimeData());
        if (!file.isEmpty()) {
            drop->acceptProposedAction();
            openLater(file, OpenedFrom::Drop);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// The timer's context is the application and the lambda holds copies of the handler and the path,
// so the call still runs if this object and its window are gone by then.
void DatabaseFileMenu::openLater(const QString& file, OpenedFrom from) {
    // Not in the handler: opening replaces the window that runs it.
    QTimer::singleShot(0, qApp, [open = openFile_, file, from] { open(file, from); });
}
