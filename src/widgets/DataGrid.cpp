/*
 * Shows the rows of a row source in a tree view that can sort, group, filter and copy them and fit
 * its columns. Data passes from the source through RowTableModel and GroupingModel to the view.
 * Sort keys and group fields live in GroupingModel alone, so header clicks, menu commands and
 * panel drops end in its setSortKeys or setGroupFields. Its arrangementChanged signal then updates
 * the header marks and the group panel, and its reset leads to afterReset. Row numbers handed out
 * are source rows, not positions in the view.
 */
#include "widgets/DataGrid.h"

#include "widgets/CurrentRowLink.h"
#include "widgets/DatasetRowSource.h"
#include "widgets/GridHeader.h"
#include "widgets/GroupPanel.h"
#include "widgets/RowTableModel.h"
#include "widgets/TabSeparatedText.h"
#include "widgets/TextWidthCache.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QVBoxLayout>

void DataGridView::keyPressEvent(QKeyEvent* event) {
    // Taken before the base class, whose own copy would put only the current cell's text on the
    // clipboard.
    if (event == QKeySequence::Copy) {
        emit copyRequested();
        event->accept();
        return;
    }
    // The Enter key of the number pad carries KeypadModifier, so that one is masked out. With
    // Ctrl, Shift or Alt held the key goes on to the base class.
    const bool activates = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                            event->key() == Qt::Key_Space) &&
                           (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (activates && currentIndex().isValid()) {
        emit keyActivated(currentIndex(), event->key() != Qt::Key_Space);
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void DataGridView::mousePressEvent(QMouseEvent* event) {
    pressedOnBlank_ =
        event->button() == Qt::LeftButton && !indexAt(event->position().toPoint()).isValid();
    QTreeView::mousePressEvent(event);
}

void DataGridView::mouseReleaseEvent(QMouseEvent* event) {
    // Press and release must both be over no row, so a drag from a row into the blank space does
    // not count. The place is tested before the base class runs, as its handling can move the
    // rows.
    const bool blankClick = pressedOnBlank_ && event->button() == Qt::LeftButton &&
                            !indexAt(event->position().toPoint()).isValid();
    pressedOnBlank_ = false;
    QTreeView::mouseReleaseEvent(event);
    if (blankClick)
        emit blankClicked();
}

void DataGridView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The release that ends a double click is no second click.
    pressedOnBlank_ = false;
    // Also tested before the base class, which may expand or collapse a group and so put other
    // rows under the pointer.
    const bool blank =
        event->button() == Qt::LeftButton && !indexAt(event->position().toPoint()).isValid();
    QTreeView::mouseDoubleClickEvent(event);
    if (blank)
        emit blankDoubleClicked();
}

void DataGridView::selectAll() {
    auto* grouping = qobject_cast<GroupingModel*>(model());
    // Selecting through the selection model bypasses the view's selection mode, so the modes that
    // allow at most one row are left to the base class, as is a grid without groups.
    if (!grouping || grouping->groupFields().isEmpty() || selectionMode() == SingleSelection ||
        selectionMode() == NoSelection) {
        QTreeView::selectAll();
        return;
    }
    QItemSelection everything;
    const int lastColumn = grouping->columnCount() - 1;
    // A selection range covers the children of one parent only, so the top level and each group
    // get their own. Three groups on a single level make four ranges, however many rows they hold.
    // An empty parent is skipped, as its last row would be -1.
    const auto addChildren = [&](const QModelIndex& parent) {
        const int rows = grouping->rowCount(parent);
        if (rows > 0)
            everything.append(QItemSelectionRange(grouping->index(0, 0, parent),
                                                  grouping->index(rows - 1, lastColumn, parent)));
    };
    addChildren({});
    for (const QModelIndex& group : grouping->groupIndexes())
        addChildren(group);
    // The ranges already reach the last column, so the Rows flag is not needed.
    selectionModel()->select(everything, QItemSelectionModel::ClearAndSelect);
}

DataGrid::DataGrid(DataSource* dataSource, QWidget* parent) : QWidget(parent) {
    setUp(new DatasetRowSource(dataSource, this));
}

DataGrid::DataGrid(RowSource* source, QWidget* parent) : QWidget(parent) {
    setUp(source);
}

// Defined here because the header only declares TextWidthCache, and the unique_ptr members need
// the complete type to delete it.
DataGrid::~DataGrid() = default;

// Both constructors end here. The order matters: the two models come first, then the view gets its
// model, and only then are the parts connected that depend on the view's selection model.
void DataGrid::setUp(RowSource* source) {
    source_ = source;
    table_ = new RowTableModel(source, this);
    grouping_ = new GroupingModel(table_, this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    groupPanel_ = new GroupPanel(this, this);
    groupPanel_->hide();
    view_ = new DataGridView(this);
    layout->addWidget(groupPanel_);
    layout->addWidget(view_, 1);
    setFocusProxy(view_);

    header_ = new GridHeader(
        this, [this](int section) { return table_->fieldOfColumn(section); }, view_);
    view_->setHeader(header_);
    view_->setModel(grouping_);
    view_->setUniformRowHeights(true);
    // Off while there are no groups; afterReset switches it with the grouping.
    view_->setRootIsDecorated(false);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setAllColumnsShowFocus(true);
    // The view's own sorting would sort at once by the first column; the grid sorts
    // only when the user asks, so the header stays clickable without it.
    view_->setSortingEnabled(false);
    header_->setSectionsClickable(true);
    view_->setDragDropMode(QAbstractItemView::NoDragDrop);
    view_->setTextElideMode(Qt::ElideRight);
    view_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    delegate_ = new DataGridDelegate(grouping_, view_);
    view_->setItemDelegate(delegate_);

    connect(header_, &GridHeader::sortClicked, this, &DataGrid::sortByColumn);
    connect(header_, &GridHeader::ungroupDropped, this, &DataGrid::ungroup);
    connect(groupPanel_, &GroupPanel::groupDropped, this, &DataGrid::groupDropped);
    connect(groupPanel_, &GroupPanel::ungroupRequested, this, &DataGrid::ungroup);
    connect(grouping_, &GroupingModel::arrangementChanged, this, &DataGrid::arrangementChanged);
    connect(table_, &RowTableModel::columnsChanged, this, &DataGrid::arrangementChanged);
    // Slots run in the order they were connected. On a reset the view clears itself first
    // (connected in setModel), then afterReset opens the groups, then the link below shows the
    // current row in the finished tree.
    connect(grouping_, &QAbstractItemModel::modelReset, this, &DataGrid::afterReset);

    // Must come after setModel, which gives the view a new selection model; a link made earlier
    // would listen to the old one.
    link_ = new CurrentRowLink(
        view_, source, [this](const QModelIndex& index) { return grouping_->sourceRow(index); },
        [this](qsizetype row) { return grouping_->indexOfSourceRow(row); });
    link_->showSourceRow();

    connect(view_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        // A negative row means a group row or no row, and these raise no row signal.
        const qsizetype row = grouping_->sourceRow(index);
        if (row >= 0)
            emit rowClicked(row);
    });
    connect(view_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        const qsizetype row = grouping_->sourceRow(index);
        if (row >= 0)
            emit rowDoubleClicked(row);
    });
    connect(view_, &DataGridView::keyActivated, this, [this](const QModelIndex& index, bool enter) {
        // On a group row both Enter and Space open or close the group, and no row signal follows.
        if (grouping_->isGroup(index)) {
            view_->setExpanded(index, !view_->isExpanded(index));
            return;
        }
        const qsizetype row = grouping_->sourceRow(index);
        if (row < 0)
            return;
        // Enter raises both signals in the order a mouse double click does, so handlers need not
        // tell key from mouse.
        emit rowClicked(row);
        if (enter)
            emit rowDoubleClicked(row);
    });
    connect(view_, &DataGridView::copyRequested, this, &DataGrid::copySelectedRows);
    connect(view_, &DataGridView::blankClicked, this, &DataGrid::blankClicked);
    connect(view_, &DataGridView::blankDoubleClicked, this, &DataGrid::blankDoubleClicked);

    header_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const int column = header_->logicalIndexAt(at);
        if (column < 0)
            return;
        // The menu is built anew each time, so its entries fit the sorting and grouping of the
        // moment. exec returns only once the menu has closed, so it can be deleted right after.
        std::unique_ptr<QMenu> menu(columnMenu(column, this));
        menu->exec(header_->mapToGlobal(at));
    });
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The column is that of the current cell, not the one under the pointer; without a current
        // cell it is the first. The test below covers a grid that has no columns.
        const int column = view_->currentIndex().isValid() ? view_->currentIndex().column() : 0;
        if (column >= table_->columnCount())
            return;
        std::unique_ptr<QMenu> menu(columnMenu(column, this));
        // A scroll area reports this position in viewport coordinates; mapping it through the view
        // itself would shift the menu by the header's height.
        menu->exec(view_->viewport()->mapToGlobal(at));
    });
}

// The object names stay the same in every language, unlike the translated captions, so an entry
// can be looked up by them.
QMenu* DataGrid::columnMenu(int column, QWidget* parent) {
    auto* menu = new QMenu(parent);
    const QString field = table_->fieldOfColumn(column);
    const QString caption = table_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    // Replaces all sort keys with this one. The field is captured by value, because the actions
    // run after this function has returned.
    const auto sortOnly = [this, field](Qt::SortOrder order) {
        grouping_->setSortKeys({{field, order}});
    };
    menu->addAction(tr("Sort ascending by %1").arg(caption), this,
                    [sortOnly] { sortOnly(Qt::AscendingOrder); })
        ->setObjectName(QStringLiteral("sortAscending"));
    menu->addAction(tr("Sort descending by %1").arg(caption), this,
                    [sortOnly] { sortOnly(Qt::DescendingOrder); })
        ->setObjectName(QStringLiteral("sortDescending"));
    QAction* clearSort =
        menu->addAction(tr("Clear sorting"), this, [this] { grouping_->setSortKeys({}); });
    clearSort->setObjectName(QStringLiteral("clearSort"));
    clearSort->setEnabled(!grouping_->sortKeys().isEmpty());
    menu->addSeparator();
    if (grouping_->groupFields().contains(field, Qt::CaseInsensitive)) {
        menu->addAction(tr("Remove grouping by %1").arg(caption), this,
                        [this, field] { ungroup(field); })
            ->setObjectName(QStringLiteral("ungroup"));
    } else {
        // The number of groups so far is the level behind the last one, so the new group becomes
        // the innermost. The entry is enabled only while the group panel is shown.
        QAction* group = menu->addAction(tr("Group by %1").arg(caption), this, [this, field] {
            groupDropped(field, static_cast<int>(grouping_->groupFields().size()));
        });
        group->setObjectName(QStringLiteral("group"));
        group->setEnabled(isGroupPanelVisible());
    }
    menu->addSeparator();
    menu->addAction(tr("Fit column widths"), this, &DataGrid::fitColumnWidths)
        ->setObjectName(QStringLiteral("fitWidths"));
    return menu;
}

void DataGrid::setRowFilter(GroupingModel::RowFilter filter) {
    grouping_->setRowFilter(std::move(filter));
}

void DataGrid::setColumns(const QList<DataGridColumn>& columns) {
    table_->setColumns(columns);
}

void DataGrid::setColumnsFromFields(const QStringList& hiddenFields) {
    table_->setColumnsFromFields(hiddenFields);
}

QList<DataGridColumn> DataGrid::columns() const {
    return table_->columns();
}

QStringList DataGrid::visibleCaptions() const {
    QStringList captions;
    // Captions follow the model's column numbers, the same that the copy functions pass to
    // displayText, so each caption stands over its own cells.
    for (int c = 0; c < table_->columnCount(); ++c)
        captions.append(table_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    return captions;
}

void DataGrid::setGroupPanelVisible(bool visible) {
    groupPanel_->setVisible(visible);
}

bool DataGrid::isGroupPanelVisible() const {
    // isVisible would be false as long as the grid itself is not on screen; isHidden reports only
    // the panel's own setting.
    return !groupPanel_->isHidden();
}

void DataGrid::setMultiSelect(bool multiSelect) {
    view_->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection
                                        : QAbstractItemView::SingleSelection);
}

void DataGrid::setRowHeight(int height) {
    delegate_->setRowHeight(height);
    // With uniform row heights the view measures one row and uses that height for all, so a new
    // height needs a full layout.
    view_->doItemsLayout();
}

void DataGrid::setRowFontHook(RowFontHook hook) {
    delegate_->setRowFontHook(std::move(hook));
    // A repaint is enough for the new fonts; column widths stay until fitColumnWidths is called.
    view_->viewport()->update();
}

const QList<SortKey>& DataGrid::sortKeys() const {
    return grouping_->sortKeys();
}

void DataGrid::setSortKeys(const QList<SortKey>& keys) {
    grouping_->setSortKeys(keys);
}

const QStringList& DataGrid::groupFields() const {
    return grouping_->groupFields();
}

void DataGrid::setGroupFields(const QStringList& fields) {
    grouping_->setGroupFields(fields);
}

// With the keys A ascending, B descending: a plain click on A leaves only A descending,
// Shift+click on B gives A ascending, B ascending, and Ctrl+click on A leaves B descending. Ctrl
// is tested first and so wins over Shift.
void DataGrid::sortByColumn(int column, Qt::KeyboardModifiers modifiers) {
    const QString field = table_->fieldOfColumn(column);
    if (field.isEmpty())
        return;
    QList<SortKey> keys = grouping_->sortKeys();
    const auto found = std::find_if(keys.begin(), keys.end(), [&](const SortKey& key) {
        return key.field.compare(field, Qt::CaseInsensitive) == 0;
    });
    const auto reversed = [](Qt::SortOrder order) {
        return order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    };
    if (modifiers & Qt::ControlModifier) {
        if (found != keys.end())
            keys.erase(found);
    } else if (modifiers & Qt::ShiftModifier) {
        if (found != keys.end())
            found->order = reversed(found->order);
        else
            keys.append({field, Qt::AscendingOrder});
    } else {
        // Worked out before keys is replaced, because found points into that list.
        const Qt::SortOrder order =
            found != keys.end() ? reversed(found->order) : Qt::AscendingOrder;
        keys = {{field, order}};
    }
    grouping_->setSortKeys(keys);
}

void DataGrid::arrangementChanged() {
    std::vector<GridHeader::SortMark> marks;
    for (const SortKey& key : grouping_->sortKeys()) {
        // A sort key whose field has no column stays in force but gets no mark.
        const int column = table_->columnOfField(key.field);
        if (column >= 0)
            marks.push_back({column, key.order});
    }
    header_->setSortMarks(marks);
    QStringList captions;
    // Each group field adds one caption, so the two lists handed to the panel match by position.
    for (const QString& field : grouping_->groupFields())
        captions.append(
            table_->headerData(table_->columnOfField(field), Qt::Horizontal, Qt::DisplayRole)
                .toString());
    groupPanel_->setGroups(grouping_->groupFields(), captions);
}

void DataGrid::groupDropped(const QString& field, int level) {
    if (table_->columnOfField(field) < 0)
        return;
    QStringList fields = grouping_->groupFields();
    fields.removeAll(field);
    // The level counts after the field has been taken out. With groups A, B, C, dropping A at
    // level 2 first leaves B, C and then gives B, C, A; level 3 is clamped to 2 and gives the
    // same.
    fields.insert(std::clamp<qsizetype>(level, 0, fields.size()), field);
    grouping_->setGroupFields(fields);
}

void DataGrid::ungroup(const QString& field) {
    QStringList fields = grouping_->groupFields();
    // A field that is not grouped changes nothing, so the model is left alone.
    if (fields.removeAll(field) > 0)
        grouping_->setGroupFields(fields);
}

// A reset makes the view forget which rows are spanned and expanded, so both are set again here.
// Groups the user had closed are therefore open after each reset.
void DataGrid::afterReset() {
    const bool grouped = !grouping_->groupFields().isEmpty();
    view_->setRootIsDecorated(grouped);
    if (!grouped)
        return;
    for (const QModelIndex& group : grouping_->groupIndexes())
        view_->setFirstColumnSpanned(group.row(), group.parent(), true);
    view_->expandAll();
}

void DataGrid::fitColumnWidths() {
    // The caches live on between calls and are replaced when the font changes. Cell texts also
    // depend on the locale, through numbers and dates; captions do not.
    if (!cellWidths_ || cellWidths_->font() != view_->font() || cellWidths_->locale() != QLocale())
        cellWidths_ = std::make_unique<TextWidthCache>(view_->font());
    if (!headerWidths_ || headerWidths_->font() != header_->font())
        headerWidths_ = std::make_unique<TextWidthCache>(header_->font());
    // With a focus margin of 2 this adds 2 x (2 + 1) + 4 = 10 pixels to the cell text.
    const int cellPadding =
        2 * (view_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view_) + 1) + 4;
    // Room for the sort mark is added even when the column is unsorted, so that sorting later does
    // not cut the caption.
    const int headerPadding =
        2 * view_->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header_) + 4 +
        GridHeader::sortMarkWidth;
    // Counts the table's rows, not those left by the filter in grouping_, so hidden rows widen a
    // column too.
    const qsizetype rowCount = table_->sourceRowCount();

    // Rows the hook draws in another font are measured in that font.
    std::vector<TextWidthCache*> rowWidths(static_cast<size_t>(rowCount), cellWidths_.get());
    // Owns the caches that rowWidths points to. They are held by unique_ptr so that they stay in
    // place when this vector grows; otherwise the pointers already stored would dangle.
    std::vector<std::unique_ptr<TextWidthCache>> otherFonts;
    if (delegate_->hasRowFontHook()) {
        for (qsizetype row = 0; row < rowCount; ++row) {
            const QFont font = delegate_->rowFont(row, view_->font());
            if (font == view_->font())
                continue;
            auto found = std::find_if(otherFonts.begin(), otherFonts.end(),
                                      [&](const auto& cache) { return cache->font() == font; });
            if (found == otherFonts.end())
                found = otherFonts.insert(otherFonts.end(), std::make_unique<TextWidthCache>(font));
            rowWidths[static_cast<size_t>(row)] = found->get();
        }
    }

    // Only the first column is indented. With two group levels and an indentation of 20 it needs
    // 20 x (2 + 1) = 60 pixels more; the extra step is for the root decoration that afterReset
    // turns on.
    const int groupIndent =
        grouping_->groupFields().isEmpty()
            ? 0
            : view_->indentation() * static_cast<int>(grouping_->groupFields().size() + 1);
    // Row by row, as the cells lie in memory, each column's widest text so far.
    const QueryResult* rows = table_->rows();
    std::vector<int> fields; // per shown column, -1 when it reads none
    for (int column = 0; column < table_->columnCount(); ++column)
        fields.push_back(table_->rowsColumn(column));
    // A column that reads no field stays at 0, so its width normally comes from its caption.
    std::vector<int> widest(fields.size(), 0);
    for (qsizetype row = 0; row < rowCount; ++row) {
        TextWidthCache& widths = *rowWidths[static_cast<size_t>(row)];
        for (size_t i = 0; i < fields.size(); ++i)
            if (fields[i] >= 0)
                widest[i] = widths.widestCell(widest[i], rows->at(row, fields[i]));
    }
    for (int column = 0; column < table_->columnCount(); ++column) {
        const int cells = widest[static_cast<size_t>(column)];
        const QString caption =
            table_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        int width = std::max(cells + cellPadding, headerWidths_->width(caption) + headerPadding);
        if (column == 0)
            width += groupIndent;
        view_->setColumnWidth(column, width);
    }
}

// Rows are marked first and collected afterwards, so a row selected both by itself and through its
// group appears once. If a group shows the source rows 4 and 1, and row 1 is selected as well, the
// result is 4, 1.
std::vector<qsizetype> DataGrid::selectedRows() const {
    const qsizetype rowCount = table_->sourceRowCount();
    std::vector<char> marked(static_cast<size_t>(rowCount), 0);
    std::vector<qsizetype> under;
    bool any = false;
    for (const QItemSelectionRange& range : view_->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            under.clear();
            // A selected group row stands for the rows under it. The call appends, hence the clear
            // before it.
            grouping_->appendRowsUnder(grouping_->index(row, 0, range.parent()), under);
            for (qsizetype source : under) {
                marked[static_cast<size_t>(source)] = 1;
                any = true;
            }
        }
    }
    // With no row selected, the focused row is taken instead, if there is one.
    if (!any) {
        const qsizetype focused = focusedRow();
        if (focused >= 0)
            marked[static_cast<size_t>(focused)] = 1;
    }
    std::vector<qsizetype> rows;
    // Walking the rows in display order gives the result that order; a marked row missing from
    // this list is left out.
    for (qsizetype source : grouping_->rowsInOrder())
        if (marked[static_cast<size_t>(source)])
            rows.push_back(source);
    return rows;
}

QString DataGrid::selectedRowsText() const {
    const std::vector<qsizetype> rows = selectedRows();
    return TabSeparatedTable(visibleCaptions(), static_cast<qsizetype>(rows.size()),
                             [&](qsizetype row, int column) {
                                 // The row passed in is a position in the selection, which rows
                                 // turns into a source row.
                                 return table_->displayText(rows[static_cast<size_t>(row)], column);
                             });
}

void DataGrid::copySelectedRows() const {
    const std::vector<qsizetype> rows = selectedRows();
    // With nothing to copy, the clipboard keeps what it holds.
    if (rows.empty())
        return;
    const QStringList header = visibleCaptions();
    const auto cell = [&](qsizetype row, int column) {
        return table_->displayText(rows[static_cast<size_t>(row)], column);
    };
    // The same cells go out as plain text and as HTML, and the program pasted into picks the form
    // it can use. The clipboard takes ownership of the object, so it is not deleted here.
    auto* mime = new QMimeData;
    mime->setText(TabSeparatedTable(header, static_cast<qsizetype>(rows.size()), cell));
    mime->setHtml(HtmlTable(header, static_cast<qsizetype>(rows.size()), cell));
    QGuiApplication::clipboard()->setMimeData(mime);
}

qsizetype DataGrid::focusedRow() const {
    return grouping_->sourceRow(view_->currentIndex());
}
