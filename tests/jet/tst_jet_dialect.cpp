// The Jet semantics of the engine: text order and equality, '+', round, parameters,
// UNION order, names without regard to case, and refusal of everything but reading.
#include "RowTexts.h"
#include "core/Error.h"
#include "jet/Dialect.h"
#include "jet/JetRound.h"
#include "jet/SqliteEngine.h"

#include <QtTest>

#include <cfloat>

namespace {

// An engine over tables made as the import makes them (text columns in the Jet
// collation), then closed for writing.
std::unique_ptr<jet::SqliteEngine> engineWith(const QStringList& statements) {
    auto engine = std::make_unique<jet::SqliteEngine>(jet::CreateJetDatabase());
    for (const QString& statement : statements)
        jet::Execute(engine->handle(), statement.toUtf8().toStdString());
    engine->makeReadOnly();
    return engine;
}

std::unique_ptr<jet::SqliteEngine> partyEngine() {
    return engineWith({
        QStringLiteral("CREATE TABLE Party (id INTEGER, name TEXT COLLATE JET, code TEXT COLLATE "
                       "JET, version INTEGER)"),
        QStringLiteral(
            "INSERT INTO Party VALUES (1, 'Zambia', 'ZM', 1), (2, 'Türkiye', 'TR', 2), (3, "
            "'Turkey', 'tr', NULL),"
            " (4, 'Turkiye', 'TJ', 4), (5, 'austria', 't/TJ', 5), (6, 'Åland', 'AX', 6)"),
    });
}

} // namespace

class TestJetDialect : public QObject {
    Q_OBJECT
private slots:
    void textOrder();
    void textEquality_data();
    void textEquality();
    void distinctAgreesWithEquality();
    void plusJoinsTexts_data();
    void plusJoinsTexts();
    void plusRewrite_data();
    void plusRewrite();
    void roundHalvesToEven_data();
    void roundHalvesToEven();
    void roundInStatement();
    void parameters();
    void missingParameter();
    void missingNamesFailTheStatement_data();
    void missingNamesFailTheStatement();
    void namesIgnoreCase();
    void unionRowsSorted();
    void writesRefused_data();
    void writesRefused();
};

void TestJetDialect::textOrder() {
    const auto engine = partyEngine();
    QCOMPARE(ColumnTexts(engine->query(QStringLiteral("SELECT name FROM Party ORDER BY name"))),
             (QStringList{QStringLiteral("Åland"), QStringLiteral("austria"),
                          QStringLiteral("Turkey"), QStringLiteral("Turkiye"),
                          QStringLiteral("Türkiye"), QStringLiteral("Zambia")}));
    // Punctuation counts: "t/TJ" sorts before "TJ".
    QCOMPARE(ColumnTexts(engine->query(
                 QStringLiteral("SELECT code FROM Party WHERE code LIKE 't%' ORDER BY code"))),
             (QStringList{QStringLiteral("t/TJ"), QStringLiteral("TJ"), QStringLiteral("TR"),
                          QStringLiteral("tr")}));
}

void TestJetDialect::textEquality_data() {
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("case ignored") << QStringLiteral("name = 'ZAMBIA'")
                                  << QStringList{QStringLiteral("Zambia")};
    QTest::newRow("accents kept") << QStringLiteral("name = 'turkiye'")
                                  << QStringList{QStringLiteral("Turkiye")};
    QTest::newRow("accented") << QStringLiteral("name = 'TÜRKIYE'")
                              << QStringList{QStringLiteral("Türkiye")};
    QTest::newRow("not equal") << QStringLiteral("code <> 'TR' AND id < 5")
                               << QStringList{QStringLiteral("Zambia"), QStringLiteral("Turkiye")};
}

void TestJetDialect::textEquality() {
    QFETCH(QString, condition);
    QFETCH(QStringList, names);
    const auto engine = partyEngine();
    QCOMPARE(ColumnTexts(engine->query(QStringLiteral("SELECT name FROM Party WHERE ") + condition +
                                       QStringLiteral(" ORDER BY id"))),
             names);
}

void TestJetDialect::distinctAgreesWithEquality() {
    const auto engine = partyEngine();
    // "TR" and "tr" are one value for Jet.
    QCOMPARE(engine->query(QStringLiteral("SELECT DISTINCT code FROM Party WHERE code LIKE 'tr'"))
                 .rowCount(),
             1);
    QCOMPARE(
        engine
            ->query(QStringLiteral(
                "SELECT code FROM Party WHERE id = 2 UNION SELECT code FROM Party WHERE id = 3"))
            .rowCount(),
        1);
}

void TestJetDialect::plusJoinsTexts_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("text + literal + text")
        << QStringLiteral("code + ' - ' + name")
        << QStringList{QStringLiteral("ZM - Zambia"), QStringLiteral("TR - Türkiye"),
                       QStringLiteral("tr - Turkey")};
    QTest::newRow("null gives null")
        << QStringLiteral("name + '-v' + version")
        << QStringList{QStringLiteral("Zambia-v1"), QStringLiteral("Türkiye-v2"),
                       QStringLiteral("<null>")};
    QTest::newRow("numbers still add")
        << QStringLiteral("id + version")
        << QStringList{QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("<null>")};
}

void TestJetDialect::plusJoinsTexts() {
    QFETCH(QString, expression);
    QFETCH(QStringList, values);
    const auto engine = partyEngine();
    QCOMPARE(ColumnTexts(engine->query(QStringLiteral("SELECT ") + expression +
                                       QStringLiteral(" FROM Party WHERE id <= 3 ORDER BY id"))),
             values);
}

void TestJetDialect::plusRewrite_data() {
    QTest::addColumn<QString>("jet");
    QTest::addColumn<QString>("adapted");
    QTest::newRow("literal after") << QStringLiteral("a + 'x'") << QStringLiteral("a || 'x'");
    QTest::newRow("literal before") << QStringLiteral("'x'+b") << QStringLiteral("'x'||b");
    QTest::newRow("plus inside a literal")
        << QStringLiteral("'a+b' + c") << QStringLiteral("'a+b' || c");
    QTest::newRow("quoted literal")
        << QStringLiteral("'it''s' + c") << QStringLiteral("'it''s' || c");
    QTest::newRow("bracketed name") << QStringLiteral("[a+b] + 1") << QStringLiteral("[a+b] + 1");
    QTest::newRow("comment") << QStringLiteral("a + 1 -- + 'x'")
                             << QStringLiteral("a + 1 -- + 'x'");
    QTest::newRow("final semicolon")
        << QStringLiteral("SELECT 1;  ") << QStringLiteral("SELECT 1  ");
}

void TestJetDialect::plusRewrite() {
    QFETCH(QString, jet);
    QFETCH(QString, adapted);
    QCOMPARE(jet::AdaptStatement(jet).text, adapted);
}

void TestJetDialect::roundHalvesToEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("places");
    QTest::addColumn<double>("rounded");
    QTest::newRow("2.5") << 2.5 << 0 << 2.0;
    QTest::newRow("3.5") << 3.5 << 0 << 4.0;
    QTest::newRow("-2.5") << -2.5 << 0 << -2.0;
    QTest::newRow("0.125 to 2") << 0.125 << 2 << 0.12;
    QTest::newRow("0.375 to 2") << 0.375 << 2 << 0.38;
    QTest::newRow("2.675 is below the half") << 2.675 << 2 << 2.67;
    QTest::newRow("1.005 is below the half") << 1.005 << 2 << 1.0;
    QTest::newRow("above the half") << 2.5000001 << 0 << 3.0;
    QTest::newRow("many places") << 1.0 / 3.0 << 10 << 0.3333333333;
}

void TestJetDialect::roundHalvesToEven() {
    QFETCH(double, value);
    QFETCH(int, places);
    QFETCH(double, rounded);
    QCOMPARE(jet::RoundHalfEven(value, places).value(), rounded);
}

void TestJetDialect::roundInStatement() {
    const auto engine = engineWith({});
    const QueryResult result = engine->query(
        QStringLiteral("SELECT round(2.5), round(0.125, 2), round(7, 1), round(NULL, 2)"));
    QCOMPARE(result.at(0, 0).toDouble(), 2.0);
    QCOMPARE(result.at(0, 1).toDouble(), 0.12);
    QCOMPARE(result.at(0, 2).toLongLong(), 7);
    QVERIFY(result.at(0, 3).isNull());
    QVERIFY_THROWS_EXCEPTION(DatabaseError, engine->query(QStringLiteral("SELECT round(1.5, -1)")));
}

void TestJetDialect::parameters() {
    const auto engine = partyEngine();
    // Bound as text, never pasted: a quote in the value is just a character.
    const QueryParameters parameters{{QStringLiteral("Name"), QStringLiteral("zambia")},
                                     {QStringLiteral("Other"), QStringLiteral("x' OR '1'='1")}};
    const QueryResult result = engine->query(
        QStringLiteral("SELECT id FROM Party WHERE name = :name OR name = :OTHER"), parameters);
    QCOMPARE(ColumnTexts(result), QStringList{QStringLiteral("1")});
}

void TestJetDialect::missingParameter() {
    const auto engine = partyEngine();
    try {
        engine->query(QStringLiteral("SELECT id FROM Party WHERE name = :Name"));
        QFAIL("a statement without its parameter's value ran");
    } catch (const DatabaseError& error) {
        QCOMPARE(error.text(),
                 QStringLiteral("No value given for one or more required parameters."));
    }
}

void TestJetDialect::missingNamesFailTheStatement_data() {
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("message");
    QTest::newRow("table") << QStringLiteral("SELECT * FROM Nowhere")
                           << QStringLiteral("no such table: Nowhere");
    QTest::newRow("column") << QStringLiteral("SELECT colour FROM Party")
                            << QStringLiteral("no such column: colour");
}

void TestJetDialect::missingNamesFailTheStatement() {
    QFETCH(QString, statement);
    QFETCH(QString, message);
    const auto engine = partyEngine();
    try {
        engine->query(statement);
        QFAIL("the statement ran");
    } catch (const DatabaseError& error) {
        QCOMPARE(error.text(), message);
    }
    QCOMPARE(engine->query(QStringLiteral("SELECT count(*) FROM Party")).at(0, 0).toLongLong(), 6);
}

void TestJetDialect::namesIgnoreCase() {
    const auto engine = partyEngine();
    QCOMPARE(engine->query(QStringLiteral("select [NAME] from PARTY where [Id] = 1"))
                 .at(0, 0)
                 .toString(),
             QStringLiteral("Zambia"));
}

void TestJetDialect::unionRowsSorted() {
    const auto engine = partyEngine();
    const QueryResult result =
        engine->query(QStringLiteral("SELECT name, id FROM Party WHERE id > 3\n\nUNION\n\nSELECT "
                                     "name, id FROM Party WHERE id <= 3"));
    QCOMPARE(ColumnTexts(result),
             (QStringList{QStringLiteral("Åland"), QStringLiteral("austria"),
                          QStringLiteral("Turkey"), QStringLiteral("Turkiye"),
                          QStringLiteral("Türkiye"), QStringLiteral("Zambia")}));
    // An ORDER BY of its own is kept.
    const QueryResult ordered =
        engine->query(QStringLiteral("SELECT id FROM Party WHERE id > 4 UNION SELECT id FROM Party "
                                     "WHERE id < 3 ORDER BY id DESC"));
    QCOMPARE(ColumnTexts(ordered), (QStringList{QStringLiteral("6"), QStringLiteral("5"),
                                                QStringLiteral("2"), QStringLiteral("1")}));
    // UNION ALL is not sorted; a UNION inside parentheses does not sort the whole.
    QVERIFY(!jet::AdaptStatement(QStringLiteral("SELECT 2 UNION ALL SELECT 1")).needsUnionOrder);
    QVERIFY(
        !jet::AdaptStatement(QStringLiteral("SELECT * FROM (SELECT 2 UNION SELECT 1) ORDER BY 1"))
             .needsUnionOrder);
    QVERIFY(jet::AdaptStatement(QStringLiteral("SELECT 2 union SELECT 1")).needsUnionOrder);
}

void TestJetDialect::writesRefused_data() {
    QTest::addColumn<QString>("statement");
    QTest::newRow("insert") << QStringLiteral("INSERT INTO Party (id) VALUES (9)");
    QTest::newRow("update") << QStringLiteral("UPDATE Party SET name = 'x'");
    QTest::newRow("delete") << QStringLiteral("DELETE FROM Party");
    QTest::newRow("drop") << QStringLiteral("DROP TABLE Party");
    QTest::newRow("create") << QStringLiteral("CREATE TABLE t (a)");
    QTest::newRow("attach") << QStringLiteral("ATTACH DATABASE '/tmp/talvenor-attach.db' AS other");
    QTest::newRow("pragma") << QStringLiteral("PRAGMA query_only = 0");
    QTest::newRow("second statement") << QStringLiteral("SELECT 1; DELETE FROM Party");
}

void TestJetDialect::writesRefused() {
    QFETCH(QString, statement);
    const auto engine = partyEngine();
    QVERIFY_THROWS_EXCEPTION(DatabaseError, engine->query(statement));
    QCOMPARE(engine->query(QStringLiteral("SELECT count(*) FROM Party")).at(0, 0).toLongLong(), 6);
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/talvenor-attach.db")));
}

QTEST_GUILESS_MAIN(TestJetDialect)
#include "tst_jet_dialect.moc"
