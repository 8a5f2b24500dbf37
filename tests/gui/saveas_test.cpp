// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// Ctrl+S: the name typed into the dialog settled to the file really
// written, and a question before that file replaces another.

#include "guitest.h"

#include "../fixtures.h"
#include "surface/picturefile.h"
#include "ui/picturebox.h"
#include "ui/savename.h"

#include <QFile>
#include <QRadioButton>

namespace {

// An absent or unreadable file gives an empty array, so comparing with known bytes, or with a
// leading "BM", also fails when nothing was written.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers every question box that opens while it lives with `answer`, and
// remembers what each asked.
class QuestionAnswer : public QObject
{
public:
    // Polls instead of waiting for a signal: saveAs() is held inside its key click while a box is
    // open, so only a timer running in the box's own event loop can answer it.
    explicit QuestionAnswer(QMessageBox::StandardButton answer) : answer_(answer)
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            // The active modal widget may also be the file dialog, or nothing; the cast then gives
            // null and this tick passes.
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            asked << box->text();
            // A box without the wanted button gets its first one clicked, so a plain notice met
            // with Yes still closes and the test doesn't hang. The text is taken before the click,
            // which closes the box.
            QAbstractButton *button = box->button(answer_);
            (button ? button : box->buttons().first())->click();
        });
        // The timer repeats, so several boxes opened one after another are each answered, and
        // `asked` keeps their order.
        timer_.start(10);
    }
    QStringList asked;

private:
    QMessageBox::StandardButton answer_;
    QTimer timer_;
};

} // namespace

// Checks saving at two levels: a table feeds settledSaveName() directly, and the other tests press
// Ctrl+S through saveAs() and then look at both the texts shown and the files on disk. Those texts
// are matched in Turkish, so they depend on the window running in that language.
class SaveAsTest : public WindowTest
{
    Q_OBJECT

private:
    // Negatif run on a small picture, the processed photo ready for Ctrl+S.
    void start() override
    {
        // The base goes first, because the lines below already use the program and its main
        // window.
        WindowTest::start();
        QVERIFY(program->importPicture(makePicture(9, 6, variedColour), QStringLiteral("manzara.bmp")));
        form1->Option2->setChecked(true);
        QTest::mouseClick(form1->Command1, Qt::LeftButton);
        // A shortcut reaches only the active window, so Ctrl+S has to wait for this.
        QVERIFY(QTest::qWaitForWindowActive(form1));
    }

    // Ctrl+S answered with `typed` in the dialog and `answer` to any question.
    QStringList saveAs(const QString &typed, QMessageBox::StandardButton answer)
    {
        // Activated anew on every call, since the dialogs of an earlier save may have taken the
        // focus.
        form1->activateWindow();
        // QVERIFY would expand to a bare return, which can't stand in a function with a result.
        // The sentence comes back as if a box had said it, and a check that prints the text shows
        // it.
        if (!QTest::qWaitForWindowActive(form1))
            return {QStringLiteral("the main window is not active")};
        // Both helpers must exist before the key is pressed: the click returns only after the
        // dialog and any boxes have closed.
        QuestionAnswer questions(answer);
        SaveDialogAnswer dialog(program->path(typed));
        QTest::keyClick(form1, Qt::Key_S, Qt::ControlModifier);
        return questions.asked;
    }

private slots:
    void theTypedNameIsSettledBeforeAnythingIsAsked_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written"); // empty: refused
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("typedAs");
        QTest::newRow("bmp") << "a/foto.bmp"
                             << "png"
                             << "a/foto.bmp"
                             << "bmp"
                             << "";
        // A known ending is recognised whatever its case, wins over the filter, and is written in
        // small letters.
        QTest::newRow("PNG in capitals") << "a/foto.PNG"
                                         << "bmp"
                                         << "a/foto.png"
                                         << "png"
                                         << "";
        QTest::newRow("no ending") << "a/manzara"
                                   << "bmp"
                                   << "a/manzara.bmp"
                                   << "bmp"
                                   << "";
        QTest::newRow("no ending, png filter") << "a/manzara"
                                               << "png"
                                               << "a/manzara.png"
                                               << "png"
                                               << "";
        // A picture ending that isn't written here is replaced by the filter's, not extended:
        // foto.jpg becomes foto.bmp, and typedAs keeps "jpg" for the question to mention.
        QTest::newRow("jpg") << "a/foto.jpg"
                             << "bmp"
                             << "a/foto.bmp"
                             << "bmp"
                             << "jpg";
        QTest::newRow("gif") << "a/foto.gif"
                             << "png"
                             << "a/foto.png"
                             << "png"
                             << "gif";
        // "v2" is no picture ending, so it stays in the name and typedAs stays empty.
        QTest::newRow("a dot in the name") << "a/rapor.v2"
                                           << "bmp"
                                           << "a/rapor.v2.bmp"
                                           << "bmp"
                                           << "";
        QTest::newRow("a dot at the end") << "a/foto."
                                          << "bmp"
                                          << "a/foto.bmp"
                                          << "bmp"
                                          << "";
        // Dots and blanks at the end go before the ending is added; otherwise this would become
        // "foto.. .png".
        QTest::newRow("dots and a blank at the end") << "a/foto.. "
                                                     << "png"
                                                     << "a/foto.png"
                                                     << "png"
                                                     << "";
        QTest::newRow("a hidden name of one's own") << "a/.gizli.bmp"
                                                    << "bmp"
                                                    << "a/.gizli.bmp"
                                                    << "bmp"
                                                    << "";
        // Unlike ".gizli.bmp", nothing is left here once the ending is taken off, so the name is
        // refused.
        QTest::newRow("an ending alone") << "a/.bmp"
                                         << "bmp"
                                         << ""
                                         << ""
                                         << "";
        QTest::newRow("dots alone") << "a/.."
                                    << "bmp"
                                    << ""
                                    << ""
                                    << "";
    }
    void theTypedNameIsSettledBeforeAnythingIsAsked()
    {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        QFETCH(QString, format);
        QFETCH(QString, typedAs);
        const SaveName name = settledSaveName(QStringLiteral("/tmp/") + typed, filter);
        QCOMPARE(name.path, written.isEmpty() ? QString() : QStringLiteral("/tmp/") + written);
        QCOMPARE(name.format, format);
        QCOMPARE(name.typedAs, typedAs);
        // A refusal text and a path exclude each other: exactly one of them is filled.
        QCOMPARE(name.refusal.isEmpty(), !written.isEmpty());
    }

    void aFileTheSettledNameWouldReplaceIsAskedAbout()
    {
        // "manzara" is typed; "manzara.bmp" is what would be written, and it exists.
        const QString target = program->path(QStringLiteral("manzara-eski.bmp"));
        // The copy holds the picture as imported, while Ctrl+S saves the Negatif result, so an
        // overwrite would change its bytes.
        QVERIFY(QFile::copy(program->path(QStringLiteral("manzara.bmp")), target));
        const QByteArray before = contentsOf(target);

        QStringList asked = saveAs(QStringLiteral("manzara-eski"), QMessageBox::No);
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked[0].contains(QStringLiteral("“manzara-eski.bmp” zaten var")), qPrintable(asked[0]));
        QCOMPARE(contentsOf(target), before);

        asked = saveAs(QStringLiteral("manzara-eski"), QMessageBox::Yes);
        QCOMPARE(asked.size(), 1);
        const LoadedPicture saved = loadPicture(target, QSize(501, 501));
        // QImage's comparison also looks at the format, hence the conversion first. BMP loses
        // nothing, so the pixels must match exactly.
        QVERIFY(saved.picture.convertToFormat(QImage::Format_RGB32) == toQImage(form1->Picture2->surface().Image()));
        QVERIFY(!QFileInfo::exists(program->path(QStringLiteral("manzara-eski"))));
    }

    void aNameForAnotherFormatIsSaidAndSavedAsTheFilterSays()
    {
        // No foto.bmp exists yet, so the single question is about the format and not about
        // replacing a file.
        const QStringList asked = saveAs(QStringLiteral("foto.jpg"), QMessageBox::Yes);
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked[0].contains(QStringLiteral("JPG")) && asked[0].contains(QStringLiteral("“foto.bmp”")), qPrintable(asked[0]));
        QVERIFY(contentsOf(program->path(QStringLiteral("foto.bmp"))).startsWith("BM"));
        QVERIFY(!QFileInfo::exists(program->path(QStringLiteral("foto.jpg"))));
        QVERIFY(!QFileInfo::exists(program->path(QStringLiteral("foto.jpg.bmp"))));
    }

    void aBareEndingWritesNoHiddenFile()
    {
        const QStringList told = saveAs(QStringLiteral(".bmp"), QMessageBox::Ok);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].contains(QStringLiteral("bir adı olmalı")), qPrintable(told[0]));
        QVERIFY(!QFileInfo::exists(program->path(QStringLiteral(".bmp"))));
    }

    void aLinkIsNeverWrittenThrough()
    {
        // A link planted in the folder, to a file elsewhere and to nowhere.
        QTemporaryDir elsewhere;
        const QString victim = QDir(elsewhere.path()).filePath(QStringLiteral("kurban.bmp"));
        QFile victimFile(victim);
        QVERIFY(victimFile.open(QIODevice::WriteOnly) && victimFile.write("kurban") == 6);
        victimFile.close();
        QVERIFY(QFile::link(victim, program->path(QStringLiteral("bag.bmp"))));
        // exists() follows links, so a link to nowhere looks like a free name. Writing through it
        // would create yeni.bmp in the other folder, which the last check rules out.
        QVERIFY(QFile::link(QDir(elsewhere.path()).filePath(QStringLiteral("yeni.bmp")), program->path(QStringLiteral("bos.bmp"))));
        for (const QString &name : {QStringLiteral("bag.bmp"), QStringLiteral("bos.bmp")}) {
            // Asked (by the dialog) whether to replace the link, and told it is not written through.
            const QStringList told = saveAs(name, QMessageBox::Yes);
            // last() needs a list that isn't empty. Only the final text is checked, because a
            // question about replacing may come before it.
            QVERIFY(!told.isEmpty());
            QVERIFY2(told.last().contains(QStringLiteral("sembolik bağlantı")), qPrintable(told.join(u'|')));
        }
        QCOMPARE(contentsOf(victim), QByteArray("kurban"));
        QVERIFY(!QFileInfo::exists(QDir(elsewhere.path()).filePath(QStringLiteral("yeni.bmp"))));
    }
};

QTEST_MAIN(SaveAsTest)
#include "saveas_test.moc"
