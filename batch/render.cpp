// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "batch/render.h"

#include "surface/qtpicture.h"
#include "workspace/import.h"

#include <algorithm>
#include <memory>

namespace {

// The windows' part of the import and the run, done without windows: the
// black and white boxes are as large as the picture, the message is noted.
class NoWindows : public NoImportWindows, public RunWindowSteps
{
public:
    explicit NoWindows(QSize size) : size_(size) {}
    void showMessage(const char *, const char *) override { message = true; }
    void setMosaicText(const std::string &) override {}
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

FreshWorkspace::FreshWorkspace() : workspace_(std::make_unique<ImageWorkspace>()) {}

ImageWorkspace &FreshWorkspace::next()
{
    ImageWorkspace &workspace = *workspace_;
    // The import wrote columns 1..genislik, rows 1..yukseklik, within the bounds.
    const auto lastIndex = [](float extent) { return extent >= 1 ? std::min(int(extent), ImageWorkspace::kLastIndex) : 0; };
    const int lastX = lastIndex(workspace.genislik), lastY = lastIndex(workspace.yukseklik);
    for (int x = 1; x <= lastX; ++x) {
        std::fill_n(workspace.renkColumn(x), lastY + 1, 0);
        std::fill_n(workspace.kanalColumn(x), ImageWorkspace::kPlanes * (lastY + 1), 0);
    }
    workspace.genislik = 0;
    workspace.yukseklik = 0;
    return workspace;
}

Rendering renderPicture(QImage picture, const RunInputs &inputs)
{
    FreshWorkspace workspace;
    return renderPicture(std::move(picture), inputs, workspace);
}

namespace {

// The import as the windowed program makes it, then `draw` on the workspace
// and the processed photo.
template <typename Draw>
Rendering renderImported(QImage picture, FreshWorkspace &fresh, const Draw &draw)
{
    // The boxes of the main window: the original photo takes the picture's
    // size inside its border, the processed one gets its outer size.
    auto picture1 = std::make_unique<PictureSurface>(0, 0, PictureSurface::Settings{true, true, PictureSurface::Border::FixedSingle});
    picture1->setPicture(toPicture(picture));
    PictureSurface picture2(0, 0, {false, false, PictureSurface::Border::None});
    ImageWorkspace &workspace = fresh.next();
    const QSize size = picture.size();
    // The box holds its own copy now; the caller's goes before the import.
    picture = QImage();
    NoWindows windows(size);
    NoProgress progress;

    // The "rgbler.txt" that an import empties belongs to the windowed
    // program's working folder: this import has none and touches no file.
    importPicture(*picture1, picture2, progress, workspace, windows, QString());
    // The run reads the workspace only: the original photo's pixels go now,
    // rather than stand beside the processed ones while those are copied out.
    picture1.reset();
    draw(workspace, picture2, windows);

    Rendering rendering;
    rendering.mosaicMessage = windows.message;
    if (windows.blackWhite)
        for (const auto &box : windows.boxes)
            rendering.images.push_back(toQImage(box->shownImage()));
    else
        rendering.images.push_back(qImageView(picture2.shownImage()).copy(0, 0, size.width(), size.height()));
    return rendering;
}

} // namespace

Rendering renderPicture(QImage picture, const RunInputs &inputs, FreshWorkspace &fresh)
{
    return renderImported(std::move(picture), fresh, [&](const ImageWorkspace &workspace, PictureSurface &picture2, NoWindows &windows) {
        processingRun(inputs, workspace, picture2, windows);
    });
}

Rendering renderPicture(QImage picture, const LaboratoryRun &laboratory, FreshWorkspace &fresh)
{
    return renderImported(std::move(picture), fresh, [&](const ImageWorkspace &workspace, PictureSurface &picture2, NoWindows &) {
        laboratoryRun(laboratory, workspace, picture2);
    });
}
