#include "app/AboutController.h"

#include "app/AboutText.h"
#include "app/Dialogs.h"
#include "app/ErrorReport.h"
#include "app/FeatureFrame.h"
#include "core/Error.h"
#include "core/Version.h"
#include "database/ComposedQuery.h"
#include "database/Dataset.h"
#include "database/Tdm.h"
#include "jet/LibraryVersions.h"

#include <QAction>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::Literals::StringLiterals;

namespace {

std::optional<qint64> countRecords(Connection& connection) {
    try {
        Dataset count(connection, u"qRecordCount"_s);
        OpenComposedQuery(count, {{u"SELECT COUNT(*) AS RecordCount FROM Record"_s}, {}});
        return count.asInteger(u"RecordCount"_s);
    } catch (const Error&) {
        return std::nullopt; // the box tells what it can
    }
}

} // namespace

AboutController::AboutController(const FeatureFrame& frame)
    : QObject(&frame.window), data_(frame.data) {
    Help1 = frame.window.menuBar()->addMenu(u"&Help"_s);
    Help1->setObjectName(u"Help1"_s);
    About1 = Help1->addAction(u"&About Talvenor"_s);
    About1->setObjectName(u"About1"_s);
    connect(About1, &QAction::triggered, this, Guarded([this] { About1Click(); }));
}

void AboutController::About1Click() {
    AboutFacts facts;
    facts.programVersion = ProgramVersion();
    facts.qtVersion = QString::fromLatin1(qVersion());
    facts.sqliteVersion = jet::SqliteVersion();
    facts.mdbVersion = jet::MdbVersion();
    if (data_ != nullptr) {
        const QFileInfo file(data_->databaseFile());
        facts.databaseFile = file.absoluteFilePath();
        facts.databaseSize = file.size();
        facts.databaseChanged = file.lastModified();
        facts.recordCount = countRecords(data_->ADOConnection1);
    }
    Dialogs::current().message(AboutText(facts));
}
