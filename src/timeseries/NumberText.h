#pragma once

#include <QChar>
#include <QString>

// The two ways the program writes a number as text.
//
// General text form: at most 15 significant digits, no trailing zeros, no thousands
// separators. Fixed-point when the magnitude is at least 0.0001 and has at most 15
// digits before the decimal separator ("0", "12.5", "0.0001"); otherwise one digit, the
// further digits after the separator, "E" and the exponent with no plus sign and no
// leading zeros ("5E-5", "1.5E20"). It takes long double so that an extended-precision
// result is turned into text without first being rounded to a double.
QString GeneralNumberText(long double value, QChar decimalSeparator);
QString GeneralNumberText(long double value); // with the user's regional separator

// Fixed-point with exactly `decimals` digits after the separator, as "%.<decimals>f"
// writes it; no thousands separators.
QString FixedNumberText(double value, int decimals, QChar decimalSeparator);
QString FixedNumberText(double value, int decimals); // with the user's regional separator

// The decimal separator of the user's regional settings.
QChar RegionalDecimalSeparator();
