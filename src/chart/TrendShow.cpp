/*
 * Maps each way of showing the chart to its saved key and its box text, and a key back to its
 * value. The reverse lookup compares the key with TrendShowKey of each listed choice, so a value
 * missing from TrendShowChoices could not be read back.
 */
#include "chart/TrendShow.h"

#include <QList>

using namespace Qt::Literals::StringLiterals;

QString TrendShowKey(TrendShow show) {
    switch (show) {
    case TrendShow::Absolute:
        return u"absolute"_s;
    case TrendShow::Indexed:
        return u"indexed"_s;
    case TrendShow::Percent:
        return u"percent"_s;
    }
    return {};
}

std::optional<TrendShow> TrendShowOfKey(const QString& key) {
    for (TrendShow show : TrendShowChoices())
        if (TrendShowKey(show) == key)
            return show;
    // An unknown key, or one in another letter case, ends here.
    return std::nullopt;
}

QString TrendShowText(TrendShow show) {
    switch (show) {
    case TrendShow::Absolute:
        return u"Absolute values"_s;
    case TrendShow::Indexed:
        return u"Indexed (base year = 100)"_s;
    case TrendShow::Percent:
        return u"Change since base year (%)"_s;
    }
    return {};
}

QList<TrendShow> TrendShowChoices() {
    return {TrendShow::Absolute, TrendShow::Indexed, TrendShow::Percent};
}
