// Help, About: the program's version, the database file it reads with its size, date
// and number of records, and the versions of the libraries in use.
#include "app/TForm1.h"

#include "app/AboutText.h"
#include "app/Dialogs.h"
#include "core/Error.h"
#include "core/Version.h"
#include "database/ComposedQuery.h"
#include "database/DatabaseFile.h"
#include "database/Dataset.h"
#include "database/Tdm.h"
#include "jet/LibraryVersions.h"

#include <QFileInfo>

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

void TForm1::About1Click() {
    AboutFacts facts;
    facts.programVersion = programVersion();
    facts.qtVersion = QString::fromLatin1(qVersion());
    facts.sqliteVersion = jet::sqliteVersion();
    facts.mdbVersion = jet::mdbVersion();
    if (dataModule_ != nullptr) {
        const QFileInfo file(databasePath(dataModule_->programFolder()));
        facts.databaseFile = file.absoluteFilePath();
        facts.databaseSize = file.size();
        facts.databaseChanged = file.lastModified();
        facts.recordCount = countRecords(dataModule_->ADOConnection1);
    }
    Dialogs::current().message(AboutText(facts));
}
