/*
 * Turns rows of export values into the XML of one worksheet and passes it to the archive in
 * chunks. The constructor opens the archive entry with room kept at its start, the row methods
 * append to a buffer, and `finish` closes the entry and fills that room. Every row goes through
 * `addRow`, which counts rows and resets the column position that cell references depend on. Text
 * lengths, comments and the last column used are gathered along the way, because the head needs
 * them and is made last.
 */
#include "export/XlsxSheetXml.h"

#include "core/Error.h"
#include "export/CsvWriter.h"
#include "export/XlsxText.h"
#include "export/XlsxWriter.h"
#include "export/ZipArchive.h"

#include <algorithm>
#include <charconv>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int maxCellText = 32767;
// A threshold rather than a limit: the buffer is checked after a whole row, so it may pass this by
// that row's length.
constexpr qsizetype flushSize = 1 << 16;
// The head's text without its columns, and each column's element, at their longest.
constexpr qsizetype headRoom = 1024;
constexpr qsizetype columnRoom = 96;

} // namespace

// Letters count from 1 with no zero digit, hence the `rest - 1` in both places. Column 25 gives
// rest 26, "Z" and then 0; column 26 gives rest 27, "A", then rest 1 and another "A".
QByteArray XlsxColumnName(int column) {
    QByteArray name;
    for (int rest = column + 1; rest > 0; rest = (rest - 1) / 26)
        name.prepend(static_cast<char>('A' + (rest - 1) % 26));
    return name;
}

namespace {

void appendNumber(QByteArray& out, qsizetype value) {
    // The longest 64-bit value takes 20 characters with its sign; `to_chars` adds no terminator,
    // so the length comes from its end pointer.
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, written.ptr - digits);
}

// The width a spreadsheet program stores for a column of `characters` characters of
// its default font: whole pixels of the 7-pixel digit and 5 pixels of padding.
double storedWidth(double characters) {
    // For 12 characters: 84 pixels and 5 of padding make 89, and 89 / 7 cut down to a 256th is
    // 12.7109375.
    const double pixels = std::floor(characters * 7 + 0.5) + 5;
    return std::floor(pixels / 7 * 256) / 256;
}

} // namespace

XlsxSheetXml::XlsxSheetXml(ZipArchive& zip, XlsxSharedStrings& strings, int number, int columns,
                           qsizetype frozenRows)
    : zip_(zip), strings_(strings), number_(number), columns_(columns), frozenRows_(frozenRows),
      longest_(static_cast<size_t>(columns), 0) {
    for (int column = 0; column < columns; ++column)
        columnNames_.push_back(XlsxColumnName(column));
    out_.reserve(flushSize + 4096);
    // The room is fixed before any row is known, so it depends on the column count alone: two
    // columns keep 1024 + 2 * 96 = 1216 bytes.
    zip_.beginEntry("xl/worksheets/sheet" + QByteArray::number(number) + ".xml",
                    headRoom + columnRoom * columns);
    out_ += "<sheetData>";
}

void XlsxSheetXml::openCell(int column, XlsxStyle style) {
    out_ += "<c";
    // A row may be wider than the declared columns; the names are then made on demand, but such
    // columns get no fitted width.
    while (columnNames_.size() <= static_cast<size_t>(column))
        columnNames_.push_back(XlsxColumnName(static_cast<int>(columnNames_.size())));
    // Cells without a reference take the column after the previous one.
    if (column != nextColumn_) {
        out_ += " r=\"";
        out_ += columnNames_[static_cast<size_t>(column)];
        out_ += rowNumber_;
        out_ += '"';
    }
    // Set for every cell written, so a reference appears only after a gap: with cells in columns 0
    // and 3 of row 5, the second carries "D5".
    nextColumn_ = column + 1;
    lastColumn_ = std::max(lastColumn_, column);
    if (style != XlsxStyle::None) {
        out_ += " s=\"";
        // One digit is enough only while the style indexes stay below 10.
        out_ += static_cast<char>('0' + static_cast<int>(style));
        out_ += '"';
    }
}

void XlsxSheetXml::appendText(QByteArrayView utf8, int column, XlsxStyle style) {
    const XlsxSharedStrings::Entry shared = strings_.find(utf8);
    if (shared.length > maxCellText)
        throw Error(u"A text is longer than the %1 characters a spreadsheet cell holds."_s.arg(
            maxCellText));
    // Label rows switch the fitting off, and columns past the declared ones have no slot in
    // `longest_`.
    if (fitting_ && column < columns_) {
        qsizetype& longest = longest_[static_cast<size_t>(column)];
        longest = std::max(longest, shared.length);
    }
    openCell(column, style);
    // A negative index means the shared table had no room, so the text is written inside the cell
    // itself.
    if (shared.index >= 0) {
        out_ += " t=\"s\"><v>";
        appendNumber(out_, shared.index);
        out_ += "</v></c>";
        return;
    }
    out_ += XlsxTextNeedsPreserve(utf8) ? " t=\"inlineStr\"><is><t xml:space=\"preserve\">"
                                        : " t=\"inlineStr\"><is><t>";
    AppendXlsxText(out_, utf8);
    out_ += "</t></is></c>";
}

void XlsxSheetXml::appendCell(const ExportValue& cell, int column, XlsxStyle style) {
    // Recorded before the kind is looked at, so an empty cell keeps its comment though no cell
    // element is written. `rows_` is still this row's index from 0, as `addRow` raises it only at
    // the end.
    if (!cell.comment.isEmpty())
        comments_.push_back({rows_, column, cell.comment.toString()});
    switch (cell.kind) {
    case ExportCell::Kind::Empty:
        return;
    case ExportCell::Kind::Text:
        appendText(cell.text, column, style);
        return;
    case ExportCell::Kind::Number:
        break;
    }
    // A sheet has no number for what is not finite: it gets the CSV file's text.
    if (!std::isfinite(cell.number)) {
        appendText(CsvNumber(cell.number), column, style);
        return;
    }
    openCell(column, style);
    out_ += "><v>";
    const qsizetype length = AppendShortestNumber(out_, cell.number);
    out_ += "</v></c>";
    if (column < columns_) {
        qsizetype& longest = longest_[static_cast<size_t>(column)];
        longest = std::max(longest, length);
    }
}

void XlsxSheetXml::addRow(std::span<const ExportValue> cells, std::span<const XlsxStyle> styles,
                          bool decimalPlaces) {
    if (rows_ >= maxSheetRows)
        throw Error(u"The result has more rows than the %1 a spreadsheet sheet holds. Export "
                    "it as CSV."_s.arg(maxSheetRows));
    // Kept as text for the whole row, since `openCell` appends it to each reference it writes.
    rowNumber_.clear();
    appendNumber(rowNumber_, rows_ + 1);
    out_ += "<row r=\"";
    out_ += rowNumber_;
    out_ += "\">";
    nextColumn_ = 0;
    for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
        const ExportValue& cell = cells[static_cast<size_t>(column)];
        const XlsxStyle style = static_cast<size_t>(column) < styles.size()
                                    ? styles[static_cast<size_t>(column)]
                                    : XlsxStyle::None;
        // For a number that takes decimal places, that style replaces the column's own.
        appendCell(cell, column,
                   decimalPlaces && cell.usesDecimalPlaces && cell.kind == ExportCell::Kind::Number
                       ? XlsxStyle::DecimalPlaces
                       : style);
    }
    out_ += "</row>";
    ++rows_;
    if (out_.size() >= flushSize) {
        zip_.write(out_);
        out_.clear();
    }
}

void XlsxSheetXml::addTextRow(const QStringList& texts, XlsxStyle style) {
    // The UTF-8 texts are all made first and stay alive until `addRow` returns, so the cells can
    // refer to their bytes.
    std::vector<QByteArray> utf8;
    std::vector<ExportValue> cells;
    for (const QString& text : texts)
        utf8.push_back(text.toUtf8());
    for (const QByteArray& text : utf8)
        cells.push_back({text.isEmpty() ? ExportCell::Kind::Empty : ExportCell::Kind::Text,
                         0,
                         text,
                         {},
                         false});
    addRow(cells, std::vector<XlsxStyle>(cells.size(), style), false);
}

void XlsxSheetXml::addLabelRow(const QString& text) {
    // A long title would otherwise set the width of the first column.
    fitting_ = false;
    addTextRow({text}, XlsxStyle::None);
    fitting_ = true;
}

QByteArray XlsxSheetXml::head(double narrowest, double widest) const {
    QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                      "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/"
                      "main\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                      "relationships\"><dimension ref=\"A1";
    // A sheet without cells keeps the plain "A1"; otherwise the last column and row follow, as in
    // "A1:C20".
    if (rows_ > 0 && lastColumn_ >= 0) {
        head += ':' + columnNames_[static_cast<size_t>(lastColumn_)];
        appendNumber(head, rows_);
    }
    head += "\"/><sheetViews><sheetView workbookViewId=\"0\"";
    if (number_ == 1)
        head += " tabSelected=\"1\"";
    if (frozenRows_ > 0) {
        // With 3 frozen rows the lower pane starts at "A4", which is also the cell selected.
        const QByteArray topLeft = "A" + QByteArray::number(frozenRows_ + 1);
        head += "><pane ySplit=\"" + QByteArray::number(frozenRows_) + "\" topLeftCell=\"" +
                topLeft +
                "\" activePane=\"bottomLeft\" state=\"frozen\"/><selection "
                "pane=\"bottomLeft\" activeCell=\"" +
                topLeft + "\" sqref=\"" + topLeft + "\"/></sheetView>";
    } else {
        head += "/>";
    }
    head += "</sheetViews><sheetFormatPr defaultRowHeight=\"15\"/>";
    if (columns_ > 0) {
        head += "<cols>";
        for (int column = 0; column < columns_; ++column) {
            // A longest text of 12 characters asks for a width of 14, then held within the two
            // bounds.
            const double characters = std::clamp(
                static_cast<double>(longest_[static_cast<size_t>(column)]) + 2, narrowest, widest);
            const QByteArray index = QByteArray::number(column + 1);
            head += "<col min=\"" + index + "\" max=\"" + index + "\" width=\"" +
                    CsvNumber(storedWidth(characters)) + "\" customWidth=\"1\"/>";
        }
        head += "</cols>";
    }
    return head;
}

void XlsxSheetXml::finish(double narrowest, double widest) {
    out_ += "</sheetData>";
    // The element must follow the sheet data. Its "rId1" has to be the drawing's id in the sheet's
    // relationships file, which the caller writes when `comments()` is not empty.
    if (!comments_.empty())
        out_ += "<legacyDrawing r:id=\"rId1\"/>";
    out_ += "</worksheet>";
    zip_.write(out_);
    out_.clear();
    // The head can be made only now, when the last row has settled the extent and the widths. No
    // row may be added after this.
    zip_.endEntry(head(narrowest, widest));
}
