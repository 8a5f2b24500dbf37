// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "ui/progressbar.h"

#include <algorithm>
#include <cmath>

// Shows a float value within a float range as a whole percentage on a bar fixed at 0 to 100. The
// setters store their number and go through redraw, where only a new value may repaint at once.
ProgressBar::ProgressBar(QWidget *parent) : QProgressBar(parent)
{
    QProgressBar::setRange(0, 100);
    QProgressBar::setValue(0);
    setTextVisible(false);
}

void ProgressBar::Refresh()
{
    repaint();
}

void ProgressBar::setBarVisible(bool visible)
{
    QProgressBar::setVisible(visible);
}

void ProgressBar::setMin(float min)
{
    min_ = min;
    redraw(false);
}

void ProgressBar::setMax(float max)
{
    max_ = max;
    redraw(false);
}

void ProgressBar::setValue(float value)
{
    value_ = value;
    redraw(true);
}

void ProgressBar::redraw(bool repaintNow)
{
    const float span = max_ - min_;
    // An empty or reversed range counts as 0 percent, which avoids dividing by zero. Within 0 to
    // 200, 150 gives 75.
    const float share = span > 0 ? (value_ - min_) / span : 0.0f;
    const int percent = int(std::lround(std::clamp(share, 0.0f, 1.0f) * 100.0f));
    if (percent == QProgressBar::value())
        return;
    QProgressBar::setValue(percent);
    if (repaintNow && isVisible())
        repaint();
}
