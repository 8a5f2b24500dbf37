// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The window program's command line: what it asks for, and the windows
// started with a picture given on it.

#include "guitest.h"

#include "../fixtures.h"
#include "ui/commandline.h"
#include "ui/picturebox.h"

#include <QFile>

using Request = WindowCommandLine::Request;
using Words = std::vector<std::string>;
// Two halves, each fed by data rows. The first hands plain word lists to readWindowCommandLine and
// compares every field of the result, with no window involved. The second passes a path to
// windows().start() and then works the real buttons: the start window's Command1, the main
// window's Command5, the file window's Command1. WindowTest builds a fresh Program in its own
// temporary working directory before each row, so nothing carries over. Along that road a given
// picture is first shown and pending, and enters the workspace only with the last click.
Q_DECLARE_METATYPE(Words)
Q_DECLARE_METATYPE(Request)

class CommandLine : public WindowTest
{
    Q_OBJECT

private:
    // Each test starts before the program does: it starts the windows itself.
    void start() override {}

    void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

private slots:

    // The rows also fix which request wins when several apply: an unknown option beats help, and
    // help beats both version and a second picture. The column qtWords expects the words meant for
    // Qt in their given order and spelling.
    void theWordsAreReadAsTheProgramTakesThem_data()
    {
        QTest::addColumn<Words>("words");
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<Words>("qtWords");

        QTest::newRow("nothing: the windows") << Words{} << Request::Window << ""
                                              << "" << Words{};
        QTest::newRow("a picture") << Words{"resimler/kedi.jpg"} << Request::Window << "resimler/kedi.jpg"
                                   << "" << Words{};
        QTest::newRow("-h") << Words{"-h"} << Request::Help << ""
                            << "" << Words{};
        QTest::newRow("--yardim") << Words{"--yardim"} << Request::Help << ""
                                  << "" << Words{};
        // Help wins over the second picture, so b.bmp is not refused, yet the first picture is
        // still recorded.
        QTest::newRow("--help with two pictures") << Words{"a.bmp", "--help", "b.bmp"} << Request::Help << "a.bmp"
                                                  << "" << Words{};
        QTest::newRow("--surum") << Words{"--surum"} << Request::Version << ""
                                 << "" << Words{};
        QTest::newRow("--version") << Words{"--version"} << Request::Version << ""
                                   << "" << Words{};
        // Rank decides here, not order: --version comes first and Help is still the answer.
        QTest::newRow("help before version") << Words{"--version", "--yardim"} << Request::Help << ""
                                             << "" << Words{};
        QTest::newRow("an unknown option") << Words{"--bogus"} << Request::UnknownOption << ""
                                           << "--bogus" << Words{};
        QTest::newRow("an unknown letter") << Words{"-x", "a.bmp"} << Request::UnknownOption << ""
                                           << "-x" << Words{};
        // An unknown option leaves the picture empty even when one was read before it, unlike a
        // second picture, which keeps the first.
        QTest::newRow("unknown after a picture") << Words{"a.bmp", "--bogus"} << Request::UnknownOption << ""
                                                 << "--bogus" << Words{};
        QTest::newRow("unknown beside --help") << Words{"--help", "--bogus"} << Request::UnknownOption << ""
                                               << "--bogus" << Words{};
        // The whole word is refused, "=1" included, because this option takes no value.
        QTest::newRow("a value given to --yardim") << Words{"--yardim=1"} << Request::UnknownOption << ""
                                                   << "--yardim=1" << Words{};
        // Matching on the beginning alone would take this for -stylesheet; the name has to end
        // there or go on with "=".
        QTest::newRow("a Qt option's name run on") << Words{"-stylesheetx"} << Request::UnknownOption << ""
                                                   << "-stylesheetx" << Words{};
        QTest::newRow("two pictures") << Words{"a.bmp", "b.bmp"} << Request::SecondPicture << "a.bmp"
                                      << "b.bmp" << Words{};
        // Only the first surplus name is reported; c.bmp shows up nowhere in the result.
        QTest::newRow("three pictures: the second is told") << Words{"a.bmp", "b.bmp", "c.bmp"} << Request::SecondPicture << "a.bmp"
                                                            << "b.bmp" << Words{};
        // "offscreen" and "Fusion" go with the option before them. Were they read as names, a.bmp
        // would no longer be the only picture and the request would become SecondPicture.
        QTest::newRow("Qt's options with their values, in order")
            << Words{"-platform", "offscreen", "a.bmp", "-style", "Fusion", "-reverse"} << Request::Window << "a.bmp"
            << "" << Words{"-platform", "offscreen", "-style", "Fusion", "-reverse"};
        QTest::newRow("Qt's options with two dashes") << Words{"--platform", "offscreen", "--reverse"} << Request::Window << ""
                                                      << "" << Words{"--platform", "offscreen", "--reverse"};
        // With "=" the value sits in the same word, so the word after it must not be swallowed as
        // a value.
        QTest::newRow("Qt's options with =") << Words{"-style=Fusion", "--stylesheet=a.qss", "-qmljsdebugger=port:1234"} << Request::Window
                                             << ""
                                             << "" << Words{"-style=Fusion", "--stylesheet=a.qss", "-qmljsdebugger=port:1234"};
        QTest::newRow("X11's options") << Words{"-display", ":1",    "-geometry", "640x480+0+0", "-title",
                                                "Ders",     "-name", "goruntu",   "-nograb"}
                                       << Request::Window << ""
                                       << "" << Words{"-display", ":1",    "-geometry", "640x480+0+0", "-title",
                                                      "Ders",     "-name", "goruntu",   "-nograb"};
        // "-a" is the title's value although it starts with a dash; read as an option of its own
        // it would be refused as unknown. -widgetcount takes no value.
        QTest::newRow("the windows' options") << Words{"-qwindowgeometry", "100x100", "-qwindowtitle", "-a",
                                                       "-qwindowicon",     "i.png",   "-widgetcount"}
                                              << Request::Window << ""
                                              << "" << Words{"-qwindowgeometry", "100x100", "-qwindowtitle", "-a",
                                                             "-qwindowicon",     "i.png",   "-widgetcount"};
        // The option is passed on alone, without an error and without reading past the last word.
        QTest::newRow("a Qt option's value missing at the end") << Words{"a.bmp", "-platform"} << Request::Window << "a.bmp"
                                                                << "" << Words{"-platform"};
        QTest::newRow("-- ends the options") << Words{"--", "--help"} << Request::Window << "--help"
                                             << "" << Words{};
        // The "--" itself goes neither to Qt nor into the picture; what follows it is a name, even
        // one spelled like an option that Qt takes.
        QTest::newRow("-- keeps a Qt option's name from Qt") << Words{"-reverse", "--", "-style"} << Request::Window << "-style"
                                                             << "" << Words{"-reverse"};
        // After "--" the word -b counts as a second picture, so the request is SecondPicture and
        // not UnknownOption.
        QTest::newRow("-- and two pictures") << Words{"--", "a.bmp", "-b"} << Request::SecondPicture << "a.bmp"
                                             << "-b" << Words{};
        QTest::newRow("- is a name") << Words{"-"} << Request::Window << "-"
                                     << "" << Words{};
        // The byte f6 followed by "p" is not valid UTF-8, so the name has to come through byte for
        // byte. The column holds it as the character U+00F6.
        QTest::newRow("a name that is not UTF-8")
            << Words{"k\xf6pek.bmp"} << Request::Window << QString::fromLatin1("k\xf6pek.bmp") << "" << Words{};
    }

    void theWordsAreReadAsTheProgramTakesThem()
    {
        QFETCH(Words, words);
        QFETCH(Request, request);
        QFETCH(QString, picture);
        QFETCH(QString, refused);
        QFETCH(Words, qtWords);
        const WindowCommandLine line = readWindowCommandLine(words);
        QCOMPARE(int(line.request), int(request));
        // Latin-1 turns U+00F6 back into the single byte f6; toStdString() would give the two
        // UTF-8 bytes c3 b6 and the last row would fail.
        QCOMPARE(line.picture, picture.toLatin1().toStdString());
        QCOMPARE(line.refused, refused.toStdString());
        QCOMPARE(line.qtWords, qtWords);
    }

    // With `relative` the path is given as resimler/name and has to be resolved against the
    // working directory that Program set; otherwise it is absolute. `listed` tells whether the
    // file list can select the name.
    void thePictureGivenIsTheOnePickedAndImported_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("relative");
        QTest::addColumn<bool>("listed");
        QTest::newRow("a BMP") << "kedi.bmp" << false << true;
        QTest::newRow("a name with a blank, as typed from the working directory") << "iki kelime.BMP" << true << true;
        // The file list offers BMP, JPEG and GIF files only: the picture is
        // still the one shown and imported, with no name selected.
        QTest::newRow("a PNG") << "kedi.png" << false << false;
    }

    void thePictureGivenIsTheOnePickedAndImported()
    {
        QFETCH(QString, name);
        QFETCH(bool, relative);
        QFETCH(bool, listed);
        // A subfolder, so that finding the lists there later proves they followed the picture
        // instead of staying in the working directory.
        const QString folder = program->path(QStringLiteral("resimler"));
        QVERIFY(QDir().mkpath(folder));
        // Another picture in the working directory, where the lists would start.
        QVERIFY(program->savePicture(makePicture(3, 3, [](int, int) { return packColour(1, 2, 3); })));
        const QImage picture = makePicture(6, 5, variedColour);
        // The format comes from the name's ending, so the PNG row writes a real PNG. BMP and PNG
        // both keep pixels exactly, which the colour comparisons below depend on.
        QVERIFY(picture.save(QDir(folder).filePath(name)));

        const QString given = relative ? QStringLiteral("resimler/") + name : QDir(folder).filePath(name);
        QCOMPARE(windows().start(nativePath(given)), QString());
        // The start as without a picture: the error window alone.
        QVERIFY(windows().form2().isVisible());
        QVERIFY(!windows().hasForm1());
        QVERIFY(!windows().hasForm3());

        click(windows().form2().Command1); // Ana Sayfaya Dön
        form1 = &windows().form1();
        QVERIFY(form1->isVisible());
        QCOMPARE(form1->Picture1->surface().ScaleWidth(), 6.0f);
        QCOMPARE(form1->Picture1->surface().Point(4, 3), variedColour(4, 3));
        QVERIFY(form1->hasPictureWaitingForImport());
        // The picture is on view, but a width of 0 shows that nothing has been imported yet.
        QCOMPARE(windows().workspace().genislik, 0.0f);

        click(form1->Command5); // Değiştir
        FileSelectionWindow &form3 = windows().form3();
        QVERIFY(form3.isVisible());
        QCOMPARE(form3.Dir1->Path(), folder);
        QCOMPARE(form3.File1->Path(), folder);
        QCOMPARE(form3.File1->FileName(), listed ? name : QString());
        // A separate list makes the same choice, so the expected drive is right on whatever
        // machine runs the test.
        DriveList drives; // the drive a user picking that folder would see chosen
        drives.selectDriveOf(folder);
        QCOMPARE(form3.Drive1->Drive(), drives.Drive());
        QCOMPARE(form1->Picture1->surface().ScaleWidth(), 6.0f); // opening the lists loads nothing else

        click(form3.Command1); // Geri Dön
        const ImageWorkspace &workspace = windows().workspace();
        // The workspace counts one less than the picture each way: 6 by 5 pixels give 5 by 4.
        QCOMPARE(workspace.genislik, 5.0f);
        QCOMPARE(workspace.yukseklik, 4.0f);
        // Indices start at 1 and run to the workspace's size, so row and column 0 of the picture
        // are not compared.
        for (int x = 1; x <= 5; ++x)
            for (int y = 1; y <= 4; ++y)
                QCOMPARE(workspace.renk(x, y), variedColour(x, y));
        QVERIFY(!form1->hasPictureWaitingForImport());
    }

    void aPictureThatCannotBeOpenedIsToldAndTheWindowsStartAsUsual_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("made"); // "file" with `bytes`, "folder", or nothing
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no such file") << "yok.bmp"
                                      << "" << QByteArray() << "Dosya bulunamadı.";
        // The ending says JPEG but the content does not, so the ending alone must not be enough to
        // accept a file.
        QTest::newRow("not a picture") << "metin.jpg"
                                       << "file" << QByteArray("bir resim değil\n") << "BMP, JPEG ya da GIF";
        QTest::newRow("an empty file") << "bos.gif"
                                       << "file" << QByteArray() << "Dosya boş.";
        QTest::newRow("a folder") << "klasor.bmp"
                                  << "folder" << QByteArray() << "klasör";
    }

    void aPictureThatCannotBeOpenedIsToldAndTheWindowsStartAsUsual()
    {
        QFETCH(QString, name);
        QFETCH(QString, made);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString path = program->path(name);
        if (made == QStringLiteral("file")) {
            // The file closes when this block ends, so its bytes are on disk before start() reads
            // it. For the empty row, write() returns 0, which equals bytes.size().
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), bytes.size());
        } else if (made == QStringLiteral("folder")) {
            QVERIFY(QDir().mkpath(path));
        }
        // Created before start(), since a modal box with nobody to press its button would hold the
        // test.
        MessageWatcher watcher;
        const QString told = windows().start(nativePath(path));
        QVERIFY2(told.contains(name) && told.contains(reason), qPrintable(told));
        QVERIFY(windows().form2().isVisible());
        // The watcher answers from a timer, which needs a running event loop; this comparison
        // keeps the loop turning until the box has been seen.
        QTRY_COMPARE(watcher.seen.size(), std::size_t(1));
        QCOMPARE(watcher.seen.front().title, QStringLiteral("Resim açılamadı"));
        QCOMPARE(watcher.seen.front().text, told);

        click(windows().form2().Command1);
        form1 = &windows().form1();
        QVERIFY(!form1->hasPictureWaitingForImport());
        click(form1->Command5);
        // The refused path leaves no trace: the lists open in the working directory with no name
        // selected, as without a picture.
        QCOMPARE(windows().form3().Dir1->Path(), QDir::currentPath());
        QCOMPARE(windows().form3().File1->FileName(), QString());
        // Still one message, so going on to the file window did not tell the failure again.
        QCOMPARE(watcher.seen.size(), std::size_t(1));
    }
};

QTEST_MAIN(CommandLine)
#include "commandline_test.moc"
