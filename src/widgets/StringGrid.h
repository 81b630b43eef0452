#pragma once

#include "core/FloatFormat.h"

#include <QColor>
#include <QTableView>

class FrozenPanes;
#include <optional>

class StringGridModel;
class TextWidthCache;

// A grid of text cells for laid-out results such as a party-by-year table. Cells are
// addressed as (column, row) from 0; every row and column is an ordinary cell (no
// frozen headers). Rows are 21 pixels high, lines 1-pixel light grey, the font 8-point
// Tahoma or the nearest the system has; text sits at the top of its cell and wraps.
// The user selects a rectangular range (Ctrl+click on a frozen cell adds it) and copies it
// (Ctrl+C, as tab-separated text, the cells between the ranges of a selection empty);
// cut and paste change only what the grid shows. Nothing can be edited in place, and
// rows and columns cannot be resized or moved by the user. Texts show as plain text.
class StringGrid : public QTableView {
    Q_OBJECT
public:
    static constexpr int fixedRowHeight = 21;
    static constexpr int defaultColumnWidth = 64;
    static const QColor selectionColor; // red 182, green 202, blue 234

    explicit StringGrid(QWidget* parent = nullptr);
    ~StringGrid() override;

    int colCount() const;
    int rowCountValue() const;
    void setColCount(int count); // below 1 becomes 1
    void setRowCount(int count);

    QString cellText(int column, int row) const;
    void setCellText(int column, int row, QString text);
    // A cell showing a number: the text as shown, the number kept beside it for exports.
    void setCellNumber(int column, int row, QString text, double number);
    std::optional<double> cellNumber(int column, int row) const;
    Qt::Alignment alignment(int column, int row) const;
    void setAlignment(int column, int row, Qt::Alignment horizontal);
    QString comment(int column, int row) const;
    void setComment(int column, int row, QString comment);
    void removeComment(int column, int row);
    bool isDimmed(int column, int row) const; // drawn in grey italics
    void setDimmed(int column, int row, bool dimmed);
    QColor background(int column, int row) const; // invalid: the grid's own
    void setBackground(int column, int row, const QColor& colour);
    QString hint(int column, int row) const; // the tooltip below any comment, no mark
    void setHint(int column, int row, const QString& hint);
    // No text, number, comment, hint or own background, and not dimmed.
    void clearCell(int column, int row);
    // The same, and the alignment, for columns left .. right by rows top .. bottom.
    void clearCells(int left, int top, int right, int bottom);
    void setAlignments(int left, int top, int right, int bottom, Qt::Alignment horizontal);
    // Makes the cell the current one, selected alone, and scrolls it into view.
    void selectCell(int column, int row);

    // The printf-style format of numeric cells, "%.2f" at first. A text that is no such
    // format is refused (false) and the format stays as it was.
    QString floatFormat() const { return floatFormatText_; }
    bool setFloatFormat(const QString& format);
    QString formatFloat(double value) const; // the value in the float format
    void setFloat(int column, int row, double value);

    // Each column (from the first, or from fromColumn) as wide as its widest text plus
    // the cell margins and extraWidth.
    void autoSizeColumns(int fromColumn = 0, int extraWidth = 0);
    void autoSizeColumn(int column, int extraWidth = 0);

    // The selected range as text, one line per row, cells separated by tabs.
    QString selectedRangeText() const;
    void copySelection() const;
    void cutSelection();
    void pasteAtSelection(); // may add rows and columns to hold the pasted text

    // Collects the cell changes made while it lives and shows them at once.
    class UpdateGuard {
    public:
        explicit UpdateGuard(StringGrid& grid);
        ~UpdateGuard();
        UpdateGuard(const UpdateGuard&) = delete;
        UpdateGuard& operator=(const UpdateGuard&) = delete;

    private:
        StringGridModel& model_;
    };

    // Keeps the first columns and rows in sight while the grid scrolls; only their
    // drawing is frozen. Call again after changing spans in them.
    void freezePanes(int columns, int rows);
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The width of a cell's widest line; 0 for an empty cell.
    static int textWidth(const QString& text, TextWidthCache& widths);
    void sizeColumn(int column, int contentWidth, int extraWidth);

    StringGridModel* model_;
    FrozenPanes* frozenPanes_ = nullptr;
    int frozenColumns_ = 0;
    int frozenRows_ = 0;
    QString floatFormatText_;
    FloatFormat floatFormat_;
};
