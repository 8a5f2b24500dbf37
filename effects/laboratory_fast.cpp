// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The laboratory's fast path: the colours of laboratoryRule, worked out a
// column at a time. A grid's sums go down a whole column for each weight
// in turn, so each pixel's sum adds its products in the rule's order (rows
// from the top, each from the left) and comes out bit for bit the same.
// Whole weights whose products and sums all stay below 2^24 are added in
// float, which holds every such sum exactly, four at a time; any other grid
// in double, two at a time; where a weight or the divisor has a fraction,
// both grids' weights in millionths, whole numbers too, whose sums double
// holds exactly. Each quotient is then rounded in double, and the few that
// come within a hair of a half are rounded again by the rule's exact
// division, so that every tie is the rule's. The median keeps a count of
// each value in the window as it slides down.
#include "effects/laboratory.h"

#include "surface/conversions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>
#if defined(__SSE2__) && defined(__GNUC__) && !defined(GORUNTU_PLAIN_LANES)
#include <emmintrin.h>
#endif

namespace {

// The columns a grid reads, as numbers of type T, one plane a channel: the
// n columns around the one being drawn, each made once and kept in turn.
template <typename T>
struct ChannelPlanes
{
    const LaboratoryPicture &picture;
    int n;
    int height;
    std::vector<T> values[3];
    ChannelPlanes(const LaboratoryPicture &of, int size) : picture(of), n(size), height(of.height())
    {
        for (int c = 0; c < 3; ++c)
            values[c].resize(std::size_t(n) * std::size_t(height));
    }
    std::size_t slot(int x) const { return std::size_t(x % n) * std::size_t(height); }
    // Makes column x, which the next columns' grids read.
    void take(int x)
    {
        const std::uint8_t *column = picture.column(x);
        const std::size_t at = slot(x);
        for (int y = 0; y < height; ++y)
            for (int c = 0; c < 3; ++c)
                values[c][at + std::size_t(y)] = column[3 * y + c];
    }
    // Channel c of column x, row 1 first; x must have been taken and be
    // one of the last n.
    const T *column(int c, int x) const { return values[c].data() + slot(x); }
};

// Eight sums side by side, each adding weight x cell in turn. With GCC and
// Clang their vector extension keeps them in registers; elsewhere an array.
#if defined(__GNUC__) && !defined(GORUNTU_PLAIN_LANES)
// Sixteen bytes of T: two doubles or four floats.
template <typename T>
struct SixteenBytesOf;
template <>
struct SixteenBytesOf<double>
{
    using type = double __attribute__((vector_size(16)));
};
template <>
struct SixteenBytesOf<float>
{
    using type = float __attribute__((vector_size(16)));
};
template <typename T>
struct EightSums
{
    using Lane = typename SixteenBytesOf<T>::type;
    static constexpr int kLanes = 16 / sizeof(T);
    static constexpr int kParts = 8 / kLanes;
    Lane part[kParts] = {};
    void add(T weight, const T *cells)
    {
        for (int p = 0; p < kParts; ++p) {
            Lane some;
            std::memcpy(&some, cells + kLanes * p, sizeof some);
            part[p] += weight * some;
        }
    }
    void store(T *to) const { std::memcpy(to, part, sizeof part); }
};
#else
template <typename T>
struct EightSums
{
    T part[8] = {};
    void add(T weight, const T *cells)
    {
        for (int k = 0; k < 8; ++k)
            part[k] += weight * cells[k];
    }
    void store(T *to) const { std::memcpy(to, part, sizeof part); }
};
#endif

// The sums of one grid of n x n weights down column x for rows first..last
// (1-based), into sums[0..]: each pixel's products added in a register, in
// the rule's order, the rows of a column side by side.
template <int n, typename T>
void columnSumsOf(const LaboratoryGrid &grid, const ChannelPlanes<T> &planes, int c, int x, int first, int last, double *__restrict sums)
{
    constexpr int r = n / 2;
    T w[n * n];
    for (int i = 0; i < n * n; ++i)
        w[i] = T(grid.weights[std::size_t(i)]);
    const T *cells[n];
    for (int dx = 0; dx < n; ++dx)
        cells[dx] = planes.column(c, x + dx - r) + (first - r - 1);
    const int rows = last - first + 1;
    // Eight rows at a time: eight sums that do not wait for each other.
    constexpr int block = 8;
    int i = 0;
    for (; i + block <= rows; i += block) {
        EightSums<T> sum;
        for (int dy = 0; dy < n; ++dy)
            for (int dx = 0; dx < n; ++dx)
                sum.add(w[dy * n + dx], cells[dx] + i + dy);
        T eight[block] = {};
        sum.store(eight);
        for (int k = 0; k < block; ++k)
            sums[i + k] = eight[k];
    }
    for (; i < rows; ++i) {
        T sum = 0;
        for (int dy = 0; dy < n; ++dy)
            for (int dx = 0; dx < n; ++dx)
                sum += w[dy * n + dx] * cells[dx][i + dy];
        sums[i] = sum;
    }
}

template <typename T>
void columnSums(const LaboratoryGrid &grid, const ChannelPlanes<T> &planes, int c, int x, int first, int last, double *sums)
{
    if (grid.size == 5)
        columnSumsOf<5>(grid, planes, c, x, first, last, sums);
    else
        columnSumsOf<3>(grid, planes, c, x, first, last, sums);
}

// Whether a grid's sums can be added in float and come out the same as the
// rule's in double: whole weights, and no sum (nor any part of one) of
// 2^24 or more, which float holds exactly.
bool sumsFitInFloat(const LaboratoryGrid &grid)
{
    double most = 0;
    for (int i = 0; i < grid.count(); ++i) {
        const double w = grid.weights[std::size_t(i)];
        if (w != std::floor(w))
            return false;
        most += std::fabs(w) * 255;
    }
    return most < 0x1p24;
}

// How the sums hold the weights: as typed, where every weight of both grids
// and the divisor are whole, else in millionths. Either way every product
// and sum is a whole number below 2^53, which a double holds exactly.
struct Units
{
    bool millionths = false;
    double divisor = 1; // in the sums' unit, for the quotient in double
};

Units unitsOf(const LaboratorySettings &settings)
{
    const auto whole = [](const LaboratoryGrid &grid) {
        for (int i = 0; i < grid.count(); ++i)
            if (grid.weights[std::size_t(i)] != std::floor(grid.weights[std::size_t(i)]))
                return false;
        return true;
    };
    const bool wholeDivisor = settings.divisorInMillionths() % kMillionths == 0;
    if (whole(settings.grid) && (!settings.secondGrid || whole(*settings.secondGrid)) && wholeDivisor)
        return {false, double(settings.divisorInMillionths() / kMillionths)};
    return {true, double(settings.divisorInMillionths())};
}

// A grid's weights in the sums' unit.
LaboratoryGrid inUnits(const LaboratoryGrid &grid, const Units &units)
{
    LaboratoryGrid scaled = grid;
    if (units.millionths)
        for (int i = 0; i < grid.count(); ++i)
            scaled.weights[std::size_t(i)] = double(millionthsOf(grid.weights[std::size_t(i)]));
    return scaled;
}

// Whether a quotient in double may round otherwise than the exact one: it
// lies within 2^-20 of a half, far beyond the few units in the last place
// that the sums' combination and the division leave it off. Beyond 2^21
// the offset cannot bring it back into 0..255, whichever way it rounds.
inline bool nearAHalf(double quotient)
{
    const double away = std::fabs(quotient - std::nearbyint(quotient));
    return away > 0.5 - 0x1p-20 && std::fabs(quotient) < 0x1p21;
}

// The channel's value by the rule's exact rounding, from the sums.
double exactChannel(const LaboratorySettings &settings, const Units &units, double sum, double secondSum)
{
    const std::int64_t scale = units.millionths ? 1 : kMillionths;
    const std::int64_t rounded = gridQuotientRounded(settings, std::llround(sum) * scale, std::llround(secondSum) * scale);
    const double value = double(rounded) + settings.offset;
    return value < 0.0 ? 0.0 : value > 255.0 ? 255.0 : value;
}

// The sums made the channel's values: combined, divided, rounded, offset,
// clamped to 0..255, as the rule does it but without a branch, so that two
// go at once. A quotient beyond 2^40 either way is taken as 2^40, which
// changes nothing: with any int offset it is still beyond 255 or below 0.
// Within it adding and taking away 1.5 x 2^52 rounds to a whole number,
// ties to even, as the rule does where the quotient is exact.
#if defined(__GNUC__) && !defined(GORUNTU_PLAIN_LANES)
using TwoValues = double __attribute__((vector_size(16)));
using TwoMasks = long long __attribute__((vector_size(16)));
inline TwoValues pairAt(const double *from)
{
    TwoValues two;
    std::memcpy(&two, from, sizeof two);
    return two;
}
inline TwoValues splatPair(double v)
{
    return TwoValues{v, v};
}
// The larger and the smaller of each pair; no quotient here is ever NaN.
// On x86 one instruction each (the compilers do not find them in the
// selects below); elsewhere the selects.
#if defined(__SSE2__)
inline TwoValues largerOf(TwoValues a, TwoValues b)
{
    return TwoValues(_mm_max_pd(__m128d(a), __m128d(b)));
}
inline TwoValues smallerOf(TwoValues a, TwoValues b)
{
    return TwoValues(_mm_min_pd(__m128d(a), __m128d(b)));
}
#else
inline TwoValues largerOf(TwoValues a, TwoValues b)
{
    return a > b ? a : b;
}
inline TwoValues smallerOf(TwoValues a, TwoValues b)
{
    return a < b ? a : b;
}
#endif
// The two values, and in `near` which of them nearAHalf would take again.
inline TwoValues channelsOf(TwoValues quotient, TwoValues offset, TwoMasks &near)
{
    quotient = smallerOf(largerOf(quotient, splatPair(-0x1p40)), splatPair(0x1p40));
    const TwoValues rounded = (quotient + 0x1.8p52) - 0x1.8p52;
    const TwoValues away = largerOf(quotient - rounded, rounded - quotient);
    near = (away > splatPair(0.5 - 0x1p-20)) & (largerOf(quotient, -quotient) < splatPair(0x1p21));
    return smallerOf(largerOf(rounded + offset, splatPair(0.0)), splatPair(255.0));
}
#endif

inline double channelOf(double quotient, double offset)
{
    quotient = quotient < -0x1p40 ? -0x1p40 : quotient;
    quotient = quotient > 0x1p40 ? 0x1p40 : quotient;
    double value = ((quotient + 0x1.8p52) - 0x1.8p52) + offset;
    value = value < 0.0 ? 0.0 : value;
    return value > 255.0 ? 255.0 : value;
}

// The numerators first (the sum, |a|, √(a² + b²), |a| + |b|), then the rest.
void channelValues(const LaboratorySettings &settings, const Units &units, const double *__restrict sums, const double *__restrict second,
                   double *__restrict numerators, int rows, double *__restrict values)
{
    const double divisor = units.divisor;
    const double offset = settings.offset;
    if (settings.secondGrid) {
        if (settings.combine == Combine::Root) {
            int i = 0;
#if defined(__SSE2__) && defined(__GNUC__) && !defined(GORUNTU_PLAIN_LANES)
            // Two square roots at once, each rounded as std::sqrt rounds it.
            for (; i + 2 <= rows; i += 2) {
                const TwoValues a = pairAt(sums + i), b = pairAt(second + i);
                const TwoValues root = TwoValues(_mm_sqrt_pd(__m128d(a * a + b * b)));
                std::memcpy(numerators + i, &root, sizeof root);
            }
#endif
            for (; i < rows; ++i)
                numerators[i] = std::sqrt(sums[i] * sums[i] + second[i] * second[i]);
        } else
            for (int i = 0; i < rows; ++i)
                numerators[i] = std::fabs(sums[i]) + std::fabs(second[i]);
    } else if (settings.absolute) {
        for (int i = 0; i < rows; ++i)
            numerators[i] = std::fabs(sums[i]);
    } else {
        std::memcpy(numerators, sums, sizeof(double) * std::size_t(rows));
    }
    // A whole numerator below 2^53 over a whole divisor is one correctly
    // rounded division, which keeps each quotient on its side of every half
    // and a tie on it: the double's rounding is the exact one. A root, or
    // two sums in millionths (whose total may pass 2^53), need not be: the
    // pixels whose quotient lies near a half are rounded by the rule.
    const bool exactInDouble = !settings.secondGrid || (settings.combine == Combine::Sum && !units.millionths);
    const auto exactly = [&](int i) { values[i] = exactChannel(settings, units, sums[i], second[i]); };
    int i = 0;
#if defined(__GNUC__) && !defined(GORUNTU_PLAIN_LANES)
    const auto pair = [&](int at, TwoValues quotient) {
        TwoMasks near;
        const TwoValues two = channelsOf(quotient, splatPair(offset), near);
        std::memcpy(values + at, &two, sizeof two);
        if (!exactInDouble && (near[0] | near[1])) [[unlikely]]
            for (int k = 0; k < 2; ++k)
                if (near[k])
                    exactly(at + k);
    };
    // Dividing by a power of two is multiplying by its inverse, exactly:
    // the divisors of the edge grids (1) and of Gauss (16, 256).
    int exponent = 0;
    const bool powerOfTwo = std::fabs(std::frexp(divisor, &exponent)) == 0.5 && exponent > -100 && exponent < 100;
    if (powerOfTwo) {
        const TwoValues inverse = splatPair(1.0 / divisor);
        for (; i + 2 <= rows; i += 2)
            pair(i, pairAt(numerators + i) * inverse);
    }
    for (; i + 2 <= rows; i += 2)
        pair(i, pairAt(numerators + i) / splatPair(divisor));
#endif
    for (; i < rows; ++i) {
        const double quotient = numerators[i] / divisor;
        if (!exactInDouble && nearAHalf(quotient))
            exactly(i);
        else
            values[i] = channelOf(quotient, offset);
    }
}

template <typename T>
void gridFast(const LaboratorySettings &settings, const LaboratoryPicture &picture, PictureSurface &box)
{
    const int r = settings.grid.radius();
    const int first = 1 + r, lastX = picture.width() - r, lastY = picture.height() - r;
    if (lastX < first || lastY < first)
        return;
    ChannelPlanes<T> planes(picture, settings.grid.size);
    for (int x = 1; x < first + r; ++x)
        planes.take(x);
    const int rows = lastY - first + 1;
    const Units units = unitsOf(settings);
    const LaboratoryGrid grid = inUnits(settings.grid, units);
    const std::optional<LaboratoryGrid> secondGrid = settings.secondGrid
                                                         ? std::optional<LaboratoryGrid>(inUnits(*settings.secondGrid, units))
                                                         : std::nullopt;
    std::vector<double> sums(static_cast<std::size_t>(rows)), second(static_cast<std::size_t>(rows)),
        numerators(static_cast<std::size_t>(rows));
    std::vector<double> values[3];
    for (int c = 0; c < 3; ++c)
        values[c].resize(std::size_t(rows));
    for (int x = first; x <= lastX; ++x) {
        planes.take(x + r);
        for (int c = 0; c < 3; ++c) {
            columnSums(grid, planes, c, x, first, lastY, sums.data());
            if (secondGrid)
                columnSums(*secondGrid, planes, c, x, first, lastY, second.data());
            channelValues(settings, units, sums.data(), second.data(), numerators.data(), rows, values[c].data());
        }
        // The column's pixels written straight into it when it lies in the box.
        core::Pixel *column = box.columnForDrawing(x, lastY);
        const std::ptrdiff_t stride = box.pixelStride();
        for (int i = 0; i < rows; ++i) {
            const int red = int(values[0][std::size_t(i)]), green = int(values[1][std::size_t(i)]), blue = int(values[2][std::size_t(i)]);
            PackedColour colour = packColour(red, green, blue);
            if (settings.threshold)
                colour = thresholdHolds(*settings.threshold, red, green, blue) ? packColour(255, 255, 255) : packColour(0, 0, 0);
            if (column)
                column[(first + i) * stride] = toPixel(colour);
            else
                box.PSet(x, first + i, colour);
        }
    }
}

// The values of one channel in a sliding window, counted: the median is
// the value at which the count of smaller values reaches the middle.
class WindowCount
{
public:
    explicit WindowCount(int cells) : middle_(cells / 2) {}
    void clear()
    {
        counts_.fill(0);
        median_ = 0;
        below_ = 0;
    }
    void add(int v)
    {
        ++counts_[std::size_t(v)];
        below_ += v < median_;
    }
    void remove(int v)
    {
        --counts_[std::size_t(v)];
        below_ -= v < median_;
    }
    int median()
    {
        // Fewer than `middle_` values lie below the median, and with the
        // median's own more than `middle_`.
        while (below_ > middle_)
            below_ -= counts_[std::size_t(--median_)];
        while (below_ + counts_[std::size_t(median_)] <= middle_)
            below_ += counts_[std::size_t(median_++)];
        return median_;
    }

private:
    std::array<int, 256> counts_{};
    int middle_;
    int median_ = 0, below_ = 0;
};

void medianFast(const LaboratorySettings &settings, const LaboratoryPicture &picture, PictureSurface &box)
{
    const int r = settings.medianSize / 2;
    const int first = 1 + r, lastX = picture.width() - r, lastY = picture.height() - r;
    if (lastX < first || lastY < first)
        return;
    const int cells = settings.medianSize * settings.medianSize;
    WindowCount windows[3] = {WindowCount(cells), WindowCount(cells), WindowCount(cells)};
    for (int x = first; x <= lastX; ++x) {
        for (WindowCount &window : windows)
            window.clear();
        // The window of the column's first pixel, then a row in and a row out.
        for (int dx = -r; dx <= r; ++dx) {
            const std::uint8_t *column = picture.column(x + dx);
            for (int y = first - r; y <= first + r; ++y)
                for (int c = 0; c < 3; ++c)
                    windows[c].add(column[3 * (y - 1) + c]);
        }
        for (int y = first; y <= lastY; ++y) {
            if (y > first)
                for (int dx = -r; dx <= r; ++dx) {
                    const std::uint8_t *column = picture.column(x + dx);
                    for (int c = 0; c < 3; ++c) {
                        windows[c].remove(column[3 * (y - r - 2) + c]);
                        windows[c].add(column[3 * (y + r - 1) + c]);
                    }
                }
            box.PSet(x, y, packColour(windows[0].median(), windows[1].median(), windows[2].median()));
        }
    }
}

void thresholdFast(const ThresholdRule &rule, const LaboratoryPicture &picture, PictureSurface &box)
{
    for (int x = 1; x <= picture.width(); ++x) {
        const std::uint8_t *column = picture.column(x);
        for (int y = 1; y <= picture.height(); ++y) {
            const std::uint8_t *v = column + 3 * (y - 1);
            box.PSet(x, y, thresholdHolds(rule, v[0], v[1], v[2]) ? packColour(255, 255, 255) : packColour(0, 0, 0));
        }
    }
}

} // namespace

bool laboratoryFast(const LaboratorySettings &settings, const LaboratoryPicture &picture, DrawTarget picture2)
{
    PictureSurface *box = picture2.columns();
    if (!box)
        return false;
    switch (settings.operation) {
    case LaboratoryOperation::Grid:
        // Whole weights and divisor, as most grids have: the same sums, four at a time.
        if (!unitsOf(settings).millionths && sumsFitInFloat(settings.grid)
            && (!settings.secondGrid || sumsFitInFloat(*settings.secondGrid)))
            gridFast<float>(settings, picture, *box);
        else
            gridFast<double>(settings, picture, *box);
        return true;
    case LaboratoryOperation::Median:
        medianFast(settings, picture, *box);
        return true;
    case LaboratoryOperation::Threshold:
        thresholdFast(*settings.threshold, picture, *box);
        return true;
    }
    return false;
}
