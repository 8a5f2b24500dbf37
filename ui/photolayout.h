// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

// Where the main window puts its two photos, their shared scroll bars, the
// controls below them and the lesson panel, worked out from sizes alone;
// the window applies it to its widgets.

// The zoom choice that fits the photos to the room the window has.
inline constexpr double kFitZoom = 0.0;

// The lesson panel's narrowest width: the photos leave it this much; it
// takes the rest of the window's width beside them.
int sidePanelWidth(int viewportWidth);
// Whether the panel stands beside the photos (at their design size, with
// the shared scroll bar) in a viewport this wide; where it does not, as on
// a school laptop at 150 % or a 1920 x 1080 screen at 200 %, it stands
// under the controls, and the window scrolls one way only.
bool sidePanelFitsBeside(int viewportWidth, int scrollBarExtent);

// The inner size each photo may take on a canvas shown in `viewport`, its
// controls all in view: what is left of the window beside and above them.
QSize photoRoom(QSize viewport, int scrollBarExtent, bool sidePanelShown);

// The zoom choice once `picture` is picked, when it changes: a picture that
// does not fit `room` at 1:1 is fitted to it, so that every control stays in
// view; the next one that fits is 1:1 again, if the fit was chosen for the
// room (`fittedForRoom`) and not by the user.
std::optional<double> zoomForPicture(double zoomChoice, bool fittedForRoom, QSize picture, QSize room);

// What the layout is worked out from. The places have the window's design
// values; the rest is what the window and its pictures are now.
struct PhotoLayoutSizes
{
    // The room the canvas is shown in: the scroll area's viewport.
    QSize viewport;
    // A scroll bar's thickness in the window's style.
    int scrollBarExtent = 0;
    // The pictures' inner sizes (ScaleWidth x ScaleHeight), original and processed.
    QSize original, processed;
    // kFitZoom or one of the zoom steps.
    double zoomChoice = 1.0;
    // Where the shared scroll bars stand, in screen pixels of the zoomed picture.
    QPoint scrollOffset;
    bool sidePanelShown = false;
    // While a pin has just opened the panel: the photos keep the zoom, the
    // room and the places they had before it, and nothing moves under the
    // pointer. The panel stands right of them where it fits; else the
    // processed photo shows less on its right and the panel takes that.
    struct Kept
    {
        QSize room;
        double zoom = 1.0;
        // Whether the shared scroll bar across was shown.
        bool acrossShown = false;
    };
    std::optional<Kept> kept;
    // Everything below the photos, together, at its design place.
    QRect belowPhotos;

    // The design places of the two captions and the two photos, and the photos' borders.
    QRect originalLabel, processedLabel;
    QPoint originalPlace, processedPlace;
    int originalBorder = 0, processedBorder = 0;

    // The design: "Orijinal fotoğraf :" and its photo with a single border at the
    // left, "İşlenmiş fotoğraf :" and its borderless photo at 6600 twips, and below
    // them the band from "Değiştir" down to the effects frame, across the line.
    static PhotoLayoutSizes design();
};

// What the window applies.
struct PhotoLayout
{
    // The most each photo shows, and the zoom both are shown at.
    QSize room;
    double zoom = 1.0;
    // The inner size each photo shows, and its box with the border.
    QSize originalShown, processedShown;
    QRect originalBox, processedBox;
    // The processed photo's caption moves with it.
    QRect processedLabel;
    // The shared scroll bars: shown when a photo does not fit its room.
    struct ScrollBar
    {
        bool shown = false;
        QRect geometry; // only while shown
        int maximum = 0, pageStep = 0, singleStep = 1;
    };
    ScrollBar horizontal, vertical;
    // Where they stand, within their range.
    QPoint scrollOffset;
    // How far every control below the photos moves down from its design place.
    int controlsDown = 0;
    // The lesson panel, while it is shown.
    QRect sidePanel;
    // The canvas holding it all, with its margins.
    QSize canvas;
};

PhotoLayout layOutPhotos(const PhotoLayoutSizes &sizes);
