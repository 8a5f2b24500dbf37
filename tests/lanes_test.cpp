// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The four-lane wrapper of the fast paths: the plain code that compilers
// without a vector extension get must give what the extension gives.

#include "effects/lanes.h"
#include "effects/rounding.h"

#include <gtest/gtest.h>

namespace {

TEST(Lanes, ThePlainCodeWorksEachLaneAsTheFastPathsNeed)
{
    // The erosion update on four lanes: a quarter rounded ties to even, a
    // shift, capped at 255 and floored at 0, against the scalar functions.
    const std::int32_t sums[][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {10, 14, 1018, 1020}, {2, 6, 10, 14}};
    const std::int32_t shift[4] = {-255, -10, 0, 255};
    for (const auto &sum : sums) {
        const Lanes s = loadLanes(sum);
        const Lanes quarter = (s + splat(1) + ((s >> 2) & splat(1))) >> 2;
        const Lanes shifted = maxLanes(minLanes(quarter + loadLanes(shift), splat(255)), splat(0));
        std::int32_t out[4];
        storeLanes(out, shifted);
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(quarter[c], quarterRoundedHalfEven(sum[c])) << sum[c];
            EXPECT_EQ(out[c], std::clamp(quarterRoundedHalfEven(sum[c]) + shift[c], 0, 255)) << sum[c];
        }
    }
    const Lanes built = lanesOf(1, -2, 3, -4);
    EXPECT_EQ(built[1], -2);
    EXPECT_EQ(built[3], -4);
}

} // namespace
