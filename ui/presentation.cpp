// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "ui/presentation.h"

#include "effects/edgelines.h"
#include "effects/laboratorywords.h"
#include "effects/workingwords.h"
#include "surface/qtpicture.h"
#include "ui/windows.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace {

// Looks up `text` under the context "Presentation", the one the QT_TRANSLATE_NOOP marks in this
// file name. The two must stay the same, or a marked string is collected under one context,
// searched for under another, and shown untranslated. The classes' own strings go through tr() and
// so have their class as context.
QString translated(const char *text)
{
    return QCoreApplication::translate("Presentation", text);
}

// A number as the board writes it: the locale's decimal sign, a real minus
// sign, no trailing zeros beyond `decimals`.
QString number(double v, int decimals = 1)
{
    // Anything that would round to nothing becomes a plain 0 first. With one decimal the limit is
    // 0.05, so −0.04 gives "0" and −0.06 gives "−0,1" where the decimal sign is a comma.
    if (std::abs(v) < 0.5 * std::pow(10.0, -decimals))
        v = 0; // no "−0,0"
    QString text = QLocale().toString(v, 'f', decimals);
    // Zeros are cut only after a decimal sign is found, since otherwise 100 written with no
    // decimals would shrink to "1". With two decimals 2.5 goes from "2,50" to "2,5", and 3 goes
    // from "3,00" to "3," and then loses the sign too.
    if (decimals > 0 && text.contains(QLocale().decimalPoint())) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(QLocale().decimalPoint()))
            text.chop(QLocale().decimalPoint().size());
    }
    if (text.startsWith(u'-'))
        text.replace(0, 1, QChar(0x2212));
    return text;
}

// A running total to one decimal. The erosion and laboratory terms need more decimals and build
// the same sentence themselves, with two and four.
QString totalText(double total)
{
    return translated(QT_TRANSLATE_NOOP("Presentation", "toplam %1")).arg(number(total));
}

// Turns places in the picture into steps away from the pixel shown, the form a term's cells are
// kept in and cellRect() takes. With `at` (10, 10), a read at (11, 9) becomes (1, −1): one cell
// right, one up.
std::vector<QPoint> offsets(const std::vector<core::Point> &reads, QPoint at)
{
    std::vector<QPoint> cells;
    for (const core::Point p : reads)
        cells.push_back(toQPoint(p) - at);
    return cells;
}

// Edge lines, one channel: the centre times 1, each neighbour times −⅑, in
// the rule's order, then the rounded response.
void edgeTerms(const step::EdgeChannel &edge, const WorkingStep &step, QPoint source, QPoint at, std::vector<PresentationTerm> &terms)
{
    PresentationTerm centre;
    centre.text = QStringLiteral("%1 × 1 = %1").arg(edge.value);
    // Measured from `at`, not taken as (0, 0), so the frame still falls on the cell that was read
    // if the source is another pixel than the one shown.
    centre.cells = {source - at};
    centre.total = edge.value;
    centre.read = edge.value;
    centre.totalText = totalText(edge.value);
    terms.push_back(centre);
    // The neighbours are summed as whole numbers and divided by 9 afresh for each term, so no
    // rounding piles up from one running total to the next.
    int partial = 0;
    for (int n = 0; n < 8; ++n) {
        partial += edge.neighbours[n];
        PresentationTerm term;
        term.text = QStringLiteral("%1 × −⅑ = %2").arg(edge.neighbours[n]).arg(number(-edge.neighbours[n] / 9.0));
        term.cells = {source + QPoint(kEdgeNeighbours[n][0], kEdgeNeighbours[n][1]) - at};
        // The last term's sum is the rule's own.
        term.total = n == 7 ? edge.exact : edge.value - partial / 9.0;
        term.read = edge.neighbours[n];
        term.totalText = totalText(*term.total);
        terms.push_back(term);
    }
    // The result is given no total. paintTerms() takes a term without a total that follows one
    // with a total as the end of that sum, and keeps the sum's lines above it.
    PresentationTerm result;
    result.text = wordsOf(step);
    result.cells = offsets(step.reads, at);
    terms.push_back(result);
}

// An erosion pass, one channel: its four neighbours each times ¼, then the
// rounded mean with the sliders' shift.
void erosionTerms(const WorkingStep &pass, int channel, QPoint at, std::vector<PresentationTerm> &terms)
{
    // std::get throws if the step holds something else, so the caller must have checked that it is
    // an erosion pass.
    const auto &numbers = std::get<step::ErosionPass>(pass.numbers);
    PresentationTerm head;
    head.text = wordsOf(pass);
    head.cells = offsets(pass.reads, at);
    // Every term made here carries its pass number. showPassOf() uses it to choose the grid's
    // marks, and paintGrid() to decide whether the value read is laid over the cell.
    head.pass = numbers.k;
    terms.push_back(head);
    // If the pass has no part for this channel, or the part holds other numbers, the heading term
    // stands alone.
    if (channel >= int(pass.parts.size()))
        return;
    const WorkingStep &part = pass.parts[std::size_t(channel)];
    const auto *values = std::get_if<step::ErosionChannel>(&part.numbers);
    if (!values)
        return;
    int partial = 0;
    for (int n = 0; n < 4 && n < int(pass.reads.size()); ++n) {
        partial += values->around[n];
        PresentationTerm term;
        term.text = QStringLiteral("%1 × ¼ = %2").arg(values->around[n]).arg(number(values->around[n] * 0.25, 2));
        term.cells = {toQPoint(pass.reads[std::size_t(n)]) - at};
        // The fourth total comes from the step's own sum, so the last figure on the board is the
        // one the rule worked with.
        term.total = n == 3 ? values->sum * 0.25 : partial * 0.25;
        term.read = values->around[n];
        term.totalText = translated(QT_TRANSLATE_NOOP("Presentation", "toplam %1")).arg(number(*term.total, 2));
        term.pass = numbers.k;
        terms.push_back(term);
    }
    PresentationTerm result;
    result.text = wordsOf(part);
    result.cells = {toQPoint(numbers.pixel) - at};
    result.pass = numbers.k;
    terms.push_back(result);
}

// Channel 0 is red, 1 green and 2 blue; a number outside that range is pulled to the nearest of
// them. The words are marked in the table because translated() receives them through a variable,
// where the translation tools can't see the text.
QString channelWord(int channel)
{
    static const char *const names[] = {QT_TRANSLATE_NOOP("Presentation", "kırmızı"), QT_TRANSLATE_NOOP("Presentation", "yeşil"),
                                        QT_TRANSLATE_NOOP("Presentation", "mavi")};
    return translated(names[std::clamp(channel, 0, 2)]);
}

} // namespace

// Flattens the steps into one list of terms to walk through. An edge step for the chosen channel
// and an erosion pass unfold into several terms; any other step, an edge step for another channel
// included, becomes a single term with its words and the cells it read.
PresentationWorking presentationWorking(const PixelWorking &working, QPoint at, int channel, const QString &effectName)
{
    PresentationWorking shown;
    shown.heading = translated(QT_TRANSLATE_NOOP("Presentation", "%1 — piksel (%2, %3), %4"))
                        .arg(effectName)
                        .arg(at.x())
                        .arg(at.y())
                        .arg(channelWord(channel));
    for (const WorkingStep &step : working.steps) {
        if (const auto *edge = std::get_if<step::EdgeChannel>(&step.numbers); edge && edge->channel == channel) {
            edgeTerms(*edge, step, toQPoint(working.source), at, shown.terms);
            continue;
        }
        if (std::holds_alternative<step::ErosionPass>(step.numbers)) {
            erosionTerms(step, channel, at, shown.terms);
            continue;
        }
        PresentationTerm term;
        term.text = wordsOf(step);
        term.cells = offsets(step.reads, at);
        shown.terms.push_back(term);
    }
    return shown;
}

// The laboratory's counterpart of the function above. A grid step for the chosen channel first
// gives one term for each weight that isn't 0; the step's own words then follow in every case, and
// after a grid they stand as the result of the sum.
PresentationWorking presentationWorking(const LaboratoryWorking &working, QPoint at, int channel)
{
    PresentationWorking shown;
    shown.heading =
        translated(QT_TRANSLATE_NOOP("Presentation", "Deney — piksel (%1, %2), %3")).arg(at.x()).arg(at.y()).arg(channelWord(channel));
    for (const LaboratoryStep &step : working.steps) {
        const auto *grid = std::get_if<labstep::GridCells>(&step.numbers);
        if (grid && grid->channel == channel) {
            // Each weighted cell of the grid, row by row from the top; a
            // weight of 0 adds nothing and is passed over.
            const int radius = grid->size / 2;
            double partial = 0;
            // The last weighted cell has to be known beforehand, because its term takes the rule's
            // own sum in place of the running one. If all weights are 0 this stays −1 and the loop
            // below adds nothing.
            int last = -1;
            for (int i = 0; i < grid->size * grid->size; ++i)
                if (grid->weight[i] != 0)
                    last = i;
            for (int i = 0; i <= last; ++i) {
                if (grid->weight[i] == 0)
                    continue;
                partial += grid->product(i);
                PresentationTerm term;
                term.text =
                    QStringLiteral("%1 × %2 = %3").arg(grid->value[i]).arg(number(grid->weight[i], 4)).arg(number(grid->product(i), 4));
                // The index runs along the rows: in a 3 × 3 grid with radius 1, index 5 is column
                // 2, row 1, which gives the offset (1, 0), the cell right of the centre.
                term.cells = {QPoint(i % grid->size - radius, i / grid->size - radius)};
                term.total = i == last ? grid->sum : partial;
                term.read = grid->value[i];
                term.totalText = translated(QT_TRANSLATE_NOOP("Presentation", "toplam %1")).arg(number(*term.total, 4));
                shown.terms.push_back(term);
            }
        }
        PresentationTerm term;
        term.text = wordsOf(step);
        term.cells = offsets(step.reads, at);
        shown.terms.push_back(term);
    }
    return shown;
}

// Copies what the board needs out of the lens, so that the board can go on showing it while the
// lens moves to another pixel. Nothing comes back when the lens has no cells, and the callers then
// ask the student to click a pixel.
std::optional<PresentationContent> presentationContent(const LensPanel &lens, const QString &effectName)
{
    const LensGrid &grid = *lens.grid;
    if (grid.cells().empty())
        return std::nullopt;
    PresentationContent content;
    content.at = lens.shownAt();
    content.radius = grid.radius();
    content.cells = grid.cells();
    // The lens's own highlighting is dropped, because the board frames the cells of the term being
    // shown.
    for (LensCell &cell : content.cells)
        cell.lit = false;
    content.arrow = grid.arrow();
    content.valueText = [&grid](PackedColour colour) { return grid.valueText(colour); };
    // The channel the cells are written in; the packed colour's working in red.
    const int value = lens.valueChoice->currentData().toInt();
    content.channel = value == int(LensGrid::Value::Packed) ? 0 : std::clamp(value, 0, 2);
    // A pixel working with steps comes first, then a laboratory working with steps. With neither,
    // the board still opens on the grid, with one term telling the student to run an effect.
    if (const std::optional<PixelWorking> &working = lens.shownWorking(); working && !working->steps.empty()) {
        content.working = presentationWorking(*working, content.at, content.channel, effectName);
        // One erosion pass is enough to keep the whole working: showPassOf() asks lensMask() for
        // the marks of whichever pass the current term belongs to.
        for (const WorkingStep &step : working->steps)
            if (std::holds_alternative<step::ErosionPass>(step.numbers))
                content.erosion = working;
    } else if (const std::optional<LaboratoryWorking> &laboratory = lens.shownLaboratory(); laboratory && !laboratory->steps.empty()) {
        content.working = presentationWorking(*laboratory, content.at, content.channel);
    } else {
        content.working.heading = translated(QT_TRANSLATE_NOOP("Presentation", "Piksel (%1, %2)")).arg(content.at.x()).arg(content.at.y());
        PresentationTerm term;
        term.text = translated(QT_TRANSLATE_NOOP("Presentation", "Bu piksel için henüz bir hesap yok: bir efekt seçip \"İŞLE\"ye basın."));
        content.working.terms.push_back(term);
    }
    // A grid's text keeps its own copy of the value choice: the lens may change after.
    const auto kind = LensGrid::Value(value);
    content.valueText = [kind](PackedColour colour) {
        switch (kind) {
        case LensGrid::Value::Red:
            return QString::number(redOf(colour));
        case LensGrid::Value::Green:
            return QString::number(greenOf(colour));
        case LensGrid::Value::Blue:
            return QString::number(blueOf(colour));
        case LensGrid::Value::Packed:
            // Hexadecimal text drops leading zeros, so it is filled up to six digits: A0FF is
            // written 00A0FF.
            return QString::number(quint32(colour), 16).toUpper().rightJustified(6, u'0');
        }
        return QString();
    };
    return content;
}

namespace {

QColor shownColour(PackedColour colour)
{
    return QColor(redOf(colour), greenOf(colour), blueOf(colour));
}

// Dark text on a light colour, light text on a dark one.
QColor textOn(PackedColour colour)
{
    // The weights add up to 1000, so the result stays between 0 and 255. Pure green comes to 149
    // and gets black text, pure red to 76 and gets white.
    const int light = (redOf(colour) * 299 + greenOf(colour) * 587 + blueOf(colour) * 114) / 1000;
    return light > 140 ? Qt::black : Qt::white;
}

const QColor kBoard(250, 250, 246);
const QColor kLit(255, 190, 0);

} // namespace

// A window of its own that walks through the terms of a finished content. setStep() moves the
// current term, showPassOf() fetches the erosion marks for it, and paintEvent() draws everything
// from that state. The window deletes itself when closed, so whoever keeps a pointer must let go
// of it on closed().
PresentationView::PresentationView(PresentationContent content, QWidget *parent) : QWidget(parent, Qt::Window), content_(std::move(content))
{
    setObjectName(QStringLiteral("presentationView"));
    setWindowTitle(tr("Sunum"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    // Qt doesn't clear the background for such a widget, so paintEvent() has to fill the whole
    // area itself before it draws anything else.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(content_.working.heading);
    // Calling an empty std::function throws, and both geometry() and paintGrid() call this one, so
    // a content without it gets the red value.
    if (!content_.valueText)
        content_.valueText = [](PackedColour colour) { return QString::number(redOf(colour)); };
    showPassOf(-1);
}

const std::vector<QPoint> &PresentationView::litCells() const
{
    // The function returns a reference, so the empty list has to outlive the call.
    static const std::vector<QPoint> none;
    return step_ >= 0 ? content_.working.terms[std::size_t(step_)].cells : none;
}

void PresentationView::setStep(int step)
{
    // Step −1 is the board before its first term. The clamp keeps `step_` a valid index or −1,
    // which the other methods rely on when they index the terms; with no terms at all both limits
    // are −1.
    step = std::clamp(step, -1, int(content_.working.terms.size()) - 1);
    if (step == step_)
        return;
    step_ = step;
    showPassOf(step);
    update();
}

// A slide lists every term at once, so it goes back to step −1, where no cell is framed as the
// current one. The extra update() is needed because setStep() returns early, without repainting,
// when the step was −1 already.
void PresentationView::setSlide(bool slide)
{
    slide_ = slide;
    setStep(-1);
    update();
}

void PresentationView::showPassOf(int step)
{
    // Erosion's grid shows what the pass of the term read; before the first
    // pass and after the last, the last pass, as the lens opens.
    if (!content_.erosion)
        return;
    int pass = 0;
    if (step >= 0)
        pass = content_.working.terms[std::size_t(step)].pass;
    // Steps within one pass share their marks, so the mask is worked out again only when the pass
    // changes.
    if (pass == notesPass_)
        return;
    notesPass_ = pass;
    notes_ = lensMask(*content_.erosion, content_.channel, pass).cells;
}

// Works out the whole layout from the window's present size, so nothing has to be kept up to date
// on a resize. In a 1920 × 1080 window the title takes 54 pixels and the footer 30, which leaves
// 956 for the grid; with radius 3 there are 7 cells a side, the height allows 136 pixels each and
// the width 147, so a cell is 136.
PresentationView::Geometry PresentationView::geometry() const
{
    Geometry g;
    const QRect all = rect().adjusted(24, 12, -24, -12);
    const int titleHeight = std::max(36, height() / 20);
    const int footerHeight = std::max(24, height() / 36);
    g.title = QRect(all.left(), all.top(), all.width(), titleHeight);
    g.footer = QRect(all.left(), all.bottom() - footerHeight, all.width(), footerHeight);
    const int side = 2 * content_.radius + 1;
    const int gridHeight = g.footer.top() - g.title.bottom() - 16;
    // The grid takes the height, and at most 55 % of the width: the terms have the rest.
    g.cell = std::max(8, std::min(gridHeight / side, all.width() * 55 / 100 / side));
    g.grid = QRect(all.left(), g.title.bottom() + 8 + (gridHeight - g.cell * side) / 2, g.cell * side, g.cell * side);
    g.terms = QRect(g.grid.right() + 32, g.title.bottom() + 8, all.right() - g.grid.right() - 32, gridHeight);
    // Three digits across a cell, in half its height.
    const QString widest = content_.valueText(0xFFFFFF);
    // The smaller of two limits: the half cell's height, and the width of the longest value with a
    // digit taken as 0.62 of its size. For a cell of 136 the height gives 59 and three digits
    // would allow 65, so 59 is used; six hexadecimal digits bring it down to 32.
    g.digits = std::max(8, std::min(int(g.cell / 2 * 0.88), int(g.cell * 0.9 / (0.62 * std::max<qsizetype>(3, widest.size())))));
    return g;
}

// Takes offsets from the centre, from −radius to radius, and doesn't check them. Callers with
// offsets from elsewhere must test or clamp them first, or they would draw outside the grid.
QRect PresentationView::cellRect(int dx, int dy) const
{
    const Geometry g = geometry();
    return QRect(g.grid.left() + (dx + content_.radius) * g.cell, g.grid.top() + (dy + content_.radius) * g.cell, g.cell, g.cell);
}

int PresentationView::digitPixels() const
{
    return geometry().digits;
}

void PresentationView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), kBoard);
    const Geometry g = geometry();
    QFont title = font();
    title.setPixelSize(std::max(14, g.title.height() * 6 / 10));
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(Qt::black);
    painter.drawText(g.title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     QFontMetrics(title).elidedText(content_.working.heading, Qt::ElideRight, g.title.width()));
    paintGrid(painter, g);
    paintTerms(painter, g);
    QFont footer = font();
    footer.setPixelSize(std::max(12, g.footer.height() * 6 / 10));
    painter.setFont(footer);
    painter.setPen(QColor(70, 70, 70));
    // A slide is a still picture, so it has no line about keys and no term counter. The counter
    // starts at 0, for the board before its first term.
    if (slide_)
        return;
    const int count = int(content_.working.terms.size());
    painter.drawText(g.footer, Qt::AlignLeft | Qt::AlignVCenter,
                     tr("→ / Boşluk: sonraki terim   ← : geri   Esc: çık   (%1/%2)").arg(step_ + 1).arg(count));
}

// Paints in layers, and later ones cover earlier ones: the cells with their frames, the green
// marks, the current term's frames, the plate with the value read, and the arrow last.
void PresentationView::paintGrid(QPainter &painter, const Geometry &g)
{
    QFont digits = font();
    digits.setPixelSize(g.digits);
    const std::vector<QPoint> &lit = litCells();
    const int side = 2 * content_.radius + 1;
    for (int dy = -content_.radius; dy <= content_.radius; ++dy)
        for (int dx = -content_.radius; dx <= content_.radius; ++dx) {
            // The cells are stored row by row from the top left. With radius 3 a row has 7, so the
            // centre is index 3 × 7 + 3 = 24.
            const std::size_t index = std::size_t((dy + content_.radius) * side + dx + content_.radius);
            if (index >= content_.cells.size())
                continue;
            const LensCell &c = content_.cells[index];
            const QRect box = cellRect(dx, dy);
            const QRect top(box.left(), box.top(), box.width(), box.height() / 2);
            // The lower half takes whatever the division left over, so an odd height loses no row
            // of pixels: 15 splits into 7 and 8.
            const QRect bottom(box.left(), top.bottom() + 1, box.width(), box.height() - top.height());
            painter.setFont(digits);
            // Before the run on top, after it below, hatched where there is no pixel.
            if (c.before == LensCell::Before::Outside) {
                painter.fillRect(top, QBrush(QColor(160, 160, 160), Qt::BDiagPattern));
                painter.setPen(Qt::black);
                painter.drawText(top, Qt::AlignCenter, QStringLiteral("—"));
            } else {
                painter.fillRect(top, shownColour(c.beforeColour));
                // A colour that wasn't captured is still painted with its value, under a hatch
                // that sets it apart; a place outside the picture gets a dash.
                if (c.before == LensCell::Before::NotCaptured)
                    painter.fillRect(top, QBrush(QColor(128, 128, 128, 200), Qt::BDiagPattern));
                painter.setPen(textOn(c.beforeColour));
                painter.drawText(top, Qt::AlignCenter, content_.valueText(c.beforeColour));
            }
            if (c.after) {
                painter.fillRect(bottom, shownColour(*c.after));
                painter.setPen(textOn(*c.after));
                painter.drawText(bottom, Qt::AlignCenter, content_.valueText(*c.after));
            } else {
                painter.fillRect(bottom, QBrush(QColor(160, 160, 160), Qt::BDiagPattern));
                painter.setPen(Qt::black);
                painter.drawText(bottom, Qt::AlignCenter, QStringLiteral("—"));
            }
            painter.setPen(QColor(96, 96, 96));
            // drawRect() with a thin pen reaches one pixel beyond the rectangle's width and
            // height, so it is shrunk by one to keep the line inside its cell.
            painter.drawRect(box.adjusted(0, 0, -1, -1));
            painter.setPen(QPen(QColor(96, 96, 96), 1, Qt::DotLine));
            painter.drawLine(top.bottomLeft(), top.bottomRight());
            // The cells the rule reads framed in orange, at the cell's edge.
            if (c.inReach) {
                painter.setPen(QPen(QColor(255, 120, 0), 3));
                painter.drawRect(box.adjusted(2, 2, -3, -3));
            }
            // Drawn after the orange frame, so the pixel being worked out stands out in black even
            // when the rule reads it too.
            if (dx == 0 && dy == 0) {
                painter.setPen(QPen(Qt::black, 5));
                painter.drawRect(box.adjusted(3, 3, -4, -4));
            }
        }
    // Erosion: the neighbours this pass renewed already, marked green at the
    // bottom edge of the half the pass reads, clear of the digits.
    for (const MaskCell &m : notes_) {
        // The marks hold places in the picture, unlike a term's cells, so they are turned into
        // offsets here. Those beyond the grid, and those with a role other than renewed, are
        // passed over.
        const QPoint d = toQPoint(m.at) - content_.at;
        if (std::abs(d.x()) > content_.radius || std::abs(d.y()) > content_.radius || m.role != MaskCell::Role::Renewed)
            continue;
        const QRect box = cellRect(d.x(), d.y());
        painter.fillRect(QRect(box.left() + 4, box.bottom() - box.height() / 10, box.width() - 8, box.height() / 12), QColor(0, 160, 60));
    }
    // The cells the term uses: a thick frame, and the term's own weight beside it.
    for (const QPoint d : lit) {
        if (std::abs(d.x()) > content_.radius || std::abs(d.y()) > content_.radius)
            continue;
        painter.setPen(QPen(kLit, std::max(4, g.cell / 16)));
        painter.drawRect(cellRect(d.x(), d.y()).adjusted(4, 4, -5, -5));
    }
    // Erosion: the value the pass reads in the lit cell, which a pass after
    // the first may have renewed since the run began, over the cell's lower
    // half while the term is shown.
    if (step_ >= 0) {
        const PresentationTerm &term = content_.working.terms[std::size_t(step_)];
        // The condition picks out the single products of an erosion pass: its heading and result
        // carry no value read, and edge and laboratory terms set no pass. A cell beyond the grid
        // has no place for the plate.
        if (term.pass > 0 && term.read && term.cells.size() == 1
            && std::max(std::abs(term.cells.front().x()), std::abs(term.cells.front().y())) <= content_.radius) {
            const QRect box = cellRect(term.cells.front().x(), term.cells.front().y());
            const QRect lower =
                QRect(box.left(), box.top() + box.height() / 2, box.width(), box.height() - box.height() / 2).adjusted(6, 0, -6, -6);
            QFont plate = digits;
            plate.setBold(true);
            painter.fillRect(lower, kLit);
            painter.setFont(plate);
            painter.setPen(Qt::black);
            painter.drawText(lower, Qt::AlignCenter, QString::number(*term.read));
        }
    }
    if (content_.arrow) {
        const QPoint offset = content_.arrow->offset;
        // A far offset is pulled to the grid's border: (9, −1) with radius 3 starts at (3, −1).
        // The line runs from there towards the centre and stops at four fifths of the way, short
        // of the centre's digits; an offset of (0, 0) has no length and draws nothing.
        const QPoint edge(std::clamp(offset.x(), -content_.radius, content_.radius),
                          std::clamp(offset.y(), -content_.radius, content_.radius));
        const QLineF line(QRectF(cellRect(edge.x(), edge.y())).center(), QRectF(cellRect(0, 0)).center());
        if (line.length() > 4) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(QColor(200, 0, 160), std::max(3, g.cell / 24)));
            painter.drawLine(QLineF(line.p1(), line.pointAt(0.8)));
            painter.setRenderHint(QPainter::Antialiasing, false);
        }
    }
}

// Fills the column beside the grid in one of three ways: the full list for a slide, a prompt
// before the first term, or the current term in large type with the earlier terms of its sum above
// it.
void PresentationView::paintTerms(QPainter &painter, const Geometry &g)
{
    const std::vector<PresentationTerm> &terms = content_.working.terms;
    // The sum the term shown belongs to, from its first term on; before the
    // first term, what to press.
    QFont done = font(), current = font(), sum = font();
    const int base = std::max(12, g.terms.height() / 28);
    done.setPixelSize(base);
    current.setPixelSize(base * 2);
    current.setBold(true);
    sum.setPixelSize(base * 2);
    sum.setBold(true);
    const QRect area = g.terms;
    if (slide_) {
        // Every term, a sum's running total beside each of its terms, in the
        // largest size that lets them all stand in the column.
        QStringList lines;
        for (const PresentationTerm &term : terms)
            lines << (term.total ? term.text + QStringLiteral("   ") + term.totalText : term.text);
        const QString text = lines.join(u'\n');
        QFont listed = font();
        // Tries sizes downwards until the wrapped text fits the column, and stays at 8 if none
        // does. Measuring and drawing must use the same flags, or the lines would break in other
        // places than those measured.
        for (int pixels = base * 2; pixels >= 8; --pixels) {
            listed.setPixelSize(pixels);
            if (QFontMetrics(listed).boundingRect(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text).height() <= area.height())
                break;
        }
        painter.setFont(listed);
        painter.setPen(Qt::black);
        painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        return;
    }
    if (step_ < 0) {
        painter.setFont(current);
        painter.setPen(Qt::black);
        painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, tr("Hesap adım adım: → ya da Boşluk"));
        return;
    }
    // A sum's terms stay in view while it goes on, and under its result.
    int first = step_;
    // A result has no total, so it first steps back onto the sum before it; the loop then goes
    // back to that sum's first term. In an erosion pass with its heading at 0, products at 1 to 4
    // and result at 5, step 5 leads to 1, and the heading stays out because it has no total.
    if (!terms[std::size_t(first)].total && first > 0 && terms[std::size_t(first - 1)].total)
        --first;
    while (terms[std::size_t(first)].total && first > 0 && terms[std::size_t(first - 1)].total)
        --first;
    // Earlier lines in grey, the one shown large; the running sum under it.
    QRect line = area;
    const QFontMetrics doneMetrics(done), currentMetrics(current);
    // Room for five large lines is kept back for the current term and its total. With 900 pixels,
    // large lines of 80 and small ones of 40, that leaves 500, or 12 earlier terms; when there are
    // more, the oldest are left out.
    const int roomForDone = std::max(0, area.height() - 5 * currentMetrics.height());
    const int fitDone = roomForDone / std::max(1, doneMetrics.height());
    for (int i = std::max(first, step_ - fitDone); i < step_; ++i) {
        painter.setFont(done);
        painter.setPen(QColor(90, 90, 90));
        const QRect used = painter.boundingRect(line, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, terms[std::size_t(i)].text);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, terms[std::size_t(i)].text);
        // Moving only the top keeps the bottom of the column fixed, so what comes next is drawn in
        // the room that remains.
        line.setTop(used.bottom() + 4);
    }
    const PresentationTerm &shown = terms[std::size_t(step_)];
    painter.setFont(current);
    painter.setPen(Qt::black);
    const QRect used = painter.boundingRect(line, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, shown.text);
    // The highlight must be filled before the text is drawn, or it would cover it.
    painter.fillRect(used.adjusted(-6, -2, 6, 2), QColor(255, 236, 170));
    painter.drawText(line, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, shown.text);
    line.setTop(used.bottom() + 16);
    if (shown.total) {
        painter.setFont(sum);
        painter.setPen(QColor(0, 70, 160));
        painter.drawText(line, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, shown.totalText);
    }
}

// Handled keys return without reaching QWidget; the rest are passed on to it. Page Up and Page
// Down, which presenter remotes commonly send, step as the arrows do, and F11 closes the board
// just as it opens it from the main window.
void PresentationView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Space:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        next();
        return;
    case Qt::Key_Left:
    case Qt::Key_Backspace:
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        back();
        return;
    case Qt::Key_Home:
        setStep(-1);
        return;
    case Qt::Key_End:
        setStep(int(content_.working.terms.size()) - 1);
        return;
    case Qt::Key_Escape:
    case Qt::Key_F11:
        close();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void PresentationView::mousePressEvent(QMouseEvent *event)
{
    // A tap or a click: the right half steps on, the left half back.
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    event->position().x() >= width() / 2.0 ? next() : back();
}

void PresentationView::closeEvent(QCloseEvent *event)
{
    // Sent while the view still exists, so PresentationMode can clear its pointer before the
    // window is deleted.
    emit closed();
    QWidget::closeEvent(event);
}

QImage lensPicture(const PresentationContent &content, QSize size)
{
    // As the board shows it, with the whole working beside the grid.
    PresentationView view(content);
    // This view lives on the stack, so Qt must not be left to delete it.
    view.setAttribute(Qt::WA_DeleteOnClose, false);
    // The size has to be set before rendering, because the layout is computed from it. render()
    // paints the widget into the picture without showing a window.
    view.resize(size);
    view.setSlide(true);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    view.render(&picture);
    return picture;
}

// Connects the F11 shortcut and the lens's two buttons to opening the board and saving its
// picture. The lens is kept by reference and read afresh on each use, so it must outlive this
// object.
PresentationMode::PresentationMode(LensPanel &lens, Windows &windows, QWidget *mainWindow, std::function<QString()> effectName,
                                   QObject *parent)
    : QObject(parent), lens_(lens), windows_(windows), mainWindow_(mainWindow), effectName_(std::move(effectName))
{
    auto *key = new QShortcut(QKeySequence(Qt::Key_F11), mainWindow);
    connect(key, &QShortcut::activated, this, &PresentationMode::open);
    connect(lens.presentButton, &QToolButton::clicked, this, &PresentationMode::open);
    connect(lens.saveLensButton, &QToolButton::clicked, this, &PresentationMode::saveLens);
}

PresentationMode::~PresentationMode()
{
    // The board has no parent to delete it. After it was closed the pointer is null, and deleting
    // that does nothing.
    delete view_;
}

void PresentationMode::open()
{
    // The content is fetched before the old board is touched, so a board already open stays when
    // there is nothing new to show.
    std::optional<PresentationContent> content = presentationContent(lens_, effectName_());
    if (!content) {
        emit notice(tr("Sunum için önce bir fotoğrafta bir piksele tıklayın."));
        return;
    }
    // At most one board exists at a time: one still open is removed before the next takes its
    // place.
    delete view_;
    view_ = new PresentationView(std::move(*content));
    connect(view_, &PresentationView::closed, this, [this] {
        view_ = nullptr; // deletes itself on close
        mainWindow_->activateWindow();
    });
    // Placing the window on the main window's screen first lets full screen take that screen where
    // there are several.
    if (QScreen *screen = mainWindow_->screen())
        view_->setGeometry(screen->geometry());
    view_->showFullScreen();
    view_->activateWindow();
    // Without the keyboard focus the stepping keys wouldn't reach keyPressEvent().
    view_->setFocus();
}

// Saves what the lens shows now, with the whole working listed, whether or not a board is open.
// For the pixel (12, 40) the name handed over is mercek-12-40.png.
void PresentationMode::saveLens()
{
    std::optional<PresentationContent> content = presentationContent(lens_, effectName_());
    if (!content) {
        emit notice(tr("Kaydetmek için önce bir fotoğrafta bir piksele tıklayın."));
        return;
    }
    windows_.savePictureAs(mainWindow_, lensPicture(*content),
                           QStringLiteral("mercek-%1-%2.png").arg(content->at.x()).arg(content->at.y()));
}
