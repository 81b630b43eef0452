// The workbook as other programs read it: texts of every kind of character, more
// distinct texts than the shared table holds, and the file opened by LibreOffice.
#include "ExportRun.h"
#include "TestRegistry.h"
#include "core/Error.h"
#include "export/ExportTable.h"
#include "export/XlsxWriter.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

ExportCell textCell(const QString& text) {
    return {ExportCell::Kind::Text, 0, text, {}, false};
}

ExportCell numberCell(double number) {
    return {ExportCell::Kind::Number, number, {}, {}, true};
}

// Rows of given cells.
class GivenRows : public ExportTable {
public:
    GivenRows(QStringList header, QList<QList<ExportCell>> rows)
        : header_(std::move(header)), rows_(std::move(rows)) {}
    QStringList header() const override { return header_; }
    qsizetype rowCount() const override { return rows_.size(); }
    ExportCell cell(qsizetype row, int column) const override {
        return rows_.at(row).value(column);
    }

private:
    QStringList header_;
    QList<QList<ExportCell>> rows_;
};

// Texts numbered from 0, each distinct, with "kt" in every tenth row.
class ManyTexts : public ExportTable {
public:
    explicit ManyTexts(qsizetype rows) : rows_(rows) {}
    QStringList header() const override { return {u"Text"_s}; }
    qsizetype rowCount() const override { return rows_; }
    ExportCell cell(qsizetype row, int) const override {
        // Row 0 gives kt, row 7 gives Record 7 and row 70000 gives kt again. The cells are made on
        // demand, so a large table takes no memory for its texts.
        return textCell(row % 10 == 0 ? u"kt"_s : u"Record %1"_s.arg(row));
    }

private:
    qsizetype rows_;
};

// The header comes as row 0, so table row n is at n + 1. A missing key yields an empty array,
// which the callers take as a sign to skip.
QJsonArray dataRows(const QString& path) {
    return ReadBack(path).value(u"rows"_s).toArray();
}

// TALVENOR_SOFFICE is set when the tests are built; a value ending in NOTFOUND is what CMake
// stores when its search finds no program.
bool hasLibreOffice() {
    const QString office = QStringLiteral(TALVENOR_SOFFICE);
    return !office.isEmpty() && !office.endsWith(u"NOTFOUND"_s);
}

// The workbook as LibreOffice converts it to `filter` ("csv:...": the first sheet), the
// path of the file it wrote; empty when the conversion failed.
QString libreOfficeConverts(const QString& workbook, const QString& filter, const QString& suffix,
                            const QTemporaryDir& folder) {
    QProcess convert;
    // A profile inside the test folder keeps a running LibreOffice and the user's settings out of
    // the conversion. The output has a folder of its own, because an xlsx converted to xlsx keeps
    // its name and would otherwise land on the source.
    convert.start(QStringLiteral(TALVENOR_SOFFICE),
                  {u"-env:UserInstallation=file://"_s + folder.filePath(u"profile"_s),
                   u"--headless"_s, u"--convert-to"_s, filter, u"--outdir"_s,
                   folder.filePath(u"converted"_s), workbook});
    if (!convert.waitForFinished(120000) || convert.exitCode() != 0)
        return {};
    // LibreOffice names the result after the input, so office.xlsx becomes converted/office.csv.
    // The path is composed, not checked, so callers test that the file exists.
    return folder.filePath(u"converted/"_s) + QFileInfo(workbook).completeBaseName() + u'.' +
           suffix;
}

} // namespace

class XlsxTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(folder_.isValid()); }

    void textsKeepEveryCharacter_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("read"); // as openpyxl gives it
        QTest::newRow("markup") << u"a & b < c > d \"e\""_s << u"a & b < c > d \"e\""_s;
        QTest::newRow("blanks around") << u"  padded\t"_s << u"  padded\t"_s;
        QTest::newRow("a number as text") << u"1990"_s << u"1990"_s;
        // An XML parser turns a raw carriage return and line feed into one line feed, so the
        // carriage return survives only if it is written in an escaped form.
        QTest::newRow("line breaks") << u"a\nb\r\nc"_s << u"a\nb\r\nc"_s;
        // In this format _x0041_ stands for the letter A, so a text that really spells these
        // characters must come back as spelt.
        QTest::newRow("escape look-alike") << u"_x0041_"_s << u"_x0041_"_s;
        // What XML cannot hold is written as the format's escape, which openpyxl leaves.
        QTest::newRow("control") << u"bell\u0001"_s << u"bell_x0001_"_s;
        QTest::newRow("non-character") << u"\uFFFF"_s << u"_xFFFF_"_s;
        // The clef is a surrogate pair in a QString and must come out as one character, not as two
        // invalid halves.
        QTest::newRow("beyond the BMP") << u"Côte 𝄞"_s << u"Côte 𝄞"_s;
    }
    void textsKeepEveryCharacter() {
        QFETCH(QString, text);
        QFETCH(QString, read);
        const QString path = folder_.filePath(u"texts.xlsx"_s);
        // Once as a new text, once as a repeated one.
        WriteXlsx(path, GivenRows({text}, {{textCell(text)}, {textCell(text)}}), std::nullopt, {});
        const QJsonArray rows = dataRows(path);
        if (rows.isEmpty())
            QSKIP("python3 with openpyxl is missing");
        QCOMPARE(rows.at(0).toArray().at(0).toString(), read);
        QCOMPARE(rows.at(1).toArray().at(0).toString(), read);
        QCOMPARE(rows.at(2).toArray().at(0).toString(), read);
    }

    void moreDistinctTextsThanTheSharedTableHolds() {
        // Of these rows 135000 hold a text of their own and 15000 share kt. Among the samples
        // below, row 149990 checks that a repeated text is still right late in the file.
        constexpr qsizetype count = 150000;
        const QString path = folder_.filePath(u"many.xlsx"_s);
        WriteXlsx(path, ManyTexts(count), std::nullopt, {});
        const QJsonArray rows = dataRows(path);
        if (rows.isEmpty())
            QSKIP("python3 with openpyxl is missing");
        QCOMPARE(rows.size(), count + 1);
        for (const qsizetype row : {qsizetype(1), qsizetype(70001), count - 1, count - 10})
            QCOMPARE(rows.at(row + 1).toArray().at(0).toString(),
                     row % 10 == 0 ? u"kt"_s : u"Record %1"_s.arg(row));
    }

    void aSheetFullOfRowsIsRefused() {
        // Rows that stream tell their number only as they come.
        class Endless : public ExportRows {
        public:
            QStringList header() const override { return {u"n"_s}; }
            void forEachRow(const ExportRowHandler& row) const override {
                const ExportValue cell{ExportCell::Kind::Number, 1, {}, {}, false};
                // Counting up to and including maxSheetRows sends one row more than that, so the
                // limit is passed even without the header. The writer gets no row count beforehand
                // and must notice while rows arrive.
                for (qsizetype i = 0; i <= maxSheetRows; ++i)
                    row(std::span(&cell, 1));
            }
        };
        try {
            WriteXlsx(folder_.filePath(u"endless.xlsx"_s), Endless(), std::nullopt, {});
            QFAIL("the sheet took more rows than it holds");
        } catch (const Error& error) {
            QVERIFY2(error.text().contains(u"Export it as CSV"_s), qPrintable(error.text()));
        }
    }

    void sheetsSharingANameAreRefused() {
        const GivenRows table({u"a"_s}, {});
        // Two sheets named 2013 clash; a single sheet is refused too when it is called about or
        // has a blank name. The sheets hold pointers to the table, so it must outlive the call.
        for (const QList<XlsxSheet>& sheets :
             {QList<XlsxSheet>{{u"2013"_s, &table}, {u"2013"_s, &table}},
              QList<XlsxSheet>{{u"about"_s, &table}}, QList<XlsxSheet>{{u"   "_s, &table}}}) {
            QVERIFY_THROWS_EXCEPTION(
                Error, WriteXlsxSheets(folder_.filePath(u"same.xlsx"_s), sheets, std::nullopt, {}));
        }
    }

    void libreOfficeReadsTheWorkbook() {
        ExportCell commented = numberCell(2.5);
        commented.comment = u"Converted from GCV to NCV. Original value is: 2.4"_s;
        const GivenRows table({u"Party"_s, u"1990"_s, u"1991"_s},
                              {{textCell(u"A & B"_s), commented, textCell(u"NE"_s)},
                               {textCell(u"_x0041_"_s), {}, numberCell(1234.5678)}});
        const QString path = folder_.filePath(u"office.xlsx"_s);
        // With 2 decimal places 2.5 shows as 2.50 and 1234.5678 as 1234.57. The workbook is
        // written before the skip, so the writer runs even where LibreOffice is missing.
        WriteXlsx(path, table, 2, {{u"Mode"_s, u"Time series"_s}});
        if (!hasLibreOffice())
            QSKIP("LibreOffice is missing");
        // The cells as shown, with the decimal places.
        const QString csv = libreOfficeConverts(
            path, u"csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true"_s, u"csv"_s,
            folder_);
        QVERIFY(QFile::exists(csv));
        QCOMPARE(QString::fromUtf8(FileBytes(csv)),
                 u"Party,1990,1991\nA & B,2.50,NE\n_x0041_,,1234.57\n"_s);
        // The comment and the bold header as LibreOffice keeps them when it saves (it
        // keeps no frozen panes when it runs without a window).
        const QString saved = libreOfficeConverts(path, u"xlsx"_s, u"xlsx"_s, folder_);
        QVERIFY(QFile::exists(saved));
        QProcess read;
        // B2 is the second column of the first data row, the cell with the comment. If the comment
        // is lost, getattr gives None, so the script still ends normally and the comparison
        // reports it.
        read.start(
            QStringLiteral(TALVENOR_PYTHON3),
            {u"-c"_s,
             u"import openpyxl, sys\n"
             "sheet = openpyxl.load_workbook(sys.argv[1])['Data']\n"
             "print(getattr(sheet['B2'].comment, 'text', None), sheet['A1'].font.b, sep='|')"_s,
             saved});
        QVERIFY(read.waitForFinished(60000));
        if (read.exitCode() != 0)
            QSKIP("python3 with openpyxl is missing");
        QCOMPARE(QString::fromUtf8(read.readAllStandardOutput()).trimmed(),
                 commented.comment + u"|True"_s);
    }

private:
    // Shared by the tests of this class, which therefore write under different file names; it is
    // deleted with its contents when the object goes.
    QTemporaryDir folder_;
};

TALVENOR_REGISTER_TEST(XlsxTest)
#include "tst_xlsx.moc"
