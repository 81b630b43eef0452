#include "app/AboutText.h"

#include <QLocale>

using namespace Qt::Literals::StringLiterals;

QString AboutText(const AboutFacts& facts) {
    const QLocale locale;
    const QString records = facts.recordCount
                                ? u"%1 records"_s.arg(locale.toString(*facts.recordCount))
                                : u"records not counted"_s;
    return u"Talvenor %1\n\nDatabase: %2\n%3, last changed %4, %5\n\nQt %6, SQLite %7, libmdb %8"_s
        .arg(facts.programVersion, facts.databaseFile, locale.formattedDataSize(facts.databaseSize),
             locale.toString(facts.databaseChanged, QLocale::ShortFormat), records, facts.qtVersion,
             facts.sqliteVersion, facts.mdbVersion);
}
