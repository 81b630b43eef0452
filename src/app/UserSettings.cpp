/*
 * Writes the window layout and the display options to QSettings and reads them back. Each Keep
 * function has a counterpart that uses the same keys, and missing entries leave the window or the
 * defaults as they are.
 */
#include "app/UserSettings.h"

#include "core/Error.h"

#include <QSettings>
#include <QSplitter>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// Reading and writing share these keys; renaming one makes values already kept under the old name
// unreachable.
const QString geometryKey = u"Window/Geometry"_s;
const QString splitterGroup = u"Window/Splitters"_s;
const QString decimalPlacesKey = u"Options/DecimalPlaces"_s;
const QString gcvToNcvKey = u"Options/ConvertGcvToNcv"_s;

} // namespace

void KeepWindowLayout(QSettings& settings, const QWidget& window) {
    settings.setValue(geometryKey, window.saveGeometry());
    settings.beginGroup(splitterGroup);
    // The object name is the key, so named splitters in one window need different names to keep
    // separate states.
    for (const QSplitter* splitter : window.findChildren<QSplitter*>())
        if (!splitter->objectName().isEmpty())
            settings.setValue(splitter->objectName(), splitter->saveState());
    settings.endGroup();
    settings.sync();
}

bool RestoreWindowLayout(const QSettings& settings, QWidget& window) {
    const QByteArray geometry = settings.value(geometryKey).toByteArray();
    // The geometry stands for the whole layout: without it, the splitters are not looked at
    // either.
    if (geometry.isEmpty())
        return false;
    window.restoreGeometry(geometry);
    for (QSplitter* splitter : window.findChildren<QSplitter*>()) {
        // beginGroup cannot be called on const settings, so the full key is built here, such as
        // Window/Splitters/ and the name.
        const QByteArray state =
            settings.value(splitterGroup + u'/' + splitter->objectName()).toByteArray();
        if (!splitter->objectName().isEmpty() && !state.isEmpty())
            splitter->restoreState(state);
    }
    return true;
}

// The option for opening the Excel file is not kept, so it starts at its default in each run.
void KeepDisplayOptions(QSettings& settings, const DisplayOptions& options) {
    settings.setValue(decimalPlacesKey, options.decimalPlaces.text());
    settings.setValue(gcvToNcvKey, options.convertGcvToNcv);
    settings.sync();
}

DisplayOptions KeptDisplayOptions(const QSettings& settings) {
    DisplayOptions options;
    if (settings.contains(decimalPlacesKey)) {
        try {
            options.decimalPlaces =
                DecimalPlaces::parse(settings.value(decimalPlacesKey).toString());
        } catch (const Error&) {
            // kept by hand or by another version: the default stands
        }
    }
    options.convertGcvToNcv = settings.value(gcvToNcvKey, options.convertGcvToNcv).toBool();
    return options;
}
