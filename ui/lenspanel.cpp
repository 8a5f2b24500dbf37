// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "ui/lenspanel.h"

#include "effects/working.h"
#include "surface/picturesurface.h"
#include "ui/pixelpanel.h"
#include "workspace/workspace.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The largest square the lens shows: 7 x 7, erosion's cross at depth 3.
constexpr int kWidestRadius = 3;
constexpr int kCellWidth = 40, kCellHeight = 28;

QColor shown(PackedColour colour)
{
    return QColor(redOf(colour), greenOf(colour), blueOf(colour));
}

// Dark text on a light colour, light text on a dark one.
QColor textOn(PackedColour colour)
{
    const int light = (redOf(colour) * 299 + greenOf(colour) * 587 + blueOf(colour) * 114) / 1000;
    return light > 140 ? Qt::black : Qt::white;
}

} // namespace

LensGrid::LensGrid(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("lensGrid"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void LensGrid::setCells(int radius, std::vector<LensCell> cells)
{
    radius_ = radius;
    cells_ = std::move(cells);
    setFixedHeight(cells_.empty() ? 0 : side() * kCellHeight + 1);
    update();
}

void LensGrid::setValue(Value value)
{
    value_ = value;
    update();
}

QString LensGrid::valueText(PackedColour colour) const
{
    switch (value_) {
    case Value::Red: return QString::number(redOf(colour));
    case Value::Green: return QString::number(greenOf(colour));
    case Value::Blue: return QString::number(blueOf(colour));
    case Value::Packed: return QString::number(quint32(colour), 16).toUpper().rightJustified(6, u'0');
    }
    return QString();
}

const QStaticText &LensGrid::laidOut(const QString &text)
{
    auto found = laidOut_.find(text);
    if (found == laidOut_.end()) {
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.setPerformanceHint(QStaticText::AggressiveCaching);
        found = laidOut_.insert(text, laid);
    }
    return *found;
}

QSize LensGrid::sizeHint() const
{
    return QSize(side() * kCellWidth + 1, side() * kCellHeight + 1);
}

int LensGrid::heightForWidth(int width) const
{
    const int cellWidth = std::min(kCellWidth, (width - 1) / side());
    return side() * (cellWidth * kCellHeight / kCellWidth) + 1;
}

void LensGrid::paintEvent(QPaintEvent *)
{
    if (cells_.empty())
        return;
    QPainter painter(this);
    const int cellWidth = std::min(kCellWidth, (width() - 1) / side());
    const int cellHeight = kCellHeight;
    const int left = (width() - side() * cellWidth) / 2;
    QFont font = painter.font();
    font.setPixelSize(std::max(7, cellHeight / 3));
    font.setStyleStrategy(QFont::PreferNoShaping);
    painter.setFont(font);
    if (laidOut_.size() > 2000 || laidOutPixelSize_ != font.pixelSize()) {
        laidOut_.clear();
        laidOutPixelSize_ = font.pixelSize();
    }
    // A text centred in a rectangle, from its laid-out form.
    const auto write = [&](const QRect &where, const QString &text) {
        const QStaticText &laid = laidOut(text);
        const QSizeF size = laid.size();
        painter.drawStaticText(QPointF(where.center().x() + 1 - size.width() / 2, where.center().y() + 1 - size.height() / 2), laid);
    };
    for (int dy = -radius_; dy <= radius_; ++dy)
        for (int dx = -radius_; dx <= radius_; ++dx) {
            const LensCell &c = cell(dx, dy);
            const QRect box(left + (dx + radius_) * cellWidth, (dy + radius_) * cellHeight, cellWidth, cellHeight);
            const QRect top(box.left(), box.top(), box.width(), box.height() / 2);
            const QRect bottom(box.left(), top.bottom() + 1, box.width(), box.height() - top.height());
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
            // After the run: what the box shows.
            if (c.after) {
                painter.fillRect(bottom, shown(*c.after));
                painter.setPen(textOn(*c.after));
                write(bottom, valueText(*c.after));
            } else {
                painter.fillRect(bottom, QBrush(QColor(160, 160, 160), Qt::BDiagPattern));
                painter.setPen(Qt::black);
                write(bottom, QStringLiteral("—"));
            }
            painter.setPen(QColor(96, 96, 96));
            painter.drawRect(box.adjusted(0, 0, -1, -1));
            painter.setPen(QPen(QColor(96, 96, 96), 1, Qt::DotLine));
            painter.drawLine(top.bottomLeft() + QPoint(1, 0), top.bottomRight() - QPoint(1, 0));
            if (c.inReach) {
                painter.setPen(QPen(QColor(255, 120, 0), 2));
                painter.drawRect(box.adjusted(2, 2, -2, -2));
            }
            if (dx == 0 && dy == 0) {
                painter.setPen(QPen(Qt::white, 3));
                painter.drawRect(box.adjusted(1, 1, -2, -2));
                painter.setPen(QPen(Qt::black, 1));
                painter.drawRect(box.adjusted(0, 0, -1, -1));
            }
        }
}

QString LensPanel::legend()
{
    return tr("Her hücrenin üstü çalıştırmadan önce (hesabın okuduğu değer), altı sonra (kutunun gösterdiği); "
              "turuncu çerçeve hesabın okuduğu pikseller, kalın çerçeve sabitlenen piksel, taralı hücre resmin "
              "dışı ya da alınmamış.");
}

LensPanel::LensPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("lensPanel"));
    setFrameShape(QFrame::StyledPanel);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(4);

    auto *head = new QHBoxLayout;
    title = new QLabel;
    title->setObjectName(QStringLiteral("lensTitle"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    head->addWidget(title, 1);
    valueChoice = new QComboBox;
    valueChoice->setObjectName(QStringLiteral("lensValue"));
    valueChoice->setToolTip(tr("Hücrelerde yazan değer"));
    valueChoice->addItem(tr("Kırmızı"), int(LensGrid::Value::Red));
    valueChoice->addItem(tr("Yeşil"), int(LensGrid::Value::Green));
    valueChoice->addItem(tr("Mavi"), int(LensGrid::Value::Blue));
    valueChoice->addItem(tr("Renk (onaltılık)"), int(LensGrid::Value::Packed));
    head->addWidget(valueChoice);
    releaseButton = new QToolButton;
    releaseButton->setObjectName(QStringLiteral("lensRelease"));
    releaseButton->setText(tr("Bırak"));
    releaseButton->setToolTip(tr("Sabitlenen pikseli bırak (Esc)"));
    head->addWidget(releaseButton);
    column->addLayout(head);

    grid = new LensGrid;
    grid->setToolTip(legend());
    column->addWidget(grid);
    // The centre in base 2, how the run reached it and what the grid shows,
    // in one text that scrolls, for a short panel on a small screen; a
    // plain text view lays out only the lines in sight.
    working = new QPlainTextEdit;
    working->setObjectName(QStringLiteral("lensWorking"));
    working->setReadOnly(true);
    // Latin text with digits needs no shaping: laid out much faster.
    QFont plainFont = working->font();
    plainFont.setStyleStrategy(QFont::PreferNoShaping);
    working->setFont(plainFont);
    working->document()->setDefaultFont(plainFont);
    column->addWidget(working, 1);

    clearPixel();
    connect(valueChoice, &QComboBox::activated, this,
            [this](int index) { grid->setValue(LensGrid::Value(valueChoice->itemData(index).toInt())); });
    connect(releaseButton, &QToolButton::clicked, this, &LensPanel::releaseAsked);
}

void LensPanel::showPixel(QPoint at, const LensSources &sources)
{
    const ImageWorkspace &workspace = *sources.workspace;
    const bool imported = sources.workspaceHoldsOriginal;
    std::optional<PixelWorking> pixel;
    if (imported && sources.working && sources.importPass == 0)
        pixel = sources.working->at(at.x(), at.y());

    // The square covers the effect's reach, within the widest the lens shows.
    int radius = 2;
    bool reachBeyond = false;
    if (pixel)
        for (const QPoint p : pixel->reach) {
            const int distance = std::max(std::abs(p.x() - at.x()), std::abs(p.y() - at.y()));
            radius = std::max(radius, std::min(distance, kWidestRadius));
            reachBeyond = reachBeyond || distance > kWidestRadius;
        }
    std::vector<LensCell> cells;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p = at + QPoint(dx, dy);
            LensCell cell;
            // A slow import has captured the pixels before its own, in its order.
            const bool reached = sources.importPass == 2
                                 || (sources.importPass == 1
                                     && (p.x() < at.x() || (p.x() == at.x() && p.y() <= at.y())));
            if (sources.importPass != 0 && !reached) {
                if (const PackedColour c = sources.original->Point(p.x(), p.y()); c != kNoPixel) {
                    cell.before = LensCell::Before::NotCaptured;
                    cell.beforeColour = c;
                }
            } else if (imported) {
                // What the run reads: the workspace's cell, of this picture
                // only where the import captured it.
                if (ImageWorkspace::inBounds(p.x(), p.y())) {
                    cell.before = workspace.captured(p.x(), p.y()) ? LensCell::Before::Captured : LensCell::Before::NotCaptured;
                    cell.beforeColour = packColour(workspace.kanal(p.x(), p.y(), kRed), workspace.kanal(p.x(), p.y(), kGreen),
                                                   workspace.kanal(p.x(), p.y(), kBlue));
                }
            } else if (const PackedColour c = sources.original->Point(p.x(), p.y()); c != kNoPixel) {
                cell.before = LensCell::Before::NotCaptured;
                cell.beforeColour = c;
            }
            if (const PackedColour c = sources.processed->Point(p.x(), p.y()); c != kNoPixel)
                cell.after = c;
            if (pixel)
                cell.inReach = std::find(pixel->reach.begin(), pixel->reach.end(), p) != pixel->reach.end();
            cells.push_back(cell);
        }
    grid->setCells(radius, std::move(cells));

    title->setText(tr("Mercek: piksel (%1, %2)").arg(at.x()).arg(at.y()));
    const bool capturedCentre = imported && sources.importPass != 1 && workspace.captured(at.x(), at.y());
    // Written through a cursor, in one edit: the steps are plain text, and
    // only the centre's coloured digits and the fixed notes go through HTML.
    QTextDocument &document = *working->document();
    document.clear();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    cursor.insertHtml(capturedCentre
                          ? describePixel(tr("Merkez"), at, workspace.renk(at.x(), at.y()), PixelSource::Workspace,
                                          std::array{workspace.kanal(at.x(), at.y(), kRed), workspace.kanal(at.x(), at.y(), kGreen),
                                                     workspace.kanal(at.x(), at.y(), kBlue)})
                          : describePixel(tr("Merkez"), at, sources.original->Point(at.x(), at.y()), PixelSource::Box));
    QTextCharFormat plain, bold, grey;
    bold.setFontWeight(QFont::Bold);
    grey.setForeground(QColor(0x55, 0x55, 0x55));
    const auto line = [&](const QString &text, const QTextCharFormat &format) {
        cursor.insertBlock(QTextBlockFormat(), format);
        cursor.insertText(text, format);
    };
    line(tr("Nasıl hesaplandı?"), bold);
    cursor.insertBlock(QTextBlockFormat(), plain);
    if (sources.importPass == 1)
        cursor.insertHtml(tr("<p><b>Resim alınıyor</b> — 1. geçiş, yakalama: sütunlar dışta, satırlar içte, 1'den başlayarak "
                             "her pikselin kutudaki rengi çalışma alanına <i>renk</i> olarak yazılır. Bu piksel şimdi "
                             "yakalandı; taralı hücreler henüz yakalanmadı.</p>"));
    else if (sources.importPass == 2)
        cursor.insertHtml(tr("<p><b>Resim alınıyor</b> — 2. geçiş, ayırma: her <i>renk</i> <i>ondaniki</i> ile ikilik rakam "
                             "dizisine çevrilir, dizi kesilip sekizer rakama tamamlanır ve her parça <i>ikidenon</i> ile "
                             "okunur: yukarıdaki mavi, yeşil ve kırmızı parçalar bu pikselin <i>kanal</i> değerleridir.</p>"));
    else if (!imported)
        cursor.insertHtml(tr("<p>Bu resim çalışma alanına henüz alınmadı: \"Değiştir\" penceresinde \"Geri Dön\" ile alın, "
                             "sonra bir efekt seçip \"İŞLE\"ye basın.</p>"));
    else if (!pixel)
        cursor.insertHtml(tr("<p>Bu resimle henüz çalıştırılmadı: bir efekt seçip \"İŞLE\"ye basın; hesap burada adım adım görünür.</p>"));
    else {
        cursor.insertText(sources.effectName, bold);
        cursor.insertText(tr(" — son çalıştırma."), plain);
        // A step's parts (the channels of an erosion pass) go on its paragraph.
        int number = 0;
        for (const WorkingStep &step : pixel->steps) {
            line(QStringLiteral("%1. %2").arg(++number).arg(wordsOf(step)), plain);
            for (const WorkingStep &part : step.parts)
                cursor.insertText(QString(QChar::LineSeparator) + wordsOf(part), plain);
        }
        if (reachBeyond)
            line(tr("Hesabın okuduğu piksellerin bir kısmı merceğin dışında kalır."), plain);
    }
    line(legend(), grey);
    cursor.endEditBlock();
}

void LensPanel::clearPixel()
{
    grid->setCells(2, {});
    title->setText(tr("Mercek"));
    working->document()->setHtml(tr("<p>Bir fotoğrafta bir piksele tıklayın: merceğe sabitlenir, komşuları ve son "
                        "çalıştırmanın o pikseli nasıl hesapladığı burada görünür. Başka bir piksele "
                        "tıklamak merceği taşır, Esc bırakır.</p>"));
}
