#pragma once

#include <QFrame>

// The result-table frame: the view of the result area in normal search mode. It fills
// the result area; the result table itself is placed in it by the normal search.
class TfrDXGrid : public QFrame {
    Q_OBJECT
public:
    explicit TfrDXGrid(QWidget* parent = nullptr);
};
