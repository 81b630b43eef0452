#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// A printf-style format for one number, such as "%.2f": literal text around exactly one
// conversion %[flags][width][.precision] with f, e, E, g or G, and "%%" for a percent
// sign. The format is parsed and checked, never handed to the C library, so no format
// text can make the program read arguments it was not given.
class FloatFormat {
public:
    // nullopt when the text is not such a format.
    static std::optional<FloatFormat> parse(const QString& text);

    // The number as the format writes it, with the locale's decimal separator and no
    // thousands separators.
    QString format(double value, const QLocale& locale = QLocale()) const;

private:
    QString prefix_;
    QString suffix_;
    bool leftAlign_ = false;
    bool plusSign_ = false;
    bool spaceSign_ = false;
    bool zeroPad_ = false;
    int width_ = 0;
    int precision_ = 6;
    char conversion_ = 'f';
};
