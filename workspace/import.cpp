#include "workspace/import.h"

#include "surface/conversions.h"
#include "surface/workingfiles.h"
#include "workspace/digits.h"

#include <QFile>

namespace {

// Sizes the processed-photo box like the original photo, outer size for outer size.
void prepareProcessedPhoto(const PictureSurface &picture1, PictureSurface &picture2)
{
    picture2.setVisible(true);
    picture2.setWidth(picture1.Width());
    picture2.setHeight(picture1.Height());
}

// Whether columns 1..lastColumn, rows 1..lastRow lie in the workspace, so
// that a loop may take each column's cells at once.
bool inWorkspace(int lastColumn, int lastRow)
{
    return ImageWorkspace::inBounds(lastColumn, lastRow) && lastColumn >= 1 && lastRow >= 0;
}

// The capture of a picture whose pixels all lie in the workspace, column by
// column through the surface's and the workspace's cells; false, with nothing
// captured, for any other.
bool captureByColumns(const PictureSurface &picture1, ImageWorkspace &workspace)
{
    const int lastColumn = int(workspace.genislik), lastRow = int(workspace.yukseklik);
    if (float(lastColumn) != workspace.genislik || float(lastRow) != workspace.yukseklik
        || !inWorkspace(lastColumn, lastRow) || !picture1.columnForReading(1, lastRow)
        || !picture1.columnForReading(lastColumn, lastRow))
        return false;
    const qsizetype stride = picture1.pixelStride();
    for (int i = 1; i <= lastColumn; ++i) {
        const QRgb *pixels = picture1.columnForReading(i, lastRow);
        std::int32_t *renk = workspace.renkColumn(i);
        for (int j = 1; j <= lastRow; ++j)
            renk[j] = fromQRgb(pixels[j * stride]);
    }
    return true;
}

// First pass: the colour of every pixel, columns outside, rows inside, from 1.
void capture(const PictureSurface &picture1, ImageWorkspace &workspace)
{
    if (captureByColumns(picture1, workspace))
        return;
    const float lastColumn = workspace.genislik;
    for (int i = 1; i <= lastColumn; ++i) {
        const float lastRow = workspace.yukseklik;
        for (int j = 1; j <= lastRow; ++j)
            workspace.setRenk(i, j, picture1.Point(float(i), float(j)));
    }
}

} // namespace

bool splitChannels(ImageWorkspace &workspace, ProgressIndicator &progress)
{
    const int lastColumn = toInt16(workspace.genislik).value_or(0);
    // One split, its strings written over for every pixel.
    ColourSplit colour;
    for (int x = 1; x <= lastColumn; ++x) {
        const int lastRow = toInt16(workspace.yukseklik).value_or(0);
        if (inWorkspace(x, lastRow)) {
            // The whole column at once: its cells, bounds tested above.
            const std::int32_t *renk = workspace.renkColumn(x);
            std::int32_t *kanal = workspace.kanalColumn(x);
            for (int y = 1; y <= lastRow; ++y) {
                if (!splitColourInto(renk[y], colour))
                    return false;
                kanal[ImageWorkspace::kPlanes * y + kRed] = colour.redValue;
                kanal[ImageWorkspace::kPlanes * y + kGreen] = colour.greenValue;
                kanal[ImageWorkspace::kPlanes * y + kBlue] = colour.blueValue;
            }
        } else {
            for (int y = 1; y <= lastRow; ++y) {
                if (!splitColourInto(workspace.renk(x, y), colour))
                    return false;
                workspace.setKanal(x, y, kRed, colour.redValue);
                workspace.setKanal(x, y, kGreen, colour.greenValue);
                workspace.setKanal(x, y, kBlue, colour.blueValue);
            }
        }
        progress.setValue(float(x));
    }
    return true;
}

ImportOutcome importPicture(const PictureSurface &picture1, PictureSurface &picture2,
                            ProgressIndicator &progress, ImageWorkspace &workspace,
                            ImportWindowSteps &windows, const QString &rgblerPath)
{
    ImportOutcome outcome;

    QFile rgbler(rgblerPath);
    if (!rgblerPath.isEmpty())
        outcome.rgblerError = openPlainFileForOutput(rgbler);

    prepareProcessedPhoto(picture1, picture2);

    workspace.genislik = picture1.ScaleWidth() - 1.0f;
    workspace.yukseklik = picture1.ScaleHeight() - 1.0f;

    capture(picture1, workspace);

    // The bar shows the split only. With no column to split it stays hidden,
    // rather than being given a maximum below its minimum.
    if (workspace.genislik >= 1.0f) {
        progress.Refresh();
        progress.setBarVisible(true);
        progress.setMin(1.0f);
        progress.setMax(workspace.genislik);
    }

    outcome.stoppedEarly = !splitChannels(workspace, progress);

    rgbler.close();

    windows.showMainWindow();
    windows.hideErrorWindow();
    windows.hideBlackWhiteWindow();
    windows.clearMainWindow();
    picture2.Cls();
    progress.setBarVisible(false);
    return outcome;
}
