// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "ui/pixelpanel.h"

#include <QCoreApplication>

#include "surface/picturesurface.h"
#include "workspace/digits.h"
#include "workspace/workspace.h"

#include <QFontDatabase>

namespace {

// The family is whatever the system names as its fixed-width font, so digits keep equal widths
// inside the proportional text around them. Both markers are filled in a single `arg` call, so a
// percent sign in the family name cannot be taken for a marker. `text` goes into the markup
// unescaped: pass digits, not free text.
QString fixedWidth(const QString &text)
{
    return QStringLiteral("<span style=\"font-family:'%1'\">%2</span>")
        .arg(QFontDatabase::systemFont(QFontDatabase::FixedFont).family(), text);
}

QString coloured(const char *colour, const QString &label, std::string_view digits)
{
    // The view is a slice of a longer digit string and need not end in a null, so its length is
    // passed along with its pointer.
    return QStringLiteral("<span style=\"color:%1\">%2 %3</span>")
        .arg(QLatin1String(colour), label, fixedWidth(QString::fromLatin1(digits.data(), qsizetype(digits.size()))));
}

QString sourceLabel(PixelSource source)
{
    switch (source) {
    case PixelSource::Workspace:
        return QCoreApplication::translate("PixelPanel", "çalışma alanından");
    case PixelSource::Box:
        return QCoreApplication::translate("PixelPanel", "kutudan; çalışma alanına alınmamış");
    case PixelSource::Processed:
        return QCoreApplication::translate("PixelPanel", "işlenmiş fotoğraftan");
    }
    // Reached for a value outside the enumeration; the switch has no default, so a compiler can
    // warn when a new source lacks its label.
    return QString();
}

} // namespace

QString describePixel(const QString &title, QPoint at, PackedColour colour, PixelSource source, std::optional<std::array<int, 3>> channels)
{
    QString text =
        QCoreApplication::translate("PixelPanel", "<b>%1</b> (%2, %3), %4: ").arg(title).arg(at.x()).arg(at.y()).arg(sourceLabel(source));
    // A colour that cannot be split has no digits to show: the line then ends after the
    // coordinates and the source, with the words for "no pixel".
    const std::optional<ColourSplit> split = splitColour(colour);
    if (!split)
        return text + QCoreApplication::translate("PixelPanel", "piksel yok");
    const std::string &digits = split->digits;
    // The hexadecimal form goes through an unsigned 32-bit value and is padded to eight places:
    // 255, pure red, reads 000000FF.
    text += QCoreApplication::translate("PixelPanel", "renk %1 = 0x%2 · ikilik %3 → ")
                .arg(colour)
                .arg(QString::number(quint32(colour), 16).toUpper().rightJustified(8, u'0'))
                .arg(fixedWidth(QString::fromLatin1(digits.data(), qsizetype(digits.size()))));
    // The parts in the order they stand in the digit string: blue, green, red.
    text += coloured("#1f3fbf", QCoreApplication::translate("PixelPanel", "Mavi"), split->blue) + QStringLiteral(" ")
            + coloured("#1f7f1f", QCoreApplication::translate("PixelPanel", "Yeşil"), split->green) + QStringLiteral(" ")
            + coloured("#bf1f1f", QCoreApplication::translate("PixelPanel", "Kırmızı"), split->red);
    // `channels` replaces just these three closing numbers; the coloured parts above are cut from
    // `colour` in either case.
    const std::array<int, 3> values = channels.value_or(std::array{split->redValue, split->greenValue, split->blueValue});
    text += QCoreApplication::translate("PixelPanel", " → Kırmızı %1, Yeşil %2, Mavi %3").arg(values[0]).arg(values[1]).arg(values[2]);
    return text;
}

PixelPanel::PixelPanel(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("pixelPanel"));
    // Set outright, so that QLabel does not have to guess from the text whether it is markup.
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setMargin(4);
    // A line longer than the window (the English one at 1024 px) wraps
    // at a word instead of being cut at the right edge.
    setWordWrap(true);
    // Room for two lines, so that the window does not jump as the mouse moves.
    setMinimumHeight(2 * fontMetrics().lineSpacing() + 12);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// Builds one line for the original and, when asked, a second for the processed photo at the same
// coordinates, then replaces the label's text in one go.
void PixelPanel::describe(QPoint at, const PictureSurface &original, const PictureSurface &processed, const ImageWorkspace &workspace,
                          bool workspaceHoldsOriginal, bool showProcessed)
{
    // The workspace is asked about the pixel only when it holds this original; otherwise its
    // values would belong to another picture.
    const bool imported = workspaceHoldsOriginal && workspace.captured(at.x(), at.y());
    QString text;
    if (imported) {
        const int x = at.x(), y = at.y();
        text = describePixel(QCoreApplication::translate("PixelPanel", "Orijinal"), at, workspace.renk(x, y), PixelSource::Workspace,
                             std::array{workspace.kanal(x, y, kRed), workspace.kanal(x, y, kGreen), workspace.kanal(x, y, kBlue)});
    } else {
        // No channel values are passed here, so the line shows those read from the colour's own
        // parts.
        text = describePixel(QCoreApplication::translate("PixelPanel", "Orijinal"), at, original.Point(at.x(), at.y()), PixelSource::Box);
    }
    if (showProcessed)
        text += QStringLiteral("<br>")
                + describePixel(QCoreApplication::translate("PixelPanel", "İşlenmiş"), at, processed.Point(at.x(), at.y()),
                                PixelSource::Processed);
    setText(text);
}
