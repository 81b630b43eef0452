/*
 * Writes exports as CSV and XLSX and checks what lands on disk, including what is left there when
 * writing fails. Some tests run a whole search on a fixture database through ExportSearch; others
 * hand WriteExportFile a table built in memory together with its context, and the path's suffix
 * decides the format. CSV is compared byte for byte, while workbooks go through ReadBack, which
 * returns their sheets, cells, formats and comments as JSON. When that JSON is empty the reader is
 * taken to be missing, and the rest of the test is skipped.
 */
#include "ExportRun.h"
#include "TestRegistry.h"
#include "core/Error.h"
#include "export/ChartFile.h"
#include "export/TimeSeriesExport.h"
#include "export/XlsxWriter.h"
#include "timeseries/TimeSeriesSummary.h"
#include "timeseries/TimeSeriesTable.h"

#include <QDir>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// A table whose second row cannot be read: the writer fails halfway through the file.
class FailingTable : public ExportTable {
public:
    QStringList header() const override { return {QStringLiteral("a")}; }
    // Three rows are promised, so the failing one is neither the first nor the last.
    qsizetype rowCount() const override { return 3; }
    ExportCell cell(qsizetype row, int) const override {
        // Row 0 has been handed over by now, so the writer is at work on its output when the error
        // reaches it.
        if (row == 1)
            throw Error(QStringLiteral("the rows went away"));
        return {ExportCell::Kind::Text, 0, QStringLiteral("x"), {}, false};
    }
};

// One column of numbers under a text, as long as asked.
class LongColumn : public ExportTable {
public:
    explicit LongColumn(qsizetype rows) : rows_(rows) {}
    QStringList header() const override { return {QStringLiteral("Value")}; }
    qsizetype rowCount() const override { return rows_; }
    // Row 0 is the text, with an accent, an apostrophe, a comma and quotes in it; from row 1 on
    // the value is a tenth of the row number, so a cell that ends up in the wrong place shows.
    ExportCell cell(qsizetype row, int) const override {
        if (row == 0)
            return {ExportCell::Kind::Text, 0, QStringLiteral("Côte d'Ivoire, \"NO\""), {}, false};
        return {ExportCell::Kind::Number, 0.1 * static_cast<double>(row), {}, {}, true};
    }

private:
    qsizetype rows_;
};

// The bound is relative, so it fits small and large numbers alike: for 0.3 it allows 3e-16, for
// 12345678901234567 about 12. QCOMPARE would be too lenient here, as it takes doubles as equal
// when they differ by about one part in 10^12.
bool closeTo(double read, double written) {
    // A workbook holds at least 15 significant digits of a number.
    return std::fabs(read - written) <= std::fabs(written) * 1e-15;
}

} // namespace

// The tests that need a database create their own fixture; what they share is the folder, in which
// each uses file names of its own.
class ExportFileTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(folder_.isValid()); }

    // Covers what a record can bring: a text with comma, quotes and line feed, which is quoted; a
    // party without a submission, whose field stays empty; and a notation key, which leaves the
    // value empty and stands in its own column.
    void csvHoldsTheRowsAsTheQueryGivesThem() {
        DataModuleFixture fixture(QStringLiteral("export"));
        const QString path = folder_.filePath(QStringLiteral("normal.csv"));
        ExportSearch(fixture.dm(), NormalSearchOf(13), path);
        QCOMPARE(FileBytes(path),
                 QByteArray("\xEF\xBB\xBF"
                            "Party,Submission,Year,Value,NotationKeys,Unit,Method,EF_used,"
                            "Infosource_type\r\n"
                            "Austria,2012-v2,1990,0.30000000000000004,,kt,\"a, \"\"b\"\"\nc\","
                            "\xC3\x9C,Latest submission value\r\n"
                            "Austria,2012-v2,1991,5e-05,,kt,,,Latest submission value\r\n"
                            "C\xC3\xB4te d'Ivoire,,1990,12345678901234568,,kt,,,Latest submission "
                            "value\r\n"
                            "Hungary,2012-v1,1990,,NO,kt,,,Latest submission value\r\n"));
        // The bytes were compared first, so a machine without python3 still checks the file before
        // the test is skipped.
        const QJsonObject read = ReadBack(path);
        if (read.isEmpty())
            QSKIP("python3 is missing");
        const QJsonArray rows = read.value(QStringLiteral("rows")).toArray();
        // The header and four records. The line feed inside the quoted field must not count as the
        // end of a row.
        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows.at(1).toArray().at(6).toString(), QStringLiteral("a, \"b\"\nc"));
        // CSV has no types, so the reader returns the number as a string, which must convert to
        // the very value that was stored.
        QCOMPARE(rows.at(1).toArray().at(3).toString().toDouble(), 0.1 * 3);
    }

    void xlsxHoldsNumbersAsNumbersAndTheContext() {
        DataModuleFixture fixture(QStringLiteral("export"));
        SavedSearch search = NormalSearchOf(13);
        // With two decimal places set, the file must show them in the number format and on the
        // About sheet as well.
        search.decimalPlaces = DecimalPlaces::digits(2);
        const QString path = folder_.filePath(QStringLiteral("normal.xlsx"));
        ExportSearch(fixture.dm(), search, path);
        const QJsonObject read = ReadBack(path);
        if (read.isEmpty())
            QSKIP("python3 with openpyxl is missing");
        QCOMPARE(read.value(QStringLiteral("sheets")).toArray(),
                 QJsonArray({QStringLiteral("Data"), QStringLiteral("About")}));
        // The freeze is named by the first cell that still scrolls: A2 keeps row 1, the header, in
        // place.
        QCOMPARE(read.value(QStringLiteral("freeze")).toString(), QStringLiteral("A2"));
        QCOMPARE(read.value(QStringLiteral("bold")).toArray().at(0).toBool(), true);
        const QJsonArray rows = read.value(QStringLiteral("rows")).toArray();
        QCOMPARE(rows.at(0).toArray().at(3).toString(), QStringLiteral("Value"));
        // Rows of decimal places 2 come rounded by the database; the cells keep them as
        // numbers, with the places as their format.
        QVERIFY(rows.at(1).toArray().at(3).isDouble());
        // The formats lie in the same grid as the rows, so [1][3] is the format of the first
        // record's value.
        QCOMPARE(read.value(QStringLiteral("formats")).toArray().at(1).toArray().at(3).toString(),
                 QStringLiteral("0.00"));
        QCOMPARE(rows.at(1).toArray().at(6).toString(), QStringLiteral("a, \"b\"\nc"));
        QCOMPARE(rows.at(3).toArray().at(0).toString(), QStringLiteral("Côte d'Ivoire"));
        QCOMPARE(rows.at(4).toArray().at(4).toString(), QStringLiteral("NO"));
        // Hungary has the key NO in the column beside it. Its value must be an empty cell, not a 0
        // that a reader would add up.
        QVERIFY(rows.at(4).toArray().at(3).isNull());

        // Joins label and value of each About row to "label=value", so that contains on the list
        // compares a whole row and not a part of one.
        QStringList about;
        for (const QJsonValue& row : read.value(QStringLiteral("about")).toArray())
            about << row.toArray().at(0).toString() + QStringLiteral("=") +
                         row.toArray().at(1).toString();
        QVERIFY(about.contains(QStringLiteral("Database file=Talvenor.mdb")));
        QVERIFY(about.contains(QStringLiteral("Variable name=Émissions, «total»")));
        QVERIFY(about.contains(QStringLiteral("Decimal places=2")));
        QVERIFY(about.contains(QStringLiteral("Values=as the search rounded them to 2 decimal "
                                              "places")));
        QVERIFY(!about.join(u'\n').contains(QStringLiteral("Fixture7"))); // the password
    }

    // The same search without a setting for the decimal places: the cells keep the stored values,
    // and the format is Excel's General.
    void xlsxKeepsFullPrecision() {
        DataModuleFixture fixture(QStringLiteral("export"));
        const QString path = folder_.filePath(QStringLiteral("precision.xlsx"));
        ExportSearch(fixture.dm(), NormalSearchOf(13), path);
        const QJsonObject read = ReadBack(path);
        if (read.isEmpty())
            QSKIP("python3 with openpyxl is missing");
        const QJsonArray rows = read.value(QStringLiteral("rows")).toArray();
        QVERIFY(closeTo(rows.at(1).toArray().at(3).toDouble(), 0.1 * 3));
        QCOMPARE(rows.at(2).toArray().at(3).toDouble(), 5E-5);
        QVERIFY(closeTo(rows.at(3).toArray().at(3).toDouble(), 12345678901234567.0));
        QCOMPARE(read.value(QStringLiteral("formats")).toArray().at(1).toArray().at(3).toString(),
                 QStringLiteral("General"));
    }

    // Builds the grid by hand, with the column given before the row: rows 0 and 1 hold the labels,
    // row 2 the column names, row 3 the party. The two formats then treat the same table
    // differently.
    void timeSeriesCellsKeepNumbersTextsAndComments() {
        TimeSeriesTable table(4, 6, 1);
        table.setText(0, 0, QStringLiteral("CO2 emissions"));
        table.setText(0, 1, QStringLiteral("Unit: kt"));
        table.setText(1, 2, QStringLiteral("Base year"));
        table.setText(2, 2, QStringLiteral("1990"));
        table.setText(3, 2, QStringLiteral("1991"));
        table.setText(0, 3, QStringLiteral("Bulgaria"));
        // The cell has both a shown text and a number. The export has to take the number: the CSV
        // below says 100, not 100.00.
        table.setNumber(1, 3, QStringLiteral("100.00"), 100.0);
        table.setComment(1, 3, QStringLiteral("Converted from GCV to NCV. Original value is: 95"));
        table.setText(2, 3, QStringLiteral("NE"));
        // A value that stayed in another unit is text with the unit behind it, and must not be
        // turned into the number 12.5.
        table.setText(3, 3, QStringLiteral("12.5 (Mt)"));
        SavedSearch search = TimeSeriesSearchOf(10, 1);
        search.decimalPlaces = DecimalPlaces::digits(2);
        ExportContext context;
        context.search = search;
        // Counts as a run of the search would deliver them. The one record without a party row is
        // what brings "Records not shown" onto the About sheet.
        TimeSeriesSummary counts;
        counts.placed = 3;
        counts.withoutPartyRow = 1;
        context.counts = counts;

        const QString csv = folder_.filePath(QStringLiteral("series.csv"));
        WriteExportFile(csv, TimeSeriesExport(table), context);
        // The CSV starts with the column names, without the two label rows, so that its first line
        // is a proper header. The comment on the cell has no place in it either.
        QCOMPARE(FileBytes(csv), QByteArray("\xEF\xBB\xBFParty,Base year,1990,1991\r\n"
                                            "Bulgaria,100,NE,12.5 (Mt)\r\n"));

        const QString xlsx = folder_.filePath(QStringLiteral("series.xlsx"));
        WriteExportFile(xlsx, TimeSeriesExport(table), context);
        const QJsonObject read = ReadBack(xlsx);
        if (read.isEmpty())
            QSKIP("python3 with openpyxl is missing");
        const QJsonArray rows = read.value(QStringLiteral("rows")).toArray();
        // The workbook keeps the label rows, so the column names are in its third row and the data
        // begins in the fourth, hence the freeze at A4.
        QCOMPARE(rows.at(0).toArray().at(0).toString(), QStringLiteral("CO2 emissions"));
        QCOMPARE(rows.at(1).toArray().at(0).toString(), QStringLiteral("Unit: kt"));
        QCOMPARE(rows.at(2).toArray().at(1).toString(), QStringLiteral("Base year"));
        QCOMPARE(rows.at(3).toArray().at(1).toDouble(), 100.0);
        QCOMPARE(rows.at(3).toArray().at(2).toString(), QStringLiteral("NE"));
        QCOMPARE(rows.at(3).toArray().at(3).toString(), QStringLiteral("12.5 (Mt)"));
        QCOMPARE(read.value(QStringLiteral("freeze")).toString(), QStringLiteral("A4"));
        QCOMPARE(read.value(QStringLiteral("comments")).toArray().at(3).toArray().at(1).toString(),
                 QStringLiteral("Converted from GCV to NCV. Original value is: 95"));
        QCOMPARE(read.value(QStringLiteral("formats")).toArray().at(3).toArray().at(1).toString(),
                 QStringLiteral("0.00"));
        const QJsonArray about = read.value(QStringLiteral("about")).toArray();
        QCOMPARE(about.at(about.size() - 1).toArray().at(0).toString(),
                 QStringLiteral("Records not shown"));
        // Both texts are compared as one array, so label and value must stand in the same row. The
        // wording differs from that of a normal search, whose values come already rounded from the
        // search.
        QVERIFY(about.contains(
            QJsonArray{QStringLiteral("Values"), QStringLiteral("unrounded after conversion, shown "
                                                                "with 2 decimal places")}));
    }

    void aRecordWithoutValueLeavesItsCellEmpty() {
        // Austria reports 7 for 1990, and for 1991 a record with neither a number nor a
        // notation key.
        DataModuleFixture fixture(QStringLiteral("export"));
        const SavedSearch search = TimeSeriesSearchOf(14, 1);
        const SearchExport result =
            RunCheckedSearch(fixture.dm(), CheckSavedSearch(fixture.dm(), search));
        // Of Austria's two records just the one with the 7 counts as placed; the other has its own
        // count, so the user can be told why a cell is empty.
        QCOMPARE(result.context.counts->placed, 1);
        QCOMPARE(result.context.counts->withoutValue, 1);
        QVERIFY(TimeSeriesStatusText(*result.context.counts, QStringLiteral("kt"))
                    .endsWith(QStringLiteral(" 1 record holds neither a value nor a notation "
                                             "key; its cell is empty.")));
        const QString path = folder_.filePath(QStringLiteral("sparse.csv"));
        ExportSearch(fixture.dm(), search, path);
        // The lines end in CR LF, so after this split each still has its CR at the end. The checks
        // below look at the start or the inside of a line and are not affected.
        const QList<QByteArray> lines = FileBytes(path).split('\n');
        QVERIFY(lines.at(0).contains("Party,Base year,1990,1991,"));
        const QByteArray austria = lines.at(1);
        // An empty base year, 7 for 1990, then nothing for 1991.
        QVERIFY2(austria.startsWith("Austria,,7,,"), austria.constData());
        // Searches the whole line, as an empty cell written as 0 in a later year would be just as
        // wrong.
        QVERIFY2(!austria.contains(",0"), austria.constData());
    }

    void aLargeTableKeepsItsFormatsAndReferences() {
        // More rows than the shared texts and the output buffers hold at once.
        constexpr qsizetype rowCount = 200000;
        // The table computes its cells when asked, so the test itself does not hold 200000 of them
        // in memory.
        const LongColumn large(rowCount);
        ExportContext context;
        context.search.decimalPlaces = DecimalPlaces::digits(1);
        const QString path = folder_.filePath(QStringLiteral("large.xlsx"));
        WriteExportFile(path, large, context);
        const QJsonObject read = ReadBack(path);
        if (read.isEmpty())
            QSKIP("python3 with openpyxl is missing");
        const QJsonArray rows = read.value(QStringLiteral("rows")).toArray();
        QCOMPARE(rows.size(), rowCount + 1);
        QCOMPARE(rows.at(1).toArray().at(0).toString(), QStringLiteral("Côte d'Ivoire, \"NO\""));
        // Row 199999 of the table comes last, after the header and all others, with the value
        // 19999.9. Together with the count above it shows that no row was lost on the way.
        QCOMPARE(rows.last().toArray().at(0).toDouble(), 0.1 * (rowCount - 1));
        // The format of the very last cell, since a style could be right at the top of the sheet
        // and be lost further down.
        QCOMPARE(read.value(QStringLiteral("formats")).toArray().last().toArray().at(0).toString(),
                 QStringLiteral("0.0"));
        QCOMPARE(read.value(QStringLiteral("freeze")).toString(), QStringLiteral("A2"));
        QCOMPARE(read.value(QStringLiteral("bold")).toArray().at(0).toBool(), true);
    }

    // The message has to name the unit the variable is stored in and the unit asked for, since the
    // user can change just the second one in the search.
    void aConversionWithoutMultiplierNamesBothUnits() {
        // Variable 15 is in Mg, and Mg to t has no multiplier.
        DataModuleFixture fixture(QStringLiteral("timeseries-window"));
        SavedSearch search = TimeSeriesSearchOf(15, 2);
        search.submissionYear = QStringLiteral("2012");
        try {
            ExportSearch(fixture.dm(), search, folder_.filePath(QStringLiteral("broken.csv")));
            QFAIL("the search ran");
        } catch (const Error& error) {
            QCOMPARE(error.text(), QStringLiteral("The conversion from \"Mg\" to \"t\" has no "
                                                  "multiplier."));
        }
    }

    // Runs for both formats, which the writer tells apart by the name's suffix.
    void aFailureHalfwayLeavesTheOldFile_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("csv") << QStringLiteral("old.csv");
        QTest::newRow("xlsx") << QStringLiteral("old.xlsx");
    }
    void aFailureHalfwayLeavesTheOldFile() {
        QFETCH(QString, name);
        // A folder of its own, because the test lists everything in it at the end.
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the old file");
        old.close();
        QVERIFY_THROWS_EXCEPTION(Error, WriteExportFile(path, FailingTable(), ExportContext{}));
        QCOMPARE(FileBytes(path), QByteArray("the old file"));
        // Hidden files are listed too, so that a half-written temporary file left behind would be
        // found, even with a name that begins with a dot.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    void aNameIsProposedFromVariableAndSubmissionYear() {
        // The colon and the slash cannot stand in a Windows file name, so each becomes an
        // underscore; the dot and the blanks stay. The submission year follows after a blank, then
        // the suffix of the format.
        QCOMPARE(ProposedExportName(QStringLiteral("1.A Fuel: CO2/CH4"), QStringLiteral("2012"),
                                    ExportFormat::Xlsx),
                 QStringLiteral("1.A Fuel_ CO2_CH4 2012.xlsx"));
        // The chart's Save as proposes the same with the image's suffix.
        QCOMPARE(ProposedChartName(QStringLiteral("1.A Fuel: CO2/CH4"), QStringLiteral("2012"),
                                   TrendImageFormat::Svg),
                 QStringLiteral("1.A Fuel_ CO2_CH4 2012.svg"));
        // With neither a variable name nor a year to go by, a fixed name is proposed, so the
        // dialog does not open with a bare suffix.
        QCOMPARE(ProposedChartName(QString(), QString(), TrendImageFormat::Png),
                 QStringLiteral("Talvenor export.png"));
    }

private:
    QTemporaryDir folder_;
};

TALVENOR_REGISTER_TEST(ExportFileTest)
#include "tst_exportfile.moc"
