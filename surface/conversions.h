// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

// Whole-number conversions used wherever a fractional value becomes an
// integer: to the nearest integer, a tie going to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -0.5 -> 0).
inline double roundHalfEven(double value)
{
    // Both ways below follow the current rounding mode, which is
    // round-to-nearest-even unless someone changes it; nothing here does.
    // Adding and taking away 1.5 x 2^52 leaves no bits for a fraction, so the
    // sum is rounded to a whole number; it is exact for |value| < 2^51 and
    // much cheaper than a library call for every coordinate drawn.
    if (std::fabs(value) < 0x1p51)
        return (value + 0x1.8p52) - 0x1.8p52;
    return std::nearbyint(value);
}

// The rounded value as a 16-bit integer, or nothing when it does not fit
// (or is not a number at all).
inline std::optional<std::int16_t> toInt16(double value)
{
    const double rounded = roundHalfEven(value);
    if (!(rounded >= std::numeric_limits<std::int16_t>::min() && rounded <= std::numeric_limits<std::int16_t>::max()))
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

// The rounded value as an int index, for coordinates. Values far outside any
// surface map to a position that is outside too, never to undefined behaviour.
inline int toIndex(double value)
{
    const double rounded = roundHalfEven(value);
    if (!(rounded > -1.0e9))
        return -1000000000;
    if (rounded > 1.0e9)
        return 1000000000;
    return static_cast<int>(rounded);
}
