// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// Pictures of presentation mode for docs/sunum.md, from the real windows on a
// real display (scripts/presentation_screenshots.sh runs it under Xvfb with
// a window manager): edge lines mid-way through a channel's nine terms, and
// erosion 3 in its second pass, each full screen. Not a test: it drives the
// windows as a teacher would; at each picture it says "SHOT name" on its
// standard output and waits for a line on its standard input, once the
// script has taken the screen with `import -window root`. It also writes the
// lens's slide picture, as "Merceği resim olarak kaydet" saves it.
//
//   presentation_screenshots OUTPUT-FOLDER tr|en [touch]
//
// With "touch" it says a touch screen is there (a board's), as the system
// would, and takes the lesson panel once, its controls grown for a finger.

#include "guitest.h"

#include "../fixtures.h"
#include "ui/lenspanel.h"
#include "ui/lesson.h"
#include "ui/picturebox.h"
#include "ui/presentation.h"
#include "effects/effect.h"
#include <QTabWidget>
#include "surface/picturefile.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QLineEdit>
#include <cstdio>
#include <functional>
#include <optional>
#include <iostream>
#include <string>

namespace {

// A sky, a meadow, a sun and a white peak: edges for both effects.
QImage landscape()
{
    QImage picture(360, 270, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, 270);
    sky.setColorAt(0, QColor(40, 90, 190));
    sky.setColorAt(0.55, QColor(120, 170, 230));
    sky.setColorAt(0.56, QColor(90, 160, 70));
    sky.setColorAt(1, QColor(40, 110, 40));
    painter.fillRect(picture.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(240, 208, 64));
    painter.drawEllipse(QPoint(290, 55), 30, 30);
    QPainterPath peak;
    peak.moveTo(150, 150);
    peak.lineTo(220, 40);
    peak.lineTo(300, 150);
    peak.closeSubpath();
    painter.setBrush(Qt::white);
    painter.drawPath(peak);
    return picture;
}

void settle(int milliseconds = 500)
{
    QTest::qWait(milliseconds);
    QCoreApplication::processEvents();
}

// The script takes the screen, then answers. It is told where the centre
// cell's upper half lies on the screen and the colour its digits are written
// in, to measure them.
void shot(const QString &name, std::optional<std::reference_wrapper<const PresentationView>> presentation)
{
    settle(800);
    if (!presentation) {
        std::printf("SHOT %s\n", qPrintable(name));
    } else {
        const PresentationView &view = *presentation;
        const QRect cell = view.cellRect(0, 0);
        const QRect top(view.mapToGlobal(cell.topLeft()) + QPoint(8, 8), QSize(cell.width() - 16, cell.height() / 2 - 10));
        const PackedColour colour = view.content().cells[view.content().cells.size() / 2].beforeColour;
        const int light = (redOf(colour) * 299 + greenOf(colour) * 587 + blueOf(colour) * 114) / 1000;
        std::printf("SHOT %s %d %d %d %d %s\n", qPrintable(name), top.x(), top.y(), top.width(), top.height(),
                    light > 140 ? "000000" : "FFFFFF");
    }
    std::fflush(stdout);
    std::string answer;
    std::getline(std::cin, answer);
}

void clickPixel(PictureBox *photo, QPoint at)
{
    const double zoom = photo->zoom();
    QTest::mouseClick(photo, Qt::LeftButton, {},
                      photo->innerOrigin() - photo->scrollOffset() + QPoint(int(at.x() * zoom + zoom / 2), int(at.y() * zoom + zoom / 2)));
    settle(200);
}

// F11 on the pinned pixel, then → `steps` times.
PresentationView *present(MainWindow *form1, int steps)
{
    form1->activateWindow();
    settle(200);
    QTest::keyClick(form1, Qt::Key_F11);
    settle();
    PresentationView *view = form1->lesson().presentation().view();
    if (!view)
        return nullptr;
    for (int i = 0; i < steps; ++i)
        QTest::keyClick(view, Qt::Key_Right);
    return view;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fputs("presentation_screenshots OUTPUT-FOLDER tr|en [touch]\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const bool english = QByteArray(argv[2]) == "en";
    const QString suffix = english ? QStringLiteral("-en") : QString();
    const bool touch = argc == 4 && QByteArray(argv[3]) == "touch";
    if (touch)
        QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    auto program = std::make_unique<Program>();
    useLanguage(english ? Language::English : Language::Turkish);
    MainWindow *form1 = program->openMainWindow();
    form1->showMaximized();
    settle();
    program->importPicture(landscape(), QStringLiteral("manzara.bmp"));
    program->windows.form3().close();
    settle();

    // Edge lines on the peak's left edge: five of the red channel's nine terms.
    form1->Option8->setChecked(true);
    QTest::mouseClick(form1->Command1, Qt::LeftButton);
    settle();
    clickPixel(form1->Picture2, QPoint(185, 95));
    if (touch) {
        // The lens, and the practice page with its number boxes.
        shot(QStringLiteral("dokunmatik-mercek%1").arg(suffix), std::nullopt);
        form1->sidePanel->setCurrentIndex(2);
        shot(QStringLiteral("dokunmatik-alistirma%1").arg(suffix), std::nullopt);
        return 0;
    }
    if (PresentationView *view = present(form1, 5)) {
        shot(QStringLiteral("sunum-kenar%1").arg(suffix), std::cref(*view));
        // The slide, as the lens's save writes it.
        if (auto content = presentationContent(*form1->lesson().lensPanel(), effectCaption(Effect::EdgeLines)))
            savePicture(lensPicture(*content), QStringLiteral("%1/mercek-slayt%2.png").arg(folder, suffix), "png");
        view->close();
        settle();
    }

    // Erosion 3 on the same edge: the second pass's neighbours, two in.
    form1->Text4->setText(QStringLiteral("3"));
    form1->Option9->setChecked(true);
    QTest::mouseClick(form1->Command1, Qt::LeftButton);
    settle();
    clickPixel(form1->Picture2, QPoint(185, 95));
    if (PresentationView *view = present(form1, 0)) {
        int step = -1;
        const auto &terms = view->content().working.terms;
        for (int i = 0; i < int(terms.size()); ++i)
            if (terms[std::size_t(i)].pass == 2 && terms[std::size_t(i)].total) {
                step = i + 1;
                break;
            }
        view->setStep(step);
        shot(QStringLiteral("sunum-erozyon%1").arg(suffix), std::cref(*view));
        view->close();
        settle();
    }
    return 0;
}
