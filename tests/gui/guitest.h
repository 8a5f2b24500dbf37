#pragma once

#include "ui/classic.h"
#include "ui/errorwindow.h"
#include "ui/language.h"
#include "ui/filelists.h"
#include "ui/fileselectionwindow.h"
#include "ui/mainwindow.h"
#include "ui/windows.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <optional>

// What a message box showed before the watcher pressed its button.
struct SeenMessage
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Presses the first button of every modal message box that opens while it
// lives, and remembers what each one said. A box nobody expected would
// otherwise hold the test until CTest's timeout.
class MessageWatcher : public QObject
{
public:
    MessageWatcher()
    {
        connect(&timer_, &QTimer::timeout, this, [this] { answer(); });
        timer_.start(10);
    }
    std::vector<SeenMessage> seen;

private:
    void answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        SeenMessage message{box->windowTitle(), box->text(), box->icon(), {}};
        for (QAbstractButton *button : box->buttons())
            message.buttons << button->text();
        seen.push_back(message);
        box->buttons().first()->click();
    }
    QTimer timer_;
};

// The program's windows in a working directory of their own; "Çıkış" is recorded instead of ending the test.
class Program
{
public:
    Program()
    {
        // As the program starts for a Turkish user: its own look, and Turkish.
        useClassicLook();
        useLanguage(Language::Turkish);
        QDir::setCurrent(dir.path());
        windows.setEndProgram([this] { ++endRequests; });
    }
    ~Program() { QDir::setCurrent(QDir::rootPath()); }
    QString path(const QString &name) const { return QDir(dir.path()).filePath(name); }

    // Start, then "Ana Sayfaya Dön": the main window on the screen.
    MainWindow *openMainWindow();

    QTemporaryDir dir;
    Windows windows;
    int endRequests = 0;
};

inline MainWindow *Program::openMainWindow()
{
    windows.start();
    QTest::mouseClick(windows.form2().Command1, Qt::LeftButton);
    MainWindow *form1 = &windows.form1();
    return QTest::qWaitForWindowExposed(form1) ? form1 : nullptr;
}

// Opens `directory` in the file selection window and clicks `name` in its file list.
inline bool clickFileIn(FileSelectionWindow &form3, const QString &directory, const QString &name)
{
    form3.Dir1->setPath(directory);
    const auto found = form3.File1->findItems(name, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    form3.File1->scrollToItem(found.first());
    QTest::mouseClick(form3.File1->viewport(), Qt::LeftButton, {}, form3.File1->visualItemRect(found.first()).center());
    return true;
}

// A window as large as a screen of `size` lets it be, title bar and all.
inline void windowOnAScreenOf(QWidget *window, QSize size)
{
    window->setWindowState(Qt::WindowNoState);
    window->resize(size - QSize(0, 30));
    QCoreApplication::processEvents();
}
