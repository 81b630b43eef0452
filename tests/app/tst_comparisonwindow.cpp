// Comparing two submissions from the main window: the "Compare with" and "Show" boxes,
// "(none)" leaving the grid as the search without comparison, the status line and its
// link to the largest change, a copy of the view as shown, and a compared year later
// than the chosen one.
#include "ProgramWindow.h"

#include "RecordingDialogs.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace {

// Id of the variable in the timeseries-compare fixture, handed to clickVariable(); the chart
// fixture numbers its variables differently.
constexpr qint64 ch4Emissions = 10;
// Bulgaria's row in the grid; Austria is row 3. cellText() takes the column first and the model's
// index() takes the row first, so this constant changes place between the two.
constexpr int bulgaria = 4;

// Everything a search writes into the data area: text, comment, hint, tint, dimming.
QStringList dataArea(const StringGrid& grid) {
    // Reading starts at row 0 and column 0, so the headings are compared too. The list grows by
    // one entry per cell, row by row, so a grid that gained a column differs in length as well as
    // in content.
    QStringList cells;
    for (int row = 0; row < grid.rowCountValue(); ++row)
        for (int column = 0; column < grid.colCount(); ++column)
            cells << u"%1|%2|%3|%4|%5"_s
                         .arg(grid.cellText(column, row), grid.comment(column, row),
                              grid.hint(column, row), grid.background(column, row).name())
                         .arg(grid.isDimmed(column, row));
    return cells;
}

} // namespace

// Drives the real main window on a fixture database. init() and cleanup() surround the test slots,
// so a test starts with a new window and an empty list of recorded dialogs.
class ComparisonWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void compareWithChoicesFollowTheSubmissionYear();
    void noneLeavesTheGridAsWithoutComparison();
    void showSwitchesTheViewAndCopyTakesItAsShown();
    void largestChangeLinkSelectsItsCell();
    void laterComparedYearLaysTheGridOutForIt();

private:
    void enterTimeSeries(const QString& submissionYear);
    void searchComparedWith(const QString& choice);

    RecordingDialogs dialogs_;
    std::unique_ptr<ScopedDialogs> installed_;
    std::unique_ptr<ProgramWindow> program_;
};

void ComparisonWindowTest::initTestCase() {
    // The expected texts, such as "12.5", have a decimal point, which the machine's own locale
    // might not use.
    QLocale::setDefault(QLocale::c());
}

void ComparisonWindowTest::init() {
    dialogs_.boxes.clear();
    installed_ = std::make_unique<ScopedDialogs>(dialogs_);
    try {
        // Building the window reads the fixture and may throw. The exception is turned into a
        // failure of this test here, because Qt Test does not expect one to leave a slot.
        program_ = std::make_unique<ProgramWindow>(ReadFixtureSql(u"timeseries-compare"_s));
    } catch (const std::exception& error) {
        QFAIL(error.what());
    }
}

void ComparisonWindowTest::cleanup() {
    // The window goes first, so the recording dialogs stay installed for the whole of its life.
    program_.reset();
    installed_.reset();
}

void ComparisonWindowTest::enterTimeSeries(const QString& submissionYear) {
    // The order matters: the grid exists once the time-series mode is chosen, and the variable and
    // unit are then picked for that mode.
    Choose(*program_->control<QComboBox>("cbSubmYear"), submissionYear);
    ChooseSearchMode(program_->window(), SearchMode::TimeSeries);
    QVERIFY(program_->timeSeriesGrid() != nullptr);
    program_->clickVariable(ch4Emissions);
    Choose(*program_->control<QComboBox>("cbUnit"), u"kt"_s);
}

void ComparisonWindowTest::searchComparedWith(const QString& choice) {
    Choose(*program_->control<QComboBox>("cbCompareWith"), choice);
    program_->search();
    // A search that raised a message box fails here with the box's text. QVERIFY2 evaluates its
    // message on success too, so first() must be kept from an empty list.
    QVERIFY2(dialogs_.boxes.isEmpty(),
             qPrintable(dialogs_.boxes.isEmpty() ? QString() : dialogs_.boxes.first().text));
}

void ComparisonWindowTest::compareWithChoicesFollowTheSubmissionYear() {
    auto* compareWith = program_->control<QComboBox>("cbCompareWith");
    // isHidden() tells whether the box itself was hidden, whatever the state of the window around
    // it; isVisible() would also depend on the window being shown.
    QVERIFY(compareWith->isHidden());
    enterTimeSeries(u"2013"_s);
    QVERIFY(!compareWith->isHidden());
    QStringList items;
    for (int item = 0; item < compareWith->count(); ++item)
        items << compareWith->itemText(item);
    QCOMPARE(items, (QStringList{u"(none)"_s, u"2012"_s, u"Previous submission value"_s}));
    QCOMPARE(compareWith->currentText(), u"(none)"_s);
    QVERIFY(!program_->control<QComboBox>("cbShow")->isEnabled());
    Choose(*compareWith, u"2012"_s);
    QVERIFY(program_->control<QComboBox>("cbShow")->isEnabled());

    // Another submission year: its own choices; a choice it does not offer falls back
    // to "(none)".
    Choose(*program_->control<QComboBox>("cbSubmYear"), u"2012"_s);
    // For 2012 there are two entries, "(none)" and 2013; "Previous submission value", offered for
    // 2013, is absent.
    QCOMPARE(compareWith->count(), 2);
    QCOMPARE(compareWith->itemText(1), u"2013"_s);
    QCOMPARE(compareWith->currentText(), u"(none)"_s);

    ChooseSearchMode(program_->window(), SearchMode::Normal);
    QVERIFY(compareWith->isHidden());
    QVERIFY(program_->control<QComboBox>("cbShow")->isHidden());
}

void ComparisonWindowTest::noneLeavesTheGridAsWithoutComparison() {
    enterTimeSeries(u"2013"_s);
    StringGrid& grid = *program_->timeSeriesGrid();
    program_->search();
    const QStringList plain = dataArea(grid);
    QCOMPARE(grid.cellText(3, bulgaria), u"12.5"_s);

    searchComparedWith(u"2012"_s);
    // Without this check the later comparison with the plain grid would also pass if comparing had
    // no effect at all.
    QVERIFY(dataArea(grid) != plain);
    auto* status = program_->control<QLabel>("lblComparisonStatus");
    QVERIFY(!status->isHidden());
    // The counts come from the fixture's rows for both submissions, so a change to that data
    // changes this text.
    QVERIFY(status->text().contains(u"2013 compared with 2012: 11 cells, 5 changed"_s));

    searchComparedWith(u"(none)"_s);
    QCOMPARE(dataArea(grid), plain);
    QVERIFY(status->isHidden());
    QVERIFY(program_->control<QLabel>("lblLargestChange")->isHidden());
    QVERIFY(program_->control<QLabel>("lblChangeLegend")->isHidden());
}

void ComparisonWindowTest::showSwitchesTheViewAndCopyTakesItAsShown() {
    enterTimeSeries(u"2013"_s);
    StringGrid& grid = *program_->timeSeriesGrid();
    searchComparedWith(u"2012"_s);
    QCOMPARE(grid.cellText(3, bulgaria), u"12.5"_s);

    Choose(*program_->control<QComboBox>("cbShow"), u"Difference"_s);
    // The view changes without another search. The compared value stands left of the arrow and the
    // chosen submission's value right of it: NO in 2012, 12.5 in 2013.
    QCOMPARE(grid.cellText(3, bulgaria), u"NO → 12.5"_s);
    QCOMPARE(grid.cellText(0, 1), u"Unit: kt; difference 2013 − 2012"_s);

    // Two neighbouring cells of Bulgaria's row, columns 2 and 3, which the copy joins with a tab
    // and ends with a line break.
    grid.selectionModel()->select(
        QItemSelection(grid.model()->index(bulgaria, 2), grid.model()->index(bulgaria, 3)),
        QItemSelectionModel::ClearAndSelect);
    grid.copySelection();
    QCOMPARE(QGuiApplication::clipboard()->text(), u"12.5 → IE\tNO → 12.5\n"_s);

    // A new search keeps the view chosen; a saved search carries both choices.
    program_->search();
    QCOMPARE(grid.cellText(3, bulgaria), u"NO → 12.5"_s);
    const SavedSearch saved = program_->window().currentSearch();
    QCOMPARE(saved.compareWith, u"2012"_s);
    QCOMPARE(saved.show, ComparisonView::Difference);
    Choose(*program_->control<QComboBox>("cbCompareWith"), u"(none)"_s);
    // "(none)" is kept as an empty string, not as the text shown in the box.
    QCOMPARE(program_->window().currentSearch().compareWith, QString());
}

void ComparisonWindowTest::largestChangeLinkSelectsItsCell() {
    enterTimeSeries(u"2013"_s);
    StringGrid& grid = *program_->timeSeriesGrid();
    searchComparedWith(u"2012"_s);
    auto* link = program_->control<QLabel>("lblLargestChange");
    QVERIFY(!link->isHidden());
    QVERIFY(link->text().contains(u"Largest change: Bulgaria 2010, 7 (0 → 7)"_s));
    // Emitting the label's signal takes the place of a mouse click on the link.
    emit link->linkActivated(u"largest"_s);
    // Year columns start after 1988, so 2010 is column 2010 - 1988 = 22.
    QCOMPARE(grid.currentIndex(), grid.model()->index(bulgaria, 2010 - 1988));
    QVERIFY(grid.selectionModel()->isSelected(grid.currentIndex()));
}

void ComparisonWindowTest::laterComparedYearLaysTheGridOutForIt() {
    enterTimeSeries(u"2012"_s);
    StringGrid& grid = *program_->timeSeriesGrid();
    // Laid out for 2012 the grid has 23 columns, 0 to 22, the last being 2010. Comparing with 2013
    // adds column 23 for 2011, which the checks below read.
    QCOMPARE(grid.colCount(), 2012 - 1989);
    searchComparedWith(u"2013"_s);
    QCOMPARE(grid.colCount(), 2013 - 1989);
    // 2012 chosen: Austria's 2011 value is there, its 2010 value is gone.
    QCOMPARE(grid.cellText(2011 - 1988, 3), u"3.2"_s);
    Choose(*program_->control<QComboBox>("cbShow"), u"Difference"_s);
    QCOMPARE(grid.cellText(2010 - 1988, 3), u"3.2 → —"_s);
}

QTEST_MAIN(ComparisonWindowTest)
#include "tst_comparisonwindow.moc"
