#pragma once

#include <QFrame>
#include <QSize>

// A panel that asks for the size it is designed with, or more when its contents need
// more; the layout gives it less only when the window has no more room.
class DesignPanel : public QFrame {
    Q_OBJECT
public:
    DesignPanel(QSize designSize, QWidget* parent) : QFrame(parent), designSize_(designSize) {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
    }

    QSize sizeHint() const override { return designSize_.expandedTo(QFrame::sizeHint()); }

private:
    QSize designSize_;
};
