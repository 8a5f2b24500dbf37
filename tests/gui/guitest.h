// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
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
#include <QSettings>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <memory>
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

// Answers the next save dialog with `answer` (a path; empty cancels), and
// remembers the folder and the name it proposed.
class SaveDialogAnswer : public QObject
{
public:
    explicit SaveDialogAnswer(QString answer) : answer_(std::move(answer))
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            timer_.stop();
            folder = dialog->directory().absolutePath();
            // The name the dialog offers stands in its name box.
            if (const auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                proposed = name->text();
            if (answer_.isEmpty()) {
                dialog->reject();
                return;
            }
            // As a user would: the folder, then the name typed into the name box.
            dialog->setDirectory(QFileInfo(answer_).absolutePath());
            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name->setText(QFileInfo(answer_).fileName());
            else
                dialog->selectFile(answer_);
            static_cast<QDialog *>(dialog)->accept(); // public in QDialog, and virtual
        });
        timer_.start(10);
    }
    QString folder, proposed;

private:
    QString answer_;
    QTimer timer_;
};

// Where the program keeps the user's settings while a test runs: a folder
// of the test's own, never the user's. A program started again with the
// same folder finds what the one before kept.
class SettingsFolder
{
public:
    explicit SettingsFolder(QString path) : path_(std::move(path))
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path_);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path_);
    }
    const QString &path() const { return path_; }

private:
    QString path_;
};

// The program's windows in a working directory of their own; "Çıkış" is recorded instead of ending the test.
// Its settings are kept in that directory too, or in `settingsFolder` when given.
class Program
{
public:
    explicit Program(const QString &settingsFolder = QString())
        : settings(settingsFolder.isEmpty() ? QDir(dir.path()).filePath(QStringLiteral("ayarlar")) : settingsFolder)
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

    // The road every window test takes to a picture, by the real widgets.
    // `picture` saved in the working directory as `name`:
    bool savePicture(const QImage &picture, const QString &name = QStringLiteral("a.bmp")) const;
    // "Değiştir", then a click on `name` in the file list of the working
    // directory: the original photo shows it, not yet imported.
    bool pickFile(const QString &name = QStringLiteral("a.bmp"));
    // ... then "Geri Dön": the import, and the main window in view again.
    bool importFile(const QString &name = QStringLiteral("a.bmp"));
    // Saved, picked and, with importPicture, imported.
    bool pickPicture(const QImage &picture, const QString &name = QStringLiteral("a.bmp"));
    bool importPicture(const QImage &picture, const QString &name = QStringLiteral("a.bmp"));

    QTemporaryDir dir;
    SettingsFolder settings; // before the windows, which read it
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

inline bool Program::savePicture(const QImage &picture, const QString &name) const
{
    return picture.save(path(name), "BMP");
}

inline bool Program::pickFile(const QString &name)
{
    QTest::mouseClick(windows.form1().Command5, Qt::LeftButton);
    return clickFileIn(windows.form3(), dir.path(), name);
}

inline bool Program::importFile(const QString &name)
{
    if (!pickFile(name))
        return false;
    QTest::mouseClick(windows.form3().Command1, Qt::LeftButton);
    return QTest::qWaitForWindowExposed(&windows.form1());
}

inline bool Program::pickPicture(const QImage &picture, const QString &name)
{
    return savePicture(picture, name) && pickFile(name);
}

inline bool Program::importPicture(const QImage &picture, const QString &name)
{
    return savePicture(picture, name) && importFile(name);
}

// What every window test shares: a fresh program for each test function,
// started as start() says (by default with the main window on the screen),
// and gone again after it. A test class derives from it and adds its slots.
class WindowTest : public QObject
{
    Q_OBJECT

protected:
    std::unique_ptr<Program> program;
    // The main window, once start() or the test has opened it.
    MainWindow *form1 = nullptr;
    Windows &windows() { return program->windows; }

    virtual void start()
    {
        form1 = program->openMainWindow();
        QVERIFY(form1);
    }
    // What a test function leaves to be put back, besides the program.
    virtual void finish() {}

private slots:
    void init()
    {
        program = std::make_unique<Program>();
        start();
    }
    void cleanup()
    {
        form1 = nullptr;
        program.reset();
        finish();
    }
};

// A window as large as a screen of `size` lets it be, title bar and all.
inline void windowOnAScreenOf(QWidget *window, QSize size)
{
    window->setWindowState(Qt::WindowNoState);
    window->resize(size - QSize(0, 30));
    QCoreApplication::processEvents();
}
