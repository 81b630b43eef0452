/*
 * Writes a complete workbook into a zip archive: one sheet for each table given, then an "About"
 * sheet of name and value pairs, then the parts that tie them together. The sheets share one table
 * of texts, which fills while they are written, so it and the workbook parts that mention it come
 * after the last sheet. A sheet's number, counted from 1, links its file, its comments' files, its
 * relationship id and its content type, and these must agree. Failures surface as exceptions, for
 * names and row counts as well as for opening, flushing and closing the file.
 */
#include "export/XlsxWriter.h"

#include "core/Error.h"
#include "core/OutputFile.h"
#include "export/ExportTable.h"
#include "export/XlsxSheetXml.h"
#include "export/XlsxText.h"
#include "export/ZipArchive.h"

#include <QFile>

#include <vector>

using namespace Qt::Literals::StringLiterals;

// The workbook is written by our own code rather than a spreadsheet library: the
// library kept each cell in a tree until the file was closed, then formatted its XML
// with printf and deflated it at zlib's default level, which took three times the
// query's time for a 50,000-row result. Here the sheet's XML is made once, row by row,
// and deflated at the fastest level as it goes, from rows that may stream from the query.

namespace {

// In characters: a column with longer texts stops here, so one long remark does not push the
// others out of view.
constexpr double widestColumn = 80;

const QByteArray xmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
const QByteArray mainNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const QByteArray relationshipsNamespace =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const QByteArray relationshipType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
// The common start of the content types used here; callers pass only the part after it.
const QByteArray contentType = "application/vnd.openxmlformats-officedocument.";

// Also fit for attribute values in double quotes, such as sheet names, which is why quotes are
// replaced on top of the usual escaping.
QByteArray escaped(const QString& text) {
    QByteArray out;
    AppendXlsxText(out, text.toUtf8());
    out.replace("\"", "&quot;");
    return out;
}

// The id must be the one the referring part uses in its `r:id`, and the target is relative to that
// part's folder.
QByteArray relationship(int id, const QByteArray& type, const QByteArray& target) {
    return "<Relationship Id=\"rId" + QByteArray::number(id) + "\" Type=\"" + relationshipType +
           type + "\" Target=\"" + target + "\"/>";
}

QByteArray relationships(const QByteArray& items) {
    return xmlDeclaration +
           "<Relationships "
           "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
           items + "</Relationships>";
}

QByteArray override(const QByteArray& entry, const QByteArray& type) {
    return "<Override PartName=\"/" + entry + "\" ContentType=\"" + contentType + type + "\"/>";
}

QByteArray numberFormat(int places) {
    // 0 places give "0", 2 places give "0.00".
    return places == 0 ? QByteArray("0") : "0." + QByteArray(places, '0');
}

// Fonts: the default and its bold. Styles: none, bold, the decimal places.
QByteArray styles(std::optional<int> decimalPlaces) {
    QByteArray xml = xmlDeclaration + "<styleSheet xmlns=\"" + mainNamespace + "\">";
    // 164 is the first number free for custom formats; lower ones belong to the built-in formats.
    if (decimalPlaces)
        xml += "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"" +
               numberFormat(*decimalPlaces) + "\"/></numFmts>";
    // The first two fills are reserved by the format and have to be these two. The order of the
    // `cellXfs` entries must match the values of `XlsxStyle`, since cells refer to them by
    // position.
    xml += "<fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/><family "
           "val=\"2\"/></font><font><b/><sz val=\"11\"/><name val=\"Calibri\"/><family "
           "val=\"2\"/></font></fonts>"
           "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill><fill>"
           "<patternFill patternType=\"gray125\"/></fill></fills>"
           "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border>"
           "</borders><cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" "
           "borderId=\"0\"/></cellStyleXfs><cellXfs count=\"3\">"
           "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
           "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
           "applyFont=\"1\"/>";
    // The third style is written even when no decimal places are chosen, so that the stated count
    // of 3 and the index of `DecimalPlaces` stay valid.
    xml += decimalPlaces ? "<xf numFmtId=\"164\" fontId=\"0\" fillId=\"0\" borderId=\"0\" "
                           "xfId=\"0\" applyNumberFormat=\"1\"/>"
                         : "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" "
                           "xfId=\"0\"/>";
    xml += "</cellXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" "
           "builtinId=\"0\"/></cellStyles></styleSheet>";
    return xml;
}

QByteArray cellReference(const XlsxComment& comment) {
    // Comments count from 0 and references from 1 in rows: column 2, row 4 is "C5".
    return XlsxColumnName(comment.column) + QByteArray::number(comment.row + 1);
}

// A sheet's comments: their texts, and the drawing of their notes that spreadsheet
// programs show on hovering.
void writeComments(ZipArchive& zip, int sheet, const std::vector<XlsxComment>& comments) {
    // Both files are built side by side in one pass over the comments, so each comment has its
    // text in one and its note's shape in the other.
    const QByteArray number = QByteArray::number(sheet);
    QByteArray texts = xmlDeclaration + "<comments xmlns=\"" + mainNamespace +
                       "\"><authors><author>Talvenor</author></authors><commentList>";
    QByteArray notes =
        "<xml xmlns:v=\"urn:schemas-microsoft-com:vml\" "
        "xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
        "xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><o:shapelayout v:ext=\"edit\">"
        "<o:idmap v:ext=\"edit\" data=\"" +
        number +
        "\"/></o:shapelayout><v:shapetype id=\"_x0000_t202\" coordsize=\"21600,21600\" "
        "o:spt=\"202\" path=\"m,l,21600r21600,l21600,xe\"><v:stroke joinstyle=\"miter\"/>"
        "<v:path gradientshapeok=\"t\" o:connecttype=\"rect\"/></v:shapetype>";
    // Each sheet numbers its shapes from its own block of 1024, the block named by the `idmap`
    // above: the first shape of sheet 2 is 2049.
    int shape = 1024 * sheet;
    for (const XlsxComment& comment : comments) {
        texts += "<comment ref=\"" + cellReference(comment) +
                 "\" authorId=\"0\"><text><r><t xml:space=\"preserve\">" + escaped(comment.text) +
                 "</t></r></text></comment>";
        // The drawing counts rows and columns from 0, unlike the reference in the comments file.
        // These two values tie the note to its cell.
        const QByteArray row = QByteArray::number(comment.row);
        const QByteArray column = QByteArray::number(comment.column);
        // The anchor lists the left column, top row, right column and bottom row, each followed by
        // an offset. A comment in column 2 of row 0 gets a note from column 3 to column 5 and from
        // row 0 to row 3; the maximum keeps the top row from falling below 0.
        notes += "<v:shape id=\"_x0000_s" + QByteArray::number(++shape) +
                 "\" type=\"#_x0000_t202\" style=\"position:absolute;margin-left:59.25pt;"
                 "margin-top:1.5pt;width:108pt;height:59.25pt;z-index:1;visibility:hidden\" "
                 "fillcolor=\"#ffffe1\" o:insetmode=\"auto\"><v:fill color2=\"#ffffe1\"/>"
                 "<v:shadow on=\"t\" color=\"black\" obscured=\"t\"/><v:path "
                 "o:connecttype=\"none\"/><v:textbox style=\"mso-direction-alt:auto\"><div "
                 "style=\"text-align:left\"></div></v:textbox><x:ClientData ObjectType=\"Note\">"
                 "<x:MoveWithCells/><x:SizeWithCells/><x:Anchor>" +
                 QByteArray::number(comment.column + 1) + ", 15, " +
                 QByteArray::number(std::max<qsizetype>(comment.row - 1, 0)) + ", 10, " +
                 QByteArray::number(comment.column + 3) + ", 15, " +
                 QByteArray::number(comment.row + 3) +
                 ", 4</x:Anchor><x:AutoFill>False</x:AutoFill><x:Row>" + row +
                 "</x:Row><x:Column>" + column + "</x:Column></x:ClientData></v:shape>";
    }
    zip.addEntry("xl/comments" + number + ".xml", texts + "</commentList></comments>");
    zip.addEntry("xl/drawings/vmlDrawing" + number + ".vml", notes + "</xml>");
    // The drawing has to be id 1, because the sheet's XML names its drawing as "rId1". The targets
    // step up one folder, as they are relative to `xl/worksheets`.
    zip.addEntry(
        "xl/worksheets/_rels/sheet" + number + ".xml.rels",
        relationships(relationship(1, "vmlDrawing", "../drawings/vmlDrawing" + number + ".vml") +
                      relationship(2, "comments", "../comments" + number + ".xml")));
}

// Returns whether the sheet has comments.
bool writeDataSheet(ZipArchive& zip, XlsxSharedStrings& strings, int number,
                    const ExportRows& table, std::optional<int> decimalPlaces) {
    const QStringList labels = table.labels();
    const QStringList header = table.header();
    const qsizetype headerRow = labels.size();
    // A known count is checked before the sheet is begun, so a result that is too large fails
    // without the work of writing its rows. With two labels, the labels and the header take 3 rows
    // of the sheet's limit. A source that does not know its count is stopped by `addRow` instead.
    if (const std::optional<qsizetype> rows = table.knownRowCount();
        rows && headerRow + 1 + *rows > maxSheetRows)
        throw Error(
            u"The result has %1 rows; a spreadsheet sheet holds %2. Export it as CSV."_s.arg(*rows)
                .arg(maxSheetRows - headerRow - 1));
    // The labels and the header stay in view: with two labels, 3 rows are frozen and the data
    // starts in row 4.
    XlsxSheetXml sheet(zip, strings, number, static_cast<int>(header.size()), headerRow + 1);
    for (const QString& label : labels)
        sheet.addLabelRow(label);
    sheet.addTextRow(header, XlsxStyle::Bold);
    const bool places = decimalPlaces.has_value();
    // No column styles are given, so the only style a data cell can get is that of the decimal
    // places.
    table.forEachRow([&](std::span<const ExportValue> cells) { sheet.addRow(cells, {}, places); });
    sheet.finish(0, widestColumn);
    // The comments are complete only after the last row, and their files are separate archive
    // entries, so they follow the end of the sheet's own entry.
    if (!sheet.comments().empty())
        writeComments(zip, number, sheet.comments());
    return !sheet.comments().empty();
}

void writeAbout(ZipArchive& zip, XlsxSharedStrings& strings, int number,
                const QList<QPair<QString, QString>>& about) {
    // Two columns, name and value, with no rows frozen as there is no header.
    XlsxSheetXml sheet(zip, strings, number, 2, 0);
    const XlsxStyle nameBold[] = {XlsxStyle::Bold, XlsxStyle::None};
    for (const auto& [name, value] : about) {
        // Named variables, so that the bytes last until `addRow` has used the cells built from
        // them.
        const QByteArray nameText = name.toUtf8(), valueText = value.toUtf8();
        const auto kind = [](const QByteArray& text) {
            return text.isEmpty() ? ExportCell::Kind::Empty : ExportCell::Kind::Text;
        };
        const ExportValue cells[] = {{kind(nameText), 0, nameText, {}, false},
                                     {kind(valueText), 0, valueText, {}, false}};
        sheet.addRow(cells, nameBold, false);
    }
    // Unlike on a data sheet, a column here is at least 10 characters wide, however short its
    // texts.
    sheet.finish(10, widestColumn);
}

void writeWorkbook(ZipArchive& zip, const QStringList& names, const std::vector<bool>& withComments,
                   std::optional<int> decimalPlaces, const XlsxSharedStrings& strings) {
    const int count = static_cast<int>(names.size());
    QByteArray workbook = xmlDeclaration + "<workbook xmlns=\"" + mainNamespace + "\" xmlns:r=\"" +
                          relationshipsNamespace +
                          "\"><bookViews><workbookView activeTab=\"0\"/></bookViews><sheets>";
    QByteArray links, types;
    // Sheet n takes relationship id n, and the fixed parts take the ids after the last sheet. For
    // "Data" and "About" the sheets are rId1 and rId2, the styles rId3 and the shared texts rId4.
    for (int sheet = 1; sheet <= count; ++sheet) {
        const QByteArray number = QByteArray::number(sheet);
        workbook += "<sheet name=\"" + escaped(names.at(sheet - 1)) + "\" sheetId=\"" + number +
                    "\" r:id=\"rId" + number + "\"/>";
        links += relationship(sheet, "worksheet", "worksheets/sheet" + number + ".xml");
        types += override("xl/worksheets/sheet" + number + ".xml", "spreadsheetml.worksheet+xml");
        // Only sheets with comments have a comments file, and a content type must not name a part
        // that is absent. The drawings need no entry here, as the "vml" extension has a default
        // type.
        if (withComments[static_cast<size_t>(sheet - 1)])
            types += override("xl/comments" + number + ".xml", "spreadsheetml.comments+xml");
    }
    links += relationship(count + 1, "styles", "styles.xml");
    // With no shared text the file, its link and its content type are all left out together.
    if (!strings.isEmpty()) {
        links += relationship(count + 2, "sharedStrings", "sharedStrings.xml");
        types += override("xl/sharedStrings.xml", "spreadsheetml.sharedStrings+xml");
        strings.write(zip);
    }
    zip.addEntry("xl/workbook.xml", workbook + "</sheets></workbook>");
    zip.addEntry("xl/_rels/workbook.xml.rels", relationships(links));
    zip.addEntry("xl/styles.xml", styles(decimalPlaces));
    zip.addEntry("_rels/.rels",
                 relationships(relationship(1, "officeDocument", "xl/workbook.xml")));
    // The defaults go by file extension; the overrides give single parts a type more exact than
    // plain XML.
    zip.addEntry("[Content_Types].xml",
                 xmlDeclaration +
                     "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                     "content-types\"><Default Extension=\"rels\" "
                     "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                     "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                     "<Default Extension=\"vml\" ContentType=\"" +
                     contentType + "vmlDrawing\"/>" +
                     override("xl/workbook.xml", "spreadsheetml.sheet.main+xml") +
                     override("xl/styles.xml", "spreadsheetml.styles+xml") + types + "</Types>");
}

} // namespace

void WriteXlsx(const QString& path, const ExportRows& table, std::optional<int> decimalPlaces,
               const QList<QPair<QString, QString>>& about) {
    // The single table becomes a sheet named "Data", so both entry points share the same checks
    // and writing.
    WriteXlsxSheets(path, {{u"Data"_s, &table}}, decimalPlaces, about);
}

void WriteXlsxSheets(const QString& path, const QList<XlsxSheet>& sheets,
                     std::optional<int> decimalPlaces,
                     const QList<QPair<QString, QString>>& about) {
    QFile file(path);
    // Unbuffered: the archive buffers its own output, and a failed write keeps the
    // system's reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        throw WriteError(file.errorString());
    ZipArchive zip(file);
    // One table serves all sheets, so a text repeated on several of them is stored once. It has to
    // live until `writeWorkbook` has written it.
    XlsxSharedStrings strings;
    QStringList names;
    std::vector<bool> withComments;
    for (const XlsxSheet& sheet : sheets) {
        // The checks below use the cleaned name, since cleaning can make names equal: "a/b" and
        // "a:b" both become "a_b", and the second is refused. "About" is refused too, because that
        // sheet is added after the others.
        const QString name = XlsxSheetName(sheet.name);
        // Spreadsheet programs refuse a workbook whose sheets share a name, case aside.
        if (name.isEmpty() || name.compare(u"About"_s, Qt::CaseInsensitive) == 0 ||
            names.contains(name, Qt::CaseInsensitive))
            throw Error(u"Cannot make the sheet \"%1\"."_s.arg(name));
        names << name;
        // The name is already in the list, so its size is this sheet's number from 1.
        withComments.push_back(writeDataSheet(zip, strings, static_cast<int>(names.size()),
                                              *sheet.table, decimalPlaces));
    }
    names << u"About"_s;
    writeAbout(zip, strings, static_cast<int>(names.size()), about);
    // Keeps one entry per name, as `writeWorkbook` looks up each sheet by its position.
    withComments.push_back(false);
    writeWorkbook(zip, names, withComments, decimalPlaces, strings);
    // Ends the archive before the file is flushed, so the checks that follow cover all of its
    // output.
    zip.finish();
    // A network file system may report a full disk only when the file is closed.
    if (!file.flush())
        throw WriteError(file.errorString());
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw WriteError(file.errorString());
}

QString XlsxSheetName(const QString& name) {
    QString sheet = name;
    for (const QChar refused : u"[]:*?/\\")
        sheet.replace(refused, u'_');
    // A sheet name holds at most 31 characters. Trimming comes after the cut, so a blank left at
    // the cut goes too. "2019/2020" becomes "2019_2020"; a name of blanks alone becomes empty,
    // which `WriteXlsxSheets` refuses.
    return sheet.left(31).trimmed();
}
