#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QAbstractItemView;
class RowSource;

// Keeps a view's current index and a row source's current row the same, both ways.
// rowOfIndex and indexOfRow map between the two; while the model resets nothing is
// passed on.
class CurrentRowLink : public QObject {
    Q_OBJECT
public:
    using RowOfIndex = std::function<qsizetype(const QModelIndex&)>;
    using IndexOfRow = std::function<QModelIndex(qsizetype)>;

    CurrentRowLink(QAbstractItemView* view, RowSource* source, RowOfIndex rowOfIndex,
                   IndexOfRow indexOfRow);

    void showSourceRow(); // makes the view's current index that of the source's current row

private:
    QAbstractItemView* view_;
    QPointer<RowSource> source_;
    RowOfIndex rowOfIndex_;
    IndexOfRow indexOfRow_;
    bool updating_ = false;
    bool resetting_ = false;
};
