/*
 * Checks the wording of the search's messages by calling the text functions directly, with neither
 * window nor database: the refusal without a selected variable, the text for a failed statement
 * and the status line.
 */
#include "TestRegistry.h"

#include "search/SearchStatusText.h"
#include "search/SearchTexts.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class SearchTextsTest : public QObject {
    Q_OBJECT
private slots:
    void refusal();
    void errorText();
    void statusText_data();
    void statusText();
};

// With a variable selected the result tests as false, meaning there is nothing to refuse.
void SearchTextsTest::refusal() {
    QCOMPARE(SearchRefusal(false), u"Please select a variable first!"_s);
    QVERIFY(!SearchRefusal(true));
}

void SearchTextsTest::errorText() {
    const QString text = SearchErrorText(u"no such column: r.Method"_s);
    QCOMPARE(text, QString::fromUtf16(
                       u"Error executing SQL statement.\rError: no such column: r.Method"));
    // The two lines are parted by a single carriage return (13) with no line feed (10).
    QCOMPARE(text.count(QChar(13)), 1);
    QVERIFY(!text.contains(QChar(10)));
}

// Only 1 takes the singular; 0 takes the plural, and 1234 is written without a thousands
// separator.
void SearchTextsTest::statusText_data() {
    QTest::addColumn<qsizetype>("rows");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << qsizetype(0)
                          << u"0 rows of CH4 emissions. Party: Côte d'Ivoire, inventory "
                             u"year: ALL, submission year: 2012."_s;
    QTest::newRow("one") << qsizetype(1)
                         << u"1 row of CH4 emissions. Party: Côte d'Ivoire, inventory "
                            u"year: ALL, submission year: 2012."_s;
    QTest::newRow("many") << qsizetype(1234)
                          << u"1234 rows of CH4 emissions. Party: Côte d'Ivoire, inventory "
                             u"year: ALL, submission year: 2012."_s;
}

void SearchTextsTest::statusText() {
    QFETCH(qsizetype, rows);
    QFETCH(QString, text);
    // A name holding a placeholder stays as it stands.
    QCOMPARE(
        NormalSearchStatusText(rows, u"CH4 emissions"_s, {u"Côte d'Ivoire"_s, u"ALL"_s, u"2012"_s}),
        text);
    // Filling the places one after another with arg() would fail here, as a later call would
    // replace the %1 brought in by the name.
    QCOMPARE(NormalSearchStatusText(2, u"%1 of %2"_s, {u"ALL"_s, u"ALL"_s, u"ALL"_s}),
             u"2 rows of %1 of %2. Party: ALL, inventory year: ALL, submission year: ALL."_s);
}

TALVENOR_REGISTER_TEST(SearchTextsTest)
#include "tst_searchtexts.moc"
