/*
 * Stores the last search as saved-search JSON text under one key of the user's INI settings and
 * reads it back. A missing value and a text that ParseSavedSearch refuses with an Error both come
 * back as nullopt, so callers have one case to handle.
 */
#include "app/LastSearch.h"

#include "core/Error.h"

#include <QSettings>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString lastSearchKey = u"LastSearch"_s;

} // namespace

std::unique_ptr<QSettings> UserChoices() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, u"Talvenor"_s,
                                       u"choices"_s);
}

void KeepLastSearch(QSettings& settings, const SavedSearch& search) {
    settings.setValue(lastSearchKey, QString::fromUtf8(SavedSearchJson(search)));
}

std::optional<SavedSearch> KeptLastSearch(const QSettings& settings) {
    const QString text = settings.value(lastSearchKey).toString();
    if (text.isEmpty())
        return std::nullopt;
    try {
        return ParseSavedSearch(text.toUtf8());
    } catch (const Error&) {
        return std::nullopt; // kept by a version that wrote another format
    }
}
