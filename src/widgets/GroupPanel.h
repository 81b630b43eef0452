#pragma once

#include <QFrame>
#include <QStringList>

class QHBoxLayout;
class QLabel;
class QToolButton;

// The strip above a data grid that shows its grouping, one button per level in order.
// A column header dropped here groups by that column at the place it is dropped; a
// level dragged to another place moves there; a level dragged back to the header, or
// its button's Delete key, removes it.
class GroupPanel : public QFrame {
    Q_OBJECT
public:
    explicit GroupPanel(const void* grid, QWidget* parent = nullptr);

    // The fields with the captions to show for them.
    void setGroups(const QStringList& fields, const QStringList& captions);
    const QStringList& fields() const { return fields_; }
    QToolButton* levelButton(int level) const; // nullptr when there is no such level

signals:
    void groupDropped(const QString& field, int level); // add or move to that level
    void ungroupRequested(const QString& field);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int levelAt(const QPoint& position) const;

    const void* grid_;
    QHBoxLayout* layout_;
    QLabel* hint_;
    QStringList fields_;
    QList<QToolButton*> buttons_;
    QPoint pressPosition_;
};
