// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "ui/mainwindow.h"
#include "effects/effectwords.h"

#include "ui/accessibility.h"
#include "ui/blackwhitewindow.h"
#include "ui/classic.h"
#include "ui/histogrampanel.h"
#include "ui/lenspanel.h"
#include "ui/focusmark.h"
#include "ui/laboratorypanel.h"
#include "ui/lesson.h"
#include "ui/picturebox.h"
#include "ui/touch.h"
#include "ui/pixelpanel.h"
#include "ui/practicepanel.h"
#include "ui/samplehint.h"
#include "ui/slowmotion.h"
#include "ui/windows.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QSlider>
#include <QFileInfo>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

namespace {

const QString kSansSerif = QStringLiteral("MS Sans Serif");

template <typename Control>
Control *place(Control *control, const char *name, const QRect &geometry)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

QLabel *label(QWidget *parent, const char *name, const QString &caption, const QRect &geometry, qreal points,
              const QColor &foreground = QColor())
{
    auto *control = place(new QLabel(caption, parent), name, geometry);
    control->setFont(classicFont(kSansSerif, points, true));
    if (foreground.isValid())
        setForeground(control, foreground);
    return control;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption, const QRect &geometry, const QFont &font,
                    const QColor &background = QColor())
{
    auto *control = place(new QPushButton(caption, parent), name, geometry);
    control->setFont(font);
    control->setAutoDefault(false);
    if (background.isValid())
        setColours(control, background);
    return control;
}

QRadioButton *option(QWidget *frame, const char *name, const QString &caption, const QRect &geometry)
{
    auto *control = place(new QRadioButton(caption, frame), name, geometry);
    control->setFont(windowFont());
    return control;
}

QLineEdit *textBox(QWidget *parent, const char *name, const QString &text, const QRect &geometry, Qt::Alignment alignment)
{
    auto *control = place(new QLineEdit(text, parent), name, geometry);
    control->setFont(windowFont());
    control->setAlignment(alignment | Qt::AlignVCenter);
    // A text box takes a text of any length; the run reads whatever it holds.
    control->setMaxLength(std::numeric_limits<int>::max());
    return control;
}

QScrollBar *slider(QWidget *parent, const char *name, const QRect &geometry, int smallChange, int largeChange)
{
    auto *control = place(new QScrollBar(Qt::Horizontal, parent), name, geometry);
    control->setRange(-255, 255);
    control->setSingleStep(smallChange);
    control->setPageStep(largeChange);
    control->setValue(0);
    // Right and End raise the value, Left and Home lower it, and the slider
    // takes the focus from the keyboard and the mouse like the other inputs.
    control->setInvertedControls(false);
    control->setFocusPolicy(Qt::StrongFocus);
    return control;
}

} // namespace

MainWindow::MainWindow(Windows &windows) : windows_(windows)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("  Görüntü İşleme    (Varnesk, Temmuz 2002)"));
    setFont(windowFont());

    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    // Tab goes through the controls it holds, never stops on the area itself.
    scroll_->setFocusPolicy(Qt::NoFocus);
    canvas_ = new QWidget;
    canvas_->setObjectName(QStringLiteral("canvas"));
    buildPhotos();
    buildEffects();
    buildSliders();
    buildButtons();
    scroll_->setWidget(canvas_);
    // Below the photos and the controls, never over them: the pixel panel.
    auto *central = new QWidget;
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(scroll_, 1);
    pixelPanel = new PixelPanel(central);
    // Its line is as long as the language makes it (the English one is
    // longer than a 1024 px screen): the window keeps its width and the
    // line wraps under itself, never the window widened past the screen.
    pixelPanel->setSizePolicy(QSizePolicy::Ignored, pixelPanel->sizePolicy().verticalPolicy());
    column->addWidget(pixelPanel);
    setCentralWidget(central);
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    buildPhotoView();
    buildSidePanel();
    buildHelp();

    for (QWidget *child : canvas_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child != Label1 && child != Label2 && child != Picture1 && child != Picture2 && child != photosHorizontal
            && child != photosVertical && child != sidePanel)
            belowPhotos_.emplace_back(child, child->pos());
    design_.originalLabel = Label1->geometry();
    design_.processedLabel = Label2->geometry();
    design_.originalPlace = Picture1->pos();
    design_.processedPlace = Picture2->pos();
    design_.originalBorder = Picture1->surface().borderWidth();
    design_.processedBorder = Picture2->surface().borderWidth();
    connect(Picture1, &PictureBox::geometryChanged, this, &MainWindow::layOutAroundPhotos);
    // The processed photo compares with the original: it follows its changes.
    connect(Picture1, &PictureBox::shownChanged, this, [this] {
        if (Picture2->comparison() != PictureBox::Comparison::None)
            Picture2->update();
    });
    connect(Picture2, &PictureBox::splitMoved, this, [this](double split) {
        const QSignalBlocker quiet(splitSlider);
        splitSlider->setValue(int(std::lround(split * 100)));
    });
    connect(Picture2, &PictureBox::geometryChanged, this, &MainWindow::layOutAroundPhotos);
    for (PictureBox *photo : {Picture1, Picture2})
        connect(photo, &PictureBox::wheelTurned, this, [this](QPoint delta, Qt::KeyboardModifiers modifiers) {
            if (modifiers & Qt::ControlModifier) {
                delta.y() > 0 ? zoomIn() : zoomOut();
                return;
            }
            QScrollBar *bar = modifiers & Qt::ShiftModifier ? photosHorizontal : photosVertical;
            bar->setValue(bar->value() - delta.y() / 2);
        });
    for (PictureBox *photo : {Picture1, Picture2}) {
        connect(photo, &PictureBox::hovered, this, [this, photo](QPoint at) { photoHovered(at, photo == Picture2); });
        connect(photo, &PictureBox::left, pixelPanel, &PixelPanel::clearPixel);
        connect(photo, &PictureBox::clicked, this, [this] { keepPhotosForPin(); });
        connect(photo, &PictureBox::clicked, lesson_, &Lesson::pinPixel);
        // By touch: a tap pins, a drag moves the pin, a pinch zooms.
        auto *touch = new PhotoTouch(*photo);
        connect(touch, &PhotoTouch::pinAsked, this, [this] { keepPhotosForPin(); });
        connect(touch, &PhotoTouch::pinAsked, lesson_, &Lesson::pinPixel);
        connect(touch, &PhotoTouch::zoomAsked, this, [this](int step) { step > 0 ? zoomIn() : zoomOut(); });
    }
    layOutAroundPhotos();

    // Ctrl+S saves the processed photo under a name of the user's own.
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this,
            [this] { windows_.savePictureAs(this, toQImage(Picture2->surface().shownImage()), proposedSaveName()); });

    // The photos take the keyboard focus in their turn, as the design's order has it.
    Picture1->setFocusPolicy(Qt::StrongFocus);
    Picture2->setFocusPolicy(Qt::StrongFocus);
    new FocusMark(canvas_, {HScroll1, HScroll2, HScroll3, HScroll4, Picture1, Picture2});
    setTabOrder();
    nameControls();
    Command1->setFocus();

    // Restored, the client area is 9180 x 6570 twips at 1215, 1005; the window opens maximized.
    setGeometry(twipRect(1215, 1005, 9180, 6570));
    setWindowState(Qt::WindowMaximized);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildPhotos()
{
    Label1 = label(canvas_, "Label1", tr("Orijinal fotoğraf :"), twipRect(600, 240, 1815, 255), 9.75, bgrColour(0x00FF0000));
    Picture1 = place(new PictureBox(twipRect(600, 600, 795, 600), {true, true, PictureSurface::Border::FixedSingle}, canvas_,
                                    PictureSurface::kDefaultBackColour),
                     "Picture1", twipRect(600, 600, 795, 600));
    Label2 = label(canvas_, "Label2", tr("İşlenmiş fotoğraf :"), twipRect(6600, 240, 1935, 255), 9.75, bgrColour(0x000000FF));
    Picture2 = place(new PictureBox(twipRect(6600, 600, 3375, 2295), {false, false, PictureSurface::Border::None}, canvas_,
                                    PictureSurface::kDefaultBackColour),
                     "Picture2", twipRect(6600, 600, 3375, 2295));
    makeLine(canvas_, 480, 6600, 13080, 6600)->setObjectName(QStringLiteral("Line2"));
}

void MainWindow::buildEffects()
{
    Frame2 = place(new QGroupBox(tr("  Efektler  "), canvas_), "Frame2", twipRect(840, 6795, 3735, 2055));
    Frame2->setFont(classicFont(kSansSerif, 9.75, true));
    setForeground(Frame2, systemColour(2));

    Option1 = option(Frame2, "Option1", effectCaption(Effect::Positive), twipRect(360, 360, 1455, 195));
    Option2 = option(Frame2, "Option2", effectCaption(Effect::Negative), twipRect(360, 600, 1455, 195));
    Option3 = option(Frame2, "Option3", effectCaption(Effect::UpsideDown), twipRect(360, 840, 1455, 195));
    Option4 = option(Frame2, "Option4", effectCaption(Effect::Mirror), twipRect(360, 1080, 1455, 195));
    Option7 = option(Frame2, "Option7", effectCaption(Effect::BlackWhite), twipRect(360, 1320, 1455, 195));
    Option9 = option(Frame2, "Option9", effectCaption(Effect::Erosion), twipRect(360, 1560, 1455, 255));
    Text4 = textBox(Frame2, "Text4", QStringLiteral("3"), twipRect(1320, 1560, 375, 285), Qt::AlignHCenter);
    Option5 = option(Frame2, "Option5", effectCaption(Effect::FrostedGlass), twipRect(1920, 480, 1215, 195));
    // Wider than the design's 270 twips, which clip a text such as "4.5".
    Text1 = textBox(Frame2, "Text1", QStringLiteral("2"), twipRect(3000, 375, 450, 285), Qt::AlignRight);
    Option6 = option(Frame2, "Option6", effectCaption(Effect::ColourRange), twipRect(1920, 720, 1215, 195));
    Text2 = textBox(Frame2, "Text2", QStringLiteral("64"), twipRect(2160, 960, 375, 285), Qt::AlignRight);
    // Wider than the design's 375 twips to the free room on its right, which
    // cut a bound such as "180.5" to "80.5".
    Text3 = textBox(Frame2, "Text3", QStringLiteral("128"), twipRect(2640, 960, 600, 285), Qt::AlignRight);
    Option8 = option(Frame2, "Option8", effectCaption(Effect::EdgeLines), twipRect(1920, 1320, 1455, 195));
    Command6 = button(Frame2, "Command6", tr("İlk Değerler"), twipRect(1920, 1560, 1575, 315), windowFont(), systemColour(11));
    // Text4 stands over Option9's caption room; the option must not cover it.
    Text4->raise();
    options_ = {Option1, Option2, Option3, Option4, Option5, Option6, Option7, Option8, Option9};
    // An effect beyond the nine (only a test build registers one) gets a
    // button of its own under them, one under another.
    for (const EffectDescription &description : effectTable().subspan(kEffectCount)) {
        const int n = description.option - kEffectCount - 1;
        const QByteArray name = "Option" + QByteArray::number(description.option);
        options_.push_back(option(Frame2, name.constData(), effectCaption(description.effect), twipRect(360, 1860 + 240 * n, 1455, 195)));
    }
    Option1->setChecked(true);
    // The frame's navy is its caption's alone; what stands in it keeps black text.
    for (QWidget *control : Frame2->findChildren<QWidget *>())
        setForeground(control, Qt::black);
    // What each box is for, since only the frame's captions say it.
    Text1->setToolTip(tr("Mozaik büyüklüğü (1–4)"));
    Text2->setToolTip(tr("Renk aralığı: alt sınır"));
    Text3->setToolTip(tr("Renk aralığı: üst sınır"));
    Text4->setToolTip(tr("Erozyon derinliği"));
    chooseWithArrows(options_);
}

void MainWindow::nameControls()
{
    // What a screen reader says for the controls whose captions say too
    // little or stand apart from them; their captions stay as they are.
    Picture1->setAccessibleName(tr("Orijinal fotoğraf"));
    Picture2->setAccessibleName(tr("İşlenmiş fotoğraf"));
    // The captions above stay no buddies of the photos: a screen reader
    // reads a labelled widget by its label, and would say "… :".
    // The tooltip speaks of the mouse; a screen reader hears the keys.
    for (PictureBox *photo : {Picture1, Picture2})
        photo->setAccessibleDescription(tr("Enter ortadaki pikseli merceğe sabitler, oklar sabitlenen pikseli bir, "
                                           "Shift ile on piksel taşır, Esc bırakır."));
    Text1->setAccessibleName(tr("Mozaik büyüklüğü (1–4)"));
    Text2->setAccessibleName(tr("Renk aralığı: alt sınır"));
    Text3->setAccessibleName(tr("Renk aralığı: üst sınır"));
    Text4->setAccessibleName(tr("Erozyon derinliği"));
    HScroll1->setAccessibleName(tr("Parlaklık (koyu – açık)"));
    HScroll2->setAccessibleName(tr("Kırmızı filtre"));
    HScroll3->setAccessibleName(tr("Yeşil filtre"));
    HScroll4->setAccessibleName(tr("Mavi filtre"));
    photosHorizontal->setAccessibleName(tr("Fotoğrafları yatay kaydır"));
    photosVertical->setAccessibleName(tr("Fotoğrafları dikey kaydır"));
    splitSlider->setAccessibleName(tr("Bölme çizgisi"));
    sidePanel->setAccessibleName(tr("Ders paneli"));
    // Practice feedback, the pin and slow motion are said through it.
    new Announcer(this);
}

void MainWindow::buildSliders()
{
    Label8 = label(canvas_, "Label8", tr("Koyu"), twipRect(5160, 6915, 735, 255), 9.75);
    Label7 = label(canvas_, "Label7", tr("Açık "), twipRect(7890, 6915, 615, 255), 9.75, bgrColour(0x00404040));
    Label7->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The upright lines mark the middle of the sliders; the sliders stand in front of them.
    makeLine(canvas_, 6840, 7200, 6840, 6870)->setObjectName(QStringLiteral("Line3"));
    Frame1 = place(new QGroupBox(tr("Filtreler :"), canvas_), "Frame1", twipRect(4800, 7275, 3615, 1215));
    Frame1->setFont(classicFont(kSansSerif, 9.75, true));
    Label4 = label(Frame1, "Label4", tr("Kırmızı "), twipRect(240, 330, 615, 255), 8.25, bgrColour(0x000000FF));
    Label5 = label(Frame1, "Label5", tr("Yeşil "), twipRect(240, 585, 495, 255), 8.25, bgrColour(0x00008000));
    Label6 = label(Frame1, "Label6", tr("Mavi"), twipRect(240, 840, 615, 255), 8.25, bgrColour(0x00FF0000));
    makeLine(Frame1, 2040, 1070, 2040, 250)->setObjectName(QStringLiteral("Line1"));

    HScroll1 = slider(canvas_, "HScroll1", twipRect(5880, 6960, 1935, 180), 5, 1);
    HScroll2 = slider(canvas_, "HScroll2", twipRect(5880, 7620, 1935, 175), 1, 5);
    HScroll3 = slider(canvas_, "HScroll3", twipRect(5880, 7875, 1935, 175), 1, 5);
    HScroll4 = slider(canvas_, "HScroll4", twipRect(5880, 8130, 1935, 175), 1, 5);

    // Each slider's value as a number, as it moves: the brightness above its
    // slider, the filters right of theirs, inside the frame.
    const QRect valuePlaces[] = {twipRect(5880, 6660, 1935, 240), twipRect(7860, 7620, 540, 200), twipRect(7860, 7875, 540, 200),
                                 twipRect(7860, 8130, 540, 200)};
    QScrollBar *const sliders[] = {HScroll1, HScroll2, HScroll3, HScroll4};
    for (int n = 0; n < 4; ++n) {
        QLabel *value = label(canvas_, "", QStringLiteral("0"), valuePlaces[n], 8.25);
        value->setObjectName(QStringLiteral("HScroll%1Value").arg(n + 1));
        value->setAlignment((n == 0 ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter);
        connect(sliders[n], &QScrollBar::valueChanged, value, [value](int v) { value->setNum(v); });
        sliderValues[n] = value;
    }
}

void MainWindow::buildButtons()
{
    Command5 = button(canvas_, "Command5", tr("Değiştir"), twipRect(2280, 6120, 2295, 375), classicFont(kSansSerif, 12, true),
                      systemColour(3));
    Command7 = button(canvas_, "Command7", tr("Yeni Görüntüyü Kaydet"), twipRect(4680, 6120, 2295, 375), windowFont());
    // A narrow upright button: one letter a line, top to bottom.
    // A standard button: it shows the button face whatever back colour it is given.
    Command8 = button(canvas_, "Command8", tr("S\nı\nf\nı\nr\nl\na"), twipRect(8520, 6900, 315, 1575),
                      classicFont(QStringLiteral("Courier"), 9.75, true));
    Command8->setAccessibleName(tr("Sıfırla"));
    Command1 = button(canvas_, "Command1", tr("İŞL&E"), twipRect(9120, 7170, 1380, 1305), classicFont(kSansSerif, 24, true),
                      bgrColour(0x00C0FFC0));
    Command4 = button(canvas_, "Command4", tr("&Değerleri İptal Et"), twipRect(10680, 7155, 2055, 420), classicFont(kSansSerif, 9.75, true),
                      bgrColour(0x00FFC0FF));
    Command3 = button(canvas_, "Command3", tr("&Adres"), twipRect(10680, 7620, 2055, 420), classicFont(kSansSerif, 12, true),
                      systemColour(19));
    Command2 = button(canvas_, "Command2", tr("Çı&kış"), twipRect(10680, 8055, 2055, 420), classicFont(kSansSerif, 12, true),
                      bgrColour(0x0080C0FF));

    connect(Command1, &QPushButton::clicked, this, &MainWindow::command1Click);
    connect(Command2, &QPushButton::clicked, this, &MainWindow::command2Click);
    connect(Command3, &QPushButton::clicked, this, &MainWindow::command3Click);
    connect(Command4, &QPushButton::clicked, this, &MainWindow::command4Click);
    connect(Command5, &QPushButton::clicked, this, &MainWindow::command5Click);
    connect(Command6, &QPushButton::clicked, this, &MainWindow::command6Click);
    connect(Command7, &QPushButton::clicked, this, &MainWindow::command7Click);
    connect(Command8, &QPushButton::clicked, this, &MainWindow::command8Click);
}

void MainWindow::setTabOrder()
{
    const QWidget *order[] = {Command1, Command2, Picture1, Picture2, Command3, HScroll2, HScroll3, HScroll4, Command4,
                              Command5, HScroll1, Option3,  Option4,  Option5,  Option6,  Command6, Command7, Option1,
                              Option2,  Text1,    Text2,    Text3,    Command8, Option7,  Option8,  Option9,  Text4};
    for (std::size_t n = 1; n < std::size(order); ++n)
        QWidget::setTabOrder(const_cast<QWidget *>(order[n - 1]), const_cast<QWidget *>(order[n]));
}

void MainWindow::buildPhotoView()
{
    zoomBox = new QComboBox(this);
    zoomBox->setObjectName(QStringLiteral("zoomBox"));
    // Named before its first choice: a screen reader would read that instead.
    zoomBox->setAccessibleName(tr("Yakınlaştırma"));
    zoomBox->setToolTip(tr("Yakınlaştırma (Ctrl++, Ctrl+−, Ctrl+0; Ctrl ile fare tekerleği)"));
    for (double zoom : kZoomSteps)
        zoomBox->addItem(zoom == kFitZoom ? tr("Sığdır") : zoom == 1 ? QStringLiteral("1:1") : QStringLiteral("%1×").arg(zoom), zoom);
    zoomBox->setCurrentIndex(1);
    connect(zoomBox, &QComboBox::activated, this, [this](int index) { setZoomChoice(zoomBox->itemData(index).toDouble()); });

    valueBox = new QComboBox(this);
    valueBox->setObjectName(QStringLiteral("valueBox"));
    valueBox->setAccessibleName(tr("Piksellerde yazan değer"));
    valueBox->setToolTip(tr("16× ve üstünde piksellerin içinde yazan değer"));
    valueBox->addItem(tr("Kırmızı"), int(PictureBox::ShownValue::Red));
    valueBox->addItem(tr("Yeşil"), int(PictureBox::ShownValue::Green));
    valueBox->addItem(tr("Mavi"), int(PictureBox::ShownValue::Blue));
    valueBox->addItem(tr("Renk (onaltılık)"), int(PictureBox::ShownValue::Packed));
    connect(valueBox, &QComboBox::activated, this, [this](int index) {
        for (PictureBox *photo : {Picture1, Picture2})
            photo->setShownValue(PictureBox::ShownValue(valueBox->itemData(index).toInt()));
    });
    // Before and after in the processed photo's box: side by side as
    // designed, split by a line the mouse or the slider moves, or their difference.
    compareBox = new QComboBox(this);
    compareBox->setObjectName(QStringLiteral("compareBox"));
    compareBox->setAccessibleName(tr("Önce ve sonra"));
    compareBox->setToolTip(tr("Önce ve sonra: yan yana, işlenmiş fotoğrafta bölünmüş (çizgiyi sürükleyin) ya da farkları"));
    compareBox->addItem(tr("Yan yana"), int(PictureBox::Comparison::None));
    compareBox->addItem(tr("Bölünmüş"), int(PictureBox::Comparison::Split));
    compareBox->addItem(tr("Fark"), int(PictureBox::Comparison::Difference));
    splitSlider = new QSlider(Qt::Horizontal, this);
    splitSlider->setObjectName(QStringLiteral("splitSlider"));
    splitSlider->setToolTip(tr("Bölme çizgisi: solunda orijinal, sağında işlenmiş"));
    splitSlider->setRange(0, 100);
    splitSlider->setValue(50);
    splitSlider->setFixedWidth(90);
    // The keyboard moves the line too: the arrows by 1 %, Page Up and Down by 10 %.
    splitSlider->setFocusPolicy(Qt::StrongFocus);
    splitSlider->setPageStep(10);
    splitSlider->hide();
    const auto compare = [this] {
        const auto comparison = PictureBox::Comparison(compareBox->currentData().toInt());
        splitSlider->setVisible(comparison == PictureBox::Comparison::Split);
        Picture2->setComparison(comparison, &Picture1->surface(), splitSlider->value() / 100.0);
    };
    connect(compareBox, &QComboBox::activated, this, compare);
    connect(splitSlider, &QSlider::valueChanged, this, compare);
    statusBar()->addPermanentWidget(compareBox);
    statusBar()->addPermanentWidget(splitSlider);

    statusBar()->addPermanentWidget(new QLabel(tr("Yakınlaştırma:")));
    statusBar()->addPermanentWidget(zoomBox);
    statusBar()->addPermanentWidget(valueBox);

    // One pair of scroll bars moves both photos, so that the same (x, y) stays side by side.
    photosHorizontal = new QScrollBar(Qt::Horizontal, canvas_);
    photosHorizontal->setObjectName(QStringLiteral("photosHorizontal"));
    photosVertical = new QScrollBar(Qt::Vertical, canvas_);
    photosVertical->setObjectName(QStringLiteral("photosVertical"));
    for (QScrollBar *bar : {photosHorizontal, photosVertical}) {
        bar->hide();
        bar->setFocusPolicy(Qt::NoFocus);
        connect(bar, &QScrollBar::valueChanged, this, &MainWindow::layOutAroundPhotos);
    }

    connect(new QShortcut(QKeySequence::ZoomIn, this), &QShortcut::activated, this, &MainWindow::zoomIn);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), this), &QShortcut::activated, this, &MainWindow::zoomIn);
    connect(new QShortcut(QKeySequence::ZoomOut, this), &QShortcut::activated, this, &MainWindow::zoomOut);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this), &QShortcut::activated, this, [this] { setZoomChoice(1); });
}

void MainWindow::keepPhotosForPin()
{
    if (sidePanelShown_)
        return;
    const PhotoLayout now = layOutPhotos(layoutSizes());
    kept_ = PhotoLayoutSizes::Kept{now.room, now.zoom, now.horizontal.shown};
}

void MainWindow::setZoomChoice(double zoom)
{
    // The user's zoom: the photos take the room the panel leaves them.
    kept_.reset();
    fittedForRoom_ = false;
    // The picture point in the middle of the view stays there.
    const double before = Picture1->zoom();
    const QSize shown = Picture2->size();
    const QPointF middle = (QPointF(Picture1->scrollOffset()) + QPointF(shown.width(), shown.height()) / 2) / before;
    zoomChoice_ = zoom;
    zoomBox->setCurrentIndex(zoomBox->findData(zoom));
    layOutAroundPhotos();
    const double after = Picture1->zoom();
    photosHorizontal->setValue(int(std::lround(middle.x() * after - Picture2->width() / 2.0)));
    photosVertical->setValue(int(std::lround(middle.y() * after - Picture2->height() / 2.0)));
}

double MainWindow::shownZoom() const
{
    return Picture1->zoom();
}

void MainWindow::zoomIn()
{
    for (double zoom : kZoomSteps)
        if (zoom != kFitZoom && zoom > shownZoom() + 1e-9) {
            setZoomChoice(zoom);
            return;
        }
}

void MainWindow::zoomOut()
{
    double lower = kFitZoom;
    for (double zoom : kZoomSteps)
        if (zoom != kFitZoom && zoom < shownZoom() - 1e-9)
            lower = zoom;
    setZoomChoice(lower);
}

PhotoLayoutSizes MainWindow::layoutSizes() const
{
    PhotoLayoutSizes sizes = design_;
    sizes.viewport = scroll_->viewport()->size();
    sizes.scrollBarExtent = photosHorizontal->sizeHint().height();
    sizes.original = QSize(int(Picture1->surface().ScaleWidth()), int(Picture1->surface().ScaleHeight()));
    sizes.processed = QSize(int(Picture2->surface().ScaleWidth()), int(Picture2->surface().ScaleHeight()));
    sizes.zoomChoice = zoomChoice_;
    sizes.scrollOffset = QPoint(photosHorizontal->value(), photosVertical->value());
    sizes.sidePanelShown = sidePanelShown_;
    if (sidePanelShown_) {
        sizes.kept = kept_;
    }
    for (const auto &[control, designPosition] : belowPhotos_)
        sizes.belowPhotos |= QRect(designPosition, control->size());
    return sizes;
}

void MainWindow::layOutAroundPhotos()
{
    const PhotoLayout layout = layOutPhotos(layoutSizes());
    {
        const QSignalBlocker quietH(photosHorizontal), quietV(photosVertical);
        photosHorizontal->setRange(0, layout.horizontal.maximum);
        photosHorizontal->setPageStep(layout.horizontal.pageStep);
        photosHorizontal->setSingleStep(layout.horizontal.singleStep);
        photosVertical->setRange(0, layout.vertical.maximum);
        photosVertical->setPageStep(layout.vertical.pageStep);
        photosVertical->setSingleStep(layout.vertical.singleStep);
    }
    Picture1->setView(layout.zoom, layout.scrollOffset, layout.originalShown);
    Picture2->setView(layout.zoom, layout.scrollOffset, layout.processedShown);
    Label2->move(layout.processedLabel.topLeft());
    Picture2->move(layout.processedBox.topLeft());
    photosHorizontal->setVisible(layout.horizontal.shown);
    photosVertical->setVisible(layout.vertical.shown);
    if (layout.horizontal.shown)
        photosHorizontal->setGeometry(layout.horizontal.geometry);
    if (layout.vertical.shown)
        photosVertical->setGeometry(layout.vertical.geometry);
    for (auto &[control, designPosition] : belowPhotos_)
        control->move(designPosition.x(), designPosition.y() + layout.controlsDown);
    if (sidePanelShown_)
        sidePanel->setGeometry(layout.sidePanel);
    canvas_->resize(layout.canvas);
    canvas_->update();

    // A zoom or a scroll moves the picture under a mouse that stands still.
    for (PictureBox *photo : {Picture1, Picture2})
        if (photo->underMouse())
            if (const std::optional<QPoint> at = photo->pixelAt(photo->mapFromGlobal(QCursor::pos())))
                photoHovered(*at, photo == Picture2);
}

namespace {
QSettings usersSettings();
// The lens's text size the user chose, for the next starts.
const QString kLensTextScale = QStringLiteral("ders-paneli/yazi-boyu");
} // namespace

void MainWindow::buildSidePanel()
{
    lesson_ = new Lesson(
        windows_, *Picture1, *Picture2, *this, [this] { return runInputs(); }, this);
    sidePanel = new QTabWidget(canvas_);
    sidePanel->setObjectName(QStringLiteral("sidePanel"));
    new LessonTouch(*sidePanel);
    sidePanel->addTab(lesson_->lensPanel(), tr("Mercek"));
    sidePanel->addTab(lesson_->histogramPanel(), tr("Histogramlar"));
    // Practice writes its results beside the program's other files.
    const auto workingFolder = [] { return QFileInfo(Windows::workingFile(kPracticeResultsFile)).absolutePath(); };
    auto *practice = new PracticePanel(windows_.workspace(), workingFolder, [this] { return runInputs(); });
    practice_ = practice;
    sidePanel->addTab(practice, tr("Alıştırma"));
    connect(practice, &PracticePanel::pixelAsked, this,
            [this](std::optional<QPoint> at) { Picture1->setMark(PictureBox::Mark::Current, at); });
    // The laboratory draws into the processed photo as "İŞL&E" does; a
    // pinned pixel's working is written on its own page while it is shown.
    laboratoryPanel_ = new LaboratoryPanel(windows_.workspace(), *Picture1, *Picture2);
    sidePanel->addTab(laboratoryPanel_, tr("Deney"));
    laboratoryPanel_->drawsItself = [this](const LaboratorySettings &settings, const LaboratoryPicture &picture) {
        return lesson_->laboratoryStarts(settings, picture);
    };
    lesson_->laboratoryAt = [this](QPoint at) { return laboratoryPanel_->lensAt(at); };
    connect(laboratoryPanel_, &LaboratoryPanel::drawn, this, [this] {
        lastRunEffect_.reset();
        lesson_->laboratoryDrawn();
        laboratoryPanel_->showPixel(lesson_->pinnedPixel());
    });
    sidePanel->hide();
    connect(lesson_, &Lesson::pinned, this, [this] {
        showSidePanel(true);
        laboratoryPanel_->showPixel(lesson_->pinnedPixel());
        if (sidePanel->currentWidget() != laboratoryPanel_)
            sidePanel->setCurrentWidget(lesson_->lensPanel());
    });
    connect(lesson_, &Lesson::notice, this, &MainWindow::notice);
    // A bar chosen in the histograms lights its pixels in the photo it counts.
    HistogramPanel *histograms = lesson_->histogramPanel();
    connect(histograms, &HistogramPanel::choiceChanged, this, [this, histograms] {
        const std::optional<HistogramPanel::Choice> choice = histograms->choice();
        const ImageWorkspace &workspace = windows_.workspace();
        // The pixels the histograms count: x in 1..genislik, y in 1..yukseklik.
        const QRect counted(1, 1, int(workspace.genislik), int(workspace.yukseklik));
        for (PictureBox *photo : {Picture1, Picture2}) {
            const bool counts = choice && choice->processed == (photo == Picture2);
            photo->setLitValue(counts ? std::optional(PictureBox::LitValue{choice->channel, choice->value, counted}) : std::nullopt);
        }
    });
    connect(lesson_, &Lesson::importShown, this, &MainWindow::importAtOnce);
    LensPanel *lens = lesson_->lensPanel();
    lens->setTextScale(usersSettings().value(kLensTextScale, 1.0).toDouble());
    connect(lens, &LensPanel::textScaleChanged, this, [](double scale) { usersSettings().setValue(kLensTextScale, scale); });

    sidePanelButton = new QToolButton(this);
    sidePanelButton->setObjectName(QStringLiteral("sidePanelButton"));
    sidePanelButton->setText(tr("Ders paneli"));
    sidePanelButton->setToolTip(tr("Mercek (bir fotoğrafta bir piksele tıklayın, hesabı adım adım görün), "
                                   "histogramlar ve ağır çekim (F4)"));
    sidePanelButton->setCheckable(true);
    sidePanelButton->setShortcut(QKeySequence(Qt::Key_F4));
    // Where the eye finds it: first of the status bar's controls, in bold,
    // with the lens's icon, right of the hint that points at it.
    QFont bold = sidePanelButton->font();
    bold.setBold(true);
    sidePanelButton->setFont(bold);
    sidePanelButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    sidePanelButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    statusBar()->insertPermanentWidget(0, sidePanelButton);
    connect(sidePanelButton, &QToolButton::toggled, this, &MainWindow::showSidePanel);

    // Until the panel has been opened once, a line says what it is for. It
    // stands where notices stand and shows again when one is gone; that the
    // panel was opened is kept in the user's settings, for the next starts.
    lessonHint = nullptr;
    if (lessonPanelOpenedBefore())
        return addReleaseKey();
    lessonHint = new QLabel(tr("Bir piksele tıklayın: nasıl hesaplandığını görün") + QStringLiteral("  ▸"));
    lessonHint->setObjectName(QStringLiteral("lessonHint"));
    lessonHint->setSizePolicy(QSizePolicy::Ignored, lessonHint->sizePolicy().verticalPolicy());
    lessonHint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    statusBar()->addWidget(lessonHint, 1);
    addReleaseKey();
}

void MainWindow::buildHelp()
{
    helpButton = new QToolButton(this);
    helpButton->setObjectName(QStringLiteral("helpButton"));
    helpButton->setText(tr("Yardım"));
    helpButton->setToolTip(tr("Yardım: kısa kılavuz, tuşlar ve “Hakkında” (F1)"));
    helpButton->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    helpButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    statusBar()->addPermanentWidget(helpButton);
    connect(helpButton, &QToolButton::clicked, &windows_, &Windows::showHelp);

    // What each control does, since its caption alone does not always say it.
    Command1->setToolTip(tr("İŞLE: seçili efekti işlenmiş fotoğrafa piksel piksel çizer (Alt+E)"));
    Command2->setToolTip(tr("Çıkış: programı bitirir (Alt+K)"));
    Command3->setToolTip(tr("Adres: kartvizit penceresini açar (Alt+A)"));
    Command4->setToolTip(tr("Değerleri İptal Et: sürgüleri 0'a, mozaik büyüklüğünü 2'ye getirir ve Pozitif'i seçer "
                            "(Alt+D)"));
    Command5->setToolTip(tr("Değiştir: bir resim seçin (dosya seçimi penceresini açar)"));
    Command6->setToolTip(tr("İlk Değerler: Pozitif'i seçer, mozaik büyüklüğünü 2'ye, renk aralığını 64 … 128'e getirir"));
    Command7->setToolTip(tr("Yeni Görüntüyü Kaydet: işlenmiş fotoğrafı “~~deneme.bmp” olarak kaydeder (başka bir adla: "
                            "Ctrl+S)"));
    Command8->setToolTip(tr("Sıfırla: parlaklığı ve üç filtreyi 0'a getirir"));
    HScroll1->setToolTip(tr("Parlaklık: her kanala eklenir (−255 … 255; sola koyu, sağa açık)"));
    HScroll2->setToolTip(tr("Kırmızı filtre: kırmızı kanala eklenir (−255 … 255)"));
    HScroll3->setToolTip(tr("Yeşil filtre: yeşil kanala eklenir (−255 … 255)"));
    HScroll4->setToolTip(tr("Mavi filtre: mavi kanala eklenir (−255 … 255)"));
    for (const EffectDescription &description : effectTable())
        optionButton(description.effect)
            ->setToolTip(
                tr("%1: %2 Örnek resim: %3")
                    .arg(effectCaption(description.effect), effectRule(description.effect), QLatin1String(description.samplePicture)));
    Picture1->setToolTip(tr("Orijinal fotoğraf: bir piksele tıklayın, nasıl hesaplandığını görün"));
    Picture2->setToolTip(tr("İşlenmiş fotoğraf: bir piksele tıklayın, efektin onu nasıl çizdiğini görün"));
}

void MainWindow::addReleaseKey()
{
    auto *release = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(release, &QShortcut::activated, lesson_, &Lesson::escape);
}

namespace {

// The user's settings of the window program: ~/.config/goruntu-isleme/goruntu-isleme.ini.
QSettings usersSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("goruntu-isleme"), QStringLiteral("goruntu-isleme"));
}

const QString kLessonPanelOpened = QStringLiteral("ders-paneli/acildi");

} // namespace

bool MainWindow::lessonPanelOpenedBefore()
{
    return usersSettings().value(kLessonPanelOpened, false).toBool();
}

void MainWindow::showSidePanel(bool shown)
{
    if (shown == sidePanelShown_)
        return;
    sidePanelShown_ = shown;
    if (!shown)
        kept_.reset();
    // Closed, the histograms light no pixels: nothing would say why they are lit.
    if (!shown)
        lesson_->histogramPanel()->clearChoice();
    // Found: the hint has done its work.
    if (shown && lessonHint) {
        usersSettings().setValue(kLessonPanelOpened, true);
        statusBar()->removeWidget(lessonHint);
        lessonHint->setParent(nullptr);
        lessonHint->deleteLater();
        lessonHint = nullptr;
    }
    {
        const QSignalBlocker quiet(sidePanelButton);
        sidePanelButton->setChecked(shown);
    }
    sidePanel->setVisible(shown);
    // The photos give the panel its room: a fitted picture fits again, and
    // the picture takes the zoom it would take if picked now, 1:1 where
    // that fits the room, unless the user chose one.
    // Opened by a pin, they keep the room they had, and nothing moves.
    layOutAroundPhotos();
    if (!kept_)
        fitToRoom(QSize(int(Picture1->surface().ScaleWidth()), int(Picture1->surface().ScaleHeight())));
    if (shown)
        sidePanel->raise();
    lesson_->setShown(shown);
    // Under the controls in a narrow window: scrolled into view as it opens.
    if (shown && !sidePanelFitsBeside(layoutSizes().viewport.width(), layoutSizes().scrollBarExtent))
        scroll_->ensureWidgetVisible(sidePanel, 0, 0);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (event->size() != event->oldSize())
        kept_.reset();
    layOutAroundPhotos();
}

void MainWindow::notice(const QString &text)
{
    statusBar()->showMessage(text);
}

void MainWindow::fitToRoom(QSize picture)
{
    // A picture that does not fit the window at 1:1 is shown fitted to it,
    // so that every control stays in view; the next one that fits is 1:1 again.
    const PhotoLayoutSizes sizes = layoutSizes();
    const QSize room = photoRoom(sizes.viewport, sizes.scrollBarExtent, sizes.sidePanelShown);
    if (const std::optional<double> zoom = zoomForPicture(zoomChoice_, fittedForRoom_, picture, room)) {
        setZoomChoice(*zoom);
        fittedForRoom_ = *zoom == kFitZoom;
    }
}

void MainWindow::showLoadedPicture(const QImage &picture, const QString &fileName, const QString &note)
{
    // Practice's questions are about the picture on screen: a new one ends a round, if the student agrees.
    if (!practice_->newPictureMayEndRound(this))
        return;
    Picture1->surface().setPicture(toPicture(picture));
    pickedName_ = fileName;
    kept_.reset();
    fitToRoom(picture.size());
    pictureWaiting_ = true;
    notice(note);
    lesson_->pictureLoaded();
}

ImportOutcome MainWindow::importOriginalPhoto(ProgressIndicator &progress, ImportWindowSteps &steps)
{
    // "Geri Dön" again, or the file window closed, while the import is
    // shown: it goes on.
    if (importingSlowly())
        return {};
    if (!practice_->newPictureMayEndRound(this))
        return {};
    // With slow motion on, the lesson shows the import and hands it back at its end.
    if (lesson_->importStarts(progress, steps))
        return {};
    return importAtOnce(progress, steps);
}

bool MainWindow::importingSlowly() const
{
    return lesson_->importingSlowly();
}

ImportOutcome MainWindow::importAtOnce(ProgressIndicator &progress, ImportWindowSteps &steps)
{
    const ImportOutcome outcome = importPicture(Picture1->surface(), Picture2->surface(), progress, windows_.workspace(), steps,
                                                Windows::workingFile(kRgblerFileName));
    if (pictureWaiting_)
        importedName_ = pickedName_;
    pictureWaiting_ = false;
    lesson_->imported();
    laboratoryPanel_->pictureImported();
    practice_->pictureImported(QFileInfo(importedName_).fileName());
    if (!outcome.rgblerError.isEmpty())
        notice(outcome.rgblerError);
    return outcome;
}

void MainWindow::photoHovered(QPoint at, bool overProcessed)
{
    pixelPanel->describe(at, Picture1->surface(), Picture2->surface(), windows_.workspace(), lesson_->workspaceHoldsOriginal(),
                         lesson_->processed() || overProcessed);
}

QRadioButton *MainWindow::optionButton(Effect effect) const
{
    // One button for every entry of the table, at its option's place.
    return options_.at(std::size_t(describe(effect).option - 1));
}

Effect MainWindow::selectedEffect() const
{
    // The buttons are exclusive and one is checked from the start, so one
    // always is.
    for (const EffectDescription &description : effectTable())
        if (optionButton(description.effect)->isChecked())
            return description.effect;
    return Effect::Positive;
}

RunInputs MainWindow::runInputs() const
{
    RunInputs inputs;
    inputs.mosaicText = Text1->text().toStdString();
    inputs.brightness = HScroll1->value();
    inputs.redFilter = HScroll2->value();
    inputs.greenFilter = HScroll3->value();
    inputs.blueFilter = HScroll4->value();
    inputs.lowerText = Text2->text().toStdString();
    inputs.upperText = Text3->text().toStdString();
    inputs.erosionText = Text4->text().toStdString();
    inputs.effect = selectedEffect();
    return inputs;
}

QString MainWindow::proposedSaveName(const QString &what) const
{
    QString effect = what;
    if (effect.isEmpty())
        effect = lastRunEffect_ ? QLatin1String(describe(*lastRunEffect_).fileWord) : QStringLiteral("islenmis");
    const QString source = importedName_.isEmpty() ? QStringLiteral("resim") : QFileInfo(importedName_).completeBaseName();
    return source + u'-' + effect + QStringLiteral(".bmp");
}

void MainWindow::command1Click()
{
    lastRunEffect_ = selectedEffect();
    const RunInputs inputs = runInputs();
    // With slow motion on, the lesson draws the run itself.
    laboratoryPanel_->forget();
    const bool drawnSlowly = lesson_->runStarts(inputs);
    if (!drawnSlowly)
        processingRun(inputs, windows_.workspace(), Picture2->surface(), *this);
    // The run draws into the surfaces; the boxes show it now, all at once.
    Picture2->update();
    if (windows_.hasForm4())
        windows_.form4().updateBoxes();
    lesson_->runDrawn();
    if (!drawnSlowly)
        suggestSampleAfter(*lastRunEffect_);
}

void MainWindow::suggestSampleAfter(Effect effect)
{
    // The black and white window's boxes are not the processed photo.
    if (describe(effect).drawsOnBlackWhiteWindow)
        return;
    const ImageWorkspace &workspace = windows_.workspace();
    const QRect drawn(1, 1, int(workspace.genislik), int(workspace.yukseklik));
    const QString suggestion = sampleSuggestion(effect, majorityColourShare(qImageView(Picture2->surface().shownImage()), drawn),
                                                QFileInfo(importedName_).fileName());
    if (!suggestion.isEmpty())
        notice(suggestion);
}

void MainWindow::command2Click()
{
    windows_.endProgram();
}

void MainWindow::command3Click()
{
    windows_.showAddressWindow();
}

void MainWindow::command4Click()
{
    Text1->setText(QStringLiteral("2"));
    HScroll2->setValue(0);
    HScroll3->setValue(0);
    HScroll4->setValue(0);
    HScroll1->setValue(0);
    Option1->setChecked(true);
    repaint();
}

void MainWindow::command5Click()
{
    windows_.showFileSelection();
}

void MainWindow::command6Click()
{
    Option1->setChecked(true);
    for (QRadioButton *other : {Option2, Option3, Option4, Option5, Option6, Option7, Option8})
        other->setChecked(false);
    Text1->setText(QStringLiteral("2"));
    Text2->setText(QStringLiteral("64"));
    Text3->setText(QStringLiteral("128"));
}

void MainWindow::command7Click()
{
    windows_.savePictureFile(this, toQImage(Picture2->surface().shownImage()), QStringLiteral("~~deneme.bmp"));
}

void MainWindow::command8Click()
{
    HScroll1->setValue(0);
    HScroll2->setValue(0);
    HScroll3->setValue(0);
    HScroll4->setValue(0);
}

void MainWindow::showMessage(const char *text, const char *title)
{
    // The run's texts in the user's language.
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::translate("ProcessingRun", title),
                    QCoreApplication::translate("ProcessingRun", text), QMessageBox::Ok, this);
    box.exec();
}

void MainWindow::setMosaicText(const std::string &text)
{
    Text1->setText(QString::fromStdString(text));
}

void MainWindow::refreshMainWindow()
{
    repaint();
}

BlackWhiteBoxes MainWindow::showBlackWhiteWindow()
{
    // In front, as "Değiştir" and "&Adres" bring theirs, also when it is open already.
    BlackWhiteWindow &form4 = windows_.form4();
    Windows::bringToFront(form4);
    return form4.boxes();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    windows_.endProgram();
}
