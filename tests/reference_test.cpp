// Every effect on a 500 x 500 picture of varied colours, against a second,
// plainly written computation of its rule: any difference in any pixel fails.

#include "effects_fixtures.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr int kSide = 500;      // the picture
constexpr int kLast = kSide - 1; // the extent
constexpr int kBox = kSide + 4; // the processed-photo box, bordered like the original
constexpr PackedColour kBack = PictureSurface::kDefaultBackColour;

int clamp255(int v) { return v > 255 ? 255 : v < 0 ? 0 : v; }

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
    Picture() { for (auto &plane : channel) plane.assign(501 * 501, 0); }
    int &at(int c, int x, int y) { return channel[c][x * 501 + y]; }
    int get(int c, int x, int y) const { return x < 0 || y < 0 || x > 500 || y > 500 ? 0 : channel[c][x * 501 + y]; }
    PackedColour colour(int x, int y) const { return get(1, x, y) | get(2, x, y) << 8 | get(3, x, y) << 16; }
};

class Reference : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fillWorkspace(workspace, kSide, kSide, variedColour);
        for (int x = 1; x <= kLast; ++x)
            for (int y = 1; y <= kLast; ++y) {
                picture.at(1, x, y) = redOf(variedColour(x, y));
                picture.at(2, x, y) = greenOf(variedColour(x, y));
                picture.at(3, x, y) = blueOf(variedColour(x, y));
            }
        inputs.brightness = 17;
        inputs.redFilter = -40;
        inputs.greenFilter = 23;
        inputs.blueFilter = 5;
        inputs.mosaicText = QStringLiteral("3");
        inputs.lowerText = QStringLiteral("64.5");
        inputs.upperText = QStringLiteral("180");
        inputs.erosionText = QStringLiteral("3");
    }

    int adjusted(int c, int v) const
    {
        const int filters[] = {0, inputs.redFilter, inputs.greenFilter, inputs.blueFilter};
        return clamp255(v + inputs.brightness + filters[c]);
    }
    PackedColour adjustedAt(int x, int y) const
    {
        return adjusted(1, picture.get(1, x, y)) | adjusted(2, picture.get(2, x, y)) << 8
               | adjusted(3, picture.get(3, x, y)) << 16;
    }
    static bool inPicture(int x, int y) { return x >= 1 && x <= kLast && y >= 1 && y <= kLast; }

    void runOption(int option)
    {
        inputs.selectedOption = option;
        processingRun(inputs, workspace, picture2, windows);
    }

    ImageWorkspace workspace;
    Picture picture;
    RunInputs inputs;
    PictureSurface picture2{kBox, kBox, {false, false, PictureSurface::Border::None}};
    RecordingRunWindows windows;
};

TEST_F(Reference, Positive)
{
    runOption(1);
    expectSurface(picture2, [&](int x, int y) { return inPicture(x, y) ? adjustedAt(x, y) : kBack; });
}

TEST_F(Reference, Negative)
{
    runOption(2);
    expectSurface(picture2, [&](int x, int y) { return inPicture(x, y) ? 0xFFFFFF ^ variedColour(x, y) : kBack; });
}

TEST_F(Reference, UpsideDown)
{
    runOption(3);
    // Row r shows picture row 499 - r; row 0 of the picture never appears.
    expectSurface(picture2, [&](int x, int y) {
        return x >= 1 && x <= kLast && y <= kLast - 1 ? adjustedAt(x, kLast - y) : kBack;
    });
}

TEST_F(Reference, Mirror)
{
    runOption(4);
    expectSurface(picture2, [&](int x, int y) {
        return x <= kLast - 1 && y >= 1 && y <= kLast ? adjustedAt(kLast - x, y) : kBack;
    });
}

TEST_F(Reference, FrostedGlassAtEveryMosaicSize)
{
    for (int a = 1; a <= 4; ++a) {
        SCOPED_TRACE(a);
        inputs.mosaicText = QString::number(a);
        picture2.Cls();
        runOption(5);
        // Dot centres a + 1, 2a + 1, ... up to 499 - a; a pixel shows the
        // last-drawn dot that covers it: the rightmost column, then the lowest row.
        auto coveringCentre = [&](int p) {
            int found = 0;
            for (int centre = a + 1; centre <= kLast - a; centre += a)
                if (centre >= p - 1 && centre <= p + 1)
                    found = centre;
            return found;
        };
        expectSurface(picture2, [&](int x, int y) {
            const int cx = coveringCentre(x), cy = coveringCentre(y);
            return cx && cy ? adjustedAt(cx, cy) : kBack;
        });
        EXPECT_EQ(picture2.DrawWidth(), 1);
    }
}

TEST_F(Reference, ColourRange)
{
    runOption(6);
    auto inRange = [](int v) { return v * 2 >= 129 && v <= 180; };
    expectSurface(picture2, [&](int x, int y) -> PackedColour {
        if (!inPicture(x, y))
            return kBack;
        const PackedColour c = adjustedAt(x, y);
        return inRange(redOf(c)) || inRange(greenOf(c)) || inRange(blueOf(c)) ? c : 0xFFFFFF;
    });
}

TEST_F(Reference, BlackAndWhite)
{
    runOption(7);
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

TEST_F(Reference, EdgeLines)
{
    runOption(8);
    expectSurface(picture2, [&](int x, int y) -> PackedColour {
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

TEST_F(Reference, ErosionAtDepthsOneAndThree)
{
    for (int depth : {1, 3}) {
        SCOPED_TRACE(depth);
        inputs.erosionText = QString::number(depth);
        picture2.Cls();
        runOption(9);
        Picture grid = picture;
        for (int k = 1; k <= depth; ++k)
            for (int x = depth + 1; x <= kLast - depth; ++x)
                for (int y = depth + 1; y <= kLast - depth; ++y)
                    for (int c = 1; c <= 3; ++c) {
                        const int sum = grid.get(c, x + k, y) + grid.get(c, x - k, y) + grid.get(c, x, y + k)
                                        + grid.get(c, x, y - k);
                        grid.at(c, x, y) = adjusted(c, quarterRoundedEven(sum));
                    }
        expectSurface(picture2, [&](int x, int y) {
            const bool inner = x > depth && x <= kLast - depth && y > depth && y <= kLast - depth;
            return inner ? grid.colour(x, y) : kBack;
        });
    }
}

} // namespace

namespace {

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

TEST_F(Reference, ErosionAtAFractionalDepth)
{
    // Depth 2.5: two passes; the counters run 3.5, 4.5, … and two of them
    // often land on one grid cell, the later one writing over the earlier.
    inputs.erosionText = QStringLiteral("2.5");
    runOption(9);
    const double depth = 2.5;
    Picture grid = picture;
    std::vector<bool> drawn(501 * 501, false);
    for (int k = 1; k <= 2; ++k)
        for (double x = depth + 1; x <= kLast - depth; x += 1)
            for (double y = depth + 1; y <= kLast - depth; y += 1) {
                const int gx = nearestEven(x), gy = nearestEven(y);
                for (int c = 1; c <= 3; ++c) {
                    const int sum = grid.get(c, nearestEven(x + k), gy) + grid.get(c, nearestEven(x - k), gy)
                                    + grid.get(c, gx, nearestEven(y + k)) + grid.get(c, gx, nearestEven(y - k));
                    grid.at(c, gx, gy) = adjusted(c, quarterRoundedEven(sum));
                }
                drawn[gx * 501 + gy] = true;
            }
    expectSurface(picture2, [&](int x, int y) {
        return x <= 500 && y <= 500 && drawn[x * 501 + y] ? grid.colour(x, y) : kBack;
    });
}

} // namespace
