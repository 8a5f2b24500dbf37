// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "batch/worksheet.h"

#include "batch/language.h"
#include "batch/render.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace {

// Renders one picture with each effect in the table and lays the results out as a single printable
// image or as an HTML page, with an index page over several such sheets. sheetPictures makes the
// list, the original first, and contactSheet or sheetPage then presents it. Both sheetPlace and
// contactSheet take their measures from layoutOf, so places agree as long as they are given the
// same list. The HTML functions only return text: the caller supplies the image file names,
// matched to the pictures by position. No state is kept between calls.
QString sliders(const RunInputs &inputs)
{
    return QCoreApplication::translate("Batch", "parlaklık %1, kırmızı %2, yeşil %3, mavi %4")
        .arg(inputs.brightness)
        .arg(inputs.redFilter)
        .arg(inputs.greenFilter)
        .arg(inputs.blueFilter);
}

// The settings the effect reads, as the run took them.
QString settingsOf(const EffectDescription &effect, const RunInputs &inputs)
{
    // Tested first, so an effect that does not read the sliders gets this text alone, and a
    // setting of its own is told only for effects that read the sliders as well.
    if (!effect.uses(EffectSetting::Sliders))
        return QCoreApplication::translate("Batch", "kaydırma çubukları etkisiz");
    QString own;
    // At most one setting of its own is named per effect, the first that matches. Mosaic text that
    // fails validMosaicSize is told as size 2 with the typed text beside it, so the reader sees
    // why the number differs.
    if (effect.uses(EffectSetting::MosaicSize))
        own = validMosaicSize(inputs.mosaicText)
                  ? QCoreApplication::translate("Batch", "mozaik %1").arg(QString::fromStdString(inputs.mosaicText))
                  : QCoreApplication::translate("Batch", "mozaik 2 (“%1” 1…4 dışında)").arg(QString::fromStdString(inputs.mosaicText));
    else if (effect.uses(EffectSetting::RangeBounds))
        own = QCoreApplication::translate("Batch", "alt sınır %1, üst sınır %2")
                  .arg(QString::fromStdString(inputs.lowerText), QString::fromStdString(inputs.upperText));
    else if (effect.uses(EffectSetting::ErosionDepth))
        own = QCoreApplication::translate("Batch", "derinlik %1").arg(QString::fromStdString(inputs.erosionText));
    // An effect with sliders but no setting of its own gets the slider values without a leading ";
    // ".
    return own.isEmpty() ? sliders(inputs) : own + QStringLiteral("; ") + sliders(inputs);
}

// The contact sheet is drawn for A4: four pictures a row across the page's
// 190 mm between its margins, and the texts sized in points for that page
// (the caption 11 pt, the settings and the rule 9.5 pt, the title 14 pt),
// however many pixels the pictures take. The picture says its own dots per
// metre, so a viewer prints it at that size.
constexpr int kColumns = 4;
constexpr int kMargin = 16;
constexpr double kPrintedWidthMm = 190;
// A point is 1/72 inch and an inch 25.4 mm, so about 0.353 mm.
constexpr double kMmPerPoint = 25.4 / 72;

struct SheetLayout
{
    QSize cell;         // a picture and its texts, with the margin after them
    int pictureHeight;  // the tallest picture's
    int width;          // the sheet's
    double pixelsPerMm; // printed across kPrintedWidthMm
    QFont caption, text, title;
    int titleHeight;
};

// The size is set in pixels of the sheet, worked out from its printed scale, so the screen's
// resolution plays no part. Rounding up keeps the print from falling below the points asked for:
// at 10.95 pixels per mm, 11 points are 42.5 pixels and become 43. The floor of 1 is there because
// Qt takes only pixel sizes above zero.
QFont fontOfPoints(double points, double pixelsPerMm, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(1, int(std::ceil(points * kMmPerPoint * pixelsPerMm))));
    font.setBold(bold);
    return font;
}

// layoutOf measures this same string that contactSheet draws; a change to only one of them would
// make the reserved height wrong.
QString textOf(const SheetPicture &picture)
{
    return picture.settings + QStringLiteral("\n") + picture.rule;
}

SheetLayout layoutOf(const std::vector<SheetPicture> &pictures)
{
    // The starting size also serves an empty list. expandedTo takes width and height separately,
    // so 300 x 200 and 200 x 400 together give 300 x 400.
    QSize largest(160, 40);
    for (const SheetPicture &p : pictures)
        largest = largest.expandedTo(p.picture.size());
    SheetLayout layout;
    // At least 240 pixels are kept for the texts, so small pictures do not squeeze them into a
    // very narrow column.
    const int cellWidth = std::max(largest.width(), 240) + kMargin;
    // One margin on the left, and each cell brings its own on the right. Pictures 500 wide give
    // cells of 516 and a sheet of 16 + 4 * 516 = 2080 pixels, or about 10.95 per printed mm.
    layout.width = kMargin + kColumns * cellWidth;
    layout.pixelsPerMm = layout.width / kPrintedWidthMm;
    layout.caption = fontOfPoints(11, layout.pixelsPerMm, true);
    layout.text = fontOfPoints(9.5, layout.pixelsPerMm, false);
    layout.title = fontOfPoints(14, layout.pixelsPerMm, true);
    layout.titleHeight = QFontMetrics(layout.title).height() * 2;
    // The texts as high as the longest of them needs, wrapped in the picture's width.
    const int textWidth = cellWidth - kMargin;
    // The measuring rectangle below is 1 << 20 high, so only the width limits the wrapping and the
    // full height comes back.
    int textHeight = 0;
    for (const SheetPicture &p : pictures)
        textHeight = std::max(
            textHeight, QFontMetrics(layout.text).boundingRect(QRect(0, 0, textWidth, 1 << 20), Qt::TextWordWrap, textOf(p)).height());
    layout.pictureHeight = largest.height();
    // From top to bottom: the tallest picture, a gap of 4, one caption line, the longest wrapped
    // text and the margin. contactSheet repeats the 4 and the caption height, so they must change
    // together.
    layout.cell = QSize(cellWidth, largest.height() + 4 + QFontMetrics(layout.caption).height() + textHeight + kMargin);
    return layout;
}

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

} // namespace

std::vector<SheetPicture> sheetPictures(const QImage &picture, const RunInputs &inputs)
{
    std::vector<SheetPicture> pictures;
    pictures.push_back({QCoreApplication::translate("Batch", "Orijinal"), QStringLiteral("orijinal"),
                        QCoreApplication::translate("Batch", "seçilen resim"),
                        QCoreApplication::translate("Batch", "Her piksel ikilik rakam dizisiyle kırmızı, yeşil ve mavi kanala ayrılır."),
                        picture.convertToFormat(QImage::Format_RGB32)});
    FreshWorkspace workspace;
    for (const EffectDescription &effect : effectTable()) {
        // A fresh copy per effect: only the effect differs, and every run starts from the caller's
        // settings.
        RunInputs run = inputs;
        run.effect = effect.effect;
        const Rendering rendering = renderPicture(picture, run, workspace);

        // "Siyah / Beyaz" draws five renderings; the sheet shows the mean-based one.
        const QImage &drawn = effect.drawsOnBlackWhiteWindow ? rendering.images[1] : rendering.images[0];
        // The captions and rules as the windows show them, in their language.
        pictures.push_back({QCoreApplication::translate("Effect", effect.caption), QString::fromLatin1(effect.fileWord),
                            settingsOf(effect, inputs), QCoreApplication::translate("Effect", effect.rule), drawn});
    }
    return pictures;
}

// Counts n from 0, row by row: n = 5 is the second column of the second row. The whole list is
// needed even for one place, since the largest picture and the longest text set the cell size.
QPoint sheetPlace(const std::vector<SheetPicture> &pictures, int n)
{
    const SheetLayout layout = layoutOf(pictures);
    return QPoint(kMargin + (n % kColumns) * layout.cell.width(), layout.titleHeight + (n / kColumns) * layout.cell.height());
}

QImage contactSheet(const std::vector<SheetPicture> &pictures, const QString &title)
{
    const SheetLayout layout = layoutOf(pictures);
    // Rounds up to whole rows: ten pictures give 13 / 4 = 3, and an empty list gives 0, leaving
    // just the title band.
    const int rows = (int(pictures.size()) + kColumns - 1) / kColumns;
    QImage sheet(layout.width, layout.titleHeight + rows * layout.cell.height(), QImage::Format_RGB32);
    sheet.setDotsPerMeterX(int(std::lround(layout.pixelsPerMm * 1000)));
    sheet.setDotsPerMeterY(sheet.dotsPerMeterX());
    // A new QImage has undefined pixels, so the ground is painted before anything else.
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setPen(Qt::black);
    painter.setFont(layout.title);
    painter.drawText(QRect(kMargin, 0, sheet.width() - 2 * kMargin, layout.titleHeight), Qt::AlignVCenter, title);
    const int captionHeight = QFontMetrics(layout.caption).height();
    for (int n = 0; n < int(pictures.size()); ++n) {
        const QPoint at = sheetPlace(pictures, n);
        painter.drawImage(at, pictures[n].picture);
        // The texts start under this picture's own bottom edge, not the tallest one's. What a
        // shorter picture leaves free is added to the height, so the rectangle still ends one
        // margin above the cell's end.
        const QRect text(at.x(), at.y() + pictures[n].picture.height() + 4, layout.cell.width() - kMargin,
                         layout.cell.height() - pictures[n].picture.height() - 4 - kMargin);
        painter.setFont(layout.caption);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignTop, pictures[n].name);
        painter.setFont(layout.text);
        painter.drawText(text.adjusted(0, captionHeight, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, textOf(pictures[n]));
    }
    return sheet;
}

QString sheetIndex(const std::vector<WorksheetEntry> &entries)
{
    const QString title = QCoreApplication::translate("Batch", "Görüntü İşleme çalışma sayfaları");
    QString page = QStringLiteral("<!DOCTYPE html>\n<html lang=\"%2\">\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
                                  "<style>body{font-family:sans-serif;margin:1.5em}h1{font-size:1.4em}"
                                  "li{display:inline-block;vertical-align:top;width:180px;margin:0 1em 1em 0}"
                                  "img{display:block;max-width:160px;max-height:160px;border:1px solid #888}"
                                  "@page{size:A4;margin:12mm}@media print{li{font-size:10pt}}</style>\n"
                                  "</head>\n<body>\n<h1>%1</h1>\n<ul>\n")
                       .arg(escaped(title), batchSpeaksEnglish() ? QStringLiteral("en") : QStringLiteral("tr"));
    // The names are filled in by one arg call: "+" is encoded as "%2B", and in chained calls its
    // "%2" would be taken for the next place to fill. Encoding leaves plain ASCII, so fromLatin1
    // loses nothing. It also encodes "/", so entries must be bare file names.
    for (const WorksheetEntry &entry : entries)
        page += QStringLiteral("<li><a href=\"%1\"><img src=\"%2\" alt=\"\">%3</a></li>\n")
                    .arg(QString::fromLatin1(entry.page.toPercentEncoding()), QString::fromLatin1(entry.original.toPercentEncoding()),
                         escaped(entry.picture));
    page += QStringLiteral("</ul>\n</body>\n</html>\n");
    return page;
}

QString sheetPage(const std::vector<SheetPicture> &pictures, const QString &title, const std::vector<QByteArray> &files)
{
    // On paper: A4, two figures a row, each picture scaled to its half of the
    // page, the captions at 9 pt and over.
    QString page = QStringLiteral("<!DOCTYPE html>\n<html lang=\"%2\">\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
                                  "<style>body{font-family:sans-serif;margin:1.5em}"
                                  "figure{display:inline-block;vertical-align:top;margin:0 1em 1.5em 0;max-width:520px}"
                                  "img{image-rendering:pixelated;border:1px solid #888}"
                                  "figcaption{font-size:0.9em}h1{font-size:1.4em}"
                                  "@page{size:A4;margin:12mm}"
                                  "@media print{body{margin:0}h1{font-size:14pt;margin:0 0 4mm}"
                                  "figure{break-inside:avoid;width:calc(50% - 4mm);max-width:none;margin:0 0 5mm 0}"
                                  "figure:nth-of-type(odd){margin-right:6mm}"
                                  "img{width:auto;height:auto;max-width:100%;max-height:60mm}"
                                  "figcaption{font-size:9.5pt}}</style>\n</head>\n<body>\n<h1>%1</h1>\n")
                       .arg(escaped(title), batchSpeaksEnglish() ? QStringLiteral("en") : QStringLiteral("tr"));
    // Stops at the shorter list, so a picture without a file name gets no figure. The width and
    // height written are the picture's own pixels for the screen; the print style overrides them.
    for (std::size_t n = 0; n < pictures.size() && n < files.size(); ++n)
        page += QStringLiteral("<figure><img src=\"%1\" width=\"%2\" height=\"%3\" alt=\"%4\">"
                               "<figcaption><b>%4</b><br>%5<br><i>%6</i></figcaption></figure>\n")
                    // A file name is a relative address: "foto#1" and "soru?" percent-encoded.
                    // All at once: a "%3" the name brings is not filled in again.
                    .arg(QString::fromLatin1(files[n].toPercentEncoding()), QString::number(pictures[n].picture.width()),
                         QString::number(pictures[n].picture.height()), escaped(pictures[n].name), escaped(pictures[n].settings),
                         escaped(pictures[n].rule));
    page += QStringLiteral("</body>\n</html>\n");
    return page;
}
