#include "export/XlsxWriter.h"

#include "core/Error.h"
#include "core/OutputFile.h"
#include "export/CsvWriter.h"
#include "export/ExportTable.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int maxCellText = 32767;
constexpr double widestColumn = 80;

// A workbook that is closed (and so written) once, or freed unwritten when an error
// leaves it.
struct WorkbookFree {
    void operator()(lxw_workbook* workbook) const { lxw_workbook_free(workbook); }
};
using Workbook = std::unique_ptr<lxw_workbook, WorkbookFree>;

// The library may write numbers with the C library's printf, which follows the numeric
// locale the program runs in; a sheet needs "." whatever the user's regional settings.
class CNumericLocale {
public:
    CNumericLocale() : previous_(std::setlocale(LC_NUMERIC, nullptr)) {
        std::setlocale(LC_NUMERIC, "C");
    }
    ~CNumericLocale() { std::setlocale(LC_NUMERIC, previous_.c_str()); }
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;

private:
    std::string previous_;
};

// Whether the library failed to write or read a file, rather than refused a cell.
bool isFileError(lxw_error result) {
    switch (result) {
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_BAD_ZIP_FILE:
    case LXW_ERROR_ZIP_INTERNAL_ERROR:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        return true;
    default:
        return false;
    }
}

void check(lxw_error result) {
    if (result == LXW_NO_ERROR)
        return;
    // The call that failed left its reason in errno ("No space left on device").
    if (const int reason = errno; isFileError(result))
        throw WriteError(reason != 0 ? QString::fromLocal8Bit(std::strerror(reason))
                                     : QString::fromUtf8(lxw_strerror(result)));
    if (result == LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED)
        throw Error(u"A text is longer than the %1 characters a spreadsheet cell holds."_s.arg(
            maxCellText));
    throw Error(u"Cannot write the spreadsheet: %1"_s.arg(QString::fromUtf8(lxw_strerror(result))));
}

// What a column's widest cell looks like in characters: numbers as their shortest text.
qsizetype shownLength(const ExportCell& cell) {
    switch (cell.kind) {
    case ExportCell::Kind::Number:
        return CsvNumber(cell.number).size();
    case ExportCell::Kind::Text:
        return cell.text.size();
    case ExportCell::Kind::Empty:
        break;
    }
    return 0;
}

std::vector<double> fittedWidths(const ExportTable& table, const QStringList& header) {
    std::vector<qsizetype> widest(static_cast<size_t>(header.size()), 0);
    for (qsizetype column = 0; column < header.size(); ++column)
        widest[static_cast<size_t>(column)] = header.at(column).size();
    for (qsizetype row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < static_cast<int>(header.size()); ++column)
            widest[static_cast<size_t>(column)] =
                std::max(widest[static_cast<size_t>(column)], shownLength(table.cell(row, column)));
    std::vector<double> widths;
    for (qsizetype length : widest)
        widths.push_back(std::min(widestColumn, static_cast<double>(length) + 2));
    return widths;
}

QByteArray numberFormat(int places) {
    return places == 0 ? QByteArray("0") : "0." + QByteArray(places, '0');
}

void writeData(lxw_workbook* workbook, const QString& sheetName, const ExportTable& table,
               std::optional<int> decimalPlaces) {
    const QByteArray name = sheetName.toUtf8();
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, name.constData());
    if (sheet == nullptr)
        throw Error(u"Cannot make the sheet \"%1\"."_s.arg(sheetName));
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);
    lxw_format* places = nullptr;
    if (decimalPlaces) {
        places = workbook_add_format(workbook);
        format_set_num_format(places, numberFormat(*decimalPlaces).constData());
    }

    const QStringList labels = table.labels();
    const QStringList header = table.header();
    const qsizetype headerRow = labels.size();
    if (headerRow + 1 + table.rowCount() > maxSheetRows)
        throw Error(u"The result has %1 rows; a spreadsheet sheet holds %2. Export it as CSV."_s
                        .arg(table.rowCount())
                        .arg(maxSheetRows - headerRow - 1));

    // In constant-memory mode widths and panes go before the first row.
    const std::vector<double> widths = fittedWidths(table, header);
    for (size_t column = 0; column < widths.size(); ++column)
        check(worksheet_set_column(sheet, static_cast<lxw_col_t>(column),
                                   static_cast<lxw_col_t>(column), widths[column], nullptr));
    worksheet_freeze_panes(sheet, static_cast<lxw_row_t>(headerRow + 1), 0);

    lxw_row_t row = 0;
    for (const QString& label : labels)
        check(worksheet_write_string(sheet, row++, 0, label.toUtf8().constData(), nullptr));
    for (qsizetype column = 0; column < header.size(); ++column)
        check(worksheet_write_string(sheet, row, static_cast<lxw_col_t>(column),
                                     header.at(column).toUtf8().constData(), bold));
    ++row;
    const int columns = static_cast<int>(header.size());
    for (qsizetype source = 0; source < table.rowCount(); ++source, ++row) {
        for (int column = 0; column < columns; ++column) {
            const ExportCell cell = table.cell(source, column);
            const auto col = static_cast<lxw_col_t>(column);
            if (cell.kind == ExportCell::Kind::Number)
                check(worksheet_write_number(sheet, row, col, cell.number,
                                             cell.usesDecimalPlaces ? places : nullptr));
            else if (cell.kind == ExportCell::Kind::Text)
                check(worksheet_write_string(sheet, row, col, cell.text.toUtf8().constData(),
                                             nullptr));
            if (!cell.comment.isEmpty())
                check(worksheet_write_comment(sheet, row, col, cell.comment.toUtf8().constData()));
        }
    }
}

void writeAbout(lxw_workbook* workbook, const QList<QPair<QString, QString>>& about) {
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "About");
    if (sheet == nullptr)
        throw Error(u"Cannot make the sheet \"About\"."_s);
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);
    double nameWidth = 10, valueWidth = 10;
    for (const auto& [name, value] : about) {
        nameWidth = std::max(nameWidth, static_cast<double>(name.size()) + 2);
        valueWidth =
            std::min(widestColumn, std::max(valueWidth, static_cast<double>(value.size()) + 2));
    }
    check(worksheet_set_column(sheet, 0, 0, nameWidth, nullptr));
    check(worksheet_set_column(sheet, 1, 1, valueWidth, nullptr));
    lxw_row_t row = 0;
    for (const auto& [name, value] : about) {
        check(worksheet_write_string(sheet, row, 0, name.toUtf8().constData(), bold));
        check(worksheet_write_string(sheet, row, 1, value.toUtf8().constData(), nullptr));
        ++row;
    }
}

} // namespace

bool KeepsCellsInMemory(const QList<XlsxSheet>& sheets) {
    // Comments need the cells kept until the sheet is closed.
    qsizetype cells = 0;
    for (const XlsxSheet& sheet : sheets) {
        if (sheet.table->hasComments())
            return true;
        cells += sheet.table->rowCount() * sheet.table->columnCount();
    }
    return cells <= cellsKeptInMemory;
}

void WriteXlsx(const QString& path, const ExportTable& table, std::optional<int> decimalPlaces,
               const QList<QPair<QString, QString>>& about) {
    WriteXlsxSheets(path, {{u"Data"_s, &table}}, decimalPlaces, about);
}

void WriteXlsxSheets(const QString& path, const QList<XlsxSheet>& sheets,
                     std::optional<int> decimalPlaces,
                     const QList<QPair<QString, QString>>& about) {
    const CNumericLocale numbers;
    lxw_workbook_options options{};
    options.constant_memory = KeepsCellsInMemory(sheets) ? LXW_FALSE : LXW_TRUE;
    const QByteArray file = path.toUtf8();
    Workbook workbook(workbook_new_opt(file.constData(), &options));
    if (!workbook)
        throw Error(u"Cannot make the workbook %1."_s.arg(path));
    for (const XlsxSheet& sheet : sheets)
        writeData(workbook.get(), XlsxSheetName(sheet.name), *sheet.table, decimalPlaces);
    writeAbout(workbook.get(), about);
    // Closing writes the file and frees the workbook, whatever its result.
    errno = 0;
    const lxw_error closed = workbook_close(workbook.release());
    check(closed);
}

QString XlsxSheetName(const QString& name) {
    QString sheet = name;
    for (const QChar refused : u"[]:*?/\\")
        sheet.replace(refused, u'_');
    return sheet.left(31).trimmed();
}
