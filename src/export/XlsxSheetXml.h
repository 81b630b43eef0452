#pragma once

#include "export/ExportTable.h"

#include <QByteArray>
#include <QString>

#include <span>
#include <vector>

class XlsxSharedStrings;
class ZipArchive;

// A column's letters in a cell reference: "A" for column 0, "AA" for column 26.
QByteArray XlsxColumnName(int column);

// The cell styles of the workbook's styles file, by index.
enum class XlsxStyle { None = 0, Bold = 1, DecimalPlaces = 2 };

// A comment on a sheet's cell, rows and columns counted from 0.
struct XlsxComment {
    qsizetype row = 0;
    int column = 0;
    QString text;
};

// One worksheet file written as its rows come, straight into the archive: each row's
// XML is made once and deflated, texts go to the shared table, and what the sheet's
// head tells (its extent, the frozen rows, the column widths fitted to the widest text)
// is filled into room kept at the file's start when the sheet ends.
class XlsxSheetXml {
public:
    // The file xl/worksheets/sheet<number>.xml of `columns` columns; the rows above
    // `frozenRows` stay in view; the first sheet is the one shown when the file opens.
    XlsxSheetXml(ZipArchive& zip, XlsxSharedStrings& strings, int number, int columns,
                 qsizetype frozenRows);

    // The next row, a cell in the style given for its column (none when none is given),
    // numbers that take the decimal places in that style when decimal places are chosen.
    // Raises Error when a text is too long for a cell or the sheet is full.
    void addRow(std::span<const ExportValue> cells, std::span<const XlsxStyle> styles,
                bool decimalPlaces);
    // A row of texts, e.g. the column names.
    void addTextRow(const QStringList& texts, XlsxStyle style);
    // A line of text above the table, left out of the widths' fitting.
    void addLabelRow(const QString& text);
    // Ends the file, each column as wide as its longest text (numbers as their shortest
    // text) and two characters more, within `narrowest` and `widest` characters. The file
    // refers to its comments' files when it has comments.
    void finish(double narrowest, double widest);

    const std::vector<XlsxComment>& comments() const { return comments_; }

private:
    void appendCell(const ExportValue& cell, int column, XlsxStyle style);
    void appendText(QByteArrayView utf8, int column, XlsxStyle style);
    void openCell(int column, XlsxStyle style);
    QByteArray head(double narrowest, double widest) const;

    ZipArchive& zip_;
    XlsxSharedStrings& strings_;
    int number_;
    int columns_;
    qsizetype frozenRows_;
    qsizetype rows_ = 0;
    int nextColumn_ = 0; // the column a cell without a reference takes
    int lastColumn_ = -1;
    bool fitting_ = true;
    QByteArray rowNumber_;
    QByteArray out_;
    std::vector<QByteArray> columnNames_;
    std::vector<qsizetype> longest_;
    std::vector<XlsxComment> comments_;
};
