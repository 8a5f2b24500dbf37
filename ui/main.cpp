#include "ui/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const auto window = createStartWindow();
    window->show();
    return app.exec();
}
