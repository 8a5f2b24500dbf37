#include "effects/working.h"

#include "effects/edgelines.h"
#include "effects/erosion.h"
#include "effects/leadingnumber.h"
#include "effects/pointeffects.h"
#include "effects/rounding.h"
#include "surface/conversions.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

namespace {

// A step of the working, put into words only when words are asked for: a
// check of every pixel wants the numbers alone, and words cost far more.
template <typename Words>
void say(PixelWorking &working, Words words)
{
    if (working.withWords)
        working.steps << words();
}

QString number(int v)
{
    return QLocale().toString(v);
}

// A fraction with two decimals, or as many as `decimals` says.
QString decimal(double v, int decimals = 2)
{
    return QLocale().toString(v, 'f', decimals);
}

// A bound as typed, without trailing zeros: 64, 63,5.
QString bound(double v)
{
    return QLocale().toString(v, 'g', 15);
}

QString channelName(int c)
{
    static const char *const names[] = {QT_TRANSLATE_NOOP("PixelWorking", "Kırmızı"),
                                        QT_TRANSLATE_NOOP("PixelWorking", "Yeşil"),
                                        QT_TRANSLATE_NOOP("PixelWorking", "Mavi")};
    return QCoreApplication::translate("PixelWorking", names[c]);
}

QString filterName(int c)
{
    static const char *const names[] = {QT_TRANSLATE_NOOP("PixelWorking", "kırmızı filtre"),
                                        QT_TRANSLATE_NOOP("PixelWorking", "yeşil filtre"),
                                        QT_TRANSLATE_NOOP("PixelWorking", "mavi filtre")};
    return QCoreApplication::translate("PixelWorking", names[c]);
}

QString rgb(int r, int g, int b)
{
    return QStringLiteral("(%1, %2, %3)").arg(r).arg(g).arg(b);
}

QString colourText(PackedColour colour)
{
    return QCoreApplication::translate("PixelWorking", "%1 = %2 + 256 × %3 + %5 × %4")
        .arg(number(colour))
        .arg(redOf(colour))
        .arg(greenOf(colour))
        .arg(blueOf(colour))
        .arg(number(65536));
}

// One adjusted channel, written out: v + brightness + filter, capped and floored.
QString adjustedLine(const RunSettings &settings, int c, int v)
{
    const int shift = channelShift(settings, kRed + c);
    const int filter = shift - settings.brightness;
    const int s = v + shift;
    QString line = QCoreApplication::translate("PixelWorking", "%1: %2 + %3 (parlaklık) + %4 (%5) = %6")
                       .arg(channelName(c))
                       .arg(v)
                       .arg(settings.brightness)
                       .arg(filter)
                       .arg(filterName(c))
                       .arg(s);
    if (s > 255)
        line += QCoreApplication::translate("PixelWorking", "; 255'i aşıyor, 255 olur.");
    else if (s < 0)
        line += QCoreApplication::translate("PixelWorking", "; 0'ın altında, 0 olur.");
    else
        line += QLatin1Char('.');
    return line;
}

// The adjusted channels of workspace pixel (x, y), with a line for each.
AdjustedChannels adjustedWorking(const RunSettings &settings, const ImageWorkspace &workspace, int x, int y,
                                 PixelWorking &working)
{
    say(working, [&] { return QString(QCoreApplication::translate("PixelWorking", "Piksel (%1, %2): kayıtlı kanal değerleri %3.")
                 .arg(x)
                 .arg(y)
                 .arg(rgb(workspace.kanal(x, y, kRed), workspace.kanal(x, y, kGreen), workspace.kanal(x, y, kBlue)))); });
    for (int c = 0; c < 3; ++c)
        say(working, [&] { return adjustedLine(settings, c, workspace.kanal(x, y, kRed + c)); });
    return adjustedChannels(settings, workspace, x, y);
}

// Why the pixel loop leaves (x, y) alone; `refreshed` for the steps that
// refresh the box before drawing.
QString notVisited(const ImageWorkspace &workspace, int x, int y, bool refreshed = false)
{
    if (x == 0 || y == 0)
        return refreshed ? QCoreApplication::translate("PixelWorking", "Çizilmez: döngüler 1'den başlar, sütun 0 ile satır 0'a hiç uğramaz. "
                              "Kutu önce yenilenir; piksel yenilemeden sonra gösterdiğini gösterir.")
                         : QCoreApplication::translate("PixelWorking", "Çizilmez: döngüler 1'den başlar, sütun 0 ile satır 0'a hiç uğramaz. "
                              "Kutu burada çalıştırmadan önce gösterdiğini gösterir.");
    return QCoreApplication::translate("PixelWorking", "Çizilmez: (%1, %2) resmin dışında kalır (son sütun %3, son satır %4).")
        .arg(x)
        .arg(y)
        .arg(decimal(double(workspace.genislik), 0))
        .arg(decimal(double(workspace.yukseklik), 0));
}

void drawnAs(PixelWorking &working, PackedColour colour)
{
    working.drawn = true;
    working.colour = colour;
    say(working, [&] { return QString(QCoreApplication::translate("PixelWorking", "Çizilen renk: %1.").arg(colourText(colour))); });
}

// "Pozitif", "Alt üst", "Ayna görüntüsü": the adjusted colour of the source pixel.
PixelWorking pointWorking(PixelWorking working, Effect effect, const RunSettings &settings, const ImageWorkspace &workspace, int x, int y)
{
    const int lastX = int(workspace.genislik), lastY = int(workspace.yukseklik);
    const QPoint source = pointEffectSource(effect, workspace, QPoint(x, y));
    if (!workspace.captured(source.x(), source.y())) {
        if (effect == Effect::UpsideDown && x >= 1 && x <= lastX && y == lastY)
            say(working, [&] { return QString(QCoreApplication::translate("PixelWorking", "Çizilmez: buraya satır yukseklik − %1 = 0 gelirdi, ama döngü satır 1'den başlar; "
                                "resmin en alt satırı boş kalır.")
                                 .arg(y)); });
        else if (effect == Effect::Mirror && y >= 1 && y <= lastY && x == lastX)
            say(working, [&] { return QString(QCoreApplication::translate("PixelWorking", "Çizilmez: buraya sütun genislik − %1 = 0 gelirdi, ama döngü sütun 1'den başlar; "
                                "resmin en sağ sütunu boş kalır.")
                                 .arg(x)); });
        else
            say(working, [&] { return QString(notVisited(workspace, x, y)); });
        return working;
    }
    if (effect == Effect::UpsideDown)
        say(working, [&] { return QString(QCoreApplication::translate("PixelWorking", "Alt üst: buraya piksel (%1, %2) çizilir, çünkü yukseklik − %2 = %3.")
                             .arg(source.x())
                             .arg(source.y())
                             .arg(y)); });
    else if (effect == Effect::Mirror)
        say(working, [&] { return QString(QCoreApplication::translate("PixelWorking", "Ayna: buraya piksel (%1, %2) çizilir, çünkü genislik − %1 = %3.")
                             .arg(source.x())
                             .arg(source.y())
                             .arg(x)); });
    working.source = source;
    working.reach = {source};
    const AdjustedChannels c = adjustedWorking(settings, workspace, source.x(), source.y(), working);
    drawnAs(working, c.packed());
    return working;
}

// "Negatif": 16,777,215 less the stored packed colour.
PixelWorking negativeWorking(PixelWorking working, const ImageWorkspace &workspace, int x, int y)
{
    if (!workspace.captured(x, y)) {
        say(working, [&] { return QString(notVisited(workspace, x, y)); });
        return working;
    }
    working.source = QPoint(x, y);
    working.reach = {working.source};
    const PackedColour renk = workspace.renk(x, y);
    say(working, [&] { return QString(QCoreApplication::translate("PixelWorking", "Piksel (%1, %2): renk = %3.").arg(x).arg(y).arg(colourText(renk))); });
    say(working, [&] { return QString(QCoreApplication::translate("PixelWorking", "Negatif: %4 − %1 = %2; her kanal 255 eksi kendisi: %3. Sürgüler etkilemez.")
                         .arg(number(renk))
                         .arg(number(16777215 - renk))
                         .arg(rgb(255 - redOf(renk), 255 - greenOf(renk), 255 - blueOf(renk)))
                         .arg(number(16777215))); });
    drawnAs(working, 16777215 - renk);
    return working;
}

// "Renk aralığı": the adjusted colour when a channel lies within the bounds, else white.
PixelWorking colourRangeWorking(PixelWorking working, const RunSettings &settings, const ImageWorkspace &workspace, int x, int y)
{
    if (!workspace.captured(x, y)) {
        say(working, [&] { return QString(notVisited(workspace, x, y, true)); });
        return working;
    }
    working.source = QPoint(x, y);
    working.reach = {working.source};
    const AdjustedChannels c = adjustedWorking(settings, workspace, x, y, working);
    const int values[3] = {c.r, c.g, c.b};
    const QString range = QStringLiteral("[%1, %2]").arg(bound(settings.lowerBound), bound(settings.upperBound));
    QStringList inside;
    for (int k = 0; k < 3; ++k)
        if (inColourRange(settings, values[k]))
            inside << QCoreApplication::translate("PixelWorking", "%1 %2").arg(channelName(k)).arg(values[k]);
    if (!inside.isEmpty()) {
        say(working, [&] { return QString(QCoreApplication::translate("PixelWorking", "Aralık %1: %2 aralıkta; piksel ayarlı rengini korur.").arg(range, inside.join(QCoreApplication::translate("PixelWorking", ", ")))); });
        drawnAs(working, c.packed());
    } else {
        if (settings.lowerBound > settings.upperBound)
            say(working, [&] { return QString(QCoreApplication::translate("PixelWorking", "Aralık %1: alt sınır üst sınırdan büyük, hiçbir değer aralığa giremez; piksel beyaz olur.")
                                 .arg(range)); });
        else
            say(working, [&] { return QString(QCoreApplication::translate("PixelWorking", "Aralık %1: %2, %3 ve %4 kanallarının hiçbiri aralıkta değil; piksel beyaz olur.")
                                 .arg(range)
                                 .arg(c.r)
                                 .arg(c.g)
                                 .arg(c.b)); });
        drawnAs(working, kWhite);
    }
    return working;
}

// "Siyah / Beyaz": the stored colour, the rounded mean and each adjusted channel as grey.
PixelWorking blackWhiteWorking(PixelWorking working, const RunSettings &settings, const ImageWorkspace &workspace, int x, int y)
{
    if (!workspace.captured(x, y)) {
        say(working, [&] { return QString(notVisited(workspace, x, y)); });
        return working;
    }
    working.source = QPoint(x, y);
    working.reach = {working.source};
    const AdjustedChannels c = adjustedWorking(settings, workspace, x, y, working);
    const int sum = c.r + c.g + c.b;
    const int mean = meanOfThree(c.r, c.g, c.b);
    say(working, [&] { return QString(QCoreApplication::translate("PixelWorking", "Ortalama: (%1 + %2 + %3) / 3 = %4 / 3 = %5; en yakın tam sayı %6 "
                        "(üçe bölünen bir tam sayı hiçbir zaman tam yarımda kalmaz).")
                         .arg(c.r)
                         .arg(c.g)
                         .arg(c.b)
                         .arg(sum)
                         .arg(decimal(sum / 3.0))
                         .arg(mean)); });
    const auto grey = [](int level) { return packColour(level, level, level); };
    working.blackWhite = {workspace.renk(x, y), grey(mean), grey(c.r), grey(c.g), grey(c.b)};
    say(working, [&] { return QString(QCoreApplication::translate("PixelWorking", "Kutular: orijinal %1, ortalama gri %2, kırmızı gri %3, yeşil gri %4, mavi gri %5.")
                         .arg(number(workspace.renk(x, y)))
                         .arg(mean)
                         .arg(c.r)
                         .arg(c.g)
                         .arg(c.b)); });
    drawnAs(working, grey(mean));
    return working;
}

// "Buzlu cam": which dot, if any, covered the pixel last.
PixelWorking frostedGlassWorking(PixelWorking working, const RunSettings &settings, const ImageWorkspace &workspace, int x, int y)
{
    const DotLine columns = frostedGlassColumns(settings, workspace), rows = frostedGlassRows(settings, workspace);
    const int a = settings.mosaicSize;
    say(working, [&] { return QString(QCoreApplication::translate("PixelWorking", "Mozaik büyüklüğü %1: nokta merkezleri sütun %2, %3, … (en çok %4) ile satır %2, %3, … "
                        "(en çok %5); her nokta %6 × %6 piksel.")
                         .arg(a)
                         .arg(columns.first)
                         .arg(columns.first + a)
                         .arg(decimal(double(columns.last), 0))
                         .arg(decimal(double(rows.last), 0))
                         .arg(kFrostedGlassDotWidth)); });
    // Dots are drawn column after column, top to bottom, a later one over an
    // earlier: the last to cover (x, y) is the one with the largest centre
    // column, and within it the largest centre row.
    QPoint centre(-1, -1);
    for (int cx = x + 1; cx >= x - 1 && centre.x() < 0; --cx) {
        if (!columns.holds(cx))
            continue;
        const PictureSurface::DotSpan across = PictureSurface::dotSpan(cx, kFrostedGlassDotWidth);
        if (x < across.first || x > across.last)
            continue;
        for (int cy = y + 1; cy >= y - 1; --cy) {
            const PictureSurface::DotSpan down = PictureSurface::dotSpan(cy, kFrostedGlassDotWidth);
            if (rows.holds(cy) && y >= down.first && y <= down.last) {
                centre = QPoint(cx, cy);
                break;
            }
        }
    }
    if (centre.x() < 0) {
        say(working, [&] { return QString(QCoreApplication::translate("PixelWorking", "Hiçbir nokta bu pikseli örtmez: kutu önce yenilenir, piksel yenilemeden sonra "
                            "gösterdiğini gösterir.")); });
        return working;
    }
    working.source = centre;
    working.reach = {centre};
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0)
                working.reach.push_back(centre + QPoint(dx, dy));
    say(working, [&] { return QString(QCoreApplication::translate("PixelWorking", "Bu pikseli en son (%1, %2) merkezli nokta boyar; noktanın rengi merkez pikselin ayarlı rengidir, "
                        "ortalama alınmaz.")
                         .arg(centre.x())
                         .arg(centre.y())); });
    const AdjustedChannels c = adjustedWorking(settings, workspace, centre.x(), centre.y(), working);
    drawnAs(working, c.packed());
    return working;
}

// "Kenar çizgileri": each channel's response, their mean and the threshold.
PixelWorking edgeLinesWorkingOf(PixelWorking working, const ImageWorkspace &workspace, int x, int y)
{
    if (!workspace.captured(x, y)) {
        say(working, [&] { return QString(notVisited(workspace, x, y)); });
        return working;
    }
    working.source = QPoint(x, y);
    working.reach = {working.source};
    for (const auto &[dx, dy] : kEdgeNeighbours)
        working.reach.push_back(QPoint(x + dx, y + dy));
    const EdgeLinesWorking edge = edgeLinesWorking(workspace, x, y);
    for (int c = 0; c < 3 && working.withWords; ++c) {
        QStringList terms;
        for (const auto &[dx, dy] : kEdgeNeighbours)
            terms << QString::number(workspace.kanal(x + dx, y + dy, kRed + c));
        say(working, [&] { return QString(QCoreApplication::translate("PixelWorking", "%1: komşular %2 = %3; %4 − %3 / 9 = %5 → %6.")
                             .arg(channelName(c))
                             .arg(terms.join(QLatin1String(" + ")))
                             .arg(edge.sum[c])
                             .arg(edge.value[c])
                             .arg(decimal(edge.exact[c]))
                             .arg(edge.response[c])); });
    }
    const int total = edge.response[0] + edge.response[1] + edge.response[2];
    say(working, [&] { return QString(QCoreApplication::translate("PixelWorking", "Güç: (%1 + %2 + %3) / 3 = %4 → %5.")
                         .arg(edge.response[0])
                         .arg(edge.response[1])
                         .arg(edge.response[2])
                         .arg(decimal(total / 3.0))
                         .arg(edge.strength)); });
    say(working, [&] { return QString((edge.black ? QCoreApplication::translate("PixelWorking", "%1 ≥ 75: piksel siyah olur.").arg(edge.strength)
                                 : QCoreApplication::translate("PixelWorking", "%1 < 75: piksel açık gri (250, 250, 250) olur.").arg(edge.strength))); });
    if (x == int(workspace.genislik) || y == int(workspace.yukseklik))
        say(working, [&] { return QString(QCoreApplication::translate("PixelWorking", "Resmin kenarındaki komşular çalışma alanındaki hücrelerdir: sütun ve satır 0 hep 0'dır, "
                            "sağda ve altta daha önceki bir resmin değerleri kalmış olabilir.")); });
    drawnAs(working, edge.colour());
    return working;
}

} // namespace

// The grids after each pass of erosion, pass 0 being the copy: from them the
// working of every pixel follows, since a pass works in place. When pass k
// reaches (x, y), the neighbours to the left and above have been worked out
// in this pass already, or lie in the margin, which no pass changes: either
// way they hold what pass k leaves there. Those to the right and below have
// not been reached yet and hold what pass k - 1 left.
struct ErosionHistory
{
    int depth = 0;
    int lastX = 0, lastY = 0;
    // passes[k]: the three channels of every cell (x, y), x, y in 0..last.
    std::vector<std::vector<std::array<std::uint8_t, 3>>> passes;

    int value(int k, int c, int x, int y) const { return passes[std::size_t(k)][std::size_t(x) * (lastY + 1) + y][c]; }
};

namespace {

// Erosion runs kept this deep at most: each pass keeps a copy of the grids.
constexpr int kDeepestHistory = 32;

// The passes by erosion's fast path, each one's grids kept; nothing when the
// depth is not whole, too deep or leaves no inner region.
std::unique_ptr<ErosionHistory> erosionHistory(const RunSettings &settings, const ImageWorkspace &workspace,
                                               double n)
{
    if (!(n >= 1) || n != std::floor(n) || n > kDeepestHistory || n + 1 > workspace.genislik - n
        || n + 1 > workspace.yukseklik - n)
        return nullptr;
    auto history = std::make_unique<ErosionHistory>();
    history->depth = int(n);
    history->lastX = int(workspace.genislik);
    history->lastY = int(workspace.yukseklik);
    if (float(history->lastX) != workspace.genislik || float(history->lastY) != workspace.yukseklik)
        return nullptr;
    ErosionGrids grids;
    copyIntoGrids(workspace, grids);
    const auto keep = [&](int) {
        std::vector<std::array<std::uint8_t, 3>> cells(std::size_t(history->lastX + 1) * (history->lastY + 1));
        for (int x = 0; x <= history->lastX; ++x) {
            // Within the grids: every extent the fast passes take lies in them.
            const ErosionGrids::Cells *column = grids.column(x);
            std::array<std::uint8_t, 3> *kept = &cells[std::size_t(x) * (history->lastY + 1)];
            for (int y = 0; y <= history->lastY; ++y)
                for (int c = 0; c < 3; ++c)
                    kept[y][c] = std::uint8_t(column[y][c]);
        }
        history->passes.push_back(std::move(cells));
    };
    keep(0);
    if (!erosionGridPassesFast(settings, workspace, grids, n, keep))
        return nullptr;
    return history;
}

// What pass k made of (x, y), from the kept grids.
ErodedPixel erodedFromHistory(const RunSettings &settings, const ErosionHistory &history, int k, int x, int y)
{
    int neighbours[3][4];
    for (int c = 0; c < 3; ++c) {
        neighbours[c][0] = history.value(k - 1, c, x + k, y);
        neighbours[c][1] = history.value(k, c, x - k, y);
        neighbours[c][2] = history.value(k - 1, c, x, y + k);
        neighbours[c][3] = history.value(k, c, x, y - k);
    }
    return erodedFrom(settings, neighbours);
}

// "Erozyon": every pass at the pixel, as the passes worked it out in place.
PixelWorking erosionWorking(PixelWorking working, const RunSettings &settings, const ImageWorkspace &workspace, const QString &depthText,
                            const ErosionHistory *history, int x, int y)
{
    const double n = leadingNumber(depthText);
    const double firstX = n + 1, lastX = workspace.genislik - n, firstY = n + 1, lastY = workspace.yukseklik - n;
    if (!(n >= 1)) {
        say(working, [&] { return QString(QCoreApplication::translate("PixelWorking", "Erozyon derinliği %1: 1'den küçük, hiç geçiş yapılmaz; kutu değişmez.").arg(bound(n))); });
        return working;
    }
    if (firstX > lastX || firstY > lastY) {
        say(working, [&] { return QString(QCoreApplication::translate("PixelWorking", "Erozyon derinliği %1: iç bölge boş (2 × %1 + 1 resimden büyük), hiçbir şey çizilmez.")
                             .arg(bound(n))); });
        return working;
    }
    say(working, [&] { return QString(QCoreApplication::translate("PixelWorking", "Erozyon derinliği %1: %2 geçiş; iç bölge sütun %3…%4, satır %5…%6. "
                        "Kenardaki %1 piksellik pay hiç çizilmez.")
                         .arg(bound(n))
                         .arg(decimal(std::floor(n), 0))
                         .arg(bound(firstX))
                         .arg(bound(lastX))
                         .arg(bound(firstY))
                         .arg(bound(lastY))); });

    struct Seen
    {
        double k;
        ErodedPixel pixel;
    };
    std::vector<Seen> seen;
    if (history) {
        // Each pass at (x, y) from the grids the passes left.
        if (x >= firstX && x <= lastX && y >= firstY && y <= lastY)
            for (int k = 1; k <= history->depth; ++k)
                seen.push_back({double(k), erodedFromHistory(settings, *history, k, x, y)});
    } else {
        // The passes themselves, by the rule, told what they make at (x, y).
        ErosionGrids grids;
        copyIntoGrids(workspace, grids);
        PictureSurface nowhere(0, 0, {false, false, PictureSurface::Border::None});
        const ErosionWatch watch{x, y, [&](double k, const ErodedPixel &pixel) { seen.push_back({k, pixel}); }};
        erosionPassesByTheRule(settings, workspace, grids, n, nowhere, &watch);
    }
    if (seen.empty()) {
        say(working, [&] { return QString(QCoreApplication::translate("PixelWorking", "Çizilmez: (%1, %2) iç bölgenin dışında, çalıştırmadan önceki rengini korur.").arg(x).arg(y)); });
        return working;
    }

    working.source = QPoint(x, y);
    working.reach = {working.source};
    const int deepest = int(std::floor(n));
    for (int k = 1; k <= deepest; ++k)
        for (const QPoint step : {QPoint(k, 0), QPoint(-k, 0), QPoint(0, k), QPoint(0, -k)})
            working.reach.push_back(working.source + step);
    say(working, [&] { return QString(QCoreApplication::translate("PixelWorking", "Her geçiş yerinde çalışır: soldaki ve üstteki komşu iç bölgedeyse bu geçişin yeni değerini, "
                        "sağdaki ve alttaki bir önceki geçişin değerini taşır.")); });
    for (const Seen &pass : seen) {
        const int k = int(pass.k);
        const bool leftIsNew = x - k >= firstX, aboveIsNew = y - k >= firstY;
        say(working, [&] { return QString(QCoreApplication::translate("PixelWorking", "Geçiş %1: sağ (%2, %3), sol (%4, %3)%5, alt (%6, %7), üst (%6, %8)%9.")
                             .arg(k)
                             .arg(x + k)
                             .arg(y)
                             .arg(x - k)
                             .arg(leftIsNew ? QCoreApplication::translate("PixelWorking", " bu geçişte yenilendi") : QString())
                             .arg(x)
                             .arg(y + k)
                             .arg(y - k)
                             .arg(aboveIsNew ? QCoreApplication::translate("PixelWorking", " bu geçişte yenilendi") : QString())); });
        for (int c = 0; c < 3 && working.withWords; ++c) {
            const int *around = pass.pixel.neighbours[c];
            const int shift = channelShift(settings, kRed + c);
            QString line = QCoreApplication::translate("PixelWorking", "  %1: (%2 + %3 + %4 + %5) × 0,25 = %6 → %7; %7 + %8 = %9")
                               .arg(channelName(c))
                               .arg(around[0])
                               .arg(around[1])
                               .arg(around[2])
                               .arg(around[3])
                               .arg(decimal(pass.pixel.sum[c] * 0.25))
                               .arg(pass.pixel.mean[c])
                               .arg(shift)
                               .arg(pass.pixel.mean[c] + shift);
            if (pass.pixel.mean[c] + shift != pass.pixel.value[c])
                line += QCoreApplication::translate("PixelWorking", " → %1").arg(pass.pixel.value[c]);
            if (pass.pixel.sum[c] % 4 == 2)
                line += QCoreApplication::translate("PixelWorking", " (tam yarım: çift olana yuvarlanır)");
            say(working, [&] { return QString(line + QLatin1Char('.')); });
        }
    }
    const ErodedPixel &last = seen.back().pixel;
    say(working, [&] { return QString(QCoreApplication::translate("PixelWorking", "Kutuda son geçişin değeri kalır.")); });
    drawnAs(working, packColour(last.value[0], last.value[1], last.value[2]));
    return working;
}

} // namespace

RunWorking::RunWorking(const RunInputs &inputs, const ImageWorkspace &workspace) : inputs_(inputs), workspace_(workspace)
{
}

RunWorking::~RunWorking() = default;

void RunWorking::prepare() const
{
    if (inputs_.effect == Effect::Erosion && !erosionTried_) {
        erosionTried_ = true;
        erosion_ = erosionHistory(runSettings(inputs_), workspace_, leadingNumber(inputs_.erosionText));
    }
}

PixelWorking RunWorking::at(int x, int y, Words words) const
{
    PixelWorking blank;
    blank.withWords = words == Words::Written;
    const RunInputs &inputs = inputs_;
    const ImageWorkspace &workspace = workspace_;
    const RunSettings settings = runSettings(inputs);
    prepare();
    switch (inputs.effect) {
    case Effect::Positive:
    case Effect::UpsideDown:
    case Effect::Mirror: return pointWorking(blank, inputs.effect, settings, workspace, x, y);
    case Effect::Negative: return negativeWorking(blank, workspace, x, y);
    case Effect::FrostedGlass: return frostedGlassWorking(blank, settings, workspace, x, y);
    case Effect::ColourRange: return colourRangeWorking(blank, settings, workspace, x, y);
    case Effect::BlackWhite: return blackWhiteWorking(blank, settings, workspace, x, y);
    case Effect::EdgeLines: return edgeLinesWorkingOf(blank, workspace, x, y);
    case Effect::Erosion: return erosionWorking(blank, settings, workspace, inputs.erosionText, erosion_.get(), x, y);
    }
    return {};
}

PixelWorking pixelWorking(const RunInputs &inputs, const ImageWorkspace &workspace, int x, int y)
{
    return RunWorking(inputs, workspace).at(x, y);
}
