// Message texts as a box shows them: a lone carriage return breaks the line.
#include "app/MessageBoxDialogs.h"
#include "search/SearchTexts.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class BoxTextTest : public QObject {
    Q_OBJECT
private slots:
    void searchErrorKeepsTheLoneCarriageReturn();
    void shown_data();
    void shown();
};

void BoxTextTest::searchErrorKeepsTheLoneCarriageReturn() {
    const QString text = SearchErrorText(u"no such table: Record"_s);
    QCOMPARE(text, u"Error executing SQL statement.\rError: no such table: Record"_s);
    QCOMPARE(text.at(30), QChar(13));
    QCOMPARE(boxText(text), u"Error executing SQL statement.\nError: no such table: Record"_s);
}

void BoxTextTest::shown_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one line") << u"Please select a variable first!"_s
                              << u"Please select a variable first!"_s;
    QTest::newRow("lone return") << u"a\rb"_s << u"a\nb"_s;
    QTest::newRow("return at the end") << u"a\r"_s << u"a\n"_s;
    QTest::newRow("two returns") << u"a\r\rb"_s << u"a\n\nb"_s;
    QTest::newRow("return and line feed") << u"a\r\nb"_s << u"a\r\nb"_s;
    QTest::newRow("line feed") << u"a\nb"_s << u"a\nb"_s;
    QTest::newRow("empty") << QString() << QString();
}

void BoxTextTest::shown() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(boxText(text), shown);
}

QTEST_GUILESS_MAIN(BoxTextTest)
#include "tst_boxtext.moc"
