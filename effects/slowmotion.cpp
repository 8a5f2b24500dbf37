#include "effects/slowmotion.h"

#include <optional>

namespace {

// The run's windows as they are, but for the black and white boxes, which
// are copies that keep what is drawn on them.
class RecordingWindows : public RunWindowSteps
{
public:
    RecordingWindows(RunWindowSteps &windows, PictureSurface::Recorder &recorder) : windows_(windows), recorder_(recorder) {}

    void showMessage(const QString &text, const QString &title) override { windows_.showMessage(text, title); }
    void setMosaicText(const QString &text) override { windows_.setMosaicText(text); }
    void refreshMainWindow() override { windows_.refreshMainWindow(); }
    BlackWhiteBoxes showBlackWhiteWindow() override
    {
        const BlackWhiteBoxes shown = windows_.showBlackWhiteWindow();
        BlackWhiteBoxes copies{};
        for (std::size_t k = 0; k < shown.size(); ++k) {
            if (!shown[k])
                continue;
            boxes_[k].emplace(*shown[k]);
            boxes_[k]->setRecorder(&recorder_, std::uint8_t(k + 1));
            copies[k] = &*boxes_[k];
        }
        return copies;
    }

private:
    RunWindowSteps &windows_;
    PictureSurface::Recorder &recorder_;
    std::optional<PictureSurface> boxes_[5];
};

} // namespace

RecordedRun recordProcessingRun(const RunInputs &inputs, const ImageWorkspace &workspace, const PictureSurface &picture2,
                                RunWindowSteps &windows, std::size_t limit)
{
    PictureSurface::Recorder recorder;
    recorder.limit = limit;
    PictureSurface copy(picture2);
    copy.setRecorder(&recorder, 0);
    RecordingWindows recording(windows, recorder);
    try {
        processingRun(inputs, workspace, copy, recording);
    } catch (const PictureSurface::RecorderFull &) {
        // Too long to keep: what was kept is of no use, and is let go.
        return RecordedRun{{}, true};
    }
    return RecordedRun{std::move(recorder.draws), recorder.overflowed};
}
