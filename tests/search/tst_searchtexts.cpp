#include "TestRegistry.h"

#include "search/SearchTexts.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class SearchTextsTest : public QObject {
    Q_OBJECT
private slots:
    void refusal();
    void errorText();
};

void SearchTextsTest::refusal() {
    QCOMPARE(SearchRefusal(false), u"Please select a variable first!"_s);
    QVERIFY(!SearchRefusal(true));
}

void SearchTextsTest::errorText() {
    const QString text = SearchErrorText(u"no such column: r.Method"_s);
    QCOMPARE(text, QString::fromUtf16(
                       u"Error executing SQL statement.\rError: no such column: r.Method"));
    QCOMPARE(text.count(QChar(13)), 1);
    QVERIFY(!text.contains(QChar(10)));
}

TALVENOR_REGISTER_TEST(SearchTextsTest)
#include "tst_searchtexts.moc"
