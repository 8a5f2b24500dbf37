#include "batch/render.h"

#include "workspace/import.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>

namespace {

// The windows' part of the import and the run, done without windows: the
// black and white boxes are as large as the picture, the message is noted.
class NoWindows : public NoImportWindows, public RunWindowSteps
{
public:
    explicit NoWindows(QSize size) : size_(size) {}
    void showMessage(const QString &, const QString &) override { message = true; }
    void setMosaicText(const QString &) override {}
    void refreshMainWindow() override {}
    // The five boxes are made only for the run that draws into them.
    BlackWhiteBoxes showBlackWhiteWindow() override
    {
        blackWhite = true;
        for (auto &box : boxes)
            box = std::make_unique<PictureSurface>(size_.width(), size_.height(),
                                                   PictureSurface::Settings{false, false, PictureSurface::Border::None});
        return {boxes[0].get(), boxes[1].get(), boxes[2].get(), boxes[3].get(), boxes[4].get()};
    }

    std::array<std::unique_ptr<PictureSurface>, 5> boxes;
    bool message = false;
    bool blackWhite = false;

private:
    QSize size_;
};

} // namespace

Rendering renderPicture(QImage picture, const RunInputs &inputs)
{
    // The boxes of the main window: the original photo takes the picture's
    // size inside its border, the processed one gets its outer size.
    PictureSurface picture1(0, 0, {true, true, PictureSurface::Border::FixedSingle});
    picture1.setPicture(picture);
    PictureSurface picture2(0, 0, {false, false, PictureSurface::Border::None});
    auto workspace = std::make_unique<ImageWorkspace>();
    const QSize size = picture.size();
    // The box holds its own copy now; the caller's goes before the import.
    picture = QImage();
    NoWindows windows(size);
    NoProgress progress;

    // The import empties an "rgbler.txt"; it belongs to the windowed program's folder, not here.
    QTemporaryDir scratch;
    importPicture(picture1, picture2, progress, *workspace, windows, QDir(scratch.path()).filePath(kRgblerFileName));
    processingRun(inputs, *workspace, picture2, windows);

    Rendering rendering;
    rendering.mosaicMessage = windows.message;
    if (windows.blackWhite)
        for (const auto &box : windows.boxes)
            rendering.images.push_back(box->Image());
    else
        rendering.images.push_back(picture2.shownImage().copy(0, 0, size.width(), size.height()));
    return rendering;
}
