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
    // nearbyint follows the current rounding mode, which is round-to-nearest-even
    // unless someone changes it; nothing in this program does.
    return std::nearbyint(value);
}

// The rounded value as a 16-bit integer, or nothing when it does not fit
// (or is not a number at all).
inline std::optional<std::int16_t> toInt16(double value)
{
    const double rounded = roundHalfEven(value);
    if (!(rounded >= std::numeric_limits<std::int16_t>::min()
          && rounded <= std::numeric_limits<std::int16_t>::max()))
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
