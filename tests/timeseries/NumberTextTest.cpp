/*
 * Pins down how numbers are written as text, in a general form of up to 15 significant digits and
 * a fixed form with a given number of decimals. Two data tables feed the main checks, one row per
 * case, and separate tests cover extended precision and the decimal separator. The tables write
 * their expected texts with a point.
 */
#include "TestRegistry.h"

#include "timeseries/NumberText.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class NumberTextTest : public QObject {
    Q_OBJECT
private slots:
    void generalForm_data();
    void generalForm();
    void generalFormTakesTheExtendedValue();
    void generalFormUsesTheGivenSeparator();
    void fixedForm_data();
    void fixedForm();
};

void NumberTextTest::generalForm_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0.0 << u"0"_s;
    QTest::newRow("negative zero") << -0.0 << u"0"_s;
    QTest::newRow("whole") << 100.0 << u"100"_s;
    QTest::newRow("fraction") << 12.5 << u"12.5"_s;
    QTest::newRow("negative") << -2.25 << u"-2.25"_s;
    // In doubles 0.1 * 3 is slightly above 0.3 (0.30000000000000004); rounding to 15 digits
    // removes the excess.
    QTest::newRow("product above 0.3") << 0.1 * 3 << u"0.3"_s;
    QTest::newRow("a third, 15 digits") << 1.0 / 3 << u"0.333333333333333"_s;
    QTest::newRow("two thirds, rounded") << 2.0 / 3 << u"0.666666666666667"_s;
    QTest::newRow("smallest fixed") << 0.0001 << u"0.0001"_s;
    QTest::newRow("small fixed") << 0.00012345 << u"0.00012345"_s;
    QTest::newRow("below 0.0001") << 0.00005 << u"5E-5"_s;
    QTest::newRow("below 0.0001, digits") << -0.000012345 << u"-1.2345E-5"_s;
    // The value lies below 0.0001 but rounds up to it at 15 digits, so the choice between plain
    // and exponent form has to follow the rounded value. Chosen from the raw value, it would read
    // 1E-4.
    QTest::newRow("rounds up to 0.0001") << 0.00009999999999999999 << u"0.0001"_s;
    QTest::newRow("tiny") << 1.5e-300 << u"1.5E-300"_s;
    QTest::newRow("15 digits before the point") << 999999999999999.0 << u"999999999999999"_s;
    // The plain form ends at 15 digits before the point: 999999999999999 is still written out, one
    // more switches to the exponent.
    QTest::newRow("16 digits before the point") << 1e15 << u"1E15"_s;
    QTest::newRow("large, rounded") << 123456789012345678.0 << u"1.23456789012346E17"_s;
    QTest::newRow("15 significant digits kept") << 1234.56789012345 << u"1234.56789012345"_s;
    QTest::newRow("16th digit rounded") << 1234.567890123456 << u"1234.56789012346"_s;
}

void NumberTextTest::generalForm()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(GeneralNumberText(value, u'.'), text);
}

void NumberTextTest::generalFormTakesTheExtendedValue()
{
    // 6.5 / 0.95 formed in extended precision rounds to ...790 at 15 digits; the same
    // quotient first rounded to a double would read 6.84210526315789.
    const double factor = 0.95;
    // The L suffix makes the whole division run in long double, as the factor is widened to match.
    const long double quotient = 6.5L / factor;
    // The 15 digits end in a zero, 6.84210526315790, and the general form drops it.
    QCOMPARE(GeneralNumberText(quotient, u'.'), u"6.8421052631579"_s);
    QCOMPARE(GeneralNumberText(static_cast<double>(quotient), u'.'), u"6.84210526315789"_s);
}

void NumberTextTest::generalFormUsesTheGivenSeparator()
{
    QCOMPARE(GeneralNumberText(12.5, u','), u"12,5"_s);
    QCOMPARE(GeneralNumberText(0.000015, u','), u"1,5E-5"_s);
    QCOMPARE(GeneralNumberText(1500.0, u','), u"1500"_s); // no thousands separator
}

void NumberTextTest::fixedForm_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero, 2") << 0.0 << 2 << u"0.00"_s;
    QTest::newRow("whole, 2") << 100.0 << 2 << u"100.00"_s;
    QTest::newRow("no decimals") << 12.75 << 0 << u"13"_s;
    QTest::newRow("rounded, 4") << 3.14159 << 4 << u"3.1416"_s;
    // Unlike the general form, the fixed form keeps trailing zeros up to the number of decimals
    // asked for.
    QTest::newRow("ten decimals") << 0.1 << 10 << u"0.1000000000"_s;
    QTest::newRow("negative") << -1234.5678 << 1 << u"-1234.6"_s;
    QTest::newRow("large, no thousands separator") << 1e20 << 2 << u"100000000000000000000.00"_s;
}

void NumberTextTest::fixedForm()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(FixedNumberText(value, decimals, u'.'), text);
    // The comma case reuses the row's text with its point swapped, which works because no expected
    // text holds a thousands separator. A text without a point, such as 13, stays as it is.
    QCOMPARE(FixedNumberText(value, decimals, u','), QString(text).replace(u'.', u','));
}

TALVENOR_REGISTER_TEST(NumberTextTest)
#include "NumberTextTest.moc"
