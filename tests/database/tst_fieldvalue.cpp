/*
 * Checks the functions that turn a QVariant database cell into text, an integer, a double, an
 * equality answer or a tab-separated output line. Each slot with a partner named _data runs once
 * for every row that the partner adds; the other slots hold their cases inline. The slots share no
 * state, so their order does not matter. The moc include at the end is needed because a Q_OBJECT
 * class is defined in a .cpp file.
 */
#include "TestRegistry.h"

#include "core/Error.h"
#include "database/FieldValue.h"
#include "database/QueryText.h"

#include <QDateTime>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

class FieldValueTest : public QObject {
    Q_OBJECT
private slots:
    void readsCells_data() {
        QTest::addColumn<QVariant>("cell");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("integer");
        QTest::addColumn<double>("number");
        // Null reads as a zero number and as empty text. QString's == treats null and empty
        // strings as equal, so this row does not tell the two apart.
        QTest::newRow("null") << QVariant() << QString() << qint64(0) << 0.0;
        QTest::newRow("whole number")
            << QVariant(qint64(38353)) << u"38353"_s << qint64(38353) << 38353.0;
        QTest::newRow("negative") << QVariant(qint64(-7)) << u"-7"_s << qint64(-7) << -7.0;
        QTest::newRow("fraction") << QVariant(0.1) << u"0.1"_s << qint64(0) << 0.1;
        // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Rounding with qRound64 would
        // give 3 for the first.
        QTest::newRow("half to even, down") << QVariant(2.5) << u"2.5"_s << qint64(2) << 2.5;
        QTest::newRow("half to even, up") << QVariant(3.5) << u"3.5"_s << qint64(4) << 3.5;
        QTest::newRow("digit text") << QVariant(u"2005"_s) << u"2005"_s << qint64(2005) << 2005.0;
    }
    void readsCells() {
        QFETCH(QVariant, cell);
        QFETCH(QString, text);
        QFETCH(qint64, integer);
        QFETCH(double, number);
        QCOMPARE(FieldText(cell), text);
        QCOMPARE(FieldInteger(cell), integer);
        QCOMPARE(FieldFloat(cell), number);
    }

    void readsNumberTextAsNumberOnly() {
        // Spaces around the number are accepted. A fraction written as text is refused as an
        // integer, while a double cell such as 2.5 is rounded.
        QCOMPARE(FieldFloat(QVariant(u" 1.5 "_s)), 1.5);
        QVERIFY_THROWS_EXCEPTION(DatabaseError, FieldInteger(QVariant(u"1.5"_s)));
    }

    void refusesTextThatIsNoNumber() {
        // The whole text must be a number: a parser that stops at the first non-digit would return
        // 1985 here.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, FieldInteger(QVariant(u"1985-87"_s)));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, FieldFloat(QVariant(u"NO"_s)));
        // The largest double lies far above the qint64 limit of about 9.2e18, and NaN has no
        // integer value. A plain cast of either is undefined behaviour in C++, so both must throw.
        QVERIFY_THROWS_EXCEPTION(DatabaseError,
                                 FieldInteger(QVariant(std::numeric_limits<double>::max())));
        QVERIFY_THROWS_EXCEPTION(DatabaseError,
                                 FieldInteger(QVariant(std::numeric_limits<double>::quiet_NaN())));
    }

    void comparesKeys_data() {
        QTest::addColumn<QVariant>("cell");
        QTest::addColumn<QVariant>("key");
        QTest::addColumn<bool>("ignoringCase");
        QTest::addColumn<bool>("exactly");
        QTest::newRow("same text") << QVariant(u"Gg"_s) << QVariant(u"Gg"_s) << true << true;
        QTest::newRow("other case") << QVariant(u"Gg"_s) << QVariant(u"GG"_s) << true << false;
        QTest::newRow("accents kept")
            << QVariant(u"Türkiye"_s) << QVariant(u"Turkiye"_s) << false << false;
        // Case folding has to reach beyond ASCII, or É and é would differ in both modes.
        QTest::newRow("non-ASCII case")
            << QVariant(u"ÉMISSIONS"_s) << QVariant(u"émissions"_s) << true << false;
        QTest::newRow("integer and int") << QVariant(qint64(5)) << QVariant(5) << true << true;
        QTest::newRow("integer and double") << QVariant(qint64(5)) << QVariant(5.0) << true << true;
        // A number equals its digit text even in the case-sensitive comparison.
        QTest::newRow("integer and text")
            << QVariant(qint64(5)) << QVariant(u"5"_s) << true << true;
        QTest::newRow("different numbers") << QVariant(qint64(5)) << QVariant(6) << false << false;
        // Unlike NULL = NULL in SQL, two nulls are equal. Null still differs from 0, although
        // FieldInteger reads it as 0.
        QTest::newRow("null and null") << QVariant() << QVariant() << true << true;
        QTest::newRow("null and zero") << QVariant() << QVariant(0) << false << false;
        QTest::newRow("empty and null") << QVariant(QString(u""_s)) << QVariant() << false << false;
    }
    void comparesKeys() {
        QFETCH(QVariant, cell);
        QFETCH(QVariant, key);
        QFETCH(bool, ignoringCase);
        QFETCH(bool, exactly);
        QCOMPARE(FieldEquals(cell, key, Qt::CaseInsensitive), ignoringCase);
        QCOMPARE(FieldEquals(cell, key, Qt::CaseSensitive), exactly);
    }

    void writesResultLines_data() {
        QTest::addColumn<QVariant>("cell");
        QTest::addColumn<QString>("text");
        QTest::newRow("null") << QVariant() << QString();
        QTest::newRow("empty text") << QVariant(QString(u""_s)) << QString();
        QTest::newRow("integer") << QVariant(qint64(-1234567890123)) << u"-1234567890123"_s;
        QTest::newRow("0.1") << QVariant(0.1) << u"0.1"_s;
        // Doubles are written with the digits needed to read the same value back: sixteen for a
        // third, one for 0.1.
        QTest::newRow("third") << QVariant(1.0 / 3.0) << u"0.3333333333333333"_s;
        QTest::newRow("tiny") << QVariant(1e-300) << u"1e-300"_s;
        QTest::newRow("largest") << QVariant(std::numeric_limits<double>::max())
                                 << u"1.7976931348623157e+308"_s;
        QTest::newRow("whole double") << QVariant(1000.0) << u"1000"_s;
        // Control characters become two-character escapes, so a cell cannot split its column or
        // its line.
        QTest::newRow("tab and newline") << QVariant(u"a\tb\nc\r"_s) << u"a\\tb\\nc\\r"_s;
        // The backslash is doubled, which keeps a real backslash followed by t distinct from an
        // escaped tab.
        QTest::newRow("backslash") << QVariant(u"C:\\t"_s) << u"C:\\\\t"_s;
        QTest::newRow("non-ASCII") << QVariant(u"Türkiye"_s) << u"Türkiye"_s;
    }
    void writesResultLines() {
        QFETCH(QVariant, cell);
        QFETCH(QString, text);
        QCOMPARE(CellText(cell), text);
        // QCOMPARE lets doubles differ by a relative 1e-12 or so; the exact digits are held by the
        // text comparison above.
        if (cell.typeId() == QMetaType::Double)
            QCOMPARE(text.toDouble(), cell.toDouble());
    }

    void writesHeaderAndRows() {
        QueryResult result;
        result.columns = {u"id"_s, u"name"_s, u"value"_s};
        // Cells lie in one flat list, row after row: with three columns, row 1 starts at index 3.
        result.cells = {QVariant(qint64(1)), QVariant(u"a"_s), QVariant(0.5),
                        QVariant(qint64(2)), QVariant(),       QVariant()};
        QCOMPARE(HeaderLine(result), u"id\tname\tvalue\n"_s);
        QCOMPARE(RowLine(result, 0), u"1\ta\t0.5\n"_s);
        // Null cells leave their tabs in place, so the line still has three columns.
        QCOMPARE(RowLine(result, 1), u"2\t\t\n"_s);
    }
};

TALVENOR_REGISTER_TEST(FieldValueTest)

#include "tst_fieldvalue.moc"
