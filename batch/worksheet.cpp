#include "batch/worksheet.h"

#include "batch/language.h"
#include "batch/render.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QUrl>
#include <algorithm>

namespace {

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
    if (!effect.uses(EffectSetting::Sliders))
        return QCoreApplication::translate("Batch", "kaydırma çubukları etkisiz");
    QString own;
    if (effect.uses(EffectSetting::MosaicSize))
        own = validMosaicSize(inputs.mosaicText) ? QCoreApplication::translate("Batch", "mozaik %1").arg(inputs.mosaicText)
                                                 : QCoreApplication::translate("Batch", "mozaik 2 (“%1” 1…4 dışında)").arg(inputs.mosaicText);
    else if (effect.uses(EffectSetting::RangeBounds))
        own = QCoreApplication::translate("Batch", "alt sınır %1, üst sınır %2").arg(inputs.lowerText, inputs.upperText);
    else if (effect.uses(EffectSetting::ErosionDepth))
        own = QCoreApplication::translate("Batch", "derinlik %1").arg(inputs.erosionText);
    return own.isEmpty() ? sliders(inputs) : own + QStringLiteral("; ") + sliders(inputs);
}

constexpr int kColumns = 5;
constexpr int kMargin = 16;
constexpr int kTextHeight = 64;
constexpr int kTitleHeight = 40;

QSize cellSize(const std::vector<SheetPicture> &pictures)
{
    QSize largest(160, 40);
    for (const SheetPicture &p : pictures)
        largest = largest.expandedTo(p.picture.size());
    return QSize(std::max(largest.width(), 240) + kMargin, largest.height() + kTextHeight + kMargin);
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

QPoint sheetPlace(const std::vector<SheetPicture> &pictures, int n)
{
    const QSize cell = cellSize(pictures);
    return QPoint(kMargin + (n % kColumns) * cell.width(), kTitleHeight + (n / kColumns) * cell.height());
}

QImage contactSheet(const std::vector<SheetPicture> &pictures, const QString &title)
{
    const QSize cell = cellSize(pictures);
    const int rows = (int(pictures.size()) + kColumns - 1) / kColumns;
    QImage sheet(kMargin + kColumns * cell.width(), kTitleHeight + rows * cell.height(), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(18);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(kMargin, 0, sheet.width() - 2 * kMargin, kTitleHeight), Qt::AlignVCenter, title);
    for (int n = 0; n < int(pictures.size()); ++n) {
        const QPoint at = sheetPlace(pictures, n);
        painter.drawImage(at, pictures[n].picture);
        const QRect text(at.x(), at.y() + pictures[n].picture.height() + 4, cell.width() - kMargin, kTextHeight - 4);
        font.setPixelSize(13);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignTop, pictures[n].name);
        font.setPixelSize(11);
        font.setBold(false);
        painter.setFont(font);
        painter.drawText(text.adjusted(0, 16, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         pictures[n].settings + QStringLiteral("\n") + pictures[n].rule);
    }
    return sheet;
}

QString sheetPage(const std::vector<SheetPicture> &pictures, const QString &title, const QStringList &files)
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
                                  "img{width:100%;height:auto;max-height:105mm;object-fit:contain}"
                                  "figcaption{font-size:9.5pt}}</style>\n</head>\n<body>\n<h1>%1</h1>\n")
                       .arg(escaped(title), batchSpeaksEnglish() ? QStringLiteral("en") : QStringLiteral("tr"));
    for (std::size_t n = 0; n < pictures.size() && n < std::size_t(files.size()); ++n)
        page += QStringLiteral("<figure><img src=\"%1\" width=\"%2\" height=\"%3\" alt=\"%4\">"
                               "<figcaption><b>%4</b><br>%5<br><i>%6</i></figcaption></figure>\n")
                    // A file name is a relative address: "foto#1" and "soru?" percent-encoded.
                    .arg(QString::fromLatin1(QUrl::toPercentEncoding(files[qsizetype(n)])))
                    .arg(pictures[n].picture.width())
                    .arg(pictures[n].picture.height())
                    .arg(escaped(pictures[n].name), escaped(pictures[n].settings), escaped(pictures[n].rule));
    page += QStringLiteral("</body>\n</html>\n");
    return page;
}
