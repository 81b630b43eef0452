/*
 * Checks the profile that ProfileVariable computes for the current variable: value kind, own unit,
 * main fuel match, NCV factor and GWP. IsMainFuelIef first queries the variable's measure and only
 * for a match queries its classification and parent; a GWP query follows for a unit of mass. These
 * queries share the dataset qSearch, so the tests also pin the state in which it is left. Most
 * fields are set anew on each run, but NcvFactor is written only when a fuel matches and otherwise
 * keeps the value of an earlier variable.
 */
#include "TestRegistry.h"

#include "NavigationDatabase.h"
#include "navigation/VariableList.h"
#include "navigation/VariableProfile.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Puts the whole profile into one line, so a single comparison covers each field and a failure
// shows them together. An unset ValueKind prints as nothing, which is why the start values begin
// with a blank.
QString Describe(const VariableProfile& p) {
    return u"%1 own=%2 ief=%3 ncv=%4 factor=%5 co2=%6 gwp=%7"_s
        .arg(p.ValueKind ? ValueKindText(*p.ValueKind) : QString())
        .arg(p.HasOwnUnit)
        .arg(p.MainFuelIef)
        .arg(p.ConvertGcvToNcv)
        .arg(p.NcvFactor)
        .arg(p.CanShowCo2Eq)
        .arg(p.Gwp);
}

} // namespace

class TestVariableProfile : public QObject {
    Q_OBJECT
private slots:
    void startValues() {
        QCOMPARE(Describe(VariableProfile{}), u" own=0 ief=0 ncv=0 factor=0 co2=0 gwp=0"_s);
    }

    // Each case profiles one variable, starting from a profile whose NcvFactor is 0.5,
    // so that a factor left alone shows.
    void profileOfTheVariable_data() {
        QTest::addColumn<qint64>("variable");
        QTest::addColumn<bool>("option");
        QTest::addColumn<QString>("profile");
        QTest::newRow("double, mass with GWP 21")
            << qint64(101) << true << u"DOUBLE own=1 ief=0 ncv=0 factor=0.5 co2=1 gwp=21"_s;
        // A gas whose GWP is null behaves like no gas at all: the GWP falls back to the neutral 1
        // and the CO2-eq display is not offered.
        QTest::newRow("gas without GWP")
            << qint64(102) << true << u"DOUBLE own=1 ief=0 ncv=0 factor=0.5 co2=0 gwp=1"_s;
        QTest::newRow("no gas, not mass")
            << qint64(103) << true << u"DOUBLE own=1 ief=0 ncv=0 factor=0.5 co2=0 gwp=1"_s;
        QTest::newRow("NO UNIT, string values")
            << qint64(104) << true << u"STRING own=0 ief=0 ncv=0 factor=0.5 co2=0 gwp=1"_s;
        QTest::newRow("value type in other case")
            << qint64(106) << true << u"STRING own=1 ief=0 ncv=0 factor=0.5 co2=1 gwp=21"_s;
        // A missing value type is read as STRING and raises no error.
        QTest::newRow("null value type")
            << qint64(107) << true << u"STRING own=0 ief=0 ncv=0 factor=0.5 co2=0 gwp=1"_s;
        QTest::newRow("fuel matches directly")
            << qint64(111) << true << u"DOUBLE own=1 ief=1 ncv=1 factor=0.9 co2=0 gwp=1"_s;
        // The classification itself is not in the fuel table, but its parent is, and the factor
        // 0.95 is taken from there.
        QTest::newRow("fuel matches through the parent")
            << qint64(113) << true << u"DOUBLE own=1 ief=1 ncv=1 factor=0.95 co2=0 gwp=1"_s;
        QTest::newRow("both match, the later wins")
            << qint64(112) << true << u"DOUBLE own=1 ief=1 ncv=1 factor=0.9 co2=0 gwp=1"_s;
        // The query joins the parent with an INNER JOIN, so a classification without a parent
        // yields no row and therefore no match.
        QTest::newRow("fuel without a parent")
            << qint64(114) << true << u"DOUBLE own=1 ief=0 ncv=0 factor=0.5 co2=0 gwp=1"_s;
        QTest::newRow("measure not IEF")
            << qint64(115) << true << u"DOUBLE own=1 ief=0 ncv=0 factor=0.5 co2=1 gwp=21"_s;
        QTest::newRow("no fuel matches")
            << qint64(116) << true << u"DOUBLE own=1 ief=0 ncv=0 factor=0.5 co2=0 gwp=1"_s;
        QTest::newRow("identifier in lower case")
            << qint64(117) << true << u"DOUBLE own=1 ief=0 ncv=0 factor=0.5 co2=0 gwp=1"_s;
        // The option affects only ConvertGcvToNcv. The match and its factor 0.9 are still
        // recorded, so the option can be turned on later without profiling again.
        QTest::newRow("option unchecked")
            << qint64(111) << false << u"DOUBLE own=1 ief=1 ncv=0 factor=0.9 co2=0 gwp=1"_s;
        // The fuel match and the CO2-eq display are independent of each other, and one variable
        // can have both.
        QTest::newRow("fuel IEF of a mass")
            << qint64(118) << true << u"DOUBLE own=1 ief=1 ncv=1 factor=0.9 co2=1 gwp=21"_s;
    }
    void profileOfTheVariable() {
        QFETCH(qint64, variable);
        QFETCH(bool, option);
        QFETCH(QString, profile);
        NavigationDatabase db;
        QVERIFY(db.clickNode(5)); // every variable that has a unit
        QVERIFY(db.selectVariable(variable));
        VariableProfile computed;
        // 0.5 is no factor of the table, so finding it afterwards proves that the field was not
        // written.
        computed.NcvFactor = 0.5;
        ProfileVariable(computed, db.dm().qrVars, db.dm().qSearch, option);
        QCOMPARE(Describe(computed), profile);
    }

    // The state the shared working dataset is left in.
    void searchDatasetAfterProfiling_data() {
        QTest::addColumn<qint64>("variable");
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("lastLine");
        const QString measure = u"WHERE VARIABLE.ID = "_s;
        const QString gwp = u"SELECT GWP FROM DIMENSIONINSTANCE WHERE GWP IS NOT NULL AND ID = "_s;
        // The first 21 is the ID of the gas, the value checked further down is its GWP, which
        // happens to be 21 too.
        QTest::newRow("GWP found") << qint64(101) << true << 1 << gwp + u"21"_s;
        // The condition GWP IS NOT NULL filters the row out, so the dataset is open but empty.
        // That differs from the rows below, where no GWP query runs and the dataset is left
        // closed.
        QTest::newRow("GWP null") << qint64(102) << true << 0 << gwp + u"22"_s;
        QTest::newRow("not mass") << qint64(103) << false << 0 << measure + u"103"_s;
        // Two queries have run here, but both end in the same WHERE line, so the last line alone
        // does not tell them apart.
        QTest::newRow("IEF, not mass") << qint64(111) << false << 0 << measure + u"111"_s;
    }
    void searchDatasetAfterProfiling() {
        QFETCH(qint64, variable);
        QFETCH(bool, open);
        QFETCH(int, rows);
        QFETCH(QString, lastLine);
        NavigationDatabase db;
        QVERIFY(db.clickNode(5)); // every variable that has a unit
        QVERIFY(db.selectVariable(variable));
        VariableProfile profile;
        ProfileVariable(profile, db.dm().qrVars, db.dm().qSearch, true);
        const Dataset& search = db.dm().qSearch;
        QCOMPARE(search.isOpen(), open);
        QCOMPARE(search.recordCount(), rows);
        QCOMPARE(search.sql().last(), lastLine);
        if (rows == 1)
            QCOMPARE(search.asFloat(u"GWP"_s), 21.0);
    }

    void mainFuelQueries() {
        NavigationDatabase db;
        QVERIFY(db.clickNode(5)); // every variable that has a unit
        Dataset& search = db.dm().qSearch;
        // The text left behind is still the measure query, which shows that the second query is
        // skipped when the measure does not fit.
        std::optional<double> factor = IsMainFuelIef(115, search); // measure is not IEF
        QVERIFY(!factor);
        QCOMPARE(
            search.sql(),
            (QStringList{
                u"SELECT DIMENSIONINSTANCE.DIM_INST_UID "_s,
                u"FROM VARIABLE INNER JOIN DIMENSIONINSTANCE ON VARIABLE.MEASURE_ID = DIMENSIONINSTANCE.ID "_s,
                u"WHERE VARIABLE.ID = 115"_s}));

        // The same dataset is used again, so the old lines have to be replaced and not added to;
        // the full comparison below would show leftovers.
        factor = IsMainFuelIef(111, search);
        QVERIFY(factor);
        QCOMPARE(
            search.sql(),
            (QStringList{
                u"SELECT DIMENSIONINSTANCE.DIM_INST_UID, ParentDI.DIM_INST_UID as ParentDI_UID "_s,
                u"FROM (VARIABLE INNER JOIN DIMENSIONINSTANCE ON VARIABLE.CLS_ID = DIMENSIONINSTANCE.ID) "_s,
                u"INNER JOIN DIMENSIONINSTANCE AS ParentDI ON DIMENSIONINSTANCE.DIM_INST_ID = ParentDI.ID "_s,
                u"WHERE VARIABLE.ID = 111"_s}));
        QCOMPARE(*factor, 0.9);
        // The search dataset is closed after the lookup, also when a factor was found.
        QVERIFY(!search.isOpen());

        // No variable has the ID 0, so the query gives no row and the answer is "no match", not an
        // error.
        QVERIFY(!IsMainFuelIef(0, search)); // an empty list reads as 0
    }

    void emptyListProfilesWithoutError() {
        NavigationDatabase db;
        QVERIFY(db.clickNode(3));
        db.dm().qrVars.close(); // a list that failed to open
        VariableProfile profile;
        // Values left from an earlier variable. They must be reset to 1 and false, or a search on
        // an empty list would go on converting with GWP 21.
        profile.Gwp = 21;
        profile.CanShowCo2Eq = true;
        ProfileVariable(profile, db.dm().qrVars, db.dm().qSearch, true);
        QCOMPARE(Describe(profile), u"STRING own=0 ief=0 ncv=0 factor=0 co2=0 gwp=1"_s);
        // Reading the ID from the closed list gives 0, and the measure query still runs with it.
        QCOMPARE(db.dm().qSearch.sql().last(), u"WHERE VARIABLE.ID = 0"_s);
    }

    // The profile follows the list's current variable: after a tree click and after
    // a move in the list, a search works on the profile of the variable it searches.
    void profileFollowsTheCurrentVariable() {
        NavigationDatabase db;
        VariableProfile profile;
        bool option = true;
        // The lambda reads option by reference, so each later row change profiles with the value
        // the variable has at that moment. The connection is made before the first click, so that
        // click is already covered.
        QObject::connect(&db.dm().qrVars, &Dataset::currentRowChanged, &db.dm().qrVars, [&] {
            ProfileVariable(profile, db.dm().qrVars, db.dm().qSearch, option);
        });

        QVERIFY(db.clickNode(9)); // Emissions liquid (mass, GWP 21), IEF liquid fuels, ...
        QCOMPARE(db.dm().qrVars.asInteger(u"ID"_s), 115);
        QCOMPARE(Describe(profile), u"DOUBLE own=1 ief=0 ncv=0 factor=0 co2=1 gwp=21"_s);

        // No click happens here: moving the current row is enough to send the signal and profile
        // again.
        db.dm().qrVars.next(); // a keyboard move to IEF liquid fuels
        QCOMPARE(db.dm().qrVars.asInteger(u"ID"_s), 111);
        QCOMPARE(Describe(profile), u"DOUBLE own=1 ief=1 ncv=1 factor=0.9 co2=0 gwp=1"_s);

        // The search takes the option as it stands when it runs.
        option = false;
        // Changing the option moves no row and so sends no signal. This call brings the flag up to
        // date in both directions, without a query, for a variable that is already known as a main
        // fuel.
        TakeGcvToNcvOption(profile, option);
        QVERIFY(!profile.ConvertGcvToNcv);
        TakeGcvToNcvOption(profile, true);
        QVERIFY(profile.ConvertGcvToNcv);

        QVERIFY(db.clickNode(3)); // Activity data first: no unit of mass, no fuel
        QCOMPARE(db.dm().qrVars.asInteger(u"ID"_s), 103);
        // The factor 0.9 is a leftover from variable 111, since 103 has no fuel match. Read
        // NcvFactor only together with MainFuelIef or ConvertGcvToNcv, which are both reset here.
        QCOMPARE(Describe(profile), u"DOUBLE own=1 ief=0 ncv=0 factor=0.9 co2=0 gwp=1"_s);
    }
};

TALVENOR_REGISTER_TEST(TestVariableProfile)

#include "tst_variableprofile.moc"
