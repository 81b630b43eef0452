// The pure text functions of the views: the general number form, the float format and
// tab-separated clipboard text.
#include "core/DecimalRounding.h"
#include "core/FloatFormat.h"
#include "core/NumberText.h"
#include "widgets/TabSeparatedText.h"
#include "widgets/ValueRanks.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

#include <QTest>

using namespace Qt::StringLiterals;

// Qt Test runs the private slots as test functions. A slot whose name ends in _data fills a table
// first, and the slot with the same name without that ending then runs once per row, reading the
// row with QFETCH. Column names and types must therefore agree between the two.
class TextsTest : public QObject {
    Q_OBJECT
private slots:
    void generalNumberText_data();
    void generalNumberText();
    void generalNumberTextUsesLocaleSeparator();
    void generalNumberTextOfExtendedValue();
    void fastRoundingMatchesPrintf();
    void floatFormat_data();
    void floatFormat();
    void floatFormatUsesLocaleSeparator();
    void floatFormatWritesTheDigitsOfPrintf();
    void floatFormatRefuses_data();
    void floatFormatRefuses();
    void tabSeparatedFieldQuoting_data();
    void tabSeparatedFieldQuoting();
    void tabSeparatedTextRoundTrip();
    void htmlTableEscapes();
    void tabSeparatedTableHasHeaderLine();
    void valueRanks();
};

void TextsTest::generalNumberText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // Goes through Latin-1, so expected texts added with this helper must stay within that
    // character set.
    const auto row = [](const char* name, double value, const char* text) {
        QTest::newRow(name) << value << QString::fromLatin1(text);
    };
    row("zero", 0.0, "0");
    // The general form drops the sign of negative zero. FloatFormat keeps it, as the comparison
    // with printf further down requires.
    row("negative zero", -0.0, "0");
    row("whole", 42.0, "42");
    row("half", 2.5, "2.5");
    row("negative", -12.5, "-12.5");
    // In binary this product is slightly above 0.3 (about 0.30000000000000004). Rounding to 15
    // significant digits removes the excess.
    row("0.1 times 3", 0.1 * 3, "0.3");
    row("one tenth", 0.1, "0.1");
    row("smallest fixed", 0.0001, "0.0001");
    // 0.0001 is still written in fixed form, while this smaller value switches to an exponent. The
    // exponent has no padding zero, unlike the e-05 that printf would write.
    row("below fixed", 0.00005, "5E-5");
    row("below fixed with digits", 0.000012345, "1.2345E-5");
    row("negative exponent form", -0.00005, "-5E-5");
    row("15 integer digits", 123456789012345.0, "123456789012345");
    // A sixteenth integer digit forces the exponent form. The 15 digits kept end in 345 with a 6
    // following, so they round up to 346.
    row("16 integer digits", 1234567890123456.0, "1.23456789012346E15");
    row("large", 1.5e20, "1.5E20");
    row("rounded to 15 digits", 1.23456789012345678, "1.23456789012346");
    row("rounds up to fixed", 0.000099999999999999999, "0.0001");
    row("one third", 1.0 / 3.0, "0.333333333333333");
    row("tiny", 1e-300, "1E-300");
    row("ten", 10.0, "10");
    row("thousand and a bit", 1000.25, "1000.25");
}

void TextsTest::generalNumberText() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(::GeneralNumberText(value, QLocale::c()), text);
    // Appended to other words, with either separator, it is the same text.
    QString appended = QStringLiteral("Value: ");
    ::AppendGeneralNumberText(appended, value, u".");
    QCOMPARE(appended, QStringLiteral("Value: ") + text);
    // Starts again from a null string, so appending is also checked when there is no text in
    // front.
    appended = QString();
    ::AppendGeneralNumberText(appended, value, u"\u066b");
    // U+066B lies outside Latin-1, so the separator has to be carried as UTF-16. Rows without a
    // decimal point are unchanged by the replace and must come out without any separator.
    QCOMPARE(appended, QString(text).replace(u'.', QChar(0x066b)));
}

void TextsTest::generalNumberTextUsesLocaleSeparator() {
    const QLocale german(QLocale::German, QLocale::Germany);
    // German groups thousands with a dot, so this also shows that no grouping is applied.
    QCOMPARE(::GeneralNumberText(1234.5, german), QStringLiteral("1234,5"));
    // A single digit before the exponent has no fraction, so no separator of any locale may
    // appear.
    QCOMPARE(::GeneralNumberText(0.00005, german), QStringLiteral("5E-5"));
    QCOMPARE(::GeneralNumberText(1.25e-7, german), QStringLiteral("1,25E-7"));
    QCOMPARE(::DecimalSeparatorOf(german), QStringLiteral(","));
    QCOMPARE(::DecimalSeparatorOf(QLocale::c()), QStringLiteral("."));
    QCOMPARE(::DecimalSeparatorOf(QLocale::system()), QLocale::system().decimalPoint());
}

void TextsTest::generalNumberTextOfExtendedValue() {
    // The double nearest to 0.95 lies slightly below it, and the cast keeps that error. Where long
    // double is wider than double, the quotient is therefore a trace above 100, which rounding to
    // 15 digits must hide.
    const long double quotient = static_cast<long double>(95.0) / static_cast<long double>(0.95);
    QCOMPARE(::GeneralNumberText(quotient, QLocale::c()), QStringLiteral("100"));
}

namespace {

// Numbers that make rounding hard: every magnitude, halves and near-halves of a last
// place, powers of ten and their neighbours, quotients at long double precision.
std::vector<long double> roundingCases() {
    std::vector<long double> cases;
    // The fixed seed makes the generator repeat its sequence on each run, so a failing value can
    // be reproduced with the same standard library.
    std::mt19937_64 random(20270101);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-16, 44);
    for (int i = 0; i < 20000; ++i) {
        // The mantissa lies between 1 and 10 and the exponent between -16 and 44, so values run
        // from about 1e-16 up to 1e45. All cases are positive; signs are tested separately by
        // negating in the caller.
        const double value = mantissa(random) * std::pow(10.0, exponent(random));
        cases.push_back(value);
        // Dividing at long double precision gives values that, where the type is wider, are
        // usually not exact doubles. The shortcuts thus also meet numbers with extra low bits.
        cases.push_back(static_cast<long double>(value) / 0.95L);
        cases.push_back(static_cast<long double>(value) / 3.6L * 1.1L);
    }
    for (int power = -15; power <= 45; ++power) {
        // Next to a power of ten, rounding can carry through a run of nines. The digits then
        // become 1 followed by zeros and the exponent must grow by one, so both sides of each
        // power are tried.
        const long double ten = std::pow(10.0L, power);
        for (const long double near :
             {ten, std::nextafter(ten, 0.0L), std::nextafter(ten, 2 * ten),
              static_cast<long double>(static_cast<double>(ten)), ten * 0.99999999999999995L,
              ten * 0.999999999999999949L, ten * 1.00000000000000049L, ten * 1.0000000000000005L,
              ten * 9.9999999999999949L, ten * 9.99999999999999951L})
            cases.push_back(near);
    }
    // Some of these are exact ties and others, such as 2.675, only look like ties in decimal. With
    // ties going to the even digit, 1234567890123455 and 1234567890123465 both round to
    // 1.23456789012346e15: the first goes up from an odd 5, the second stays on an even 6.
    for (const long double tie : {0.5L, 1.5L, 2.5L, 12.5L, 0.125L, 0.375L, 2.675L, 2.345L,
                                  1000000000000000.5L, 1234567890123455.0L, 1234567890123465.0L,
                                  100000000000000.5L, 999999999999999.5L, 9999999999999995.0L})
        cases.push_back(tie);
    return cases;
}

} // namespace

// Where the long double shortcuts answer, they answer what printf writes, and so do the
// texts made with them; the shortcuts answer for most numbers.
void TextsTest::fastRoundingMatchesPrintf() {
    const std::vector<long double> cases = roundingCases();
    std::size_t decided = 0;
    for (const long double value : cases) {
        char expected[128];
        // An empty result means the shortcut declines to decide. That is allowed here, so the
        // value is skipped and only the answers given are counted.
        if (const auto digits = FifteenSignificantDigits(value)) {
            ++decided;
            // One digit before the point and 14 after it make the 15 significant digits to
            // compare.
            std::snprintf(expected, sizeof expected, "%.14Le", value);
            char actual[128];
            // Rebuilds the printf layout from the integer and its exponent: 123456789012346 with
            // exponent 15 becomes 1.23456789012346e+15. The digits must fill exactly 15 places, or
            // the text will not match.
            std::snprintf(actual, sizeof actual, "%.1s.%.14se%+03d",
                          std::to_string(digits->digits).c_str(),
                          std::to_string(digits->digits).c_str() + 1, digits->exponent);
            QCOMPARE(QByteArray(actual), QByteArray(expected));
        }
        const auto asDouble = static_cast<double>(value);
        // The general text stands for the number rounded to 15 significant digits.
        for (const long double number : {value, static_cast<long double>(asDouble)}) {
            std::snprintf(expected, sizeof expected, "%.14Le", number);
            const QByteArray text = ::GeneralNumberText(number, QLocale::c()).toLatin1();
            char reread[128];
            // The general text may be fixed or exponential, so it is compared by value: 1.5E20 is
            // read back and printed as 1.50000000000000e+20, the same layout as the expected text.
            std::snprintf(reread, sizeof reread, "%.14Le", std::strtold(text.constData(), nullptr));
            QCOMPARE(QByteArray(reread), QByteArray(expected));
        }
        for (int places = 0; places <= 10; ++places) {
            // The result is the value in units of the last decimal place. For 0.125 with two
            // places, printf writes 0.12 and the expected integer is 12.
            const auto units = NearestScaledInteger(asDouble, places);
            if (!units)
                continue;
            std::snprintf(expected, sizeof expected, "%.*f", places, asDouble);
            QByteArray printed(expected);
            printed.replace('.', "");
            // Removing the point can leave leading zeros, as in 012, which an integer does not
            // print. The last character is kept so that a value rounded to zero still reads 0.
            while (printed.size() > 1 && printed.startsWith('0'))
                printed.remove(0, 1);
            QCOMPARE(QByteArray::number(static_cast<qulonglong>(*units)), printed);
            const QString format = u"%."_s + QString::number(places) + u"f"_s;
            // Negating the value checks the sign without a second table. The minus stays even when
            // the digits round to zero: -0.125 without places gives -0.
            QCOMPARE(FloatFormat::parse(format)->format(-asDouble, QLocale::c()),
                     QString::fromLatin1("-") + QString::fromLatin1(expected));
        }
    }
    // Declined values pass the loop without a digit comparison, so shortcuts that never answered
    // would go unnoticed. Of the 60624 cases, more than 45468 must be decided.
    QVERIFY(decided > cases.size() * 3 / 4);
}

void TextsTest::floatFormat_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("two places") << u"%.2f"_s << 100.0 << u"100.00"_s;
    // The double for 2.345 is slightly above it, so it rounds up. The 12.5 in the next row is an
    // exact tie and goes to the even 12.
    QTest::newRow("rounds") << u"%.2f"_s << 2.345 << u"2.35"_s;
    QTest::newRow("no places") << u"%.0f"_s << 12.5 << u"12"_s;
    QTest::newRow("zero") << u"%.2f"_s << 0.0 << u"0.00"_s;
    QTest::newRow("negative") << u"%.3f"_s << -1.5 << u"-1.500"_s;
    QTest::newRow("ten places") << u"%.10f"_s << 0.1 << u"0.1000000000"_s;
    QTest::newRow("no thousands separator") << u"%.1f"_s << 1234567.0 << u"1234567.0"_s;
    QTest::newRow("default precision") << u"%f"_s << 1.0 << u"1.000000"_s;
    QTest::newRow("width") << u"%8.2f"_s << 3.0 << u"    3.00"_s;
    QTest::newRow("left width") << u"%-6.1f|"_s << 3.0 << u"3.0   |"_s;
    // The zeros go between the sign and the digits, and the sign counts toward the width of six.
    QTest::newRow("zero padding") << u"%06.1f"_s << -3.0 << u"-003.0"_s;
    QTest::newRow("plus sign") << u"%+.1f"_s << 3.0 << u"+3.0"_s;
    QTest::newRow("literal text") << u"%.1f %%"_s << 50.0 << u"50.0 %"_s;
    QTest::newRow("exponent") << u"%.2e"_s << 12345.0 << u"1.23e+04"_s;
}

void TextsTest::floatFormat() {
    QFETCH(QString, format);
    QFETCH(double, value);
    QFETCH(QString, text);
    const auto parsed = FloatFormat::parse(format);
    // Stops the test before the dereference below if the format was refused.
    QVERIFY(parsed);
    QCOMPARE(parsed->format(value, QLocale::c()), text);
}

void TextsTest::floatFormatUsesLocaleSeparator() {
    const QLocale german(QLocale::German, QLocale::Germany);
    QCOMPARE(FloatFormat::parse(u"%.2f"_s)->format(1234.5, german), u"1234,50"_s);
    // The locale's separator must not disturb the padding: the text is still eight characters
    // wide.
    QCOMPARE(FloatFormat::parse(u"%8.2f"_s)->format(-3.0, german), u"   -3,00"_s);
    QCOMPARE(FloatFormat::parse(u"%.2e"_s)->format(12345.0, german), u"1,23e+04"_s);
    QCOMPARE(FloatFormat::parse(u"%.0f"_s)->format(12.0, german), u"12"_s);
}

// The digits and rounding are those of printf in the C locale, for every conversion.
void TextsTest::floatFormatWritesTheDigitsOfPrintf() {
    // Each format takes exactly one double, because the same string is also handed to snprintf
    // with a double argument.
    const char* formats[] = {"%.0f", "%.2f", "%.10f", "%f",   "%.3e",
                             "%E",   "%g",   "%.3G",  "%.0g", "%.50f"};
    const double values[] = {0.5,
                             1.5,
                             2.5,
                             12.5,
                             2.345,
                             0.125,
                             1e-7,
                             123456.789,
                             1e22,
                             1e300,
                             1.7976931348623157e308,
                             0.1,
                             1e-320,
                             -0.0,
                             -2.675,
                             std::numeric_limits<double>::infinity(),
                             std::nan("")};
    for (const char* format : formats) {
        const auto parsed = FloatFormat::parse(QString::fromLatin1(format));
        QVERIFY(parsed);
        for (const double value : values) {
            // The longest text is the largest double with %.50f: 309 integer digits, the point and
            // 50 decimals, 360 characters in all. A larger precision in the list may need a larger
            // buffer.
            std::vector<char> expected(512);
            std::snprintf(expected.data(), expected.size(), format, value);
            QCOMPARE(parsed->format(value, QLocale::c()), QString::fromLatin1(expected.data()));
        }
    }
}

void TextsTest::floatFormatRefuses_data() {
    QTest::addColumn<QString>("format");
    QTest::newRow("empty") << QString();
    QTest::newRow("no conversion") << u"value"_s;
    // A format is applied to a single double, so conversions that want a string, a pointer or a
    // second argument must be refused at parsing.
    QTest::newRow("string conversion") << u"%s"_s;
    QTest::newRow("pointer conversion") << u"%p"_s;
    QTest::newRow("writes count") << u"%n"_s;
    QTest::newRow("two conversions") << u"%.2f %.2f"_s;
    QTest::newRow("star width") << u"%*.2f"_s;
    QTest::newRow("huge width") << u"%999999999.2f"_s;
    // A precision of 50 is accepted in the comparison with printf, so the limit lies somewhere
    // between 50 and 998.
    QTest::newRow("huge precision") << u"%.999f"_s;
    QTest::newRow("lone percent after") << u"%.2f %"_s;
}

void TextsTest::floatFormatRefuses() {
    QFETCH(QString, format);
    QVERIFY(!FloatFormat::parse(format));
}

void TextsTest::tabSeparatedFieldQuoting_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << u"Austria"_s << u"Austria"_s;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("tab") << u"a\tb"_s << u"\"a\tb\""_s;
    QTest::newRow("newline") << u"a\nb"_s << u"\"a\nb\""_s;
    QTest::newRow("carriage return") << u"a\rb"_s << u"\"a\rb\""_s;
    // Quotes inside the value are doubled and the whole field is wrapped in another pair, which
    // lets the parser tell them from the closing quote.
    QTest::newRow("quote") << u"say \"hi\""_s << u"\"say \"\"hi\"\"\""_s;
    // Only the tab separates fields, so a decimal comma needs no quoting.
    QTest::newRow("comma stays") << u"1,5"_s << u"1,5"_s;
}

void TextsTest::tabSeparatedFieldQuoting() {
    QFETCH(QString, value);
    QFETCH(QString, field);
    QCOMPARE(TabSeparatedField(value), field);
}

void TextsTest::tabSeparatedTextRoundTrip() {
    const QList<QStringList> rows{{u"Party"_s, u"Value"_s},
                                  {u"Côte d'Ivoire"_s, u"1.5"_s},
                                  {u"a\tb"_s, u"line\nbreak \"quoted\""_s},
                                  {QString(), u"x"_s}};
    const QString text = TabSeparatedText(
        rows.size(), 2, [&](qsizetype row, int column) { return rows[row][column]; });
    // Every row ends with a newline, the last one included. The null cell of the last row leaves
    // nothing before its tab.
    QCOMPARE(
        text,
        u"Party\tValue\nCôte d'Ivoire\t1.5\n\"a\tb\"\t\"line\nbreak \"\"quoted\"\"\"\n\tx\n"_s);
    // The final newline must not produce an extra empty row. QString compares null and empty as
    // equal, so a null cell may come back as an empty one.
    QCOMPARE(ParseTabSeparatedText(text), rows);
    // Text from elsewhere may end lines with a carriage return and newline, and may lack a line
    // end after the last row.
    QCOMPARE(ParseTabSeparatedText(u"1\t2\r\n3\t4"_s),
             (QList<QStringList>{{u"1"_s, u"2"_s}, {u"3"_s, u"4"_s}}));
}

void TextsTest::htmlTableEscapes() {
    const QString html = HtmlTableText(
        1, 2, [](qsizetype, int column) { return column == 0 ? u"<b>x</b>"_s : u"a & b"_s; });
    QCOMPARE(html, u"<table><tr><td>&lt;b&gt;x&lt;/b&gt;</td><td>a &amp; b</td></tr></table>"_s);
}

void TextsTest::tabSeparatedTableHasHeaderLine() {
    const QStringList header{u"Party"_s, u"Value"_s};
    const QString text = TabSeparatedTable(
        header, 2, [](qsizetype row, int column) { return u"%1.%2"_s.arg(row).arg(column); });
    QCOMPARE(text, u"Party\tValue\n0.0\t0.1\n1.0\t1.1\n"_s);
    // Without rows there is no cell to ask for, so an empty callback is enough and the header line
    // still appears.
    QCOMPARE(TabSeparatedTable(header, 0, {}), u"Party\tValue\n"_s);
}

void TextsTest::valueRanks() {
    const QVariantList values{u"b"_s, QVariant(), 2.5,          qint64(2),  u"B"_s,
                              u"a"_s, qint64(3),  std::nan(""), QVariant(), 2.5};
    // Ranks are dense: equal values share a rank and the next distinct value takes the next
    // number. The two 2.5 both get 3, and the 3 after them gets 4. The explicit return type keeps
    // the lambda from returning copies.
    const std::vector<int> ranks = RankFieldValues(
        values.size(), [&](qsizetype row) -> const QVariant& { return values[row]; });
    // nulls, NaN, 2, 2.5, 3, then texts without regard to case
    QCOMPARE(ranks, (std::vector<int>{6, 0, 3, 2, 6, 5, 4, 1, 0, 3}));

    // Read from one column of cells held row by row, in order or not, the same ranks.
    const QVariantList sorted{QVariant(), qint64(1), u"a"_s, u"A"_s, u"b"_s, u"b"_s, u"c"_s};
    for (const QVariantList& column : {values, sorted}) {
        // Puts a filler cell before each value, so the value of row r sits at index 2r + 1.
        std::vector<QVariant> cells;
        for (const QVariant& value : column)
            cells.insert(cells.end(), {u"other"_s, value});
        const auto at = [&](qsizetype row) -> const QVariant& { return column[row]; };
        // The pointer names the column's cell in the first row and 2 is the step to the next row.
        // This only shows that both ways of reading agree; the expected numbers are fixed by the
        // other comparisons.
        QCOMPARE(RankFieldValues(column.size(), &cells[1], 2), RankFieldValues(column.size(), at));
    }
    QCOMPARE(RankFieldValues(sorted.size(),
                             [&](qsizetype row) -> const QVariant& { return sorted[row]; }),
             (std::vector<int>{0, 1, 2, 2, 3, 3, 4}));
}

// Supplies a main function with a QCoreApplication and no GUI. The moc output is included below
// because the Q_OBJECT class is declared in a source file, not a header.
QTEST_GUILESS_MAIN(TextsTest)
#include "tst_texts.moc"
