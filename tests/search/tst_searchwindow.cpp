// The normal search as the user runs it in the main window: the Search button over a
// selected variable and the filter lists, the result table it sets up and refreshes,
// its error box, and sorting, grouping and copying in the table.
#include "ProgramWindow.h"
#include "RecordingDialogs.h"
#include "app/TForm1.h"
#include "app/TfrmOptions.h"
#include "database/Dataset.h"
#include "search/TfrDXGrid.h"
#include "widgets/DataGrid.h"
#include "widgets/GridDragData.h"
#include "widgets/GridHeader.h"
#include "widgets/GroupPanel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QFontMetrics>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 co2Emissions = 10;      // numeric, its own unit kt, a gas with a GWP
constexpr qint64 methodDescription = 11; // text values
constexpr qint64 activity = 12;          // numeric, each record in its own unit

const QStringList numericCaptions{u"Party"_s,  u"Submission"_s,   u"Year"_s,
                                  u"Value"_s,  u"NotationKeys"_s, u"Unit"_s,
                                  u"Method"_s, u"EF_used"_s,      u"Infosource_type"_s};
const QStringList textCaptions{u"Party"_s,  u"Submission"_s, u"Year"_s,           u"Value"_s,
                               u"Method"_s, u"EF_used"_s,    u"Infosource_type"_s};

// The rows as shown, one line per row: group rows as their text, data rows as their
// cells joined by '|', indented by depth.
QString shown(const QAbstractItemModel& model, const QModelIndex& parent = {}, int depth = 0) {
    QString text;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex first = model.index(row, 0, parent);
        QStringList cells;
        if (model.hasChildren(first)) {
            cells << first.data().toString();
        } else {
            for (int c = 0; c < model.columnCount(parent); ++c)
                cells << model.index(row, c, parent).data().toString();
        }
        text += QString(depth * 2, u' ') + cells.join(u'|') + u'\n';
        text += shown(model, first, depth + 1);
    }
    return text;
}

// Delivers a drag as the drag manager does: the enter event picks the target, the
// drop goes to it.
bool dropOn(QWidget* target, const QMimeData* data, QPoint at) {
    QDragEnterEvent enter(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

// Remembers with each box the cursor shown while it was up.
class CursorRecordingDialogs : public RecordingDialogs {
public:
    void error(const QString& text) override {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        cursorShapes.append(cursor ? cursor->shape() : Qt::ArrowCursor);
        RecordingDialogs::error(text);
    }
    QList<Qt::CursorShape> cursorShapes;
};

// The program as it runs: the data module on a fixture database, the main window and
// the options dialog, created in the program's order.
class Program {
public:
    explicit Program(const QString& fixture) : program_(ReadFixtureSql(fixture)) {
        // The window starts on the latest submission year; the tests start on "ALL".
        Control<QComboBox>(window, "cbSubmYear")->setCurrentIndex(0);
    }

    Tdm& dm() { return program_.dm(); }
    TfrDXGrid* frame() { return qobject_cast<TfrDXGrid*>(window.ResultView()); }
    DataGrid* grid() { return frame()->dxDBGrid1; }
    QString rows() { return shown(*grid()->groupingModel()); }

    // The centre of the variable's row in the variable list.
    QPoint variableRow(qint64 id) {
        const GroupingModel& rows = *Control<DataGrid>(window, "grVars")->groupingModel();
        const int key = dm().qrVars.fieldIndex(u"ID"_s);
        for (int row = 0; row < rows.rowCount(); ++row) {
            const QModelIndex index = rows.index(row, 0);
            if (dm().qrVars.rows().at(rows.sourceRow(index), key).toLongLong() == id)
                return Control<DataGrid>(window, "grVars")->view()->visualRect(index).center();
        }
        return {};
    }

    // A click on the variable list: the variable becomes current and is profiled.
    void clickVariable(qint64 id) {
        const QPoint at = variableRow(id);
        QVERIFY(!at.isNull());
        QTest::mouseClick(Control<DataGrid>(window, "grVars")->view()->viewport(), Qt::LeftButton,
                          {}, at);
        QCOMPARE(window.selectedVariableId(), std::optional<qint64>(id));
    }

    void doubleClickVariable(qint64 id) {
        const QPoint at = variableRow(id);
        QVERIFY(!at.isNull());
        // As the platform delivers it: a click, then the double click.
        QTest::mouseClick(Control<DataGrid>(window, "grVars")->view()->viewport(), Qt::LeftButton,
                          {}, at);
        QTest::mouseDClick(Control<DataGrid>(window, "grVars")->view()->viewport(), Qt::LeftButton,
                           {}, at);
    }

    void chooseDecimalPlaces(const QString& places) {
        const int index = Control<QComboBox>(options, "cbDecimal")->findText(places);
        QVERIFY2(index >= 0, qPrintable(places));
        Control<QComboBox>(options, "cbDecimal")->setCurrentIndex(index);
        emit Control<QComboBox>(options, "cbDecimal")->textActivated(places);
        QCOMPARE(options.decimalPlaces().text(), places);
    }

    void clickSearch() {
        QTest::mouseClick(Control<QPushButton>(window, "btSearch"), Qt::LeftButton);
    }

    // The record ids of the rows in the order shown.
    QList<qint64> shownRecordIds() {
        QList<qint64> ids;
        const int key = dm().qSearch.fieldIndex(u"RecordID"_s);
        for (qsizetype row : grid()->groupingModel()->rowsInOrder())
            ids << dm().qSearch.rows().at(row, key).toLongLong();
        return ids;
    }

    // The text shown in a column for the row of a record; "<none>" when not shown.
    QString shownField(qint64 recordId, const QString& caption) {
        const int key = dm().qSearch.fieldIndex(u"RecordID"_s);
        const int column = static_cast<int>(grid()->visibleCaptions().indexOf(caption));
        for (qsizetype row : grid()->groupingModel()->rowsInOrder())
            if (dm().qSearch.rows().at(row, key).toLongLong() == recordId)
                return grid()->tableModel()->displayText(row, column);
        return u"<none>"_s;
    }

    void groupBy(const QString& field) {
        GroupPanel* panel = grid()->groupPanel();
        std::unique_ptr<QMimeData> data(
            GridDragData::Make(GridDragData::Kind::Column, grid(), field));
        QVERIFY(dropOn(panel, data.get(), QPoint(panel->width() - 2, panel->height() / 2)));
    }

    void clickHeader(const QString& caption, Qt::KeyboardModifiers modifiers = {}) {
        GridHeader* header = grid()->header();
        const int column = static_cast<int>(grid()->visibleCaptions().indexOf(caption));
        QVERIFY2(column >= 0, qPrintable(caption));
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, modifiers, at);
    }

private:
    ProgramWindow program_;

public:
    TForm1& window = program_.window();
    TfrmOptions& options = program_.options();
};

} // namespace

class SearchWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void emptyListRefusesTheSearch();
    void doubleClickOnTheListSearches();
    void firstSearchSetsTheTableUp();
    void choices_data();
    void choices();
    void columns_data();
    void columns();
    void columnsFollowTheResultAndKeepGrouping();
    void decimalPlaces_data();
    void decimalPlaces();
    void unitOfTheVariableOrOfTheRecord();
    void nullVersionGivesAnEmptySubmission();
    void failedQueryShowsTheErrorBox();
    void failedFirstSearchLeavesTheTableUnconfigured();
    void twoSearchesKeepGroupingAndFitWidths();
    void clickOnTheListEmptiesTheTable();
    void modeSwitchBringsANewTable();
    void sortAsAUser();
    void groupAsAUser();
    void copyAsAUser();

private:
    std::unique_ptr<Program> program_;
    CursorRecordingDialogs dialogs_;
    std::unique_ptr<ScopedDialogs> installed_;
};

void SearchWindowTest::initTestCase() {
    QLocale::setDefault(QLocale::c());
}

void SearchWindowTest::init() {
    dialogs_.boxes.clear();
    dialogs_.cursorShapes.clear();
    installed_ = std::make_unique<ScopedDialogs>(dialogs_);
}

void SearchWindowTest::cleanup() {
    program_.reset();
    installed_.reset();
}

void SearchWindowTest::emptyListRefusesTheSearch() {
    program_ = std::make_unique<Program>(u"search-window"_s);
    Program& p = *program_;
    p.clickVariable(co2Emissions);
    p.clickSearch();
    QCOMPARE(p.shownRecordIds().size(), 10);

    // A list without variables, as a node without any leaves it.
    p.dm().qrVars.close();
    p.dm().qrVars.sql() = QStringList{u"SELECT * FROM Variable WHERE ID = -1"_s};
    p.dm().qrVars.open();
    QVERIFY(!p.window.selectedVariableId());
    const QString before = p.rows();
    const QList<DataGridColumn> columns = p.grid()->columns();
    p.clickSearch();
    QCOMPARE(dialogs_.boxes.size(), 1);
    QCOMPARE(dialogs_.boxes[0].kind, RecordingDialogs::Kind::Information);
    QCOMPARE(dialogs_.boxes[0].text, u"Please select a variable first!"_s);
    // The table keeps what it shows.
    QCOMPARE(p.rows(), before);
    QCOMPARE(p.grid()->columns(), columns);
}

void SearchWindowTest::doubleClickOnTheListSearches() {
    program_ = std::make_unique<Program>(u"search-window"_s);
    Program& p = *program_;
    p.clickVariable(co2Emissions);
    // The click profiles the text variable before the search runs on it.
    p.doubleClickVariable(methodDescription);
    QVERIFY(dialogs_.boxes.isEmpty());
    QCOMPARE(p.window.selectedVariableId(), std::optional<qint64>(methodDescription));
    QCOMPARE(p.grid()->visibleCaptions(), textCaptions);
    QCOMPARE(p.shownRecordIds(), (QList<qint64>{20, 21}));
}

void SearchWindowTest::firstSearchSetsTheTableUp() {
    program_ = std::make_unique<Program>(u"search-window"_s);
    Program& p = *program_;
    QVERIFY(!p.frame()->isSetUp());
    QVERIFY(p.grid()->columns().isEmpty());
    QCOMPARE(p.grid()->parentWidget(), p.frame());

    p.clickVariable(co2Emissions);
    p.clickSearch();
    QVERIFY(dialogs_.boxes.isEmpty());
    QVERIFY(p.frame()->isSetUp());
    QCOMPARE(p.grid()->keyField(), u"RecordID"_s);
    QCOMPARE(p.grid()->columns().size(), 10);
    QCOMPARE(p.grid()->columns().at(0).field, u"RecordID"_s);
    QVERIFY(!p.grid()->columns().at(0).visible);
    QCOMPARE(p.grid()->visibleCaptions(), numericCaptions);
    QVERIFY(p.grid()->isGroupPanelVisible());
    QCOMPARE(p.grid()->view()->selectionMode(), QAbstractItemView::ExtendedSelection);
    // Rows in the query's order: party, inventory year, information-source type. No
    // sort of the grid's own, not even by the hidden first column.
    QVERIFY(p.grid()->sortKeys().isEmpty());
    QCOMPARE(p.rows(), u"Austria|2012-v2|1990|1.23456||kt|T1|D|Latest submission value\n"
                       "Austria|2012-v1|1990|1.2||kt|T1|D|Previous submission value\n"
                       "Austria|2011-v1|1991|1.1||kt|T2|CS|Archived value\n"
                       "Austria|2012-v2|1991|2.125||kt|T2|CS|Latest submission value\n"
                       "Bulgaria|2012-v3|1988|10||kt|||Latest submission value\n"
                       "Bulgaria|2012-v3|1990|95||kt|||Latest submission value\n"
                       "Côte d'Ivoire||1990|3||kt|T3||Latest submission value\n"
                       "Hungary|2012-v1|1985-87|4||kt|||Latest submission value\n"
                       "Hungary|2012-v1|1990|5|NE|kt|||Latest submission value\n"
                       "Hungary|2012-v1|1991|6||kt|||Latest submission value\n"_s);
    // No cell can be edited.
    QCOMPARE(p.grid()->view()->editTriggers(), QAbstractItemView::NoEditTriggers);
    const QModelIndex cell = p.grid()->groupingModel()->index(0, 3);
    QVERIFY(!(cell.flags() & Qt::ItemIsEditable));
    // The focused row is the dataset's current row.
    p.grid()->view()->setCurrentIndex(p.grid()->groupingModel()->index(2, 0));
    QCOMPARE(p.dm().qSearch.asInteger(u"RecordID"_s), 3);
}

void SearchWindowTest::choices_data() {
    QTest::addColumn<QString>("party");
    QTest::addColumn<QString>("inventoryYear");
    QTest::addColumn<QString>("submissionYear");
    QTest::addColumn<QList<qint64>>("records");

    QTest::newRow("all") << u"ALL"_s << u"ALL"_s << u"ALL"_s
                         << QList<qint64>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("party") << u"Austria"_s << u"ALL"_s << u"ALL"_s << QList<qint64>{1, 2, 3, 4};
    QTest::newRow("inventory year")
        << u"ALL"_s << u"1990"_s << u"ALL"_s << QList<qint64>{1, 2, 6, 7, 9};
    QTest::newRow("submission year") << u"ALL"_s << u"ALL"_s << u"2011"_s << QList<qint64>{3};
    // Each party's own base year: 1990, 1988, 1990 and 1985-87.
    QTest::newRow("base year") << u"ALL"_s << u"Base year"_s << u"ALL"_s
                               << QList<qint64>{1, 2, 5, 7, 8};
    QTest::newRow("all three") << u"Hungary"_s << u"1990"_s << u"2012"_s << QList<qint64>{9};
    // The quote reaches the database as part of a bound value, not of the statement.
    QTest::newRow("quote in the party")
        << u"Côte d'Ivoire"_s << u"ALL"_s << u"ALL"_s << QList<qint64>{7};
    QTest::newRow("nothing matches") << u"Austria"_s << u"1988"_s << u"ALL"_s << QList<qint64>{};
}

void SearchWindowTest::choices() {
    QFETCH(QString, party);
    QFETCH(QString, inventoryYear);
    QFETCH(QString, submissionYear);
    QFETCH(QList<qint64>, records);

    program_ = std::make_unique<Program>(u"search-window"_s);
    Program& p = *program_;
    Choose(*Control<QComboBox>(p.window, "cbParty"), party);
    Choose(*Control<QComboBox>(p.window, "cbInvYear"), inventoryYear);
    Choose(*Control<QComboBox>(p.window, "cbSubmYear"), submissionYear);
    p.clickVariable(co2Emissions);
    p.clickSearch();
    QVERIFY(dialogs_.boxes.isEmpty());
    QCOMPARE(p.shownRecordIds(), records);
    QCOMPARE(p.grid()->visibleCaptions(), numericCaptions);

    // The choices did no harm: the data are all there for the next search.
    Choose(*Control<QComboBox>(p.window, "cbParty"), u"ALL"_s);
    Choose(*Control<QComboBox>(p.window, "cbInvYear"), u"ALL"_s);
    Choose(*Control<QComboBox>(p.window, "cbSubmYear"), u"ALL"_s);
    p.clickSearch();
    QCOMPARE(p.shownRecordIds().size(), 10);
}

void SearchWindowTest::columns_data() {
    QTest::addColumn<qint64>("variable");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("numeric") << co2Emissions << numericCaptions;
    QTest::newRow("text") << methodDescription << textCaptions;
}

void SearchWindowTest::columns() {
    QFETCH(qint64, variable);
    QFETCH(QStringList, captions);
    program_ = std::make_unique<Program>(u"search-window"_s);
    Program& p = *program_;
    p.clickVariable(variable);
    p.clickSearch();
    QCOMPARE(p.grid()->visibleCaptions(), captions);
    QCOMPARE(p.grid()->columns().size(), captions.size() + 1);
    QVERIFY(!p.grid()->columns().at(0).visible);
}

void SearchWindowTest::columnsFollowTheResultAndKeepGrouping() {
    program_ = std::make_unique<Program>(u"search-window"_s);
    Program& p = *program_;
    p.clickVariable(co2Emissions);
    p.clickSearch();
    p.groupBy(u"Party"_s);
    p.groupBy(u"Unit"_s);
    QCOMPARE(p.grid()->groupFields(), (QStringList{u"Party"_s, u"Unit"_s}));

    // A text variable: its own seven columns, and its values shown; the grouping by
    // Unit goes with its column, the one by Party stays.
    p.clickVariable(methodDescription);
    p.clickSearch();
    QCOMPARE(p.grid()->visibleCaptions(), textCaptions);
    QVERIFY(!p.grid()->columns().at(0).visible);
    QCOMPARE(p.grid()->groupFields(), QStringList{u"Party"_s});
    QCOMPARE(p.shownField(20, u"Value"_s), u"Tier 1 throughout"_s);

    // Back to a numeric variable: NotationKeys and Unit are there again, with values.
    p.clickVariable(co2Emissions);
    p.clickSearch();
    QCOMPARE(p.grid()->visibleCaptions(), numericCaptions);
    QCOMPARE(p.grid()->groupFields(), QStringList{u"Party"_s});
    QCOMPARE(p.shownField(9, u"NotationKeys"_s), u"NE"_s);
    QCOMPARE(p.shownField(9, u"Unit"_s), u"kt"_s);
}

void SearchWindowTest::decimalPlaces_data() {
    QTest::addColumn<qint64>("variable");
    QTest::addColumn<QString>("places");
    QTest::addColumn<qint64>("record");
    QTest::addColumn<QString>("value");

    QTest::newRow("2 places") << co2Emissions << u"2"_s << qint64(1) << u"1.23"_s;
    QTest::newRow("2 places, half to even") << co2Emissions << u"2"_s << qint64(4) << u"2.12"_s;
    // Rounded by the query, shown in the general form: no trailing zeros added.
    QTest::newRow("2 places, fewer digits") << activity << u"2"_s << qint64(30) << u"12.5"_s;
    QTest::newRow("0 places") << activity << u"0"_s << qint64(30) << u"12"_s;
    QTest::newRow("10 places") << co2Emissions << u"10"_s << qint64(1) << u"1.23456"_s;
    QTest::newRow("as is") << co2Emissions << u"As is"_s << qint64(1) << u"1.23456"_s;
    QTest::newRow("as is, small") << activity << u"As is"_s << qint64(31) << u"0.0025"_s;
    QTest::newRow("text variable")
        << methodDescription << u"2"_s << qint64(20) << u"Tier 1 throughout"_s;
}

void SearchWindowTest::decimalPlaces() {
    QFETCH(qint64, variable);
    QFETCH(QString, places);
    QFETCH(qint64, record);
    QFETCH(QString, value);
    program_ = std::make_unique<Program>(u"search-window"_s);
    Program& p = *program_;
    p.chooseDecimalPlaces(places);
    p.clickVariable(variable);
    p.clickSearch();
    QVERIFY(dialogs_.boxes.isEmpty());
    QCOMPARE(p.shownField(record, u"Value"_s), value);
}

void SearchWindowTest::unitOfTheVariableOrOfTheRecord() {
    program_ = std::make_unique<Program>(u"search-window"_s);
    Program& p = *program_;
    // A unit of its own: every record in it, also the one whose own unit is unknown.
    p.clickVariable(co2Emissions);
    p.clickSearch();
    QCOMPARE(p.shownRecordIds().size(), 10);
    for (qint64 record : p.shownRecordIds())
        QCOMPARE(p.shownField(record, u"Unit"_s), u"kt"_s);

    // Without one: each record in its own.
    p.clickVariable(activity);
    p.clickSearch();
    QCOMPARE(p.shownRecordIds(), (QList<qint64>{30, 31, 32, 33}));
    QCOMPARE(p.shownField(30, u"Unit"_s), u"kt"_s);
    QCOMPARE(p.shownField(31, u"Unit"_s), u"Mt"_s);
    QCOMPARE(p.shownField(32, u"Unit"_s), u"TJ"_s);
}

void SearchWindowTest::nullVersionGivesAnEmptySubmission() {
    program_ = std::make_unique<Program>(u"search-window"_s);
    Program& p = *program_;
    p.clickVariable(co2Emissions);
    p.clickSearch();
    QCOMPARE(p.shownField(7, u"Submission"_s), QString());
    QCOMPARE(p.shownField(7, u"Party"_s), u"Côte d'Ivoire"_s);
    QCOMPARE(p.shownField(8, u"Submission"_s), u"2012-v1"_s);
}

void SearchWindowTest::failedQueryShowsTheErrorBox() {
    program_ = std::make_unique<Program>(u"search-broken"_s);
    Program& p = *program_;
    p.clickVariable(co2Emissions);
    p.clickSearch();
    QCOMPARE(p.rows(), u"Austria|2012-v1|1990|1.5||kt|T1|D|Latest submission value\n"_s);
    p.groupBy(u"Party"_s);

    p.clickVariable(methodDescription);
    p.clickSearch();
    QCOMPARE(dialogs_.boxes.size(), 1);
    QCOMPARE(dialogs_.boxes[0].kind, RecordingDialogs::Kind::Error);
    QCOMPARE(dialogs_.boxes[0].text,
             u"Error executing SQL statement.\rError: no such column: r.String_value"_s);
    QCOMPARE(dialogs_.boxes[0].text.count(QChar(13)), 1);
    QVERIFY(!dialogs_.boxes[0].text.contains(u'\n'));
    // The query cursor while the box is up, the default one after.
    QCOMPARE(dialogs_.cursorShapes, QList<Qt::CursorShape>{Qt::BusyCursor});
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    // The table is left without rows, with its columns and grouping.
    QVERIFY(!p.dm().qSearch.isOpen());
    QCOMPARE(p.grid()->groupingModel()->rowCount(), 0);
    QCOMPARE(p.grid()->visibleCaptions(), numericCaptions);
    QCOMPARE(p.grid()->groupFields(), QStringList{u"Party"_s});
    QVERIFY(p.frame()->isSetUp());

    // The next search that works shows its rows again.
    p.clickVariable(co2Emissions);
    p.clickSearch();
    QCOMPARE(dialogs_.boxes.size(), 1);
    QCOMPARE(p.shownRecordIds(), QList<qint64>{1});
    QCOMPARE(p.grid()->groupFields(), QStringList{u"Party"_s});
}

void SearchWindowTest::failedFirstSearchLeavesTheTableUnconfigured() {
    program_ = std::make_unique<Program>(u"search-broken"_s);
    Program& p = *program_;
    p.clickVariable(methodDescription);
    p.clickSearch();
    QCOMPARE(dialogs_.boxes.size(), 1);
    QVERIFY(!p.frame()->isSetUp());
    QVERIFY(p.grid()->columns().isEmpty());
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

    p.clickVariable(co2Emissions);
    p.clickSearch();
    QVERIFY(p.frame()->isSetUp());
    QCOMPARE(p.grid()->visibleCaptions(), numericCaptions);
}

void SearchWindowTest::twoSearchesKeepGroupingAndFitWidths() {
    program_ = std::make_unique<Program>(u"search-window"_s);
    Program& p = *program_;
    Choose(*Control<QComboBox>(p.window, "cbParty"), u"Austria"_s);
    p.clickVariable(co2Emissions);
    p.clickSearch();
    p.groupBy(u"Year"_s);
    const QList<DataGridColumn> columns = p.grid()->columns();
    const int submission = static_cast<int>(numericCaptions.indexOf(u"Submission"_s));
    const int party = static_cast<int>(numericCaptions.indexOf(u"Party"_s));
    const QFontMetrics metrics(p.grid()->view()->font());
    QVERIFY(p.grid()->view()->columnWidth(submission) >= metrics.horizontalAdvance(u"2012-v2"_s));
    QVERIFY(p.grid()->view()->columnWidth(party) < metrics.horizontalAdvance(u"Côte d'Ivoire"_s));

    Choose(*Control<QComboBox>(p.window, "cbParty"), u"ALL"_s);
    p.clickSearch();
    QCOMPARE(p.grid()->columns(), columns);
    QCOMPARE(p.grid()->groupFields(), QStringList{u"Year"_s});
    QCOMPARE(p.shownRecordIds().size(), 10);
    QVERIFY(p.grid()->view()->columnWidth(party) >= metrics.horizontalAdvance(u"Côte d'Ivoire"_s));
    // The group rows count the new rows.
    QVERIFY(p.rows().startsWith(u"Year: 1985-87 (1)\n"_s));
    QVERIFY(p.rows().contains(u"Year: 1990 (5)\n"_s));
}

void SearchWindowTest::clickOnTheListEmptiesTheTable() {
    program_ = std::make_unique<Program>(u"search-window"_s);
    Program& p = *program_;
    p.clickVariable(co2Emissions);
    p.clickSearch();
    p.groupBy(u"Party"_s);
    p.grid()->view()->selectAll();

    // Once the shared dataset is closed its rows are freed: the table must have let
    // them go by then.
    int shownWhenFreed = -1;
    const QMetaObject::Connection watch = connect(&p.dm().qSearch, &Dataset::closed, this, [&] {
        shownWhenFreed = p.grid()->groupingModel()->rowCount();
    });
    // The profile's look-ups reuse the dataset; the last leaves it on the GWP's row.
    p.clickVariable(co2Emissions);
    disconnect(watch);
    QCOMPARE(shownWhenFreed, 0);
    QVERIFY(p.dm().qSearch.isOpen());
    QCOMPARE(p.dm().qSearch.recordCount(), 1);
    QCOMPARE(p.grid()->groupingModel()->rowCount(), 0);
    QCOMPARE(p.grid()->visibleCaptions(), numericCaptions);
    QCOMPARE(p.grid()->groupFields(), QStringList{u"Party"_s});
    // Nothing to copy, nothing drawn from freed rows.
    p.grid()->view()->setFocus();
    QTest::keyClick(p.grid()->view(), Qt::Key_C, Qt::ControlModifier);
    p.grid()->repaint();

    p.clickSearch();
    QCOMPARE(p.shownRecordIds().size(), 10);
    QCOMPARE(p.grid()->groupFields(), QStringList{u"Party"_s});
}

void SearchWindowTest::modeSwitchBringsANewTable() {
    program_ = std::make_unique<Program>(u"search-window"_s);
    Program& p = *program_;
    p.clickVariable(methodDescription);
    p.clickSearch();
    p.groupBy(u"Party"_s);

    Control<QAction>(p.window, "Timeseries1")->trigger();
    Control<QAction>(p.window, "Normal1")->trigger();
    QVERIFY(!p.frame()->isSetUp());
    QVERIFY(p.grid()->columns().isEmpty());
    Choose(*Control<QComboBox>(p.window, "cbSubmYear"), u"ALL"_s);

    // The next search makes the table anew: the columns of this result, no grouping.
    p.clickVariable(co2Emissions);
    p.clickSearch();
    QVERIFY(p.frame()->isSetUp());
    QCOMPARE(p.grid()->visibleCaptions(), numericCaptions);
    QVERIFY(p.grid()->groupFields().isEmpty());
    QCOMPARE(p.shownRecordIds().size(), 10);
}

void SearchWindowTest::sortAsAUser() {
    program_ = std::make_unique<Program>(u"search-window"_s);
    Program& p = *program_;
    p.clickVariable(co2Emissions);
    p.clickSearch();
    p.clickHeader(u"Value"_s);
    QCOMPARE(p.shownRecordIds(), (QList<qint64>{3, 2, 1, 4, 7, 8, 9, 10, 5, 6}));
    p.clickHeader(u"Value"_s);
    QCOMPARE(p.shownRecordIds(), (QList<qint64>{6, 5, 10, 9, 8, 7, 4, 1, 2, 3}));
    // By year, then by value within a year; the second click reverses the value.
    p.clickHeader(u"Year"_s);
    p.clickHeader(u"Value"_s, Qt::ShiftModifier);
    QCOMPARE(p.shownRecordIds(), (QList<qint64>{8, 5, 2, 1, 7, 9, 6, 3, 4, 10}));
    p.clickHeader(u"Value"_s, Qt::ShiftModifier);
    QCOMPARE(p.shownRecordIds(), (QList<qint64>{8, 5, 6, 9, 7, 1, 2, 10, 4, 3}));
    QCOMPARE(p.grid()->sortKeys().size(), 2);
}

void SearchWindowTest::groupAsAUser() {
    program_ = std::make_unique<Program>(u"search-window"_s);
    Program& p = *program_;
    Choose(*Control<QComboBox>(p.window, "cbInvYear"), u"1990"_s);
    p.clickVariable(co2Emissions);
    p.clickSearch();
    p.groupBy(u"Party"_s);
    p.groupBy(u"Submission"_s);
    QCOMPARE(p.rows(), u"Party: Austria (2)\n"
                       "  Submission: 2012-v1 (1)\n"
                       "    Austria|2012-v1|1990|1.2||kt|T1|D|Previous submission value\n"
                       "  Submission: 2012-v2 (1)\n"
                       "    Austria|2012-v2|1990|1.23456||kt|T1|D|Latest submission value\n"
                       "Party: Bulgaria (1)\n"
                       "  Submission: 2012-v3 (1)\n"
                       "    Bulgaria|2012-v3|1990|95||kt|||Latest submission value\n"
                       "Party: Côte d'Ivoire (1)\n"
                       "  Submission:  (1)\n"
                       "    Côte d'Ivoire||1990|3||kt|T3||Latest submission value\n"
                       "Party: Hungary (1)\n"
                       "  Submission: 2012-v1 (1)\n"
                       "    Hungary|2012-v1|1990|5|NE|kt|||Latest submission value\n"_s);

    // Dragged back to the header: the level is gone.
    std::unique_ptr<QMimeData> data(
        GridDragData::Make(GridDragData::Kind::Group, p.grid(), u"Party"_s));
    QVERIFY(dropOn(p.grid()->header()->viewport(), data.get(), QPoint(20, 5)));
    QCOMPARE(p.grid()->groupFields(), QStringList{u"Submission"_s});
}

void SearchWindowTest::copyAsAUser() {
    program_ = std::make_unique<Program>(u"search-window"_s);
    Program& p = *program_;
    Choose(*Control<QComboBox>(p.window, "cbInvYear"), u"1990"_s);
    p.clickVariable(methodDescription);
    p.clickSearch();
    QCOMPARE(p.shownRecordIds(), (QList<qint64>{20, 21}));
    DataGridView* view = p.grid()->view();
    const auto rowCentre = [&](int row) {
        return view->visualRect(p.grid()->groupingModel()->index(row, 1)).center();
    };
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowCentre(0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier, rowCentre(1));
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    // A header line, the values as shown; the one with a tab and quotes quoted.
    QCOMPARE(
        QGuiApplication::clipboard()->text(),
        u"Party\tSubmission\tYear\tValue\tMethod\tEF_used\tInfosource_type\n"
        "Austria\t2012-v2\t1990\tTier 1 throughout\t\t\tLatest submission value\n"
        "Bulgaria\t2012-v3\t1990\t\"Tier 2\tsee \"\"notes\"\"\"\t\t\tLatest submission value\n"_s);

    // With the keyboard: the first row alone.
    QTest::keyClick(view, Qt::Key_Home);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             u"Party\tSubmission\tYear\tValue\tMethod\tEF_used\tInfosource_type\n"
             "Austria\t2012-v2\t1990\tTier 1 throughout\t\t\tLatest submission value\n"_s);
}

QTEST_MAIN(SearchWindowTest)
#include "tst_searchwindow.moc"
