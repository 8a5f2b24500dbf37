// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "surface/picturesurface.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

// One step of a run or an import, kept to be shown again at the pace of a
// lesson: a pixel (or a dot of `width`) drawn on a box, a refresh of a box,
// or a pixel an import's capture or split reached.
struct RecordedStep
{
    enum class Kind : std::uint8_t { Draw, Refresh, Capture, Split };
    Kind kind = Kind::Draw;
    // Draw and Refresh: 0 the processed photo, 1 to 5 the black and white
    // window's boxes in its order.
    std::uint8_t box = 0;
    std::uint8_t width = 1;
    std::int16_t x = 0, y = 0;
    PackedColour colour = 0;

    bool isImport() const { return kind == Kind::Capture || kind == Kind::Split; }
    friend bool operator==(const RecordedStep &, const RecordedStep &) = default;
};

// The steps of one run or import, up to `limit`: a step past it is not
// kept and marks the record full, which a long run asks after to stop.
struct StepRecord
{
    std::vector<RecordedStep> steps;
    std::size_t limit = 0;
    bool full = false;

    void keep(const RecordedStep &step)
    {
        if (steps.size() >= limit)
            full = true;
        else
            steps.push_back(step);
    }
};

// Where a run draws: a box and, while slow motion keeps the run, the record
// that each draw and refresh also goes into. A target without a record is
// the box itself; one without a box (a window not there) draws nothing,
// keeps nothing, and measures as a box of no room drawn with width 1.
class DrawTarget
{
public:
    DrawTarget() = default;
    // Any box is a target: drawn on, nothing kept.
    DrawTarget(PictureSurface &box) : box_(&box) {}
    DrawTarget(PictureSurface *box) : box_(box) {}
    // Drawn on `box` and kept in `record` as box number `number`.
    DrawTarget(PictureSurface &box, StepRecord &record, std::uint8_t number) : box_(&box), record_(&record), number_(number) {}

    explicit operator bool() const { return box_ != nullptr; }

    // A target for another box of the same run: kept in the same record
    // under `number` when this one is kept.
    DrawTarget alongside(PictureSurface *box, std::uint8_t number) const
    {
        if (!record_ || !box)
            return DrawTarget(box);
        return DrawTarget(*box, *record_, number);
    }

    void PSet(float x, float y, PackedColour colour) const { PSet(PictureSurface::indexOf(x), PictureSurface::indexOf(y), colour); }
    void PSet(int x, int y, PackedColour colour) const
    {
        if (!box_)
            return;
        if (record_)
            if (const std::optional<RecordedStep> step = keptDraw(*box_, number_, x, y, colour))
                record_->keep(*step);
        box_->PSet(x, y, colour);
    }
    void Refresh() const
    {
        if (!box_)
            return;
        if (record_)
            record_->keep({RecordedStep::Kind::Refresh, number_});
        box_->Refresh();
    }
    int DrawWidth() const { return box_ ? box_->DrawWidth() : 1; }
    void setDrawWidth(int width) const
    {
        if (box_)
            box_->setDrawWidth(width);
    }
    float ScaleWidth() const { return box_ ? box_->ScaleWidth() : 0.0f; }
    float ScaleHeight() const { return box_ ? box_->ScaleHeight() : 0.0f; }

    // The box, for a fast path that writes whole columns at once; null
    // while the run is kept step by step, since every pixel must then be
    // drawn by the rule, in its order.
    PictureSurface *columns() const { return record_ ? nullptr : box_; }
    bool recording() const { return record_ != nullptr; }
    // The record has taken all it can: a run too long to keep may stop.
    bool full() const { return record_ && record_->full; }

    // The step a draw at (x, y) on `box` is kept as under box number
    // `number`; none for a draw outside the box, which changes nothing.
    static std::optional<RecordedStep> keptDraw(const PictureSurface &box, std::uint8_t number, int x, int y, PackedColour colour)
    {
        const int width = box.DrawWidth();
        if (!reaches(x, width, box.ScaleWidth()) || !reaches(y, width, box.ScaleHeight()))
            return std::nullopt;
        return RecordedStep{RecordedStep::Kind::Draw, number, std::uint8_t(std::min(width, 255)), std::int16_t(x), std::int16_t(y), colour};
    }
    // Whether a dot of `width` centred at `centre` reaches into 0 .. size
    // along one axis: a draw is kept when it does along both.
    static bool reaches(int centre, int width, float size)
    {
        const PictureSurface::DotSpan span = PictureSurface::dotSpan(centre, width);
        return span.last >= 0 && span.first < size;
    }

private:
    PictureSurface *box_ = nullptr;
    StepRecord *record_ = nullptr;
    std::uint8_t number_ = 0;
};

// Draws a kept step onto the box it was drawn on, as it was drawn.
void redraw(PictureSurface &box, const RecordedStep &step);
