/*
 * Offers three ways to another database file, a dialog, a list of recent files and a drop on the
 * window, and hands each to the host, which does the opening. The recent entries are built from
 * the stored list at construction and again whenever their menu is about to show. Drops arrive
 * through an event filter on the window, which consumes just the drags that carry a database file.
 */
#include "app/OpenDatabaseController.h"

#include "app/ErrorReport.h"
#include "app/FeatureFrame.h"
#include "app/FeatureHost.h"
#include "app/LastSearch.h"
#include "app/RecentFiles.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace {

// The first database file among the dropped ones; empty when there is none.
QString droppedDatabaseFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls())
        return {};
    // Remote URLs and other files are passed over, so a mixed drop still gives its first local
    // database file.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && OpenDatabaseController::IsDatabaseFile(url.toLocalFile()))
            return url.toLocalFile();
    return {};
}

} // namespace

OpenDatabaseController::OpenDatabaseController(const FeatureFrame& frame)
    : QObject(&frame.window), host_(frame.host) {
    setObjectName(u"openDatabaseController"_s);
    // The new entries go before the item that is first now, giving Open, Open Recent, a separator,
    // then the old items. For an empty menu this is nullptr, and inserting before nullptr appends.
    QAction* first = frame.fileMenu.actions().value(0);

    OpenDatabase1 = new QAction(u"&Open..."_s, &frame.window);
    OpenDatabase1->setObjectName(u"OpenDatabase1"_s);
    OpenDatabase1->setShortcut(QKeySequence::Open);
    connect(OpenDatabase1, &QAction::triggered, this,
            Guarded([this] { host_.openDatabase(QString(), OpenedFrom::OpenDialog); }));
    frame.fileMenu.insertAction(first, OpenDatabase1);

    OpenRecent1 = new QMenu(u"Open &Recent"_s, &frame.window);
    OpenRecent1->setObjectName(u"OpenRecent1"_s);
    connect(OpenRecent1, &QMenu::aboutToShow, this, &OpenDatabaseController::fillRecentMenu);
    frame.fileMenu.insertMenu(first, OpenRecent1);
    frame.fileMenu.insertSeparator(first);
    // The menu has its entries before it is first opened, for the keyboard as well.
    fillRecentMenu();

    frame.window.setAcceptDrops(true);
    frame.window.installEventFilter(this);
}

bool OpenDatabaseController::IsDatabaseFile(const QString& path) {
    // The name decides, in upper or lower case. The folder test keeps out a directory called
    // "x.mdb"; a path that does not exist still passes.
    return path.endsWith(u".mdb"_s, Qt::CaseInsensitive) && !QFileInfo(path).isDir();
}

void OpenDatabaseController::fillRecentMenu() {
    OpenRecent1->clear();
    const QStringList files = RecentFiles(*UserChoices());
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString file = files.at(i);
        // "&1 /home/ana/inventory.mdb", the tenth "&0 ..."; an ampersand of the path is
        // shown as itself.
        QString label = QDir::toNativeSeparators(file);
        label.replace(u'&', u"&&"_s);
        // Index 0 gives "1", index 8 gives "9" and index 9 gives "0".
        const QString key = i + 1 < 10 ? QString::number(i + 1) : u"0"_s;
        // Both values go in with one arg call, so a "%1" or "%2" within the path itself is left
        // alone.
        QAction* item = OpenRecent1->addAction(u"&%1 %2"_s.arg(key, label));
        connect(item, &QAction::triggered, this,
                Guarded([this, file] { host_.openDatabase(file, OpenedFrom::RecentList); }));
    }
    if (!files.isEmpty())
        OpenRecent1->addSeparator();
    QAction* clear = OpenRecent1->addAction(u"&Clear"_s);
    clear->setObjectName(u"ClearRecent1"_s);
    clear->setEnabled(!files.isEmpty());
    connect(clear, &QAction::triggered, this, [this] {
        ClearRecentFiles(*UserChoices());
        fillRecentMenu();
    });
}

bool OpenDatabaseController::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        // QDragEnterEvent derives from QDragMoveEvent, so this cast fits both event types.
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
            RunGuarded([&] { host_.openDatabase(file, OpenedFrom::Drop); });
            return true;
        }
    }
    // Events not consumed above go on to the window's own handling.
    return QObject::eventFilter(watched, event);
}
