#pragma once

#include <QString>

// The main window's caption once the database is open: the designed caption, then the
// data source that the open connection reports.
QString mainWindowCaption(const QString& designCaption, const QString& dataSource);
