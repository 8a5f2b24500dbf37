// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "effects/laboratoryworking.h"
#include "effects/working.h"
#include "ui/lenspanel.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QShortcut;
class Windows;

// One term of a pixel's working, as the class sees it on the board: what
// it says ("89 × −⅑ = −9,9"), the cells it uses (offsets from the pinned
// pixel), and, inside a sum, the sum so far ("toplam −47,3").
struct PresentationTerm
{
    QString text;
    std::vector<QPoint> cells;
    std::optional<double> total;
    QString totalText;
    // Erosion: the pass the term belongs to (1 on), 0 elsewhere.
    int pass = 0;
    // Inside a sum: the value the term reads from its cell.
    std::optional<int> read;
};

// A pixel's working as terms, for one channel: the sums of a mask (edge
// lines' nine cells, an erosion pass's four neighbours, a laboratory grid's
// weighted cells) one term at a time with their running sum, every other
// step of the working as one term. The numbers are the working's; only the
// running sum is added up here, and it ends at the working's own sum.
struct PresentationWorking
{
    QString heading;
    std::vector<PresentationTerm> terms;
};
PresentationWorking presentationWorking(const PixelWorking &working, QPoint at, int channel, const QString &effectName);
PresentationWorking presentationWorking(const LaboratoryWorking &working, QPoint at, int channel);

// What presentation mode shows: the lens grid's cells as the lens paints
// them, the value they are written in, and the working as terms.
struct PresentationContent
{
    QPoint at;
    int radius = 2;
    std::vector<LensCell> cells;
    std::optional<LensArrow> arrow;
    // A cell's half as text, as the lens writes it (a channel, or the packed colour).
    std::function<QString(PackedColour)> valueText;
    PresentationWorking working;
    // Erosion: the working, for the grid to show each pass's notes.
    std::optional<PixelWorking> erosion;
    int channel = 0;
};

// The pinned pixel's grid and its working, the whole screen large: → and
// Space step one term on, lighting the cells it uses and keeping the
// running sum, ← steps back, Esc closes. A tap on the right half steps on,
// on the left half back.
class PresentationView : public QWidget
{
    Q_OBJECT
public:
    explicit PresentationView(PresentationContent content, QWidget *parent = nullptr);

    const PresentationContent &content() const { return content_; }
    // The term shown last: -1 before the first.
    int step() const { return step_; }
    void setStep(int step);
    void next() { setStep(step_ + 1); }
    void back() { setStep(step_ - 1); }
    // The cells the term shown lights, as offsets from the centre.
    const std::vector<QPoint> &litCells() const;

    // A slide: every term listed beside the grid with its running sum, no
    // term lit, no keys at the foot.
    void setSlide(bool slide);
    bool slide() const { return slide_; }

    // Where cell (dx, dy) is drawn, and the pixel size of its digits.
    QRect cellRect(int dx, int dy) const;
    int digitPixels() const;

signals:
    void closed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct Geometry
    {
        QRect title, grid, terms, footer;
        int cell = 0, digits = 0;
    };
    Geometry geometry() const;
    void paintGrid(QPainter &painter, const Geometry &g);
    void paintTerms(QPainter &painter, const Geometry &g);
    // The notes of the mask for the pass the term shown belongs to.
    void showPassOf(int step);

    PresentationContent content_;
    std::vector<MaskCell> notes_;
    int notesPass_ = -1;
    int step_ = -1;
    bool slide_ = false;
};

// The lens as a picture for a slide: the grid and the whole working, as
// presentation mode draws them at `size`.
QImage lensPicture(const PresentationContent &content, QSize size = QSize(1920, 1080));

// What the lens shows now, as presentation mode takes it; nothing when no
// pixel is pinned.
std::optional<PresentationContent> presentationContent(const LensPanel &lens, const QString &effectName);

// Presentation mode and the lens's picture, from the lens panel's buttons
// and F11 in the main window.
class PresentationMode : public QObject
{
    Q_OBJECT
public:
    PresentationMode(LensPanel &lens, Windows &windows, QWidget *mainWindow, std::function<QString()> effectName,
                     QObject *parent = nullptr);
    ~PresentationMode() override;

    // Full screen on the main window's screen; a notice when no pixel is pinned.
    void open();
    PresentationView *view() const { return view_; }
    // "Merceği resim olarak kaydet": a PNG through the save dialog.
    void saveLens();

signals:
    void notice(const QString &text);

private:
    LensPanel &lens_;
    Windows &windows_;
    QWidget *mainWindow_;
    std::function<QString()> effectName_;
    PresentationView *view_ = nullptr;
};
