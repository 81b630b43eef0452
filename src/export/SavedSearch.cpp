/*
 * Turns a search into indented JSON and back. Writing builds one object and leaves out optional
 * keys that have nothing to say. Reading parses the text, lays the NAME=VALUE settings over the
 * root object, checks the format number and only then takes the keys through small typed readers.
 * These raise Error for a value of the wrong type, while an absent optional key takes a default,
 * so a key's name and its default must agree between writer and reader. Nothing here looks into
 * the database: ids and names are checked for their form alone.
 */
#include "export/SavedSearch.h"

#include "core/Error.h"
#include "timeseries/TimeSeriesComparisonSide.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// Being [[noreturn]], it can end a function that returns a value, as in decimalPlacesKey, and code
// after a failed check may rely on the check having held.
[[noreturn]] void refuse(const QString& reason) {
    throw Error(u"This is not a saved search Talvenor can open: %1"_s.arg(reason));
}

// The id goes out as a double, which is exact for whole numbers up to 2^53; namedIdKey accepts
// none above 9.0e15, just below that.
QJsonObject namedIdJson(const NamedId& named) {
    return {{u"id"_s, static_cast<double>(named.id)}, {u"name"_s, named.name}};
}

// Only an absent key takes the fallback. A key that is there with null is not undefined, so it is
// refused like a number would be.
QString stringKey(const QJsonObject& object, const QString& key, const QString& fallback) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return fallback;
    if (!value.isString())
        refuse(u"\"%1\" must be a text."_s.arg(key));
    return value.toString();
}

// No conversion is made: 1 or "true" in the file is refused. From the command line applySetting
// has already turned the text into a real boolean.
bool boolKey(const QJsonObject& object, const QString& key, bool fallback) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return fallback;
    if (!value.isBool())
        refuse(u"\"%1\" must be true or false."_s.arg(key));
    return value.toBool();
}

// Has no fallback: an absent key is undefined, thus not an object, and is refused. Callers
// therefore ask only for keys that must be there.
NamedId namedIdKey(const QJsonObject& object, const QString& key) {
    const QJsonValue value = object.value(key);
    if (!value.isObject())
        refuse(u"\"%1\" must be an object with \"id\" and \"name\"."_s.arg(key));
    const QJsonObject named = value.toObject();
    NamedId result;
    const QJsonValue id = named.value(u"id"_s);
    if (!id.isUndefined()) {
        // A value that is no number becomes -1 here and fails the test below. 12 passes; 0, 12.5
        // and "12" are refused, so an id of 0 in the result can only mean that the key was absent.
        const double number = id.toDouble(-1);
        if (!id.isDouble() || number < 1 || number > 9.0e15 || number != std::floor(number))
            refuse(u"\"%1\" needs a whole positive \"id\"."_s.arg(key));
        result.id = static_cast<qint64>(number);
    }
    result.name = stringKey(named, u"name"_s, QString());
    // One half is enough: {"id": 12} and {"name": "X"} both pass, the first with an empty name,
    // the second with id 0.
    if (result.id == 0 && result.name.isEmpty())
        refuse(u"\"%1\" names neither an id nor a name."_s.arg(key));
    return result;
}

// Accepts the "as is" text or a whole number within range: 0 and 2 pass, while 2.5, -1 and the
// text "2" are refused. An absent key counts as "as is".
DecimalPlaces decimalPlacesKey(const QJsonObject& object) {
    const QJsonValue value = object.value(u"decimalPlaces"_s);
    if (value.isUndefined())
        return DecimalPlaces::asIs();
    if (value.isString() && value.toString() == DecimalPlaces::asIs().text())
        return DecimalPlaces::asIs();
    const double places = value.toDouble(-1);
    if (value.isDouble() && places >= 0 && places <= DecimalPlaces::maximum &&
        places == std::floor(places))
        return DecimalPlaces::digits(static_cast<int>(places));
    refuse(u"\"decimalPlaces\" must be \"As is\" or a whole number from 0 to %1."_s.arg(
        DecimalPlaces::maximum));
}

// NAME=VALUE onto the file's keys: texts stay texts; "true"/"false" and numbers take the
// type the key needs.
void applySetting(QJsonObject& root, const QString& setting) {
    // Splits at the first equals sign, so the value may hold more of them: "party=A=B" gives the
    // name "party" and the text "A=B". The test covers both a missing sign (-1) and an empty name
    // (0).
    const qsizetype equals = setting.indexOf(u'=');
    if (equals <= 0)
        throw Error(u"--set needs NAME=VALUE, not: %1"_s.arg(setting));
    const QString name = setting.left(equals);
    const QString text = setting.mid(equals + 1);
    static const QStringList textKeys{u"mode"_s,           u"party"_s,       u"inventoryYear"_s,
                                      u"submissionYear"_s, u"compareWith"_s, u"show"_s};
    static const QStringList boolKeys{u"co2eq"_s, u"gcvToNcv"_s, u"hidePartiesWithoutValues"_s};
    // Checks only that the text is a number. Whether it is whole and within range is left to the
    // reader of the key, which applies the same rule to settings and to the file.
    const auto number = [&](const QString& what) {
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (!ok)
            throw Error(u"--set %1 needs a number, not: %2"_s.arg(what, text));
        return value;
    };
    if (textKeys.contains(name)) {
        root.insert(name, text);
    } else if (boolKeys.contains(name)) {
        if (text != u"true" && text != u"false")
            throw Error(u"--set %1 needs true or false, not: %2"_s.arg(name, text));
        // The comparison yields a boolean, which boolKey demands; inserting the text itself would
        // make it refuse the setting.
        root.insert(name, text == u"true");
    } else if (name == u"decimalPlaces") {
        root.insert(name, text == DecimalPlaces::asIs().text() ? QJsonValue(text) : number(name));
    } else if (name == u"parties") {
        // A JSON list, or one party's name; nothing for every party.
        QJsonArray parties;
        // Only a leading bracket makes the text JSON, so a party name with commas or spaces needs
        // no quoting of its own. An empty text inserts an empty list, which replaces the names in
        // the file and so lifts their restriction.
        if (text.startsWith(u'[')) {
            const QJsonDocument list = QJsonDocument::fromJson(text.toUtf8());
            if (!list.isArray())
                throw Error(u"--set parties needs a JSON list of names, not: %1"_s.arg(text));
            // The elements are not looked at here; namesKey later refuses a list that holds
            // anything but texts.
            parties = list.array();
        } else if (!text.isEmpty()) {
            parties.append(text);
        }
        root.insert(name, parties);
    } else if (name == u"format") {
        root.insert(name, number(name));
    } else if (name == u"variable.id" || name == u"variable.name" || name == u"unit.id" ||
               name == u"unit.name") {
        // "variable.id" splits into the key "variable" and the part "id".
        const QString key = name.section(u'.', 0, 0);
        const QString part = name.section(u'.', 1);
        QJsonObject named = root.value(key).toObject();
        // The other half names the old choice: a new id or a new name stands alone.
        named =
            part == u"id" ? QJsonObject{{u"id"_s, number(name)}} : QJsonObject{{u"name"_s, text}};
        // Replaces the whole nested object, so of two settings for the same key the later one
        // counts alone.
        root.insert(key, named);
    } else {
        // An unknown name is an error here, although an unknown key in the file is passed over: a
        // mistyped setting would otherwise have no effect and give no sign.
        throw Error(u"--set: a saved search has no key \"%1\""_s.arg(name));
    }
}

// An absent key and an empty list both give no names. `what` serves only the message, and one
// element that is not a text refuses the whole list.
QStringList namesKey(const QJsonObject& object, const QString& key, const QString& what) {
    QStringList names;
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return names;
    if (!value.isArray())
        refuse(u"\"%1\" must be a list of %2."_s.arg(key, what));
    for (const QJsonValue& name : value.toArray()) {
        if (!name.isString())
            refuse(u"\"%1\" must be a list of %2."_s.arg(key, what));
        names << name.toString();
    }
    return names;
}

// Wraps each element in a temporary object under "variable", so that namedIdKey applies the same
// id and name rules as for the main variable.
QList<NamedId> moreVariablesKey(const QJsonObject& object) {
    QList<NamedId> variables;
    const QJsonValue value = object.value(u"variables"_s);
    if (value.isUndefined())
        return variables;
    if (!value.isArray())
        refuse(u"\"variables\" must be a list of objects with \"id\" and \"name\"."_s);
    for (const QJsonValue& variable : value.toArray())
        variables << namedIdKey(QJsonObject{{u"variable"_s, variable}}, u"variable"_s);
    return variables;
}

// Keeps "no chart" apart from an empty chart object: an absent key gives nullopt, while {} gives a
// chart with the absolute view and no named parties.
std::optional<SavedChart> chartKey(const QJsonObject& object) {
    const QJsonValue value = object.value(u"chart"_s);
    if (value.isUndefined())
        return std::nullopt;
    if (!value.isObject())
        refuse(u"\"chart\" must be an object with \"show\" and \"parties\"."_s);
    const QJsonObject chart = value.toObject();
    SavedChart saved;
    const QString show = stringKey(chart, u"show"_s, TrendShowKey(TrendShow::Absolute));
    const std::optional<TrendShow> shown = TrendShowOfKey(show);
    if (!shown)
        refuse(u"\"show\" of \"chart\" must be \"absolute\", \"indexed\" or \"percent\", "
               u"not \"%1\"."_s.arg(show));
    saved.show = *shown;
    saved.parties = namesKey(chart, u"parties"_s, u"party names"_s);
    return saved;
}

QJsonObject chartJson(const SavedChart& chart) {
    QJsonObject object{{u"show"_s, TrendShowKey(chart.show)}};
    if (!chart.parties.isEmpty())
        object.insert(u"parties"_s, QJsonArray::fromStringList(chart.parties));
    return object;
}

} // namespace

// ParseSavedSearch compares with these two texts as literals of its own, so a change here must be
// made there as well or written files no longer open.
QString SavedSearchModeText(SearchMode mode) {
    return mode == SearchMode::TimeSeries ? u"time series"_s : u"normal"_s;
}

// The order of insertion does not show in the result, since QJsonObject keeps its keys sorted.
QByteArray SavedSearchJson(const SavedSearch& search) {
    QJsonObject root{
        {u"format"_s, savedSearchFormat},
        {u"mode"_s, SavedSearchModeText(search.mode)},
        {u"variable"_s, namedIdJson(search.variable)},
        {u"party"_s, search.party},
        {u"inventoryYear"_s, search.inventoryYear},
        {u"submissionYear"_s, search.submissionYear},
        {u"co2eq"_s, search.co2eq},
        {u"gcvToNcv"_s, search.gcvToNcv},
    };
    if (search.unit)
        root.insert(u"unit"_s, namedIdJson(*search.unit));
    // The test below asks whether a number is there, not whether it is nonzero, so 0 places are
    // written as 0 and not as the "as is" text.
    const std::optional<int> places = search.decimalPlaces.digits();
    root.insert(u"decimalPlaces"_s,
                places ? QJsonValue(*places) : QJsonValue(search.decimalPlaces.text()));
    // Without a comparison the file stays as it was before comparisons existed.
    if (!search.compareWith.isEmpty()) {
        root.insert(u"compareWith"_s, search.compareWith);
        // Written only beside a comparison; without the key the reader falls back to the chosen
        // side's view.
        root.insert(u"show"_s, ComparisonViewName(search.show));
    }
    if (search.chart)
        root.insert(u"chart"_s, chartJson(*search.chart));
    if (!search.partyChoice.parties.isEmpty())
        root.insert(u"parties"_s, QJsonArray::fromStringList(search.partyChoice.parties));
    if (search.partyChoice.hideWithoutValues)
        root.insert(u"hidePartiesWithoutValues"_s, true);
    if (!search.moreVariables.isEmpty()) {
        QJsonArray variables;
        for (const NamedId& variable : search.moreVariables)
            variables.append(namedIdJson(variable));
        root.insert(u"variables"_s, variables);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Settings are laid over the object before any key is checked, so a setting can replace a value
// that would itself be refused. The text must still be a JSON object on its own.
SavedSearch ParseSavedSearch(const QByteArray& json, const QStringList& settings) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        refuse(u"it is not JSON (%1 at byte %2)."_s.arg(parseError.errorString())
                   .arg(parseError.offset));
    if (!document.isObject())
        refuse(u"it is JSON but not an object."_s);
    QJsonObject root = document.object();
    for (const QString& setting : settings)
        applySetting(root, setting);

    // Checked ahead of the other keys, so that a file of another format is refused for that reason
    // and not for some key it writes differently.
    const QJsonValue format = root.value(u"format"_s);
    if (!format.isDouble())
        refuse(u"it has no \"format\" number."_s);
    // Compared as a double, without truncation: 1.5 does not pass for 1.
    if (format.toDouble() != savedSearchFormat)
        refuse(u"it is of format %1; this version reads format %2."_s.arg(format.toDouble())
                   .arg(savedSearchFormat));

    SavedSearch search;
    const QString mode = stringKey(root, u"mode"_s, QString());
    if (mode == u"normal")
        search.mode = SearchMode::Normal;
    else if (mode == u"time series")
        search.mode = SearchMode::TimeSeries;
    else
        refuse(u"\"mode\" must be \"normal\" or \"time series\", not \"%1\"."_s.arg(mode));
    search.variable = namedIdKey(root, u"variable"_s);
    search.party = stringKey(root, u"party"_s, AllEntry());
    search.inventoryYear = stringKey(root, u"inventoryYear"_s, AllEntry());
    search.submissionYear = stringKey(root, u"submissionYear"_s, AllEntry());
    // A time-series search must name its unit, as namedIdKey has no fallback. In normal mode the
    // key is not read, so even a malformed one does no harm.
    if (search.mode == SearchMode::TimeSeries)
        search.unit = namedIdKey(root, u"unit"_s);
    search.co2eq = boolKey(root, u"co2eq"_s, false);
    search.decimalPlaces = decimalPlacesKey(root);
    // An absent key means true here, unlike for the other switches.
    search.gcvToNcv = boolKey(root, u"gcvToNcv"_s, true);
    search.compareWith = stringKey(root, u"compareWith"_s, QString());
    // "none" as well as the box's "(none)", which a shell would have the user quote.
    if (search.compareWith == NoComparisonEntry() || search.compareWith == u"none")
        search.compareWith.clear();
    // The default passes through its text form, so file value and fallback share one lookup. The
    // key is checked even when there is no comparison.
    const QString show = stringKey(root, u"show"_s, ComparisonViewName(ComparisonView::Chosen));
    const std::optional<ComparisonView> view = ComparisonViewNamed(show);
    if (!view)
        refuse(u"\"show\" must be \"chosen\", \"compared\", \"difference\" or \"percent\", "
               u"not \"%1\"."_s.arg(show));
    search.show = *view;
    search.chart = chartKey(root);
    search.partyChoice.parties = namesKey(root, u"parties"_s, u"party names"_s);
    search.partyChoice.hideWithoutValues = boolKey(root, u"hidePartiesWithoutValues"_s, false);
    search.moreVariables = moreVariablesKey(root);
    return search;
}
