#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The decimal-places option: "As is" (numbers as stored) or a whole number of digits
// after the decimal point from 0 to 10. A value of this type is always one of these, so
// that only a checked number ever reaches a statement or a format.
class DecimalPlaces {
public:
    static constexpr int maximum = 10;

    // "As is".
    DecimalPlaces() = default;
    static DecimalPlaces asIs() { return {}; }
    // n digits; Error when n is outside 0 to 10.
    static DecimalPlaces digits(int n);

    // The option's text as it is stored and read: "As is", or decimal digits without
    // sign, blanks or leading zeros. Any other text raises Error.
    static DecimalPlaces parse(const QString& text);

    // An entry typed into the options dialog. Blanks around it, leading zeros and the
    // letter case of "As is" are forgiven; nullopt when it is none of the values.
    static std::optional<DecimalPlaces> accept(const QString& entry);

    // The entries of the options dialog's list: "As is", "0" ... "10".
    static QStringList choices();

    // The number of digits; nullopt for "As is".
    std::optional<int> digits() const { return digits_; }

    // "As is" or the number in decimal digits: the text that parse reads back.
    QString text() const;

    friend bool operator==(const DecimalPlaces&, const DecimalPlaces&) = default;

private:
    std::optional<int> digits_;
};
