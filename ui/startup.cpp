/*
 * Builds the start window as a hidden, parentless 640 by 480 widget that the caller owns and
 * shows.
 */
#include "ui/startup.h"

std::unique_ptr<QWidget> createStartWindow()
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Görüntü İşleme"));
    window->resize(640, 480);
    return window;
}
