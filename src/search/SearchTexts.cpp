/*
 * Supplies the search command's two messages: the refusal without a selected variable and the text
 * for a failed query.
 */
#include "search/SearchTexts.h"

using namespace Qt::Literals::StringLiterals;

std::optional<QString> SearchRefusal(bool variableSelected) {
    if (variableSelected)
        return std::nullopt;
    return u"Please select a variable first!"_s;
}

QString SearchErrorText(const QString& message) {
    return u"Error executing SQL statement."_s + QChar(13) + u"Error: "_s + message;
}
