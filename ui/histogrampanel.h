// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "effects/effect.h"
#include "effects/histogram.h"

#include <QWidget>
#include <optional>
#include <vector>

class QLabel;

// One channel's distribution as a small plot: a bar for each value 0..255
// over an axis ticked 0, 64, 128, 192, 255, the mean as a dashed line, and
// on request the colour range's band, the shift a run added to the channel
// (an arrow from the mean it started from) and the bars of values the
// sliders cut at 0 and 255 with their counts. The mouse over it reads the
// count of the value under it; a click chooses that value.
class HistogramPlot : public QWidget
{
    Q_OBJECT
public:
    HistogramPlot(int channel, QWidget *parent = nullptr);

    struct Marks
    {
        // The band of the values the range test keeps, in this plot's values.
        std::optional<std::pair<double, double>> range;
        // The shift added to the channel, drawn from `shiftedFrom`.
        std::optional<int> shift;
        double shiftedFrom = 0;
        // How many values the sliders cut to 0 and to 255: their end bars
        // are drawn apart, with these counts.
        int clippedAtBottom = 0, clippedAtTop = 0;
    };
    void setHistogram(const std::array<int, 256> *counts, double mean, const Marks &marks);
    bool isEmpty() const { return !counts_; }
    double mean() const { return mean_; }
    const Marks &marks() const { return marks_; }
    int count(int value) const { return counts_ ? (*counts_)[std::size_t(value)] : 0; }

    // The value 0..255 under a widget position on the plot, or nothing.
    std::optional<int> valueAt(QPointF position) const;
    // The widget position in the middle of value v's bar.
    QPointF positionOf(int value) const;
    // What the plot reads out for the value under the mouse: "200: 1.234 piksel".
    std::optional<int> hoveredValue() const { return hovered_; }
    QString readout() const;
    // What a screen reader says of the plot: the pixels, the mean, the
    // values cut at 0 and 255 and the bar the keyboard stands on.
    QString summary() const;
    // The value chosen by a click, drawn outlined, or none.
    std::optional<int> chosenValue() const { return chosen_; }
    void setChosenValue(std::optional<int> value);
    // Where the count of the values cut at 255 (`atTop`) or at 0 is
    // written, clear of the dashed mean line; nothing when none are cut.
    std::optional<QRectF> clippedCountRect(bool atTop) const;
    // The bars taller than the scale (the fifth tallest fills the plot):
    // drawn cut, with a break at their top and the tallest one's count.
    std::vector<int> cutBars() const;
    // Where bar v is drawn; the end bars are at least kEndBarWidth wide,
    // inside the plot's frame.
    QRectF barRect(int value) const;
    static constexpr double kEndBarWidth = 3;

    QSize sizeHint() const override { return QSize(140, 100); }
    QSize minimumSizeHint() const override { return QSize(100, 76); }

signals:
    void valueClicked(int value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QRectF plotRect() const;
    // The count that fills the plot's height.
    double scaleTop() const;

    int channel_;
    std::optional<std::array<int, 256>> counts_;
    double mean_ = 0;
    Marks marks_;
    std::optional<int> hovered_, chosen_;
};

// The red, green and blue distributions of the original photo (as the
// import stored it) and of the processed one (as the last run left it;
// for "Siyah / Beyaz" the grey of the mean box over the whole picture).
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
        // The stored values the range test keeps, channel by channel.
        std::array<std::optional<std::pair<double, double>>, 3> storedRange{};
        // The values the sliders cut.
        ClippedValues clipped;
    };
    // The marks of a run of `effect` with `settings` on a picture whose stored channels count `original`.
    static Run runOf(Effect effect, const RunSettings &settings, const ChannelHistograms &original);

    // Nothing imported: empty plots and a word why.
    void clear();
    void showHistograms(const ChannelHistograms &original, const std::optional<ChannelHistograms> &processed,
                        const std::optional<Run> &run);

    // The value a click on a bar chose, to be lit in a photo: on the
    // original's plots or the processed one's, of channel 0 red, 1 green,
    // 2 blue; nothing when the choice was taken back.
    struct Choice
    {
        bool processed;
        int channel;
        int value;
    };
    std::optional<Choice> choice() const { return choice_; }
    // Nothing chosen: the photos show no lit pixels.
    void clearChoice() { choose(std::nullopt); }

    HistogramPlot *original[3];
    HistogramPlot *processed[3];
    QLabel *summary;

signals:
    void choiceChanged();

private:
    void choose(std::optional<Choice> choice);

    std::optional<Choice> choice_;
    std::optional<Run> run_;
};
