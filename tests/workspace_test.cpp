// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "workspace/workspace.h"

#include <gtest/gtest.h>

namespace {

// Checks a sample of cells, both edges, their neighbours and the middle, because all 501 by 501
// positions would add little. The workspace is const, so the test also needs both readers to be
// callable on a const object.
TEST(Workspace, StartsZeroFilledWithAnEmptyExtent)
{
    const ImageWorkspace workspace;
    EXPECT_EQ(workspace.genislik, 0.0f);
    EXPECT_EQ(workspace.yukseklik, 0.0f);
    for (int x : {0, 1, 250, 500})
        for (int y : {0, 1, 250, 500}) {
            EXPECT_EQ(workspace.renk(x, y), 0);
            for (int c = 0; c <= 3; ++c)
                EXPECT_EQ(workspace.kanal(x, y, c), 0);
        }
}

// Both axes run from 0 to 500 inclusive, which makes 501 positions each, and the planes run from 0
// to 3.
TEST(Workspace, HoldsEveryCellFromIndexZeroToFiveHundred)
{
    ImageWorkspace workspace;
    // 16777215 is 0xFFFFFF, all 24 colour bits set, so a narrower cell would lose part of it.
    workspace.setRenk(500, 500, 16777215);
    workspace.setRenk(0, 500, 7);
    workspace.setKanal(500, 0, 3, 255);
    workspace.setKanal(500, 500, 1, 9);
    EXPECT_EQ(workspace.renk(500, 500), 16777215);
    EXPECT_EQ(workspace.renk(0, 500), 7);
    EXPECT_EQ(workspace.kanal(500, 0, 3), 255);
    EXPECT_EQ(workspace.kanal(500, 500, 1), 9);
    // Neighbouring cells are separate.
    EXPECT_EQ(workspace.kanal(500, 500, 2), 0);
    EXPECT_EQ(workspace.renk(499, 500), 0);
}

TEST(Workspace, ReadsOutsideTheBoundsGiveZeroAndWritesThereAreSkipped)
{
    ImageWorkspace workspace;
    // The pairs step over one edge at a time, then over both at once, then far past them.
    const int outsidePositions[][2] = {{501, 1}, {1, 501}, {-1, 1}, {1, -1}, {501, 501}, {100000, -100000}};
    for (const auto &at : outsidePositions) {
        SCOPED_TRACE(testing::Message() << at[0] << "," << at[1]);
        workspace.setRenk(at[0], at[1], 99);
        workspace.setKanal(at[0], at[1], 1, 99);
        EXPECT_EQ(workspace.renk(at[0], at[1]), 0);
        EXPECT_EQ(workspace.kanal(at[0], at[1], 1), 0);
    }
    for (int c : {-1, 4, 5}) {
        workspace.setKanal(1, 1, c, 99);
        EXPECT_EQ(workspace.kanal(1, 1, c), 0);
    }
    // None of those writes may have landed in a real cell, in particular not
    // in the next column or the next pixel's planes.
    for (int x = 0; x <= 2; ++x)
        for (int y = 0; y <= 2; ++y) {
            EXPECT_EQ(workspace.renk(x, y), 0);
            for (int c = 0; c <= 3; ++c)
                EXPECT_EQ(workspace.kanal(x, y, c), 0);
        }
    // In a flat array with 501 cells per column, an unchecked write to (1, -1) would land at 1 *
    // 501 - 1 = 500, the cell of (0, 500). With rows and columns swapped, (-1, 1) would reach
    // (500, 0) in the same way.
    EXPECT_EQ(workspace.renk(500, 0), 0);
    EXPECT_EQ(workspace.renk(0, 500), 0);
}

} // namespace
