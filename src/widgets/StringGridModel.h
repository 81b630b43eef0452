#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QString>

#include <initializer_list>
#include <optional>
#include <vector>

// The cells of a string grid: text, horizontal alignment and comment per cell, with
// cells addressed as (column, row) from 0. Reads and writes outside the grid do
// nothing (a read gives an empty text). Cells are read-only to the user.
class StringGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int CommentRole = Qt::UserRole + 1; // the comment as stored
    static constexpr int DimmedRole = Qt::UserRole + 2;  // drawn in grey italics

    explicit StringGridModel(QObject* parent = nullptr);

    int colCount() const { return colCount_; }
    int rowCountValue() const { return static_cast<int>(rows_.size()); }
    void setColCount(int count); // a count below 1 becomes 1
    void setRowCount(int count); // a count below 0 becomes 0

    QString cellText(int column, int row) const;
    // The text of a cell inside the grid, read where it is kept.
    const QString& textAt(int column, int row) const {
        return rows_[static_cast<size_t>(row)][static_cast<size_t>(column)].text;
    }
    void setCellText(int column, int row, QString text); // the cell holds no number
    // A number's cell: its text as shown, and the number it shows, kept for exports.
    void setCellNumber(int column, int row, QString text, double number);
    std::optional<double> cellNumber(int column, int row) const;
    Qt::Alignment alignment(int column, int row) const;
    void setAlignment(int column, int row, Qt::Alignment horizontal);
    QString comment(int column, int row) const;
    void setComment(int column, int row, QString comment);
    void removeComment(int column, int row);
    // A dimmed cell keeps its text but is drawn in grey italics (a value that is not
    // what was asked for, such as one that could not be converted).
    bool isDimmed(int column, int row) const;
    void setDimmed(int column, int row, bool dimmed);
    // A cell's own background, drawn under its text; an invalid colour leaves the
    // grid's own.
    QColor background(int column, int row) const;
    void setBackground(int column, int row, const QColor& colour);
    // A hint shown as the cell's tooltip below any comment; unlike a comment it puts
    // no mark on the cell.
    QString hint(int column, int row) const;
    void setHint(int column, int row, const QString& hint);
    // Empties a cell at once: no text, number, comment, hint or own background, and not
    // dimmed; its alignment stays.
    void clearCell(int column, int row);
    // The same for every cell of columns left .. right by rows top .. bottom (clipped to
    // the grid), and the alignment of each set: one pass over the cells, told once.
    void clearCells(int left, int top, int right, int bottom);
    void setAlignments(int left, int top, int right, int bottom, Qt::Alignment horizontal);

    // Between these, cell changes are collected and told once, as one changed range
    // (for filling many cells at once). Calls nest.
    void beginUpdate();
    void endUpdate();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Cell {
        QString text;
        QString comment;
        QString hint;
        QColor background;
        std::optional<double> number;
        Qt::Alignment alignment = Qt::AlignLeft;
        bool dimmed = false;
    };
    bool contains(int column, int row) const;
    static bool clear(Cell& cell); // true when the cell held anything
    // Calls change(cell) for the cells of the area inside the grid; a change that
    // returns true is told as one over the area.
    template <typename Change>
    void changeArea(int left, int top, int right, int bottom, std::initializer_list<int> roles,
                    const Change& change);
    Cell& cellAt(int column, int row);
    // The roles are a list only when told at once: a batch of changes makes none.
    void changed(int column, int row, std::initializer_list<int> roles);

    int updateDepth_ = 0;
    int dirtyLeft_ = 0, dirtyTop_ = 0, dirtyRight_ = -1, dirtyBottom_ = -1;
    int colCount_ = 1;
    std::vector<std::vector<Cell>> rows_;
};
