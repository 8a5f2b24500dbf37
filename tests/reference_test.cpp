// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// Every effect on pictures of varied colours and sizes (one pixel, a thin
// strip, the largest the workspace holds) with the sliders at their ends and
// between, against a second, plainly written computation of its rule: any
// difference in any pixel fails.

#include "effects_fixtures.h"

#include <array>
#include <algorithm>
#include <cmath>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr PackedColour kBack = PictureSurface::kDefaultBackColour;

int clamp255(int v)
{
    return v > 255 ? 255 : v < 0 ? 0 : v;
}

// Nearest integer of p / q for q > 0 when p / q can never be a half.
int nearestOf(long p, long q)
{
    const long twice = 2 * p + q;
    const long d = 2 * q;
    return int(twice >= 0 ? twice / d : -((-twice + d - 1) / d));
}

// Nearest integer of s / 4, a tie going to the even neighbour.
int quarterRoundedEven(int s)
{
    const int q = s / 4, rem = s % 4;
    return rem < 2 ? q : rem > 2 ? q + 1 : (q % 2 == 0 ? q : q + 1);
}

struct Picture
{
    std::array<std::vector<int>, 4> channel; // [c][x * 501 + y]; 0 outside the picture
    Picture()
    {
        for (auto &plane : channel)
            plane.assign(501 * 501, 0);
    }
    int &at(int c, int x, int y) { return channel[c][x * 501 + y]; }
    int get(int c, int x, int y) const { return x < 0 || y < 0 || x > 500 || y > 500 ? 0 : channel[c][x * 501 + y]; }
    PackedColour colour(int x, int y) const { return get(1, x, y) | get(2, x, y) << 8 | get(3, x, y) << 16; }
};

// One picture size and one setting of the four sliders.
struct Case
{
    const char *name;
    int width, height;
    int brightness, red, green, blue;
};

const Case kCases[] = {
    {"1x1", 1, 1, 17, -40, 23, 5},
    {"2x3", 2, 3, 17, -40, 23, 5},
    {"17x500_plain", 17, 500, 0, 0, 0, 0},
    {"17x500_bright", 17, 500, 255, 0, 0, 0},
    {"40x30_between", 40, 30, 17, -40, 23, 5},
    {"40x30_dark", 40, 30, -255, 0, 0, 0},
    {"40x30_filters", 40, 30, 0, 255, -255, 100},
    {"501x501_between", 501, 501, 17, -40, 23, 5},
    {"501x501_filters", 501, 501, -30, -255, 255, 0},
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

class Reference : public ::testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        const Case &c = GetParam();
        lastX = c.width - 1;
        lastY = c.height - 1;
        fillWorkspace(workspace, c.width, c.height, variedColour);
        for (int x = 1; x <= lastX; ++x)
            for (int y = 1; y <= lastY; ++y) {
                picture.at(1, x, y) = redOf(variedColour(x, y));
                picture.at(2, x, y) = greenOf(variedColour(x, y));
                picture.at(3, x, y) = blueOf(variedColour(x, y));
            }
        inputs.brightness = c.brightness;
        inputs.redFilter = c.red;
        inputs.greenFilter = c.green;
        inputs.blueFilter = c.blue;
        inputs.mosaicText = "3";
        inputs.lowerText = "64.5";
        inputs.upperText = "180";
        inputs.erosionText = "3";
        // The processed-photo box as the import sizes it: the outer size of the
        // original photo, whose border adds two pixels each side; it has none of its own.
        picture2 = std::make_unique<PictureSurface>(c.width + 4, c.height + 4,
                                                    PictureSurface::Settings{false, false, PictureSurface::Border::None});
    }
    int adjusted(int c, int v) const
    {
        const int filters[] = {0, inputs.redFilter, inputs.greenFilter, inputs.blueFilter};
        return clamp255(v + inputs.brightness + filters[c]);
    }
    PackedColour adjustedAt(int x, int y) const
    {
        return adjusted(1, picture.get(1, x, y)) | adjusted(2, picture.get(2, x, y)) << 8 | adjusted(3, picture.get(3, x, y)) << 16;
    }
    bool inPicture(int x, int y) const { return x >= 1 && x <= lastX && y >= 1 && y <= lastY; }

    void runEffect(Effect effect)
    {
        inputs.effect = effect;
        processingRun(inputs, workspace, *picture2, windows);
    }

    // Erosion at depth n by its rule, in doubles as the counters are: grid
    // indices and drawn points are the counters rounded, ties to even.
    void expectErosion(double n);

    int lastX = 0, lastY = 0; // the extent
    ImageWorkspace workspace;
    Picture picture;
    RunInputs inputs;
    std::unique_ptr<PictureSurface> picture2;
    RecordingRunWindows windows;
};

TEST_P(Reference, Positive)
{
    runEffect(Effect::Positive);
    expectSurface(*picture2, [&](int x, int y) { return inPicture(x, y) ? adjustedAt(x, y) : kBack; });
}

TEST_P(Reference, Negative)
{
    runEffect(Effect::Negative);
    expectSurface(*picture2, [&](int x, int y) { return inPicture(x, y) ? 0xFFFFFF ^ variedColour(x, y) : kBack; });
}

TEST_P(Reference, UpsideDown)
{
    runEffect(Effect::UpsideDown);
    // Row r shows picture row lastY - r; row 0 of the picture never appears.
    expectSurface(*picture2, [&](int x, int y) { return x >= 1 && x <= lastX && y <= lastY - 1 ? adjustedAt(x, lastY - y) : kBack; });
}

TEST_P(Reference, Mirror)
{
    runEffect(Effect::Mirror);
    expectSurface(*picture2, [&](int x, int y) { return x <= lastX - 1 && y >= 1 && y <= lastY ? adjustedAt(lastX - x, y) : kBack; });
}

TEST_P(Reference, FrostedGlassAtEveryMosaicSize)
{
    for (int a = 1; a <= 4; ++a) {
        SCOPED_TRACE(a);
        inputs.mosaicText = QString::number(a).toStdString();
        picture2->Cls();
        runEffect(Effect::FrostedGlass);
        // Dot centres a + 1, 2a + 1, ... up to the extent less a; a pixel shows
        // the last-drawn dot that covers it: the rightmost column, then the lowest row.
        auto coveringCentre = [&](int p, int last) {
            int found = 0;
            for (int centre = a + 1; centre <= last - a; centre += a)
                if (centre >= p - 1 && centre <= p + 1)
                    found = centre;
            return found;
        };
        expectSurface(*picture2, [&](int x, int y) {
            const int cx = coveringCentre(x, lastX), cy = coveringCentre(y, lastY);
            return cx && cy ? adjustedAt(cx, cy) : kBack;
        });
        EXPECT_EQ(picture2->DrawWidth(), 1);
    }
}

TEST_P(Reference, ColourRange)
{
    runEffect(Effect::ColourRange);
    auto inRange = [](int v) { return v * 2 >= 129 && v <= 180; };
    expectSurface(*picture2, [&](int x, int y) -> PackedColour {
        if (!inPicture(x, y))
            return kBack;
        const PackedColour c = adjustedAt(x, y);
        return inRange(redOf(c)) || inRange(greenOf(c)) || inRange(blueOf(c)) ? c : 0xFFFFFF;
    });
}

TEST_P(Reference, BlackAndWhite)
{
    runEffect(Effect::BlackWhite);
    for (int box = 0; box < 5; ++box) {
        SCOPED_TRACE(box + 1);
        expectSurface(*windows.boxes[box], [&](int x, int y) -> PackedColour {
            if (!inPicture(x, y))
                return kBack;
            const PackedColour c = adjustedAt(x, y);
            const int levels[] = {0, nearestOf(redOf(c) + greenOf(c) + blueOf(c), 3), redOf(c), greenOf(c), blueOf(c)};
            return box == 0 ? variedColour(x, y) : levels[box] * 0x010101;
        });
    }
}

TEST_P(Reference, EdgeLines)
{
    runEffect(Effect::EdgeLines);
    expectSurface(*picture2, [&](int x, int y) -> PackedColour {
        if (!inPicture(x, y))
            return kBack;
        int sumOfResponses = 0;
        for (int c = 1; c <= 3; ++c) {
            int neighbours = 0;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (dx || dy)
                        neighbours += picture.get(c, x + dx, y + dy);
            sumOfResponses += nearestOf(9 * picture.get(c, x, y) - neighbours, 9);
        }
        return nearestOf(sumOfResponses, 3) >= 75 ? 0 : 0xFAFAFA;
    });
}

// Nearest integer, ties to even, as a grid index or a drawn point is found
// from a counter that carries the depth's fraction.
int nearestEven(double v)
{
    const double down = std::floor(v);
    const double fraction = v - down;
    if (fraction != 0.5)
        return int(fraction < 0.5 ? down : down + 1);
    return int(std::fmod(down, 2.0) == 0 ? down : down + 1);
}

void Reference::expectErosion(double n)
{
    Picture grid = picture;
    std::vector<bool> drawn(501 * 501, false);
    for (int k = 1; k <= n; ++k)
        for (double x = n + 1; x <= lastX - n; x += 1)
            for (double y = n + 1; y <= lastY - n; y += 1) {
                const int gx = nearestEven(x), gy = nearestEven(y);
                for (int c = 1; c <= 3; ++c) {
                    const int sum = grid.get(c, nearestEven(x + k), gy) + grid.get(c, nearestEven(x - k), gy)
                                    + grid.get(c, gx, nearestEven(y + k)) + grid.get(c, gx, nearestEven(y - k));
                    grid.at(c, gx, gy) = adjusted(c, quarterRoundedEven(sum));
                }
                drawn[gx * 501 + gy] = true;
            }
    expectSurface(*picture2, [&](int x, int y) { return x <= 500 && y <= 500 && drawn[x * 501 + y] ? grid.colour(x, y) : kBack; });
}

TEST_P(Reference, ErosionAtWholeAndFractionalDepthsUpToTheEmptyRegion)
{
    // The last depths before the inner region becomes empty, and the first
    // after: n + 1 <= extent - n holds up to n = (extent - 1) / 2.
    const int extent = std::min(lastX, lastY);
    const double limit = std::floor((extent - 1) / 2.0);
    for (double depth : {1.0, 2.5, 3.0, limit - 0.5, limit, limit + 0.5, limit + 1}) {
        if (depth < 0)
            continue;
        SCOPED_TRACE(depth);
        inputs.erosionText = QString::number(depth).toStdString();
        picture2->Cls();
        runEffect(Effect::Erosion);
        expectErosion(depth);
    }
}

INSTANTIATE_TEST_SUITE_P(SizesAndSliders, Reference, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &named) { return std::string(named.param.name); });

} // namespace
