// Message texts as a box shows them: a lone carriage return breaks the line; the names
// the file dialogs give.
#include "app/MessageBoxDialogs.h"
#include "search/SearchTexts.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Each slot ending in _data fills a table, and the slot of the same name then runs once per row.
// The functions under test take and return plain strings, so no window is opened.
class BoxTextTest : public QObject {
    Q_OBJECT
private slots:
    void searchErrorKeepsTheLoneCarriageReturn();
    void shown_data();
    void shown();
    void savedFileTakesTheChosenFiltersEnding_data();
    void savedFileTakesTheChosenFiltersEnding();
};

void BoxTextTest::searchErrorKeepsTheLoneCarriageReturn() {
    const QString text = SearchErrorText(u"no such table: Record"_s);
    QCOMPARE(text, u"Error executing SQL statement.\rError: no such table: Record"_s);
    // The first sentence has 30 characters, at 0 to 29, so the return stands at 30.
    QCOMPARE(text.at(30), QChar(13));
    QCOMPARE(BoxText(text), u"Error executing SQL statement.\nError: no such table: Record"_s);
}

void BoxTextTest::shown_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one line") << u"Please select a variable first!"_s
                              << u"Please select a variable first!"_s;
    QTest::newRow("lone return") << u"a\rb"_s << u"a\nb"_s;
    QTest::newRow("return at the end") << u"a\r"_s << u"a\n"_s;
    // Each return becomes its own break, which keeps the blank line between them.
    QTest::newRow("two returns") << u"a\r\rb"_s << u"a\n\nb"_s;
    // A return already followed by a line feed stays as it is; replacing it would make two breaks
    // of one.
    QTest::newRow("return and line feed") << u"a\r\nb"_s << u"a\r\nb"_s;
    QTest::newRow("line feed") << u"a\nb"_s << u"a\nb"_s;
    QTest::newRow("empty") << QString() << QString();
}

void BoxTextTest::shown() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(BoxText(text), shown);
}

// The file dialogs' answer: a name without the chosen entry's ending gets it.
void BoxTextTest::savedFileTakesTheChosenFiltersEnding_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("saved");
    const QString csv = u"CSV file (*.csv)"_s;
    QTest::newRow("no ending") << u"/d/report"_s << csv << u"/d/report.csv"_s;
    QTest::newRow("its ending") << u"/d/report.csv"_s << csv << u"/d/report.csv"_s;
    // The ending is compared without regard to case, so no second one is added.
    QTest::newRow("its ending in capitals") << u"/d/R.CSV"_s << csv << u"/d/R.CSV"_s;
    // An ending other than the filter's counts as part of the name and is kept.
    QTest::newRow("another ending") << u"/d/report.txt"_s << csv << u"/d/report.txt.csv"_s;
    // The text after the dot is no ending the filter knows, so .xlsx is still added.
    QTest::newRow("a dot in the name")
        << u"/d/1.A fuel 2012"_s << u"Excel workbook (*.xlsx)"_s << u"/d/1.A fuel 2012.xlsx"_s;
    // Matching any one of the entry's patterns is enough, here the second.
    QTest::newRow("several patterns")
        << u"/d/a.htm"_s << u"Pages (*.html *.htm)"_s << u"/d/a.htm"_s;
    QTest::newRow("no filter chosen") << u"/d/report"_s << QString() << u"/d/report"_s;
    // The bare star names no ending, so there is nothing to add.
    QTest::newRow("any file") << u"/d/report"_s << u"All files (*)"_s << u"/d/report"_s;
    // An empty path must stay empty: with .csv added, a cancelled dialog would look like a chosen
    // file.
    QTest::newRow("cancelled") << QString() << csv << QString();
}

void BoxTextTest::savedFileTakesTheChosenFiltersEnding() {
    QFETCH(QString, path);
    QFETCH(QString, filter);
    QFETCH(QString, saved);
    QCOMPARE(PathWithFilterEnding(path, filter), saved);
}

// Runs with a core application alone, so tests added here cannot create widgets.
QTEST_GUILESS_MAIN(BoxTextTest)
#include "tst_boxtext.moc"
