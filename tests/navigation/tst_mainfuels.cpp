/*
 * Checks the factor found for a pair of identifiers, the variable's own and its parent's, plus one
 * fixed measure identifier. The rows call MainFuelNcvFactor directly, without a database, and a
 * zero in the factor column stands for an empty optional.
 */
#include "TestRegistry.h"

#include "navigation/VariableProfile.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString gas0B9C = u"{0B9C0386-0ECB-4D85-9306-B8E3CBDE35A2}"_s;    // 0.95, first
const QString liquid4CBB = u"{4CBBE0A7-D555-43F3-9ECE-5873AFBAB19B}"_s; // 0.9, third
const QString fuel0A51 = u"{0A513EFF-55E9-4530-A469-787D7B550DB6}"_s;   // 0.95, last

} // namespace

class TestMainFuels : public QObject {
    Q_OBJECT
private slots:
    void ncvFactor_data() {
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<double>("factor"); // 0 for no match
        QTest::newRow("own 0.9") << liquid4CBB << u"{00000000-0000-0000-0000-000000000000}"_s
                                 << 0.9;
        QTest::newRow("parent 0.95")
            << u"{11111111-1111-1111-1111-111111111111}"_s << gas0B9C << 0.95;
        // Both identifiers match here. The position in the table decides, not which argument
        // matched: first row (0.95) against third (0.9) gives 0.9, and the next case, third
        // against last, gives 0.95.
        QTest::newRow("both, later row wins") << gas0B9C << liquid4CBB << 0.9;
        QTest::newRow("both, later row wins the other way") << liquid4CBB << fuel0A51 << 0.95;
        QTest::newRow("none") << u"{11111111-1111-1111-1111-111111111111}"_s << QString() << 0.0;
        QTest::newRow("lower case is no match") << liquid4CBB.toLower() << QString() << 0.0;
        // mid(1, 36) cuts off the two braces and keeps the 36 characters between them, so the
        // braces are part of the comparison.
        QTest::newRow("without braces is no match") << liquid4CBB.mid(1, 36) << QString() << 0.0;
        QTest::newRow("both empty") << QString() << QString() << 0.0;
    }
    void ncvFactor() {
        QFETCH(QString, own);
        QFETCH(QString, parent);
        QFETCH(double, factor);
        const std::optional<double> found = MainFuelNcvFactor(own, parent);
        // No match must be an empty optional, not a contained 0.0, because a caller tells the two
        // apart by has_value().
        QCOMPARE(found.has_value(), factor != 0.0);
        if (found)
            QCOMPARE(*found, factor);
    }

    void iefMeasure() { QCOMPARE(IefMeasureUid(), u"{27B4252E-5E70-4786-B734-4AA0F8820EB0}"_s); }
};

TALVENOR_REGISTER_TEST(TestMainFuels)

#include "tst_mainfuels.moc"
