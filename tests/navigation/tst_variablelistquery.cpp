/*
 * Checks the query lines built from a DimensionFilter and the rule for italic rows, both as plain
 * functions without a database. VariableListQuery puts out a fixed head, one line for each id that
 * is set, the join with Unit, and the sort order. The head already ends in WHERE, so the first
 * condition that follows must carry no AND, and most of the rows below vary which condition comes
 * first or which ones are left out.
 */
#include "TestRegistry.h"

#include "navigation/VariableList.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Needed for the filter column of the test table.
Q_DECLARE_METATYPE(DimensionFilter)

namespace {

// The expected pieces have to match the produced lines exactly, blanks included, since whole lists
// of strings are compared.
const QString head =
    u"SELECT Variable.*, Unit.Name as UnitName, Unit.Type as UnitType FROM Variable, Unit WHERE "_s;
// Carries the leading AND, so it fits only behind at least one dimension condition.
const QString unitJoin = u" AND Variable.Unit_ID = Unit.ID "_s;
const QString order = u" ORDER BY Variable.[Name]"_s;

} // namespace

class TestVariableListQuery : public QObject {
    Q_OBJECT
private slots:
    void linesForFilter_data() {
        QTest::addColumn<DimensionFilter>("filter");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("category and classification")
            << DimensionFilter{13, 12, -1, -1, -1, -1}
            << QStringList{head, u" CAT_ID = 13"_s, u" AND CLS_ID = 12"_s, unitJoin, order};
        QTest::newRow("category only") << DimensionFilter{38353, -1, -1, -1, -1, -1}
                                       << QStringList{head, u" CAT_ID = 38353"_s, unitJoin, order};
        // Six different ids show that each field lands in its own column; two swapped fields would
        // give the right line count but wrong numbers.
        QTest::newRow("all six in the fixed order") << DimensionFilter{1, 2, 3, 4, 5, 6}
                                                    << QStringList{head,
                                                                   u" CAT_ID = 1"_s,
                                                                   u" AND CLS_ID = 2"_s,
                                                                   u" AND GAS_ID = 3"_s,
                                                                   u" AND MEASURE_ID = 4"_s,
                                                                   u" AND PAR_ID = 5"_s,
                                                                   u" AND AWMS_ID = 6"_s,
                                                                   unitJoin,
                                                                   order};
        QTest::newRow("category with gas")
            << DimensionFilter{1, -1, 3, -1, -1, -1}
            << QStringList{head, u" CAT_ID = 1"_s, u" AND GAS_ID = 3"_s, unitJoin, order};
        QTest::newRow("category with measure")
            << DimensionFilter{1, -1, -1, 4, -1, -1}
            << QStringList{head, u" CAT_ID = 1"_s, u" AND MEASURE_ID = 4"_s, unitJoin, order};
        QTest::newRow("category with parameter")
            << DimensionFilter{1, -1, -1, -1, 5, -1}
            << QStringList{head, u" CAT_ID = 1"_s, u" AND PAR_ID = 5"_s, unitJoin, order};
        QTest::newRow("category with awms")
            << DimensionFilter{1, -1, -1, -1, -1, 6}
            << QStringList{head, u" CAT_ID = 1"_s, u" AND AWMS_ID = 6"_s, unitJoin, order};
        // Without a category the first condition present carries no AND.
        QTest::newRow("no category")
            << DimensionFilter{-1, 2, -1, 4, -1, -1}
            << QStringList{head, u" CLS_ID = 2"_s, u" AND MEASURE_ID = 4"_s, unitJoin, order};
        QTest::newRow("awms only") << DimensionFilter{-1, -1, -1, -1, -1, 6}
                                   << QStringList{head, u" AWMS_ID = 6"_s, unitJoin, order};
        // The join is now the first condition and loses its AND; with unitJoin the text would read
        // "WHERE AND" and the query would fail.
        QTest::newRow("nothing set")
            << DimensionFilter{} << QStringList{head, u" Variable.Unit_ID = Unit.ID "_s, order};
        // Unset is -1, not zero or "false", so a test such as "if (id)" in the builder would
        // wrongly drop this condition.
        QTest::newRow("id zero is set") << DimensionFilter{0, -1, -1, -1, -1, -1}
                                        << QStringList{head, u" CAT_ID = 0"_s, unitJoin, order};
    }
    void linesForFilter() {
        QFETCH(DimensionFilter, filter);
        QFETCH(QStringList, lines);
        QCOMPARE(VariableListQuery(filter), lines);
    }

    void italicsForCsVariables_data() {
        QTest::addColumn<QVariant>("variableType");
        QTest::addColumn<bool>("italic");
        QTest::newRow("CRF_CS_VAR") << QVariant(u"CRF_CS_VAR"_s) << true;
        QTest::newRow("other case") << QVariant(u"crf_cs_var"_s) << false;
        // The comparison is exact: neither case nor surrounding blanks are evened out, so a padded
        // value from the database stays in the normal font.
        QTest::newRow("trailing blank") << QVariant(u"CRF_CS_VAR "_s) << false;
        QTest::newRow("other type") << QVariant(u"CRF_VAR"_s) << false;
        QTest::newRow("empty") << QVariant(QString()) << false;
        // An invalid QVariant, as a row without a value gives, counts as "not italic" and must not
        // raise an error.
        QTest::newRow("null") << QVariant() << false;
    }
    void italicsForCsVariables() {
        QFETCH(QVariant, variableType);
        QFETCH(bool, italic);
        QCOMPARE(DrawsInItalics(variableType), italic);
    }
};

TALVENOR_REGISTER_TEST(TestVariableListQuery)

#include "tst_variablelistquery.moc"
