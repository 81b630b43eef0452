#include "app/RepeatSearchController.h"

#include "app/Dialogs.h"
#include "app/ErrorReport.h"
#include "app/FeatureFrame.h"
#include "app/FeatureHost.h"
#include "app/LastSearch.h"
#include "app/SearchSession.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QSettings>

using namespace Qt::Literals::StringLiterals;

RepeatSearchController::RepeatSearchController(const FeatureFrame& frame)
    : QObject(&frame.window), host_(frame.host) {
    RepeatLastSearch1 = new QAction(u"&Repeat last search"_s, this);
    RepeatLastSearch1->setObjectName(u"RepeatLastSearch1"_s);
    RepeatLastSearch1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    frame.fileMenu.insertAction(&frame.exitAction, RepeatLastSearch1);
    connect(RepeatLastSearch1, &QAction::triggered, this,
            Guarded([this] { RepeatLastSearch1Click(); }));
    connect(&frame.session, &SearchSession::searchShown, this, [](const SavedSearch& search) {
        RunGuarded([&search] { KeepLastSearch(*UserChoices(), search); });
    });
}

void RepeatSearchController::RepeatLastSearch1Click() {
    const std::optional<SavedSearch> last = KeptLastSearch(*UserChoices());
    if (!last) {
        Dialogs::current().information(u"No search has been run yet."_s);
        return;
    }
    host_.runSavedSearch([&last] { return *last; });
}
