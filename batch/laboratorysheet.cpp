// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "batch/laboratorysheet.h"

#include "batch/render.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QStringList>
#include <algorithm>

namespace {

// Turns one laboratory run into the list of captioned pictures a worksheet shows: the original,
// the noisy picture when noise is set, the grids as tables of weights, and last the result.
// laboratorySheetPictures builds the list in that order, gridPicture draws the tables, and the
// small text functions word the weights, the settings and the rule. The texts are Turkish sources
// looked up in context "Batch" as the list is made, so a translation has to be installed before.
// The result is rendered from the picture given and the whole run, not from the noisy picture made
// for show.
QString batchText(const char *text)
{
    return QCoreApplication::translate("Batch", text);
}

// Up to ten significant digits, no trailing zeros: 0.5 gives "0.5", a third "0.3333333333".
// Negative zero also equals 0 and is replaced, so it does not print as "-0".
QString number(double v)
{
    return QString::number(v == 0 ? 0.0 : v, 'g', 10);
}

// Weights lie row after row: in a grid of size 3, row 1, column 2 is weight 1 * 3 + 2 = 5. A
// finished line reads "-1 0 1 / -1 0 1 / -1 0 1".
QString weightsLine(const LaboratoryGrid &grid)
{
    QStringList rows;
    for (int row = 0; row < grid.size; ++row) {
        QStringList cells;
        for (int column = 0; column < grid.size; ++column)
            cells << number(grid.weights[std::size_t(row * grid.size + column)]);
        rows << cells.join(u' ');
    }
    return rows.join(QStringLiteral(" / "));
}

// What the settings are, in a line under the result.
QString settingsLine(const LaboratoryRun &run)
{
    const LaboratorySettings &s = run.settings;
    QStringList parts;
    if (run.noisePercent)
        parts << batchText(QT_TRANSLATE_NOOP("Batch", "gürültü yüzde %1, sayı %2")).arg(number(*run.noisePercent)).arg(run.seed);
    switch (s.operation) {
    case LaboratoryOperation::Grid:
        parts << batchText(QT_TRANSLATE_NOOP("Batch", "bölen %1, ekle %2")).arg(number(s.divisorInUse())).arg(s.offset);
        // With a second grid the way the two results are joined is told instead, and the absolute
        // value is left out even if it is set.
        if (s.secondGrid)
            parts << (s.combine == Combine::Root ? QStringLiteral("√(a² + b²)") : QStringLiteral("|a| + |b|"));
        else if (s.absolute)
            parts << batchText(QT_TRANSLATE_NOOP("Batch", "mutlak değer"));
        break;
    case LaboratoryOperation::Median:
        // One arg fills both places of %1: size 3 gives "3 × 3".
        parts << batchText(QT_TRANSLATE_NOOP("Batch", "ortanca %1 × %1")).arg(s.medianSize);
        break;
    // Nothing to add here: the rule is told after the switch, where it also serves a threshold
    // that follows a grid or a median.
    case LaboratoryOperation::Threshold:
        break;
    }
    if (s.threshold)
        parts << batchText(QT_TRANSLATE_NOOP("Batch", "eşik %1")).arg(QString::fromStdString(thresholdRuleText(*s.threshold)));
    return parts.join(QStringLiteral("; "));
}

// Chosen by the operation alone; a threshold set beside a grid or a median shows in settingsLine,
// not here.
QString ruleLine(const LaboratorySettings &s)
{
    switch (s.operation) {
    case LaboratoryOperation::Grid:
        return batchText(QT_TRANSLATE_NOOP(
            "Batch", "Her kanal: yuvarla(Σ ağırlık × değer / bölen) + ekle, 0…255 arasına; kenarda ızgara taşarsa çizilmez."));
    case LaboratoryOperation::Median:
        return batchText(QT_TRANSLATE_NOOP("Batch", "Her kanal: komşuluğun sıralanmış değerlerinin ortadakisi."));
    case LaboratoryOperation::Threshold:
        break;
    }
    return batchText(QT_TRANSLATE_NOOP("Batch", "Kurala uyan piksel beyaz, uymayan siyah; VE önce bağlar."));
}

} // namespace

QImage gridPicture(const LaboratoryGrid &grid, int side)
{
    // grid.size has to be at least 1, as it divides. Side 501 and size 3 give cells of 167 pixels;
    // size 15 would give 33 and is raised to 44, so that table grows to 661 pixels, past the side
    // asked for.
    const int cell = std::max(44, side / grid.size);
    // The extra pixel holds the last right and bottom lines: drawRect draws its far edges one
    // pixel beyond the cell.
    QImage picture(grid.size * cell + 1, grid.size * cell + 1, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(13, cell / 4));
    painter.setFont(font);
    for (int row = 0; row < grid.size; ++row)
        for (int column = 0; column < grid.size; ++column) {
            const QRect place(column * cell, row * cell, cell, cell);
            const bool centre = row == grid.size / 2 && column == grid.size / 2;
            // The fill comes before the outline and the weight, which it would otherwise cover. It
            // also wipes the line shared with the cell before, and drawRect draws that line again.
            painter.fillRect(place, centre ? QColor(255, 236, 170) : QColor(Qt::white));
            painter.setPen(QColor(120, 120, 120));
            painter.drawRect(place);
            painter.setPen(Qt::black);
            painter.drawText(place, Qt::AlignCenter, number(grid.weights[std::size_t(row * grid.size + column)]));
        }
    return picture;
}

std::vector<SheetPicture> laboratorySheetPictures(const QImage &picture, const LaboratoryRun &run)
{
    std::vector<SheetPicture> pictures;
    const QImage original = picture.convertToFormat(QImage::Format_RGB32);
    pictures.push_back({batchText(QT_TRANSLATE_NOOP("Batch", "Orijinal")), QStringLiteral("orijinal"),
                        batchText(QT_TRANSLATE_NOOP("Batch", "seçilen resim")), QString(), original});
    if (run.noisePercent) {
        // The noisy picture as the laboratory reads it: the captured pixels
        // from column and row 1 on, the import's edge as it was.
        ImageWorkspace workspace;
        for (int x = 1; x < original.width(); ++x)
            for (int y = 1; y < original.height(); ++y) {
                const QRgb rgb = original.pixel(x, y);
                workspace.setKanal(x, y, kRed, qRed(rgb));
                workspace.setKanal(x, y, kGreen, qGreen(rgb));
                workspace.setKanal(x, y, kBlue, qBlue(rgb));
            }
        // Column 0 and row 0 were not loaded, so each size is one less: 501 pixels give 500.
        workspace.genislik = float(original.width() - 1);
        workspace.yukseklik = float(original.height() - 1);
        const LaboratoryPicture noisy = laboratoryInput(run, workspace);
        // Starts as the original, so pixels the loops do not reach keep its colours. The first
        // setPixel gives this image its own pixels; the original is not changed.
        QImage shown = original;
        for (int x = 1; x <= noisy.width(); ++x)
            for (int y = 1; y <= noisy.height(); ++y)
                shown.setPixel(x, y, qRgb(noisy.value(x, y, 0), noisy.value(x, y, 1), noisy.value(x, y, 2)));
        pictures.push_back(
            {batchText(QT_TRANSLATE_NOOP("Batch", "Gürültülü")), QStringLiteral("gurultulu"),
             batchText(QT_TRANSLATE_NOOP("Batch", "yüzde %1 tuz-biber, sayı %2")).arg(number(*run.noisePercent)).arg(run.seed), QString(),
             shown});
    }
    const LaboratorySettings &s = run.settings;
    if (s.operation == LaboratoryOperation::Grid) {
        // The shorter side is passed, so that a table with cells above the minimum stands about as
        // high as the picture.
        pictures.push_back({batchText(QT_TRANSLATE_NOOP("Batch", "Izgara")), QStringLiteral("izgara"), weightsLine(s.grid),
                            batchText(QT_TRANSLATE_NOOP("Batch", "ağırlıkların toplamı %1")).arg(number(s.grid.sum())),
                            gridPicture(s.grid, std::min(original.width(), original.height()))});
        if (s.secondGrid)
            pictures.push_back({batchText(QT_TRANSLATE_NOOP("Batch", "İkinci ızgara")), QStringLiteral("izgara2"),
                                weightsLine(*s.secondGrid), QString(),
                                gridPicture(*s.secondGrid, std::min(original.width(), original.height()))});
    }
    FreshWorkspace workspace;
    const Rendering rendering = renderPicture(picture, run, workspace);
    pictures.push_back({batchText(QT_TRANSLATE_NOOP("Batch", "Sonuç")), QStringLiteral("sonuc"), settingsLine(run), ruleLine(s),
                        rendering.images.front()});
    return pictures;
}
