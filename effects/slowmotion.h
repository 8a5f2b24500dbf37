// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "core/geometry.h"
#include "effects/effects.h"
#include "workspace/pictureimport.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

// A run kept step by step, to be shown again at the pace of a lesson: its
// rule drawn on copies of the boxes, every pixel (and every refresh) kept
// in the order the rule drew it. Box 0 is the processed photo, boxes 1 to 5
// those of the black and white window. Drawn again in order onto the boxes
// the run started from, the steps leave them as the run itself does.
struct RecordedRun
{
    std::vector<RecordedStep> steps;
    // More steps than the limit: the run was too long to keep.
    bool overflowed = false;
};

// The run of `inputs` on copies of `picture2` (and of the black and white
// window's boxes, which `windows` brings to the front as the run does),
// kept up to `limit` steps. The messages a run shows are shown through
// `windows`; the boxes themselves are left as they are.
RecordedRun recordProcessingRun(const RunInputs &inputs, const ImageWorkspace &workspace, const PictureSurface &picture2,
                                RunWindowSteps &windows, std::size_t limit);

// The import of `picture1` into `workspace` (a processed photo like
// `picture2` is sized and left aside, no file touched), every pixel its
// capture and then its split reached kept in their order, as the import
// tells them: Capture and Split steps.
std::vector<RecordedStep> recordImport(const PictureSurface &picture1, const PictureSurface &picture2, ImageWorkspace &workspace);

// The steps of a run or an import, handed out part by part as they are
// shown, so that the first is shown at once: the steps of the whole are
// the parts one after the other. How many draws there are in all and in
// how many passes is known before any part is made.
class StepSource
{
public:
    virtual ~StepSource() = default;
    // The next part's steps, in their order; none once all are handed out.
    virtual std::vector<RecordedStep> next() = 0;
    // Whether every step has been handed out.
    virtual bool finished() const = 0;
    // The steps other than refreshes, of the whole.
    virtual std::size_t draws() const = 0;
    // The passes of the whole, as PassStarts finds them.
    virtual int passes() const = 0;
    // The draws of the whole that reach pixel `pixel` of box `box` (a dot
    // reaches every pixel it covers), handed out or not.
    virtual int drawsAt(int box, core::Point pixel) const = 0;
    // The steps of the whole, refreshes with them.
    virtual std::size_t size() const { return draws(); }
};

// What an effect's steps are made from (its table entry's slowSteps): the
// run's inputs and its settings as checked, the workspace, the processed
// photo the steps are drawn on (copies of it), and the run's windows.
struct SlowRun
{
    const RunInputs &inputs;
    const RunSettings &settings;
    const ImageWorkspace &workspace;
    const PictureSurface &picture2;
    RunWindowSteps &windows;
};

// The steps of a point rule, made a column at a time as they are shown.
struct PointRule;
std::unique_ptr<StepSource> pointRuleSteps(const PointRule &rule, const SlowRun &run);

// A record that takes every step.
StepRecord unlimitedRecord();
// How many of the dots of `width` centred at `centres` cover position p.
int dotsOver(const std::vector<int> &centres, int width, int p);

// Steps already kept, handed out at once.
std::unique_ptr<StepSource> keptSteps(std::vector<RecordedStep> steps);

// The run of `inputs` as processingRun draws it on copies of `picture2`
// (and of the black and white window's boxes), its messages shown through
// `windows`, as a source of its steps, made as they are shown by the
// effect's table entry: erosion's a column of a pass at a time (with the
// fast passes where they serve), those of the effects that draw every pixel
// once a column at a time; an effect without steps of its own (frosted
// glass) is kept whole at once. Null when the run has more than `limit`
// steps. The workspace must stay as it is while steps are handed out.
std::unique_ptr<StepSource> processingRunSteps(const RunInputs &inputs, const ImageWorkspace &workspace, const PictureSurface &picture2,
                                               RunWindowSteps &windows, std::size_t limit);

// Where the passes of a run's steps start, told the steps one after the
// other: at the first draw, where the kind of step changes, and where the
// draws come back to an earlier column of a box. Refreshes start none. A
// step of a box there is not (numbers above 5) is refused: it starts no
// pass and leaves what was seen as it was.
class PassStarts
{
public:
    static constexpr std::size_t kBoxes = 6;

    bool startsPass(const RecordedStep &step)
    {
        if (step.kind == RecordedStep::Kind::Refresh || step.box >= kBoxes)
            return false;
        const bool starts = !lastKind_ || step.kind != *lastKind_ || step.x < lastColumn_[step.box];
        if (starts)
            lastColumn_.fill(-1);
        lastColumn_[step.box] = step.x;
        lastKind_ = step.kind;
        return starts;
    }

private:
    std::array<int, kBoxes> lastColumn_{-1, -1, -1, -1, -1, -1};
    std::optional<RecordedStep::Kind> lastKind_;
};

// What the first `taken` steps of a kept run did at pixel `pixel` of box
// `box`: how many of the draws that reach it (a dot reaches every pixel it
// covers) were drawn, of how many in all, the centre of the last one drawn,
// and whether the box was refreshed meanwhile.
struct StepsAtPixel
{
    int done = 0, all = 0;
    core::Point lastDraw{-1, -1};
    bool refreshed = false;
};
StepsAtPixel stepsAtPixel(const std::vector<RecordedStep> &steps, std::size_t taken, int box, core::Point pixel);
