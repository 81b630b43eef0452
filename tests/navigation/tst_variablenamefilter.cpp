#include "TestRegistry.h"

#include "navigation/VariableNameFilter.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestVariableNameFilter : public QObject {
    Q_OBJECT
private slots:
    void matches_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("matches");
        const QString diesel = u"1.A.3.b Road transportation, Diesel oil, CO2 emissions"_s;
        QTest::newRow("nothing typed") << u"  "_s << diesel << true;
        QTest::newRow("words in any order") << u"1.a.3 co2 diesel"_s << diesel << true;
        QTest::newRow("every word needed") << u"co2 gasoline"_s << diesel << false;
        QTest::newRow("case") << u"DIESEL OIL"_s << diesel << true;
        QTest::newRow("accent typed, none in the name") << u"dïesel"_s << diesel << true;
        QTest::newRow("accent in the name, none typed")
            << u"cote d'ivoire"_s << u"Côte d'Ivoire: CH4"_s << true;
        QTest::newRow("part of a word") << u"transport"_s << diesel << true;
        QTest::newRow("punctuation counts") << u"1a3"_s << diesel << false;
        QTest::newRow("tabs and several blanks") << u"\tco2   road "_s << diesel << true;
    }
    void matches() {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(bool, matches);
        QCOMPARE(VariableNameFilter(typed).matches(FoldedForFilter(name)), matches);
    }

    void matchingNamesKeepTheirOrder() {
        const QStringList names{FoldedForFilter(u"N2O emissions"_s),
                                FoldedForFilter(u"CO2 emissions"_s), FoldedForFilter(u"Activity"_s),
                                FoldedForFilter(u"CO2 removals"_s)};
        QCOMPARE(MatchingNames(names, VariableNameFilter(u"co2"_s)),
                 (std::vector<qsizetype>{1, 3}));
        QCOMPARE(MatchingNames(names, VariableNameFilter(QString())).size(), size_t(4));
    }
};

TALVENOR_REGISTER_TEST(TestVariableNameFilter)
#include "tst_variablenamefilter.moc"
