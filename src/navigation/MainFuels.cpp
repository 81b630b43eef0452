/*
 * Keeps a fixed table of fuel identifiers with their factors and searches it by plain string
 * comparison.
 */
#include "navigation/MainFuels.h"

using namespace Qt::Literals::StringLiterals;

namespace {

struct MainFuel {
    const char16_t* uid;
    double ncvFactor; // ratio of net to gross calorific value
};

constexpr MainFuel mainFuels[] = {
    {u"{0B9C0386-0ECB-4D85-9306-B8E3CBDE35A2}", 0.95},
    {u"{B73098E2-62C5-4306-AA0A-9D5DFD5384BC}", 0.95},
    {u"{4CBBE0A7-D555-43F3-9ECE-5873AFBAB19B}", 0.9},
    {u"{C34C995D-30FD-4126-9D84-020FCEC4D1C3}", 0.95},
    {u"{0A513EFF-55E9-4530-A469-787D7B550DB6}", 0.95},
};

} // namespace

QString IefMeasureUid() {
    return u"{27B4252E-5E70-4786-B734-4AA0F8820EB0}"_s;
}

std::optional<double> MainFuelNcvFactor(const QString& classificationUid,
                                        const QString& parentUid) {
    std::optional<double> factor;
    // The loop does not stop at a match, so the table's order decides between two. If the own
    // identifier is the first entry (0.95) and the parent's the third (0.9), the result is 0.9.
    for (const MainFuel& fuel : mainFuels) {
        const QString uid = QString::fromUtf16(fuel.uid);
        if (classificationUid == uid || parentUid == uid)
            factor = fuel.ncvFactor;
    }
    return factor;
}
