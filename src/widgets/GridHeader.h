#pragma once

#include <QHeaderView>

#include <functional>
#include <vector>

// The column header of a data grid: a click asks to sort (with the keyboard modifiers of
// the click), a header dragged away can be dropped on the group panel, and a group
// dropped here asks to be ungrouped. Paints the sort marks, numbered when several
// columns sort.
class GridHeader : public QHeaderView {
    Q_OBJECT
public:
    struct SortMark {
        int section;
        Qt::SortOrder order;
    };
    static constexpr int sortMarkWidth = 14;

    GridHeader(const void* grid, std::function<QString(int)> fieldOfSection,
               QWidget* parent = nullptr);

    void setSortMarks(const std::vector<SortMark>& marks);

signals:
    void sortClicked(int section, Qt::KeyboardModifiers modifiers);
    void ungroupDropped(const QString& field);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool nearSectionEdge(const QPoint& position) const;

    const void* grid_;
    std::function<QString(int)> fieldOfSection_;
    std::vector<SortMark> marks_;
    QPoint pressPosition_;
    int pressSection_ = -1;
    Qt::KeyboardModifiers pressModifiers_;
    bool dragged_ = false;
};
