// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The lens's square as data, for an effect's working and the laboratory's
// alike: which value each cell shows before the run and after it, how far
// the square reaches, and a flip's arrow. No Qt in this binary.

#include "corefixtures.h"
#include "effects/laboratory.h"
#include "effects/lenssquare.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

PackedColour boxColour(int x, int y)
{
    return variedColour(x, y);
}
// This and the two functions after it give different colours at the same cell, so a value taken
// from the wrong source fails the comparison. At (2, 1) the processed photo gives 198, 10, 77, the
// workspace 60, 40, 8 and the laboratory 253, 253, 9.
PackedColour processedColour(int x, int y)
{
    return packColour(200 - x, 10 * y, 77);
}
PackedColour workspaceColour(int x, int y)
{
    return packColour(x * 30, y * 40, 5 + x + y);
}
PackedColour laboratoryColour(int x, int y)
{
    return packColour(255 - x, 254 - y, 9);
}

// The picture's box holds 6 x 5 pixels (0..5, 0..4), the processed photo
// 5 x 4; the workspace holds an import of 4 x 4 (cells 1..3 of each axis).
struct Fixture
{
    // The sizes differ so that each source's edge shows on its own: column 5 is in the box, but in
    // neither the processed photo nor the import.
    PictureSurface original{6, 5, {false, false, PictureSurface::Border::None}};
    PictureSurface processed{5, 4, {false, false, PictureSurface::Border::None}};
    ImageWorkspace workspace;
    LaboratoryPicture laboratory;

    // The workspace is filled before the laboratory's picture is made from it; cells 1..3 of that
    // picture are then overwritten with other colours. Without the overwriting both would hold the
    // same values, and no probe could tell which one was read.
    Fixture()
    {
        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < 5; ++y)
                original.PSet(x, y, boxColour(x, y));
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 4; ++y)
                processed.PSet(x, y, processedColour(x, y));
        fillWorkspace(workspace, 4, 4, workspaceColour);
        // The laboratory read a noisy copy of what the import captured.
        laboratory = LaboratoryPicture::captured(workspace);
        for (int x = 1; x <= 3; ++x)
            for (int y = 1; y <= 3; ++y) {
                const PackedColour c = laboratoryColour(x, y);
                laboratory.setValue(x, y, 0, redOf(c));
                laboratory.setValue(x, y, 1, greenOf(c));
                laboratory.setValue(x, y, 2, blueOf(c));
            }
    }
};

// The sources of a lens over the fixture's imported picture.
LensSquareSources importedSources(const Fixture &fixture)
{
    // The result holds pointers into the fixture, so the fixture must outlive it. importPass,
    // laboratoryPicture, reach and arrowFrom keep their defaults until a test sets them.
    LensSquareSources sources;
    sources.original = &fixture.original;
    sources.processed = &fixture.processed;
    sources.workspace = &fixture.workspace;
    sources.imported = true;
    return sources;
}

// Black and Nothing both expect colour 0; the probe's Before tells them apart, NotCaptured for a
// black cell and Outside for one with nothing to show.
enum class From { Box, Workspace, Laboratory, Black, Nothing };

// One cell looked at: where its value before the run comes from.
struct Probe
{
    // In the picture's coordinates, not relative to the centre; the test subtracts the centre to
    // find the cell.
    core::Point at;
    LensSquareCell::Before before;
    From from;
};

struct Case
{
    const char *name;
    core::Point centre;
    bool imported;
    int importPass;
    bool laboratory;
    std::vector<Probe> probes;
};

PackedColour expectedColour(From from, core::Point p)
{
    switch (from) {
    case From::Box:
        return boxColour(p.x(), p.y());
    case From::Workspace:
        return workspaceColour(p.x(), p.y());
    case From::Laboratory:
        return laboratoryColour(p.x(), p.y());
    case From::Black:
    case From::Nothing:
        return 0;
    }
    return 0;
}

using B = LensSquareCell::Before;

const std::vector<Case> &cases()
{
    // The capturing cases rest on the order of the run: down each column, columns from left to
    // right. With the centre at (2, 2), (1, 3) and (2, 2) are already read, while (2, 3) and (3,
    // 1) still show the box. With the centre at (4, 3), (3, 5) lies in a column already done, so
    // it shows the workspace's black although the box ends at row 4; (6, 1) is still to come, and
    // the box has no pixel there.
    static const std::vector<Case> all = {
        {"not imported: the box's colours, none where the box ends",
         {4, 3},
         false,
         0,
         false,
         {{{2, 1}, B::NotCaptured, From::Box},
          {{5, 4}, B::NotCaptured, From::Box},
          {{6, 3}, B::Outside, From::Nothing},
          {{4, 5}, B::Outside, From::Nothing}}},
        {"imported: the workspace's cells, black past the capture",
         {4, 3},
         true,
         0,
         false,
         {{{2, 1}, B::Captured, From::Workspace},
          {{3, 3}, B::Captured, From::Workspace},
          {{4, 3}, B::NotCaptured, From::Black},
          {{6, 5}, B::NotCaptured, From::Black}}},
        {"imported near the corner: nothing left of the workspace",
         {1, 1},
         true,
         0,
         false,
         {{{-1, -1}, B::Outside, From::Nothing}, {{0, 1}, B::NotCaptured, From::Black}, {{1, 1}, B::Captured, From::Workspace}}},
        {"capturing: the pixels before the centre read, the rest the box's",
         {2, 2},
         true,
         1,
         false,
         {{{1, 3}, B::Captured, From::Workspace},
          {{2, 2}, B::Captured, From::Workspace},
          {{2, 3}, B::NotCaptured, From::Box},
          {{3, 1}, B::NotCaptured, From::Box},
          {{4, 4}, B::NotCaptured, From::Box}}},
        {"capturing near the box's edge: beyond it nothing",
         {4, 3},
         true,
         1,
         false,
         {{{4, 4}, B::NotCaptured, From::Box}, {{6, 1}, B::Outside, From::Nothing}, {{3, 5}, B::NotCaptured, From::Black}}},
        {"splitting: every cell captured as it will be",
         {2, 2},
         true,
         2,
         false,
         {{{3, 3}, B::Captured, From::Workspace}, {{4, 4}, B::NotCaptured, From::Black}}},
        {"the laboratory: its own picture where it holds one",
         {4, 3},
         true,
         0,
         true,
         {{{2, 1}, B::Captured, From::Laboratory}, {{3, 3}, B::Captured, From::Laboratory}, {{4, 3}, B::NotCaptured, From::Black}}},
    };
    return all;
}

TEST(LensSquare, EachCellShowsWhatTheRunReadsAndWhatTheBoxShows)
{
    const Fixture fixture;
    for (const Case &test : cases()) {
        SCOPED_TRACE(test.name);
        LensSquareSources sources = importedSources(fixture);
        sources.imported = test.imported;
        sources.importPass = test.importPass;
        sources.laboratoryPicture = test.laboratory ? &fixture.laboratory : nullptr;
        const LensSquare grid = lensSquare(test.centre, sources);
        // Both must hold before a cell is looked up: the probes go up to 2 cells from the centre,
        // as (2, 1) does from (4, 3) with the offset (-2, -2).
        ASSERT_EQ(grid.radius, 2);
        ASSERT_EQ(grid.cells.size(), 25u);
        EXPECT_FALSE(grid.reachBeyond);
        EXPECT_FALSE(grid.arrowOffset);
        for (const Probe &probe : test.probes) {
            SCOPED_TRACE("cell (" + std::to_string(probe.at.x()) + ", " + std::to_string(probe.at.y()) + ")");
            const core::Point offset = probe.at - test.centre;
            const LensSquareCell &cell = grid.cell(offset.x(), offset.y());
            EXPECT_EQ(cell.before, probe.before);
            EXPECT_EQ(cell.beforeColour, expectedColour(probe.from, probe.at));
            EXPECT_FALSE(cell.inReach);
        }
    }
}

TEST(LensSquare, TheProcessedBoxShowsWithinItsRoomAlone)
{
    const Fixture fixture;
    LensSquareSources sources = importedSources(fixture);
    const LensSquare grid = lensSquare({4, 3}, sources);
    // Cells of the processed photo, rows 0..3 and columns 0..4; the square
    // reaches to (6, 5).
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const int x = 4 + dx, y = 3 + dy;
            // Columns 2..4 and rows 1..3 lie in the processed photo, so 9 of the 25 cells expect a
            // colour and the rest none. The square starts at (2, 1), so no lower bound is needed.
            const std::optional<PackedColour> shown = x <= 4 && y <= 3 ? std::optional(processedColour(x, y)) : std::nullopt;
            EXPECT_EQ(grid.cell(dx, dy).after, shown) << x << ", " << y;
        }
}

// The reach of an effect's working and of the laboratory's widen the
// square alike, up to 7 x 7; a flip's source is drawn by its arrow.
TEST(LensSquare, TheSquareCoversTheReachUpToTheWidest)
{
    struct ReachCase
    {
        const char *name;
        std::vector<core::Point> reach;
        std::optional<core::Point> arrowFrom;
        int radius;
        bool beyond;
    };
    // The radius follows the farthest offset on either axis, from 2 up to 3: (1, 3) is 3 columns
    // from (4, 3) and gives 3, while (4, 9) is 6 rows away, so the radius stops at 3 and
    // reachBeyond is set. With arrowFrom given, the same (1, 3) leaves the radius at 2.
    const std::vector<ReachCase> reaches = {
        {"nothing worked out", {}, std::nullopt, 2, false},
        {"a 3 x 3 grid", {{3, 2}, {4, 2}, {5, 2}, {3, 3}, {4, 3}, {5, 3}, {3, 4}, {4, 4}, {5, 4}}, std::nullopt, 2, false},
        {"three columns away", {{4, 3}, {1, 3}}, std::nullopt, 3, false},
        {"past the widest", {{4, 3}, {4, 9}}, std::nullopt, 3, true},
        {"a flip's source three away", {{4, 3}, {1, 3}}, core::Point(1, 3), 2, false},
        {"a flip's source far away", {{4, 3}, {4, 12}}, core::Point(4, 12), 2, false},
    };
    const Fixture fixture;
    const core::Point centre(4, 3);
    for (const ReachCase &test : reaches) {
        SCOPED_TRACE(test.name);
        LensSquareSources sources = importedSources(fixture);
        sources.reach = &test.reach;
        sources.arrowFrom = test.arrowFrom;
        const LensSquare grid = lensSquare(centre, sources);
        EXPECT_EQ(grid.radius, test.radius);
        EXPECT_EQ(grid.reachBeyond, test.beyond);
        const int side = 2 * grid.radius + 1;
        ASSERT_EQ(grid.cells.size(), std::size_t(side * side));
        int inReach = 0;
        for (int dy = -grid.radius; dy <= grid.radius; ++dy)
            for (int dx = -grid.radius; dx <= grid.radius; ++dx) {
                const core::Point p = centre + core::Point(dx, dy);
                const bool reads = std::find(test.reach.begin(), test.reach.end(), p) != test.reach.end();
                EXPECT_EQ(grid.cell(dx, dy).inReach, reads) << p.x() << ", " << p.y();
                inReach += reads;
            }
        // The count is of the points the table expects within the square, so this guards the
        // table: a reach with no point in view would leave the loop checking for false alone. It
        // can't ask for the whole reach, as (4, 9) lies outside even the widest square.
        EXPECT_GE(inReach, test.reach.empty() ? 0 : 1);
        if (test.arrowFrom) {
            // Ends the test here if there is no offset, since the next line dereferences it.
            ASSERT_TRUE(grid.arrowOffset);
            EXPECT_EQ(*grid.arrowOffset, *test.arrowFrom - centre);
            // A source outside the capture reads the workspace's black.
            const core::Point from = *test.arrowFrom;
            // (1, 3) lies in the import and reads 30, 120, 9; (4, 12) lies outside it and reads 0.
            // Neither is in the 5 x 5 square round (4, 3), so the arrow needs a colour of its own.
            const PackedColour read = fixture.workspace.captured(from.x(), from.y()) ? workspaceColour(from.x(), from.y()) : 0;
            EXPECT_EQ(grid.arrowColour, read);
        } else {
            EXPECT_FALSE(grid.arrowOffset);
        }
    }
}

} // namespace
