// What the programs that open our files make of texts that look like formulas or hold
// characters XML forbids: LibreOffice and Gnumeric show a CSV's formula-like texts as
// texts and its numbers as numbers, a workbook keeps them as texts, and an SVG chart
// stays well-formed for xmllint with its title drawn as plain text.
#include "ExportRun.h"
#include "TestRegistry.h"

#include "chart/TrendImage.h"
#include "chart/TrendPlot.h"
#include "export/CsvWriter.h"

#include <QJsonArray>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::Literals::StringLiterals;

namespace {

// Texts a spreadsheet would run, then texts and numbers it must leave as they are.
const QStringList formulaTexts{u"=1+2"_s,      u"+1+2"_s,   u"-1+2"_s,
                               u"@SUM(1,2)"_s, u"\t=1+2"_s, u"\r=1+2"_s};

// Numbers beside them, of varied texts: a program that guesses the separator finds
// the comma, as in a real export.
const QList<double> numbers{12.5, 3, -5, 0.25, 100, 7, 42};

class FormulaTable : public ExportTable {
public:
    QStringList header() const override { return {u"Text"_s, u"Number"_s}; }
    qsizetype rowCount() const override { return formulaTexts.size() + 1; }
    ExportCell cell(qsizetype row, int column) const override {
        if (column == 1)
            return {ExportCell::Kind::Number, numbers.at(row), {}, {}, false};
        const QString text = row < formulaTexts.size() ? formulaTexts.at(row) : u"-5"_s;
        return {ExportCell::Kind::Text, 0, text, {}, false};
    }
};

// The rows of a file as a spreadsheet program shows them, saved by it as CSV and read
// back; empty when the program is missing or fails.
QJsonArray convertedRows(const QString& program, const QString& input, const QString& folder) {
    const QString executable = QStandardPaths::findExecutable(program);
    if (executable.isEmpty())
        return {};
    const QString output = folder + u"/converted.csv"_s;
    QProcess run;
    if (program == u"ssconvert") {
        run.start(executable, {input, output});
    } else {
        // A profile of its own, so that a running LibreOffice or its settings do not
        // come into it.
        run.start(executable, {u"-env:UserInstallation=file://"_s + folder + u"/profile"_s,
                               u"--headless"_s, u"--infilter=CSV:44,34,76,1"_s, u"--convert-to"_s,
                               u"csv:Text - txt - csv (StarCalc):44,34,76"_s, u"--outdir"_s,
                               folder + u"/lo"_s, input});
    }
    if (!run.waitForFinished(180000) || run.exitCode() != 0)
        return {};
    const QString written =
        program == u"ssconvert"
            ? output
            : folder + u"/lo/"_s + QFileInfo(input).completeBaseName() + u".csv"_s;
    return ReadBack(written).value(u"rows"_s).toArray();
}

// Checks that every formula-like text shows as a text holding it, and the numbers as
// numbers.
void checkShownAsTexts(const QJsonArray& rows) {
    QCOMPARE(rows.size(), formulaTexts.size() + 2);
    for (qsizetype at = 0; at < formulaTexts.size(); ++at) {
        const QString shown = rows.at(at + 1).toArray().at(0).toString();
        const QString text = formulaTexts.at(at).trimmed();
        QVERIFY2(shown.contains(text), qPrintable(shown));
        QVERIFY2(shown != u"3"_s, qPrintable(text));
    }
    for (qsizetype at = 0; at < numbers.size(); ++at)
        QCOMPARE(rows.at(at + 1).toArray().at(1).toString().toDouble(), numbers.at(at));
    QCOMPARE(rows.last().toArray().at(0).toString(), u"-5"_s);
}

QString svgTexts(const QByteArray& svg) {
    QXmlStreamReader xml(svg);
    QString texts;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text")
            texts += xml.readElementText(QXmlStreamReader::IncludeChildElements) + u'\n';
    return xml.hasError() ? QString() : texts;
}

} // namespace

class SpreadsheetSafetyTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(folder_.isValid()); }

    void formulaTextsGetAnApostrophe_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        for (const QString& text : formulaTexts)
            QTest::newRow(text.toUtf8().toPercentEncoding().constData()) << text << u'\'' + text;
        QTest::newRow("negative number") << u"-5"_s << u"-5"_s;
        QTest::newRow("signed exponent") << u"+1.5e3"_s << u"+1.5e3"_s;
        QTest::newRow("plain") << u"Tier 2"_s << u"Tier 2"_s;
        QTest::newRow("formula later in the text") << u"a=1"_s << u"a=1"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void formulaTextsGetAnApostrophe() {
        QFETCH(QString, text);
        QFETCH(QString, written);
        QCOMPARE(CsvFormulaGuard(text), written);
    }

    void spreadsheetsShowTheCsvTextsAsTexts_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("LibreOffice") << u"soffice"_s;
        QTest::newRow("Gnumeric") << u"ssconvert"_s;
    }
    void spreadsheetsShowTheCsvTextsAsTexts() {
        QFETCH(QString, program);
        if (QStandardPaths::findExecutable(program).isEmpty())
            QSKIP("the spreadsheet program is not installed (scripts/install-deps.sh)");
        QTemporaryDir folder;
        const QString path = folder.filePath(u"formulas.csv"_s);
        WriteExportFile(path, FormulaTable(), ExportContext{});
        checkShownAsTexts(convertedRows(program, path, folder.path()));
    }

    void theWorkbookKeepsTheTextsAsTexts() {
        if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty())
            QSKIP("LibreOffice is not installed (scripts/install-deps.sh)");
        QTemporaryDir folder;
        const QString path = folder.filePath(u"formulas.xlsx"_s);
        WriteExportFile(path, FormulaTable(), ExportContext{});
        const QJsonArray rows = convertedRows(u"soffice"_s, path, folder.path());
        QCOMPARE(rows.size(), formulaTexts.size() + 2);
        for (qsizetype at = 0; at < formulaTexts.size(); ++at)
            QCOMPARE(rows.at(at + 1).toArray().at(0).toString(), formulaTexts.at(at));
    }

    void svgChartsAreWellFormedWithPlainTitles() {
        TrendData data;
        data.variable = u"Emissions <b>1</b> & more"_s;
        data.variable += QChar(0x01);
        data.variable += u"end"_s;
        data.unit = u"kt\u001F"_s;
        TrendLine line;
        line.name = u"Aus\u0002tria"_s;
        line.points = {{1990, u"1990"_s, u"1"_s, 1.0}, {1991, u"1991"_s, u"2"_s, 2.0}};
        data.lines = {line};
        const QString path = folder_.filePath(u"chart.svg"_s);
        QVERIFY(
            !SaveTrendImage(PlotTrends(data, TrendShow::Absolute), path, TrendImageFormat::Svg));
        const QByteArray svg = FileBytes(path);
        const QString texts = svgTexts(svg);
        QVERIFY2(texts.contains(u"Emissions <b>1</b> & more\uFFFDend"_s), qPrintable(texts));
        QVERIFY(texts.contains(u"Aus\uFFFDtria"_s));
        const QString xmllint = QStandardPaths::findExecutable(u"xmllint"_s);
        if (xmllint.isEmpty())
            QSKIP("xmllint is not installed (scripts/install-deps.sh)");
        QProcess lint;
        lint.start(xmllint, {u"--noout"_s, path});
        QVERIFY(lint.waitForFinished(60000));
        QCOMPARE(lint.readAllStandardError(), QByteArray());
        QCOMPARE(lint.exitCode(), 0);
    }

private:
    QTemporaryDir folder_;
};

TALVENOR_REGISTER_TEST(SpreadsheetSafetyTest)
#include "tst_spreadsheetsafety.moc"
