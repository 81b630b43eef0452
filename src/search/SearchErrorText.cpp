/*
 * Puts a fixed heading line before a failed query's message.
 */
#include "search/SearchErrorText.h"

QString searchErrorText(const QString& message)
{
    return QStringLiteral("Error executing SQL statement.") + QChar(13) + QStringLiteral("Error: ") + message;
}
