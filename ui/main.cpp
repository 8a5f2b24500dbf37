#include "ui/classic.h"
#include "ui/language.h"
#include "ui/windows.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Windows are hidden and shown, never closed for good; the program ends
    // through "Çıkış" or the main window's close box.
    app.setQuitOnLastWindowClosed(false);
    useClassicLook();
    useUsersLanguage();
    Windows windows;
    windows.start();
    return app.exec();
}
