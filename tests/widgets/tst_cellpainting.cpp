// Grid cells painted on the offscreen platform: a number's width summed from its
// characters is the width its layout gives, and the cell painter draws every text where
// that layout's width places it.
#include "core/FloatFormat.h"
#include "core/NumberText.h"
#include "widgets/StringGrid.h"
#include "widgets/TextAdvance.h"
#include "widgets/ViewItemPainting.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QTest>

#include <random>

using namespace Qt::StringLiterals;

namespace {

// Numbers as the grids write them (general text, fixed places, either separator, signs,
// exponents), and texts that are not numbers at all.
QStringList cellTexts() {
    // Fourteen fixed texts come first and the random numbers after them, four texts to a value;
    // textIsDrawnWhereItsLayoutWidthPlacesIt takes a prefix of this list by count, so a text added
    // here shifts what it covers.
    QStringList texts{
        u""_s,       u"0"_s,          u"-"_s,           u"E"_s,           u"1E+20"_s,
        u"--1,,."_s, u"NE"_s,         u"1.5 (kt)"_s,    u"Hungary"_s,     u"1985-87"_s,
        u"AV.To"_s,  u"\u00c5land"_s, u"12\u00a0345"_s, QString(70, u'8')};
    // A fixed seed repeats the same numbers on each run, so a failing text can be found again.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-8, 22);
    const QLocale german(QLocale::German, QLocale::Germany);
    // The parse result is dereferenced without a test, so the format has to be one that parse
    // accepts.
    const FloatFormat twoPlaces = *FloatFormat::parse(u"%.2f"_s);
    for (int i = 0; i < 300; ++i) {
        const double value = mantissa(random) * std::pow(10.0, exponent(random));
        texts << GeneralNumberText(value, QLocale::c()) << GeneralNumberText(value, german)
              << twoPlaces.format(value, QLocale::c()) << twoPlaces.format(value, german);
    }
    return texts;
}

QList<QFont> fonts() {
    const QFont grid = StringGrid().font();
    QList<QFont> fonts{grid, QApplication::font()};
    QFont italic = grid;
    italic.setItalic(true);
    QFont bold = grid;
    bold.setBold(true);
    QFont spaced = grid;
    // Adds 1.5 pixels at each character, which makes advances fractional: a sum of characters has
    // to round as the layout does.
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    QFont unkerned = grid;
    unkerned.setKerning(false);
    fonts << italic << bold << spaced << unkerned;
    // Two families in four sizes add eight fonts to the six above, so 14 fonts each measure the
    // whole text list.
    for (const char* family : {"Serif", "Monospace"})
        for (const int size : {6, 9, 13, 20})
            fonts << QFont(QString::fromLatin1(family), size);
    return fonts;
}

// The cell as the painter drew it before widths were summed: the text's width always
// from its layout.
void paintByLayoutWidth(QPainter* painter, const QStyleOptionViewItem& cell) {
    // The reference for PaintViewItem: any change to margin, eliding or alignment there has to be
    // matched here, or the images differ.
    const QStyle* style = QApplication::style();
    painter->save();
    // Text that is not elided may be wider than the cell. Right-aligned, a text of 50 in an area
    // of 34 starts 16 pixels left of it, and only the clip keeps it inside the cell.
    painter->setClipRect(cell.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, nullptr);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, nullptr) + 1;
    const QRect area = cell.rect.adjusted(margin, 0, -margin, 0);
    QString shown = cell.text;
    int width = cell.fontMetrics.horizontalAdvance(shown);
    if (width > area.width() && cell.textElideMode != Qt::ElideNone) {
        shown = cell.fontMetrics.elidedText(shown, cell.textElideMode, area.width());
        // The elided text is measured anew, because it is seldom exactly as wide as the area and
        // right or centred alignment depends on its own width.
        width = cell.fontMetrics.horizontalAdvance(shown);
    }
    // alignedRect swaps left and right for a right-to-left cell unless the alignment has
    // AlignAbsolute, which is why the test tries both kinds.
    const QRect at = QStyle::alignedRect(cell.direction, cell.displayAlignment,
                                         QSize(width, cell.fontMetrics.height()), area);
    painter->setPen(cell.palette.color(QPalette::Normal, QPalette::Text));
    painter->setFont(cell.font);
    // drawText with a point takes the baseline, hence the ascent added to the top.
    painter->drawText(QPoint(at.left(), at.top() + cell.fontMetrics.ascent()), shown);
    painter->restore();
}

QImage painted(const QStyleOptionViewItem& cell, bool byLayoutWidth) {
    // With the cell at (2, 2), four extra pixels leave a white border of two on each side, where
    // anything painted outside the cell shows up in the comparison.
    QImage image(cell.rect.size() + QSize(4, 4), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without the fill two equal paintings could compare
    // unequal.
    image.fill(Qt::white);
    QPainter painter(&image);
    if (byLayoutWidth)
        paintByLayoutWidth(&painter, cell);
    else
        PaintViewItem(&painter, cell);
    return image;
}

} // namespace

class CellPaintingTest : public QObject {
    Q_OBJECT
private slots:
    void summedWidthIsTheLayoutWidth();
    void textIsDrawnWhereItsLayoutWidthPlacesIt();
};

void CellPaintingTest::summedWidthIsTheLayoutWidth() {
    const QStringList texts = cellTexts();
    for (const QFont& font : fonts()) {
        const QFontMetrics metrics(font);
        for (const QString& text : texts)
            QVERIFY2(TextAdvance(metrics, text) == metrics.horizontalAdvance(text),
                     qPrintable(font.toString() + u" / "_s + text));
    }
}

void CellPaintingTest::textIsDrawnWhereItsLayoutWidthPlacesIt() {
    // The 14 fixed texts and the first five random values in their four forms; the loops below
    // turn these 34 into 2720 cells, each painted twice.
    const QStringList texts = cellTexts().mid(0, 34);
    QFont italic = StringGrid().font();
    italic.setItalic(true);
    for (const QFont& font : {StringGrid().font(), italic}) {
        for (const QString& text : texts) {
            for (const Qt::Alignment alignment : std::initializer_list<Qt::Alignment>{
                     Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter,
                     Qt::AlignLeft | Qt::AlignAbsolute, Qt::AlignRight | Qt::AlignVCenter}) {
                for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
                    for (const Qt::TextElideMode elide : {Qt::ElideNone, Qt::ElideRight}) {
                        for (const int width : {160, 40}) {
                            QStyleOptionViewItem cell;
                            cell.rect = QRect(2, 2, width, StringGrid::fixedRowHeight);
                            cell.text = text;
                            cell.features = QStyleOptionViewItem::HasDisplay;
                            cell.state = QStyle::State_Enabled | QStyle::State_Active;
                            // One alignment already has AlignVCenter, so its cell has two vertical
                            // flags and both painters must settle them alike.
                            cell.displayAlignment = alignment | Qt::AlignTop;
                            cell.direction = direction;
                            cell.textElideMode = elide;
                            cell.font = font;
                            // The grid draws a dimmed cell in italics measured by the
                            // view's own metrics.
                            cell.fontMetrics = QFontMetrics(StringGrid().font());
                            QVERIFY2(painted(cell, false) == painted(cell, true),
                                     qPrintable(u"%1 / %2 / %3 / %4 / %5"_s.arg(text)
                                                    .arg(int(alignment))
                                                    .arg(int(direction))
                                                    .arg(int(elide))
                                                    .arg(width)));
                        }
                    }
                }
            }
        }
    }
}

// The class is declared in a source file, so its moc output is included after it.
QTEST_MAIN(CellPaintingTest)
#include "tst_cellpainting.moc"
