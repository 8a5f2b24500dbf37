// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "ui/histogrampanel.h"

#include "effects/working.h"
#include "effects/workingwords.h"

#include <QAccessible>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

// Indexed by channel: 0 red, 1 green, 2 blue, the order in which the panel creates its plots and
// reads the counts and means.
const QColor kChannelColours[3] = {QColor(200, 30, 30), QColor(30, 140, 30), QColor(30, 60, 200)};

// Only a positive number needs its sign added: 12 becomes "+12", while 0 stays "0" and -5 brings
// its own minus.
QString signedNumber(int v)
{
    return v > 0 ? QStringLiteral("+%1").arg(v) : QString::number(v);
}

// Below the bars: the ticks and their values, then the mean and the shift.
// The axis's and the counts' labels: 15 px type, whose digits measure 11 px
// on the screen, readable from a classroom's desks.
constexpr int kLabelPixels = 15;
// With 15 px type a label row is 18 px high and the axis with its ticks 20 px. Together with the
// mean's row, 38 px under the bars are kept free by plotRect().
constexpr int kLabelHeight = kLabelPixels + 3;
constexpr int kAxisHeight = kLabelHeight + 2;
constexpr int kMeanHeight = kLabelHeight;
// The end bar of the values cut at 0 or 255, drawn wide enough to see and to click.
constexpr double kClippedBarWidth = 5;

} // namespace

// `channel` indexes kChannelColours while painting, so it must be 0, 1 or 2.
HistogramPlot::HistogramPlot(int channel, QWidget *parent) : QWidget(parent), channel_(channel)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Without tracking, Qt sends move events only while a button is held, and the readout would
    // not follow a hovering mouse.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    // Focus by Tab or click is what lets keyPressEvent() receive the arrows.
    setFocusPolicy(Qt::StrongFocus);
}

// The counts are copied, so the caller's array need not outlive the call; null empties the plot.
// The chosen value is dropped because it belonged to the previous counts. The hovered one stays,
// so a mouse at rest reads the new count at the same place.
void HistogramPlot::setHistogram(const std::array<int, 256> *counts, double mean, const Marks &marks)
{
    if (counts)
        counts_ = *counts;
    else
        counts_.reset();
    mean_ = mean;
    marks_ = marks;
    chosen_.reset();
    update();
}

// Painting and hit testing both start from this rectangle, so they agree on where a value lies. A
// widget of 300 × 200 gives a plot of 296 × 160: 2 px are left free at the left, top and right,
// and 38 px at the bottom.
QRectF HistogramPlot::plotRect() const
{
    // A pixel inside the frame, so that the frame's line covers no bar.
    return QRectF(rect()).adjusted(2, 2, -2, -(kAxisHeight + kMeanHeight));
}

double HistogramPlot::scaleTop() const
{
    // A scale that lets a few spikes (the flat areas of a drawing, the
    // values cut at an end) not flatten the rest: the fifth tallest bar
    // fills the plot, the taller ones are cut.
    if (!counts_)
        return 1;
    // nth_element() reorders its input, so it works on a copy; the original stays indexed by
    // value.
    std::array<int, 256> sorted = *counts_;
    // Afterwards index 4 holds the fifth largest count, and the four in front of it are at least
    // as large, in no particular order.
    std::nth_element(sorted.begin(), sorted.begin() + 4, sorted.end(), std::greater<int>());
    // The tallest bar exceeds the scale by about eight times at most. For the counts 8000, 300,
    // 200, 100 and 50 the fifth is 50, but 8000 / 8 = 1000 wins. For a tallest of 800 and a fifth
    // of 300, 300 wins over 100. The 1 keeps the callers from dividing by zero when all counts are
    // zero.
    return std::max({1, sorted[4], *std::max_element(sorted.begin(), sorted.begin() + 4) / 8});
}

// Gives the values in rising order. The comparison is strict: a bar exactly as high as the scale
// fills the plot and is not cut. Without counts the loop does not run, and the list is empty.
std::vector<int> HistogramPlot::cutBars() const
{
    std::vector<int> cut;
    const double top = scaleTop();
    for (int v = 0; v < 256 && counts_; ++v)
        if ((*counts_)[std::size_t(v)] > top)
            cut.push_back(v);
    return cut;
}

QRectF HistogramPlot::barRect(int value) const
{
    const QRectF plot = plotRect();
    // Each value owns 1/256 of the width: on a plot 512 px wide, value 10 reaches from 20 to 22
    // px.
    double left = plot.left() + value * plot.width() / 256.0, right = plot.left() + (value + 1) * plot.width() / 256.0;
    // 0 and 255, often the tallest of a drawing, as wide as the eye finds them.
    if (value == 0)
        right = std::max(right, left + kEndBarWidth);
    // The end bars grow inwards, over their neighbours, so that they stay within the plot. On a
    // plot wide enough for the natural bar to be the wider one, min() and max() leave it as it is.
    if (value == 255)
        left = std::min(left, right - kEndBarWidth);
    // The ratio is capped at 1, so a bar taller than the scale ends at the plot's top edge.
    const double height = counts_ ? std::min(1.0, (*counts_)[std::size_t(value)] / scaleTop()) * plot.height() : 0;
    return QRectF(QPointF(left, plot.bottom() - height), QPointF(right, plot.bottom()));
}

std::optional<int> HistogramPlot::valueAt(QPointF position) const
{
    const QRectF plot = plotRect();
    // The strip with the axis labels counts as part of the bars, so a click on a number below the
    // plot works too. The right edge is excluded. A plot without width therefore returns here,
    // before the division below.
    if (position.x() < plot.left() || position.x() >= plot.right() || position.y() < plot.top()
        || position.y() > plot.bottom() + kAxisHeight)
        return std::nullopt;
    // The hatched end bar of cut values is wider than its value's own bar: all of it is that value.
    if (marks_.clippedAtTop > 0 && position.x() >= plot.right() - kClippedBarWidth)
        return 255;
    if (marks_.clippedAtBottom > 0 && position.x() < plot.left() + kClippedBarWidth)
        return 0;
    // On a plot 512 px wide, 101 px from the left gives 101 * 256 / 512 = 50.5, so value 50. The
    // clamp catches rounding at the edges.
    return std::clamp(int(std::floor((position.x() - plot.left()) * 256.0 / plot.width())), 0, 255);
}

// The half step aims at the middle of the bar, so valueAt() gives the same value back, except
// where a hatched end bar lies over it.
QPointF HistogramPlot::positionOf(int value) const
{
    const QRectF plot = plotRect();
    return QPointF(plot.left() + (value + 0.5) * plot.width() / 256.0, plot.center().y());
}

QString HistogramPlot::readout() const
{
    // An empty text means there is nothing to show, and paintEvent() relies on it to leave out the
    // box.
    if (!hovered_ || !counts_)
        return QString();
    return tr("%1: %2 piksel").arg(*hovered_).arg(QLocale().toString((*counts_)[std::size_t(*hovered_)]));
}

// Stores and repaints but emits nothing, so HistogramPanel::choose() can set all its plots without
// being called back.
void HistogramPlot::setChosenValue(std::optional<int> value)
{
    chosen_ = value;
    update();
}

void HistogramPlot::mouseMoveEvent(QMouseEvent *event)
{
    const std::optional<int> value = counts_ ? valueAt(event->position()) : std::nullopt;
    // Repainting only when the value changes spares the full redraw for moves within one bar.
    // Outside the bars and the axis strip, valueAt() gives nothing and the mark goes away.
    if (value != hovered_) {
        hovered_ = value;
        update();
    }
}

void HistogramPlot::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !counts_)
        return;
    // The plot only reports the click and does not mark the bar itself. The panel decides whether
    // the bar is chosen or released and answers through setChosenValue().
    if (const std::optional<int> value = valueAt(event->position()))
        emit valueClicked(*value);
}

QString HistogramPlot::summary() const
{
    if (!counts_)
        return tr("Histogram yok.");
    // Each pixel falls into one of the 256 counts, so their sum is the number of pixels counted.
    int pixels = 0;
    for (int count : *counts_)
        pixels += count;
    QString text = tr("%1 piksel, ortalama %2").arg(QLocale().toString(pixels)).arg(QLocale().toString(mean_, 'f', 1));
    if (marks_.clippedAtBottom > 0 || marks_.clippedAtTop > 0)
        text += tr(", 0'da kesilen %1, 255'te kesilen %2")
                    .arg(QLocale().toString(marks_.clippedAtBottom))
                    .arg(QLocale().toString(marks_.clippedAtTop));
    // The bar reached by mouse or arrows is part of the text, which is why keyPressEvent() reports
    // a changed description after moving.
    if (hovered_)
        text += tr("; çubuk %1").arg(readout());
    return text + u'.';
}

// The bars with the keyboard: the arrows go from value to value, Page Up
// and Page Down by 16, Home and End to 0 and 255; Enter or Space chooses
// the bar, as a click does.
void HistogramPlot::keyPressEvent(QKeyEvent *event)
{
    // Without bars the keys go to the base class, which leaves them unhandled so that they can
    // reach the parent.
    if (!counts_) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The arrows continue from the bar under the mouse or the last one reached by key. With
    // neither, they start at the mean's bar: a mean of 127.6 starts at 128, and Right goes to 129.
    const int from = hovered_.value_or(int(std::lround(mean_)));
    int to = from;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        to = from - 1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        to = from + 1;
        break;
    case Qt::Key_PageDown:
        to = from - 16;
        break;
    case Qt::Key_PageUp:
        to = from + 16;
        break;
    case Qt::Key_Home:
        to = 0;
        break;
    case Qt::Key_End:
        to = 255;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Sends the current bar, which is the mean's when none has been marked yet, and returns
        // without moving.
        emit valueClicked(from);
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // Steps past an end stop there: Page Down from 5 gives -11, which becomes 0. Mouse and
    // keyboard share hovered_, so whichever moves last sets the bar.
    hovered_ = std::clamp(to, 0, 255);
    update();
    // hovered_ is set before both notices, so assistive software that asks back gets the new bar.
    // The value and the description are announced separately because the count stands in the
    // description.
    QAccessibleValueChangeEvent changed(this, *hovered_);
    QAccessible::updateAccessibility(&changed);
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
}

void HistogramPlot::leaveEvent(QEvent *)
{
    // This also clears a bar reached with the arrows, since both use hovered_.
    if (hovered_) {
        hovered_.reset();
        update();
    }
}

std::optional<QRectF> HistogramPlot::clippedCountRect(bool atTop) const
{
    const int clipped = atTop ? marks_.clippedAtTop : marks_.clippedAtBottom;
    // Nothing is returned without a histogram or without cut values; paintEvent() tests the same
    // conditions before it dereferences the result.
    if (!counts_ || clipped <= 0)
        return std::nullopt;
    const QRectF plot = plotRect();
    QFont font = this->font();
    // The same size paintEvent() sets for its labels; with another one the measured width would
    // not fit the drawn text.
    font.setPixelSize(kLabelPixels);
    const double textWidth = QFontMetricsF(font).horizontalAdvance(QLocale().toString(clipped)) + 4;
    // Beside the end bar, unless the dashed mean line runs through it
    // there (after a shift the mean comes near the cut end): then on the
    // mean's far side, clear of it, while the plot has room for it.
    const double barEdge = atTop ? plot.right() - kClippedBarWidth - 1 : plot.left() + kClippedBarWidth + 1;
    const double top = plot.top() + plot.height() / 2 - kLabelHeight / 2.0;
    // `edge` is the side of the label facing the end bar: its right side at the top end, its left
    // side at the bottom end.
    const auto at = [&](double edge) { return QRectF(atTop ? edge - textWidth : edge, top, textWidth, kLabelHeight); };
    QRectF label = at(barEdge);
    const double mean = plot.left() + (mean_ + 0.5) * plot.width() / 256.0, clear = 2;
    // Take a plot from 0 to 256 px and a label 40 px wide at the top end. It lies from 210 to 250,
    // and a mean of 230 draws its line at 230.5, straight through it. The label then moves to end
    // at 228.5. If the far side has no room, it stays beside the bar.
    if (label.left() - clear < mean && mean < label.right() + clear) {
        const QRectF beyond = at(atTop ? mean - clear : mean + clear);
        if (beyond.left() >= plot.left() && beyond.right() <= plot.right())
            label = beyond;
    }
    return label;
}

// The order of drawing is the order of the layers: range band, bars, breaks and counts, marks,
// mean, shift, and the readout on top. The axis comes before the test for counts, so an empty plot
// still shows its scale.
void HistogramPlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF plot = plotRect();
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QColor(160, 160, 160));
    painter.drawRect(plot.adjusted(-1, -1, 1, 1));
    QFont font = painter.font();
    font.setPixelSize(kLabelPixels);
    painter.setFont(font);
    // Maps a value to the middle of its bar, as positionOf() does, and takes fractions as well,
    // which the mean and the range bounds need.
    const auto xOf = [&](double v) { return plot.left() + (v + 0.5) * plot.width() / 256.0; };
    const auto barOf = [&](int v) {
        return std::pair(plot.left() + v * plot.width() / 256.0, plot.left() + (v + 1) * plot.width() / 256.0);
    };
    // The axis: ticks at the quarters and both ends, their values below.
    painter.setPen(QColor(90, 90, 90));
    const int ticks[] = {0, 64, 128, 192, 255};
    // Five label boxes of 40 px need 200 px. A narrower plot keeps the ticks at 64 and 192 but
    // leaves out their numbers.
    const bool roomy = plot.width() >= 200;
    for (const int tick : ticks) {
        const double x = xOf(tick);
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 3));
        if (!roomy && (tick == 64 || tick == 192))
            continue;
        // The labels of the two ends are aligned inwards so that they do not run past the plot.
        const Qt::Alignment side = tick == 0 ? Qt::AlignLeft : tick == 255 ? Qt::AlignRight : Qt::AlignHCenter;
        const QRectF room = tick == 0     ? QRectF(plot.left(), plot.bottom() + 2, 40, kAxisHeight - 1)
                            : tick == 255 ? QRectF(plot.right() - 40, plot.bottom() + 2, 40, kAxisHeight - 1)
                                          : QRectF(x - 20, plot.bottom() + 2, 40, kAxisHeight - 1);
        painter.drawText(room, side | Qt::AlignVCenter, QString::number(tick));
    }
    if (!counts_)
        return;
    // The colour range's band: the values that keep their colour, shaded.
    if (marks_.range) {
        // xOf() adds half a bar, so -0.5 lands exactly on the plot's left edge and 255.5 on its
        // right. Bounds beyond the scale are drawn at the edge instead of outside the frame.
        const double lower = std::clamp(marks_.range->first, -0.5, 255.5);
        const double upper = std::clamp(marks_.range->second, -0.5, 255.5);
        // Reversed bounds hold no value: nothing is shaded then, but both lines are still drawn.
        if (lower <= upper)
            painter.fillRect(QRectF(QPointF(xOf(lower), plot.top()), QPointF(xOf(upper), plot.bottom())), QColor(255, 220, 120, 110));
        painter.setPen(QPen(QColor(200, 120, 0), 1));
        for (const double bound : {lower, upper})
            painter.drawLine(QPointF(xOf(bound), plot.top()), QPointF(xOf(bound), plot.bottom()));
    }
    // The bars, on the scale of scaleTop(): the taller ones cut.
    const double top = scaleTop();
    const auto heightOf = [&](int v) { return std::min(1.0, (*counts_)[std::size_t(v)] / top) * plot.height(); };
    // All bars form one outline. Filled one by one with a half-transparent colour, neighbours
    // would show seams where their edges meet.
    QPainterPath bars;
    bars.moveTo(plot.bottomLeft());
    for (int v = 0; v < 256; ++v) {
        const auto [left, right] = barOf(v);
        // Two points at the same height make the flat top of one bar; the line to the next value's
        // first point makes the step.
        bars.lineTo(left, plot.bottom() - heightOf(v));
        bars.lineTo(right, plot.bottom() - heightOf(v));
    }
    bars.lineTo(plot.bottomRight());
    bars.closeSubpath();
    QColor fill = kChannelColours[channel_];
    // The transparency lets the range band drawn before show through the bars.
    fill.setAlpha(170);
    painter.fillPath(bars, fill);
    // The widened end bars are painted over the outline, and only where there are pixels, so an
    // empty 0 or 255 shows no bar.
    for (const int end : {0, 255})
        if ((*counts_)[std::size_t(end)] > 0)
            painter.fillRect(barRect(end), fill);
    // A bar the scale cuts says so: a white break near its top, and the
    // tallest one's count beside it, so that no bar reads as a share of it.
    const std::vector<int> cut = cutBars();
    int tallest = -1;
    for (const int v : cut) {
        const QRectF bar = barRect(v);
        // The break is at least 5 px wide, since a bar may be only about one pixel wide itself.
        const double middle = bar.center().x(), half = std::max(bar.width(), 5.0) / 2;
        painter.setPen(QPen(Qt::white, 2));
        painter.drawLine(QPointF(middle - half, plot.top() + 7), QPointF(middle + half, plot.top() + 4));
        painter.drawLine(QPointF(middle - half, plot.top() + 10), QPointF(middle + half, plot.top() + 7));
        // An end bar of values the sliders cut has its count written already.
        const bool counted = (v == 0 && marks_.clippedAtBottom > 0) || (v == 255 && marks_.clippedAtTop > 0);
        // Only one count is written, that of the tallest cut bar which has no other label. On a
        // tie the lower value keeps it, because the comparison is strict.
        if (!counted && (tallest < 0 || (*counts_)[std::size_t(v)] > (*counts_)[std::size_t(tallest)]))
            tallest = v;
    }
    if (tallest >= 0) {
        const QString text = QStringLiteral("%1 ✂").arg(QLocale().toString((*counts_)[std::size_t(tallest)]));
        const double textWidth = QFontMetricsF(painter.font()).horizontalAdvance(text) + 6;
        const double x = barRect(tallest).center().x();
        // The label goes towards the middle of the plot: right of a bar in the left half, left of
        // one in the right half. The clamp then holds it within the frame.
        const double left = std::clamp(x < plot.center().x() ? x + 5 : x - 5 - textWidth, plot.left(), plot.right() - textWidth);
        const QRectF label(left, plot.top() + 1, textWidth, kLabelHeight);
        painter.fillRect(label, QColor(255, 255, 255, 220));
        painter.setPen(Qt::black);
        painter.drawText(label, Qt::AlignCenter, text);
    }
    // The values the sliders cut: their end bar drawn wide enough to see,
    // hatched, with the count beside it.
    for (const bool atTop : {false, true}) {
        const int clipped = atTop ? marks_.clippedAtTop : marks_.clippedAtBottom;
        if (clipped <= 0)
            continue;
        const int v = atTop ? 255 : 0;
        // A few cut pixels on a scale of thousands would round to nothing, so the bar is at least
        // 3 px high.
        const double h = std::max(3.0, heightOf(v));
        const double wide = kClippedBarWidth;
        const QRectF bar(atTop ? plot.right() - wide : plot.left(), plot.bottom() - h, wide, h);
        painter.fillRect(bar, kChannelColours[channel_].darker(160));
        painter.fillRect(bar, QBrush(Qt::white, Qt::BDiagPattern));
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(bar);
        // clippedCountRect() has a value here: the counts are present and `clipped` is above zero.
        const QRectF label = *clippedCountRect(atTop);
        painter.fillRect(label, QColor(255, 255, 255, 220));
        painter.drawText(label, Qt::AlignCenter, QLocale().toString(clipped));
    }
    // The value chosen by a click and the one under the mouse.
    for (const std::optional<int> &marked : {chosen_, hovered_}) {
        if (!marked)
            continue;
        const auto [left, right] = barOf(*marked);
        // When the mouse is over the chosen bar, both passes compare equal to chosen_ and draw
        // orange, so hovering does not hide the choice.
        painter.setPen(QPen(marked == chosen_ ? QColor(255, 140, 0) : QColor(0, 0, 0, 140), marked == chosen_ ? 2 : 1));
        // The frame has the full height of the plot, so a value without pixels can be seen as
        // marked too.
        painter.drawRect(QRectF(left - 1, plot.top() + 1, right - left + 2, plot.height() - 2));
    }
    // The mean, dashed, with its value below the axis.
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawLine(QPointF(xOf(mean_), plot.top()), QPointF(xOf(mean_), plot.bottom()));
    painter.setPen(Qt::black);
    // The row is as wide as the widget and is shared: the mean is written at its left end, the
    // shift at its right.
    const QRectF meanRow(0, plot.bottom() + kAxisHeight + 1, width(), kMeanHeight - 1);
    painter.drawText(meanRow, Qt::AlignLeft | Qt::AlignVCenter, tr("ort. %1").arg(QLocale().toString(mean_, 'f', 1)));
    // The shift a run added: an arrow from the mean it started from.
    if (marks_.shift && *marks_.shift != 0) {
        // The arrow stops at the end of the scale while the number keeps the full shift: from a
        // mean of 200 with +80 it ends at 255 and reads "+80".
        const double from = xOf(marks_.shiftedFrom), to = xOf(std::clamp(marks_.shiftedFrom + *marks_.shift, 0.0, 255.0));
        const double y = plot.top() + 6;
        painter.setPen(QPen(QColor(120, 0, 160), 2));
        painter.drawLine(QPointF(from, y), QPointF(to, y));
        // The strokes of the head run back against the arrow's direction, so their offset is
        // negative for an arrow to the right.
        const double head = to > from ? -4 : 4;
        painter.drawLine(QPointF(to, y), QPointF(to + head, y - 3));
        painter.drawLine(QPointF(to, y), QPointF(to + head, y + 3));
        painter.drawText(meanRow.adjusted(0, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter, signedNumber(*marks_.shift));
    }
    // The count under the mouse, at the top of the plot on the side away from it.
    if (const QString text = readout(); !text.isEmpty()) {
        const QFontMetricsF metrics(painter.font());
        const double textWidth = metrics.horizontalAdvance(text) + 6;
        // For values from 128 up the box is drawn at the left, for the others at the right, so it
        // does not cover the bar being read.
        const bool onLeft = *hovered_ >= 128;
        const QRectF box(onLeft ? plot.left() + 2 : plot.right() - 2 - textWidth, plot.top() + kLabelHeight, textWidth, kLabelHeight + 1);
        painter.fillRect(box, QColor(255, 255, 225, 235));
        painter.setPen(QColor(60, 60, 60));
        painter.drawRect(box);
        painter.setPen(Qt::black);
        painter.drawText(box, Qt::AlignCenter, text);
    }
}

// Lays out a grid: headings in row 0, channel names in column 0, the original's plots in column 1,
// the processed ones in column 2, and the summary below across all three columns. Widgets made
// without a parent pass to the panel when the layout takes them.
HistogramPanel::HistogramPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("histogramPanel"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(4);
    QLabel *heads[2] = {new QLabel(tr("Orijinal")), new QLabel(tr("İşlenmiş"))};
    for (int k = 0; k < 2; ++k) {
        QFont bold = heads[k]->font();
        bold.setBold(true);
        heads[k]->setFont(bold);
        grid->addWidget(heads[k], 0, k + 1);
    }
    const QString names[3] = {tr("K"), tr("Y"), tr("M")};
    const QString tips[3] = {tr("Kırmızı"), tr("Yeşil"), tr("Mavi")};
    for (int c = 0; c < 3; ++c) {
        auto *name = new QLabel(names[c]);
        name->setToolTip(tips[c]);
        QPalette palette = name->palette();
        palette.setColor(QPalette::WindowText, kChannelColours[c]);
        name->setPalette(palette);
        grid->addWidget(name, c + 1, 0);
        original[c] = new HistogramPlot(c);
        original[c]->setObjectName(QStringLiteral("originalHistogram%1").arg(c));
        processed[c] = new HistogramPlot(c);
        processed[c]->setObjectName(QStringLiteral("processedHistogram%1").arg(c));
        const QString tip = tr("%1: fare bir değerin piksel sayısını gösterir; bir çubuğa tıklayınca o değerdeki "
                               "pikseller fotoğrafta yanar.")
                                .arg(tips[c]);
        original[c]->setToolTip(tip);
        processed[c]->setToolTip(tip);
        original[c]->setAccessibleName(tr("Orijinal, %1").arg(tips[c]));
        processed[c]->setAccessibleName(tr("İşlenmiş, %1").arg(tips[c]));
        grid->addWidget(original[c], c + 1, 1);
        grid->addWidget(processed[c], c + 1, 2);
        // The three plot rows share the spare height equally, while headings and summary keep what
        // they need.
        grid->setRowStretch(c + 1, 1);
        for (const bool onProcessed : {false, true}) {
            HistogramPlot *plot = onProcessed ? processed[c] : original[c];
            // `onProcessed` and `c` are captured by value, so each of the six connections
            // remembers its own plot; references would outlive the loop's variables.
            connect(plot, &HistogramPlot::valueClicked, this, [this, onProcessed, c](int value) {
                // The same bar again takes the choice back.
                if (choice_ && choice_->processed == onProcessed && choice_->channel == c && choice_->value == value)
                    choose(std::nullopt);
                else
                    choose(Choice{onProcessed, c, value});
            });
        }
    }
    summary = new QLabel;
    summary->setObjectName(QStringLiteral("histogramSummary"));
    summary->setWordWrap(true);
    grid->addWidget(summary, 4, 0, 1, 3);
    // Has to come last, since it writes to the plots and the summary label. No choice exists yet,
    // so choiceChanged is not emitted.
    clear();
}

// Clicks, clear() and showHistograms() change the choice through here, which keeps the six plots,
// choice_ and the signal in step.
void HistogramPanel::choose(std::optional<Choice> choice)
{
    // "Siyah / Beyaz" draws in its own window: the processed photo holds none of its values.
    if (choice && choice->processed && run_ && describe(run_->effect).drawsOnBlackWhiteWindow)
        choice.reset();
    // The fields are compared only when both sides agree on having a value, so choice_ is not
    // dereferenced while empty.
    const bool changed =
        choice.has_value() != choice_.has_value()
        || (choice && (choice->processed != choice_->processed || choice->channel != choice_->channel || choice->value != choice_->value));
    choice_ = choice;
    // At most one plot gets the value and the others are cleared. This happens even for an
    // unchanged choice.
    for (int c = 0; c < 3; ++c) {
        original[c]->setChosenValue(choice && !choice->processed && choice->channel == c ? std::optional(choice->value) : std::nullopt);
        processed[c]->setChosenValue(choice && choice->processed && choice->channel == c ? std::optional(choice->value) : std::nullopt);
    }
    // Emitted last, when choice_ and the plots already hold the new state that a receiver may
    // read.
    if (changed)
        emit choiceChanged();
}

HistogramPanel::Run HistogramPanel::runOf(Effect effect, const RunSettings &settings, const ChannelHistograms &original)
{
    Run run;
    run.effect = effect;
    // Relies on the channel constants following one another from kRed, in the order of the plots.
    for (int c = 0; c < 3; ++c) {
        run.shift[c] = channelShift(settings, kRed + c);
        run.storedRange[std::size_t(c)] = rangeOnStoredValues(settings, c);
    }
    run.brightness = settings.brightness;
    run.lowerBound = settings.lowerBound;
    run.upperBound = settings.upperBound;
    // The cut values are worked out from the original's histograms and the settings, not counted
    // in the drawn picture.
    run.clipped = clippedBySliders(original, settings);
    return run;
}

void HistogramPanel::clear()
{
    // Goes before choose(), which consults run_. Letting go of an existing choice emits
    // choiceChanged, so whatever shows its pixels learns of it.
    run_.reset();
    for (int c = 0; c < 3; ++c) {
        original[c]->setHistogram(nullptr, 0, {});
        processed[c]->setHistogram(nullptr, 0, {});
    }
    choose(std::nullopt);
    summary->setText(tr("Histogramlar bir resim çalışma alanına alınınca görünür."));
}

void HistogramPanel::showHistograms(const ChannelHistograms &originalHistograms,
                                    const std::optional<ChannelHistograms> &processedHistograms, const std::optional<Run> &run)
{
    // Stored first, because choose() tests against run_ to refuse values of a processed photo the
    // run did not draw.
    run_ = run;
    const bool range = run && describe(run->effect).uses(EffectSetting::RangeBounds);
    const bool shifted = run && describe(run->effect).uses(EffectSetting::Sliders);
    // Hatched end bars make sense only where the effect draws every adjusted colour; otherwise the
    // cut values need not be found at 0 and 255 of the processed photo.
    const bool endBarsCut = shifted && drawsEveryAdjustedColour(run->effect);
    for (int c = 0; c < 3; ++c) {
        HistogramPlot::Marks originalMarks;
        // The band where the test really looks: the stored values whose
        // adjusted value lies within the bounds.
        if (range)
            originalMarks.range = run->storedRange[std::size_t(c)];
        // Passing a pointer into the argument is enough, as the plot copies the counts.
        original[c]->setHistogram(&originalHistograms.counts[std::size_t(c)], originalHistograms.mean[std::size_t(c)], originalMarks);
        if (!processedHistograms) {
            processed[c]->setHistogram(nullptr, 0, {});
            continue;
        }
        // The processed plot marks the bounds as they were set, the original plot the stored
        // values that lead there. With a plain shift of +20, bounds of 100 and 180 stand at 80 and
        // 160 on the original.
        HistogramPlot::Marks marks;
        if (range)
            marks.range = std::pair(run->lowerBound, run->upperBound);
        if (shifted) {
            marks.shift = run->shift[c];
            // The arrow starts at the original's mean, although it is drawn on the processed plot,
            // so it can be compared with the dashed mean there.
            marks.shiftedFrom = originalHistograms.mean[std::size_t(c)];
        }
        if (endBarsCut) {
            marks.clippedAtTop = run->clipped.atTop[std::size_t(c)];
            marks.clippedAtBottom = run->clipped.atBottom[std::size_t(c)];
        }
        processed[c]->setHistogram(&processedHistograms->counts[std::size_t(c)], processedHistograms->mean[std::size_t(c)], marks);
    }
    // A choice made on the previous histograms would point at other pixels now.
    choose(std::nullopt);
    QString text = tr("%1 piksel.").arg(QLocale().toString(originalHistograms.pixels));
    if (shifted) {
        text += QLatin1Char(' ')
                + tr("Kanallara eklenen: kırmızı %1, yeşil %2, mavi %3 (parlaklık %4 ile filtreler); mor ok ortalamadan "
                     "bu kaydırmayı gösterir.")
                      .arg(signedNumber(run->shift[0]), signedNumber(run->shift[1]), signedNumber(run->shift[2]),
                           signedNumber(run->brightness));
        const QString channelNames[3] = {tr("Kırmızı"), tr("Yeşil"), tr("Mavi")};
        QStringList cuts;
        for (int c = 0; c < 3; ++c) {
            // A count of zero is false here, so only channels that really lost values are listed.
            if (const int top = run->clipped.atTop[std::size_t(c)])
                cuts << tr("%1: %2 piksel 255'te kesildi").arg(channelNames[c], QLocale().toString(top));
            if (const int bottom = run->clipped.atBottom[std::size_t(c)])
                cuts << tr("%1: %2 piksel 0'da kesildi").arg(channelNames[c], QLocale().toString(bottom));
        }
        if (!cuts.isEmpty())
            text += QLatin1Char(' ') + cuts.join(QStringLiteral("; ")) + QLatin1Char('.');
        // The cuts are listed for an effect that uses the sliders, but the hatching is explained
        // only when the plots were given it.
        if (endBarsCut && !cuts.isEmpty())
            text += QLatin1Char(' ') + tr("Taralı uç çubuklar bu kesilen değerleri sayısıyla gösterir.");
    }
    // The bounds written as the lens writes them: parted by a semicolon where
    // a decimal comma would make "[100, 180,5]" read two ways.
    if (range)
        text += QLatin1Char(' ')
                + tr("Turuncu: renk aralığı %1; en az bir kanalı burada olan piksel rengini korur. Orijinalde bant, "
                     "ayarlardan sonra bu aralığa düşen değerlerin üzerindedir.")
                      .arg(rangeBounds(run->lowerBound, run->upperBound));
    if (run && describe(run->effect).drawsOnBlackWhiteWindow)
        text += QLatin1Char(' ') + tr("İşlenmiş: ortalama kutusunun bütün resim için çizdiği gri.");
    if (!processedHistograms)
        text += QLatin1Char(' ') + tr("İşlenmiş fotoğrafın histogramı \"İŞLE\"den sonra görünür.");
    text += QLatin1Char(' ') + tr("Bir çubuğa tıklayın: o değerdeki pikseller fotoğrafta yanar.");
    summary->setText(text);
}
