/*
 * Turns mouse input on a column header into sort requests or column drags, takes group drops and
 * paints the sort marks. A press records its modifiers, position and section. A move past the drag
 * distance starts a drag from these, while a plain release lets the base class emit
 * sectionClicked, which goes on as sortClicked unless dragged_ is set. Drops are read back through
 * GridDragData and accepted only for a group of the same grid.
 */
#include "widgets/GridHeader.h"

#include "widgets/GridDragData.h"

#include <QApplication>
#include <QDrag>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

GridHeader::GridHeader(const void* grid, std::function<QString(int)> fieldOfSection,
                       QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), grid_(grid), fieldOfSection_(std::move(fieldOfSection)) {
    setSectionsClickable(true);
    setSectionsMovable(false);
    setSortIndicatorShown(false);
    setHighlightSections(false);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setSectionResizeMode(QHeaderView::Interactive);
    setStretchLastSection(false);
    connect(this, &QHeaderView::sectionClicked, this, [this](int section) {
        // The base class emits sectionClicked from within its release handling, so dragged_ and
        // pressModifiers_ still describe the press that led to it.
        if (!dragged_)
            emit sortClicked(section, pressModifiers_);
    });
}

void GridHeader::setSortMarks(const std::vector<SortMark>& marks) {
    marks_ = marks;
    viewport()->update();
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    QHeaderView::paintSection(painter, rect, logicalIndex);
    // A mark's place in marks_ is its sort rank, counted from 0; the number painted is one higher.
    for (size_t rank = 0; rank < marks_.size(); ++rank) {
        if (marks_[rank].section != logicalIndex)
            continue;
        painter->save();
        // The base class leaves the painter clipped away; the mark stays in its section.
        painter->setClipRect(rect);
        painter->setRenderHint(QPainter::Antialiasing);
        // With a right edge of 99 the mark starts at x = 88 and ends at 96, three pixels short of
        // the edge.
        const int x = rect.right() - sortMarkWidth + 3;
        const int y = rect.center().y();
        QPainterPath mark;
        // Screen y grows downwards, so the tip at y - 3 makes the ascending mark point up.
        if (marks_[rank].order == Qt::AscendingOrder) {
            mark.moveTo(x, y + 3);
            mark.lineTo(x + 8, y + 3);
            mark.lineTo(x + 4, y - 3);
        } else {
            mark.moveTo(x, y - 3);
            mark.lineTo(x + 8, y - 3);
            mark.lineTo(x + 4, y + 3);
        }
        mark.closeSubpath();
        painter->fillPath(mark, palette().color(QPalette::ButtonText));
        if (marks_.size() > 1) {
            QFont small = painter->font();
            // A 10 point font gives 7 points. The lower bound also covers a font sized in pixels,
            // whose point size reads as -1.
            small.setPointSizeF(std::max(5.0, small.pointSizeF() * 0.7));
            painter->setFont(small);
            painter->setPen(palette().color(QPalette::ButtonText));
            painter->drawText(QRect(x - 10, rect.top(), 10, rect.height() / 2 + 2),
                              Qt::AlignRight | Qt::AlignVCenter, QString::number(rank + 1));
        }
        painter->restore();
    }
}

// Looks up the sections a margin to the left and to the right of the point; if either differs from
// the one under it, a boundary is near. With a boundary at x = 100 and a margin of 5, x = 97 is
// near it and x = 90 is not.
bool GridHeader::nearSectionEdge(const QPoint& position) const {
    const int margin = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this) + 1;
    const int section = logicalIndexAt(position);
    return logicalIndexAt(position.x() - margin) != section ||
           logicalIndexAt(position.x() + margin) != section;
}

void GridHeader::mousePressEvent(QMouseEvent* event) {
    dragged_ = false;
    pressModifiers_ = event->modifiers();
    pressPosition_ = event->position().toPoint();
    // Stays -1 for another button or a press near an edge, so that no column drag starts and the
    // base class can resize the section.
    pressSection_ = event->button() == Qt::LeftButton && !nearSectionEdge(pressPosition_)
                        ? logicalIndexAt(pressPosition_)
                        : -1;
    QHeaderView::mousePressEvent(event);
}

void GridHeader::mouseMoveEvent(QMouseEvent* event) {
    // The distance is the sum of both axes: 6 pixels across and 4 down count as 10.
    if (pressSection_ >= 0 && (event->buttons() & Qt::LeftButton) &&
        (event->position().toPoint() - pressPosition_).manhattanLength() >=
            QApplication::startDragDistance()) {
        const int section = pressSection_;
        // Cleared before exec(), which runs its own event loop until the drop, so that the same
        // press can't start a second drag.
        pressSection_ = -1;
        dragged_ = true;
        auto* drag = new QDrag(this);
        drag->setMimeData(
            GridDragData::Make(GridDragData::Kind::Column, grid_, fieldOfSection_(section)));
        const QRect rect(sectionViewportPosition(section), 0, sectionSize(section), height());
        drag->setPixmap(viewport()->grab(rect));
        drag->exec(Qt::MoveAction);
        // The drag took the release; end the press the base class still holds, so that
        // the next click is seen (no sort: dragged_ is still set).
        QMouseEvent release(QEvent::MouseButtonRelease, event->position(), event->globalPosition(),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QHeaderView::mouseReleaseEvent(&release);
        dragged_ = false;
        return;
    }
    QHeaderView::mouseMoveEvent(event);
}

void GridHeader::mouseReleaseEvent(QMouseEvent* event) {
    // The base class goes first, since the sectionClicked slot it may call reads dragged_, which
    // is reset below.
    QHeaderView::mouseReleaseEvent(event);
    pressSection_ = -1;
    dragged_ = false;
}

void GridHeader::dragEnterEvent(QDragEnterEvent* event) {
    const auto item = GridDragData::Read(event->mimeData(), grid_);
    if (item && item->kind == GridDragData::Kind::Group)
        event->acceptProposedAction();
    else
        event->ignore();
}

void GridHeader::dragMoveEvent(QDragMoveEvent* event) {
    const auto item = GridDragData::Read(event->mimeData(), grid_);
    if (item && item->kind == GridDragData::Kind::Group)
        event->acceptProposedAction();
    else
        event->ignore();
}

void GridHeader::dropEvent(QDropEvent* event) {
    const auto item = GridDragData::Read(event->mimeData(), grid_);
    if (!item || item->kind != GridDragData::Kind::Group) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit ungroupDropped(item->field);
}
