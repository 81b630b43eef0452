/*
 * Works out what a search needs to know of the current variable, partly from the list's own row
 * and partly by look-ups on a shared working dataset. ProfileVariable runs the fuel look-up first
 * and the GWP look-up second; both open the same dataset, so each result has to be copied out
 * before the next query replaces it. An empty optional means no match, and the profile's flags
 * follow from that.
 */
#include "navigation/VariableProfile.h"

#include "database/ComposedQuery.h"
#include "database/Dataset.h"

using namespace Qt::Literals::StringLiterals;

namespace {

struct MainFuel {
    const char16_t* uid;
    double ncvFactor; // ratio of net to gross calorific value
};

// The order counts only when an instance and its parent match different entries: the loop in
// MainFuelNcvFactor has no early exit, so the later entry's factor is taken.
constexpr MainFuel mainFuels[] = {
    {u"{0B9C0386-0ECB-4D85-9306-B8E3CBDE35A2}", 0.95},
    {u"{B73098E2-62C5-4306-AA0A-9D5DFD5384BC}", 0.95},
    {u"{4CBBE0A7-D555-43F3-9ECE-5873AFBAB19B}", 0.9},
    {u"{C34C995D-30FD-4126-9D84-020FCEC4D1C3}", 0.95},
    {u"{0A513EFF-55E9-4530-A469-787D7B550DB6}", 0.95},
};

// The look-ups bind nothing; a search's parameters left on the shared dataset go.
void Reopen(Dataset& search, const QStringList& lines) {
    OpenComposedQuery(search, {lines, {}});
}

} // namespace

void ProfileVariable(VariableProfile& profile, const Dataset& variables, Dataset& search,
                     bool convertGcvToNcvOption) {
    profile.ValueKind = ValueKindOfValueType(variables.asString(u"VALUE_TYPE"_s));
    profile.HasOwnUnit =
        !variables.isNull(u"UNIT_ID"_s) && variables.asString(u"UnitName"_s) != u"NO UNIT"_s;
    const std::optional<double> ncvFactor = IsMainFuelIef(variables.asInteger(u"ID"_s), search);
    profile.MainFuelIef = ncvFactor.has_value();
    // Without a match the factor of an earlier variable stays, so NcvFactor has a meaning only
    // while MainFuelIef is true.
    if (ncvFactor)
        profile.NcvFactor = *ncvFactor;
    profile.ConvertGcvToNcv = profile.MainFuelIef && convertGcvToNcvOption;
    profile.Gwp = 1.0; // also when the GWP query fails
    const std::optional<double> gwp = LookUpGwp(variables, search);
    // The presence of a value decides, not its size: a stored GWP of 0 still gives true.
    profile.CanShowCo2Eq = gwp.has_value();
    if (gwp)
        profile.Gwp = *gwp;
}

std::optional<double> IsMainFuelIef(qint64 variableId, Dataset& search) {
    std::optional<double> ncvFactor;
    // An integer written in digits, so it can stand in the statement's text without a bound
    // parameter.
    const QString id = QString::number(variableId);
    Reopen(
        search,
        {u"SELECT DIMENSIONINSTANCE.DIM_INST_UID "_s,
         u"FROM VARIABLE INNER JOIN DIMENSIONINSTANCE ON VARIABLE.MEASURE_ID = DIMENSIONINSTANCE.ID "_s,
         u"WHERE VARIABLE.ID = "_s + id});
    if (search.asString(u"DIM_INST_UID"_s) == IefMeasureUid()) {
        // Inner joins both: a classification instance without a parent gives no row,
        // and then both texts read empty and nothing matches.
        Reopen(
            search,
            {u"SELECT DIMENSIONINSTANCE.DIM_INST_UID, ParentDI.DIM_INST_UID as ParentDI_UID "_s,
             u"FROM (VARIABLE INNER JOIN DIMENSIONINSTANCE ON VARIABLE.CLS_ID = DIMENSIONINSTANCE.ID) "_s,
             u"INNER JOIN DIMENSIONINSTANCE AS ParentDI ON DIMENSIONINSTANCE.DIM_INST_ID = ParentDI.ID "_s,
             u"WHERE VARIABLE.ID = "_s + id});
        ncvFactor = MainFuelNcvFactor(search.asString(u"DIM_INST_UID"_s),
                                      search.asString(u"ParentDI_UID"_s));
    }
    // The factor is already a copied number, so closing the dataset loses nothing.
    search.close();
    return ncvFactor;
}

std::optional<double> LookUpGwp(const Dataset& variables, Dataset& search) {
    // Both tests come before Reopen, so a variable that is no mass or has no gas leaves search as
    // the step before left it.
    if (variables.asString(u"UnitType"_s) != u"mass"_s)
        return std::nullopt;
    if (variables.isNull(u"GAS_ID"_s))
        return std::nullopt;
    Reopen(search, {u"SELECT GWP FROM DIMENSIONINSTANCE WHERE GWP IS NOT NULL AND ID = "_s +
                    QString::number(variables.asInteger(u"GAS_ID"_s))});
    // The statement leaves out null GWPs, so an empty result covers both an unknown gas and a gas
    // without a GWP.
    if (search.eof())
        return std::nullopt;
    return search.asFloat(u"GWP"_s);
}

// Relies on a profile already filled by ProfileVariable: MainFuelIef is read here, not looked up
// again.
void TakeGcvToNcvOption(VariableProfile& profile, bool convertGcvToNcvOption) {
    profile.ConvertGcvToNcv = profile.MainFuelIef && convertGcvToNcvOption;
}

QString IefMeasureUid() {
    return u"{27B4252E-5E70-4786-B734-4AA0F8820EB0}"_s;
}

std::optional<double> MainFuelNcvFactor(const QString& classificationUid,
                                        const QString& parentUid) {
    std::optional<double> factor;
    for (const MainFuel& fuel : mainFuels) {
        const QString uid = QString::fromUtf16(fuel.uid);
        if (classificationUid == uid || parentUid == uid)
            factor = fuel.ncvFactor;
    }
    return factor;
}
