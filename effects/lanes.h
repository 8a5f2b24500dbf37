// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

// Four 32-bit lanes worked at once, for the fast paths of the effects: the
// red, green and blue values of one position and a spare lane. With GCC and
// Clang this is their vector extension, which becomes one SSE or NEON
// register; elsewhere it is plain code over an array with the same results.

#include <array>
#include <cstdint>
#include <cstring>

// GORUNTU_PLAIN_LANES asks for the plain code everywhere; a test builds it
// so that the code other compilers get is compiled and checked here too.
#if defined(__GNUC__) && !defined(GORUNTU_PLAIN_LANES)

using Lanes = std::int32_t __attribute__((vector_size(16)));

inline Lanes lanesOf(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d)
{
    return Lanes{a, b, c, d};
}
inline Lanes minLanes(Lanes a, Lanes b)
{
    return a < b ? a : b;
}
inline Lanes maxLanes(Lanes a, Lanes b)
{
    return a > b ? a : b;
}
inline Lanes splat(std::int32_t v)
{
    return Lanes{v, v, v, v};
}

#else

struct Lanes
{
    std::int32_t v[4];
    std::int32_t operator[](int i) const { return v[i]; }
    std::int32_t &operator[](int i) { return v[i]; }
};

inline Lanes lanesOf(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d)
{
    return Lanes{{a, b, c, d}};
}
inline Lanes splat(std::int32_t v)
{
    return Lanes{{v, v, v, v}};
}

template <typename Op>
Lanes eachLane(Lanes a, Lanes b, Op op)
{
    return Lanes{{op(a[0], b[0]), op(a[1], b[1]), op(a[2], b[2]), op(a[3], b[3])}};
}
inline Lanes operator+(Lanes a, Lanes b)
{
    return eachLane(a, b, [](std::int32_t x, std::int32_t y) { return x + y; });
}
inline Lanes operator-(Lanes a, Lanes b)
{
    return eachLane(a, b, [](std::int32_t x, std::int32_t y) { return x - y; });
}
inline Lanes operator*(Lanes a, Lanes b)
{
    return eachLane(a, b, [](std::int32_t x, std::int32_t y) { return x * y; });
}
inline Lanes operator&(Lanes a, Lanes b)
{
    return eachLane(a, b, [](std::int32_t x, std::int32_t y) { return x & y; });
}
inline Lanes operator^(Lanes a, Lanes b)
{
    return eachLane(a, b, [](std::int32_t x, std::int32_t y) { return x ^ y; });
}
inline Lanes operator>>(Lanes a, int s)
{
    return Lanes{{a[0] >> s, a[1] >> s, a[2] >> s, a[3] >> s}};
}
inline Lanes minLanes(Lanes a, Lanes b)
{
    return eachLane(a, b, [](std::int32_t x, std::int32_t y) { return x < y ? x : y; });
}
inline Lanes maxLanes(Lanes a, Lanes b)
{
    return eachLane(a, b, [](std::int32_t x, std::int32_t y) { return x > y ? x : y; });
}

#endif

// The lanes stored in four consecutive 32-bit integers, and back.
inline Lanes loadLanes(const std::int32_t *from)
{
    Lanes lanes;
    std::memcpy(&lanes, from, sizeof lanes);
    return lanes;
}
inline void storeLanes(std::int32_t *to, Lanes lanes)
{
    std::memcpy(to, &lanes, sizeof lanes);
}
