/*
 * Joins the designed caption and the data source with fixed text between them.
 */
#include "app/MainCaption.h"

QString mainWindowCaption(const QString& designCaption, const QString& dataSource) {
    return designCaption + QStringLiteral(" -- Database: ") + dataSource;
}
