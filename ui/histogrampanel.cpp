#include "ui/histogrampanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

const QColor kChannelColours[3] = {QColor(200, 30, 30), QColor(30, 140, 30), QColor(30, 60, 200)};

QString signedNumber(int v)
{
    return v > 0 ? QStringLiteral("+%1").arg(v) : QString::number(v);
}

} // namespace

HistogramPlot::HistogramPlot(int channel, QWidget *parent) : QWidget(parent), channel_(channel)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void HistogramPlot::setHistogram(const std::array<int, 256> *counts, double mean, const Marks &marks)
{
    if (counts)
        counts_ = *counts;
    else
        counts_.reset();
    mean_ = mean;
    marks_ = marks;
    update();
}

void HistogramPlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF plot = QRectF(rect()).adjusted(1, 1, -1, -12);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QColor(160, 160, 160));
    painter.drawRect(plot);
    if (!counts_)
        return;
    const auto xOf = [&](double v) { return plot.left() + (v + 0.5) * plot.width() / 256.0; };
    // The colour range's bounds: the values that keep their colour, shaded.
    if (marks_.range) {
        const double lower = std::clamp(marks_.range->first, -0.5, 255.5);
        const double upper = std::clamp(marks_.range->second, -0.5, 255.5);
        if (lower <= upper)
            painter.fillRect(QRectF(QPointF(xOf(lower), plot.top()), QPointF(xOf(upper), plot.bottom())),
                             QColor(255, 220, 120, 110));
        painter.setPen(QPen(QColor(200, 120, 0), 1));
        for (const double bound : {lower, upper})
            painter.drawLine(QPointF(xOf(bound), plot.top()), QPointF(xOf(bound), plot.bottom()));
    }
    // The bars, on a scale that lets a few spikes (the flat areas of a
    // drawing) not flatten the rest: the fifth tallest bar fills the plot,
    // the taller ones are cut.
    std::array<int, 256> sorted = *counts_;
    std::nth_element(sorted.begin(), sorted.begin() + 4, sorted.end(), std::greater<int>());
    const double top = std::max({1, sorted[4], *std::max_element(sorted.begin(), sorted.begin() + 4) / 8});
    QPainterPath bars;
    bars.moveTo(plot.bottomLeft());
    for (int v = 0; v < 256; ++v) {
        const double h = std::min(1.0, (*counts_)[std::size_t(v)] / top) * plot.height();
        const double left = plot.left() + v * plot.width() / 256.0, right = plot.left() + (v + 1) * plot.width() / 256.0;
        bars.lineTo(left, plot.bottom() - h);
        bars.lineTo(right, plot.bottom() - h);
    }
    bars.lineTo(plot.bottomRight());
    bars.closeSubpath();
    QColor fill = kChannelColours[channel_];
    fill.setAlpha(170);
    painter.fillPath(bars, fill);
    // The mean, dashed, with its value below the plot.
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawLine(QPointF(xOf(mean_), plot.top()), QPointF(xOf(mean_), plot.bottom()));
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, plot.bottom() + 1, width(), 11), Qt::AlignLeft | Qt::AlignVCenter,
                     tr("ort. %1").arg(QLocale().toString(mean_, 'f', 1)));
    // The shift a run added: an arrow from the mean it started from.
    if (marks_.shift && *marks_.shift != 0) {
        const double from = xOf(marks_.shiftedFrom), to = xOf(std::clamp(marks_.shiftedFrom + *marks_.shift, 0.0, 255.0));
        const double y = plot.top() + 6;
        painter.setPen(QPen(QColor(120, 0, 160), 2));
        painter.drawLine(QPointF(from, y), QPointF(to, y));
        const double head = to > from ? -4 : 4;
        painter.drawLine(QPointF(to, y), QPointF(to + head, y - 3));
        painter.drawLine(QPointF(to, y), QPointF(to + head, y + 3));
        painter.drawText(QRectF(0, plot.bottom() + 1, width() - 2, 11), Qt::AlignRight | Qt::AlignVCenter,
                         signedNumber(*marks_.shift));
    }
}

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
        original[c]->setToolTip(tips[c]);
        processed[c]->setToolTip(tips[c]);
        grid->addWidget(original[c], c + 1, 1);
        grid->addWidget(processed[c], c + 1, 2);
        grid->setRowStretch(c + 1, 1);
    }
    summary = new QLabel;
    summary->setObjectName(QStringLiteral("histogramSummary"));
    summary->setWordWrap(true);
    grid->addWidget(summary, 4, 0, 1, 3);
    clear();
}

void HistogramPanel::clear()
{
    for (int c = 0; c < 3; ++c) {
        original[c]->setHistogram(nullptr, 0, {});
        processed[c]->setHistogram(nullptr, 0, {});
    }
    summary->setText(tr("Histogramlar bir resim çalışma alanına alınınca görünür."));
}

void HistogramPanel::showHistograms(const ChannelHistograms &originalHistograms,
                                    const std::optional<ChannelHistograms> &processedHistograms, const std::optional<Run> &run)
{
    const bool range = run && describe(run->effect).uses(EffectSetting::RangeBounds);
    const bool shifted = run && describe(run->effect).uses(EffectSetting::Sliders);
    for (int c = 0; c < 3; ++c) {
        HistogramPlot::Marks originalMarks;
        if (range)
            originalMarks.range = std::pair(run->lowerBound, run->upperBound);
        original[c]->setHistogram(&originalHistograms.counts[std::size_t(c)], originalHistograms.mean[std::size_t(c)],
                                  originalMarks);
        if (!processedHistograms) {
            processed[c]->setHistogram(nullptr, 0, {});
            continue;
        }
        HistogramPlot::Marks marks = originalMarks;
        if (shifted) {
            marks.shift = run->shift[c];
            marks.shiftedFrom = originalHistograms.mean[std::size_t(c)];
        }
        processed[c]->setHistogram(&processedHistograms->counts[std::size_t(c)], processedHistograms->mean[std::size_t(c)],
                                   marks);
    }
    QString text = tr("%1 piksel.").arg(QLocale().toString(originalHistograms.pixels));
    if (shifted)
        text += QLatin1Char(' ')
                + tr("Kanallara eklenen: kırmızı %1, yeşil %2, mavi %3 (parlaklık %4 ile filtreler); mor ok ortalamadan "
                     "bu kaydırmayı gösterir, 0 ile 255'te kesilen değerler uçlarda toplanır.")
                      .arg(signedNumber(run->shift[0]), signedNumber(run->shift[1]), signedNumber(run->shift[2]),
                           signedNumber(run->brightness));
    if (range)
        text += QLatin1Char(' ') + tr("Turuncu: renk aralığı [%1, %2]; en az bir kanalı burada olan piksel rengini korur.")
                                       .arg(QLocale().toString(run->lowerBound, 'g', 15), QLocale().toString(run->upperBound, 'g', 15));
    if (!processedHistograms)
        text += QLatin1Char(' ') + tr("İşlenmiş fotoğrafın histogramı \"İŞLE\"den sonra görünür.");
    summary->setText(text);
}
