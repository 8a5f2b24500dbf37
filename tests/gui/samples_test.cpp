// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
//
// The sample pictures: the drive list ends with "Örnek resimler", opening it
// lists the pictures the build drew, and each of them loads into the
// original photo; where the folder is looked for, installed and in a build.

#include "guitest.h"

#include "ui/picturebox.h"

#include <QDir>
#include <QImageReader>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <algorithm>

namespace {

// The build's own folder of sample pictures, as the file window of a build
// tree finds it: beside the programs' folders.
QString buildSamples()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../data/ornek-resimler"));
}

QStringList sampleNames()
{
    QStringList names = QStringLiteral(GORUNTU_SAMPLE_PICTURES).split(u',', Qt::SkipEmptyParts);
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

} // namespace

class SamplePictures : public WindowTest
{
    Q_OBJECT

private:
    void finish() override { useLanguage(Language::Turkish); }

    FileSelectionWindow &openFileSelection()
    {
        QTest::mouseClick(form1->Command5, Qt::LeftButton);
        return windows().form3();
    }

private slots:

    void theDriveListEndsWithTheSamplePicturesAndKeepsEveryDrive()
    {
        FileSelectionWindow &form3 = openFileSelection();
        // The drives as the list always had them: the root, then each mounted volume once.
        QStringList roots{QDir::rootPath()};
        for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
            if (volume.isValid() && !roots.contains(volume.rootPath()))
                roots << volume.rootPath();
        std::sort(roots.begin() + 1, roots.end());

        QCOMPARE(form3.Drive1->count(), roots.size() + 1);
        for (int n = 0; n < roots.size(); ++n)
            QCOMPARE(form3.Drive1->itemData(n).toString(), roots[n]);
        const int last = form3.Drive1->count() - 1;
        QCOMPARE(form3.Drive1->itemText(last), QStringLiteral("Örnek resimler"));
        QCOMPARE(form3.Drive1->itemData(last).toString(), buildSamples());
        QCOMPARE(form3.Drive1->itemData(last, Qt::ToolTipRole).toString(), QDir::toNativeSeparators(buildSamples()));
        // The start is unchanged: the working directory and its drive.
        QCOMPARE(form3.Dir1->Path(), QDir(program->dir.path()).absolutePath());
        QVERIFY(form3.Drive1->currentIndex() != last);
    }

    void openingTheSamplePicturesListsThemAndEachOneLoads()
    {
        FileSelectionWindow &form3 = openFileSelection();
        MessageWatcher watcher;
        // By the keyboard, as a user would: the focus starts on the drive list.
        form3.Drive1->setFocus();
        QTest::keyClick(form3.Drive1, Qt::Key_End);
        QCOMPARE(form3.Drive1->currentText(), QStringLiteral("Örnek resimler"));
        QCOMPARE(form3.Dir1->Path(), buildSamples());
        QCOMPARE(form3.File1->Path(), buildSamples());

        QStringList listed;
        for (int n = 0; n < form3.File1->count(); ++n)
            listed << form3.File1->item(n)->text();
        QCOMPARE(listed, sampleNames());
        // BMP, JPEG and GIF, each of them.
        for (const char *suffix : {".bmp", ".jpg", ".gif"})
            QVERIFY2(std::any_of(listed.begin(), listed.end(), [&](const QString &name) { return name.endsWith(QLatin1String(suffix)); }),
                     suffix);

        for (const QString &name : listed) {
            QVERIFY2(clickFileIn(form3, buildSamples(), name), qPrintable(name));
            const QSize size = QImageReader(QDir(buildSamples()).filePath(name)).size();
            QVERIFY2(size.width() >= 100 && size.height() >= 100, qPrintable(name));
            QCOMPARE(form1->Picture1->surface().ScaleWidth(), float(size.width()));
            QCOMPARE(form1->Picture1->surface().ScaleHeight(), float(size.height()));
        }
        QVERIFY(watcher.seen.empty());

        // And "Geri Dön" imports the last one, as for any other picture.
        QTest::mouseClick(form3.Command1, Qt::LeftButton);
        QVERIFY(!form1->hasPictureWaitingForImport());
    }

    void inEnglishTheEntryIsSamplePictures()
    {
        QVERIFY(useLanguage(Language::English));
        FileSelectionWindow &form3 = openFileSelection();
        QCOMPARE(form3.Drive1->itemText(form3.Drive1->count() - 1), QStringLiteral("Sample pictures"));
    }

    void theFolderIsLookedForBesideTheProgram_data()
    {
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<QString>("samples");
        QTest::addColumn<QString>("found");
        QTest::newRow("installed") << "kök dizin/bin"
                                   << "kök dizin/share/goruntu-isleme/ornek-resimler"
                                   << "kök dizin/share/goruntu-isleme/ornek-resimler";
        QTest::newRow("build tree") << "build/ui"
                                    << "build/data/ornek-resimler"
                                    << "build/data/ornek-resimler";
        QTest::newRow("a test of the build tree") << "build/tests"
                                                  << "build/data/ornek-resimler"
                                                  << "build/data/ornek-resimler";
        QTest::newRow("none") << "yalniz/bin"
                              << "baska/ornek-resimler"
                              << "";
        QTest::newRow("the system's data folders") << "yalniz/bin"
                                                   << "sistem/goruntu-isleme/ornek-resimler"
                                                   << "sistem/goruntu-isleme/ornek-resimler";
    }

    void theFolderIsLookedForBesideTheProgram()
    {
        QFETCH(QString, programFolder);
        QFETCH(QString, samples);
        QFETCH(QString, found);
        QTemporaryDir root;
        const QDir top(root.path());
        QVERIFY(top.mkpath(programFolder));
        QVERIFY(top.mkpath(samples));
        // The system's data folders are the test's own: one holding "sistem".
        const QByteArray home = qgetenv("XDG_DATA_HOME"), dirs = qgetenv("XDG_DATA_DIRS");
        qputenv("XDG_DATA_HOME", top.filePath(QStringLiteral("nowhere")).toLocal8Bit());
        qputenv("XDG_DATA_DIRS", top.filePath(QStringLiteral("sistem")).toLocal8Bit());
        const QString result = samplePicturesFolder(top.filePath(programFolder));
        home.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", home);
        dirs.isNull() ? qunsetenv("XDG_DATA_DIRS") : qputenv("XDG_DATA_DIRS", dirs);
        QCOMPARE(result, found.isEmpty() ? QString() : top.filePath(found));
    }
};

QTEST_MAIN(SamplePictures)
#include "samples_test.moc"
