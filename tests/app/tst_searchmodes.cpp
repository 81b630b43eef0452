// The two search modes of the main window on fixture databases: the controls each mode
// shows, hides, enables and disables, the new empty view of every switch, and the
// layout of the time-series grid made when that mode is entered.
#include "ProgramWindow.h"

#include "RecordingDialogs.h"
#include "app/ShownResult.h"
#include "search/TfrDXGrid.h"
#include "widgets/DataGrid.h"

#include <QAction>
#include <QLabel>
#include <QPointer>

using namespace Qt::Literals::StringLiterals;

namespace {

// Numbers handed to clickVariable(); the tests here use them with the timeseries-window fixture
// alone.
constexpr qint64 ch4Emissions = 10; // a mass of a gas with a GWP
constexpr qint64 n2oEmissions = 14; // a gas without one

// Row 2 holds the column headings; rows 0 and 1 above it are label cells. The first text belongs
// to the party column, which has no heading.
QStringList headerRow(StringGrid& grid) {
    QStringList texts;
    for (int column = 0; column < grid.colCount(); ++column)
        texts << grid.cellText(column, 2);
    return texts;
}

// Returns the whole first column, including the three rows above the parties and the two empty
// ones below, so a shifted row shows up in the comparison.
QStringList partyColumn(StringGrid& grid) {
    QStringList texts;
    for (int row = 0; row < grid.rowCountValue(); ++row)
        texts << grid.cellText(0, row);
    return texts;
}

} // namespace

// Each test opens its own ProgramWindow on a fixture and switches modes through the menu actions,
// as a user would. The grid is laid out only at the moment of the switch, so the submission year
// has to be chosen before the action is triggered.
class SearchModesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void layoutWithoutParties();
    void submissionYearThatIsNoNumberGoesToTheErrorReport();
    void laterSubmissionYearKeepsTheLayoutANewSwitchRelaysIt();
    void enteringTimeSeriesReplacesAll();
    void controlsOfEachMode();
    void normalWhileNormalMakesANewEmptyView();
    void co2BoxKeepsItsCheckedStateWhileHidden();

private:
    // Declared before installed_, so that it is destroyed after it.
    RecordingDialogs dialogs_;
    std::unique_ptr<ScopedDialogs> installed_;
};

void SearchModesTest::init() {
    // Needed because one test ends with an error box still in the list.
    dialogs_.boxes.clear();
    installed_ = std::make_unique<ScopedDialogs>(dialogs_);
}

// Does not look at the boxes, as one test expects an error. A test that wants none has to check
// that itself.
void SearchModesTest::cleanup() {
    installed_.reset();
}

void SearchModesTest::layout_data() {
    QTest::addColumn<QString>("submissionYear");
    // The party column, the base year, and one column for each year from 1990 to two years before
    // the submission: 2012 gives 1 + 1 + 21 = 23.
    QTest::addColumn<int>("columns");
    QTest::addColumn<QStringList>("headers");

    QStringList upTo2010{QString(), u"Base year"_s};
    for (int year = 1990; year <= 2010; ++year)
        upTo2010 << QString::number(year);
    QTest::newRow("2012") << u"2012"_s << 23 << upTo2010;
    // Two years before 1991 is 1989, which is before the first year column, so only the base year
    // remains.
    QTest::newRow("1991") << u"1991"_s << 2 << QStringList{QString(), u"Base year"_s};
    // One year earlier the base year goes too.
    QTest::newRow("1990") << u"1990"_s << 1 << QStringList{QString()};
    // The count for a year is the year less 1989, which would be 0 here; the party column stays
    // all the same.
    QTest::newRow("1989") << u"1989"_s << 1 << QStringList{QString()};
}

void SearchModesTest::layout() {
    QFETCH(QString, submissionYear);
    QFETCH(int, columns);
    QFETCH(QStringList, headers);
    ProgramWindow program(ReadFixtureSql(u"timeseries-layout"_s));
    TForm1& form = program.window();
    Choose(*Control<QComboBox>(form, "cbSubmYear"), submissionYear);
    Control<QAction>(form, "Timeseries1")->trigger();

    StringGrid* grid = program.timeSeriesGrid();
    QVERIFY(grid != nullptr);
    QCOMPARE(form.PartyCount(), 40);
    // 40 parties and five more rows: two for labels, one for the headings and two empty ones at
    // the end.
    QCOMPARE(grid->rowCountValue(), 45);
    QCOMPARE(grid->colCount(), columns);
    QCOMPARE(headerRow(*grid), headers);
    // Starts after the party column, and so does not run at all where that is the only one.
    for (int column = 1; column < columns; ++column)
        QCOMPARE(grid->alignment(column, 2), Qt::AlignHCenter);

    // Party names in the catalogue's order (by name), two empty rows below them, and
    // nothing yet in the label cells.
    QStringList parties{QString(), QString(), QString()};
    for (int party = 1; party <= 40; ++party)
        parties << u"Party %1"_s.arg(party, 2, 10, QChar(u'0'));
    parties << QString() << QString();
    // Parties take rows 3 to 42. The names are padded to two digits, "Party 01" to "Party 40", so
    // order by name and by number agree.
    QCOMPARE(partyColumn(*grid), parties);
    QCOMPARE(grid->cellText(0, 43), QString());
    // The label cells (0, 0) and (0, 1) span the width of the grid; nothing else does.
    for (int row = 0; row < grid->rowCountValue(); ++row)
        QCOMPARE(grid->columnSpan(row, 0), row < 2 ? columns : 1);
    // Every column sized to its content: the party names are wider than a year.
    QVERIFY(grid->columnWidth(0) > grid->fontMetrics().horizontalAdvance(u"Party 40"_s));
    // Column 2 is the first year column and exists only in the 2012 row of the data.
    if (columns > 2) {
        QVERIFY(grid->columnWidth(2) < grid->columnWidth(1));
        QVERIFY(grid->columnWidth(2) >= grid->fontMetrics().horizontalAdvance(u"1990"_s));
    }
    QVERIFY(dialogs_.boxes.isEmpty());
}

void SearchModesTest::layoutWithoutParties() {
    // The DELETE stands after the fixture's own statements, so it acts on a filled table.
    ProgramWindow program(ReadFixtureSql(u"timeseries-layout"_s) + u"\nDELETE FROM Party;\n"_s);
    Choose(*Control<QComboBox>(program.window(), "cbSubmYear"), u"2012"_s);
    Control<QAction>(program.window(), "Timeseries1")->trigger();
    StringGrid* grid = program.timeSeriesGrid();
    QVERIFY(grid != nullptr);
    QCOMPARE(program.window().PartyCount(), 0);
    // With no party just the five fixed rows are left. The number of columns depends on the
    // submission year alone and stays at 23.
    QCOMPARE(grid->rowCountValue(), 5);
    QCOMPARE(grid->colCount(), 23);
    // QStringList(5) is a list of five empty strings.
    QCOMPARE(partyColumn(*grid), QStringList(5));
    QCOMPARE(grid->cellText(1, 2), u"Base year"_s);
}

void SearchModesTest::submissionYearThatIsNoNumberGoesToTheErrorReport() {
    // Without submissions the list holds nothing but "ALL".
    ProgramWindow program(ReadFixtureSql(u"timeseries-layout"_s) +
                          u"\nDELETE FROM Infosource;\n"_s);
    TForm1& form = program.window();
    QCOMPARE(Control<QComboBox>(form, "cbSubmYear")->count(), 1);
    Control<QAction>(form, "Timeseries1")->trigger();

    // "ALL" cannot be read as a year, so laying out the columns fails; the user gets one box that
    // names the text.
    QCOMPARE(dialogs_.boxes.size(), 1);
    QCOMPARE(dialogs_.boxes[0].kind, RecordingDialogs::Kind::Error);
    QVERIFY2(dialogs_.boxes[0].text.contains(u"ALL"_s), qPrintable(dialogs_.boxes[0].text));
    // The new frame keeps the rows counted and the columns of its design.
    StringGrid* grid = program.timeSeriesGrid();
    QVERIFY(grid != nullptr);
    QCOMPARE(form.PartyCount(), 40);
    QCOMPARE(grid->rowCountValue(), 45);
    QCOMPARE(grid->colCount(), 15);
    // Row 3 would hold the first party; the error came before any name was written.
    QCOMPARE(grid->cellText(0, 3), QString());
    // The mode and the checked menu item have changed in spite of the error.
    QCOMPARE(SearchModeText(form.SearchMode()), u"TimeSeries"_s);
    QVERIFY(Control<QAction>(form, "Timeseries1")->isChecked());
}

void SearchModesTest::laterSubmissionYearKeepsTheLayoutANewSwitchRelaysIt() {
    ProgramWindow program(ReadFixtureSql(u"timeseries-window"_s));
    TForm1& form = program.window();
    Choose(*Control<QComboBox>(form, "cbSubmYear"), u"2012"_s);
    Control<QAction>(form, "Timeseries1")->trigger();
    // A QPointer turns null when its object is destroyed. Comparing addresses would not do, as a
    // new grid could be given the memory of the old one.
    QPointer<StringGrid> first = program.timeSeriesGrid();
    QCOMPARE(first->colCount(), 23);

    Choose(*Control<QComboBox>(form, "cbSubmYear"), u"2013"_s);
    // Choosing another year does not touch the grid on show: still the same object, with 2010 as
    // its last year.
    QCOMPARE(program.timeSeriesGrid(), first.data());
    QCOMPARE(first->colCount(), 23);
    QCOMPARE(first->cellText(22, 2), u"2010"_s);

    // The item already checked, chosen again: a new frame laid out for 2013.
    Control<QAction>(form, "Timeseries1")->trigger();
    // The old frame is already destroyed when trigger() returns.
    QVERIFY(first.isNull());
    StringGrid* second = program.timeSeriesGrid();
    QVERIFY(second != nullptr);
    // 2013 less 1989 is 24 columns, and the last, column 23, is headed 2011, two years before the
    // submission.
    QCOMPARE(second->colCount(), 24);
    QCOMPARE(second->cellText(23, 2), u"2011"_s);
    // The grid sits in its frame and the frame in Panel3, hence two steps up.
    QCOMPARE(second->parentWidget()->parentWidget(), Control<QFrame>(form, "Panel3"));
    QVERIFY(Control<QAction>(form, "Timeseries1")->isChecked());
    QVERIFY(!Control<QAction>(form, "Normal1")->isChecked());
}

void SearchModesTest::enteringTimeSeriesReplacesAll() {
    ProgramWindow program(ReadFixtureSql(u"timeseries-window"_s));
    TForm1& form = program.window();
    Choose(*Control<QComboBox>(form, "cbSubmYear"), u"ALL"_s);
    Control<QAction>(form, "Timeseries1")->trigger();
    // The switch itself has put a real year in place of "ALL", since the columns cannot be worked
    // out without a number.
    QCOMPARE(Control<QComboBox>(form, "cbSubmYear")->currentText(), u"2013"_s);
    QCOMPARE(program.timeSeriesGrid()->colCount(), 24);
    // Going back keeps the year chosen for the grid.
    Control<QAction>(form, "Normal1")->trigger();
    QCOMPARE(Control<QComboBox>(form, "cbSubmYear")->currentText(), u"2013"_s);
}

void SearchModesTest::controlsOfEachMode() {
    ProgramWindow program(ReadFixtureSql(u"timeseries-window"_s));
    TForm1& form = program.window();
    form.show();
    // isVisible() is true only while the window itself is shown, so the checks below need the form
    // on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Chosen before the switch, to show that disabling the two lists and enabling them again keeps
    // their choice.
    Choose(*Control<QComboBox>(form, "cbParty"), u"Bulgaria"_s);
    Choose(*Control<QComboBox>(form, "cbInvYear"), u"1990"_s);
    QCOMPARE(SearchModeText(form.SearchMode()), u"Normal"_s);

    Control<QAction>(form, "Timeseries1")->trigger();
    QCOMPARE(SearchModeText(form.SearchMode()), u"TimeSeries"_s);
    QVERIFY(Control<QAction>(form, "Timeseries1")->isChecked());
    QVERIFY(!Control<QAction>(form, "Normal1")->isChecked());
    QVERIFY(Control<QComboBox>(form, "cbUnit")->isVisible());
    QVERIFY(Control<QLabel>(form, "lblUnit")->isVisible());
    QVERIFY(Control<QComboBox>(form, "cbSubmYear")->isEnabled());
    QVERIFY(!Control<QComboBox>(form, "cbParty")->isEnabled());
    QVERIFY(!Control<QComboBox>(form, "cbInvYear")->isEnabled());
    QCOMPARE(Control<QComboBox>(form, "cbParty")->currentText(), u"Bulgaria"_s);
    QCOMPARE(Control<QComboBox>(form, "cbInvYear")->currentText(), u"1990"_s);
    auto* frame = ShownResult(form.ResultView()).timeSeries();
    QVERIFY(frame != nullptr);
    QCOMPARE(frame->parentWidget(), Control<QFrame>(form, "Panel3"));
    QVERIFY(frame->isVisible());
    // Lets pending layout events run; before that the new frame may not have its final geometry.
    QCoreApplication::processEvents();
    QCOMPARE(frame->geometry(), Control<QFrame>(form, "Panel3")->contentsRect());
    QCOMPARE(frame->AdvStringGrid1->geometry(), frame->contentsRect());
    QCOMPARE(frame->AdvStringGrid1->objectName(), u"AdvStringGrid1"_s);

    Control<QAction>(form, "Normal1")->trigger();
    QCOMPARE(SearchModeText(form.SearchMode()), u"Normal"_s);
    QVERIFY(Control<QAction>(form, "Normal1")->isChecked());
    QVERIFY(!Control<QAction>(form, "Timeseries1")->isChecked());
    QVERIFY(!Control<QComboBox>(form, "cbUnit")->isVisible());
    QVERIFY(!Control<QLabel>(form, "lblUnit")->isVisible());
    QVERIFY(!Control<QCheckBox>(form, "chkCO2eq")->isVisible());
    QVERIFY(Control<QComboBox>(form, "cbParty")->isEnabled());
    QVERIFY(Control<QComboBox>(form, "cbInvYear")->isEnabled());
    QVERIFY(Control<QComboBox>(form, "cbSubmYear")->isEnabled());
    QCOMPARE(Control<QComboBox>(form, "cbParty")->currentText(), u"Bulgaria"_s);
    QCOMPARE(Control<QComboBox>(form, "cbInvYear")->currentText(), u"1990"_s);
    // Going back must not fill the list a second time.
    QCOMPARE(Control<QComboBox>(form, "cbParty")->count(), 5);
    QVERIFY(ShownResult(form.ResultView()).table() != nullptr);
    QCOMPARE(form.ResultView()->parentWidget(), Control<QFrame>(form, "Panel3"));
    QVERIFY(program.timeSeriesGrid() == nullptr);
    QVERIFY(dialogs_.boxes.isEmpty());
}

void SearchModesTest::normalWhileNormalMakesANewEmptyView() {
    ProgramWindow program(ReadFixtureSql(u"timeseries-window"_s));
    TForm1& form = program.window();
    program.clickVariable(ch4Emissions);
    program.search();
    QPointer<TfrDXGrid> before = ShownResult(form.ResultView()).table();
    QVERIFY(!before.isNull());
    QVERIFY(before->isSetUp());
    // The old table must have rows, or the empty one after the switch would prove nothing.
    QVERIFY(before->dxDBGrid1->view()->model()->rowCount() > 0);

    Control<QAction>(form, "Normal1")->trigger();
    // Choosing the mode that is already on still destroys the old view and makes a new one that
    // has not been set up.
    QVERIFY(before.isNull());
    auto* after = ShownResult(form.ResultView()).table();
    QVERIFY(after != nullptr);
    QVERIFY(!after->isSetUp());
    QCOMPARE(after->dxDBGrid1->view()->model()->rowCount(), 0);
    QVERIFY(Control<QAction>(form, "Normal1")->isChecked());
    QVERIFY(!Control<QAction>(form, "Timeseries1")->isChecked());
    QCOMPARE(SearchModeText(form.SearchMode()), u"Normal"_s);
    // Exactly one frame directly in the panel: the old view was not left lying beneath the new
    // one.
    QCOMPARE(
        Control<QFrame>(form, "Panel3")->findChildren<QFrame*>(Qt::FindDirectChildrenOnly).size(),
        1);
}

void SearchModesTest::co2BoxKeepsItsCheckedStateWhileHidden() {
    ProgramWindow program(ReadFixtureSql(u"timeseries-window"_s));
    TForm1& form = program.window();
    program.clickVariable(ch4Emissions);
    QVERIFY(Control<QCheckBox>(form, "chkCO2eq")->isHidden()); // normal mode never offers it

    Control<QAction>(form, "Timeseries1")->trigger();
    QVERIFY(!Control<QCheckBox>(form, "chkCO2eq")->isHidden());
    QCOMPARE(Control<QComboBox>(form, "cbUnit")->currentText(), u"kt"_s);
    // Checked in the one mode that shows the box, so that its state can be followed through a
    // switch to normal mode and back.
    Control<QCheckBox>(form, "chkCO2eq")->setChecked(true);

    Control<QAction>(form, "Normal1")->trigger();
    QVERIFY(Control<QCheckBox>(form, "chkCO2eq")->isHidden());
    // Normal mode only hides the box. Code that reads it must therefore look at the mode too, as a
    // hidden box can still be checked.
    QVERIFY(Control<QCheckBox>(form, "chkCO2eq")->isChecked());

    Control<QAction>(form, "Timeseries1")->trigger();
    QVERIFY(!Control<QCheckBox>(form, "chkCO2eq")->isHidden());
    QVERIFY(Control<QCheckBox>(form, "chkCO2eq")->isChecked());

    // A gas without a GWP: hidden and unchecked.
    program.clickVariable(n2oEmissions);
    // Unlike the change of mode, choosing a variable without a GWP also clears the check mark.
    QVERIFY(Control<QCheckBox>(form, "chkCO2eq")->isHidden());
    QVERIFY(!Control<QCheckBox>(form, "chkCO2eq")->isChecked());
    QVERIFY(dialogs_.boxes.isEmpty());
}

QTEST_MAIN(SearchModesTest)
#include "tst_searchmodes.moc"
