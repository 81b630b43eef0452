/*
 * Shows one button per grouping level and turns drops, drags and key presses into requests. Each
 * button carries its field as a property, which eventFilter reads back to start a drag or ask for
 * removal. A drop or key press leaves fields_ as it is and only emits a signal; the new grouping
 * shows once setGroups is called with it.
 */
#include "widgets/GroupPanel.h"

#include "widgets/GridDragData.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

GroupPanel::GroupPanel(const void* grid, QWidget* parent)
    : QFrame(parent), grid_(grid), layout_(new QHBoxLayout(this)),
      hint_(new QLabel(tr("Drag a column header here to group by that column"), this)) {
    setAcceptDrops(true);
    setFrameShape(QFrame::StyledPanel);
    setBackgroundRole(QPalette::Mid);
    setAutoFillBackground(true);
    layout_->setContentsMargins(6, 4, 6, 4);
    layout_->setSpacing(6);
    hint_->setForegroundRole(QPalette::BrightText);
    layout_->addWidget(hint_);
    // The stretch at the end keeps the hint and the buttons to the left.
    layout_->addStretch(1);
    setMinimumHeight(hint_->sizeHint().height() + 16);
}

void GroupPanel::setGroups(const QStringList& fields, const QStringList& captions) {
    fields_ = fields;
    // The buttons may be in the middle of their own event (a key press or a drag that
    // ends here), so they go once control is back in the event loop.
    for (QToolButton* button : std::as_const(buttons_)) {
        button->hide();
        button->deleteLater();
    }
    // Off the list at once, so that eventFilter and levelAt no longer count the old buttons while
    // they wait to be deleted.
    buttons_.clear();
    for (qsizetype level = 0; level < fields.size(); ++level) {
        auto* button = new QToolButton(this);
        // A field without a caption shows its own name.
        button->setText(captions.value(level, fields[level]));
        button->setToolTip(tr("Drag back to the header, or press Delete, to remove this grouping"));
        // The button must take focus on a click as well as by Tab, or Delete would not reach it
        // after a click.
        button->setFocusPolicy(Qt::StrongFocus);
        button->setProperty("groupField", fields[level]);
        button->installEventFilter(this);
        // Goes in front of the hint, the stretch and old buttons still in the layout, so that the
        // level is also the layout index.
        layout_->insertWidget(static_cast<int>(level), button);
        buttons_.append(button);
    }
    hint_->setVisible(fields.isEmpty());
}

QToolButton* GroupPanel::levelButton(int level) const {
    return level >= 0 && level < buttons_.size() ? buttons_[level] : nullptr;
}

// Counts the buttons whose centre is at or left of the position. With centres at 40 and 120, x =
// 30 gives 0, x = 80 gives 1 and x = 200 gives 2; without buttons it is 0.
int GroupPanel::levelAt(const QPoint& position) const {
    int level = 0;
    for (QToolButton* button : buttons_) {
        if (position.x() < button->geometry().center().x())
            break;
        ++level;
    }
    return level;
}

void GroupPanel::dragEnterEvent(QDragEnterEvent* event) {
    if (GridDragData::Read(event->mimeData(), grid_))
        event->acceptProposedAction();
    else
        event->ignore();
}

void GroupPanel::dragMoveEvent(QDragMoveEvent* event) {
    if (GridDragData::Read(event->mimeData(), grid_))
        event->acceptProposedAction();
    else
        event->ignore();
}

void GroupPanel::dropEvent(QDropEvent* event) {
    const auto item = GridDragData::Read(event->mimeData(), grid_);
    if (!item) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    int level = levelAt(event->position().toPoint());
    const qsizetype current = fields_.indexOf(item->field);
    // With levels A, B, C, dropping A behind C gives 3 from levelAt; once A is taken out, its new
    // place is 2. Dropped just right of its own centre, A gets 1 and then 0, its old place.
    if (current >= 0 && current < level)
        --level; // the level moves out of its old place first
    emit groupDropped(item->field, level);
}

bool GroupPanel::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QToolButton*>(watched);
    if (!button || !buttons_.contains(button))
        return QFrame::eventFilter(watched, event);
    const QString field = button->property("groupField").toString();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // In the button's own coordinates, like the position of the move it is compared with.
        pressPosition_ = static_cast<QMouseEvent*>(event)->position().toPoint();
        break;
    case QEvent::MouseMove: {
        auto* move = static_cast<QMouseEvent*>(event);
        if ((move->buttons() & Qt::LeftButton) &&
            (move->position().toPoint() - pressPosition_).manhattanLength() >=
                QApplication::startDragDistance()) {
            auto* drag = new QDrag(button);
            drag->setMimeData(GridDragData::Make(GridDragData::Kind::Group, grid_, field));
            drag->setPixmap(button->grab());
            // The drag takes the mouse release, so the button would otherwise stay pressed.
            button->setDown(false);
            drag->exec(Qt::MoveAction);
            // The drop may have replaced the buttons by now, so the button isn't used again and
            // the move goes no further.
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
            emit ungroupRequested(field); // this button goes away with the new grouping
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}
