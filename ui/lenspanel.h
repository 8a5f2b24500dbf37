// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "surface/packedcolour.h"

#include <QFrame>
#include <QHash>
#include <QStaticText>
#include <QPoint>
#include <QString>
#include <optional>
#include <vector>

class ImageWorkspace;
class PictureSurface;
class RunWorking;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QToolButton;

// Where the lens reads a pixel's numbers: the original photo's box, the box
// the last run drew into, the workspace, and the last run's working (null
// when nothing has been run on the imported picture).
struct LensSources
{
    const PictureSurface *original = nullptr;
    const PictureSurface *processed = nullptr;
    const ImageWorkspace *workspace = nullptr;
    bool workspaceHoldsOriginal = false;
    const RunWorking *working = nullptr;
    // The caption of the last run's effect, as its option button shows it.
    QString effectName;
    // A slow import under way, at the shown pixel: its pass (1 the capture,
    // 2 the split); `workspace` is then the one it fills, whole only at its end.
    int importPass = 0;
};

// One cell of the lens: the pixel before the run (what the run reads) and
// after it (what the box shows).
struct LensCell
{
    enum class Before { Captured, NotCaptured, Outside };
    Before before = Before::Outside;
    PackedColour beforeColour = 0;
    std::optional<PackedColour> after;
    bool inReach = false;
};

// The magnified neighbourhood: a square of cells around the pinned pixel,
// each split into its value before the run (top) and after it (bottom).
class LensGrid : public QWidget
{
    Q_OBJECT
public:
    explicit LensGrid(QWidget *parent = nullptr);

    enum class Value { Red, Green, Blue, Packed };
    // `cells` row after row, (2 radius + 1) squared of them.
    void setCells(int radius, std::vector<LensCell> cells);
    void setValue(Value value);
    int radius() const { return radius_; }
    const std::vector<LensCell> &cells() const { return cells_; }
    const LensCell &cell(int dx, int dy) const { return cells_[std::size_t((dy + radius_) * side() + dx + radius_)]; }
    // What a cell's half shows as text.
    QString valueText(PackedColour colour) const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int side() const { return 2 * radius_ + 1; }
    // Each value's text laid out once: a lens of 49 cells writes 98 of them
    // at every pin, from a few hundred different ones.
    const QStaticText &laidOut(const QString &text);
    QHash<QString, QStaticText> laidOut_;
    int laidOutPixelSize_ = 0;
    int radius_ = 2;
    std::vector<LensCell> cells_;
    Value value_ = Value::Red;
};

// The teaching lens: the pinned pixel's neighbourhood before and after the
// last run, its colour in base 2, and how the run reached it, step by step.
class LensPanel : public QFrame
{
    Q_OBJECT
public:
    explicit LensPanel(QWidget *parent = nullptr);

    void showPixel(QPoint at, const LensSources &sources);
    // No pixel pinned: the panel says how to pin one.
    void clearPixel();

    QLabel *title;
    QComboBox *valueChoice;
    QToolButton *releaseButton;
    LensGrid *grid;
    QPlainTextEdit *working;
    // What the grid's halves, frames and hatching mean.
    static QString legend();

signals:
    void releaseAsked();
};
