#pragma once

#include "effects/effect.h"
#include "effects/histogram.h"

#include <QWidget>
#include <optional>

class QLabel;

// One channel's distribution as a small plot: a bar for each value 0..255,
// the mean as a dashed line, and on request the colour range's bounds and
// the shift a run added to the channel, as an arrow from the mean it
// started from.
class HistogramPlot : public QWidget
{
    Q_OBJECT
public:
    HistogramPlot(int channel, QWidget *parent = nullptr);

    struct Marks
    {
        std::optional<std::pair<double, double>> range;
        // The shift added to the channel, drawn from `shiftedFrom`.
        std::optional<int> shift;
        double shiftedFrom = 0;
    };
    void setHistogram(const std::array<int, 256> *counts, double mean, const Marks &marks);
    bool isEmpty() const { return !counts_; }
    double mean() const { return mean_; }
    const Marks &marks() const { return marks_; }

    QSize sizeHint() const override { return QSize(140, 64); }
    QSize minimumSizeHint() const override { return QSize(100, 44); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int channel_;
    std::optional<std::array<int, 256>> counts_;
    double mean_ = 0;
    Marks marks_;
};

// The red, green and blue distributions of the original photo (as the
// import stored it) and of the processed one (as the last run left it).
class HistogramPanel : public QWidget
{
    Q_OBJECT
public:
    explicit HistogramPanel(QWidget *parent = nullptr);

    // What the last run did with the sliders and the bounds, for the marks.
    struct Run
    {
        Effect effect = Effect::Positive;
        int shift[3] = {0, 0, 0};
        int brightness = 0;
        double lowerBound = 0, upperBound = 0;
    };
    // Nothing imported: empty plots and a word why.
    void clear();
    void showHistograms(const ChannelHistograms &original, const std::optional<ChannelHistograms> &processed,
                        const std::optional<Run> &run);

    HistogramPlot *original[3];
    HistogramPlot *processed[3];
    QLabel *summary;
};
