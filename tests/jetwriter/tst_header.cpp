// Page 0: the RC4-encoded header region and the database password, decoded here
// independently of the writer with the mask a real Jet file uses.
#include "JetHeader.h"
#include "MdbFixture.h"
#include "TestRegistry.h"

#include "jetwriter/Convert.h"
#include "jetwriter/Rc4.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cmath>
#include <cstring>

using jetheader::DecodedHeader;
using jetheader::DecodeHeader;
using jetheader::headerMask;
using jetheader::PasswordOf;

// Each test writes a one-table file with a chosen creation date and reads page 0 back through
// DecodeHeader. The date matters because it also masks the password, so both are checked together.
class HeaderTest : public QObject {
    Q_OBJECT

private slots:
    void rc4GivesTheHeaderMask();
    void plainFields();
    void passwordStoredMasked_data();
    void passwordStoredMasked();
    void noPasswordIsMaskedZeros();
};

// Ties the writer's cipher to the decoder's fixed table, so that the other tests compare like with
// like.
void HeaderTest::rc4GivesTheHeaderMask() {
    const std::uint8_t key[] = {0xC7, 0xDA, 0x39, 0x6B};
    // RC4 XORs its keystream into the data, so applying it to zeros leaves the bare keystream,
    // which is what headerMask holds.
    std::array<std::uint8_t, 128> data{};
    jetwriter::Rc4Apply(key, data);
    QVERIFY(std::equal(data.begin(), data.end(), headerMask.begin()));

    // RFC 6229's first vector: key 01 02 03 04 05.
    const std::uint8_t rfcKey[] = {1, 2, 3, 4, 5};
    std::array<std::uint8_t, 8> stream{};
    jetwriter::Rc4Apply(rfcKey, stream);
    const std::array<std::uint8_t, 8> expected = {0xB2, 0x39, 0x63, 0x05, 0xF0, 0x3D, 0xC0, 0x27};
    QCOMPARE(stream, expected);
}

void HeaderTest::plainFields() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("h.mdb"));
    // 27293.5 is noon on 1974-09-21; a half is exact in binary, so the date loses nothing when
    // stored as a double.
    jetwriter::ConvertSqlScript("CREATE TABLE T (id INTEGER);", path.toStdString(),
                                jetwriter::WriterOptions{std::nullopt, 27293.5});
    const DecodedHeader header = DecodeHeader(path);
    QCOMPARE(header.page.size(), 4096);
    QCOMPARE(header.page.left(4), QByteArray("\x00\x01\x00\x00", 4));
    // Fifteen characters and the closing NUL; the explicit length keeps the NUL in the comparison.
    QCOMPARE(header.page.mid(4, 16), QByteArray("Standard Jet DB\0", 16));
    QCOMPARE(header.page.at(0x14), '\x01');
    QCOMPARE(header.page.mid(0x3C, 2), QByteArray("\xE4\x04", 2));         // code page 1252
    QCOMPARE(header.page.mid(0x3E, 4), QByteArray(4, '\0'));               // pages not encrypted
    QCOMPARE(header.page.mid(0x6E, 4), QByteArray("\x09\x04\x00\x00", 4)); // sort order 1033
    QCOMPARE(header.creationDate, 27293.5);
    // The file must end on a page boundary, with no partly written page.
    QCOMPARE(QFileInfo(path).size() % 4096, 0);
}

void HeaderTest::passwordStoredMasked_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<double>("creationDate");
    QTest::newRow("ASCII") << QStringLiteral("KWZ7Tre") << 46000.25;
    QTest::newRow("non-ASCII") << QString::fromUtf8("s3crét!") << 44568.677;
    // Twenty UTF-16 units take all 40 bytes, so this row leaves no zero padding and no terminator.
    QTest::newRow("twenty characters") << QStringLiteral("abcdefghijklmnopqrst") << 38143.55;
    // The emoji is a surrogate pair, so the password has four units and takes eight bytes.
    QTest::newRow("astral") << QString::fromUtf8("p😀w") << 45000.0;
}

void HeaderTest::passwordStoredMasked() {
    QFETCH(QString, password);
    QFETCH(double, creationDate);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.mdb"));
    jetwriter::ConvertSqlScript("CREATE TABLE T (id INTEGER);", path.toStdString(),
                                jetwriter::WriterOptions{password.toStdU16String(), creationDate});
    const DecodedHeader header = DecodeHeader(path);
    QCOMPARE(header.creationDate, creationDate);
    QCOMPARE(PasswordOf(header), password);
    // QString::size counts UTF-16 units, two bytes each: "KWZ7Tre" takes 14 bytes and the other 26
    // must unmask to zero.
    QCOMPARE(header.passwordBytes.mid(2 * password.size()),
             QByteArray(40 - 2 * password.size(), '\0'));

    // Through the fixture helper as well, with the current time as creation date.
    const QString viaFixture =
        MakeMdbFromSql(dir.path(), QStringLiteral("f.mdb"),
                       QStringLiteral("CREATE TABLE T (id INTEGER);"), password);
    QCOMPARE(PasswordOf(DecodeHeader(viaFixture)), password);
}

void HeaderTest::noPasswordIsMaskedZeros() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("n.mdb"));
    jetwriter::ConvertSqlScript("CREATE TABLE T (id INTEGER);", path.toStdString(),
                                jetwriter::WriterOptions{std::nullopt, 38143.55});
    const DecodedHeader header = DecodeHeader(path);
    // The mask is the whole-day part of the date as a little-endian 32-bit number: 38143.55 gives
    // 38143, or 0x94FF, stored as FF 94 00 00. Zeros XORed with it show the mask itself, while the
    // unmasked field is all zeros.
    QCOMPARE(header.passwordBytes, QByteArray(40, '\0'));
    // As in an Access file of that date: FF 94 00 00 ten times before unmasking.
    QCOMPARE(header.page.mid(0x42, 8), QByteArray("\xFF\x94\x00\x00\xFF\x94\x00\x00", 8));
}

TALVENOR_REGISTER_TEST(HeaderTest)

#include "tst_header.moc"
