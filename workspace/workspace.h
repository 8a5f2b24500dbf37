// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "core/geometry.h"
#include "surface/packedcolour.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

// The store of the current picture that the effects work on: for every pixel
// its packed colour (`renk`) and its red, green and blue values (`kanal`,
// planes 1, 2 and 3; plane 0 is never used), and the extent of the picture
// (`genislik`, `yukseklik`: the last x and y index). Both arrays have 501
// positions per axis from the start and are never resized or cleared. Every
// access is tested against the bounds: a read outside them gives 0 and a write
// outside them is skipped.
class ImageWorkspace
{
public:
    static constexpr int kLastIndex = 500;
    static constexpr int kSize = kLastIndex + 1;
    static constexpr int kPlanes = 4;
    // The largest picture the workspace can hold.
    static constexpr core::Size kLargestPicture{kSize, kSize};

    ImageWorkspace();
    ImageWorkspace(const ImageWorkspace &) = delete;
    ImageWorkspace &operator=(const ImageWorkspace &) = delete;

    // 0 <= x, y <= 500; a negative index wraps to a large unsigned one.
    static bool inBounds(int x, int y) { return unsigned(x) <= unsigned(kLastIndex) && unsigned(y) <= unsigned(kLastIndex); }
    // Whether the import captured pixel (x, y), x in 1..genislik and y in
    // 1..yukseklik: the pixels every effect's loop visits.
    bool captured(int x, int y) const { return x >= 1 && y >= 1 && x <= genislik && y <= yukseklik; }

    std::int32_t renk(int x, int y) const { return inBounds(x, y) ? renk_[cell(x, y)] : 0; }
    void setRenk(int x, int y, std::int32_t colour)
    {
        if (inBounds(x, y))
            renk_[cell(x, y)] = colour;
    }

    std::int32_t kanal(int x, int y, int c) const
    {
        return inBounds(x, y) && unsigned(c) < unsigned(kPlanes) ? kanal_[cell(x, y) * kPlanes + c] : 0;
    }
    void setKanal(int x, int y, int c, std::int32_t value)
    {
        if (inBounds(x, y) && unsigned(c) < unsigned(kPlanes))
            kanal_[cell(x, y) * kPlanes + c] = value;
    }

    // The `kanal` cells of column x, four to a row (plane 0 first), row y at
    // element 4 * y; x must lie within the bounds. For the effects' fast paths,
    // which test the bounds once for a whole column.
    const std::int32_t *kanalColumn(int x) const { return &kanal_[cell(x, 0) * kPlanes]; }
    std::int32_t *kanalColumn(int x) { return &kanal_[cell(x, 0) * kPlanes]; }
    // The `renk` cells of column x in the same way, row y at element y.
    const std::int32_t *renkColumn(int x) const { return &renk_[cell(x, 0)]; }
    std::int32_t *renkColumn(int x) { return &renk_[cell(x, 0)]; }

    float genislik = 0.0f;
    float yukseklik = 0.0f;

private:
    // Columns are contiguous: the loops run x outside and y inside.
    static std::size_t cell(int x, int y) { return std::size_t(x) * kSize + std::size_t(y); }

    // Zeroed storage straight from the system (see workspace.cpp), given
    // back with the number of bytes it was given with.
    struct Free
    {
        std::size_t bytes = 0;
        void operator()(std::int32_t *cells) const;
    };
    using Cells = std::unique_ptr<std::int32_t[], Free>;
    static Cells zeroedCells(std::size_t count);

    Cells renk_;
    Cells kanal_;
};

// Channel planes of `kanal`.
constexpr int kRed = 1;
constexpr int kGreen = 2;
constexpr int kBlue = 3;
