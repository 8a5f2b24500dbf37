// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The laboratory against plain computations written here: every grid, the
// median, the threshold rule and the noise, on pictures of many sizes, over
// what a larger earlier picture left in the workspace; its fast path, its
// rule and the lens's working all give the same colour for every pixel.

#include "effects/laboratory.h"
#include "effects/laboratoryworking.h"
#include "effects/working.h"
#include "effects/laboratorywords.h"
#include "effects_fixtures.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// What the box showed before the laboratory drew: differs from every
// colour the cases draw at most positions, so a stray draw shows.
PackedColour shownBefore(int x, int y)
{
    // 31 and 17 are odd, so red repeats only after 256 columns and green only after 256 rows: (0,
    // 0) shows 7, 3, 201 and its right neighbour 38, 3, 201. A pixel drawn one place off therefore
    // meets a different old colour.
    return packColour((x * 31 + 7) % 256, (y * 17 + 3) % 256, 201);
}

// The box is painted before any draw, so a pixel the laboratory should leave alone has a known
// colour to be compared with, and not just whatever a new surface holds.
PictureSurface boxShowingBefore(int width, int height)
{
    PictureSurface box(width, height, {false, false, PictureSurface::Border::None});
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            box.PSet(x, y, shownBefore(x, y));
    return box;
}

// Pictures as imported (width x height pixels, the workspace's extent one
// less), over the leftovers of a 501 x 501 picture.
struct PictureCase
{
    const char *name;
    int width, height;
};
// The sizes sit around the smallest pictures a window fits in. With extent w, a window of radius r
// draws columns 1 + r to w - r: 4 x 4 has extent 3, so radius 1 draws only (2, 2) and radius 2
// draws nothing, while 6 x 7 leaves radius 2 the two pixels (3, 3) and (3, 4). The 60 x 3 strip
// has no row for radius 1.
const PictureCase kPictures[] = {
    {"1 x 1", 1, 1},         {"2 x 3", 2, 3},         {"4 x 4", 4, 4},         {"6 x 7", 6, 7},
    {"strip 60 x 3", 60, 3}, {"strip 4 x 60", 4, 60}, {"501 x 501", 501, 501},
};
// The largest is tested on its own, one grid a test.

LaboratoryGrid grid(std::vector<double> weights)
{
    // Takes the weights row by row, each row from the left. 25 of them make a 5 x 5 grid and any
    // other count is labelled 3 x 3, so callers pass exactly 9 or 25.
    LaboratoryGrid g;
    g.size = weights.size() == 25 ? 5 : 3;
    std::copy(weights.begin(), weights.end(), g.weights.begin());
    return g;
}

// For rules known to be readable: std::get throws when the parser answers with a refusal, so a
// mistyped rule fails the test that uses it.
ThresholdRule rule(const char *text)
{
    return std::get<ThresholdRule>(parseThresholdRule(text));
}

struct GridCase
{
    std::string name;
    LaboratorySettings settings;
};

// The list is built anew on each call, and the tests on the largest picture find their case by its
// index in it, so its order and length have to come out the same each time. One settings object is
// reused: where no `s = {}` stands between two cases, the later one inherits all that it does not
// set itself.
std::vector<GridCase> gridCases()
{
    std::vector<GridCase> cases;
    for (const GridPresetDescription &preset : gridPresets()) {
        LaboratorySettings s;
        s.grid = preset.grid;
        cases.push_back({preset.word, s});
    }
    LaboratorySettings s;
    // No divisor is typed, so the sum of the weights divides, here 3.6.
    s.grid = grid({-0.5, 1.25, 0, 2.5, -1, 0.75, 0.1, 0.2, 0.3});
    cases.push_back({"negative and decimal weights", s});
    s = {};
    // A sum of zero cannot divide, so 1 does. Without an offset the negative results are clamped
    // to 0; the offset of 128 in the next case makes them visible, as -100 becomes 28.
    s.grid = grid({1, 1, 1, 0, 0, 0, -1, -1, -1});
    cases.push_back({"zero sum, divisor 1", s});
    s.offset = 128;
    cases.push_back({"zero sum, offset 128", s});
    s.absolute = true;
    // The offset is still 128 from the case before and has to go back to 0.
    s.offset = 0;
    cases.push_back({"zero sum, absolute", s});
    s = {};
    s.grid = describe(GridPreset::Laplacian).grid;
    s.absolute = true;
    s.offset = 20;
    s.divisor = 0.5;
    cases.push_back({"laplacian, absolute, offset 20, divisor 0.5", s});
    s = {};
    s.grid = describe(GridPreset::Mean3).grid;
    // A negative divisor turns the sign round, and the offset brings the result back into range: a
    // sum of 450 gives 450 / -2.5 = -180, and with 300 added 120.
    s.divisor = -2.5;
    s.offset = 300;
    cases.push_back({"mean, divisor -2.5, offset 300", s});
    s = {};
    s.grid = describe(GridPreset::Mean3).grid;
    s.offset = -40;
    s.divisor = 8; // ties at .5 settle to the even neighbour
    cases.push_back({"mean over 8, offset -40", s});
    s = {};
    // Whole weights whose products pass 2^24, which float cannot hold: the
    // fast path adds these in double, as the rule does.
    s.grid = grid({99999, -99997, 99995, 1, 1, 1, -99993, 99991, -99989});
    // These weights add up to only 9, which would push nearly every result out of range; the typed
    // divisor keeps them visible. One product alone, 99999 * 255 = 25499745, is past 2^24 =
    // 16777216.
    s.divisor = 100000;
    s.offset = 128;
    cases.push_back({"large whole weights", s});
    s = {};
    std::vector<double> five;
    for (int i = 0; i < 25; ++i)
        five.push_back((i % 7) * 0.25 - (i % 3));
    // The weights are quarters from -2 to 1.5, which binary fractions hold exactly. They add up to
    // 17.25 - 24 = -6.75, so this case also divides by a negative sum without a divisor being
    // typed.
    s.grid = grid(five);
    cases.push_back({"5 x 5 of fractions", s});
    s = {};
    s.grid = describe(GridPreset::SobelHorizontal).grid;
    // The pair is joined by the default, the root of the squares. The first grid's weights add up
    // to zero, so the divisor is 1.
    s.secondGrid = describe(GridPreset::SobelVertical).grid;
    cases.push_back({"sobel pair, root", s});
    s.combine = Combine::Sum;
    s.divisor = 4;
    s.offset = -10;
    cases.push_back({"sobel pair, sum, divisor 4, offset -10", s});
    s.combine = Combine::Root;
    // The sum case left its divisor and offset behind; both are cleared so that the threshold
    // judges the plain root.
    s.divisor.reset();
    s.offset = 0;
    s.threshold = rule("R>100|G>100&B>60");
    cases.push_back({"sobel pair, root, threshold", s});
    s = {};
    s.grid = describe(GridPreset::Gaussian5).grid;
    // Only the first grid's weights make the default divisor, so the pair is divided by 256
    // whatever the second grid adds up to.
    s.secondGrid = grid(five);
    s.combine = Combine::Sum;
    cases.push_back({"5 x 5 pair, sum", s});
    // Decimals that binary fractions do not hold, where ties are many: a
    // tie typed is a tie, rounded to the even neighbour.
    s = {};
    s.grid = grid({0.1, 0.2, 0.1, 0.2, 0.4, 0.2, 0.1, 0.2, 0.1});
    cases.push_back({"gauss in tenths", s});
    s = {};
    s.grid = grid({0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1});
    // A tenth over 0.8 is an eighth, so nine cells adding up to 900 give 112.5, a tie that goes to
    // 112 and with the offset to 105.
    s.divisor = 0.8;
    s.offset = -7;
    cases.push_back({"mean in tenths over 0.8, offset -7", s});
    s = {};
    s.grid = describe(GridPreset::Laplacian).grid;
    // Dividing by 0.4 multiplies by 2.5, so an odd whole sum is a tie: 3 / 0.4 = 7.5 goes to 8,
    // and the offset makes it 108.
    s.divisor = 0.4;
    s.offset = 100;
    cases.push_back({"laplacian over 0.4, offset 100", s});
    s = {};
    s.grid = grid({-0.1, 0, 0.1, -0.2, 0, 0.2, -0.1, 0, 0.1});
    s.secondGrid = grid({-0.1, -0.2, -0.1, 0, 0, 0, 0.1, 0.2, 0.1});
    s.combine = Combine::Sum;
    s.divisor = 0.2;
    cases.push_back({"sobel pair in tenths, sum over 0.2", s});
    s.combine = Combine::Root;
    cases.push_back({"sobel pair in tenths, root over 0.2", s});
    s = {};
    // The corners carry the smallest weight that is accepted. On a flat 30 the sum is 30 *
    // 1.800004 = 54.00012, over -0.3 it is -180.0004, rounded -180, and the offset makes it 120.
    s.grid = grid({0.000001, 0.3, 0.000001, 0.3, 0.6, 0.3, 0.000001, 0.3, 0.000001});
    s.divisor = -0.3;
    s.offset = 300;
    cases.push_back({"millionths, divisor -0.3, offset 300", s});
    return cases;
}

// The weights and divisors the laboratory takes are decimals of at most six
// places: each a whole number of millionths.
long long millionthsTyped(double typed)
{
    // Rounded and not cut off, because the product of a decimal and 1e6 may land a hair below the
    // whole number that was meant, and a cut would then lose one millionth.
    return std::llround(typed * 1e6);
}

// p / q to the nearest whole number, ties to the even one: floor(p / q + 1/2),
// one less where that lands on an odd number at a tie.
long long roundedHalfEven(long long p, long long q)
{
    // The steps below assume a positive divisor, so the sign moves to the numerator. q must not be
    // zero.
    if (q < 0) {
        p = -p;
        q = -q;
    }
    // n / d is p / q + 1/2 as one fraction of whole numbers. For 5 / 2 it is 12 / 4 = 3 without
    // remainder: a tie on an odd number, so the result is 2. For 7 / 2 it is 16 / 4 = 4, already
    // even.
    const long long n = 2 * p + q, d = 2 * q;
    long long floor = n / d;
    // Division in C++ cuts towards zero, so a negative quotient with a remainder is one too high
    // for a floor: -7 / 4 gives n / d = -10 / 8, cut to -1, corrected to -2.
    if (n % d != 0 && n < 0)
        --floor;
    // No remainder means that p / q lay exactly on a half. The test is `!= 0` because a negative
    // odd number leaves -1: -3 / 2 gives -4 / 4 = -1, which goes on to -2.
    if (n % d == 0 && floor % 2 != 0)
        --floor;
    return floor;
}

// √(a² + b²) / d likewise: the k with ((2k - 1) d)² <= 4 (a² + b²) <= ((2k + 1) d)².
long long rootRoundedHalfEven(long long a, long long b, long long d)
{
    // The numbers are in millionths and get squared. A weight of a million is 1e12 millionths, and
    // its product with 255 squared is about 6.5e28, far beyond long long. `__extension__` keeps
    // pedantic warnings quiet about a type that standard C++ does not have.
    __extension__ typedef __int128 Wide;
    const Wide fourS = 4 * (Wide(a) * a + Wide(b) * b);
    const long long absD = std::llabs(d);
    // bound(k) is four times the square of (k + 1/2) * |d|, the upper edge of the values that
    // round to k; bound(k - 1) is the lower edge. Comparing squares needs neither a root nor a
    // division, so it is exact.
    const auto bound = [&](long long k) {
        const Wide t = Wide(2 * k + 1) * absD;
        return t * t;
    };
    // The floating-point root is only a first guess. The two loops move k until the exact value
    // lies between its edges.
    long long k = std::llround(std::sqrt(double(a) * double(a) + double(b) * double(b)) / double(absD));
    while (k > 0 && fourS < bound(k - 1))
        --k;
    while (fourS > bound(k))
        ++k;
    // On an edge the odd k gives way to its even neighbour, upwards at the upper edge and
    // downwards at the lower. For a = 3, b = 4, d = 2 the value is 2.5 and the guess 3: 4 * 25 =
    // 100 equals bound(2) = (5 * 2)², so k becomes 2.
    if (fourS == bound(k) && k % 2 != 0)
        ++k;
    else if (k > 0 && fourS == bound(k - 1) && k % 2 != 0)
        --k;
    // The root has no sign of its own, so a negative divisor only mirrors the result, and ties to
    // even come out the same on both sides of zero.
    return d < 0 ? -k : k;
}

// The grid's formula on the workspace's own cells, plainly and exactly: the
// products of the typed weights added row by row, each row from the left,
// as the weights are typed, in millionths.
int plainGridChannel(const LaboratorySettings &s, const ImageWorkspace &workspace, int x, int y, int c)
{
    // The window reaches r cells to every side, 1 for a 3 x 3 grid and 2 for 5 x 5. The caller has
    // to keep (x, y) that far inside the picture.
    const int n = s.grid.size, r = n / 2;
    // Whole millionths add up without rounding and fit: 25 weights of a million over cells of 255
    // come to about 6.4e15, and long long holds about 9.2e18.
    long long a = 0, b = 0, weightSum = 0;
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column) {
            // The column of the grid moves x and its row moves y, so the first weight belongs to
            // the cell up and to the left. The channels are taken as consecutive from kRed.
            const long long v = int(workspace.kanal(x - r + column, y - r + row, kRed + c));
            a += millionthsTyped(s.grid.weights[std::size_t(row * n + column)]) * v;
            if (s.secondGrid)
                b += millionthsTyped(s.secondGrid->weights[std::size_t(row * n + column)]) * v;
            weightSum += millionthsTyped(s.grid.weights[std::size_t(row * n + column)]);
        }
    // Numerator and divisor are both in millionths, so the scale cancels out. That is why the
    // divisor 1, used when the weights add up to zero, is written 1000000.
    const long long divisor = s.divisor ? millionthsTyped(*s.divisor) : weightSum == 0 ? 1000000 : weightSum;
    // `absolute` matters for a single grid only. With a pair the numerator cannot be negative
    // anyway, as it is a root of squares or a sum of magnitudes.
    long long rounded;
    if (s.secondGrid && s.combine == Combine::Root)
        rounded = rootRoundedHalfEven(a, b, divisor);
    else if (s.secondGrid)
        rounded = roundedHalfEven(std::llabs(a) + std::llabs(b), divisor);
    else
        rounded = roundedHalfEven(s.absolute ? std::llabs(a) : a, divisor);
    // Rounding comes before the offset, and with an odd offset the order shows: 2.5 goes to 2 and
    // with 1 added gives 3, while 2.5 + 1 = 3.5 would go to 4. Clamping comes last, so an offset
    // can bring a result back into range.
    return int(std::clamp<long long>(rounded + s.offset, 0, 255));
}

// Walks the conditions once from left to right. `group` holds the AND-run being read and `any`
// whether an earlier run was true. There has to be at least one condition.
bool plainRule(const ThresholdRule &rule, int r, int g, int b)
{
    // A whole number over three never ends in a half, so the rounding of ties does not matter
    // here: 302 / 3 = 100.67 gives 101.
    const int grey = int(std::lround((r + g + b) / 3.0));
    const auto truth = [&](const ThresholdCondition &k) {
        const int v = k.channel == ThresholdCondition::Channel::Red     ? r
                      : k.channel == ThresholdCondition::Channel::Green ? g
                      : k.channel == ThresholdCondition::Channel::Blue  ? b
                                                                        : grey;
        // Both comparisons are strict, so 100 passes neither R>100 nor R<100. A bound may have
        // decimals: 100 passes R>99.5.
        return k.greater ? v > k.value : v < k.value;
    };
    // OR of the AND-groups.
    bool any = false, group = truth(rule.conditions[0]);
    for (std::size_t i = 1; i < rule.conditions.size(); ++i) {
        // joinedByAnd[i - 1] is the sign between condition i - 1 and condition i, so that list is
        // one shorter than the conditions.
        if (rule.joinedByAnd[i - 1]) {
            group = group && truth(rule.conditions[i]);
        } else {
            // An OR closes the run. For R>100|G>100&B>100 on (150, 0, 0), `any` becomes true here,
            // the new run G & B ends false, and the rule holds.
            any = any || group;
            group = truth(rule.conditions[i]);
        }
    }
    // No OR follows the last run, so it is added here.
    return any || group;
}

// The reference colour of one pixel the laboratory draws. A grid or a median is worked out channel
// by channel; the threshold operation takes the cells as they are and leaves the decision to the
// rule at the end.
PackedColour plainColour(const LaboratorySettings &s, const ImageWorkspace &workspace, int x, int y)
{
    int v[3];
    for (int c = 0; c < 3; ++c) {
        switch (s.operation) {
        case LaboratoryOperation::Grid:
            v[c] = plainGridChannel(s, workspace, x, y, c);
            break;
        case LaboratoryOperation::Median: {
            const int r = s.medianSize / 2;
            std::vector<int> values;
            for (int i = -r; i <= r; ++i)
                for (int j = -r; j <= r; ++j)
                    values.push_back(workspace.kanal(x + i, y + j, kRed + c));
            std::sort(values.begin(), values.end());
            // 9 or 25 values have a true middle, at index 4 or 12. Each channel is sorted alone,
            // so the three middles may come from different cells and make a colour none of them
            // has.
            v[c] = values[values.size() / 2];
            break;
        }
        case LaboratoryOperation::Threshold:
            v[c] = workspace.kanal(x, y, kRed + c);
            break;
        }
    }
    // The threshold operation needs a rule, since the optional is read without a check;
    // checkSettings, which expectEveryPixel calls first, refuses it without one. For a grid the
    // rule is optional and judges the grid's result, not the picture's colour.
    if (s.operation == LaboratoryOperation::Threshold || s.threshold) {
        const int shade = plainRule(*s.threshold, v[0], v[1], v[2]) ? 255 : 0;
        return packColour(shade, shade, shade);
    }
    return packColour(v[0], v[1], v[2]);
}

// Draws `settings` by the fast path and by the rule on boxes that showed
// something before; checks every pixel of both against the plain formula,
// the undrawn ones against what they showed, and the working against both.
void expectEveryPixel(const LaboratorySettings &settings, const ImageWorkspace &workspace, bool everyWorking = true)
{
    // An ASSERT leaves only this function, so refused settings fail the test here before anything
    // is drawn with them.
    ASSERT_FALSE(checkSettings(settings).has_value());
    const LaboratoryPicture picture = LaboratoryPicture::captured(workspace);
    const int w = int(workspace.genislik), h = int(workspace.yukseklik);
    // Positions run from 0 to w + 2, so the box also has the line before the picture and two lines
    // beyond its last one, where a window running too far would leave its mark.
    PictureSurface fast = boxShowingBefore(w + 3, h + 3), byRule = fast;
    laboratoryStep(settings, picture, DrawTarget(fast));
    laboratoryRule(settings, picture, DrawTarget(byRule));
    const int r = settings.radius();
    // Five reports are enough to see a pattern; after that both loops stop, so that a broken
    // formula does not print a message for each pixel.
    int mismatches = 0;
    for (int x = 0; x < w + 3 && mismatches < 5; ++x)
        for (int y = 0; y < h + 3 && mismatches < 5; ++y) {
            // The window has to fit into 1..w by 1..h. With w = 5, radius 1 draws columns 2 to 4
            // and radius 2 only column 3.
            const bool drawn = x >= 1 + r && y >= 1 + r && x <= w - r && y <= h - r;
            const PackedColour expected = drawn ? plainColour(settings, workspace, x, y) : shownBefore(x, y);
            // A working is put together step by step for one pixel, which is costly over a large
            // picture. The sample takes every seventh column and row and the last lines of the
            // picture with all beyond them, where the drawn area ends.
            const bool checkWorking = everyWorking || x % 7 == 0 || y % 7 == 0 || x > w - 3 || y > h - 3;
            const LaboratoryWorking working = checkWorking ? laboratoryWorking(settings, picture, {}, x, y) : LaboratoryWorking{};
            // The order of the tests matters: the last step is opened as Drawn only once
            // `working.drawn` is known to agree, because std::get throws on another kind of step.
            // The last step has to say the same as the flag, Drawn with the colour or NotDrawn.
            const bool wrong = fast.Point(x, y) != expected || byRule.Point(x, y) != expected
                               || (checkWorking
                                   && (working.drawn != drawn || (drawn && working.colour != expected)
                                       || (drawn && std::get<labstep::Drawn>(working.steps.back().numbers).colour != expected)
                                       || (!drawn && !std::holds_alternative<labstep::NotDrawn>(working.steps.back().numbers))));
            if (wrong) {
                ++mismatches;
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") drawn " << drawn << ": expected " << expected << ", fast "
                              << fast.Point(x, y) << ", rule " << byRule.Point(x, y) << ", working " << working.colour << " drawn "
                              << working.drawn;
            }
        }
}

} // namespace

namespace {

// The workspace is filled once for all grids. It is handed on as const, so one case cannot change
// what the next one reads.
void expectEveryGrid(const PictureCase &p)
{
    ImageWorkspace workspace;
    fillWithLeftovers(workspace, p.width, p.height);
    for (const GridCase &c : gridCases()) {
        SCOPED_TRACE(std::string(p.name) + ", " + c.name);
        expectEveryPixel(c.settings, workspace, p.width < 501);
    }
}

} // namespace

// The small pictures here, the largest one grid a test below, so that each
// test stays short in the sanitizer build too.
TEST(Laboratory, EveryGridOnEverySmallPictureIsThePlainFormula)
{
    for (const PictureCase &p : kPictures)
        if (p.width < 501)
            expectEveryGrid(p);
}

// The largest picture one grid a test, each its own CTest entry.
class LaboratoryOnTheLargest : public ::testing::TestWithParam<int>
{
protected:
    // The picture is filled once for the whole suite and shared by its tests, which may therefore
    // only read it.
    static void SetUpTestSuite()
    {
        workspace = new ImageWorkspace;
        fillWithLeftovers(*workspace, 501, 501);
    }
    static void TearDownTestSuite()
    {
        delete workspace;
        workspace = nullptr;
    }
    static ImageWorkspace *workspace;
};
ImageWorkspace *LaboratoryOnTheLargest::workspace = nullptr;

TEST_P(LaboratoryOnTheLargest, EveryGridIsThePlainFormula)
{
    // The case is copied, not bound by reference: the vector is a temporary and is gone at the end
    // of this line.
    const GridCase c = gridCases()[std::size_t(GetParam())];
    SCOPED_TRACE(c.name);
    expectEveryPixel(c.settings, *workspace, true);
}
// The range follows the length of the list, so a case added to gridCases() gets its test without a
// change here. The index is part of the test's name, so a case put in the middle renames those
// after it.
INSTANTIATE_TEST_SUITE_P(Grids, LaboratoryOnTheLargest, ::testing::Range(0, int(gridCases().size())));

// A grid in decimals that binary fractions do not hold is the same grid as
// its whole multiple: Σ 181.6 / 1.6 is 1816 / 16, a tie either way.
TEST(Laboratory, AGridInDecimalsDrawsWhatItsWholeMultipleDraws)
{
    ImageWorkspace workspace;
    // Colours without a slope, whose sums land on halves.
    fillWorkspace(workspace, 14, 11, [](int x, int y) {
        // Unsigned products wrap around without undefined behaviour, and the shift keeps the top
        // eight of 32 bits, a number from 0 to 255. k gives each channel its own pattern.
        const auto hash = [&](unsigned k) { return int(((unsigned(x) * 73856093u) ^ (unsigned(y) * 19349663u) ^ k) * 2654435761u >> 24); };
        return packColour(hash(1), hash(2), hash(3));
    });
    const LaboratoryPicture picture = LaboratoryPicture::captured(workspace);
    // Rounds each scaled weight back to six places, as the product may carry a binary error: 3 *
    // 0.1 is not the double written 0.3. The result is the weight somebody would have typed.
    const auto times = [](const LaboratoryGrid &g, double factor) {
        LaboratoryGrid scaled = g;
        for (double &w : scaled.weights)
            w = std::round(w * factor * 1e6) / 1e6;
        return scaled;
    };
    struct Case
    {
        const char *name;
        LaboratorySettings whole;
        double tenth;    // the decimal grid's weights are the whole one's times this
        bool divisorToo; // and its divisor
    };
    std::vector<Case> cases;
    LaboratorySettings s;
    s.grid = describe(GridPreset::Gaussian3).grid;
    // With no divisor typed, the default shrinks with the weights, from 16 to 1.6, so the quotient
    // stays as it was.
    cases.push_back({"gauss, its own divisor", s, 0.1, false});
    s = {};
    s.grid = describe(GridPreset::Mean3).grid;
    s.divisor = 8;
    s.offset = 3;
    cases.push_back({"mean over 8", s, 0.1, true});
    cases.push_back({"mean over 8 in hundredths and thousandths", s, 0.007, true});
    s = {};
    s.grid = describe(GridPreset::SobelHorizontal).grid;
    s.secondGrid = describe(GridPreset::SobelVertical).grid;
    s.combine = Combine::Sum;
    s.divisor = 4;
    cases.push_back({"sobel pair, sum over 4", s, 0.3, true});
    s.combine = Combine::Root;
    s.divisor = 2;
    cases.push_back({"sobel pair, root over 2", s, 0.3, true});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LaboratorySettings decimal = c.whole;
        decimal.grid = times(c.whole.grid, c.tenth);
        if (c.whole.secondGrid)
            decimal.secondGrid = times(*c.whole.secondGrid, c.tenth);
        // A typed divisor has to shrink with the weights, 8 to 0.8, or the two pictures would
        // differ by that factor.
        if (c.divisorToo)
            decimal.divisor = std::round(*c.whole.divisor * c.tenth * 1e6) / 1e6;
        ASSERT_FALSE(checkSettings(decimal).has_value());
        PictureSurface wholeBox = boxShowingBefore(16, 13), fast = wholeBox, byRule = wholeBox;
        // The whole multiple drawn by the fast path is the yardstick here; the decimal grid's fast
        // path, rule and working are all held against it.
        laboratoryStep(c.whole, picture, DrawTarget(wholeBox));
        laboratoryStep(decimal, picture, DrawTarget(fast));
        laboratoryRule(decimal, picture, DrawTarget(byRule));
        int ties = 0;
        // All these grids have radius 1, so the drawn columns run from 2 to width - 1.
        for (int x = 2; x < picture.width(); ++x)
            for (int y = 2; y < picture.height(); ++y) {
                SCOPED_TRACE(testing::Message() << "(" << x << ", " << y << ")");
                EXPECT_EQ(fast.Point(x, y), wholeBox.Point(x, y));
                EXPECT_EQ(byRule.Point(x, y), wholeBox.Point(x, y));
                const LaboratoryWorking working = laboratoryWorking(decimal, picture, {}, x, y);
                EXPECT_EQ(working.colour, wholeBox.Point(x, y));
                for (int ch = 0; ch < 3; ++ch) {
                    const GridChannelWorking w = gridChannelWorking(c.whole, picture, x, y, ch);
                    // The ties are counted on the whole grid, where dividing by 16, 8 or 4 is
                    // exact in binary, so comparing with 0.5 misses none.
                    ties += std::fabs(w.quotient - std::trunc(w.quotient)) == 0.5;
                }
            }
        // The picture holds ties, where rounding in binary fractions went
        // astray (a root's are rare: a² + b² a square).
        if (!c.whole.secondGrid || c.whole.combine != Combine::Root) {
            // Without a tie in the picture the comparisons above could pass while ties were
            // rounded wrongly.
            EXPECT_GT(ties, 0);
        }
    }

    // The tie of the example, worked out: 113 all round and 115 in the middle.
    fillWorkspace(workspace, 4, 4, [](int x, int y) { return x == 2 && y == 2 ? packColour(115, 115, 115) : packColour(113, 113, 113); });
    s = {};
    s.grid = grid({0.1, 0.2, 0.1, 0.2, 0.4, 0.2, 0.1, 0.2, 0.1});
    const LaboratoryPicture small = LaboratoryPicture::captured(workspace);
    const LaboratoryWorking working = laboratoryWorking(s, small, {}, 2, 2);
    // The picture is grey, so it makes no difference which channel's division is found first.
    const auto division = std::find_if(working.steps.begin(), working.steps.end(), [](const LaboratoryStep &step) {
        return std::holds_alternative<labstep::GridDivision>(step.numbers);
    });
    ASSERT_NE(division, working.steps.end());
    const auto &d = std::get<labstep::GridDivision>(division->numbers);
    // 113 * 1.2 + 115 * 0.4 = 135.6 + 46 = 181.6, and over 1.6 that is 113.5, which goes to the
    // even 114. The doubles are compared exactly: a neighbour of 181.6, as adding rounded products
    // can leave, would fail.
    EXPECT_EQ(d.numerator, 181.6);
    EXPECT_EQ(d.divisor, 1.6);
    EXPECT_EQ(d.quotient, 113.5);
    EXPECT_EQ(d.rounded, 114);
    EXPECT_EQ(d.value, 114);
    // The words follow the locale of the machine, so either decimal mark is accepted.
    EXPECT_TRUE(wordsOf(*division).contains(QStringLiteral("181,6 / 1,6 ("))
                || wordsOf(*division).contains(QStringLiteral("181.6 / 1.6 (")))
        << wordsOf(*division).toStdString();
    PictureSurface box = boxShowingBefore(4, 4);
    laboratoryStep(s, small, DrawTarget(box));
    EXPECT_EQ(box.Point(2, 2), packColour(114, 114, 114));
}

TEST(Laboratory, MedianOfEveryPictureIsTheMiddleOfTheSortedCells)
{
    // Flat patches test the count's walk over equal values; the varied
    // colours its walk over wide jumps.
    const auto patchy = [](int x, int y) { return (x / 4 + y / 3) % 2 ? packColour(10, 250, 128) : variedColour(x, y); };
    for (const PictureCase &p : kPictures)
        for (int size : {3, 5}) {
            SCOPED_TRACE(std::string(p.name) + ", median " + std::to_string(size));
            ImageWorkspace workspace;
            fillWithLeftovers(workspace, p.width, p.height);
            // The patches have to be filled last, since they are the colours this test is about;
            // the first fill only supplies the older contents.
            fillWorkspace(workspace, p.width, p.height, patchy);
            LaboratorySettings s;
            s.operation = LaboratoryOperation::Median;
            s.medianSize = size;
            expectEveryPixel(s, workspace, p.width < 501);
        }
}

TEST(Laboratory, ThresholdRuleOnEveryPictureIsThePlainRule)
{
    // The rules mix AND before OR, OR before AND, grey alone, and names in small letters with
    // spaces between.
    for (const char *text : {"R>120", "R>120&G<80|B>200", "GRI<100", "B>50|R<30&G>100", "g>10 & grey<200 & b<250"})
        for (const PictureCase &p : kPictures) {
            SCOPED_TRACE(std::string(p.name) + ", " + text);
            ImageWorkspace workspace;
            fillWithLeftovers(workspace, p.width, p.height);
            LaboratorySettings s;
            s.operation = LaboratoryOperation::Threshold;
            s.threshold = rule(text);
            expectEveryPixel(s, workspace, p.width < 501);
        }
}

TEST(Laboratory, AndBindsBeforeOr)
{
    struct Case
    {
        const char *rule;
        int r, g, b;
        bool holds;
    };
    const Case cases[] = {
        // Left to right, (R | G) & B would be false here.
        {"R>100|G>100&B>100", 150, 0, 0, true},
        {"R>100|G>100&B>100", 0, 150, 0, false},
        {"R>100|G>100&B>100", 0, 150, 150, true},
        // Left to right, (R & G) | B: the same; R & (G | B) would differ.
        {"R>100&G>100|B>100", 0, 0, 150, true},
        {"R>100&G>100|B>100", 150, 0, 0, false},
        {"R>100&G>100&B>100", 150, 150, 100, false},
        {"R<10|G<10|B<10", 50, 50, 9, true},
        // The grey is the rounded mean: (100 + 100 + 101) / 3 = 100.33 -> 100.
        {"GRI>100", 100, 100, 101, false},
        {"GRI>100", 100, 101, 101, true},
        {"R>100", 100, 0, 0, false},
        {"R<100", 100, 0, 0, false},
        {"R>99.5", 100, 0, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rule);
        const ThresholdRule parsed = rule(c.rule);
        EXPECT_EQ(thresholdHolds(parsed, c.r, c.g, c.b), c.holds);
        // The reference rule of the other tests is itself held against answers worked out by hand,
        // so an error shared by both evaluators would show here.
        EXPECT_EQ(plainRule(parsed, c.r, c.g, c.b), c.holds);
    }
}

TEST(Laboratory, RulesAreReadInEveryWritingAndRefusedWithTheirReason)
{
    struct Case
    {
        const char *text;
        const char *readBack; // empty: refused
    };
    // Refused rows have an empty second column. Three conditions can be read, as the first row
    // shows; the row with four is refused.
    const Case cases[] = {
        {"R>120&G<80|B>200", "R>120 & G<80 | B>200"},
        {" r > 120 and g < 80 or b > 200 ", "R>120 & G<80 | B>200"},
        {"R>120 VE G<80 VEYA B>200", "R>120 & G<80 | B>200"},
        {"gri<100|grey>200", "GRI<100 | GRI>200"},
        {"GRAY>7.5&B<3", "GRI>7.5 & B<3"},
        // A number as a weight is written; the bounds of a channel.
        {"R>1e2", "R>100"},
        {"G<2.5E1&B>0", "G<25 & B>0"},
        {"R>255|R<0", "R>255 | R<0"},
        {"", ""},
        // A sign typed twice, and a bound no channel reaches.
        {"gri<100||grey>200", ""},
        {"GRAY>7.5&&B<3", ""},
        {"R>300", ""},
        {"R>-5", ""},
        {"R>1&GRI<255.5", ""},
        {"X>3", ""},
        {"R=3", ""},
        {"R>", ""},
        {"R>1&", ""},
        {"R>1 G>2", ""},
        {"R>1&G>2&B>3|R<4", ""},
        {"R>abc", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = parseThresholdRule(c.text);
        if (*c.readBack) {
            // ASSERT and not EXPECT, because std::get on the next line would throw if the text had
            // been refused.
            ASSERT_TRUE(std::holds_alternative<ThresholdRule>(parsed));
            // Whatever way it was typed, a rule is written back in one form: capital names, GRI
            // for every word for grey, spaces around the signs, and numbers without an exponent.
            EXPECT_EQ(thresholdRuleText(std::get<ThresholdRule>(parsed)), c.readBack);
        } else {
            ASSERT_TRUE(std::holds_alternative<LaboratoryRefusal>(parsed));
            EXPECT_FALSE(refusalWords(std::get<LaboratoryRefusal>(parsed)).isEmpty());
        }
    }
}

TEST(Laboratory, WeightListsAreReadOrRefused)
{
    struct Case
    {
        const char *text;
        int size; // 0: refused
        double first, last;
    };
    const Case cases[] = {
        {"1,2,1,2,4,2,1,2,1", 3, 1, 1},
        {"-1 0 1; -2 0 2; -1 0 1", 3, -1, 1},
        {"0.5,0.5,0.5/0.5,-4.25,0.5/0.5,0.5,0.5", 3, 0.5, 0.5},
        {"1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,-7", 5, 1, -7},
        {"sobel-dikey", 3, -1, 1},
        {"GAUSS5", 5, 1, 1},
        {"1,2,1,2,4,2,1,2", 0, 0, 0},
        {"1,2,1,2,4,2,1,2,1,0", 0, 0, 0},
        {"1,2,1,2,x,2,1,2,1", 0, 0, 0},
        {"1,2,1,2,inf,2,1,2,1", 0, 0, 0},
        {"", 0, 0, 0},
        // An empty place is a weight left out, not a separator typed twice.
        {"1,,2,3,4,5,6,7,8,9", 0, 0, 0},
        {",1,2,3,4,5,6,7,8,9", 0, 0, 0},
        {"1,2,3,4,5,6,7,8,9,", 0, 0, 0},
        {"1,2,3 ; ; 4,5,6,7,8,9", 0, 0, 0},
        // Six places and a million at most.
        {"0.000001,2,3,4,5,6,7,8,-1e6", 3, 0.000001, -1e6},
        {"0.0000001,2,3,4,5,6,7,8,9", 0, 0, 0},
        {"1e308,2,3,4,5,6,7,8,9", 0, 0, 0},
        {"1000000.5,2,3,4,5,6,7,8,9", 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = parseGrid(c.text);
        // For refused texts `first` and `last` mean nothing; the refusal has to have words to show
        // the user.
        if (c.size == 0) {
            ASSERT_TRUE(std::holds_alternative<LaboratoryRefusal>(parsed));
            EXPECT_FALSE(refusalWords(std::get<LaboratoryRefusal>(parsed)).isEmpty());
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<LaboratoryGrid>(parsed));
        const LaboratoryGrid &g = std::get<LaboratoryGrid>(parsed);
        EXPECT_EQ(g.size, c.size);
        EXPECT_EQ(g.weights[0], c.first);
        // count() is the number of weights in use, so this is index 8 or 24. The first and the
        // last weight together show a list that was read shifted.
        EXPECT_EQ(g.weights[std::size_t(g.count() - 1)], c.last);
    }
    EXPECT_TRUE(std::holds_alternative<LaboratoryRefusal>(parseDivisor("0")));
    EXPECT_TRUE(std::holds_alternative<LaboratoryRefusal>(parseDivisor("-0.0")));
    EXPECT_TRUE(std::holds_alternative<LaboratoryRefusal>(parseDivisor("iki")));
    // In a field for one number the comma is a decimal mark, while in a list of weights it
    // separates, so decimals there are typed with a point.
    EXPECT_EQ(std::get<double>(parseDivisor("2,5")), 2.5);
    EXPECT_EQ(std::get<int>(parseOffset("-40")), -40);
    EXPECT_TRUE(std::holds_alternative<LaboratoryRefusal>(parseOffset("1.5")));
    EXPECT_EQ(parseWeight("-0,25"), -0.25);
    // An empty text gives no value at all, so that a weight left out is not taken for zero.
    EXPECT_FALSE(parseWeight("").has_value());
    // Beyond the ranges: what is wrong said, the value as typed.
    const struct
    {
        // parseDivisor and readWeight answer with the same variant, a number or a refusal, so one
        // table can hold both.
        std::variant<double, LaboratoryRefusal> divisorOrNot;
        const char *told;
    } outOfRange[] = {
        {parseDivisor("1e400"), "Bölen 1e400 çok büyük"},
        {parseDivisor("0.0000005"), "Bölen 0.0000005 çok ince"},
        {readWeight("1e308"), "1e308 çok büyük: bir ağırlık en çok bir milyon olabilir."},
    };
    for (const auto &c : outOfRange) {
        SCOPED_TRACE(c.told);
        ASSERT_TRUE(std::holds_alternative<LaboratoryRefusal>(c.divisorOrNot));
        EXPECT_TRUE(refusalWords(std::get<LaboratoryRefusal>(c.divisorOrNot)).contains(QString::fromUtf8(c.told)))
            << refusalWords(std::get<LaboratoryRefusal>(c.divisorOrNot)).toStdString();
    }
    // The bounds belong to the range: 100000 either way is the last offset taken.
    EXPECT_EQ(std::get<int>(parseOffset("-100000")), -100000);
    ASSERT_TRUE(std::holds_alternative<LaboratoryRefusal>(parseOffset("100001")));
    EXPECT_TRUE(refusalWords(std::get<LaboratoryRefusal>(parseOffset("100001"))).contains(QStringLiteral("aralığın dışında")));

    LaboratorySettings s;
    s.divisor = 0;
    EXPECT_TRUE(checkSettings(s).has_value());
    s = {};
    // Both grids of a pair are walked with the first one's size, so a second grid of another size
    // has to be refused.
    s.secondGrid = describe(GridPreset::Mean5).grid;
    EXPECT_TRUE(checkSettings(s).has_value());
    s = {};
    s.operation = LaboratoryOperation::Threshold;
    EXPECT_TRUE(checkSettings(s).has_value());
    // A median never takes a rule; weights no box would take are refused.
    s = {};
    s.operation = LaboratoryOperation::Median;
    s.threshold = rule("G>128");
    EXPECT_TRUE(checkSettings(s).has_value());
    s = {};
    // Seven decimal places: in millionths this weight would round to 0 and silently vanish, so it
    // is refused instead.
    s.grid.weights[4] = 1e-7;
    EXPECT_TRUE(checkSettings(s).has_value());
}

TEST(Laboratory, EveryPresetHasItsLineAndTheDefaultDivisor)
{
    for (const GridPresetDescription &preset : gridPresets()) {
        SCOPED_TRACE(preset.word);
        // The addresses are compared, so describe() has to hand out the entry of the list itself
        // and not a copy.
        EXPECT_EQ(&describe(preset.preset), &preset);
        EXPECT_GT(std::strlen(preset.line), 10u);
        double sum = 0;
        for (int i = 0; i < preset.grid.count(); ++i)
            sum += preset.grid.weights[std::size_t(i)];
        EXPECT_EQ(preset.grid.defaultDivisor(), sum == 0 ? 1 : sum);
    }
    // These numbers are written out, so a wrong weight in a preset shows here even though its sum
    // and its default divisor still agree with each other.
    EXPECT_EQ(describe(GridPreset::Gaussian3).grid.defaultDivisor(), 16);
    EXPECT_EQ(describe(GridPreset::Gaussian5).grid.defaultDivisor(), 256);
    EXPECT_EQ(describe(GridPreset::SobelVertical).grid.defaultDivisor(), 1);
}

// The rule's draw works out the weights and the divisor in millionths once:
// each cell the millionths it is typed as, the divisor the one in use.
TEST(Laboratory, APreparedDrawHoldsEveryWeightAndTheDivisorInMillionths)
{
    for (const GridCase &c : gridCases()) {
        SCOPED_TRACE(c.name);
        const PreparedLaboratory prepared(c.settings);
        // The prepared draw keeps the caller's settings and not a copy, so they have to outlive
        // it.
        EXPECT_EQ(&prepared.settings, &c.settings);
        EXPECT_EQ(prepared.divisor, c.settings.divisor                       ? millionthsTyped(*c.settings.divisor)
                                    : c.settings.grid.sumInMillionths() == 0 ? 1000000
                                                                             : c.settings.grid.sumInMillionths());
        ASSERT_EQ(prepared.secondGrid.has_value(), c.settings.secondGrid.has_value());
        // The first and the second grid go through the same checks. Null stands for a second grid
        // that is not there, and the loop passes over it.
        for (const auto &[typed, inMillionths] :
             {std::pair{&c.settings.grid, &prepared.grid}, std::pair{c.settings.secondGrid ? &*c.settings.secondGrid : nullptr,
                                                                     prepared.secondGrid ? &*prepared.secondGrid : nullptr}}) {
            if (!typed)
                continue;
            // The walk below uses the typed grid's radius, so the sizes have to agree before any
            // weight is read.
            ASSERT_EQ(inMillionths->size, typed->size);
            const int r = typed->radius();
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx)
                    EXPECT_EQ(inMillionths->weight(dx, dy), millionthsTyped(typed->weight(dx, dy))) << dx << ", " << dy;
        }
    }
}

TEST(Laboratory, NoiseFromOneNumberIsOneNoiseAtItsPercentage)
{
    ImageWorkspace workspace;
    // The flat red of 128 is neither black nor white, so a pixel the noise has hit can be told
    // from its red alone.
    fillWorkspace(workspace, 501, 501, [](int, int) { return packColour(128, 100, 90); });
    const LaboratoryPicture clean = LaboratoryPicture::captured(workspace);
    // Counts the changed pixels and, through `salt`, the white ones among them. A hit has to be
    // wholly black or wholly white, so green and blue must follow red.
    const auto hits = [&](const LaboratoryPicture &noisy, int *salt) {
        int changed = 0;
        *salt = 0;
        for (int x = 1; x <= noisy.width(); ++x)
            for (int y = 1; y <= noisy.height(); ++y)
                if (noisy.value(x, y, 0) != 128) {
                    ++changed;
                    const bool white = noisy.value(x, y, 0) == 255;
                    EXPECT_EQ(noisy.value(x, y, 1), white ? 255 : 0);
                    EXPECT_EQ(noisy.value(x, y, 2), white ? 255 : 0);
                    *salt += white;
                }
        return changed;
    };
    const double n = 500.0 * 500.0;
    for (double percent : {1.0, 10.0, 33.0, 90.0}) {
        SCOPED_TRACE(percent);
        const LaboratoryPicture a = withNoise(clean, percent, 4242), b = withNoise(clean, percent, 4242),
                                other = withNoise(clean, percent, 4243);
        int salt = 0, otherSalt = 0, sameCount = 0;
        const int changed = hits(a, &salt);
        EXPECT_EQ(hits(b, &sameCount), changed);
        hits(other, &otherSalt);
        bool same = true, differs = false;
        for (int x = 1; x <= 500; ++x)
            for (int y = 1; y <= 500; ++y) {
                same = same && a.value(x, y, 0) == b.value(x, y, 0);
                differs = differs || a.value(x, y, 0) != other.value(x, y, 0);
            }
        EXPECT_TRUE(same);
        EXPECT_TRUE(differs);
        // Five standard deviations of a count of n draws.
        const double p = percent / 100, spread = 5 * std::sqrt(n * p * (1 - p));
        // At 10 percent 25000 hits are expected with a standard deviation of √(250000 * 0.1 * 0.9)
        // = 150, so 750 either way is allowed. The seeds are fixed, so the outcome does not change
        // from run to run.
        EXPECT_NEAR(changed, n * p, spread);
        // Black and white are equally likely: of 25000 hits about 12500 are white, give or take 5
        // * √6250, about 395.
        EXPECT_NEAR(salt, changed / 2.0, 5 * std::sqrt(changed * 0.25));
    }
    int salt = 0;
    // The two ends are exact and not merely likely: 0 percent hits nothing and 100 percent each of
    // the 500 x 500 pixels.
    EXPECT_EQ(hits(withNoise(clean, 0, 7), &salt), 0);
    EXPECT_EQ(hits(withNoise(clean, 100, 7), &salt), 250000);
    // The generator's first numbers from seed 0 stay what they were, so a
    // class's seed gives the same noise on every machine.
    NoiseGenerator generator(0);
    EXPECT_EQ(generator.next(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(generator.next(), 0x6E789E6AA1B965F4ull);
}

TEST(Laboratory, MedianTakesAwayTheNoiseAMeanSmears)
{
    ImageWorkspace workspace;
    fillWorkspace(workspace, 61, 41, [](int x, int) { return x < 30 ? packColour(40, 40, 40) : packColour(200, 200, 200); });
    const LaboratoryPicture noisy = withNoise(LaboratoryPicture::captured(workspace), 5, 99);
    LaboratorySettings median;
    median.operation = LaboratoryOperation::Median;
    LaboratorySettings mean;
    mean.grid = describe(GridPreset::Mean3).grid;
    PictureSurface byMedian(62, 42, {false, false, PictureSurface::Border::None}), byMean = byMedian;
    laboratoryStep(median, noisy, DrawTarget(byMedian));
    laboratoryStep(mean, noisy, DrawTarget(byMean));
    int medianWrong = 0, meanWrong = 0;
    // These are the columns and rows a window of radius 1 draws in a picture of 60 by 40.
    for (int x = 2; x <= 59; ++x)
        for (int y = 2; y <= 39; ++y) {
            // Here the windows cover both halves, so the mean blends them without any noise: three
            // cells of 200 among nine make column 29 about 93.
            if (x == 29 || x == 30)
                continue; // the edge itself
            const PackedColour clean = x < 30 ? packColour(40, 40, 40) : packColour(200, 200, 200);
            medianWrong += byMedian.Point(x, y) != clean;
            meanWrong += byMean.Point(x, y) != clean;
        }
    // A median goes wrong only when five of its nine cells are hit the same way, which 5 percent
    // of noise hardly ever does. One hit is enough to move a mean, and a window has one with a
    // chance of 1 - 0.95^9, about 37 percent: near 790 of the 2128 pixels.
    EXPECT_LT(medianWrong, 10);
    EXPECT_GT(meanWrong, 200);
}

TEST(Laboratory, TheWorkingStatesEveryProductDivisionAndCondition)
{
    ImageWorkspace workspace;
    // Red changes along both axes, green only with x and blue only with y, so at (2, 2) the two
    // Sobel grids make 80, 16 and 8, and all three conditions of the rule are true.
    fillWorkspace(workspace, 5, 5, [](int x, int y) { return packColour(x * 10 + y, 2 * x, 200 - y); });
    const LaboratoryPicture picture = LaboratoryPicture::captured(workspace);
    LaboratorySettings s;
    s.grid = describe(GridPreset::SobelHorizontal).grid;
    s.secondGrid = describe(GridPreset::SobelVertical).grid;
    s.threshold = rule("R>30|G>5&B<10");
    // The noise is only told to the working here, which states it as its first step. The picture
    // itself is clean, so the results can be held against the plain workspace below.
    const LaboratoryWorking working = laboratoryWorking(s, picture, {true, 12.5, 77}, 2, 2);
    ASSERT_TRUE(working.drawn);
    EXPECT_TRUE(std::holds_alternative<labstep::NoisyInput>(working.steps.front().numbers));
    int cells = 0, combined = 0, divisions = 0, tests = 0;
    for (const LaboratoryStep &step : working.steps) {
        if (const auto *g = std::get_if<labstep::GridCells>(&step.numbers)) {
            ++cells;
            double sum = 0;
            for (int i = 0; i < 9; ++i)
                sum += g->product(i);
            EXPECT_EQ(sum, g->sum);
            EXPECT_EQ(step.reads.size(), 9u);
        }
        if (const auto *c = std::get_if<labstep::GridCombined>(&step.numbers)) {
            ++combined;
            EXPECT_EQ(c->combined, std::sqrt(c->a * c->a + c->b * c->b));
        }
        if (const auto *d = std::get_if<labstep::GridDivision>(&step.numbers)) {
            ++divisions;
            EXPECT_EQ(d->value, plainGridChannel(s, workspace, 2, 2, d->channel));
        }
        if (const auto *t = std::get_if<labstep::ThresholdTest>(&step.numbers)) {
            ++tests;
            EXPECT_TRUE(t->onGridResult);
            EXPECT_EQ(t->truth[0], t->value[0] > 30);
            EXPECT_EQ(t->truth[1], t->value[1] > 5);
            EXPECT_EQ(t->truth[2], t->value[2] < 10);
        }
    }
    // Two grids over three channels make six sums; each channel then has one root and one
    // division, and the rule is tested once for the whole pixel.
    EXPECT_EQ(cells, 6);
    EXPECT_EQ(combined, 3);
    EXPECT_EQ(divisions, 3);
    EXPECT_EQ(tests, 1);
    // In words, one line a step; a cell's product is written with its numbers.
    const QStringList lines = wordsOf(working);
    ASSERT_EQ(lines.size(), qsizetype(working.steps.size()));
    // Step 0 speaks of the noise, so the first grid's cells for the first channel are step 1.
    const auto &first = std::get<labstep::GridCells>(working.steps[1].numbers);
    EXPECT_TRUE(lines[1].contains(QStringLiteral("%1 × -1").arg(first.value[0]))) << lines[1].toStdString();
    EXPECT_TRUE(lines.last().contains(QString::number(working.colour))) << lines.last().toStdString();

    s = {};
    s.operation = LaboratoryOperation::Median;
    s.medianSize = 3;
    const LaboratoryWorking median = laboratoryWorking(s, picture, {}, 3, 3);
    const auto &m = std::get<labstep::MedianCells>(median.steps[0].numbers);
    EXPECT_TRUE(std::is_sorted(m.sorted, m.sorted + 9));
    EXPECT_EQ(m.middle, 4);
    EXPECT_TRUE(wordsOf(median.steps[0]).contains(QStringLiteral("[%1]").arg(m.value())));

    // The picture's extent is 4, so a window of radius 1 around column 4 would reach column 5. The
    // pixel is in the picture yet not drawn, unlike column 9 below, which is outside it.
    const LaboratoryWorking edge = laboratoryWorking(s, picture, {}, 4, 2);
    EXPECT_FALSE(edge.drawn);
    const auto &why = std::get<labstep::NotDrawn>(edge.steps[0].numbers);
    EXPECT_FALSE(why.outsidePicture);
    EXPECT_EQ(why.radius, 1);
    EXPECT_TRUE(std::get<labstep::NotDrawn>(laboratoryWorking(s, picture, {}, 9, 1).steps[0].numbers).outsidePicture);

    // Slow motion lights the line that draws.
    for (LaboratoryOperation operation : {LaboratoryOperation::Grid, LaboratoryOperation::Median, LaboratoryOperation::Threshold}) {
        s.operation = operation;
        const LoopListing listing = laboratoryListing(s);
        // Checked first, because the line number is then used as an index into the words.
        ASSERT_GE(listing.drawLine, 0);
        EXPECT_TRUE(listingWords(listing)[listing.drawLine].contains(QStringLiteral("PSet")));
    }
}

// The division in words: the quotient without trailing zeros, exactly one
// half said to go to the even neighbour (110,5 → 110 beside 55,5 → 56 in
// one pixel), the offset with its own sign.
TEST(Laboratory, TheDivisionSaysHowAHalfIsRoundedAndTheOffsetsSign)
{
    const QLocale before;
    // The expected sentences have decimal commas, so the default locale is set for this test and
    // put back at its end; it is shared by the whole process.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    ImageWorkspace workspace;
    // (2, 2) and its right neighbour: red 111 + 110, green 55 + 56, blue 100 + 100.
    fillWorkspace(workspace, 4, 4, [](int x, int) {
        return x == 2 ? packColour(111, 55, 100) : x == 3 ? packColour(110, 56, 100) : packColour(0, 0, 0);
    });
    const LaboratoryPicture picture = LaboratoryPicture::captured(workspace);
    struct DivisionCase
    {
        int offset;
        int channel;
        const char *says, *saysNot;
    };
    const DivisionCase cases[] = {
        {0, 0, "221 / 2 = 110,5, yuvarlanınca 110 (tam yarım: çift olana yuvarlanır", "110,5000"},
        {0, 1, "111 / 2 = 55,5, yuvarlanınca 56 (tam yarım: çift olana yuvarlanır", "55,5000"},
        {0, 2, "200 / 2 = 100, yuvarlanınca 100; + 0 = 100", "tam yarım"},
        {-10, 0, "yuvarlanınca 110 (tam yarım: çift olana yuvarlanır — 2,5 → 2, 3,5 → 4; okulda 2,5 → 3); − 10 = 100", "+ -10"},
        {7, 2, "yuvarlanınca 100; + 7 = 107", "− 7"},
    };
    for (const DivisionCase &c : cases) {
        SCOPED_TRACE(c.says);
        LaboratorySettings s;
        s.grid.size = 3;
        // The centre and its right neighbour count once each, so over 2 the red is (111 + 110) / 2
        // = 110.5, the green 55.5 and the blue exactly 100.
        s.grid.weights = {0, 0, 0, 0, 1, 1, 0, 0, 0};
        s.divisor = 2;
        s.offset = c.offset;
        const LaboratoryWorking working = laboratoryWorking(s, picture, {}, 2, 2);
        ASSERT_TRUE(working.drawn);
        QString line;
        // The steps cover all three channels; only the division of the channel asked for is put
        // into words.
        for (const LaboratoryStep &step : working.steps)
            if (const auto *d = std::get_if<labstep::GridDivision>(&step.numbers); d && d->channel == c.channel)
                line = wordsOf(step);
        EXPECT_TRUE(line.contains(QString::fromUtf8(c.says))) << line.toStdString();
        EXPECT_FALSE(line.contains(QString::fromUtf8(c.saysNot))) << line.toStdString();
    }
    QLocale::setDefault(before);
}

TEST(Laboratory, SlowMotionKeepsEveryDrawInScanOrder)
{
    ImageWorkspace workspace;
    fillWorkspace(workspace, 7, 6, variedColour);
    const LaboratoryPicture picture = LaboratoryPicture::captured(workspace);
    LaboratorySettings s;
    s.grid = describe(GridPreset::Sharpen).grid;
    PictureSurface kept(9, 8, {false, false, PictureSurface::Border::None}), plain = kept;
    StepRecord record;
    // Well above the twelve draws of this picture, so the limit plays no part.
    record.limit = 1000;
    laboratoryStep(s, picture, DrawTarget(kept, record, 0));
    laboratoryStep(s, picture, DrawTarget(plain));
    // Columns 2..5, rows 2..4, column after column.
    ASSERT_EQ(record.steps.size(), 12u);
    for (std::size_t i = 0; i < record.steps.size(); ++i) {
        // Three rows to a column: draw 4 is column 2 + 4 / 3 = 3 and row 2 + 4 % 3 = 3.
        EXPECT_EQ(record.steps[i].x, 2 + int(i) / 3);
        EXPECT_EQ(record.steps[i].y, 2 + int(i) % 3);
        EXPECT_EQ(record.steps[i].colour, plain.Point(record.steps[i].x, record.steps[i].y));
    }
    // The whole boxes are compared, so recording the draws may change neither the drawn pixels nor
    // those around them.
    EXPECT_EQ(kept.Image(), plain.Image());
}
