/*
 * Checks the search over variable names. The names are folded once by FoldedForFilter, the typed
 * text is split into words by VariableNameFilter, and a name matches when it contains each word
 * somewhere. MatchingNames applies the filter to a list of names that are already folded and
 * returns row indexes, so callers must fold the names first and can map the result back to their
 * rows.
 */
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
        // Blanks alone give no words, and a filter without words lets every name through.
        QTest::newRow("nothing typed") << u"  "_s << diesel << true;
        QTest::newRow("words in any order") << u"1.a.3 co2 diesel"_s << diesel << true;
        QTest::newRow("every word needed") << u"co2 gasoline"_s << diesel << false;
        QTest::newRow("case") << u"DIESEL OIL"_s << diesel << true;
        // Accents are dropped from both sides, so "dïesel" is searched as "diesel".
        QTest::newRow("accent typed, none in the name") << u"dïesel"_s << diesel << true;
        QTest::newRow("accent in the name, none typed")
            << u"cote d'ivoire"_s << u"Côte d'Ivoire: CH4"_s << true;
        QTest::newRow("part of a word") << u"transport"_s << diesel << true;
        // The dots stay in the folded name: "1a3" does not occur in "1.a.3.b", while "1.a.3" does.
        QTest::newRow("punctuation counts") << u"1a3"_s << diesel << false;
        QTest::newRow("tabs and several blanks") << u"\tco2   road "_s << diesel << true;
    }
    void matches() {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(bool, matches);
        QCOMPARE(VariableNameFilter(typed).matches(FoldedForFilter(name)), matches);
    }

    // Folded as a whole string is folded: decomposed, marks left out, case folded; the
    // fast handling of ASCII text must not change that anywhere.
    void foldingAsTheWholeText_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("ASCII") << u"1.A.3.b Road TRANSPORTATION, CO2 [kt]"_s;
        QTest::newRow("accents between ASCII") << u"Côte d'Ivoire, Türkiye, ÉMISSIONS"_s;
        QTest::newRow("a mark after an ASCII letter") << u"Co\u0302te d'Ivoire"_s;
        // Compatibility decomposition turns these into plain characters: the ligature U+FB01 into
        // "fi", the circled one into "1" and the full-width letter into "A", which is then case
        // folded.
        QTest::newRow("compatibility forms") << u"\u0132sselmeer \uFB01eld \u2460 \uFF21"_s;
        QTest::newRow("Greek and Cyrillic") << u"ΣΊΣΥΦΟΣ Россия"_s;
        QTest::newRow("astral and sharp s") << u"Stra\u00DFe \U0001D400"_s;
    }
    void foldingAsTheWholeText() {
        QFETCH(QString, name);
        // The slow reference way: decompose the whole text, drop the non-spacing marks, fold the
        // case last. The faster function has to agree with it for each row.
        const QString decomposed = name.normalized(QString::NormalizationForm_KD);
        QString letters;
        for (const QChar c : decomposed)
            if (c.category() != QChar::Mark_NonSpacing)
                letters.append(c);
        QCOMPARE(FoldedForFilter(name), letters.toCaseFolded());
        QCOMPARE(FoldedForFilter(name), FoldedForFilter(name)); // the cache changes nothing
    }

    void matchingNamesKeepTheirOrder() {
        const QStringList names{FoldedForFilter(u"N2O emissions"_s),
                                FoldedForFilter(u"CO2 emissions"_s), FoldedForFilter(u"Activity"_s),
                                FoldedForFilter(u"CO2 removals"_s)};
        // The result holds positions in the given list, ascending: "co2" occurs in the names at 1
        // and 3.
        QCOMPARE(MatchingNames(names, VariableNameFilter(u"co2"_s)),
                 (std::vector<qsizetype>{1, 3}));
        QCOMPARE(MatchingNames(names, VariableNameFilter(QString())).size(), size_t(4));
    }
};

TALVENOR_REGISTER_TEST(TestVariableNameFilter)
#include "tst_variablenamefilter.moc"
