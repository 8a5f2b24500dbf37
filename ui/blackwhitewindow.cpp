// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "ui/blackwhitewindow.h"

#include "ui/classic.h"
#include "ui/mainwindow.h"
#include "ui/picturebox.h"
#include "ui/progressbar.h"
#include "ui/windows.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace {

QLabel *label(QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    auto *control = new QLabel(caption, parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

// The rectangle goes to the PictureBox constructor instead of a later setGeometry() as in the
// other helpers. No picture is set here: whoever fills the box reaches its surface through
// boxes().
PictureBox *box(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *control = new PictureBox(geometry, {false, false, PictureSurface::Border::FixedSingle}, parent,
                                   PictureSurface::kDefaultBackColour);
    control->setObjectName(QLatin1String(name));
    return control;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    auto *control = new QPushButton(caption, parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    control->setAutoDefault(false);
    return control;
}

} // namespace

BlackWhiteWindow::BlackWhiteWindow(Windows &windows) : windows_(windows)
{
    // Escape closes the window, as its close box does; Ctrl+S saves the
    // mean-based rendering, as "Kaydet" does, under a name of the user's own.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    // The image is fetched when the keys are pressed, not when the connection is made, so the file
    // holds what Picture2 shows at that moment. The proposed name is built from the file word of
    // the BlackWhite effect.
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this, [this] {
        windows_.savePictureAs(this, toQImage(Picture2->surface().shownImage()),
                               windows_.form1().proposedSaveName(QLatin1String(describe(Effect::BlackWhite).fileWord)));
    });

    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(tr("Siyah / Beyaz Görüntüler"));
    setFont(windowFont());
    setGeometry(twipRect(1230, 1980, 12675, 7830));
    // Takes the size just set by setGeometry() and locks it, because everything below is placed by
    // fixed rectangles.
    setFixedSize(size());

    Label1 = label(this, "Label1", tr("Orijinal görüntü :"), twipRect(600, 360, 1215, 255));
    Picture1 = box(this, "Picture1", twipRect(480, 600, 3495, 2415));
    Label2 = label(this, "Label2", tr("Ortalama değere göre S / B :"), twipRect(4680, 360, 2175, 255));
    Picture2 = box(this, "Picture2", twipRect(4560, 600, 3495, 2415));
    // Sits beside the mean-based box, the one it saves: that box ends at 4560 + 3495 = 8055, left
    // of 8280, and both end at the same height, 600 + 2415 = 2520 + 495 = 3015.
    Command2 = button(this, "Command2", tr("Kaydet"), twipRect(8280, 2520, 1935, 495));
    Label3 = label(this, "Label3", tr("Kırmızı bazında S / B :"), twipRect(600, 3720, 1695, 255));
    // The lower row holds one box per channel. Its columns are 4080 apart (480, 4560, 8640), and
    // the first two line up with the boxes above.
    Picture3 = box(this, "Picture3", twipRect(480, 3960, 3495, 2415));
    Label4 = label(this, "Label4", tr("Yeşil bazında S / B :"), twipRect(4680, 3720, 1815, 255));
    Picture4 = box(this, "Picture4", twipRect(4560, 3960, 3495, 2415));
    Label5 = label(this, "Label5", tr("Mavi bazında S / B :"), twipRect(8760, 3720, 1815, 255));
    Picture5 = box(this, "Picture5", twipRect(8640, 3960, 3495, 2415));
    Command1 = button(this, "Command1", tr("Bu Pencereyi Kapat"), twipRect(5160, 6840, 2055, 375));
    // Nothing drives this bar, and it lies below the window's inner area.
    ProgressBar1 = new ProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(twipRect(360, 8040, 3375, 375));

    Command1->setToolTip(tr("Bu Pencereyi Kapat: ana pencereye döner (Esc)"));
    Picture1->setToolTip(tr("Orijinal görüntü: çalışma alanındaki resim"));
    Picture2->setToolTip(tr("Ortalama değere göre: ayarlanmış üç kanalın ortalaması, gri olarak"));
    Picture3->setToolTip(tr("Kırmızı bazında: ayarlanmış kırmızı kanal, gri olarak"));
    Picture4->setToolTip(tr("Yeşil bazında: ayarlanmış yeşil kanal, gri olarak"));
    Picture5->setToolTip(tr("Mavi bazında: ayarlanmış mavi kanal, gri olarak"));
    // The file name in this text repeats the one in command2Click(); change both together.
    Command2->setToolTip(tr("Kaydet: ortalamaya göre siyah / beyaz resmi “~~~siyahbeyaz.bmp” olarak kaydeder "
                            "(başka bir adla: Ctrl+S)"));

    connect(Command1, &QPushButton::clicked, this, &BlackWhiteWindow::command1Click);
    connect(Command2, &QPushButton::clicked, this, &BlackWhiteWindow::command2Click);
}

// Hands out the surfaces in the order original, mean, red, green, blue. The braces fill
// BlackWhiteBoxes by position, so this order must match that of its fields. The pointers are
// borrowed from the picture boxes and are valid only while this window exists.
BlackWhiteBoxes BlackWhiteWindow::boxes() const
{
    return {&Picture1->surface(), &Picture2->surface(), &Picture3->surface(), &Picture4->surface(), &Picture5->surface()};
}

// Asks for a repaint of all five boxes, to be called once their surfaces have been changed.
// update() only schedules the painting, which happens when control is back in the event loop, and
// repeated calls before that are merged.
void BlackWhiteWindow::updateBoxes()
{
    for (PictureBox *picture : {Picture1, Picture2, Picture3, Picture4, Picture5})
        picture->update();
}

void BlackWhiteWindow::command1Click()
{
    // Only hidden, so the boxes and their surfaces live on until the window is shown again.
    hide();
    windows_.form1().show();
}

void BlackWhiteWindow::command2Click()
{
    // Saves the same image as Ctrl+S, but passes a fixed file name to savePictureFile(), where the
    // shortcut goes through savePictureAs() with a proposed name.
    windows_.savePictureFile(this, toQImage(Picture2->surface().shownImage()), QStringLiteral("~~~siyahbeyaz.bmp"));
}

void BlackWhiteWindow::closeEvent(QCloseEvent *event)
{
    // The close box and Escape both arrive here. Ignoring the event leaves the window undestroyed,
    // and command1Click() does the hiding, so every way out ends at the main window.
    event->ignore();
    command1Click();
}
