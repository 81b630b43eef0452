// The window's Export, Save search, Open search and Copy with context, on the export
// fixture, with the recording dialogs answering the file dialogs.
#include "ProgramWindow.h"

#include "app/ShownResult.h"
#include "database/Dataset.h"
#include "search/TfrDXGrid.h"
#include "widgets/DataGrid.h"
#include "widgets/TabSeparatedText.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// A file that is missing or cannot be opened gives an empty array, just as an empty file does. Two
// results that are equal therefore prove nothing until one of them is known to hold bytes.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The choices the window shows, on one line.
QString choicesOf(ProgramWindow& window) {
    const auto box = [&](const char* name) { return window.control<QComboBox>(name); };
    // The fields are compared only as a whole, against another call's line, so their order matters
    // to no one as long as it stays the same. A hidden unit box counts as "-", so the text it may
    // still hold cannot make two equal states look different. isHidden() asks whether the box
    // itself was hidden, so the answer does not depend on the window being on screen.
    return QStringList{
        SearchModeText(window.window().SearchMode()),
        window.dm().qrVars.asString(QStringLiteral("ID")),
        box("cbParty")->currentText(),
        box("cbInvYear")->currentText(),
        box("cbSubmYear")->currentText(),
        box("cbUnit")->isHidden() ? QStringLiteral("-") : box("cbUnit")->currentText(),
        window.control<QCheckBox>("chkCO2eq")->isChecked() ? QStringLiteral("co2")
                                                           : QStringLiteral("-"),
        window.options().decimalPlaces().text(),
        window.options().convertGcvToNcv() ? QStringLiteral("gcv") : QStringLiteral("-")}
        .join(u'|');
}

} // namespace

// The window and the dialogs are made anew for every test and data row, but folder_ lives as long
// as the test object. Files written by one test are still there for the next, which is why the
// tests use file names of their own.
class ExportWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and again before each of its data rows. The
    // fresh RecordingDialogs drops the answers and boxes of the run before, so a test can count
    // boxes from zero. The tests go on setting answers on dialogs_ after it is installed, so it
    // has to be reset before that and not replaced later.
    void init() {
        window_ = std::make_unique<ProgramWindow>(ReadFixtureSql(QStringLiteral("export")));
        dialogs_ = RecordingDialogs();
        installed_ = std::make_unique<ScopedDialogs>(dialogs_);
        QVERIFY(folder_.isValid());
    }
    // Runs after a failed test too. The dialogs are uninstalled first and the window destroyed
    // second, the reverse of init().
    void cleanup() {
        installed_.reset();
        window_.reset();
    }

    // The first check needs the fresh window of init(), where no search has run. The last two rely
    // on search() returning only when the rows are shown, as nothing here waits for them.
    void exportIsOfferedOnceASearchHasShownRows() {
        QVERIFY(!action("Export1")->isEnabled());
        window_->clickVariable(13);
        window_->search();
        QVERIFY(action("Export1")->isEnabled());
        QCOMPARE(action("Export1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
    }

    // The window and the tool build a search's inputs in one place: the same saved search
    // gives the same rows, in either mode and with a comparison.
    void theWindowAndTheToolWriteTheSameFile_data() {
        // An empty compareWith means no comparison, and show is then not read, so its 0 is only a
        // filler.
        QTest::addColumn<bool>("timeSeries");
        QTest::addColumn<QString>("compareWith");
        QTest::addColumn<int>("show");
        QTest::newRow("normal") << false << QString() << 0;
        QTest::newRow("time series") << true << QString() << 0;
        // The enum's value is used directly as an index into cbShow, so the entries of that box
        // must stand in the order of ComparisonView.
        QTest::newRow("comparison, difference")
            << true << QStringLiteral("2011") << static_cast<int>(ComparisonView::Difference);
        QTest::newRow("comparison with a type, percent")
            << true << QStringLiteral("Previous submission value")
            << static_cast<int>(ComparisonView::Percent);
    }
    void theWindowAndTheToolWriteTheSameFile() {
        QFETCH(bool, timeSeries);
        QFETCH(QString, compareWith);
        QFETCH(int, show);
        // The submission year chosen here comes back below as the end of the file name the export
        // proposes.
        Choose(*window_->control<QComboBox>("cbSubmYear"), QStringLiteral("2012"));
        if (timeSeries)
            action("Timeseries1")->trigger();
        // The mode is switched before the variable is clicked, and the comparison is chosen after
        // it and before the search. The search then runs with all the choices in place. Variable
        // 10 serves the time-series rows and 13 the normal one.
        window_->clickVariable(timeSeries ? 10 : 13);
        if (!compareWith.isEmpty()) {
            Choose(*window_->control<QComboBox>("cbCompareWith"), compareWith);
            window_->control<QComboBox>("cbShow")->setCurrentIndex(show);
        }
        window_->search();
        if (!compareWith.isEmpty())
            QVERIFY(!window_->control<QLabel>("lblComparisonStatus")->isHidden());

        const QString byWindow = folder_.filePath(QStringLiteral("window.csv"));
        const QString search = folder_.filePath(QStringLiteral("s.talvenor-search"));
        // The answers are used in the order the dialogs open: the first goes to Export, the second
        // to Save search. Turning the two triggers below round would write the table into the
        // search file.
        dialogs_.fileAnswers = {byWindow, search};
        action("Export1")->trigger();
        // The search is saved from the window that has just exported, with no choice changed in
        // between, so the tool is handed the choices that made window.csv.
        action("SaveSearch1")->trigger();
        // Two boxes are the two file dialogs; a third would be a message that something went
        // wrong.
        QCOMPARE(dialogs_.boxes.size(), 2);
        QCOMPARE(dialogs_.boxes[0].kind, RecordingDialogs::Kind::SaveFile);
        // The recorded text is what the window proposed, not what was answered: it ends in .xlsx
        // although the answer was a .csv path.
        QVERIFY2(dialogs_.boxes[0].text.endsWith(QStringLiteral(" 2012.xlsx")),
                 qPrintable(dialogs_.boxes[0].text));

        const QString byTool = folder_.filePath(QStringLiteral("tool.csv"));
        QProcess tool;
        const QString passwordFile = folder_.filePath(QStringLiteral("password"));
        QFile password(passwordFile);
        QVERIFY(password.open(QIODevice::WriteOnly));
        password.write(ProgramFolder::password().toUtf8());
        // The file must be closed before the tool starts, or the password could still sit in
        // QFile's buffer and the tool would read an empty file.
        password.close();
        tool.start(QStringLiteral(TALVENOR_EXPORT_TOOL),
                   {QStringLiteral("--password-file"), passwordFile,
                    window_->folder().databaseFile(), search, byTool});
        QVERIFY(tool.waitForFinished(120000));
        // Checked before the files are compared, so that a tool that failed shows its own message
        // in the test's output.
        QCOMPARE(tool.readAllStandardError(), QByteArray());
        // Without this check two missing files would count as the same file, since fileBytes()
        // gives an empty array for both.
        QVERIFY(!fileBytes(byWindow).isEmpty());
        QCOMPARE(fileBytes(byWindow), fileBytes(byTool));
    }

    void exportAndChartNeverReplaceTheDatabase_data() {
        // The filter column also picks the action: empty for Export, "search" for Save search, and
        // anything else is the file type chosen in the chart's save dialog.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter");
        QTest::newRow("export, csv") << QStringLiteral("out.csv") << QString();
        QTest::newRow("export, xlsx") << QStringLiteral("out.xlsx") << QString();
        QTest::newRow("chart, svg")
            << QStringLiteral("out.svg") << QStringLiteral("SVG drawing (*.svg)");
        QTest::newRow("chart, png")
            << QStringLiteral("out.png") << QStringLiteral("PNG image (*.png)");
        QTest::newRow("saved search")
            << QStringLiteral("out.talvenor-search") << QStringLiteral("search");
    }
    // The chosen output is a symbolic link with a harmless name that leads to the open database.
    // Comparing the names alone would let the write through, so the refusal has to follow the
    // link.
    void exportAndChartNeverReplaceTheDatabase() {
        QFETCH(QString, name);
        QFETCH(QString, filter);
        window_->clickVariable(13);
        window_->search();
        const QString database = window_->folder().databaseFile();
        const QByteArray before = fileBytes(database);
        // A folder for this row alone, because QFile::link() fails when the name is already taken.
        QTemporaryDir folder;
        const QString link = folder.filePath(name);
        QVERIFY(QFile::link(database, link));
        if (filter.isEmpty()) {
            dialogs_.fileAnswers = {link};
            action("Export1")->trigger();
        } else if (filter == QStringLiteral("search")) {
            dialogs_.fileAnswers = {link};
            action("SaveSearch1")->trigger();
        } else {
            // A chart's answer carries the file type along with the path, while the other two
            // actions are answered by a path alone.
            dialogs_.filterAnswers = {{link, filter}};
            action("SaveChart1")->trigger();
        }
        // The first box is the file dialog and the second the refusal, so the error comes once,
        // after the name is chosen.
        QCOMPARE(dialogs_.boxes.size(), 2);
        QCOMPARE(dialogs_.boxes[1].kind, RecordingDialogs::Kind::Error);
        QVERIFY2(dialogs_.boxes[1].text.contains(QStringLiteral("that is being read")),
                 qPrintable(dialogs_.boxes[1].text));
        QCOMPARE(fileBytes(database), before);
        // Unchanged bytes are not enough: a write that put a new file in the link's place would
        // leave the database as it was but lose the link.
        QVERIFY(QFileInfo(link).isSymLink());
    }

    void theTableIsWrittenInTheOrderShown() {
        window_->clickVariable(13);
        window_->search();
        auto* frame = ShownResult(window_->window().ResultView()).table();
        // The sort is set on the grid after the search and no search follows, so the export can
        // only know this order from the table shown. Descending by party, Hungary comes before
        // Côte d'Ivoire, Bulgaria and Austria.
        frame->dxDBGrid1->setSortKeys({SortKey{QStringLiteral("Party"), Qt::DescendingOrder}});
        const QString path = folder_.filePath(QStringLiteral("sorted.csv"));
        dialogs_.fileAnswers = {path};
        action("Export1")->trigger();
        const QList<QByteArray> lines = fileBytes(path).split('\n');
        QVERIFY2(lines.value(1).startsWith("Hungary,"), lines.value(1).constData());
        QVERIFY(!lines.value(0).contains("RecordID"));
    }

    // The long layout chosen in the dialog: a line per record, and the table shown keeps
    // its rows.
    void theLongLayoutIsOfferedInTheDialog() {
        window_->clickVariable(13);
        window_->search();
        // The path has no ending: the file type chosen in the dialog must add .csv, and the file
        // is read back under that longer name.
        const QString path = folder_.filePath(QStringLiteral("long"));
        dialogs_.filterAnswers = {{path, QStringLiteral("CSV file, a line per record (*.csv)")}};
        action("Export1")->trigger();
        const QList<QByteArray> lines = fileBytes(path + QStringLiteral(".csv")).split('\n');
        QVERIFY2(lines.value(0).contains("Party,Party code,Inventory year,Submission year"),
                 lines.value(0).constData());
        // The text ends in a newline, so split() leaves one empty piece after it: 1 header + 4
        // records + 1 empty piece = 6.
        QCOMPARE(lines.size(), 4 + 2); // header, four records, the last line's end
        // The match stops after the variable's id, 13. The name that follows holds a comma, so it
        // is quoted in the file and would tie this check to the quoting as well.
        QVERIFY(lines.value(1).contains("Austria,AT,1990,2012,2,Latest submission value,13,"));
        auto* frame = ShownResult(window_->window().ResultView()).table();
        // A long layout made by rearranging the grid's own model would show up here as a different
        // number of rows.
        QCOMPARE(frame->dxDBGrid1->tableModel()->rows()->rowCount(), 4);
    }

    // Saves one set of choices, moves the window to another, then opens the file and expects the
    // first set back. choicesOf() is the measure for all three states.
    void openingASavedSearchRestoresEveryChoiceAndRuns() {
        Choose(*window_->control<QComboBox>("cbSubmYear"), QStringLiteral("2012"));
        action("Timeseries1")->trigger();
        window_->clickVariable(10);
        Choose(*window_->control<QComboBox>("cbUnit"), QStringLiteral("t"));
        Control<QCheckBox>(window_->options(), "chkGCV2NCV")->setChecked(false);
        window_->typeDecimalPlaces(QStringLiteral("3"));
        const QString saved = choicesOf(*window_);
        const QString path = folder_.filePath(QStringLiteral("round.talvenor-search"));
        dialogs_.fileAnswers = {path};
        action("SaveSearch1")->trigger();

        // The mode, variable, party, decimal places and conversion box are all moved away from
        // what was saved, so that opening the file has something to restore.
        action("Normal1")->trigger();
        window_->clickVariable(12);
        Choose(*window_->control<QComboBox>("cbParty"), QStringLiteral("Hungary"));
        window_->typeDecimalPlaces(QStringLiteral("As is"));
        Control<QCheckBox>(window_->options(), "chkGCV2NCV")->setChecked(true);
        // Guards the comparison below: had these steps changed nothing, it would pass even if
        // opening the file did nothing.
        QVERIFY(choicesOf(*window_) != saved);

        dialogs_.fileAnswers = {path};
        action("OpenSearch1")->trigger();
        QCOMPARE(choicesOf(*window_), saved);
        QCOMPARE(dialogs_.boxes.size(), 2); // the two file dialogs, no message
        // This test does not call search(), so cells in the grid can only come from the search
        // that opening the file runs.
        QCOMPARE(window_->timeSeriesGrid()->cellText(0, 0), QStringLiteral("CO2 emissions"));
        // One cell proves two restored choices: the unit t turns 1.23456 kt into 1234.56, and the
        // 3 decimal places add the last zero.
        QCOMPARE(window_->timeSeriesGrid()->cellText(2, 3),
                 QStringLiteral("1234.560")); // 1.23456 kt in t
    }

    void badSavedSearchesAreRefusedInOneBoxAndNothingRuns_data() {
        // The second column is the part of the message that names what is wrong, so a refusal for
        // another reason does not pass.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("named");
        QTest::newRow("unknown variable")
            << QByteArray(
                   R"({"format": 1, "mode": "normal", "variable": {"id": 999, "name": "Gone"}})")
            << QStringLiteral("variable 999 \"Gone\"");
        // Variable 10 is named here beside the unknown party. The window stands on variable 12, so
        // a loader that applied the variable before it looked at the party would be caught by the
        // comparison of choices.
        QTest::newRow("unknown party")
            << QByteArray(
                   R"({"format": 1, "mode": "normal", "variable": {"id": 10}, "party": "Narnia"})")
            << QStringLiteral("party \"Narnia\"");
        QTest::newRow("not JSON") << QByteArray("hello") << QStringLiteral("not JSON");
        QTest::newRow("format 9") << QByteArray(R"({"format": 9})") << QStringLiteral("format 9");
    }
    void badSavedSearchesAreRefusedInOneBoxAndNothingRuns() {
        QFETCH(QByteArray, file);
        QFETCH(QString, named);
        const QString path = folder_.filePath(QStringLiteral("bad.talvenor-search"));
        QFile bad(path);
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(file);
        bad.close();
        // The variable is clicked but not searched. Export1 is therefore still disabled, and the
        // last check can tell from it that opening the bad file ran no search.
        window_->clickVariable(12);
        const QString before = choicesOf(*window_);
        dialogs_.fileAnswers = {path};
        action("OpenSearch1")->trigger();
        QCOMPARE(dialogs_.boxes.size(), 2);
        QCOMPARE(dialogs_.boxes[1].kind, RecordingDialogs::Kind::Error);
        QVERIFY2(dialogs_.boxes[1].text.contains(named), qPrintable(dialogs_.boxes[1].text));
        // A refusal must be complete: no part of the file may have reached the window's choices
        // before the error was found.
        QCOMPARE(choicesOf(*window_), before);
        QVERIFY(!action("Export1")->isEnabled());
    }

    void copyWithContextNamesTheSearch() {
        const QString copied = copyAllRowsWithContext(13);
        QVERIFY2(copied.startsWith(QStringLiteral("Variable: Émissions, «total» (13)\n")),
                 qPrintable(copied));
        QVERIFY(copied.contains(QStringLiteral("Database: Talvenor.mdb\n")));
        QVERIFY(copied.contains(QStringLiteral("Côte d'Ivoire")));
    }
    void copyWithContextPutsTheStoredNumberBesideTheRoundedValue() {
        // Typed before the search, so the rows are shown with 2 places while the records keep
        // their full numbers.
        window_->typeDecimalPlaces(QStringLiteral("2"));
        const QString copied = copyAllRowsWithContext(13);
        // The first empty line divides the context lines from the cells. The cells begin 2
        // characters later, past both newlines.
        const qsizetype cellsStart = copied.indexOf(QStringLiteral("\n\n"));
        QVERIFY(cellsStart > 0);
        // The lines before the cells are those of every copy.
        QVERIFY(copied.startsWith(QStringLiteral("Variable: Émissions, «total» (13)\n")));
        const QList<QStringList> rows = ParseTabSeparatedText(copied.mid(cellsStart + 2));
        QVERIFY(!rows.isEmpty());
        const QStringList& header = rows.first();
        const qsizetype value = header.indexOf(QStringLiteral("Value"));
        // The stored number must be the field directly after the shown one. The test for -1 comes
        // first, because without a Value column value + 1 would be 0 and point at the first field.
        QVERIFY2(value >= 0 && header.value(value + 1) == QStringLiteral("Stored value"),
                 qPrintable(header.join(u'|')));
        QStringList pairs;
        for (const QStringList& row : rows.mid(1))
            pairs << row.value(value) + u'=' + row.value(value + 1);
        // Rounded to 2 places as shown, and as stored; a notation key stores no number.
        QCOMPARE(pairs.join(u' '), QStringLiteral("0.3=0.30000000000000004 0=5e-05 "
                                                  "1.23456789012346E16=12345678901234568 ="));
        // Every other field as the grid copies it.
        QStringList withoutStored;
        // Each row is taken as a copy, so that removing a field leaves rows as it was. The header
        // row goes through the loop too, which takes the added column's title out with its values.
        for (QStringList row : rows) {
            row.removeAt(value + 1);
            withoutStored << row.join(u'\t');
        }
        const TfrDXGrid* frame = ShownResult(window_->window().ResultView()).table();
        // The rows are still selected from the helper, so the grid gives the text of the same
        // rows. Both sides have been parsed and joined again, so fields are compared and not the
        // way they were quoted.
        QCOMPARE(withoutStored, parseLines(frame->dxDBGrid1->selectedRowsText()));
    }

private:
    // Searches the variable in a record table and copies all its rows with context.
    QString copyAllRowsWithContext(qint64 variable) {
        // The order is fixed: the search makes the result that is then asked for its table, and
        // the rows must be selected before the copy. The clipboard is read straight after the
        // trigger, so the action has to finish its copy before it returns.
        window_->clickVariable(variable);
        window_->search();
        ShownResult(window_->window().ResultView()).table()->dxDBGrid1->view()->selectAll();
        action("CopyWithContext1")->trigger();
        return QGuiApplication::clipboard()->text();
    }
    // Splits the text into fields and joins them again with tabs, so any quotes the copy needed
    // are gone from the lines returned.
    static QStringList parseLines(const QString& text) {
        QStringList lines;
        for (const QStringList& row : ParseTabSeparatedText(text))
            lines << row.join(u'\t');
        return lines;
    }
    QAction* action(const char* name) { return window_->control<QAction>(name); }

    std::unique_ptr<ProgramWindow> window_;
    // Declared before installed_, and so destroyed after it, because installed_ goes on using this
    // object while it exists.
    RecordingDialogs dialogs_;
    std::unique_ptr<ScopedDialogs> installed_;
    // Removed with everything in it when the test object is destroyed, not between tests.
    QTemporaryDir folder_;
};

QTEST_MAIN(ExportWindowTest)
#include "tst_exportwindow.moc"
