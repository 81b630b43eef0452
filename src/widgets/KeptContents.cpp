/*
 * Keeps a resized widget's painted pixels and repairs the frame that this leaves stale. The
 * attribute limits painting to the newly uncovered area, while an event filter on the same widget
 * marks strips along the old and new edges for painting.
 */
#include "widgets/KeptContents.h"

#include <QEvent>
#include <QFrame>
#include <QResizeEvent>
#include <QWidget>

#include <algorithm>

namespace {

// Paints again the strips of a frame's edges that a resize moved.
class MovedEdges : public QObject {
public:
    explicit MovedEdges(QWidget& widget) : QObject(&widget), widget_(widget) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &widget_ && event->type() == QEvent::Resize)
            resized(*static_cast<QResizeEvent*>(event));
        return QObject::eventFilter(watched, event);
    }

private:
    void resized(const QResizeEvent& event) {
        const QSize before = event.oldSize();
        const QSize now = event.size();
        if (!before.isValid())
            return;
        if (widget_.layoutDirection() == Qt::RightToLeft) {
            widget_.update();
            return;
        }
        const auto* frame = qobject_cast<const QFrame*>(&widget_);
        const int edge = frame != nullptr ? frame->frameWidth() : 0;
        if (edge <= 0)
            return;
        // A pixel more than the frame, for a screen that scales it by a fraction.
        const int strip = edge + 1;
        const int width = std::max(before.width(), now.width());
        const int height = std::max(before.height(), now.height());
        // With a frame of 1 the strip is 2: growing from height 100 to 150 updates y 98 to 99,
        // where the old edge still shows, and 148 to 149, where the new one goes.
        if (before.height() != now.height())
            for (const int bottom : {before.height(), now.height()})
                widget_.update(0, bottom - strip, width, strip);
        if (before.width() != now.width())
            for (const int right : {before.width(), now.width()})
                widget_.update(right - strip, 0, strip, height);
    }

    QWidget& widget_;
};

} // namespace

void KeepContentsWhenResized(QWidget& widget) {
    widget.setAttribute(Qt::WA_StaticContents);
    // The filter is a child of the widget and is deleted with it.
    widget.installEventFilter(new MovedEdges(widget));
}
