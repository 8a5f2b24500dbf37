// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "ui/lenspanel.h"

#include "effects/effectwords.h"
#include "effects/working.h"
#include "effects/lenssquare.h"
#include "effects/laboratorywords.h"
#include "surface/picturesurface.h"
#include "surface/qtpicture.h"
#include "ui/accessibility.h"
#include "ui/pixelpanel.h"
#include "workspace/workspace.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <QWheelEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// The working's lines of the short view.
constexpr int kSummary = 2;

// A cell is as wide as the panel lets the square be, up to this; it was
// 40 x 28 with 9 px digits, unreadable from the back of a classroom.
constexpr int kWidestCell = 200, kNarrowestCell = 30;
// The smallest digits the grid writes, in pixels: readable on a school laptop.
constexpr int kSmallestDigits = 11;

QColor shown(PackedColour colour)
{
    return QColor(redOf(colour), greenOf(colour), blueOf(colour));
}

// Black or white, whichever reads better on the colour.
QColor textOn(PackedColour colour)
{
    return inkOn(shown(colour));
}

} // namespace

LensGrid::LensGrid(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("lensGrid"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Mercek ızgarası"));
}

void LensGrid::setCells(int radius, std::vector<LensCell> cells, std::optional<LensArrow> arrow)
{
    if (radius != radius_)
        current_ = QPoint(radius, radius);
    radius_ = radius;
    cells_ = std::move(cells);
    arrow_ = arrow;
    measureNotes();
    followWidth();
    update();
}

namespace {

// A note in two lines: the weight over the product ("×−⅑" over "= -27,8"),
// else split at its last space ("123" over "×¼").
QStringList noteInLines(const QString &note, int lines)
{
    const qsizetype equals = note.indexOf(QStringLiteral(" = "));
    const qsizetype space = equals > 0 ? equals : note.lastIndexOf(u' ');
    if (lines < 2 || space <= 0)
        return {note};
    return {note.left(space), note.mid(space + 1)};
}

QFont noteFont(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

} // namespace

void LensGrid::measureNotes()
{
    noteWidth_[0] = noteWidth_[1] = 0;
    // Each note measured once at 100 px: a pin sets its cells twice, and
    // the notes of one effect are few.
    if (noteWidths_.size() > 2000)
        noteWidths_.clear();
    std::optional<QFontMetricsF> metrics;
    for (const LensCell &c : cells_) {
        if (c.note.isEmpty())
            continue;
        auto found = noteWidths_.find(c.note);
        if (found == noteWidths_.end()) {
            if (!metrics)
                metrics.emplace(noteFont(font(), 100));
            double split = 0;
            for (const QString &line : noteInLines(c.note, 2))
                split = std::max(split, metrics->horizontalAdvance(line));
            found = noteWidths_.insert(c.note, {metrics->horizontalAdvance(c.note), split});
        }
        noteWidth_[0] = std::max(noteWidth_[0], found->first);
        noteWidth_[1] = std::max(noteWidth_[1], found->second);
    }
}

void LensGrid::light(const std::vector<QPoint> &offsets)
{
    bool changed = false;
    for (int dy = -radius_; dy <= radius_ && !cells_.empty(); ++dy)
        for (int dx = -radius_; dx <= radius_; ++dx) {
            LensCell &c = cells_[std::size_t((dy + radius_) * side() + dx + radius_)];
            const bool lit = std::find(offsets.begin(), offsets.end(), QPoint(dx, dy)) != offsets.end();
            changed = changed || c.lit != lit;
            c.lit = lit;
        }
    if (changed)
        update();
}

void LensGrid::setLargePrint(bool large)
{
    largePrint_ = large;
    followWidth();
    update();
}

void LensGrid::followWidth()
{
    const int height = cells_.empty() ? 0 : heightForWidth(width());
    if (height != this->height() || minimumHeight() != height)
        setFixedHeight(height);
}

void LensGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    followWidth();
}

void LensGrid::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Another font: the notes are measured again.
    if (event->type() == QEvent::FontChange) {
        noteWidths_.clear();
        measureNotes();
        followWidth();
    }
}

void LensGrid::setTextScale(double scale)
{
    textScale_ = scale;
    followWidth();
    update();
}

void LensGrid::setCellsWidth(int pixels)
{
    if (pixels == cellsWidth_)
        return;
    cellsWidth_ = pixels;
    followWidth();
    update();
}

void LensGrid::setHeightLimit(int pixels)
{
    if (pixels == heightLimit_)
        return;
    heightLimit_ = pixels;
    followWidth();
    update();
}

LensGrid::Geometry LensGrid::geometryFor(int width) const
{
    Geometry g;
    // The cells are worked out for the width the panel gives them, not the
    // width the grid has: that one changes as the panel's scroll bar comes
    // and goes, and a grid that grew with it would make the bar come and go.
    const int cellsWidth = cellsWidth_ > 0 ? cellsWidth_ : width;
    g.cellWidth = std::clamp((cellsWidth - 1) / side(), kNarrowestCell, kWidestCell);
    // Within the height the panel leaves the grid, if it says.
    const int tallest = heightLimit_ > 0 ? std::max(1, (heightLimit_ - 1) / side()) : 1 << 20;
    // Three digits take about 1.8 times the pixel size, a packed colour's six
    // about 3.6: the digits as large as the cell lets them, larger still in
    // large print, never below the smallest readable size. A half of a cell
    // takes about 1.4 times the digits' size.
    const double perDigits = value_ == Value::Packed ? 4.0 : 3.2;
    const double wanted = g.cellWidth / perDigits * (largePrint_ ? 1.35 : 1.0) * textScale_;
    const double fits = (g.cellWidth - 4) / (value_ == Value::Packed ? 3.7 : 1.9);
    // Large print is for the back of the room: the width alone bounds it,
    // and the panel scrolls where it is short.
    const double fitsHeight = largePrint_ || textScale_ > 1 ? 1 << 20 : (tallest - 2) / 2.5;
    g.digits = std::max(kSmallestDigits, int(std::min({wanted, fits, fitsHeight})));
    g.cellHeight = std::max(int(g.digits * 2.5) + 2, std::min(g.cellWidth * 3 / 5, tallest));
    g.left = std::max(0, (width - side() * g.cellWidth) / 2);
    // The mask's notes as large as the digits where the cell's width lets
    // them, never below the smallest readable size: in two lines when one
    // would be narrower, and the cells taller for them.
    if (noteWidth_[0] > 0) {
        const double room = g.cellWidth - 6;
        // One line while it is as large as the digits or a projector's 14 px.
        const int oneLine = std::min(g.digits, int(room * 100 / noteWidth_[0]));
        const int twoLines = std::min(g.digits, int(room * 100 / noteWidth_[1]));
        if (oneLine >= std::min(g.digits, 14) || twoLines <= oneLine) {
            g.notes = std::max(kSmallestDigits, oneLine);
        } else {
            g.noteLines = 2;
            g.notes = std::max(kSmallestDigits, twoLines);
        }
        // Within the height the panel leaves, the notes and then the digits
        // give way, down to the smallest readable size; large print lets the
        // grid grow past it and the panel scroll.
        // A cell with a note has three bands, the value before, the note
        // and the value drawn, which the note then does not hide, where the
        // height the panel leaves lets them be as large as the digits; else
        // the note stands over the value drawn. Within that height the notes
        // and then the digits give way, down to the smallest readable size;
        // large print lets the grid grow past it and the panel scroll.
        const auto needed = [&g] {
            g.noteHeight = g.noteLines * int(std::ceil(g.notes * 1.2)) + 2;
            return (g.threeBands ? 2 : 1) * int(std::ceil(g.digits * 1.3)) + g.noteHeight + 2;
        };
        g.threeBands = true;
        if (!largePrint_ && needed() > std::max(tallest, g.cellHeight))
            g.threeBands = false;
        needed();
        while ((g.noteLines > 1 || g.threeBands) && !largePrint_ && needed() > tallest
               && (g.notes > kSmallestDigits || g.digits > kSmallestDigits)) {
            if (g.notes > kSmallestDigits)
                --g.notes;
            else
                --g.digits;
        }
        if (g.noteLines > 1 || g.threeBands)
            g.cellHeight = std::max(g.cellHeight, needed());
    }
    return g;
}

int LensGrid::notePixels() const
{
    return geometryFor(width()).notes;
}

int LensGrid::noteLines() const
{
    return geometryFor(width()).noteLines;
}

QRect LensGrid::cellRect(int dx, int dy) const
{
    return cellRectIn(geometryFor(width()), dx, dy);
}

int LensGrid::digitPixels() const
{
    return geometryFor(width()).digits;
}

void LensGrid::setValue(Value value)
{
    value_ = value;
    followWidth();
    update();
}

QString LensGrid::valueText(PackedColour colour) const
{
    switch (value_) {
    case Value::Red:
        return QString::number(redOf(colour));
    case Value::Green:
        return QString::number(greenOf(colour));
    case Value::Blue:
        return QString::number(blueOf(colour));
    case Value::Packed:
        return QString::number(quint32(colour), 16).toUpper().rightJustified(6, u'0');
    }
    return QString();
}

const QStaticText &LensGrid::laidOut(const QString &text, const QFont &font)
{
    auto found = laidOut_.find(text);
    if (found == laidOut_.end()) {
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.setPerformanceHint(QStaticText::AggressiveCaching);
        // Laid out in the font it is drawn in: unprepared, its size would be
        // the application font's, and a new value would be centred by that
        // larger size, up and to the left, until the next paint.
        laid.prepare(QTransform(), font);
        found = laidOut_.insert(text, laid);
    }
    return *found;
}

QSize LensGrid::sizeHint() const
{
    const Geometry g = geometryFor(side() * 48 + 1);
    return QSize(side() * g.cellWidth + 1, side() * g.cellHeight + 1);
}

int LensGrid::heightForWidth(int width) const
{
    return side() * geometryFor(width).cellHeight + 1;
}

void LensGrid::paintEvent(QPaintEvent *)
{
    if (cells_.empty())
        return;
    QPainter painter(this);
    const Geometry g = geometryFor(width());
    const int cellWidth = g.cellWidth, cellHeight = g.cellHeight, left = g.left;
    QFont font = painter.font();
    font.setPixelSize(g.digits);
    font.setStyleStrategy(QFont::PreferNoShaping);
    painter.setFont(font);
    if (laidOut_.size() > 2000 || laidOutPixelSize_ != font.pixelSize()) {
        laidOut_.clear();
        laidOutPixelSize_ = font.pixelSize();
    }
    // A text centred in a rectangle, from its laid-out form.
    const auto write = [&](const QRect &where, const QString &text) {
        const QStaticText &laid = laidOut(text, font);
        const QSizeF size = laid.size();
        painter.drawStaticText(QPointF(where.center().x() + 1 - size.width() / 2, where.center().y() + 1 - size.height() / 2), laid);
    };
    for (int dy = -radius_; dy <= radius_; ++dy)
        for (int dx = -radius_; dx <= radius_; ++dx) {
            const LensCell &c = cell(dx, dy);
            const QRect box(left + (dx + radius_) * cellWidth, (dy + radius_) * cellHeight, cellWidth, cellHeight);
            // Before the run on top, what the box shows at the bottom, and
            // between them a note of the mask: both values stay in view.
            const Bands b = bandsIn(g, c, box);
            const QRect top = b.before;
            const QRect bottom = b.note.isNull() ? b.after : b.note.united(b.after);
            // Before the run: what the workspace holds, hatched where the
            // cell is not of the picture; nothing outside the workspace.
            if (c.before == LensCell::Before::Outside) {
                painter.fillRect(top, QBrush(QColor(160, 160, 160), Qt::BDiagPattern));
                painter.setPen(Qt::black);
                write(top, QStringLiteral("—"));
            } else {
                painter.fillRect(top, shown(c.beforeColour));
                if (c.before == LensCell::Before::NotCaptured)
                    painter.fillRect(top, QBrush(QColor(128, 128, 128, 200), Qt::BDiagPattern));
                painter.setPen(textOn(c.beforeColour));
                write(top, valueText(c.beforeColour));
            }
            // After the run: what the box shows, its value written under a
            // note too where the note has a band of its own.
            const bool afterWritten = c.note.isEmpty() || b.note != b.after;
            if (c.after) {
                painter.fillRect(bottom, shown(*c.after));
                painter.setPen(textOn(*c.after));
                if (afterWritten)
                    write(b.after, valueText(*c.after));
            } else {
                painter.fillRect(bottom, QBrush(QColor(160, 160, 160), Qt::BDiagPattern));
                painter.setPen(Qt::black);
                write(b.after, QStringLiteral("—"));
            }
            painter.setPen(QColor(96, 96, 96));
            painter.drawRect(box.adjusted(0, 0, -1, -1));
            painter.setPen(QPen(QColor(96, 96, 96), 1, Qt::DotLine));
            painter.drawLine(top.bottomLeft() + QPoint(1, 0), top.bottomRight() - QPoint(1, 0));
            // The frames keep to the cell's edge, clear of the digits.
            if (c.inReach) {
                painter.setPen(QPen(QColor(255, 120, 0), 2));
                painter.drawRect(QRectF(box).adjusted(1, 1, -1, -1));
            }
            if (dx == 0 && dy == 0) {
                painter.setPen(QPen(Qt::white, 2));
                painter.drawRect(QRectF(box).adjusted(1, 1, -1, -1));
                painter.setPen(QPen(Qt::black, 1));
                painter.drawRect(box.adjusted(0, 0, -1, -1));
            }
            // The mask: how the rule reads the cell, and its note.
            const bool renewed = c.role && *c.role == MaskCell::Role::Renewed;
            if (c.role) {
                switch (*c.role) {
                case MaskCell::Role::Read:
                case MaskCell::Role::Renewed:
                    break; // on the note's plate
                case MaskCell::Role::Footprint:
                    painter.setPen(QPen(QColor(30, 90, 220), 2, Qt::DashLine));
                    painter.drawRect(box.adjusted(3, 3, -3, -3));
                    break;
                case MaskCell::Role::Source:
                    painter.setPen(QPen(QColor(200, 0, 160), 2));
                    painter.drawRect(QRectF(box).adjusted(1, 1, -1, -1));
                    break;
                }
            }
            if (!c.note.isEmpty()) {
                // The note in its band: the weight and the product, or the
                // value a pass read, on a plate no wider than its text, so
                // that the colour the box shows stays in view beside it. A
                // neighbour this pass renewed already is read from a green
                // plate: the value read is the one renewed.
                const QFont notes = noteFont(font, g.notes);
                const QString text = noteInLines(c.note, g.noteLines).join(u'\n');
                const QRect plate = QFontMetrics(notes)
                                        .boundingRect(b.note, Qt::AlignCenter, text)
                                        .adjusted(-3, 0, 3, 0)
                                        .intersected(b.note.adjusted(3, 0, -3, 0));
                painter.fillRect(plate, renewed ? QColor(150, 235, 170) : QColor(255, 255, 255, 235));
                if (renewed) {
                    painter.setPen(QPen(QColor(0, 140, 60), 2));
                    painter.drawRect(QRectF(plate).adjusted(1, 1, -1, -1));
                }
                painter.setFont(notes);
                painter.setPen(Qt::black);
                painter.drawText(b.note, Qt::AlignCenter, text);
                painter.setFont(font);
            }
            if (c.lit) {
                painter.setPen(QPen(QColor(255, 200, 0), 4));
                painter.drawRect(box.adjusted(2, 2, -3, -3));
            }
            if (hasFocus() && current_ == QPoint(dx + radius_, dy + radius_))
                drawKeyboardMark(painter, box);
        }
    // Upside down and mirror: an arrow from the source; a source beyond the
    // square is drawn at its edge, in its direction, with its place.
    if (arrow_) {
        const QPoint to = cellRectIn(g, 0, 0).center();
        QPoint offset = arrow_->offset;
        QRect from;
        const bool inside = std::abs(offset.x()) <= radius_ && std::abs(offset.y()) <= radius_;
        if (inside) {
            from = cellRectIn(g, offset.x(), offset.y());
        } else {
            const QPoint edge(std::clamp(offset.x(), -radius_, radius_), std::clamp(offset.y(), -radius_, radius_));
            from = cellRectIn(g, edge.x(), edge.y()).adjusted(2, 2, -2, -2);
            painter.fillRect(from, shown(arrow_->colour));
            painter.setPen(textOn(arrow_->colour));
            write(from.adjusted(0, 0, 0, -from.height() / 2), valueText(arrow_->colour));
            QFont small = font;
            small.setPixelSize(kSmallestDigits);
            painter.setFont(small);
            painter.drawText(
                from.adjusted(0, from.height() / 2, 0, 0), Qt::AlignCenter,
                QStringLiteral("%1, %2").arg(offset.x() > 0 ? QStringLiteral("+%1").arg(offset.x()) : QString::number(offset.x()),
                                             offset.y() > 0 ? QStringLiteral("+%1").arg(offset.y()) : QString::number(offset.y())));
            painter.setFont(font);
            painter.setPen(QPen(QColor(200, 0, 160), 3));
            painter.drawRect(from);
        }
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF a = from.center(), b = to;
        const QLineF line(a, b);
        if (line.length() > 4) {
            painter.setPen(QPen(QColor(200, 0, 160), 3));
            const QLineF shortened(a, line.pointAt(1 - std::min(0.45, 12 / line.length())));
            painter.drawLine(shortened);
            QLineF head(shortened.p2(), shortened.p1());
            head.setLength(10);
            head.setAngle(head.angle() + 25);
            painter.drawLine(head);
            head.setAngle(head.angle() - 50);
            painter.drawLine(head);
        }
    }
}

LensGrid::Bands LensGrid::bandsIn(const Geometry &g, const LensCell &c, const QRect &box) const
{
    Bands bands;
    if (c.note.isEmpty() || !g.threeBands) {
        // A note in two lines takes the room under the value before it.
        const int topHeight = !c.note.isEmpty() && g.noteLines > 1 ? box.height() - g.noteHeight : box.height() / 2;
        bands.before = QRect(box.left(), box.top(), box.width(), topHeight);
        bands.after = QRect(box.left(), bands.before.bottom() + 1, box.width(), box.height() - bands.before.height());
        if (!c.note.isEmpty())
            bands.note = bands.after;
        return bands;
    }
    const int valueHeight = (box.height() - g.noteHeight) / 2;
    bands.before = QRect(box.left(), box.top(), box.width(), valueHeight);
    bands.note = QRect(box.left(), bands.before.bottom() + 1, box.width(), g.noteHeight);
    bands.after = QRect(box.left(), bands.note.bottom() + 1, box.width(), box.bottom() - bands.note.bottom());
    return bands;
}

LensGrid::Bands LensGrid::bands(int dx, int dy) const
{
    const Geometry g = geometryFor(width());
    return bandsIn(g, cell(dx, dy), cellRectIn(g, dx, dy));
}

QRect LensGrid::cellRectIn(const Geometry &g, int dx, int dy) const
{
    return QRect(g.left + (dx + radius_) * g.cellWidth, (dy + radius_) * g.cellHeight, g.cellWidth, g.cellHeight);
}

StrengthBar::StrengthBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("lensStrength"));
    setFixedHeight(22);
}

void StrengthBar::setStrength(int strength, int threshold)
{
    strength_ = strength;
    threshold_ = threshold;
    update();
}

void StrengthBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect bar = rect().adjusted(1, 4, -2, -5);
    painter.fillRect(bar, QColor(235, 235, 235));
    // A strength below 0 (the responses pull down) leaves the bar empty.
    const int filled = bar.width() * std::clamp(strength_, 0, 255) / 255;
    painter.fillRect(QRect(bar.left(), bar.top(), filled, bar.height()), strength_ >= threshold_ ? Qt::black : QColor(160, 160, 160));
    painter.setPen(Qt::black);
    painter.drawRect(bar);
    // The threshold: at 75 and above the pixel turns black.
    const int mark = bar.left() + bar.width() * threshold_ / 255;
    painter.setPen(QPen(QColor(220, 0, 0), 2));
    painter.drawLine(mark, 0, mark, height());
    // Its number darker, to be read on the panel (4.5 : 1 at least).
    painter.setPen(QColor(180, 0, 0));
    painter.drawText(QRect(mark + 3, 0, 40, height()), Qt::AlignVCenter, QString::number(threshold_));
}

QString LensPanel::legend()
{
    return tr("Her hücrenin üstü çalıştırmadan önce çalışma alanındaki değer, altı sonra kutunun gösterdiği; "
              "erozyonun geçişleri yerinde çalışır, bir geçişin okuduğu değerleri \"Geçiş\" seçicisi gösterir. "
              "Turuncu çerçeve hesabın okuduğu pikseller, yeşil bu geçişte yenilenmiş komşu, kesikli mavi buzlu "
              "camın noktası, mor çerçeve okunan ya da kaynak piksel, kalın çerçeve sabitlenen piksel, taralı hücre "
              "resmin dışı ya da alınmamış.");
}

LensPanel::LensPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("lensPanel"));
    setFrameShape(QFrame::StyledPanel);
    // Everything in a view that scrolls when the panel is shorter than the
    // grid at its smallest readable size and the lines under it need (slow
    // motion on a school laptop): nothing is ever drawn over the grid.
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // What the cells' halves and frames mean, above what scrolls: in view
    // whatever part of the grid and the working is.
    legendLine = new QLabel;
    legendLine->setObjectName(QStringLiteral("lensLegend"));
    legendLine->setTextFormat(Qt::RichText);
    legendLine->setWordWrap(true);
    legendLine->setContentsMargins(6, 3, 6, 3);
    legendLine->setToolTip(legend());
    const auto swatch = [](const char *colour) {
        return QStringLiteral("<span style=\"color:%1\">&#9632;</span>").arg(QLatin1String(colour));
    };
    legendLine->setText(QStringLiteral("%1 · %2 · %3 %4 · %5 %6")
                            .arg(tr("üst: çalıştırmadan önce"), tr("alt: çizilen"), swatch("#ff7800"), tr("okunan"), swatch("#00a050"),
                                 tr("bu geçişte yenilenmiş")));
    outer->addWidget(legendLine);
    scroll_ = new QScrollArea;
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll_);
    auto *content = new QWidget;
    contentPointSize_ = content->font().pointSizeF();
    content->setObjectName(QStringLiteral("lensContent"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(4);
    column_ = column;

    auto *head = new QHBoxLayout;
    title = new QLabel;
    title->setObjectName(QStringLiteral("lensTitle"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    // A line of its own, above the lens's controls: beside them a narrow
    // panel cut it ("Mercek: piksel (313, 1"). It gives way rather than widen the panel.
    title->setMinimumWidth(1);
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    column->addWidget(title);
    head->addStretch(1);
    valueChoice = new QComboBox;
    valueChoice->setObjectName(QStringLiteral("lensValue"));
    valueChoice->setToolTip(tr("Hücrelerde yazan değer"));
    valueChoice->setAccessibleName(valueChoice->toolTip());
    valueChoice->addItem(tr("Kırmızı"), int(LensGrid::Value::Red));
    valueChoice->addItem(tr("Yeşil"), int(LensGrid::Value::Green));
    valueChoice->addItem(tr("Mavi"), int(LensGrid::Value::Blue));
    valueChoice->addItem(tr("Renk (onaltılık)"), int(LensGrid::Value::Packed));
    // As wide as a channel's name, not the longest choice: the title keeps its room.
    valueChoice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    valueChoice->setMinimumContentsLength(7);
    head->addWidget(valueChoice);
    releaseButton = new QToolButton;
    releaseButton->setObjectName(QStringLiteral("lensRelease"));
    releaseButton->setText(tr("Bırak"));
    releaseButton->setToolTip(tr("Sabitlenen pikseli bırak (Esc)"));
    head->addWidget(releaseButton);
    presentButton = new QToolButton;
    presentButton->setObjectName(QStringLiteral("lensPresent"));
    presentButton->setText(tr("Sunum"));
    presentButton->setToolTip(tr("Sunum kipi: piksel ve hesabı tam ekranda, terim terim (F11; → / Boşluk, ←, Esc)"));
    presentButton->setIcon(style()->standardIcon(QStyle::SP_TitleBarMaxButton));
    presentButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    head->addWidget(presentButton);
    saveLensButton = new QToolButton;
    saveLensButton->setObjectName(QStringLiteral("lensSave"));
    saveLensButton->setText(tr("Merceği resim olarak kaydet"));
    saveLensButton->setToolTip(saveLensButton->text());
    saveLensButton->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    saveLensButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    head->addWidget(saveLensButton);
    largePrintButton = new QToolButton;
    largePrintButton->setObjectName(QStringLiteral("lensLargePrint"));
    largePrintButton->setText(tr("büyük yazı"));
    largePrintButton->setToolTip(
        tr("Mercekte ve hesapta büyük yazı, projeksiyon için; yazı boyu adım adım: Ctrl + tekerlek, Ctrl + ve Ctrl −"));
    largePrintButton->setCheckable(true);
    column->addLayout(head);

    grid = new LensGrid;
    grid->setToolTip(legend());
    column->addWidget(grid);
    // Under the grid: the mask's sum and test, edge lines' strength on its
    // bar, erosion's pass to show.
    auto *maskRow = new QHBoxLayout;
    strengthBar = new StrengthBar;
    maskRow->addWidget(strengthBar, 1);
    maskRow->addStretch(0);
    passChoice = new QSpinBox;
    passChoice->setPrefix(tr("Geçiş "));
    passChoice->setObjectName(QStringLiteral("lensPass"));
    passChoice->setAccessibleName(tr("Geçiş"));
    passChoice->setToolTip(tr("Izgara bu geçişin okuduğu değerleri gösterir; yeşil komşular bu geçişte yenilenmiştir"));
    passChoice->setRange(1, 1);
    maskRow->addWidget(passChoice);
    detailsButton = new QToolButton;
    detailsButton->setObjectName(QStringLiteral("lensDetails"));
    detailsButton->setText(tr("Ayrıntı"));
    detailsButton->setToolTip(tr("Bütün adımlar, merkezin ikilik gösterimi ve paketlenmiş rengi, tarama sırası"));
    detailsButton->setCheckable(true);
    maskRow->addWidget(detailsButton);
    maskRow->addWidget(largePrintButton);
    column->addLayout(maskRow);
    maskCaption = new QLabel;
    maskCaption->setObjectName(QStringLiteral("lensMaskCaption"));
    maskCaption->setWordWrap(true);
    column->addWidget(maskCaption);
    // What the lesson puts under the grid: slow motion's controls.
    underGrid = new QVBoxLayout;
    underGrid->setContentsMargins(0, 0, 0, 0);
    column->addLayout(underGrid);
    // The centre in base 2, how the run reached it and what the grid shows,
    // in one text that scrolls, for a short panel on a small screen; a
    // plain text view lays out only the lines in sight.
    working = new QPlainTextEdit;
    working->setObjectName(QStringLiteral("lensWorking"));
    working->setReadOnly(true);
    readableFromItsStart(working, tr("Hesap"));
    // Latin text with digits needs no shaping: laid out much faster.
    QFont plainFont = working->font();
    plainFont.setStyleStrategy(QFont::PreferNoShaping);
    working->setFont(plainFont);
    working->document()->setDefaultFont(plainFont);
    workingPointSize_ = plainFont.pointSizeF();
    // A few lines at least; a panel too short for them scrolls instead.
    working->setMinimumHeight(80);
    column->addWidget(working, 1);
    scroll_->setWidget(content);
    // Watched: Ctrl + wheel over the grid or the working sizes the text,
    // the mouse over a step lights its cells, and a line under the grid that
    // came or went has whether the content scrolls decided again.
    watchedHere_ = {grid, working->viewport(), content};
    connect(largePrintButton, &QToolButton::toggled, this, &LensPanel::setLargePrint);
    // One filter for the size keys wherever the keyboard is in the lens
    // and for the widgets it watches (watchedHere_).
    qApp->installEventFilter(this);
    connect(passChoice, &QSpinBox::valueChanged, this, &LensPanel::showPass);
    connect(detailsButton, &QToolButton::toggled, this, &LensPanel::showDetails);
    working->viewport()->setMouseTracking(true);
    // The caret on a step lights the cells it reads, as the mouse over it does.
    connect(working, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        if (!working->hasFocus())
            return;
        std::vector<QPoint> lit;
        for (const StepBlock &step : stepBlocks_)
            if (step.block == working->textCursor().blockNumber())
                lit = step.reads;
        grid->light(lit);
    });

    clearPixel();
    connect(valueChoice, &QComboBox::activated, this, [this](int index) {
        grid->setValue(LensGrid::Value(valueChoice->itemData(index).toInt()));
        if (shownWorking_)
            applyMask(lensMask(*shownWorking_, maskChannel(), passChoice->value()));
        else if (shownLaboratory_)
            applyMask(laboratoryLensMask(*shownLaboratory_, maskChannel()));
    });
    connect(releaseButton, &QToolButton::clicked, this, &LensPanel::releaseAsked);
}

void LensPanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    fitGrid();
}

void LensPanel::fitGrid()
{
    // The grid takes at most half of what the title, the mask's lines and
    // slow motion leave: the working, which an erosion makes some thirty
    // lines long, has the rest.
    int others = column_->contentsMargins().top() + column_->contentsMargins().bottom();
    for (int n = 0; n < column_->count(); ++n) {
        QLayoutItem *item = column_->itemAt(n);
        if (item->widget() == grid || item->widget() == working || item->isEmpty())
            continue;
        others += item->sizeHint().height() + column_->spacing();
    }
    grid->setHeightLimit(std::max(60, (scroll_->viewport()->height() - others) * 55 / 100));
    // Whether the content scrolls is decided here, from its height at the
    // panel's whole width: left to the scroll area, a grid that is shorter
    // when the bar narrows it would hide the bar, grow, show it again, and
    // so on without end. The cells take the width the bar leaves.
    QWidget *content = scroll_->widget();
    const QMargins margins = column_->contentsMargins();
    const int whole = scroll_->width();
    grid->setCellsWidth(std::max(1, whole - margins.left() - margins.right()));
    const int needed = std::max(content->minimumSizeHint().height(), content->heightForWidth(whole));
    const bool scrolls = needed > scroll_->height();
    if (scrolls)
        grid->setCellsWidth(std::max(1, whole - scroll_->verticalScrollBar()->sizeHint().width() - margins.left() - margins.right()));
    scroll_->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void LensPanel::setLargePrint(bool large)
{
    if (largePrintButton->isChecked() != large)
        largePrintButton->setChecked(large); // comes back here
    grid->setLargePrint(large);
    applyTextSizes();
}

void LensPanel::setTextScale(double scale)
{
    // In tenths, within what a panel can still show.
    scale = std::clamp(std::round(scale * 10) / 10, kSmallestTextScale, kLargestTextScale);
    if (scale == textScale_)
        return;
    textScale_ = scale;
    grid->setTextScale(scale);
    applyTextSizes();
    emit textScaleChanged(scale);
}

int lensTextPixels(int screenHeight, double usualPixels, double times)
{
    return std::max(1, int(std::lround(std::max(usualPixels, screenHeight / 52.0) * times)));
}

void LensPanel::applyTextSizes()
{
    // The working and the formula follow the screen (lensTextPixels): 21 px
    // type on a board's 1080 lines, whose digits measure 14 px, 15 px on a
    // projector's 768; the text size on top, and the working's large print.
    const int screenHeight = screen() ? screen()->geometry().height() : 0;
    const auto sized = [&](QFont font, double usualPoints, double times) {
        font.setPixelSize(lensTextPixels(screenHeight, usualPoints * logicalDpiY() / 72.0, times));
        return font;
    };
    // The controls keep the usual size times the text size: a narrow panel must still hold them.
    QFont controls = scroll_->widget()->font();
    controls.setPointSizeF(contentPointSize_ * textScale_);
    scroll_->widget()->setFont(controls);
    legendLine->setFont(controls);
    maskCaption->setFont(sized(maskCaption->font(), contentPointSize_, textScale_));
    const QFont font = sized(working->font(), workingPointSize_, (largePrintButton->isChecked() ? 1.5 : 1.0) * textScale_);
    working->setFont(font);
    working->document()->setDefaultFont(font);
    fitGrid();
}

void LensPanel::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    // On the screen it is shown on, now known.
    applyTextSizes();
}

void LensPanel::addUnderGrid(QWidget *widget)
{
    underGrid->addWidget(widget);
    watchedHere_.insert(widget);
}

bool LensPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl + and Ctrl − (Ctrl 0 back to the usual size) where the lens has
    // the keyboard: the text, not the photos' zoom the window gives them.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        auto *widget = qobject_cast<QWidget *>(watched);
        const bool control = key->modifiers() & Qt::ControlModifier;
        const int code = key->key();
        const bool sizeKey = control && (code == Qt::Key_Plus || code == Qt::Key_Equal || code == Qt::Key_Minus || code == Qt::Key_0);
        if (sizeKey && widget && (widget == this || isAncestorOf(widget))) {
            if (event->type() == QEvent::ShortcutOverride) {
                event->accept();
                return true;
            }
            setTextScale(code == Qt::Key_0 ? 1.0 : textScale_ + (code == Qt::Key_Minus ? -0.1 : 0.1));
            return true;
        }
    }
    // The rest is of the widgets the panel watches itself.
    if (!watchedHere_.contains(watched))
        return false;
    // What lies under the grid grew, shrank, came or went: the grid follows.
    if (watched != grid && watched != working->viewport()
        && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show || event->type() == QEvent::Hide))
        QTimer::singleShot(0, this, &LensPanel::fitGrid);
    // A step under the mouse lights the cells it reads.
    if (watched == working->viewport() && (event->type() == QEvent::MouseMove || event->type() == QEvent::Leave)) {
        std::vector<QPoint> lit;
        if (event->type() == QEvent::MouseMove) {
            const int block = working->cursorForPosition(static_cast<QMouseEvent *>(event)->position().toPoint()).blockNumber();
            for (const StepBlock &step : stepBlocks_)
                if (step.block == block)
                    lit = step.reads;
        }
        grid->light(lit);
    }
    if (event->type() == QEvent::Wheel) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            // A notch a tenth larger or smaller; a touchpad's small steps add up.
            wheelTurned_ += wheel->angleDelta().y();
            const int notches = wheelTurned_ / 120;
            wheelTurned_ -= notches * 120;
            if (notches != 0)
                setTextScale(textScale_ + notches * 0.1);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void LensPanel::showPixel(QPoint at, const LensSources &sources)
{
    const ImageWorkspace &workspace = *sources.workspace;
    const bool imported = sources.workspaceHoldsOriginal;
    std::optional<PixelWorking> pixel;
    if (imported && sources.working && sources.importPass == 0)
        pixel = sources.stop ? sources.working->at(at.x(), at.y(), *sources.stop) : sources.working->at(at.x(), at.y());

    // Erosion: the pass chosen stays while the same pixel is shown; another
    // pixel opens at the last pass, whose colour is drawn.
    int pass = shownWorking_ && at == shownAt_ ? passChoice->value() : 0;
    // A slow run going on: the pass it is drawing, as its status says, not
    // the last one the whole run reaches.
    if (pixel && sources.runningPass > 0) {
        int draws = 0;
        pass = 1;
        for (const WorkingStep &step : pixel->steps)
            if (const auto *drawn = std::get_if<step::ErosionPass>(&step.numbers)) {
                ++draws;
                if (drawn->k <= sources.runningPass)
                    pass = draws;
            }
    }
    // The laboratory's pixel: explained from its own working, on the picture it read.
    const LensSources::Laboratory *laboratory = !pixel && imported && sources.importPass == 0 && sources.laboratory ? &*sources.laboratory
                                                                                                                    : nullptr;
    const LensMask mask = pixel        ? lensMask(*pixel, maskChannel(), pass)
                          : laboratory ? laboratoryLensMask(laboratory->working, maskChannel())
                                       : LensMask{};
    // The square, each cell's values before and after and the arrow, as the
    // core works them out for either working.
    LensSquareSources gridSources;
    gridSources.original = sources.original;
    gridSources.processed = sources.processed;
    gridSources.workspace = &workspace;
    gridSources.imported = imported;
    gridSources.importPass = sources.importPass;
    gridSources.reach = pixel ? &pixel->reach : laboratory ? &laboratory->working.reach : nullptr;
    gridSources.arrowFrom = mask.arrowFrom;
    gridSources.laboratoryPicture = laboratory ? laboratory->picture : nullptr;
    const LensSquare square = lensSquare(toPoint(at), gridSources);
    const int radius = square.radius;
    const bool reachBeyond = square.reachBeyond;
    std::vector<LensCell> cells;
    cells.reserve(square.cells.size());
    for (const LensSquareCell &made : square.cells) {
        LensCell cell;
        cell.before = made.before == LensSquareCell::Before::Captured      ? LensCell::Before::Captured
                      : made.before == LensSquareCell::Before::NotCaptured ? LensCell::Before::NotCaptured
                                                                           : LensCell::Before::Outside;
        cell.beforeColour = made.beforeColour;
        cell.after = made.after;
        cell.inReach = made.inReach;
        cells.push_back(cell);
    }
    std::optional<LensArrow> arrow;
    if (square.arrowOffset)
        arrow = LensArrow{toQPoint(*square.arrowOffset), square.arrowColour, true};
    shownAt_ = at;
    shownWorking_ = pixel;
    shownLaboratory_.reset();
    if (laboratory)
        shownLaboratory_ = laboratory->working;
    grid->setCells(radius, std::move(cells), arrow);
    legendLine->show();
    applyMask(mask);

    title->setText(tr("Mercek: piksel (%1, %2)").arg(at.x()).arg(at.y()));
    grid->setCentre(at);
    const bool capturedCentre = imported && sources.importPass != 1 && workspace.captured(at.x(), at.y());
    // Written through a cursor, in one edit: the steps are plain text, and
    // only the centre's coloured digits and the fixed notes go through HTML.
    QTextDocument &document = *working->document();
    document.clear();
    stepBlocks_.clear();
    passBlocks_.clear();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    // The short view first: the rule in one sentence, the formula with this
    // pixel's numbers, and what it came to. The rest is under "Ayrıntı".
    const bool summary = (pixel && imported && sources.importPass == 0 && !pixel->steps.empty())
                         || (laboratory && !laboratory->working.steps.empty());
    if (summary && laboratory) {
        // The laboratory's short view: its rule, each channel's division,
        // rounding, offset and clamp (the grid's sums are in the details),
        // the median's sorted values, the threshold's truths, the colour.
        QTextCharFormat boldFormat;
        boldFormat.setFontWeight(QFont::Bold);
        cursor.insertText(tr("Deney"), boldFormat);
        cursor.insertText(QStringLiteral(" — ") + laboratory->rule, QTextCharFormat());
        cursor.block().setUserState(kSummary);
        for (const LaboratoryStep &step : laboratory->working.steps) {
            if (std::holds_alternative<labstep::GridCells>(step.numbers))
                continue;
            cursor.insertBlock();
            cursor.insertText(wordsOf(step), QTextCharFormat());
            cursor.block().setUserState(kSummary);
        }
        // A slow run that waits before this pixel: the box keeps its colour so far.
        if (sources.stop && laboratory->working.drawn && sources.stop->done < sources.stop->all) {
            cursor.insertBlock();
            cursor.insertText(tr("Ağır çekim bu pikseli henüz çizmedi: kutu şimdilik önceki rengini gösterir."), QTextCharFormat());
            cursor.block().setUserState(kSummary);
        }
    } else if (summary) {
        QTextCharFormat boldFormat;
        boldFormat.setFontWeight(QFont::Bold);
        cursor.insertText(sources.effectName, boldFormat);
        cursor.insertText(QStringLiteral(" — ") + sources.effectRule, QTextCharFormat());
        cursor.block().setUserState(kSummary);
        const auto summaryLine = [&](const QString &text) {
            cursor.insertBlock();
            cursor.insertText(text, QTextCharFormat());
            cursor.block().setUserState(kSummary);
        };
        // The formula is under the grid when the mask has one; else the
        // steps that are the rule's sums.
        if (mask.caption.isEmpty())
            for (const WorkingStep &step : pixel->steps)
                if (std::holds_alternative<step::AdjustedChannel>(step.numbers) || std::holds_alternative<step::Complement>(step.numbers))
                    summaryLine(wordsOf(step));
        // What it came to: the last step, and the one before when it says
        // where a slow run stands.
        const std::size_t last = pixel->steps.size() - 1;
        const bool halted = std::holds_alternative<step::RunHalted>(pixel->steps[last].numbers);
        if (halted && last > 0)
            summaryLine(wordsOf(pixel->steps[last - 1]));
        summaryLine(wordsOf(pixel->steps[last]));
    }
    cursor.endEditBlock();
    // The details (the centre in base 2, every step) are written when first
    // shown: a pin in the short view lays out four lines, not forty.
    DetailsToWrite details;
    details.header = capturedCentre
                         ? describePixel(tr("Merkez"), at, workspace.renk(at.x(), at.y()), PixelSource::Workspace,
                                         std::array{workspace.kanal(at.x(), at.y(), kRed), workspace.kanal(at.x(), at.y(), kGreen),
                                                    workspace.kanal(at.x(), at.y(), kBlue)})
                         : describePixel(tr("Merkez"), at, sources.original->Point(at.x(), at.y()), PixelSource::Box);
    if (sources.importPass == 1)
        details.intro = tr("<p><b>Resim alınıyor</b> — 1. geçiş, yakalama: sütunlar dışta, satırlar içte, 1'den başlayarak "
                           "her pikselin kutudaki rengi çalışma alanına <i>renk</i> olarak yazılır. Bu piksel şimdi "
                           "yakalandı; taralı hücreler henüz yakalanmadı.</p>");
    else if (sources.importPass == 2)
        details.intro = tr("<p><b>Resim alınıyor</b> — 2. geçiş, ayırma: her <i>renk</i> <i>ondaniki</i> ile ikilik rakam "
                           "dizisine çevrilir, dizi kesilip sekizer rakama tamamlanır ve her parça <i>ikidenon</i> ile "
                           "okunur: yukarıdaki mavi, yeşil ve kırmızı parçalar bu pikselin <i>kanal</i> değerleridir.</p>");
    else if (!imported)
        details.intro = tr("<p>Bu resim çalışma alanına henüz alınmadı: \"Değiştir\" penceresinde \"Geri Dön\" ile alın, "
                           "sonra bir efekt seçip \"İŞLE\"ye basın.</p>");
    else if (!pixel && !laboratory && sources.laboratoryDrew)
        details.intro = tr("<p>İşlenmiş fotoğrafı son olarak deney çizdi: bu pikselin hesabı \"Deney\" sayfasında, "
                           "denetimlerin altında adım adım yazılır.</p>");
    else if (!pixel && !laboratory)
        details.intro = tr("<p>Bu resimle henüz çalıştırılmadı: bir efekt seçip \"İŞLE\"ye basın; hesap burada adım adım görünür.</p>");
    details.effectName = laboratory ? tr("Deney") : sources.effectName;
    details.reachBeyond = reachBeyond;
    details_ = std::move(details);
    detailsWritten_ = false;
    hasSummary_ = summary;
    if (!summary || detailsButton->isChecked())
        writeDetails();
    showDetails(detailsButton->isChecked());
}

void LensPanel::writeDetails()
{
    if (detailsWritten_)
        return;
    detailsWritten_ = true;
    const QPoint at = shownAt_;
    QTextDocument &document = *working->document();
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    if (hasSummary_)
        cursor.insertBlock();
    cursor.insertHtml(details_.header);
    QTextCharFormat plain, bold, grey;
    bold.setFontWeight(QFont::Bold);
    grey.setForeground(QColor(0x55, 0x55, 0x55));
    const auto line = [&](const QString &text, const QTextCharFormat &format) {
        cursor.insertBlock(QTextBlockFormat(), format);
        cursor.insertText(text, format);
    };
    line(tr("Nasıl hesaplandı?"), bold);
    cursor.insertBlock(QTextBlockFormat(), plain);
    if (shownLaboratory_ && details_.intro.isEmpty()) {
        cursor.insertText(details_.effectName, bold);
        cursor.insertText(tr(" — son çalıştırma."), plain);
        // Each step remembers the cells it reads, to light them.
        int number = 0;
        for (const LaboratoryStep &step : shownLaboratory_->steps) {
            line(QStringLiteral("%1. %2").arg(++number).arg(wordsOf(step)), plain);
            std::vector<QPoint> offsets;
            for (const core::Point p : step.reads)
                offsets.push_back(toQPoint(p) - at);
            stepBlocks_.push_back({cursor.block().blockNumber(), std::move(offsets)});
        }
    } else if (!details_.intro.isEmpty() || !shownWorking_)
        cursor.insertHtml(details_.intro);
    else {
        cursor.insertText(details_.effectName, bold);
        cursor.insertText(tr(" — son çalıştırma."), plain);
        // A step's parts (the channels of an erosion pass) go on its paragraph;
        // each paragraph remembers the cells its step reads, to light them.
        int number = 0;
        for (const WorkingStep &step : shownWorking_->steps) {
            line(QStringLiteral("%1. %2").arg(++number).arg(wordsOf(step)), plain);
            for (const WorkingStep &part : step.parts)
                cursor.insertText(QString(QChar::LineSeparator) + wordsOf(part), plain);
            std::vector<QPoint> offsets;
            for (const core::Point p : step.reads)
                offsets.push_back(toQPoint(p) - at);
            stepBlocks_.push_back({cursor.block().blockNumber(), std::move(offsets)});
            if (std::holds_alternative<step::ErosionPass>(step.numbers))
                passBlocks_.push_back(cursor.block().blockNumber());
        }
        if (details_.reachBeyond)
            line(tr("Hesabın okuduğu piksellerin bir kısmı merceğin dışında kalır."), plain);
    }
    line(legend(), grey);
    cursor.endEditBlock();
}

QString LensPanel::fullText()
{
    // Every line, the details too, as "Ayrıntı" would show them.
    const bool written = detailsWritten_;
    writeDetails();
    if (!written)
        showDetails(detailsButton->isChecked());
    return working->toPlainText();
}

void LensPanel::showDetails(bool shown)
{
    if (shown)
        writeDetails();
    QTextDocument &document = *working->document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        block.setVisible(!hasSummary_ || shown || block.userState() == kSummary);
    document.markContentsDirty(0, document.characterCount());
    working->viewport()->update();
}

int LensPanel::maskChannel() const
{
    const int value = valueChoice->currentData().toInt();
    return value == int(LensGrid::Value::Packed) ? 0 : value;
}

void LensPanel::applyMask(const LensMask &mask)
{
    // The cells the mask names, by their offset from the centre.
    std::vector<LensCell> cells = grid->cells();
    const int radius = grid->radius(), side = 2 * radius + 1;
    for (LensCell &cell : cells) {
        cell.role.reset();
        cell.note.clear();
    }
    for (const MaskCell &m : mask.cells) {
        const QPoint d = toQPoint(m.at) - shownAt_;
        if (std::abs(d.x()) > radius || std::abs(d.y()) > radius || cells.empty())
            continue;
        LensCell &cell = cells[std::size_t((d.y() + radius) * side + d.x() + radius)];
        cell.role = m.role;
        cell.note = m.note;
    }
    grid->setCells(radius, std::move(cells), grid->arrow());
    maskCaption->setText(mask.caption);
    maskCaption->setVisible(!mask.caption.isEmpty());
    strengthBar->setStrength(mask.strength.value_or(0), mask.threshold);
    strengthBar->setVisible(mask.strength.has_value());
    {
        const QSignalBlocker quiet(passChoice);
        // Where the pixel is drawn more than once a pass, the choice is of its draws.
        passChoice->setPrefix(mask.countsDraws ? tr("Çizim ") : tr("Geçiş "));
        passChoice->setRange(1, std::max(1, mask.passes));
        passChoice->setValue(std::max(1, mask.pass));
    }
    passChoice->setVisible(mask.passes > 1);
    fitGrid();
}

void LensPanel::showPass(int pass)
{
    if (!shownWorking_)
        return;
    // A pass's lines are details: they are shown.
    if (!detailsButton->isChecked() && hasSummary_)
        detailsButton->setChecked(true);
    applyMask(lensMask(*shownWorking_, maskChannel(), pass));
    // The working scrolled to that pass.
    if (pass >= 1 && pass <= int(passBlocks_.size())) {
        const QTextBlock block = working->document()->findBlockByNumber(passBlocks_[std::size_t(pass - 1)]);
        QTextCursor at(block);
        working->setTextCursor(at);
        working->centerCursor();
    }
}

void LensPanel::clearPixel()
{
    shownWorking_.reset();
    shownLaboratory_.reset();
    hasSummary_ = false;
    detailsWritten_ = true;
    stepBlocks_.clear();
    passBlocks_.clear();
    maskCaption->hide();
    strengthBar->hide();
    passChoice->hide();
    grid->setCells(2, {});
    legendLine->hide();
    title->setText(tr("Mercek"));
    working->document()->setHtml(tr("<p>Bir fotoğrafta bir piksele tıklayın: merceğe sabitlenir, komşuları ve son "
                                    "çalıştırmanın o pikseli nasıl hesapladığı burada görünür. Başka bir piksele "
                                    "tıklamak merceği taşır, Esc bırakır.</p>"));
}
