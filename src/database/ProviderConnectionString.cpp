#include "database/ProviderConnectionString.h"

#include <array>

namespace {

struct ProviderProperty {
    const char16_t* key;
    const char16_t* defaultValue;
    bool secret;
};

// The provider's properties in the order in which it reports them.
constexpr std::array<ProviderProperty, 19> ProviderProperties{{
    {u"Provider", u"Microsoft.Jet.OLEDB.4.0", false},
    {u"Password", u"", true},
    {u"User ID", u"Admin", false},
    {u"Data Source", u"", false},
    {u"Mode", u"Share Deny None", false},
    {u"Extended Properties", u"", false},
    {u"Jet OLEDB:System database", u"", false},
    {u"Jet OLEDB:Registry Path", u"", false},
    {u"Jet OLEDB:Database Password", u"", true},
    {u"Jet OLEDB:Engine Type", u"5", false},
    {u"Jet OLEDB:Database Locking Mode", u"1", false},
    {u"Jet OLEDB:Global Partial Bulk Ops", u"2", false},
    {u"Jet OLEDB:Global Bulk Transactions", u"1", false},
    {u"Jet OLEDB:New Database Password", u"", true},
    {u"Jet OLEDB:Create System Database", u"False", false},
    {u"Jet OLEDB:Encrypt Database", u"False", false},
    {u"Jet OLEDB:Don't Copy Locale on Compact", u"False", false},
    {u"Jet OLEDB:Compact Without Replica Repair", u"False", false},
    {u"Jet OLEDB:SFP", u"False", false},
}};

bool isGiven(const ConnectionStringPairs& pairs, const QString& key) {
    for (const ConnectionStringPair& pair : pairs) {
        if (pair.key.compare(key, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

QString ProviderConnectionString(const ConnectionStringPairs& given) {
    ConnectionStringPairs reported;
    reported.reserve(ProviderProperties.size());
    for (const ProviderProperty& property : ProviderProperties) {
        const QString key = QString::fromUtf16(property.key);
        QString value = QString::fromUtf16(property.defaultValue);
        // The share mode is the connection's own, whatever the string asked for.
        if (key != u"Mode" && isGiven(given, key))
            value = ConnectionStringValue(given, key);
        if (property.secret && !value.isEmpty())
            value = QString::fromUtf16(MaskedPassword);
        reported.push_back({key, value});
    }
    return BuildConnectionString(reported);
}
