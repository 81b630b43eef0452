/*
 * Checks the CSV writer from its smallest part upwards: a number, then a field, then a whole
 * document written from a small table to a buffer in memory, with no database or file involved.
 * The functions ending in _data fill a table of cases, and QtTest runs the function of the same
 * name once for each of its rows.
 */
#include "TestRegistry.h"
#include "export/CsvWriter.h"
#include "export/ExportTable.h"

#include <QBuffer>
#include <QTest>

#include <clocale>
#include <string>

namespace {

// A table of given cells: one row, one column per cell.
class OneRow : public ExportTable {
public:
    explicit OneRow(QList<ExportCell> cells) : cells_(std::move(cells)) {}
    QStringList header() const override {
        QStringList names;
        // As many names as cells, so the header is as wide as the row: three cells give c0, c1 and
        // c2.
        for (qsizetype i = 0; i < cells_.size(); ++i)
            names << QStringLiteral("c%1").arg(i);
        return names;
    }
    qsizetype rowCount() const override { return 1; }
    // The row is ignored, as there is just one; the column must lie within the list given to the
    // constructor.
    ExportCell cell(qsizetype, int column) const override { return cells_.at(column); }

private:
    QList<ExportCell> cells_;
};

ExportCell number(double value) {
    ExportCell cell;
    cell.kind = ExportCell::Kind::Number;
    cell.number = value;
    return cell;
}

ExportCell text(const QString& value) {
    ExportCell cell;
    cell.kind = ExportCell::Kind::Text;
    cell.text = value;
    return cell;
}

} // namespace

class CsvTest : public QObject {
    Q_OBJECT
private slots:
    void numbersReadBackToTheSameDouble_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QByteArray>("text");
        // 0.1 * 3 is not the double nearest to 0.3, so the shorter "0.3" would read back as
        // another number.
        QTest::newRow("0.1 x 3") << 0.1 * 3 << QByteArray("0.30000000000000004");
        QTest::newRow("5E-5") << 5E-5 << QByteArray("5e-05");
        // Doubles of this size lie 2 apart, so the odd literal is already stored as ...568 before
        // it is written.
        QTest::newRow("17 digits") << 12345678901234567.0 << QByteArray("12345678901234568");
        QTest::newRow("whole") << 1990.0 << QByteArray("1990");
        QTest::newRow("negative") << -2.5 << QByteArray("-2.5");
        QTest::newRow("zero") << 0.0 << QByteArray("0");
    }
    void numbersReadBackToTheSameDouble() {
        QFETCH(double, value);
        QFETCH(QByteArray, text);
        QCOMPARE(CsvNumber(value), text);
        QCOMPARE(text.toDouble(), value);
    }

    void numbersIgnoreTheRegionalSettings() {
        // Copied into a string, because a later setlocale call may overwrite the text the pointer
        // refers to.
        const std::string before = std::setlocale(LC_NUMERIC, nullptr);
        if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
            QSKIP("no German locale on this machine");
        const QByteArray written = CsvNumber(1.5);
        // Put back before the comparison: QCOMPARE returns on failure, and the locale applies to
        // the whole process.
        std::setlocale(LC_NUMERIC, before.c_str());
        QCOMPARE(written, QByteArray("1.5"));
    }

    void fieldsAreQuotedOnlyWhenTheyMustBe_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << QStringLiteral("Côte d'Ivoire")
                               << QStringLiteral("Côte d'Ivoire");
        QTest::newRow("comma") << QStringLiteral("a, b") << QStringLiteral("\"a, b\"");
        // A quote inside the field is doubled, and the field as a whole is then put in quotes.
        QTest::newRow("quote") << QStringLiteral("say \"hi\"")
                               << QStringLiteral("\"say \"\"hi\"\"\"");
        QTest::newRow("line feed") << QStringLiteral("a\nb") << QStringLiteral("\"a\nb\"");
        QTest::newRow("carriage return") << QStringLiteral("a\rb") << QStringLiteral("\"a\rb\"");
        QTest::newRow("empty") << QString() << QString();
    }
    void fieldsAreQuotedOnlyWhenTheyMustBe() {
        QFETCH(QString, field);
        QFETCH(QString, written);
        QCOMPARE(CsvField(field), written);
    }

    void aFileIsUtf8WithCrlfLines() {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        WriteCsv(buffer, OneRow({text(QStringLiteral("Ü, \"x\"")), ExportCell{}, number(0.5)}));
        // The literal is split after the byte order mark because a hex escape runs on over hex
        // digits and would swallow the "c0". The default cell in the middle gives the empty field
        // between two commas.
        QCOMPARE(buffer.data(), QByteArray("\xEF\xBB\xBF"
                                           "c0,c1,c2\r\n"
                                           "\"\xC3\x9C, \"\"x\"\"\",,0.5\r\n"));
    }
};

TALVENOR_REGISTER_TEST(CsvTest)
#include "tst_csv.moc"
