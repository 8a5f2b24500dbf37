// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The worked calculation of the teaching lens against the run itself: for
// every pixel of the box, the working's colour is what the run drew there,
// and a pixel the run leaves alone is explained as undrawn.

#include "effects/erosion.h"
#include "effects/histogram.h"
#include "effects/leadingnumber.h"
#include "effects/working.h"
#include "effects/workingwords.h"
#include "effects_fixtures.h"

#include <QDir>
#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Colours of every kind: a hash of the position, with runs of one colour so
// that flat areas and edges both occur.
PackedColour lensColour(int x, int y)
{
    if ((x / 5 + y / 7) % 3 == 0)
        return packColour(200, 40, 90);
    const std::uint32_t hash = (std::uint32_t(x) * 2654435761u) ^ (std::uint32_t(y) * 40503u + 977u);
    return PackedColour((hash >> 7) & 0xFFFFFF);
}

// A processed-photo box of the import's size that shows `back` and, drawn
// over it before the run, `before`: two boxes that differ in both tell what
// a run drew (the same in both) from what it left (different).
PictureSurface boxBefore(const PictureSurface &sized, PackedColour back, PackedColour before)
{
    PictureSurface box(int(sized.Width()), int(sized.Height()), {false, false, PictureSurface::Border::None}, back);
    for (int x = 0; x < box.ScaleWidth(); ++x)
        for (int y = 0; y < box.ScaleHeight(); ++y)
            box.PSet(x, y, before);
    return box;
}

// The run of `inputs` on black and white boxes that each show `before`
// first: as boxBefore, for the black and white window.
void runOnBoxesShowing(const RunInputs &inputs, const ImageWorkspace &workspace, QuietRunWindows &windows, PackedColour before)
{
    for (auto &box : windows.boxes)
        for (int x = 0; x < box->ScaleWidth(); ++x)
            for (int y = 0; y < box->ScaleHeight(); ++y)
                box->PSet(x, y, before);
    PictureSurface unused = makeProcessedPhoto();
    processingRun(inputs, workspace, unused, windows);
}

struct LensCase
{
    Effect effect;
    int brightness, red, green, blue;
    const char *mosaic, *lower, *upper, *erosion;
};

const LensCase kCases[] = {
    {Effect::Positive, 0, 0, 0, 0, "2", "64", "128", "3"},
    {Effect::Positive, 255, -255, 40, 0, "2", "64", "128", "3"},
    {Effect::Positive, -255, 255, -7, 255, "2", "64", "128", "3"},
    {Effect::Negative, 90, 0, 0, -90, "2", "64", "128", "3"},
    {Effect::UpsideDown, 30, -50, 0, 12, "2", "64", "128", "3"},
    {Effect::Mirror, -40, 0, 200, 0, "2", "64", "128", "3"},
    {Effect::FrostedGlass, 0, 0, 0, 0, "1", "64", "128", "3"},
    {Effect::FrostedGlass, 20, -30, 0, 0, "2,5", "64", "128", "3"},
    {Effect::FrostedGlass, 0, 0, 0, 0, "4", "64", "128", "3"},
    {Effect::FrostedGlass, 0, 0, 0, 0, "9", "64", "128", "3"},
    {Effect::ColourRange, 0, 0, 0, 0, "2", "64", "128", "3"},
    {Effect::ColourRange, 50, 0, -20, 0, "2", "63.5", "64.5abc", "3"},
    {Effect::ColourRange, 0, 0, 0, 0, "2", "200", "100", "3"},
    {Effect::BlackWhite, 0, 0, 0, 0, "2", "64", "128", "3"},
    {Effect::BlackWhite, -100, 255, 0, -255, "2", "64", "128", "3"},
    {Effect::EdgeLines, 255, 0, 0, 0, "2", "64", "128", "3"},
    {Effect::Erosion, 0, 0, 0, 0, "2", "64", "128", "3"},
    {Effect::Erosion, 9, -30, 0, 250, "2", "64", "128", "1"},
    {Effect::Erosion, 0, 0, 0, 0, "2", "64", "128", "2.5"},
    {Effect::Erosion, 255, 0, 0, 0, "2", "64", "128", "40"},
    {Effect::Erosion, 0, 0, 0, 0, "2", "64", "128", "0"},
    {Effect::Erosion, 0, 0, 0, 0, "2", "64", "128", "1e9"},
    {Effect::Erosion, 0, 0, 0, 0, "2", "64", "128", "1.5"},
    {Effect::Erosion, -20, 0, 15, 0, "2", "64", "128", "15.5"},
    {Effect::Erosion, 0, 40, 0, 0, "2", "64", "128", "3.7"},
};

RunInputs inputsOf(const LensCase &c)
{
    RunInputs inputs;
    inputs.effect = c.effect;
    inputs.brightness = c.brightness;
    inputs.redFilter = c.red;
    inputs.greenFilter = c.green;
    inputs.blueFilter = c.blue;
    inputs.mosaicText = c.mosaic;
    inputs.lowerText = c.lower;
    inputs.upperText = c.upper;
    inputs.erosionText = c.erosion;
    return inputs;
}

// Every pixel of two boxes that differed before the run: drawn where they
// agree, and then the working's colour; explained as undrawn elsewhere.
void expectWorkingsOf(const RunWorking &working, const PictureSurface &a, const PictureSurface &b, int blackWhiteBox)
{
    int failures = 0;
    for (int x = 0; x < a.ScaleWidth() && failures < 5; ++x)
        for (int y = 0; y < a.ScaleHeight() && failures < 5; ++y) {
            // Words for the undrawn pixels and one drawn pixel in 61; the
            // numbers alone for the rest.
            const bool drawn = a.Point(x, y) == b.Point(x, y);
            const bool words = !drawn || (x * 3 + y) % 61 == 0;
            const PixelWorking pixel = working.at(x, y, words ? RunWorking::Words::Written : RunWorking::Words::Left);
            const PackedColour colour = blackWhiteBox >= 0 ? pixel.blackWhite[std::size_t(blackWhiteBox)] : pixel.colour;
            if (pixel.drawn != drawn || (drawn && colour != a.Point(x, y)) || pixel.steps.empty() != !words) {
                ADD_FAILURE() << "(" << x << ", " << y << "): drawn " << drawn << " as " << a.Point(x, y) << ", working says drawn "
                              << pixel.drawn << " as " << colour << ":\n"
                              << wordsOf(pixel).join("\n").toStdString();
                ++failures;
            }
        }
}

TEST(TeachingLens, EveryPixelsWorkingEndsAtWhatTheRunDrew)
{
    for (const core::Size size : {core::Size(1, 1), core::Size(2, 3), core::Size(17, 500), core::Size(40, 31), core::Size(501, 501)}) {
        const ImportedPicture imported(makePicture(size.width(), size.height(), lensColour));
        for (const LensCase &c : kCases) {
            // The large picture takes one case of each effect, the others all.
            if (size.width() == 501 && &c != &kCases[0] && c.effect == (&c)[-1].effect)
                continue;
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " " << describe(c.effect).fileWord << " "
                                            << c.brightness << "/" << c.red << "/" << c.green << "/" << c.blue << " " << c.mosaic << " "
                                            << c.lower << ".." << c.upper << " depth " << c.erosion);
            const RunInputs inputs = inputsOf(c);
            const RunWorking working(inputs, imported.workspace);
            if (describe(c.effect).drawsOnBlackWhiteWindow) {
                // The black and white window's boxes, as large as the picture.
                const core::Size outer(size.width() + 4, size.height() + 4);
                QuietRunWindows a(0x00102030, outer, PictureSurface::Border::None);
                QuietRunWindows b(0x00302010, outer, PictureSurface::Border::None);
                runOnBoxesShowing(inputs, imported.workspace, a, 0x00ABCDEF);
                runOnBoxesShowing(inputs, imported.workspace, b, 0x00FEDCBA);
                for (int k = 0; k < 5; ++k)
                    expectWorkingsOf(working, *a.boxes[std::size_t(k)], *b.boxes[std::size_t(k)], k);
                continue;
            }
            PictureSurface a = boxBefore(imported.picture2, 0x00102030, 0x00ABCDEF);
            PictureSurface b = boxBefore(imported.picture2, 0x00302010, 0x00FEDCBA);
            QuietRunWindows quiet;
            processingRun(inputs, imported.workspace, a, quiet);
            processingRun(inputs, imported.workspace, b, quiet);
            expectWorkingsOf(working, a, b, -1);
        }
    }
}

// A smaller picture imported over a larger one leaves the larger one's
// values in the workspace past its edge, which edge lines and the flips
// read at the picture's last column and row; the black and white window's
// boxes at their real size, 229 x 157, cut a picture larger than they are.
TEST(TeachingLens, EveryPixelsWorkingEndsAtWhatTheRunDrewOverLeftovers)
{
    ImportedPicture imported(makePicture(240, 170, lensColour));
    // The smaller picture into the same workspace.
    imported.picture1 = makeOriginalPhoto(makePicture(23, 19, [](int x, int y) { return packColour(x * 11, y * 13, 200 - x - y); }));
    {
        NoImportWindows windows;
        NoProgress progress;
        importPicture(imported.picture1, imported.picture2, progress, imported.workspace, windows,
                      QDir(imported.dir.path()).filePath("rgbler.txt"));
    }
    ASSERT_EQ(imported.workspace.genislik, 22.0f);
    ASSERT_NE(imported.workspace.kanal(23, 5, kRed), 0); // the larger picture's, left over
    const PictureSurface &picture2 = imported.picture2;
    for (const LensCase &c : kCases) {
        if (&c != &kCases[0] && c.effect == (&c)[-1].effect)
            continue;
        SCOPED_TRACE(testing::Message() << "over leftovers: " << describe(c.effect).fileWord << " depth " << c.erosion);
        const RunInputs inputs = inputsOf(c);
        PictureSurface a = boxBefore(picture2, 0x00102030, 0x00ABCDEF);
        PictureSurface b = boxBefore(picture2, 0x00302010, 0x00FEDCBA);
        QuietRunWindows quiet;
        processingRun(inputs, imported.workspace, a, quiet);
        processingRun(inputs, imported.workspace, b, quiet);
        if (!describe(c.effect).drawsOnBlackWhiteWindow)
            expectWorkingsOf(RunWorking(inputs, imported.workspace), a, b, -1);
    }
    // Black and white on the larger picture, into boxes of the window's own size.
    const ImportedPicture large(makePicture(240, 170, lensColour));
    RunInputs inputs;
    inputs.effect = Effect::BlackWhite;
    inputs.brightness = 20;
    QuietRunWindows a(0x00102030), b(0x00302010); // 233 x 161 with their borders: 229 x 157 inside
    runOnBoxesShowing(inputs, large.workspace, a, 0x00ABCDEF);
    runOnBoxesShowing(inputs, large.workspace, b, 0x00FEDCBA);
    const core::Size box(int(a.boxes[1]->ScaleWidth()), int(a.boxes[1]->ScaleHeight()));
    ASSERT_EQ(box, core::Size(229, 157));
    const RunWorking working(inputs, large.workspace, box);
    for (int k = 0; k < 5; ++k)
        expectWorkingsOf(working, *a.boxes[std::size_t(k)], *b.boxes[std::size_t(k)], k);
    // Past the box nothing is drawn, and the working says so.
    EXPECT_FALSE(working.at(235, 20).drawn);
    EXPECT_TRUE(working.at(228, 20).drawn);
}

// The passes' numbers in a working: for each draw on the pixel, its pass and
// what it read and made, channel by channel.
std::vector<std::pair<double, ErodedPixel>> passesOf(const PixelWorking &working)
{
    std::vector<std::pair<double, ErodedPixel>> passes;
    for (const WorkingStep &s : working.steps) {
        if (!std::holds_alternative<step::ErosionPass>(s.numbers))
            continue;
        ErodedPixel pixel{};
        for (const WorkingStep &part : s.parts) {
            const auto &channel = std::get<step::ErosionChannel>(part.numbers);
            std::copy(channel.around, channel.around + 4, pixel.neighbours[channel.channel]);
            pixel.sum[channel.channel] = channel.sum;
            pixel.mean[channel.channel] = channel.mean;
            pixel.value[channel.channel] = channel.value;
        }
        passes.emplace_back(std::get<step::ErosionPass>(s.numbers).k, pixel);
    }
    return passes;
}

bool sameDraws(const std::vector<std::pair<double, ErodedPixel>> &a, const std::vector<std::pair<double, ErodedPixel>> &b)
{
    const auto same = [](const std::pair<double, ErodedPixel> &p, const std::pair<double, ErodedPixel> &q) {
        for (int c = 0; c < 3; ++c)
            if (!std::equal(p.second.neighbours[c], p.second.neighbours[c] + 4, q.second.neighbours[c])
                || p.second.sum[c] != q.second.sum[c] || p.second.mean[c] != q.second.mean[c] || p.second.value[c] != q.second.value[c])
                return false;
        return p.first == q.first;
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), same);
}

// Erosion at depths the fast passes take and at those they do not (a
// fraction, deeper than 32), on a picture imported over a larger one: every
// pixel's working ends at what the run drew, and every draw the working
// lists on a pixel is the one the rule's own loops make there, pass by
// pass, with the values they read at that moment.
TEST(TeachingLens, EveryErosionDrawInTheWorkingIsTheRulesOwn)
{
    struct DepthCase
    {
        core::Size earlier, picture;
        const char *depth;
        int brightness, redFilter;
    };
    const DepthCase cases[] = {
        {{240, 170}, {23, 19}, "1.5", 0, 0},    {{240, 170}, {23, 19}, "2.5", 40, 0}, {{240, 170}, {30, 26}, "3.7", 0, -60},
        {{240, 170}, {48, 41}, "15.5", -30, 0}, {{240, 170}, {48, 41}, "16", 0, 0},   {{240, 170}, {23, 19}, "3", 0, 200},
        {{501, 501}, {90, 86}, "40", 10, 0},    {{501, 501}, {90, 86}, "40.5", 0, 0}, {{240, 170}, {12, 10}, "1.25", 0, 0},
    };
    for (const DepthCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture.width() << "x" << c.picture.height() << " over " << c.earlier.width() << "x"
                                        << c.earlier.height() << " depth " << c.depth);
        ImportedPicture imported(makePicture(c.earlier.width(), c.earlier.height(), lensColour));
        imported.picture1 = makeOriginalPhoto(
            makePicture(c.picture.width(), c.picture.height(), [](int x, int y) { return packColour(x * 11, y * 13, 200 - x - y); }));
        {
            NoImportWindows windows;
            NoProgress progress;
            importPicture(imported.picture1, imported.picture2, progress, imported.workspace, windows,
                          QDir(imported.dir.path()).filePath("rgbler.txt"));
        }
        const ImageWorkspace &workspace = imported.workspace;
        ASSERT_EQ(workspace.genislik, float(c.picture.width() - 1));
        ASSERT_NE(workspace.kanal(c.picture.width(), 5, kRed), 0); // the larger picture's, left over
        RunInputs inputs;
        inputs.effect = Effect::Erosion;
        inputs.erosionText = c.depth;
        inputs.brightness = c.brightness;
        inputs.redFilter = c.redFilter;
        PictureSurface a = boxBefore(imported.picture2, 0x00102030, 0x00ABCDEF);
        PictureSurface b = boxBefore(imported.picture2, 0x00302010, 0x00FEDCBA);
        QuietRunWindows quiet;
        processingRun(inputs, workspace, a, quiet);
        processingRun(inputs, workspace, b, quiet);
        const RunWorking working(inputs, workspace);
        expectWorkingsOf(working, a, b, -1);

        // The rule's loops watched at pixels across the picture and past it.
        const RunSettings settings = runSettings(inputs);
        const double n = leadingNumber(inputs.erosionText);
        // Every pixel of the inner region and near it, one in eleven past it
        // on the larger pictures.
        const int every = c.picture.width() * c.picture.height() > 1000 ? 11 : 1;
        const auto near = [&](int x, int y) {
            return x >= n - 1 && x <= workspace.genislik - n + 2 && y >= n - 1 && y <= workspace.yukseklik - n + 2;
        };
        int watched = 0, failures = 0;
        ErosionGrids grids;
        for (int x = 0; x <= c.picture.width() + 1 && failures < 3; ++x)
            for (int y = 0; y <= c.picture.height() + 1 && failures < 3; ++y) {
                if ((x * 7 + y * 3) % every != 0 && !near(x, y))
                    continue;
                std::vector<std::pair<double, ErodedPixel>> rule;
                // The copy renews every cell the passes read or write.
                copyIntoGrids(workspace, grids);
                PictureSurface nowhere(0, 0, {false, false, PictureSurface::Border::None});
                const ErosionWatch watch{x, y, [&](double k, const ErodedPixel &pixel) { rule.emplace_back(k, pixel); }};
                erosionRule(settings, workspace, grids, n, nowhere, &watch);
                watched += rule.empty() ? 0 : 1;
                if (!sameDraws(passesOf(working.at(x, y)), rule)) {
                    ADD_FAILURE() << "(" << x << ", " << y << "): the working's draws are not the rule's:\n"
                                  << wordsOf(working.at(x, y)).join("\n").toStdString();
                    ++failures;
                }
            }
        EXPECT_GE(watched, 5);
    }
}

TEST(TeachingLens, TheWorkingWritesTheRuleWithThePixelsOwnNumbers)
{
    // Numbers as the Turkish windows write them.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // A picture of 4 x 3 pixels, red 0 but 14 at (1, 2): erosion at depth 1 gives
    // (2, 2) the mean 3.5, rounded to 4, and (3, 2) reads that new 4.
    const ImportedPicture imported(
        makePicture(5, 4, [](int x, int y) { return x == 1 && y == 2 ? packColour(14, 0, 0) : packColour(0, 0, 0); }));
    const ImageWorkspace &workspace = imported.workspace;

    RunInputs inputs;
    inputs.effect = Effect::Erosion;
    inputs.erosionText = "1";
    const RunWorking erosion(inputs, workspace);
    const PixelWorking first = erosion.at(2, 2), second = erosion.at(3, 2);
    EXPECT_EQ(first.colour, packColour(4, 0, 0));
    EXPECT_TRUE(wordsOf(first).join('\n').contains("(0 + 14 + 0 + 0) × 0,25 = 3,50 → 4")) << wordsOf(first).join('\n').toStdString();
    EXPECT_EQ(second.colour, packColour(1, 0, 0));
    EXPECT_TRUE(wordsOf(second).join('\n').contains("sol (2, 2) bu geçişte yenilendi")) << wordsOf(second).join('\n').toStdString();
    EXPECT_TRUE(wordsOf(second).join('\n').contains("(0 + 4 + 0 + 0) × 0,25 = 1,00 → 1"));
    EXPECT_FALSE(erosion.at(1, 2).drawn);

    // The point effects name the capping and the source of a moved pixel.
    inputs.effect = Effect::UpsideDown;
    inputs.brightness = 250;
    inputs.redFilter = 20;
    const PixelWorking flipped = pixelWorking(inputs, workspace, 1, 0);
    EXPECT_EQ(flipped.source, core::Point(1, 3));
    EXPECT_TRUE(wordsOf(flipped).join('\n').contains("255'i aşıyor, 255 olur")) << wordsOf(flipped).join('\n').toStdString();
    // The bottom row is left undrawn: the box keeps what it showed there.
    EXPECT_TRUE(wordsOf(pixelWorking(inputs, workspace, 1, 3))
                    .join('\n')
                    .contains("en alt satırı çizilmez, kutu orada çalıştırmadan önce gösterdiğini gösterir"));

    // Edge lines reach the 3 x 3 around the pixel and say which way it went.
    inputs.effect = Effect::EdgeLines;
    const PixelWorking edge = pixelWorking(inputs, workspace, 1, 2);
    EXPECT_EQ(edge.reach.size(), 9u);
    EXPECT_TRUE(wordsOf(edge).join('\n').contains("14 − 0 / 9 = 14,00 → 14")) << wordsOf(edge).join('\n').toStdString();
    EXPECT_TRUE(wordsOf(edge).join('\n').contains("< 75"));
    QLocale::setDefault(before);
}

// What the working says where a class would ask: the picture's edges, the
// counters of a depth that is not whole, a bound typed with a comma, the
// sliders that add nothing, a draw past a box.
TEST(TeachingLens, TheWorkingSaysWhyAtTheEdgesAndTheFractions)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    struct SaysCase
    {
        Effect effect;
        core::Size picture;
        core::Point pixel;
        const char *depth, *upper;
        int brightness, greenFilter;
        const char *says, *saysNot;
        std::optional<core::Size> box;
    };
    const SaysCase cases[] = {
        {Effect::EdgeLines, {6, 5}, {1, 1}, "3", "128", 0, 0, "5 komşu sütun ya da satır 0'da", "daha büyük", {}},
        {Effect::EdgeLines, {6, 5}, {1, 2}, "3", "128", 0, 0, "3 komşu sütun ya da satır 0'da", "daha büyük", {}},
        {Effect::EdgeLines, {6, 5}, {5, 2}, "3", "128", 0, 0, "3 komşu resmin dışında ama çalışma alanında", "501", {}},
        {Effect::EdgeLines, {501, 6}, {500, 2}, "3", "128", 0, 0, "3 komşu çalışma alanının dışında", "daha büyük", {}},
        {Effect::EdgeLines, {6, 5}, {3, 2}, "3", "128", 0, 0, "Kırmızı:", "Resmin kenarı", {}},
        {Effect::Erosion, {12, 10}, {3, 3}, "1.5", "128", 0, 0, "sınırları içinde", "iç bölgenin dışında", {}},
        {Effect::Erosion, {12, 10}, {4, 4}, "1.5", "128", 0, 0, "bu geçişte 4 çizimden 4", "iç bölgenin dışında", {}},
        {Effect::Erosion, {12, 10}, {4, 4}, "1.5", "128", 0, 0, "sayaçlar x = 4,5, y = 4,5", "Çizilmez", {}},
        {Effect::ColourRange, {6, 5}, {2, 2}, "3", "180,5", 0, 0, "\"180,5\" yazıldı; program baştaki sayıyı okur: 180.", "[64, ", {}},
        {Effect::ColourRange, {6, 5}, {2, 2}, "3", "128", 0, 0, "[64; 128]", "yazıldı", {}},
        {Effect::Positive, {6, 5}, {2, 2}, "3", "128", 50, -20, " + 50 (parlaklık) − 20 (yeşil filtre) = ", "+ -20", {}},
        {Effect::Positive, {6, 5}, {2, 2}, "3", "128", 0, 0, "sürgüler bir şey eklemez", " + 0", {}},
        {Effect::BlackWhite,
         {240, 20},
         {230, 5},
         "3",
         "128",
         0,
         0,
         "kutu 229 × 157 piksel, (230, 5) onun dışında",
         "Çizilen renk",
         core::Size(229, 157)},
        {Effect::BlackWhite, {240, 20}, {228, 5}, "3", "128", 0, 0, "Çizilen renk", "dışında", core::Size(229, 157)},
        // `genislik` and `yukseklik` with their numbers: the last column's and row's.
        {Effect::Mirror,
         {6, 5},
         {2, 2},
         "3",
         "128",
         0,
         0,
         "genislik − 3 = 5 − 3 = 2 (genislik = 5, en sağ sütunun numarası)",
         "genislik − 3 = 2",
         {}},
        {Effect::UpsideDown,
         {6, 5},
         {2, 1},
         "3",
         "128",
         0,
         0,
         "yukseklik − 3 = 4 − 3 = 1 (yukseklik = 4, en alt satırın numarası)",
         "yukseklik − 3 = 1",
         {}},
    };
    for (const SaysCase &c : cases) {
        SCOPED_TRACE(testing::Message() << describe(c.effect).fileWord << " at (" << c.pixel.x() << ", " << c.pixel.y() << "): " << c.says);
        const ImportedPicture imported(makePicture(c.picture.width(), c.picture.height(), lensColour));
        RunInputs inputs;
        inputs.effect = c.effect;
        inputs.erosionText = c.depth;
        inputs.upperText = c.upper;
        inputs.brightness = c.brightness;
        inputs.greenFilter = c.greenFilter;
        const PixelWorking pixel = RunWorking(inputs, imported.workspace, c.box).at(c.pixel.x(), c.pixel.y());
        const QString text = wordsOf(pixel).join('\n');
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.says))) << text.toStdString();
        EXPECT_FALSE(text.contains(QString::fromUtf8(c.saysNot))) << text.toStdString();
    }
    // One packed colour is written one way: its digits, not grouped.
    RunInputs negative;
    negative.effect = Effect::Negative;
    const ImportedPicture imported(makePicture(6, 5, lensColour));
    const QString text = wordsOf(pixelWorking(negative, imported.workspace, 2, 2)).join('\n');
    EXPECT_TRUE(text.contains(QStringLiteral("renk = %1 =").arg(imported.workspace.renk(2, 2)))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("16777215 − "))) << text.toStdString();
    QLocale::setDefault(before);
}

// Black and white are named where the working ends, by their numbers
// too; any other colour is its packed sum.
TEST(TeachingLens, BlackAndWhiteDrawnAreNamed)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    struct NamedCase
    {
        PackedColour picture;
        const char *says, *saysNot;
    };
    const NamedCase cases[] = {
        {packColour(255, 255, 255), "Çizilen renk: 0 = siyah (0, 0, 0).", "0 = 0 + 256 × 0"},
        {packColour(0, 0, 0), "Çizilen renk: 16777215 = beyaz (255, 255, 255).", "16777215 = 255 + 256"},
        {packColour(1, 0, 0), "Çizilen renk: 16777214 = 254 + 256 × 255 + 65536 × 255.", "siyah"},
    };
    for (const NamedCase &c : cases) {
        SCOPED_TRACE(c.says);
        RunInputs negative;
        negative.effect = Effect::Negative;
        const ImportedPicture imported(makePicture(4, 4, [&c](int, int) { return c.picture; }));
        const QString text = wordsOf(pixelWorking(negative, imported.workspace, 2, 2)).join('\n');
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.says))) << text.toStdString();
        EXPECT_FALSE(text.contains(QString::fromUtf8(c.saysNot))) << text.toStdString();
    }
    QLocale::setDefault(before);
}

// The lens's caption under erosion's cross counts the passes as slow
// motion's status does: "Geçiş k/n" is pass k of the run's n (the depth's
// whole part), for a finished run, one stopped or paused partway, a pass
// chosen in the selector, and a depth with a fraction, whose counters may
// draw the pixel more than once in a pass ("çizim" then says which).
TEST(TeachingLens, TheErosionCaptionCountsTheRunsPasses)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    struct CaptionCase
    {
        const char *depth;
        core::Point pixel;
        // Draws at the pixel done of all (0 of 0: the finished run), paused or stopped.
        int done, all;
        bool stopped;
        int pass; // chosen in the selector; 0 the last shown
        const char *caption;
    };
    const CaptionCase cases[] = {
        {"3", {5, 5}, 0, 0, false, 0, "Geçiş 3/3, Kırmızı: "},
        {"3", {5, 5}, 0, 0, false, 1, "Geçiş 1/3, Kırmızı: "},
        {"3", {5, 5}, 2, 3, false, 0, "Geçiş 2/3, Kırmızı: "},
        {"3", {5, 5}, 1, 3, true, 0, "Geçiş 1/3, Kırmızı: "},
        {"3.7", {5, 5}, 2, 3, false, 0, "Geçiş 2/3, Kırmızı: "},
        {"1.5", {4, 4}, 0, 0, false, 0, "Geçiş 1/1, çizim 4/4, Kırmızı: "},
        {"1.5", {4, 4}, 2, 4, false, 0, "Geçiş 1/1, çizim 2/4, Kırmızı: "},
        {"2.5", {4, 4}, 5, 8, true, 0, "Geçiş 2/2, çizim 1/4, Kırmızı: "},
        {"2.5", {4, 4}, 0, 0, false, 3, "Geçiş 1/2, çizim 3/4, Kırmızı: "},
    };
    const ImportedPicture imported(makePicture(14, 12, lensColour));
    for (const CaptionCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "depth " << c.depth << ", " << c.done << " of " << c.all << " draws, pass " << c.pass);
        RunInputs inputs;
        inputs.effect = Effect::Erosion;
        inputs.erosionText = c.depth;
        const RunWorking run(inputs, imported.workspace);
        const PixelWorking pixel = c.all > 0 ? run.at(c.pixel.x(), c.pixel.y(), RunStop{c.stopped, c.done, c.all})
                                             : run.at(c.pixel.x(), c.pixel.y());
        const LensMask mask = lensMask(pixel, 0, c.pass);
        EXPECT_TRUE(mask.caption.startsWith(QString::fromUtf8(c.caption))) << mask.caption.toStdString();
    }
    QLocale::setDefault(before);
}

TEST(TeachingLens, AnErosionPassCarriesItsChannelsAndReadsItsFourNeighbours)
{
    const ImportedPicture imported(makePicture(12, 10, lensColour));
    RunInputs inputs;
    inputs.effect = Effect::Erosion;
    inputs.erosionText = "2";
    inputs.brightness = 30;
    const core::Point at(5, 4);
    const PixelWorking pixel = pixelWorking(inputs, imported.workspace, at.x(), at.y());
    ASSERT_TRUE(pixel.drawn);

    std::vector<const WorkingStep *> passes;
    for (const WorkingStep &s : pixel.steps) {
        if (std::holds_alternative<step::ErosionPass>(s.numbers))
            passes.push_back(&s);
        else
            EXPECT_TRUE(s.parts.empty());
        // Nothing carried in the words' layout: no step starts with a blank.
        EXPECT_FALSE(wordsOf(s).startsWith(u' ')) << wordsOf(s).toStdString();
    }
    ASSERT_EQ(passes.size(), 2u);
    for (int k = 1; k <= 2; ++k) {
        const WorkingStep &pass = *passes[std::size_t(k - 1)];
        EXPECT_EQ(std::get<step::ErosionPass>(pass.numbers).k, k);
        EXPECT_EQ(pass.reads, (std::vector<core::Point>{at + core::Point(k, 0), at - core::Point(k, 0), at + core::Point(0, k),
                                                        at - core::Point(0, k)}));
        ASSERT_EQ(pass.parts.size(), 3u);
        for (int c = 0; c < 3; ++c) {
            const auto &channel = std::get<step::ErosionChannel>(pass.parts[std::size_t(c)].numbers);
            EXPECT_EQ(channel.channel, c);
            EXPECT_EQ(channel.sum, channel.around[0] + channel.around[1] + channel.around[2] + channel.around[3]);
            EXPECT_EQ(channel.value, clampedChannel(channel.mean + 30));
        }
    }
    // The last pass's channels are the colour drawn.
    const auto channelOf = [&](int c) { return std::get<step::ErosionChannel>(passes[1]->parts[std::size_t(c)].numbers).value; };
    EXPECT_EQ(pixel.colour, packColour(channelOf(0), channelOf(1), channelOf(2)));
}

} // namespace

namespace {

TEST(Histograms, CountEveryCapturedPixelOnceAndTakeTheMean)
{
    // Red 10 x, green 7 y, blue constant 200: every count is known.
    const auto colour = [](int x, int y) { return packColour(10 * x, 7 * y, 200); };
    const ImportedPicture imported(makePicture(6, 4, colour));
    const ImageWorkspace &workspace = imported.workspace;
    const PictureSurface &picture1 = imported.picture1;
    ASSERT_EQ(workspace.genislik, 5.0f);
    ASSERT_EQ(workspace.yukseklik, 3.0f);

    const ChannelHistograms stored = workspaceHistograms(workspace);
    EXPECT_EQ(stored.pixels, 15);
    for (int x = 1; x <= 5; ++x)
        EXPECT_EQ(stored.counts[0][std::size_t(10 * x)], 3) << x;
    for (int y = 1; y <= 3; ++y)
        EXPECT_EQ(stored.counts[1][std::size_t(7 * y)], 5) << y;
    EXPECT_EQ(stored.counts[2][200], 15);
    EXPECT_EQ(stored.counts[0][0], 0); // column 0 is never captured
    EXPECT_DOUBLE_EQ(stored.mean[0], 30.0);
    EXPECT_DOUBLE_EQ(stored.mean[1], 14.0);
    EXPECT_DOUBLE_EQ(stored.mean[2], 200.0);

    // The box shows the same pixels: the same counts; a smaller extent, fewer.
    const ChannelHistograms shown = surfaceHistograms(picture1, 5, 3);
    EXPECT_EQ(shown.counts, stored.counts);
    EXPECT_EQ(shown.mean, stored.mean);
    const ChannelHistograms part = surfaceHistograms(picture1, 2, 1);
    EXPECT_EQ(part.pixels, 2);
    EXPECT_DOUBLE_EQ(part.mean[0], 15.0);
    // An extent past the box is cut to it.
    EXPECT_EQ(surfaceHistograms(picture1, 400, 400).pixels, 15);
    EXPECT_EQ(surfaceHistograms(picture1, 0, 3).pixels, 0);
}

} // namespace
