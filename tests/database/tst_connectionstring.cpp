/*
 * Checks how connection strings are read, written and reported back. Text goes through
 * ParseConnectionString into ordered pairs, ProviderConnectionString turns pairs into the reported
 * form, and DataSourceText takes the path out of that form again. The tests share no state and
 * open no database, so they can run in any order.
 */
#include "TestRegistry.h"

#include "core/Error.h"
#include "database/ConnectionString.h"
#include "database/ProviderConnectionString.h"
#include "database/Tdm.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Flattens the pairs to one key|value line each, so a single comparison covers their order, number
// and content: A=1;B=two becomes A|1 and B|two. No pairs give an empty text.
QString pairsText(const ConnectionStringPairs& pairs) {
    QStringList parts;
    for (const ConnectionStringPair& pair : pairs)
        parts.append(pair.key + u'|' + pair.value);
    return parts.join(u'\n');
}

} // namespace

// Qt Test calls a method once for each row that the method with the same name and the ending _data
// has added.
class ConnectionStringTest : public QObject {
    Q_OBJECT
private slots:
    void parsesPairs_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pairs");
        QTest::newRow("plain") << u"A=1;B=two"_s << u"A|1\nB|two"_s;
        QTest::newRow("blanks around keys and values")
            << u" A = 1 ; User ID = Admin "_s << u"A|1\nUser ID|Admin"_s;
        // An empty quoted value still makes a pair; it is not dropped.
        QTest::newRow("empty quoted") << u"Password=\"\";B=1"_s << u"Password|\nB|1"_s;
        QTest::newRow("quoted semicolon") << u"D=\"a;b\";E=1"_s << u"D|a;b\nE|1"_s;
        // Inside quotes a doubled quote stands for one, so the raw value "a""b" is read as a"b.
        QTest::newRow("doubled quote") << u"D=\"a\"\"b\""_s << u"D|a\"b"_s;
        QTest::newRow("single quotes") << u"D='it''s;x'"_s << u"D|it's;x"_s;
        // Empty stretches between separators are skipped, whereas a stretch with an equals sign
        // but no key is refused below.
        QTest::newRow("trailing and doubled separators") << u";A=1;;B=2;"_s << u"A|1\nB|2"_s;
        // A doubled equals sign belongs to the key and the first single one ends it: a==b=c has
        // the key a=b and the value c.
        QTest::newRow("equals in key") << u"a==b=c"_s << u"a=b|c"_s;
        // Once the key has ended, further equals signs are part of the value and need no quotes.
        QTest::newRow("key with colon")
            << u"Jet OLEDB:Database Password=x=y"_s << u"Jet OLEDB:Database Password|x=y"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void parsesPairs() {
        QFETCH(QString, text);
        QFETCH(QString, pairs);
        QCOMPARE(pairsText(ParseConnectionString(text)), pairs);
    }

    void refusesMalformedText_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("no equals") << u"A=1;B"_s;
        QTest::newRow("no key") << u"=1"_s;
        QTest::newRow("unclosed quote") << u"D=\"abc"_s;
        QTest::newRow("text after quote") << u"D=\"a\"b;E=1"_s;
    }
    void refusesMalformedText() {
        QFETCH(QString, text);
        QVERIFY_THROWS_EXCEPTION(DatabaseError, ParseConnectionString(text));
    }

    void quotesValuesThatNeedIt_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain path") << u"/home/a/Talvenor.mdb"_s << u"/home/a/Talvenor.mdb"_s;
        QTest::newRow("empty") << QString() << u"\"\""_s;
        QTest::newRow("semicolon") << u"/a;b/T.mdb"_s << u"\"/a;b/T.mdb\""_s;
        QTest::newRow("double quote") << u"/a\"b/T.mdb"_s << u"\"/a\"\"b/T.mdb\""_s;
        // Written bare, the leading single quote would open a quoted value on reading, so the
        // whole value goes into double quotes.
        QTest::newRow("leading single quote") << u"'x"_s << u"\"'x\""_s;
        // The parser trims blanks around bare values, so only quotes keep these.
        QTest::newRow("outer blanks") << u" x "_s << u"\" x \""_s;
    }
    void quotesValuesThatNeedIt() {
        QFETCH(QString, value);
        QFETCH(QString, written);
        QCOMPARE(QuoteConnectionStringValue(value), written);
    }

    void valuesReadBackAsWritten_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("semicolon and quote") << u"/tmp/a;b\"c/Talvenor.mdb"_s;
        // Written bare, this value would split into several pairs with a second Data Source; the
        // check for exactly two pairs shows that it stays whole.
        QTest::newRow("added key") << u"/tmp/x;Mode=Read;Data Source=/etc/passwd"_s;
        QTest::newRow("quotes only") << u"\"\"\""_s;
        QTest::newRow("single quotes") << u"'a';'b'"_s;
        QTest::newRow("equals") << u"a=b==c"_s;
        QTest::newRow("non-ASCII") << u"/tmp/Überprüfung/Talvenor.mdb"_s;
    }
    void valuesReadBackAsWritten() {
        QFETCH(QString, value);
        const QString text = BuildConnectionString(
            {{u"Data Source"_s, value}, {u"Jet OLEDB:Database Password"_s, value}});
        const ConnectionStringPairs pairs = ParseConnectionString(text);
        QCOMPARE(pairs.size(), size_t(2));
        // The key is asked for in lower case to show that the lookup ignores case.
        QCOMPARE(ConnectionStringValue(pairs, u"data source"_s), value);
        QCOMPARE(ConnectionStringValue(pairs, u"Jet OLEDB:Database Password"_s), value);
    }

    void dataModuleStringHasFivePairsInOrder() {
        QCOMPARE(DataModuleConnectionString(u"/opt/talvenor/Talvenor.mdb"_s, u"KWZ7Tre"_s),
                 u"Provider=Microsoft.Jet.OLEDB.4.0;Password=\"\";User ID=Admin;"
                 "Data Source=/opt/talvenor/Talvenor.mdb;Jet OLEDB:Database Password=KWZ7Tre"_s);
    }

    void providerFormPutsModeAfterDataSourceAndMasksPasswords() {
        const QString reported = ProviderConnectionString(ParseConnectionString(
            DataModuleConnectionString(u"/opt/t/Talvenor.mdb"_s, u"KWZ7Tre"_s)));
        // Mode has to follow Data Source directly, since DataSourceText finds no path in a string
        // without Mode.
        QVERIFY(reported.startsWith(u"Provider=Microsoft.Jet.OLEDB.4.0;Password=\"\";User ID=Admin;"
                                    "Data Source=/opt/t/Talvenor.mdb;Mode=Share Deny None;"_s));
        QVERIFY(!reported.contains(u"KWZ7Tre"_s));
        const ConnectionStringPairs pairs = ParseConnectionString(reported);
        QCOMPARE(ConnectionStringValue(pairs, u"Jet OLEDB:Database Password"_s),
                 QString::fromUtf16(MaskedPassword));
        QCOMPARE(ConnectionStringValue(pairs, u"Jet OLEDB:Engine Type"_s), u"5"_s);
    }

    // The asked Mode=Read gives way to Share Deny None, and an unknown key disappears together
    // with its value. A password that is not empty is masked, while the empty one in the test
    // above stays an empty quoted value.
    void providerFormIgnoresAskedModeAndUnknownKeys() {
        const QString reported = ProviderConnectionString(
            ParseConnectionString(u"Data Source=/a.mdb;Mode=Read;Secret Key=abc;Password=pw"_s));
        const ConnectionStringPairs pairs = ParseConnectionString(reported);
        QCOMPARE(ConnectionStringValue(pairs, u"Mode"_s), u"Share Deny None"_s);
        QCOMPARE(ConnectionStringValue(pairs, u"Secret Key"_s), QString());
        QCOMPARE(ConnectionStringValue(pairs, u"Password"_s), QString::fromUtf16(MaskedPassword));
        QVERIFY(!reported.contains(u"abc"_s));
    }

    void dataSourceTextIsTheParsedPath_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << u"/opt/talvenor/Talvenor.mdb"_s;
        QTest::newRow("semicolon and quote") << u"/tmp/a;b\"c/Talvenor.mdb"_s;
        // Cutting at the first ;Mode would give /tmp/x here, so the path has to be read with its
        // quotes.
        QTest::newRow("mode inside") << u"/tmp/x;Mode=y/Talvenor.mdb"_s;
    }
    void dataSourceTextIsTheParsedPath() {
        QFETCH(QString, path);
        const QString reported = ProviderConnectionString(
            ParseConnectionString(DataModuleConnectionString(path, u"pw"_s)));
        QCOMPARE(DataSourceText(reported), path);
    }

    // The data module's own string has a Data Source but no Mode, and that yields an empty text
    // rather than the path.
    void dataSourceTextIsEmptyWithoutMode() {
        QCOMPARE(DataSourceText(DataModuleConnectionString(u"/a/Talvenor.mdb"_s, u"pw"_s)),
                 QString());
    }
};

TALVENOR_REGISTER_TEST(ConnectionStringTest)

#include "tst_connectionstring.moc"
