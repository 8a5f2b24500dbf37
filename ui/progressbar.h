// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "surface/progress.h"

#include <QProgressBar>

// A progress bar that the import drives: Min, Max and Value as the import
// gives them, shown as the share (Value - Min) / (Max - Min). Since the import
// runs without yielding, the bar repaints itself at once, but only when the
// percentage shown changes.
class ProgressBar : public QProgressBar, public ProgressIndicator
{
    Q_OBJECT
public:
    explicit ProgressBar(QWidget *parent = nullptr);

    void Refresh() override;
    void setBarVisible(bool visible) override;
    void setMin(float min) override;
    void setMax(float max) override;
    void setValue(float value) override;

    float Min() const { return min_; }
    float Max() const { return max_; }
    float Value() const { return value_; }

private:
    void redraw(bool repaintNow);

    float min_ = 0.0f;
    float max_ = 100.0f;
    float value_ = 0.0f;
};
