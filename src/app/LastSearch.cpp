#include "app/LastSearch.h"

#include "core/Error.h"

#include <QSettings>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString group = u"LastSearch/"_s;

} // namespace

std::unique_ptr<QSettings> userChoices() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, u"Talvenor"_s,
                                       u"choices"_s);
}

void saveLastSearch(QSettings& settings, const LastSearch& search) {
    settings.setValue(group + u"Mode"_s, searchModeText(search.mode));
    settings.setValue(group + u"TreeNode"_s, search.treeNode);
    settings.setValue(group + u"Variable"_s, search.variableId);
    settings.setValue(group + u"Party"_s, search.party);
    settings.setValue(group + u"InventoryYear"_s, search.inventoryYear);
    settings.setValue(group + u"SubmissionYear"_s, search.submissionYear);
    if (search.unitId)
        settings.setValue(group + u"Unit"_s, *search.unitId);
    else
        settings.remove(group + u"Unit"_s);
    settings.setValue(group + u"CO2eq"_s, search.co2Eq);
    settings.setValue(group + u"DecimalPlaces"_s, search.decimalPlaces.text());
    settings.setValue(group + u"ConvertGcvToNcv"_s, search.convertGcvToNcv);
    settings.sync();
}

std::optional<LastSearch> loadLastSearch(const QSettings& settings) {
    const QString mode = settings.value(group + u"Mode"_s).toString();
    if (mode != searchModeText(SearchMode::Normal) &&
        mode != searchModeText(SearchMode::TimeSeries))
        return std::nullopt;
    bool nodeRead = false, variableRead = false;
    LastSearch search;
    search.mode =
        mode == searchModeText(SearchMode::Normal) ? SearchMode::Normal : SearchMode::TimeSeries;
    search.treeNode = settings.value(group + u"TreeNode"_s).toLongLong(&nodeRead);
    search.variableId = settings.value(group + u"Variable"_s).toLongLong(&variableRead);
    if (!nodeRead || !variableRead)
        return std::nullopt;
    search.party = settings.value(group + u"Party"_s).toString();
    search.inventoryYear = settings.value(group + u"InventoryYear"_s).toString();
    search.submissionYear = settings.value(group + u"SubmissionYear"_s).toString();
    bool unitRead = false;
    const qint64 unit = settings.value(group + u"Unit"_s).toLongLong(&unitRead);
    if (unitRead)
        search.unitId = unit;
    search.co2Eq = settings.value(group + u"CO2eq"_s, false).toBool();
    try {
        search.decimalPlaces =
            DecimalPlaces::parse(settings.value(group + u"DecimalPlaces"_s).toString());
    } catch (const Error&) {
        search.decimalPlaces = DecimalPlaces();
    }
    search.convertGcvToNcv = settings.value(group + u"ConvertGcvToNcv"_s, true).toBool();
    return search;
}
