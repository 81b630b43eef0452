#pragma once

#include <QLocale>
#include <QString>

// The general text form of a number, the one form in which the program shows a stored
// value as it is: at most 15 significant digits, no trailing zeros, no thousands
// separators and the locale's decimal separator. Fixed-point when the rounded
// magnitude is at least 0.0001 and has at most 15 digits before the separator (zero
// reads "0"); otherwise one digit, the further digits after the separator, "E" and the
// exponent without plus sign or leading zeros ("5E-5", "1.5E20").
QString GeneralNumberText(long double value, const QLocale& locale = QLocale());
QString GeneralNumberText(double value, const QLocale& locale = QLocale());
// The same text of a double appended, with this decimal separator: for texts that hold
// a number among other words, made in one string.
void AppendGeneralNumberText(QString& text, double value, QStringView separator);

// The locale's decimal separator. The C locale's is known without asking it, and the
// last other locale's answer is kept: a locale makes a new string at each question, and
// the system's asks the system.
QString DecimalSeparatorOf(const QLocale& locale);
