// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The main road through the real widgets: pick a picture in the file
// selection window, "Geri Dön", choose an effect, "İŞL&E", save.

#include "guitest.h"

#include "../fixtures.h"
#include "../runwindows.h"
#include "effects/effects.h"
#include "effects/effectwords.h"
#include "surface/picturefile.h"
#include "ui/addresswindow.h"
#include "ui/blackwhitewindow.h"
#include "ui/errorwindow.h"
#include "ui/filelists.h"
#include "ui/fileselectionwindow.h"
#include "ui/mainwindow.h"
#include "ui/picturebox.h"
#include "ui/progressbar.h"

#include <QBuffer>
#include <QFile>
#include <QListWidgetItem>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// For as long as it lives, this process's files may not grow past `bytes`:
// the disk is full for it. Only the soft limit moves, so it can be put back.
class FullDisk
{
public:
    // Saves the present limit and signal handler before changing either, so the destructor has
    // both to put back.
    explicit FullDisk(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        // A write past the limit raises SIGXFSZ, whose default action ends the process. Ignored,
        // the write fails with an error instead, which is the failure the save code has to report.
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        // The hard limit is passed on unchanged: an unprivileged process that lowers it cannot
        // raise it again, and the destructor could then not restore the old state.
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit goes back first and the handler second, so the signal stays ignored for as long as
    // the small limit holds.
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    rlimit before_{};
    void (*signal_)(int) = nullptr;
};

// Reads the whole file as bytes. A file that cannot be opened gives the same empty array as an
// empty one, so a before-and-after comparison means something only for a file known to exist.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each private slot is one test that Qt Test calls by itself. The tests drive the widgets with
// clicks and keys, then read the result from the widgets, the workspace or the files in the
// program's folder. QVERIFY and QCOMPARE leave the function they stand in when they fail, so later
// lines may rely on what was checked earlier.
class MainRoad : public WindowTest
{
    Q_OBJECT

private:
    // Goes through the "Değiştir" button as a user would, then hands out the window for tests that
    // work on its lists directly.
    FileSelectionWindow &openFileSelection()
    {
        QTest::mouseClick(form1->Command5, Qt::LeftButton);
        return windows().form3();
    }

private slots:
    void windowHasItsDesignControls()
    {
        QCOMPARE(form1->windowTitle(), QStringLiteral("  Görüntü İşleme    (Varnesk, Temmuz 2002)"));
        QVERIFY(form1->windowState() & Qt::WindowMaximized);
        QCOMPARE(QApplication::focusWidget(), form1->Command1);
        // text() returns the caption with its ampersand, so this table also fixes the Alt keys:
        // "İŞL&E" answers to Alt+E, "Çı&kış" to Alt+K. mnemonicsPressTheirButtons depends on them.
        const std::pair<QAbstractButton *, const char *> captions[] = {
            {form1->Command1, "İŞL&E"},
            {form1->Command2, "Çı&kış"},
            {form1->Command3, "&Adres"},
            {form1->Command4, "&Değerleri İptal Et"},
            {form1->Command5, "Değiştir"},
            {form1->Command6, "İlk Değerler"},
            {form1->Command7, "Yeni Görüntüyü Kaydet"},
            {form1->Option1, "Pozitif"},
            {form1->Option2, "Negatif"},
            {form1->Option3, "Alt üst"},
            {form1->Option4, "Ayna görüntüsü"},
            {form1->Option5, "Buzlu cam"},
            {form1->Option6, "Renk aralığı"},
            {form1->Option7, "Siyah / Beyaz"},
            {form1->Option8, "Kenar çizgileri"},
            {form1->Option9, "Erozyon"},
        };
        // The captions are plain char strings with Turkish letters, so they are decoded as UTF-8
        // explicitly before the comparison.
        for (auto [control, caption] : captions)
            QCOMPARE(control->text(), QString::fromUtf8(caption));
        QCOMPARE(form1->Frame2->title(), QStringLiteral("  Efektler  "));
        QCOMPARE(form1->Frame1->title(), QStringLiteral("Filtreler :"));
        QCOMPARE(form1->Label1->text(), QStringLiteral("Orijinal fotoğraf :"));
        QCOMPARE(form1->Label2->text(), QStringLiteral("İşlenmiş fotoğraf :"));
        QCOMPARE(form1->Label7->text(), QStringLiteral("Açık "));
        QCOMPARE(form1->Label4->text(), QStringLiteral("Kırmızı "));
        // These starting values are the ones resetButtonsTouchExactlyTheirOwnControls expects
        // back; a changed default has to be changed there too.
        QVERIFY(form1->Option1->isChecked());
        QCOMPARE(form1->Text1->text(), QStringLiteral("2"));
        QCOMPARE(form1->Text2->text(), QStringLiteral("64"));
        QCOMPARE(form1->Text3->text(), QStringLiteral("128"));
        QCOMPARE(form1->Text4->text(), QStringLiteral("3"));
        QVERIFY(form1->Text1->alignment() & Qt::AlignRight);
        QVERIFY(form1->Text4->alignment() & Qt::AlignHCenter);
        // HScroll1 moves by 5 on an arrow key and by 1 on a page step; HScroll2 below has the two
        // the other way round.
        QCOMPARE(form1->HScroll1->singleStep(), 5);
        QCOMPARE(form1->HScroll1->pageStep(), 1);
        for (QScrollBar *slider : {form1->HScroll1, form1->HScroll2, form1->HScroll3, form1->HScroll4}) {
            QCOMPARE(slider->minimum(), -255);
            QCOMPARE(slider->maximum(), 255);
            QCOMPARE(slider->value(), 0);
        }
        QCOMPARE(form1->HScroll2->singleStep(), 1);
        QCOMPARE(form1->HScroll2->pageStep(), 5);
        // Design places at 15 twips a pixel.
        QCOMPARE(form1->Command1->geometry(), QRect(608, 478, 92, 87));
        // geometry() is relative to the parent, so this is the place inside the frame, not in the
        // window. At 15 twips a pixel, x = 128 stands for 1920 twips.
        QCOMPARE(form1->Option5->geometry(), QRect(128, 32, 81, 13));
        QCOMPARE(form1->Command2->palette().color(QPalette::Button), QColor(255, 192, 128));
    }

    // Walks the focus chain from Command1 through ten presses of Tab. HScroll1 comes last, apart
    // from the other three sliders.
    void tabOrderFollowsTheDesign()
    {
        // The photos take their turn after "Çı&kış", as the design has it.
        QWidget *expected[] = {form1->Command2, form1->Picture1, form1->Picture2, form1->Command3, form1->HScroll2,
                               form1->HScroll3, form1->HScroll4, form1->Command4, form1->Command5, form1->HScroll1};
        form1->Command1->setFocus();
        for (QWidget *next : expected) {
            // The key goes to whichever widget has the focus now, so each press continues from
            // where the previous one arrived.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void slidersAnswerTheKeysADesktopUserExpects()
    {
        QScrollBar *slider = form1->HScroll2;
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(slider->value(), 1);
        // Two steps left from 1 end at -1, which shows that zero is no stop on the way.
        QTest::keyClick(slider, Qt::Key_Left);
        QTest::keyClick(slider, Qt::Key_Left);
        QCOMPARE(slider->value(), -1);
        // End goes to the maximum and Home to the minimum, whatever the value was before.
        QTest::keyClick(slider, Qt::Key_End);
        QCOMPARE(slider->value(), 255);
        QTest::keyClick(slider, Qt::Key_Home);
        QCOMPARE(slider->value(), -255);
        // The same key moves this slider by 5, its own single step.
        form1->HScroll1->setFocus();
        QTest::keyClick(form1->HScroll1, Qt::Key_Right);
        QCOMPARE(form1->HScroll1->value(), 5);
    }

    // Runs each effect twice, once through the buttons and once by calling processingRun directly
    // on a second surface, and compares the two images pixel for pixel. An effect added to the
    // table is covered without a change here.
    void everyEffectDrawsWhatTheCoreDraws()
    {
        QVERIFY(program->savePicture(makePicture(40, 30, variedColour), QStringLiteral("resim.bmp")));
        // Values other than the defaults, so that a control the window failed to pass on could
        // show up as a difference in the image.
        form1->HScroll1->setValue(20);
        form1->HScroll3->setValue(-30);
        form1->Text4->setText(QStringLiteral("2"));
        for (const EffectDescription &description : effectTable()) {
            // The import is repeated for every effect, so each one starts from the same picture.
            QVERIFY(program->importFile(QStringLiteral("resim.bmp")));
            // genislik holds the last column rather than the number of columns: a picture 40 wide
            // gives 39.
            QCOMPARE(program->windows.workspace().genislik, 39.0f);
            // The button of the option's own name, Option1 .. and one for each
            // effect a test build adds.
            QRadioButton *button = form1->findChild<QRadioButton *>(QStringLiteral("Option%1").arg(description.option));
            // findChild gives null for a name that does not exist; the check ends the test before
            // the click would use it.
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
            QTest::mouseClick(form1->Command1, Qt::LeftButton);

            const PictureSurface &shown = form1->Picture2->surface();
            // Same size and same background as the photo on screen. Pixels an effect leaves
            // undrawn keep the background, so another colour would make equal runs look different.
            PictureSurface expected(int(shown.Width()), int(shown.Height()), {false, false, PictureSurface::Border::None},
                                    shown.BackColor());
            QuietRunWindows core(program->windows.hasForm4() ? program->windows.form4().boxes()[0]->BackColor() : 0);
            // The direct run reads the controls and the workspace as they stand after the click,
            // with no import in between.
            processingRun(form1->runInputs(), program->windows.workspace(), expected, core);
            QVERIFY2(shown.Image() == expected.Image(), qPrintable(QStringLiteral("option %1").arg(description.option)));
            // Such an effect also draws into the five boxes of the other window, which the
            // comparison of Picture2 does not cover.
            if (description.drawsOnBlackWhiteWindow)
                for (int box = 0; box < 5; ++box)
                    QVERIFY(program->windows.form4().boxes()[box]->Image() == core.boxes[box]->Image());
        }
    }

    // A button for every effect of the table, at its option: the nine of the
    // design, then one for each effect a test build adds, inside the frame
    // and over none of the others.
    void everyEffectHasAnOptionButtonOfItsOwn()
    {
        // Only direct children share the frame's coordinates, so only their rectangles can be
        // compared with a button's.
        const QList<QWidget *> inFrame = form1->Frame2->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (const EffectDescription &description : effectTable()) {
            auto *button = form1->findChild<QRadioButton *>(QStringLiteral("Option%1").arg(description.option));
            QVERIFY2(button, description.fileWord);
            // The button found by its name and the one the window gives for the effect have to be
            // the same object; the name follows the option number, the lookup follows the effect.
            QVERIFY(form1->optionButton(description.effect) == button);
            QCOMPARE(button->text(), effectCaption(description.effect));
            // rect() starts at 0,0 in the frame's own coordinates, and the button's geometry is
            // relative to the frame, so the two can be compared directly.
            QVERIFY(form1->Frame2->rect().contains(button->geometry()));
            // Only buttons beyond the design's own are tested for overlap. The button itself is
            // among the frame's children and has to be passed over, since it intersects itself.
            if (description.option > kEffectCount)
                for (QWidget *other : inFrame)
                    QVERIFY2(other == button || !other->geometry().intersects(button->geometry()), qPrintable(other->objectName()));
            // Closes the circle: the click on the button has to lead back to the same effect.
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(form1->selectedEffect() == description.effect);
        }
    }

    // For each of the three buttons, checks both what it resets and what it leaves alone.
    void resetButtonsTouchExactlyTheirOwnControls()
    {
        // Every value set here differs from its starting value, for example "9" against "2" in
        // Text1 and 33 against 0 on the sliders. That way a control that was reset can be told
        // from one that was not touched.
        auto scramble = [&] {
            form1->Text1->setText(QStringLiteral("9"));
            form1->Text2->setText(QStringLiteral("1"));
            form1->Text3->setText(QStringLiteral("7"));
            form1->Text4->setText(QStringLiteral("5"));
            for (QScrollBar *slider : {form1->HScroll1, form1->HScroll2, form1->HScroll3, form1->HScroll4})
                slider->setValue(33);
            form1->Option9->setChecked(true);
        };
        scramble();
        // Resets Text1, the sliders and the effect; Text2, Text3 and Text4 keep the scrambled
        // values.
        QTest::mouseClick(form1->Command4, Qt::LeftButton); // Değerleri İptal Et
        QCOMPARE(form1->Text1->text(), QStringLiteral("2"));
        QCOMPARE(form1->Text2->text(), QStringLiteral("1"));
        QCOMPARE(form1->Text3->text(), QStringLiteral("7"));
        QCOMPARE(form1->Text4->text(), QStringLiteral("5"));
        for (QScrollBar *slider : {form1->HScroll1, form1->HScroll2, form1->HScroll3, form1->HScroll4})
            QCOMPARE(slider->value(), 0);
        QVERIFY(form1->selectedEffect() == Effect::Positive);

        // Scrambled again, because the previous button has already put some controls back to their
        // defaults.
        scramble();
        // Resets the effect and Text1 to Text3; Text4 and the sliders stay, as the 5 and the 33
        // below show.
        QTest::mouseClick(form1->Command6, Qt::LeftButton); // İlk Değerler
        QVERIFY(form1->selectedEffect() == Effect::Positive);
        QVERIFY(!form1->Option9->isChecked());
        QCOMPARE(form1->Text1->text(), QStringLiteral("2"));
        QCOMPARE(form1->Text2->text(), QStringLiteral("64"));
        QCOMPARE(form1->Text3->text(), QStringLiteral("128"));
        QCOMPARE(form1->Text4->text(), QStringLiteral("5"));
        QCOMPARE(form1->HScroll3->value(), 33);

        scramble();
        // Resets the sliders and nothing else that is checked here: the effect is still Erosion
        // and the texts keep their scrambled values.
        QTest::mouseClick(form1->Command8, Qt::LeftButton); // Sıfırla
        for (QScrollBar *slider : {form1->HScroll1, form1->HScroll2, form1->HScroll3, form1->HScroll4})
            QCOMPARE(slider->value(), 0);
        QVERIFY(form1->selectedEffect() == Effect::Erosion);
        QCOMPARE(form1->Text1->text(), QStringLiteral("9"));
        QCOMPARE(form1->Text2->text(), QStringLiteral("1"));
    }

    void aMosaicSizeOfFiveIsAnsweredWithTheMessage()
    {
        // Made before the click, so that the message appears while the watcher is there to record
        // it.
        MessageWatcher watcher;
        // 5 is the first whole number above the range of 1 to 4 that the message names.
        form1->Text1->setText(QStringLiteral("5"));
        QTest::mouseClick(form1->Command1, Qt::LeftButton);
        // QCOMPARE wants both sides of one type, hence the explicit std::size_t.
        QCOMPARE(watcher.seen.size(), std::size_t(1));
        QCOMPARE(watcher.seen[0].title, QStringLiteral("Dikkat!"));
        QCOMPARE(watcher.seen[0].text, QStringLiteral("Mozaik büyüklüğü 1...4 arasında olabilir."));
        QCOMPARE(watcher.seen[0].icon, QMessageBox::NoIcon);
        QCOMPARE(watcher.seen[0].buttons.size(), 1);
        // The refused value does not stay in the box; the starting value takes its place.
        QCOMPARE(form1->Text1->text(), QStringLiteral("2"));
    }

    void mnemonicsPressTheirButtons()
    {
        QVERIFY(program->importPicture(makePicture(12, 9, variedColour)));
        // The import brings the main window to the front; its shortcuts work there.
        QVERIFY(QTest::qWaitForWindowActive(form1));
        // A mnemonic presses its button as a click would, a moment later.
        QTest::keyClick(form1, Qt::Key_E, Qt::AltModifier);
        // With the sliders at 0 the Positive effect leaves colours as they are, so the processed
        // photo has to show the source pixel. The macro keeps asking until the delayed press has
        // done its work.
        QTRY_COMPARE(form1->Picture2->surface().Point(3, 3), variedColour(3, 3));

        // Moved away from 0 first, or the reset by Alt+D could not be seen.
        form1->HScroll1->setValue(40);
        QTest::keyClick(form1, Qt::Key_D, Qt::AltModifier);
        QTRY_COMPARE(form1->HScroll1->value(), 0);

        QTest::keyClick(form1, Qt::Key_K, Qt::AltModifier);
        // The exit button's request is counted here rather than ending the process, which is why
        // the test can go on with Alt+A.
        QTRY_COMPARE(program->endRequests, 1);

        QTest::keyClick(form1, Qt::Key_A, Qt::AltModifier);
        // The address window does not have to exist before the key is pressed; its coming into
        // being is the sign that the button worked.
        QTRY_VERIFY(program->windows.hasZuadres());
    }

    void savingWritesWhatTheProcessedPhotoShows()
    {
        QVERIFY(program->importPicture(makePicture(20, 15, variedColour)));
        // Negative makes the processed photo differ from the original, so saving the wrong one of
        // the two would be noticed.
        form1->Option2->setChecked(true);
        QTest::mouseClick(form1->Command1, Qt::LeftButton);
        QTest::mouseClick(form1->Command7, Qt::LeftButton);
        // Reads the file back from disk, so the comparison covers what was really written.
        const LoadedPicture saved = loadPicture(program->path(QStringLiteral("~~deneme.bmp")), QSize(501, 501));
        QVERIFY2(saved.ok(), qPrintable(saved.error));
        const core::Picture shown = form1->Picture2->surface().Image();
        QCOMPARE(saved.picture.size(), toQSize(shown.size()));
        // Images of different formats compare as unequal in Qt even when their pixels agree, so
        // the loaded one is brought to RGB32 first.
        QVERIFY(saved.picture.convertToFormat(QImage::Format_RGB32) == toQImage(shown));
    }

    void aSaveThatCannotBeWrittenIsReported()
    {
        // A folder of the file's name cannot be replaced, whoever runs the test.
        QVERIFY(QDir(program->dir.path()).mkdir(QStringLiteral("~~deneme.bmp")));
        MessageWatcher watcher;
        QTest::mouseClick(form1->Command7, Qt::LeftButton);
        QCOMPARE(watcher.seen.size(), std::size_t(1));
        QVERIFY(watcher.seen[0].text.contains(QStringLiteral("~~deneme.bmp")));
        QVERIFY(watcher.seen[0].text.contains(QStringLiteral("klasör")));
        // The obstacle has to survive the failed save: the folder was neither removed nor
        // replaced.
        QVERIFY(QFileInfo(program->path(QStringLiteral("~~deneme.bmp"))).isDir());
    }

    // Qt Test calls the slot of the same name without "_data" once for each row. blackWhite picks
    // the save button and its file name, obstacle picks what stands in the way, and reason is a
    // piece of text the message must contain. The test compares the obstacle word with "full",
    // "link" and "pipe"; any other word would set up no obstacle at all.
    void aFixedNameSaveThatCannotWriteKeepsWhatWasThere_data()
    {
        QTest::addColumn<bool>("blackWhite");
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("reason");
        QTest::newRow("Yeni Görüntüyü Kaydet, full disk") << false << "full"
                                                          << "en büyük boyutu aşıyor";
        QTest::newRow("Kaydet, full disk") << true << "full"
                                           << "en büyük boyutu aşıyor";
        QTest::newRow("Yeni Görüntüyü Kaydet, link") << false << "link"
                                                     << "sembolik bağlantı";
        QTest::newRow("Kaydet, named pipe") << true << "pipe"
                                            << "adlandırılmış boru";
    }

    void aFixedNameSaveThatCannotWriteKeepsWhatWasThere()
    {
        QFETCH(bool, blackWhite);
        QFETCH(QString, obstacle);
        QFETCH(QString, reason);
        QVERIFY(program->importPicture(makePicture(4, 3, variedColour)));
        // With false this changes nothing, and the effect that was already chosen is the one that
        // runs.
        form1->Option7->setChecked(blackWhite);
        QTest::mouseClick(form1->Command1, Qt::LeftButton);

        const QString name = blackWhite ? QStringLiteral("~~~siyahbeyaz.bmp") : QStringLiteral("~~deneme.bmp");
        const QString target = program->path(name);
        const QString elsewhere = program->path(QStringLiteral("hedef.bmp"));
        // The old picture lies under the target name for a full disk and under hedef.bmp for a
        // link. A pipe row has no old picture, since the pipe itself takes the name.
        if (obstacle != u"pipe")
            QVERIFY(program->savePicture(makePicture(2, 2, variedColour), obstacle == u"link" ? QStringLiteral("hedef.bmp") : name));
        if (obstacle == u"link")
            QVERIFY(QFile::link(elsewhere, target));
        if (obstacle == u"pipe")
            QCOMPARE(mkfifo(QFile::encodeName(target).constData(), 0644), 0);
        // Reading the pipe would wait for a writer: it has no contents to compare.
        const QByteArray before = obstacle == u"pipe" ? QByteArray() : contentsOf(obstacle == u"link" ? elsewhere : target);

        MessageWatcher watcher;
        {
            // The processed photo of a 4 x 3 picture fits in one write buffer:
            // the write fails only when the file is closed.
            std::optional<FullDisk> full;
            // The limit must lie below the size of the new file, or the save would succeed and no
            // message would come. It holds for every file this process writes, so the block ends
            // right after the click and lifts it before the checks.
            if (obstacle == u"full")
                full.emplace(blackWhite ? 4096 : 80);
            QTest::mouseClick(blackWhite ? program->windows.form4().Command2 : form1->Command7, Qt::LeftButton);
        }
        QCOMPARE(watcher.seen.size(), std::size_t(1));
        QVERIFY2(watcher.seen[0].text.contains(name), qPrintable(watcher.seen[0].text));
        QVERIFY2(watcher.seen[0].text.contains(reason), qPrintable(watcher.seen[0].text));
        if (obstacle == u"full") {
            QCOMPARE(contentsOf(target), before);
            QVERIFY(watcher.seen[0].text.contains(QStringLiteral("Önceki dosya olduğu gibi duruyor.")));
        }
        // The save may neither replace the link with a file nor write through it into the picture
        // it points to.
        if (obstacle == u"link") {
            QVERIFY(QFileInfo(target).isSymLink());
            QCOMPARE(contentsOf(elsewhere), before);
        }
        if (obstacle == u"pipe") {
            // lstat looks at the entry itself without opening it, so it does not wait for a writer
            // as reading the pipe would.
            struct stat status;
            QCOMPARE(lstat(QFile::encodeName(target).constData(), &status), 0);
            QVERIFY(S_ISFIFO(status.st_mode));
        }
        // Looks for leftovers of the failed save. The pattern also matches names that go on after
        // ".bmp", and the System flag is needed for the pipe to be listed. Two entries are right:
        // the imported picture and the target. With a link, hedef.bmp makes three.
        QCOMPARE(QDir(program->dir.path()).entryList({QStringLiteral("*.bmp*")}, QDir::Files | QDir::Hidden | QDir::System).size(),
                 obstacle == u"link" ? 3 : 2);
    }

    void aNameThatIsNotUtf8IsListedAndLoaded()
    {
        // "resim\xFD.bmp" is "resimý" in Latin-5: not UTF-8, so no QString spells it.
        QByteArray bytes;
        // The picture is encoded in memory first, because the file has to be created by a byte
        // name that QFile could not be given as a QString.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(makePicture(9, 7, variedColour).save(&buffer, "BMP"));
        const QByteArray name = QFile::encodeName(program->dir.path()) + "/resim\xFD.bmp";
        // fopen takes the name as raw bytes, so the byte FD reaches the file system unchanged.
        FILE *file = std::fopen(name.constData(), "wb");
        QVERIFY(file);
        std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file);
        std::fclose(file);

        FileSelectionWindow &form3 = openFileSelection();
        form3.Dir1->setPath(program->dir.path());
        QCOMPARE(form3.File1->count(), 1);
        QListWidgetItem *item = form3.File1->item(0);
        // Only the part before the odd byte is compared, as that byte has no agreed text.
        QVERIFY(item->text().startsWith(QStringLiteral("resim")));
        MessageWatcher watcher;
        // List views take mouse events on their viewport, and visualItemRect gives the place in
        // the viewport's coordinates. A single click is enough to load the picture.
        QTest::mouseClick(form3.File1->viewport(), Qt::LeftButton, {}, form3.File1->visualItemRect(item).center());
        // The description may be evaluated even when the check passes, so seen[0] is only touched
        // when there is an entry.
        QVERIFY2(watcher.seen.empty(), watcher.seen.empty() ? "" : qPrintable(watcher.seen[0].text));
        QCOMPARE(form1->Picture1->surface().ScaleWidth(), 9.0f);
        QCOMPARE(form1->Picture1->surface().Point(5, 3), variedColour(5, 3));
    }

    void aFolderWhoseNameIsNotUtf8OpensAndItsPicturesLoad()
    {
        // "klas\xF6r" is "klasör" in Latin-5: the folder opens from the
        // directory list and its picture loads.
        const QByteArray folder = QFile::encodeName(program->dir.path()) + "/klas\xF6r";
        // The POSIX call takes the folder name as bytes, as fopen does for the picture in it.
        QCOMPARE(mkdir(folder.constData(), 0755), 0);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(makePicture(6, 5, variedColour).save(&buffer, "BMP"));
        FILE *file = std::fopen((folder + "/resim.bmp").constData(), "wb");
        QVERIFY(file);
        std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file);
        std::fclose(file);

        FileSelectionWindow &form3 = openFileSelection();
        form3.Dir1->setPath(program->dir.path());
        // Found by the start of its text, trimmed of surrounding blanks; the list may hold other
        // entries besides this folder.
        QListWidgetItem *entry = nullptr;
        for (int n = 0; n < form3.Dir1->count(); ++n)
            if (form3.Dir1->item(n)->text().trimmed().startsWith(QStringLiteral("klas")))
                entry = form3.Dir1->item(n);
        QVERIFY(entry);
        // Return acts on the current item, so the folder has to be made current before the key is
        // sent.
        form3.Dir1->setCurrentItem(entry);
        QTest::keyClick(form3.Dir1, Qt::Key_Return);
        // The file list has followed the directory list into the folder and shows its one picture.
        QCOMPARE(form3.File1->count(), 1);
        MessageWatcher watcher;
        QTest::mouseClick(form3.File1->viewport(), Qt::LeftButton, {}, form3.File1->visualItemRect(form3.File1->item(0)).center());
        QVERIFY2(watcher.seen.empty(), watcher.seen.empty() ? "" : qPrintable(watcher.seen[0].text));
        QCOMPARE(form1->Picture1->surface().ScaleWidth(), 6.0f);
        QCOMPARE(form1->Picture1->surface().Point(4, 3), variedColour(4, 3));
    }

    void aDamagedPictureIsRefusedAndTheOldOneKept()
    {
        QVERIFY(program->savePicture(makePicture(10, 10, variedColour), QStringLiteral("iyi.bmp")));
        QFile damaged(program->path(QStringLiteral("bozuk.bmp")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // Begins with "BM", the signature of a BMP file, but no valid header follows. The first
        // two bytes alone would let it pass as a picture.
        damaged.write("BM bu dosya bozuk");
        damaged.close();
        QVERIFY(program->pickFile(QStringLiteral("iyi.bmp")));
        // Made after the good picture was picked, so the single message counted below belongs to
        // the damaged one.
        MessageWatcher watcher;
        // The pick itself is expected to succeed; that the picture was refused shows only in the
        // message and in the photo that stays.
        QVERIFY(program->pickFile(QStringLiteral("bozuk.bmp")));
        QCOMPARE(watcher.seen.size(), std::size_t(1));
        QVERIFY(watcher.seen[0].text.contains(QStringLiteral("bozuk.bmp")));
        QCOMPARE(form1->Picture1->surface().ScaleWidth(), 10.0f);
        QCOMPARE(form1->Picture1->surface().Point(4, 4), variedColour(4, 4));
    }

    void fileNamesAreListedWhateverTheirCase()
    {
        // The files stay empty, since the list goes by names and does not need a picture inside.
        // "h.jpeg", "i.png", "j.txt" and "bmp" without a dot must be left out.
        for (const char *name : {"a.bmp", "B.BMP", "c.Bmp", "d.jpg", "E.JPG", "f.gif", "G.GiF", "h.jpeg", "i.png", "j.txt", "bmp"}) {
            QFile file(program->path(QString::fromUtf8(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // A folder with a fitting name must not appear among the files either.
        QDir(program->dir.path()).mkdir(QStringLiteral("klasor.bmp"));
        FileSelectionWindow &form3 = openFileSelection();
        form3.Dir1->setPath(program->dir.path());
        QStringList listed;
        for (int n = 0; n < form3.File1->count(); ++n)
            listed << form3.File1->item(n)->text();
        // The order ignores case as well: sorting by character code would put "B.BMP" before
        // "a.bmp".
        QCOMPARE(listed, (QStringList{"a.bmp", "B.BMP", "c.Bmp", "d.jpg", "E.JPG", "f.gif", "G.GiF"}));
    }

    void anOversizedPictureIsScaledAndAnnounced()
    {
        QVERIFY(program->savePicture(makePicture(800, 300, variedColour), QStringLiteral("genis.bmp")));
        QVERIFY(program->pickFile(QStringLiteral("genis.bmp")));
        QCOMPARE(form1->Picture1->surface().ScaleWidth(), 501.0f);
        // The longer side is brought to 501 and the other follows in proportion: 300 * 501 / 800 =
        // 187.875, with the fraction dropped.
        QCOMPARE(form1->Picture1->surface().ScaleHeight(), 187.0f);
        const QString notice = form1->statusBar()->currentMessage();
        QVERIFY2(notice.contains(QStringLiteral("800 × 300")) && notice.contains(QStringLiteral("501 × 187")), qPrintable(notice));
    }

    void largePhotosPushTheRestAsideInsteadOfCoveringIt()
    {
        // A window with room for the largest picture at 1:1.
        form1->setWindowState(Qt::WindowNoState);
        // A maximized window takes its size from the screen, so the state is cleared before the
        // resize.
        form1->resize(1500, 1300);
        QCOMPARE(form1->zoomChoice(), 1.0);
        QVERIFY(program->importPicture(makePicture(501, 501, variedColour), QStringLiteral("buyuk.bmp")));
        const QRect original = form1->Picture1->geometry();
        const QRect processed = form1->Picture2->geometry();
        QCOMPARE(processed.size(), original.size());
        // right() is the last column that belongs to the rectangle, so a left edge beyond it means
        // that the photos share no column.
        QVERIFY(processed.left() > original.right());
        QVERIFY(form1->Label2->geometry().left() >= processed.left());
        const int photosBottom = std::max(original.bottom(), processed.bottom());
        QWidget *canvas = form1->Picture1->parentWidget();
        // Every visible child of the canvas other than the photos and their two labels has to
        // start below the lower edge of the deeper photo.
        for (QWidget *child : canvas->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child == form1->Picture1 || child == form1->Picture2 || child == form1->Label1 || child == form1->Label2
                || !child->isVisibleTo(canvas))
                continue;
            QVERIFY2(child->geometry().top() > photosBottom, qPrintable(child->objectName()));
        }
        // The canvas has to contain the last column and the last row of the photos, or part of
        // them would be cut off.
        QVERIFY(canvas->width() > processed.right());
        QVERIFY(canvas->height() > photosBottom);
    }

    void aDriveThatIsNotReadyKeepsTheListsWhereTheyWere()
    {
        FileSelectionWindow &form3 = openFileSelection();
        const QString before = form3.Dir1->Path();
        // Adds an entry for a path that does not exist, standing for a drive without a disk.
        form3.Drive1->addItem(QStringLiteral("/yok-boyle-bir-surucu"), QStringLiteral("/yok-boyle-bir-surucu"));
        MessageWatcher watcher;
        form3.Drive1->setCurrentIndex(form3.Drive1->count() - 1);
        // setCurrentIndex does not send activated, which Qt keeps for a choice by the user, so the
        // test sends it itself.
        emit form3.Drive1->activated(form3.Drive1->count() - 1);
        QCOMPARE(watcher.seen.size(), std::size_t(1));
        QVERIFY(watcher.seen[0].text.contains(QStringLiteral("hazır değil")));
        QCOMPARE(form3.Dir1->Path(), before);
        // The drive box may not stay on the refused entry while the folder list still shows the
        // old place.
        QVERIFY(form3.Drive1->Drive() != QStringLiteral("/yok-boyle-bir-surucu"));
    }

    void aFolderThatVanishedIsReportedAndLeft()
    {
        QVERIFY(QDir(program->dir.path()).mkdir(QStringLiteral("gidecek")));
        FileSelectionWindow &form3 = openFileSelection();
        form3.Dir1->setPath(program->dir.path());
        QListWidgetItem *item = nullptr;
        for (int n = 0; n < form3.Dir1->count(); ++n)
            if (form3.Dir1->item(n)->text().trimmed() == QStringLiteral("gidecek"))
                item = form3.Dir1->item(n);
        QVERIFY(item);
        // Removed only after the list was filled, so the item found above now names a folder that
        // is gone.
        QVERIFY(QDir(program->path(QStringLiteral("gidecek"))).removeRecursively());
        MessageWatcher watcher;
        emit form3.Dir1->itemActivated(item);
        QCOMPARE(watcher.seen.size(), std::size_t(1));
        QVERIFY(watcher.seen[0].text.contains(QStringLiteral("gidecek")));
        // The list stays in the parent folder instead of moving into the missing one.
        QCOMPARE(form3.Dir1->Path(), QDir(program->dir.path()).absolutePath());

        // The folder shown disappears itself: the list goes up to what is left.
        QVERIFY(QDir(program->dir.path()).mkpath(QStringLiteral("a/b")));
        form3.Dir1->setPath(program->path(QStringLiteral("a/b")));
        // Removing "a" takes "b" with it, so the folder shown and its parent are both gone and the
        // list has to climb two levels.
        QVERIFY(QDir(program->path(QStringLiteral("a"))).removeRecursively());
        QListWidgetItem *self = form3.Dir1->currentItem();
        emit form3.Dir1->itemActivated(self);
        // The same watcher is still counting, so the second message brings the total to 2.
        QCOMPARE(watcher.seen.size(), std::size_t(2));
        QCOMPARE(form3.Dir1->Path(), QDir(program->dir.path()).absolutePath());
    }

    void thousandsOfPicturesAndTurkishNamesAreListedAndLoaded()
    {
        for (int n = 0; n < 3000; ++n) {
            // Numbers are padded to four digits, from resim0000.bmp to resim2999.bmp; the files
            // are empty because they only have to be listed.
            QFile file(program->path(QStringLiteral("resim%1.bmp").arg(n, 4, 10, QLatin1Char('0'))));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString turkish = QStringLiteral("Çiçekli ağaç ışığı ÖĞÜŞ.bmp");
        QVERIFY(program->importPicture(makePicture(9, 7, variedColour), turkish));
        // The 3000 empty files and the one with the Turkish name.
        QCOMPARE(program->windows.form3().File1->count(), 3001);
        QCOMPARE(program->windows.workspace().genislik, 8.0f);
        QCOMPARE(program->windows.workspace().renk(3, 3), variedColour(3, 3));
    }

    void anRgblerThatCannotBeWrittenIsNoticedAndTheImportCompletes()
    {
        // A folder of that name cannot be emptied, whoever runs the test.
        QVERIFY(QDir(program->dir.path()).mkdir(QStringLiteral("rgbler.txt")));
        QVERIFY(program->savePicture(makePicture(8, 6, variedColour)));
        MessageWatcher watcher;
        QVERIFY(program->importFile());
        // This failure does not hold up the import with a message box; it is told in the status
        // bar only.
        QVERIFY(watcher.seen.empty());
        QVERIFY2(form1->statusBar()->currentMessage().contains(QStringLiteral("rgbler.txt")),
                 qPrintable(form1->statusBar()->currentMessage()));
        // The colours have reached the workspace although the text file could not be written.
        QCOMPARE(program->windows.workspace().renk(5, 4), variedColour(5, 4));
    }

    void theProgressBarIsHiddenOnceTheImportEnds()
    {
        QVERIFY(program->importPicture(makePicture(60, 20, variedColour)));
        FileSelectionWindow &form3 = program->windows.form3();
        QVERIFY(!form3.ProgressBar1->isVisible());
        QCOMPARE(form3.ProgressBar1->Min(), 1.0f);
        // The bar ends at the width less one, 59 for a picture 60 wide, and its value has to
        // arrive there by the end of the import.
        QCOMPARE(form3.ProgressBar1->Max(), 59.0f);
        QCOMPARE(form3.ProgressBar1->Value(), 59.0f);
        QVERIFY(form3.isVisible());
        QVERIFY(QFileInfo::exists(program->path(QStringLiteral("rgbler.txt"))));
    }
};

// Widgets need a QApplication, which the main() from this macro creates before running the slots.
// The .moc include has to follow, because a class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_MAIN(MainRoad)
#include "mainroad_test.moc"
