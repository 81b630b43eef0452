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
    : QObject(&frame.window), host_(frame.host), choices_(UserChoices()) {
    RepeatLastSearch1 = new QAction(u"&Repeat last search"_s, this);
    RepeatLastSearch1->setObjectName(u"RepeatLastSearch1"_s);
    RepeatLastSearch1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    frame.fileMenu.insertAction(&frame.exitAction, RepeatLastSearch1);
    connect(RepeatLastSearch1, &QAction::triggered, this,
            Guarded([this] { RepeatLastSearch1Click(); }));
    // One settings object for the window's life: a search shown sets the text, and the
    // file is written after the search is painted rather than read and written (and
    // flushed to disk) before it.
    connect(&frame.session, &SearchSession::searchShown, this, [this](const SavedSearch& search) {
        RunGuarded([this, &search] { KeepLastSearch(*choices_, search); });
    });
}

RepeatSearchController::~RepeatSearchController() = default;

void RepeatSearchController::RepeatLastSearch1Click() {
    const std::optional<SavedSearch> last = KeptLastSearch(*UserChoices());
    if (!last) {
        Dialogs::current().information(u"No search has been run yet."_s);
        return;
    }
    host_.runSavedSearch([&last] { return *last; });
}
