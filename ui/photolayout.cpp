// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "ui/photolayout.h"

#include "surface/picturesurface.h"
#include "ui/classic.h"

#include <algorithm>
#include <cmath>

int sidePanelWidth(int viewportWidth)
{
    return viewportWidth >= 1200 ? 360 : 300;
}

bool sidePanelFitsBeside(int viewportWidth, int scrollBarExtent)
{
    // Margin, design processed photo and border, its bar, gap, panel, margin.
    return px(6600) + px(3375) + 2 * PictureSurface::kBorderWidth + scrollBarExtent + 2 + px(240) + sidePanelWidth(viewportWidth) + px(120)
           <= viewportWidth;
}

QSize photoRoom(QSize viewport, int scrollBarExtent, bool sidePanelShown)
{
    sidePanelShown = sidePanelShown && sidePanelFitsBeside(viewport.width(), scrollBarExtent);
    // The controls below the photos take the band from "Değiştir" to the
    // bottom of the effects frame; the room is what is left of the window.
    const int band = px(8850) - px(6120);
    const int bar = scrollBarExtent;
    // The original photo's border takes 2 pixels a side, and the shared
    // bars stand 2 (below) and 3 (right) pixels off the photos: with them
    // a zoomed picture's bars are in view and the window needs no scrolling.
    const int border = 2 * PictureSurface::kBorderWidth;
    const int height = viewport.height() - px(600) - border - 2 - bar - px(120) - band - px(240);
    int width = (viewport.width() - px(600) - border - px(240) - 3 - bar - px(480)) / 2;
    if (sidePanelShown) {
        // Beside the panel: the processed photo stands at its design place
        // while the original leaves it room, further right once it is wider.
        // Left to right: margin, photo and border, gap, photo and border, the
        // photos' scroll bar, gap, panel, margin.
        const int panel = px(240) + sidePanelWidth(viewport.width()) + px(120);
        const int widestBesideDesign = px(6600) - px(600) - px(240) - border;
        const int besideDesign = std::min(widestBesideDesign, viewport.width() - px(6600) - border - bar - 3 - panel);
        const int pushed = (viewport.width() - px(600) - 2 * border - px(240) - bar - 3 - panel) / 2;
        width = pushed > widestBesideDesign ? pushed : besideDesign;
    }
    // Never less than a small design photo, however small the window.
    return QSize(std::max(width, px(3375)), std::max(height, px(2295)));
}

std::optional<double> zoomForPicture(double zoomChoice, bool fittedForRoom, QSize picture, QSize room)
{
    // The original photo's box adds its border on each side.
    const int border = 2 * PictureSurface::kBorderWidth;
    const bool fits = picture.width() + border <= room.width() && picture.height() + border <= room.height();
    if (zoomChoice == 1 && !fits)
        return kFitZoom;
    if (fittedForRoom && zoomChoice == kFitZoom && fits)
        return 1.0;
    return std::nullopt;
}

PhotoLayoutSizes PhotoLayoutSizes::design()
{
    PhotoLayoutSizes sizes;
    sizes.originalLabel = twipRect(600, 240, 1815, 255);
    sizes.processedLabel = twipRect(6600, 240, 1935, 255);
    sizes.originalPlace = QPoint(px(600), px(600));
    sizes.processedPlace = QPoint(px(6600), px(600));
    sizes.originalBorder = PictureSurface::kBorderWidth;
    sizes.processedBorder = 0;
    // The line from 480 to 13080 twips across, "Değiştir" at the top, the
    // effects frame's bottom at 8850.
    sizes.belowPhotos = QRect(QPoint(px(480), px(6120)), QPoint(px(13080), px(8850) - 1));
    return sizes;
}

namespace {

QSize atZoom(QSize size, double zoom)
{
    return QSize(int(std::lround(size.width() * zoom)), int(std::lround(size.height() * zoom)));
}

} // namespace

namespace {

PhotoLayout withoutKeeping(const PhotoLayoutSizes &sizes)
{
    PhotoLayoutSizes others = sizes;
    others.kept.reset();
    return layOutPhotos(others);
}

} // namespace

PhotoLayout layOutPhotos(const PhotoLayoutSizes &sizes)
{
    // Too narrow a window has the panel under the controls, which moves
    // nothing: the photos have nothing to keep.
    if (sizes.kept && (!sizes.sidePanelShown || !sidePanelFitsBeside(sizes.viewport.width(), sizes.scrollBarExtent)))
        return withoutKeeping(sizes);
    PhotoLayout layout;
    // Both photos at one zoom, each within the room; what does not fit is
    // reached with the shared scroll bars.
    const QSize room = sizes.kept ? sizes.kept->room : photoRoom(sizes.viewport, sizes.scrollBarExtent, sizes.sidePanelShown);
    layout.room = room;
    const QSize largest = sizes.original.expandedTo(sizes.processed).expandedTo(QSize(1, 1));
    double zoom = sizes.kept ? sizes.kept->zoom : sizes.zoomChoice;
    if (zoom == kFitZoom)
        zoom = std::clamp(std::min(double(room.width()) / largest.width(), double(room.height()) / largest.height()), 0.1, 64.0);
    layout.zoom = zoom;
    const QSize zoomed = atZoom(largest, zoom);
    layout.originalShown = atZoom(sizes.original, zoom).boundedTo(room);
    layout.processedShown = atZoom(sizes.processed, zoom).boundedTo(room);

    // The design places hold while the photos fit their room; a larger
    // photo pushes the processed one to the right and the controls down.
    const int gap = px(240);
    const int barSize = sizes.scrollBarExtent;
    const int processedLeft = std::max(px(6600), sizes.originalPlace.x() + layout.originalShown.width() + 2 * sizes.originalBorder + gap);
    layout.processedLabel = QRect(QPoint(processedLeft, sizes.processedLabel.y()), sizes.processedLabel.size());
    const QRect belowAtDesign = sizes.belowPhotos;
    const int controlsTop = px(6120);
    const int windowRight = sizes.viewport.width() - px(120);
    // Kept photos: where the panel goes, and how much of the processed
    // photo's right it takes when nothing else is free.
    std::optional<int> keptPanelLeft;
    bool keptCut = false;
    if (sizes.kept && sizes.sidePanelShown) {
        const int narrowest = sidePanelWidth(sizes.viewport.width());
        const bool upright = zoomed.height() > std::max(layout.originalShown.height(), layout.processedShown.height());
        const int shownRight = std::max(processedLeft + layout.processedShown.width() + 2 * sizes.processedBorder - 1
                                            + (upright ? 3 + barSize : 0),
                                        layout.processedLabel.right());
        // Right of the controls the panel has the window's height.
        const int rightOfControls = std::max(shownRight, belowAtDesign.right()) + 1 + gap;
        if (windowRight - rightOfControls >= narrowest) {
            keptPanelLeft = rightOfControls;
        } else if (windowRight - (shownRight + 1 + gap) >= narrowest) {
            keptPanelLeft = shownRight + 1 + gap;
        } else {
            keptPanelLeft = windowRight - narrowest;
            keptCut = true;
            // The processed photo and its upright bar end a gap before it.
            const int processedRoom = *keptPanelLeft - gap - 3 - barSize - 2 * sizes.processedBorder - processedLeft;
            // Too little of it would be left to show: the photos make room.
            if (processedRoom < px(3375) / 2)
                return withoutKeeping(sizes);
            layout.processedShown.setWidth(std::clamp(processedRoom, 1, layout.processedShown.width()));
            // The bar across it now needs takes its room from the photos'
            // height: the controls under them stay where they are.
            const bool across = zoomed.width() > std::min(layout.originalShown.width(), layout.processedShown.width());
            if (across && !sizes.kept->acrossShown) {
                const int less = 2 + barSize;
                layout.originalShown.setHeight(std::max(1, layout.originalShown.height() - less));
                layout.processedShown.setHeight(std::max(1, layout.processedShown.height() - less));
            }
        }
    }

    // The shared bars reach what the narrower photo leaves out; the wider
    // one shows its own background past the picture's edge.
    const QSize narrower = layout.originalShown.boundedTo(layout.processedShown);
    PhotoLayout::ScrollBar &horizontal = layout.horizontal, &vertical = layout.vertical;
    const QSize shown = keptCut ? narrower : layout.originalShown.expandedTo(layout.processedShown);
    horizontal.maximum = std::max(0, zoomed.width() - shown.width());
    horizontal.pageStep = shown.width();
    horizontal.singleStep = std::max(1, int(zoom));
    vertical.maximum = std::max(0, zoomed.height() - shown.height());
    vertical.pageStep = shown.height();
    vertical.singleStep = std::max(1, int(zoom));
    layout.scrollOffset = QPoint(std::clamp(sizes.scrollOffset.x(), 0, horizontal.maximum),
                                 std::clamp(sizes.scrollOffset.y(), 0, vertical.maximum));

    const QRect original(sizes.originalPlace, layout.originalShown + QSize(2 * sizes.originalBorder, 2 * sizes.originalBorder));
    const QRect processed(QPoint(processedLeft, sizes.processedPlace.y()),
                          layout.processedShown + QSize(2 * sizes.processedBorder, 2 * sizes.processedBorder));
    layout.originalBox = original;
    layout.processedBox = processed;

    int photosBottom = std::max(original.bottom(), processed.bottom()) + 1;
    horizontal.shown = horizontal.maximum > 0;
    vertical.shown = vertical.maximum > 0;
    if (horizontal.shown) {
        horizontal.geometry = QRect(original.left(), photosBottom + 2, processed.right() + 1 - original.left(), barSize);
        photosBottom += 2 + barSize;
    }
    if (vertical.shown)
        vertical.geometry = QRect(processed.right() + 3, processed.y(), barSize, std::max(original.height(), processed.height()));

    const int down = std::max(0, photosBottom + px(120) - controlsTop);
    layout.controlsDown = down;
    const QRect below = sizes.belowPhotos.translated(0, down);

    // The lesson panel beside the photos, down to the controls below them.
    if (sizes.sidePanelShown) {
        // Where the processed photo ends at the largest it may take: the
        // panel stays put whatever the picture's size.
        const int right = std::max({processed.x() + room.width() + 2 * PictureSurface::kBorderWidth + barSize + 2, processed.right(),
                                    layout.processedLabel.right(), vertical.shown ? vertical.geometry.right() : 0});
        const int top = layout.processedLabel.y();
        int height = controlsTop + down - px(120) - top;
        // Right of every control the panel reaches down as far as they do.
        const int controlsRight = std::max(0, below.right()), controlsBottom = std::max(0, below.bottom());
        // Right of every control it has the window's height: on a
        // projector's 1920 x 1080 the working gets the room below them too.
        if (right + 1 + gap > controlsRight + gap)
            height = std::max({height, controlsBottom - top, sizes.viewport.height() - px(120) - top});
        // It takes the window's width up to its right margin: on a board the
        // lens's cells and digits grow with it. The photos keep the room
        // they have beside a panel of sidePanelWidth, its narrowest.
        const int left = right + 1 + gap;
        const int width = std::max(sidePanelWidth(sizes.viewport.width()), sizes.viewport.width() - px(120) - left);
        layout.sidePanel = QRect(left, top, width, height);
        if (keptPanelLeft) {
            // Beside the kept photos, down to the controls; right of them,
            // the window's height.
            int keptHeight = controlsTop + down - px(120) - top;
            if (*keptPanelLeft > controlsRight + gap)
                keptHeight = std::max({keptHeight, controlsBottom - top, sizes.viewport.height() - px(120) - top});
            layout.sidePanel = QRect(*keptPanelLeft, top, windowRight - *keptPanelLeft, keptHeight);
        } else if (!sidePanelFitsBeside(sizes.viewport.width(), barSize)) {
            // Too narrow a window: under the controls, as wide as the window
            // lets it be (leaving room for the upright scroll bar it brings)
            // and a window high.
            const int under = sizes.originalPlace.x();
            const int across = sizes.viewport.width() - under - px(480) - barSize;
            layout.sidePanel = QRect(under, below.bottom() + 1 + gap, std::max(sidePanelWidth(sizes.viewport.width()), across),
                                     std::max(px(6570) - px(240), sizes.viewport.height() - px(240)));
        }
    }

    // The canvas takes all that is shown, with a margin right and below.
    QRect used = sizes.originalLabel | layout.processedLabel | original | processed | below;
    if (horizontal.shown)
        used |= horizontal.geometry;
    if (vertical.shown)
        used |= vertical.geometry;
    // The right margin gives way first where the window is narrower than
    // the design with it: no scrolling across for an empty strip.
    int canvasWidth = std::max(used.right() + 1, std::min(used.right() + 1 + px(480), sizes.viewport.width() - barSize));
    int canvasHeight = used.bottom() + 1 + px(240);
    if (sizes.sidePanelShown) {
        canvasWidth = std::max(canvasWidth, layout.sidePanel.right() + 1 + px(120));
        canvasHeight = std::max(canvasHeight, layout.sidePanel.bottom() + 1 + px(120));
    }
    layout.canvas = QSize(canvasWidth, canvasHeight);
    return layout;
}
