// The time-series search run from the main window on a fixture database: placement by
// party row and year column with the base-year exceptions, unit conversion, CO2
// equivalents, gross-to-net conversion, the number rule, the labels, the refusal of
// "ALL", a failing conversion, and a range copied from the grid.
#include "ProgramWindow.h"

#include "RecordingDialogs.h"
#include "app/LastSearch.h"
#include "chart/TrendPane.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 ch4Emissions = 10;      // own unit kt; CH4 has a GWP of 21
constexpr qint64 gasolineIef = 11;       // an IEF of a main fuel type, NCV factor 0.95
constexpr qint64 activity = 12;          // records in their own units
constexpr qint64 methodDescription = 13; // text values
constexpr qint64 n2oEmissions = 14;      // own unit kt; N2O has no GWP
constexpr qint64 brokenConversion = 15;  // own unit Mg; Mg to t has no multiplier

// Rows of the parties in the grid laid out from the fixture's catalogue.
constexpr int austria = 3, bulgaria = 4, hungary = 5, poland = 6;
constexpr int baseYear = 1;
constexpr int column(int year) {
    return year - 1988;
}

// Every non-empty cell of the data area, as "(column,row) text".
QStringList dataCells(StringGrid& grid) {
    QStringList cells;
    for (int row = 3; row < grid.rowCountValue(); ++row)
        for (int c = 1; c < grid.colCount(); ++c)
            if (!grid.cellText(c, row).isEmpty())
                cells << u"(%1,%2) %3"_s.arg(c).arg(row).arg(grid.cellText(c, row));
    return cells;
}

} // namespace

class TimeSeriesSearchTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void recordsPlacedByPartyAndYear();
    void values_data();
    void values();
    void doubleClickOnAVariableSearches();
    void grossToNetNeedsTheOption();
    void secondSearchLeavesNoStaleComment();
    void allIsRefused();
    void laterSubmissionYearThenANewSwitch();
    void statusBarAccountsForEveryRecord();
    void statusBarOffersTheLaterLayout();
    void failingConversionReachesTheErrorReport();
    void failingQueryReachesTheErrorReport();
    void rangeCopiedWithCtrlC();
    void repeatLastSearchInALaterSession();
    void partyColumnAndHeaderRowsStayInSight();

private:
    void enterTimeSeries(const QString& submissionYear = u"2012"_s);

    RecordingDialogs dialogs_;
    std::unique_ptr<ScopedDialogs> installed_;
    std::unique_ptr<ProgramWindow> program_;
    QTemporaryDir userFolder_; // the user's settings folder of these tests
};

void TimeSeriesSearchTest::initTestCase() {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, userFolder_.path());
    // The numbers of the cases are written with a decimal point.
    QLocale::setDefault(QLocale::c());
}

void TimeSeriesSearchTest::init() {
    UserChoices()->clear();
    dialogs_.boxes.clear();
    installed_ = std::make_unique<ScopedDialogs>(dialogs_);
    try {
        program_ = std::make_unique<ProgramWindow>(ReadFixtureSql(u"timeseries-window"_s));
    } catch (const std::exception& error) {
        QFAIL(error.what());
    }
}

void TimeSeriesSearchTest::cleanup() {
    program_.reset();
    installed_.reset();
}

void TimeSeriesSearchTest::enterTimeSeries(const QString& submissionYear) {
    Choose(*Control<QComboBox>(program_->window(), "cbSubmYear"), submissionYear);
    Control<QAction>(program_->window(), "Timeseries1")->trigger();
    QVERIFY(program_->timeSeriesGrid() != nullptr);
}

void TimeSeriesSearchTest::recordsPlacedByPartyAndYear() {
    enterTimeSeries();
    program_->typeDecimalPlaces(u"2"_s);
    program_->clickVariable(ch4Emissions);
    StringGrid& grid = *program_->timeSeriesGrid();
    const int partyColumnWidth = grid.columnWidth(0);
    program_->search();

    QVERIFY(dialogs_.boxes.isEmpty());
    QCOMPARE(grid.floatFormat(), u"%.2f"_s);
    // Bulgaria 1988 and Poland 1988 under "Base year", Bulgaria 1989 nowhere, Hungary's
    // 1988 nowhere (its base year is another), Hungary 1990 under 1990; a notation key
    // instead of Austria's number for 1991; the previous submission not at all.
    QCOMPARE(dataCells(grid), (QStringList{u"(2,3) 1.50"_s, u"(3,3) NE"_s, u"(1,4) 2.00"_s,
                                           u"(2,4) 4.00"_s, u"(2,5) 5.00"_s, u"(1,6) 6.00"_s}));
    QCOMPARE(grid.cellText(0, 0), u"CH4 emissions"_s);
    QCOMPARE(grid.cellText(0, 1), u"Unit: kt"_s);
    QCOMPARE(grid.cellText(0, 2), QString());
    QCOMPARE(grid.cellText(0, bulgaria), u"Bulgaria"_s);
    // The labels have the grid's width, wider than the party column.
    const QRect label = grid.visualRect(grid.model()->index(0, 0));
    QVERIFY(label.width() > grid.columnWidth(0) + grid.columnWidth(1));
    // The data area right-aligned, empty cells included; the headers stay centred.
    QCOMPARE(grid.alignment(baseYear, austria), Qt::AlignRight);
    QCOMPARE(grid.alignment(column(2010), poland + 2), Qt::AlignRight);
    QCOMPARE(grid.alignment(column(1990), 2), Qt::AlignHCenter);
    QCOMPARE(grid.alignment(0, austria), Qt::AlignLeft);
    // Column 0 keeps its width; the year columns fit their content, headers included.
    QCOMPARE(grid.columnWidth(0), partyColumnWidth);
    QVERIFY(grid.columnWidth(column(1991)) >= grid.fontMetrics().horizontalAdvance(u"1991"_s));
    QCOMPARE(grid.columnWidth(column(2005)), grid.columnWidth(column(2006)));
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

void TimeSeriesSearchTest::values_data() {
    QTest::addColumn<qint64>("variable");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("co2");
    QTest::addColumn<QString>("decimals");
    QTest::addColumn<int>("cellColumn");
    QTest::addColumn<int>("cellRow");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("unitLabel");

    const int y1990 = column(1990), y1991 = column(1991), y2010 = column(2010);
    QTest::newRow("same unit") << ch4Emissions << u"kt"_s << false << u"2"_s << y1990 << austria
                               << u"1.50"_s << QString() << u"Unit: kt"_s;
    QTest::newRow("same unit in CO2-eq")
        << ch4Emissions << u"kt"_s << true << u"2"_s << y1990 << austria << u"31.50"_s << QString()
        << u"Unit: kt of CO2-eq"_s;
    QTest::newRow("1000 one way") << ch4Emissions << u"t"_s << false << u"2"_s << y1990 << austria
                                  << u"1500.00"_s << QString() << u"Unit: t"_s;
    QTest::newRow("1000 one way in CO2-eq")
        << ch4Emissions << u"t"_s << true << u"As is"_s << y1990 << austria << u"31500"_s
        << QString() << u"Unit: t of CO2-eq"_s;
    QTest::newRow("zero multiplier") << ch4Emissions << u"TJ"_s << false << u"2"_s << y1990
                                     << austria << u"1.5 (kt)"_s << QString() << u"Unit: TJ"_s;
    QTest::newRow("no row back") << activity << u"kt"_s << false << u"2"_s << y1991 << austria
                                 << u"5E-5 (t)"_s << QString() << u"Unit: kt"_s;
    QTest::newRow("1000 from a record's own unit")
        << activity << u"t"_s << false << u"2"_s << y1990 << hungary << u"7000.00"_s << QString()
        << u"Unit: t"_s;
    QTest::newRow("12.5 without a row") << activity << u"t"_s << false << u"2"_s << y1990
                                        << bulgaria << u"12.5 (Gg)"_s << QString() << u"Unit: t"_s;
    QTest::newRow("12.5 without a row, as is")
        << activity << u"t"_s << false << u"As is"_s << y1990 << bulgaria << u"12.5 (Gg)"_s
        << QString() << u"Unit: t"_s;
    QTest::newRow("0 without a row") << activity << u"t"_s << false << u"2"_s << baseYear
                                     << bulgaria << u"0.00"_s << QString() << u"Unit: t"_s;
    QTest::newRow("0.1 times 3, as is") << activity << u"t"_s << false << u"As is"_s << y1990
                                        << austria << u"0.3"_s << QString() << u"Unit: t"_s;
    QTest::newRow("0.1 times 3, two decimals") << activity << u"t"_s << false << u"2"_s << y1990
                                               << austria << u"0.30"_s << QString() << u"Unit: t"_s;
    QTest::newRow("5E-5, as is") << activity << u"t"_s << false << u"As is"_s << y1991 << austria
                                 << u"5E-5"_s << QString() << u"Unit: t"_s;
    QTest::newRow("0.0001, as is") << activity << u"t"_s << false << u"As is"_s << y2010 << austria
                                   << u"0.0001"_s << QString() << u"Unit: t"_s;
    QTest::newRow("5E-5, no decimals") << activity << u"t"_s << false << u"0"_s << y1991 << austria
                                       << u"0"_s << QString() << u"Unit: t"_s;
    QTest::newRow("no GWP, box checked before")
        << n2oEmissions << u"kt"_s << true << u"2"_s << y1990 << austria << u"2.50"_s << QString()
        << u"Unit: kt"_s;
    const QString grossToNet = u"Converted from GCV to NCV. Original value is: 95"_s;
    QTest::newRow("gross to net") << gasolineIef << u"kg/TJ"_s << false << u"2"_s << y1990
                                  << bulgaria << u"100.00"_s << grossToNet << u"Unit: kg/TJ"_s;
    QTest::newRow("gross to net, as is")
        << gasolineIef << u"kg/TJ"_s << false << u"As is"_s << y1990 << bulgaria << u"100"_s
        << grossToNet << u"Unit: kg/TJ"_s;
    QTest::newRow("net calorific value as it is")
        << gasolineIef << u"kg/TJ"_s << false << u"2"_s << y1990 << austria << u"95.00"_s
        << QString() << u"Unit: kg/TJ"_s;
    // Stored texts are shown as they are, markup and all.
    QTest::newRow("text variable")
        << methodDescription << u"NO UNIT"_s << false << u"2"_s << y1990 << austria
        << u"Tier <b>1</b> & 2"_s << QString() << u"Unit: NO UNIT"_s;
}

void TimeSeriesSearchTest::values() {
    QFETCH(qint64, variable);
    QFETCH(QString, unit);
    QFETCH(bool, co2);
    QFETCH(QString, decimals);
    QFETCH(int, cellColumn);
    QFETCH(int, cellRow);
    QFETCH(QString, text);
    QFETCH(QString, comment);
    QFETCH(QString, unitLabel);

    TForm1& form = program_->window();
    enterTimeSeries();
    program_->typeDecimalPlaces(decimals);
    // The box is offered for CH4; checked there, it keeps its state for the next variable
    // that may show CO2 equivalents.
    program_->clickVariable(ch4Emissions);
    QVERIFY(!Control<QCheckBox>(form, "chkCO2eq")->isHidden());
    Control<QCheckBox>(form, "chkCO2eq")->setChecked(co2);
    program_->clickVariable(variable);
    if (variable != methodDescription)
        Choose(*Control<QComboBox>(form, "cbUnit"), unit);
    program_->search();

    QVERIFY(dialogs_.boxes.isEmpty());
    StringGrid& grid = *program_->timeSeriesGrid();
    QCOMPARE(grid.cellText(cellColumn, cellRow), text);
    QCOMPARE(grid.comment(cellColumn, cellRow), comment);
    QCOMPARE(grid.cellText(0, 1), unitLabel);
}

void TimeSeriesSearchTest::doubleClickOnAVariableSearches() {
    enterTimeSeries();
    program_->typeDecimalPlaces(u"2"_s);
    program_->clickVariable(gasolineIef);
    // A double click on another variable profiles it, refills its units and searches.
    QVERIFY(program_->dm().qrVars.locate(u"ID"_s, {ch4Emissions}));
    QTreeView& list = *Control<DataGrid>(program_->window(), "grVars")->view();
    const QRect row = list.visualRect(list.currentIndex());
    // As the platform delivers it: a click, then the double click.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, row.center());
    QVERIFY(dialogs_.boxes.isEmpty());
    QCOMPARE(Control<QComboBox>(program_->window(), "cbUnit")->currentText(), u"kt"_s);
    QCOMPARE(program_->timeSeriesGrid()->cellText(0, 0), u"CH4 emissions"_s);
    QCOMPARE(program_->timeSeriesGrid()->cellText(column(1990), hungary), u"5.00"_s);
}

void TimeSeriesSearchTest::grossToNetNeedsTheOption() {
    enterTimeSeries();
    program_->typeDecimalPlaces(u"2"_s);
    Control<QCheckBox>(program_->options(), "chkGCV2NCV")->setChecked(false);
    program_->clickVariable(gasolineIef);
    program_->search();
    QCOMPARE(program_->timeSeriesGrid()->cellText(column(1990), bulgaria), u"95.00"_s);
    QCOMPARE(program_->timeSeriesGrid()->comment(column(1990), bulgaria), QString());
}

void TimeSeriesSearchTest::secondSearchLeavesNoStaleComment() {
    enterTimeSeries();
    program_->typeDecimalPlaces(u"2"_s);
    program_->clickVariable(gasolineIef);
    program_->search();
    StringGrid& grid = *program_->timeSeriesGrid();
    QVERIFY(!grid.comment(column(1990), bulgaria).isEmpty());

    program_->clickVariable(ch4Emissions);
    program_->search();
    QCOMPARE(grid.cellText(column(1990), bulgaria), u"4.00"_s);
    QCOMPARE(grid.comment(column(1990), bulgaria), QString());
    QCOMPARE(grid.cellText(0, 0), u"CH4 emissions"_s);
    QCOMPARE(grid.cellText(0, 1), u"Unit: kt"_s);
}

void TimeSeriesSearchTest::allIsRefused() {
    enterTimeSeries();
    program_->clickVariable(ch4Emissions);
    program_->search();
    StringGrid& grid = *program_->timeSeriesGrid();
    const QStringList before = dataCells(grid);
    QVERIFY(!before.isEmpty());

    Choose(*Control<QComboBox>(program_->window(), "cbSubmYear"), u"ALL"_s);
    program_->search();
    QCOMPARE(dialogs_.boxes.size(), 1);
    QCOMPARE(dialogs_.boxes[0].kind, RecordingDialogs::Kind::Information);
    QCOMPARE(dialogs_.boxes[0].text, u"Please select a specific submission year"_s);
    QCOMPARE(dataCells(grid), before);
}

void TimeSeriesSearchTest::laterSubmissionYearThenANewSwitch() {
    enterTimeSeries(u"2012"_s);
    program_->typeDecimalPlaces(u"2"_s);
    program_->clickVariable(ch4Emissions);
    Choose(*Control<QComboBox>(program_->window(), "cbSubmYear"), u"2013"_s);
    program_->search();
    // Laid out for 2012: Austria's 2011 of the 2013 submission has no column.
    QCOMPARE(dataCells(*program_->timeSeriesGrid()), (QStringList{u"(2,3) 1.25"_s}));

    Control<QAction>(program_->window(), "Timeseries1")->trigger();
    StringGrid& grid = *program_->timeSeriesGrid();
    QCOMPARE(grid.colCount(), 24);
    QVERIFY(dataCells(grid).isEmpty());
    QCOMPARE(grid.cellText(0, 0), QString());
    QCOMPARE(grid.cellText(0, 1), QString());
    program_->search();
    QCOMPARE(dataCells(grid), (QStringList{u"(2,3) 1.25"_s, u"(23,3) 9.00"_s}));
}

void TimeSeriesSearchTest::statusBarAccountsForEveryRecord() {
    enterTimeSeries();
    TForm1& form = program_->window();
    auto* offer = Control<QPushButton>(form, "relayoutButton");
    QCOMPARE(Control<QLabel>(form, "searchStatus")->text(), QString());
    program_->clickVariable(ch4Emissions);
    program_->search();
    // Bulgaria's 1989 and Hungary's 1988 are neither a column nor their party's base year.
    QCOMPARE(Control<QLabel>(form, "searchStatus")->text(),
             u"6 records placed. Not shown: 2 before 1990 outside the base-year rule."_s);
    QVERIFY(offer->isHidden());

    // Gg has no conversion to t: Bulgaria's 12.5 keeps its stored unit.
    program_->clickVariable(activity);
    Choose(*Control<QComboBox>(form, "cbUnit"), u"t"_s);
    program_->search();
    QCOMPARE(Control<QLabel>(form, "searchStatus")->text(),
             u"6 records placed. 1 value could not be converted to t and "
             u"shows its stored unit."_s);
    QVERIFY(offer->isHidden());
}

void TimeSeriesSearchTest::statusBarOffersTheLaterLayout() {
    enterTimeSeries(u"2012"_s);
    TForm1& form = program_->window();
    program_->typeDecimalPlaces(u"2"_s);
    program_->clickVariable(ch4Emissions);
    auto* submissionYear = Control<QComboBox>(form, "cbSubmYear");
    Choose(*submissionYear, u"2013"_s);
    program_->search();
    QCOMPARE(Control<QLabel>(form, "searchStatus")->text(),
             u"1 record placed. Not shown: 1 of inventory years without a column."_s);
    auto* offer = Control<QPushButton>(form, "relayoutButton");
    QVERIFY(!offer->isHidden());
    QCOMPARE(offer->text(), u"Lay out for 2013"_s);

    // The offer holds for the year searched, even after the list moved on; the chart
    // shows the search laid out again.
    Control<QAction>(form, "Chart1")->trigger();
    Choose(*submissionYear, u"2012"_s);
    QTest::mouseClick(offer, Qt::LeftButton);
    QVERIFY(form.findChild<TrendPane*>()->plot().hasValues());
    QVERIFY(dialogs_.boxes.isEmpty());
    QCOMPARE(submissionYear->currentText(), u"2013"_s);
    StringGrid& grid = *program_->timeSeriesGrid();
    QCOMPARE(grid.colCount(), 24);
    QCOMPARE(dataCells(grid), (QStringList{u"(2,3) 1.25"_s, u"(23,3) 9.00"_s}));
    QCOMPARE(grid.cellText(0, 0), u"CH4 emissions"_s);
    QCOMPARE(Control<QComboBox>(form, "cbUnit")->currentText(), u"kt"_s);
    QCOMPARE(Control<QLabel>(form, "searchStatus")->text(), u"2 records placed."_s);
    QVERIFY(offer->isHidden());
}

void TimeSeriesSearchTest::failingConversionReachesTheErrorReport() {
    enterTimeSeries();
    program_->clickVariable(ch4Emissions);
    program_->search();
    program_->clickVariable(brokenConversion);
    Choose(*Control<QComboBox>(program_->window(), "cbUnit"), u"t"_s);
    program_->search();

    QCOMPARE(dialogs_.boxes.size(), 1);
    QCOMPARE(dialogs_.boxes[0].kind, RecordingDialogs::Kind::Error);
    QCOMPARE(dialogs_.boxes[0].text, u"The conversion from \"Mg\" to \"t\" has no multiplier."_s);
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    // The data area was cleared before the failing value; the labels stay as they were.
    QVERIFY(dataCells(*program_->timeSeriesGrid()).isEmpty());
    QCOMPARE(program_->timeSeriesGrid()->cellText(0, 0), u"CH4 emissions"_s);
}

void TimeSeriesSearchTest::failingQueryReachesTheErrorReport() {
    // Without the text-value column the query of a text variable fails in the database.
    program_ = std::make_unique<ProgramWindow>(
        ReadFixtureSql(u"timeseries-window"_s) +
        u"\nDROP TABLE Record;\n"
        u"CREATE TABLE Record (id INTEGER, infosource_id INTEGER, inv_year_id INTEGER, "
        u"variable_id INTEGER, unit_id INTEGER, num_value DOUBLE, NK VARCHAR(20), "
        u"Method VARCHAR(20), EF_used VARCHAR(20));\n"
        u"INSERT INTO Record VALUES (1, 1, 3, 10, 1, 1.5, NULL, NULL, NULL);\n"_s);
    enterTimeSeries();
    program_->clickVariable(ch4Emissions);
    program_->search();
    StringGrid& grid = *program_->timeSeriesGrid();
    const QString unitLabel = grid.cellText(0, 1);
    QVERIFY(!dataCells(grid).isEmpty());

    program_->clickVariable(methodDescription);
    program_->search();
    QCOMPARE(dialogs_.boxes.size(), 1);
    QCOMPARE(dialogs_.boxes[0].kind, RecordingDialogs::Kind::Error);
    QVERIFY2(dialogs_.boxes[0].text.contains(u"String_value"_s, Qt::CaseInsensitive),
             qPrintable(dialogs_.boxes[0].text));
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    // The data area was cleared before the query; cleared it stays, and the labels keep
    // the search before.
    QVERIFY(dataCells(grid).isEmpty());
    QCOMPARE(grid.cellText(0, 0), u"CH4 emissions"_s);
    QCOMPARE(grid.cellText(0, 1), unitLabel);
}

void TimeSeriesSearchTest::rangeCopiedWithCtrlC() {
    TForm1& form = program_->window();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    enterTimeSeries();
    program_->typeDecimalPlaces(u"2"_s);
    program_->clickVariable(ch4Emissions);
    program_->search();

    StringGrid& grid = *program_->timeSeriesGrid();
    grid.setFocus();
    const QModelIndex topLeft = grid.model()->index(austria, baseYear);
    const QModelIndex bottomRight = grid.model()->index(bulgaria, column(1991));
    grid.selectionModel()->setCurrentIndex(topLeft, QItemSelectionModel::NoUpdate);
    grid.selectionModel()->select(QItemSelection(topLeft, bottomRight),
                                  QItemSelectionModel::ClearAndSelect);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"\t1.50\tNE\n2.00\t4.00\t\n"_s);
    // Copying changes nothing in the grid.
    QCOMPARE(grid.cellText(column(1991), austria), u"NE"_s);
}

void TimeSeriesSearchTest::repeatLastSearchInALaterSession() {
    auto* repeat = Control<QAction>(program_->window(), "RepeatLastSearch1");
    QCOMPARE(repeat->shortcut(), QKeySequence(u"Ctrl+Shift+R"_s));
    repeat->trigger();
    QCOMPARE(dialogs_.boxes.size(), 1);
    QCOMPARE(dialogs_.boxes[0].text, u"No search has been run yet."_s);
    dialogs_.boxes.clear();

    // Named before the search: opening the settings would write what is pending.
    const QString settingsFile = UserChoices()->fileName();
    const auto keptOnDisk = [&settingsFile] {
        QFile kept(settingsFile);
        return kept.open(QIODevice::ReadOnly) ? kept.readAll() : QByteArray();
    };
    enterTimeSeries(u"2012"_s);
    program_->typeDecimalPlaces(u"4"_s);
    program_->clickVariable(activity);
    Choose(*Control<QComboBox>(program_->window(), "cbUnit"), u"t"_s);
    program_->search();
    const QStringList searched = dataCells(*program_->timeSeriesGrid());
    QVERIFY(!searched.isEmpty());
    // The file is written once the event loop runs again, while the window stays open.
    QCoreApplication::processEvents();
    QVERIFY(keptOnDisk().contains("LastSearch="));

    // The next session starts as every session does; the command brings the search back.
    program_ = std::make_unique<ProgramWindow>(ReadFixtureSql(u"timeseries-window"_s));
    TForm1& form = program_->window();
    QCOMPARE(form.SearchMode(), SearchMode::Normal);
    form.activateWindow();
    QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(dialogs_.boxes.isEmpty());
    QCOMPARE(form.SearchMode(), SearchMode::TimeSeries);
    QCOMPARE(form.selectedVariableId(), std::optional<qint64>(activity));
    QCOMPARE(Control<QComboBox>(form, "cbSubmYear")->currentText(), u"2012"_s);
    QCOMPARE(Control<QComboBox>(form, "cbUnit")->currentText(), u"t"_s);
    QCOMPARE(program_->options().decimalPlaces().text(), u"4"_s);
    QCOMPARE(dataCells(*program_->timeSeriesGrid()), searched);

    // The user's settings hold the choices, never the database password.
    const QByteArray text = keptOnDisk();
    QVERIFY(text.contains("LastSearch="));
    QVERIFY(!text.contains(ProgramFolder::password().toUtf8()));
}

void TimeSeriesSearchTest::partyColumnAndHeaderRowsStayInSight() {
    TForm1& form = program_->window();
    form.showNormal();
    // Small enough to scroll both ways, with room for some rows below the frozen ones.
    form.resize(form.minimumSizeHint() + QSize(0, 80));
    // The label rows' spans reach the panes once each, without Qt's complaint of overlap.
    QTest::failOnWarning(QRegularExpression(u"span cannot overlap"_s));
    enterTimeSeries(u"2013"_s);
    program_->clickVariable(ch4Emissions);
    program_->search();
    StringGrid& grid = *program_->timeSeriesGrid();
    QCoreApplication::processEvents();
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    QVERIFY(grid.verticalScrollBar()->value() > 0 && grid.horizontalScrollBar()->value() > 0);

    // Drawn on top of the grid: the party column, the three label and header rows, and
    // their corner, showing the same cells at their own addresses.
    const QList<QTableView*> panes = grid.findChildren<QTableView*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(panes.size(), 3);
    QTableView& parties = *panes[0];
    QTableView& headers = *panes[1];
    QTableView& corner = *panes[2];
    const int headerHeight = 3 * StringGrid::fixedRowHeight;
    const QPoint partyCell(5, headerHeight + 5);
    const QModelIndex shownParty = parties.indexAt(partyCell);
    QCOMPARE(shownParty.column(), 0);
    QCOMPARE(shownParty.row(), grid.indexAt(partyCell).row()); // the row scrolled there
    QVERIFY(shownParty.row() > 3);
    // Row for row down to the last one in sight, not only at the top.
    const QPoint lowestParty(5, grid.viewport()->height() - 3);
    QCOMPARE(parties.indexAt(lowestParty).row(), grid.indexAt(lowestParty).row());
    QVERIFY(grid.indexAt(lowestParty).row() > shownParty.row());
    const QPoint yearCell(grid.columnWidth(0) + 5, 2 * StringGrid::fixedRowHeight + 5);
    const QModelIndex shownYear = headers.indexAt(yearCell);
    QCOMPARE(shownYear.row(), 2);
    QCOMPARE(shownYear.column(), grid.indexAt(yearCell).column());
    QCOMPARE(shownYear.data().toString(), grid.cellText(shownYear.column(), 2));
    QVERIFY(!shownYear.data().toString().isEmpty());
    QCOMPARE(corner.indexAt(QPoint(5, 5)), grid.model()->index(0, 0));

    // A frozen cell is selected and copied as any other.
    QTest::mouseClick(parties.viewport(), Qt::LeftButton, {}, partyCell);
    QCOMPARE(grid.selectionModel()->currentIndex(), shownParty);
    QVERIFY(grid.hasFocus());
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text().trimmed(), grid.cellText(0, shownParty.row()));

    // A click on a value cell leaves them frozen: the party column shows the parties of
    // the rows beside it, the header row the years of the columns below it.
    const QPoint valueCell = grid.viewport()->rect().bottomRight() - QPoint(8, 8);
    const QModelIndex clicked = grid.indexAt(valueCell);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, valueCell);
    QCoreApplication::processEvents();
    QCOMPARE(grid.selectionModel()->currentIndex(), clicked);
    for (const QPoint& at : {partyCell, lowestParty}) {
        QCOMPARE(parties.indexAt(at).column(), 0);
        QCOMPARE(parties.indexAt(at).row(), grid.indexAt(at).row());
    }
    QCOMPARE(headers.indexAt(yearCell).row(), 2);
    QCOMPARE(headers.indexAt(yearCell).column(), grid.indexAt(yearCell).column());
    QCOMPARE(corner.indexAt(QPoint(5, 5)), grid.model()->index(0, 0));

    // Copy with context gives the cell's party and year and the number it holds.
    grid.selectCell(2, 3);
    Control<QAction>(form, "CopyWithContext1")->trigger();
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY2(copied.contains(u"Party\tYear\tShown\tNumber\nAustria\t1990\t1.25\t1.25\n"_s),
             qPrintable(copied));
}

QTEST_MAIN(TimeSeriesSearchTest)
#include "tst_timeseriessearch.moc"
