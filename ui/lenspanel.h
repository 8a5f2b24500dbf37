// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "effects/laboratoryworking.h"
#include "effects/working.h"
#include "effects/workingwords.h"
#include "surface/packedcolour.h"

#include <QFrame>
#include <QHash>
#include <QSet>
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
class QVBoxLayout;
class QSpinBox;
class QScrollArea;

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
    // Its rule in one line.
    QString effectRule;
    // A slow import under way, at the shown pixel: its pass (1 the capture,
    // 2 the split); `workspace` is then the one it fills, whole only at its end.
    int importPass = 0;
    // A slow run paused or stopped: where it stands at the shown pixel.
    std::optional<RunStop> stop;
    // A slow run going on by itself: the pass it draws (erosion's), 0 for none.
    int runningPass = 0;
    // The laboratory drew the processed photo last.
    bool laboratoryDrew = false;
    // Its working at the shown pixel, the picture it read (noisy, perhaps)
    // and its rule in one line; the lens explains the pixel from these.
    struct Laboratory
    {
        LaboratoryWorking working;
        const LaboratoryPicture *picture = nullptr;
        QString rule;
    };
    std::optional<Laboratory> laboratory;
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
    // The mask over the cell, when the working reads it: how, and a note
    // (a weight and a product, a value read).
    std::optional<MaskCell::Role> role;
    QString note;
    // A step of the working under the mouse reads it.
    bool lit = false;
};

// Where the colour of the centre comes from when it is another pixel (upside
// down, mirror): an arrow from it, and the pixel itself drawn at the grid's
// edge when it lies beyond it.
struct LensArrow
{
    QPoint offset; // from the centre
    PackedColour colour = 0;
    bool known = false;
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
    void setCells(int radius, std::vector<LensCell> cells, std::optional<LensArrow> arrow = std::nullopt);
    // Lights the cells a step of the working reads, at these offsets from the centre.
    void light(const std::vector<QPoint> &offsets);
    const std::optional<LensArrow> &arrow() const { return arrow_; }
    void setValue(Value value);
    // Large print: larger digits in the same cells, for a projector.
    void setLargePrint(bool large);
    bool largePrint() const { return largePrint_; }
    // The text size the user chose, 1 the usual: the digits follow it.
    void setTextScale(double scale);
    // The most height the grid may take; 0 for no limit.
    void setHeightLimit(int pixels);
    // The width its cells are worked out for, whatever width it has; 0 for its own.
    void setCellsWidth(int pixels);
    // The pixel size of the digits the cells are written in, and of the
    // mask's notes (a weight and a product), which take two lines when one
    // would be too narrow for them at a readable size.
    int digitPixels() const;
    int notePixels() const;
    int noteLines() const;
    int radius() const { return radius_; }
    const std::vector<LensCell> &cells() const { return cells_; }
    const LensCell &cell(int dx, int dy) const { return cells_[std::size_t((dy + radius_) * side() + dx + radius_)]; }
    // What a cell's half shows as text.
    QString valueText(PackedColour colour) const;

    // Where cell (dx, dy) is drawn.
    QRect cellRect(int dx, int dy) const;
    // The pixel the centre cell shows, and the cell the keyboard stands on as
    // (column, row): the arrows move it, a screen reader reads it.
    void setCentre(QPoint at) { centre_ = at; }
    QPoint centre() const { return centre_; }
    QPoint current() const { return current_; }
    // Its bands: the value before the run, the mask's note (empty without
    // one), and the value the box shows.
    struct Bands
    {
        QRect before, note, after;
    };
    Bands bands(int dx, int dy) const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override; // in accessibility.cpp

private:
    int side() const { return 2 * radius_ + 1; }
    QPoint centre_, current_{2, 2};
    // The cells fill the width they are given, the digits fill the cells.
    struct Geometry
    {
        int cellWidth, cellHeight, digits, left;
        int notes = 0, noteLines = 1, noteHeight = 0;
        // The value drawn has a band of its own under a note.
        bool threeBands = false;
    };
    Geometry geometryFor(int width) const;
    QRect cellRectIn(const Geometry &g, int dx, int dy) const;
    Bands bandsIn(const Geometry &g, const LensCell &c, const QRect &box) const;
    // The height follows the width: the grid keeps its cells' shape.
    void followWidth();
    bool largePrint_ = false;
    int heightLimit_ = 0;
    int cellsWidth_ = 0;
    double textScale_ = 1;
    // The widest note of the cells at 100 px, on one line and split in two.
    double noteWidth_[2] = {0, 0};
    QHash<QString, std::pair<double, double>> noteWidths_;
    void measureNotes();
    // Each value's text laid out once: a lens of 49 cells writes 98 of them
    // at every pin, from a few hundred different ones.
    const QStaticText &laidOut(const QString &text, const QFont &font);
    QHash<QString, QStaticText> laidOut_;
    int laidOutPixelSize_ = 0;
    int radius_ = 2;
    std::vector<LensCell> cells_;
    std::optional<LensArrow> arrow_;
    Value value_ = Value::Red;
};

// Edge lines' strength on a bar from 0 to 255, marked at its threshold.
class StrengthBar : public QWidget
{
    Q_OBJECT
public:
    explicit StrengthBar(QWidget *parent = nullptr);
    void setStrength(int strength, int threshold);
    int strength() const { return strength_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int strength_ = 0, threshold_ = 75;
};

// The pixel size of the lens's working and formula on a screen of
// `screenHeight` lines: a 52nd of it, never below the usual size, times the
// text size the user chose.
int lensTextPixels(int screenHeight, double usualPixels, double times);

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
    QToolButton *largePrintButton;
    // Presentation mode (F11) and the lens saved as a picture.
    QToolButton *presentButton;
    QToolButton *saveLensButton;
    LensGrid *grid;
    QLabel *maskCaption;
    StrengthBar *strengthBar;
    QSpinBox *passChoice;
    QToolButton *detailsButton;
    QVBoxLayout *underGrid;
    QPlainTextEdit *working;
    // What the grid's halves, frames and hatching mean.
    static QString legend();
    // The same in one line over the lens, in view while a pixel is shown.
    QLabel *legendLine;
    // The pixel shown and its working, for presentation mode.
    QPoint shownAt() const { return shownAt_; }
    const std::optional<PixelWorking> &shownWorking() const { return shownWorking_; }
    const std::optional<LaboratoryWorking> &shownLaboratory() const { return shownLaboratory_; }

    // A widget under the grid (slow motion's bar); the grid leaves it room.
    void addUnderGrid(QWidget *widget);

    // Large print in the grid and the working: the switch.
    void setLargePrint(bool large);
    // The lens's text size, 1 the usual, in tenths from 0,8 to 3: Ctrl +
    // wheel over the grid or the working, Ctrl + and Ctrl − (Ctrl 0 the
    // usual) where the lens has the keyboard. The window keeps it.
    void setTextScale(double scale);
    double textScale() const { return textScale_; }
    static constexpr double kSmallestTextScale = 0.8, kLargestTextScale = 3.0;
    // Erosion: the grid shows what pass `pass` read, the working scrolls there.
    void showPass(int pass);
    // The working in full, or its short view: the rule, the formula, the end.
    void showDetails(bool shown);
    // The working's whole text, the details written if they were not yet.
    QString fullText();
    // The grid's height within what the panel's other lines leave.
    void fitGrid();

signals:
    void releaseAsked();
    void textScaleChanged(double scale);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The channel the mask is written for: the one the cells show.
    int maskChannel() const;
    void applyMask(const LensMask &mask);

    double workingPointSize_ = 0;
    double contentPointSize_ = 0;
    double textScale_ = 1;
    int wheelTurned_ = 0;
    // What the panel's event filter watches, besides the keys it takes.
    QSet<QObject *> watchedHere_;
    void applyTextSizes();
    QScrollArea *scroll_;
    QVBoxLayout *column_;
    QPoint shownAt_;
    std::optional<PixelWorking> shownWorking_;
    // A laboratory pixel's working, when the laboratory drew last.
    std::optional<LaboratoryWorking> shownLaboratory_;
    struct StepBlock
    {
        int block;
        std::vector<QPoint> reads; // offsets from the centre
    };
    std::vector<StepBlock> stepBlocks_;
    std::vector<int> passBlocks_;
    bool hasSummary_ = false;
    // What the details say, kept until they are first shown.
    struct DetailsToWrite
    {
        QString header, intro, effectName;
        bool reachBeyond = false;
    };
    DetailsToWrite details_;
    bool detailsWritten_ = true;
    void writeDetails();
};
