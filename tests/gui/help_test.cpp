// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
//
// Help inside the program: F1 from every window and "Yardım" open the guide
// in the windows' language, "Hakkında" tells the version, the licence and
// where the sample pictures are, every control's tooltip says what it does,
// and a result that is nearly one colour suggests the sample picture made
// for its effect.

#include "guitest.h"
#include "fixtures.h"

#include "effects/effect.h"
#include "effects/effectwords.h"
#include "ui/addresswindow.h"
#include "ui/blackwhitewindow.h"
#include "ui/filelists.h"
#include "ui/helpwindow.h"
#include "ui/picturebox.h"
#include "ui/samplehint.h"

#include <QAbstractItemView>
#include <QRadioButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolButton>

namespace {

constexpr PackedColour kInk = 0x00000000, kPaper = 0x00FFFFFF;

QString shown(const char *context, const char *caption)
{
    return QCoreApplication::translate(context, caption).remove(u'&');
}

// The controls of `window` a user works with and whose tooltip says nothing.
QString controlsWithoutTooltip(QWidget *window)
{
    QStringList silent;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const bool works = qobject_cast<QAbstractButton *>(control) || qobject_cast<QAbstractSlider *>(control)
                           || qobject_cast<QComboBox *>(control) || qobject_cast<QAbstractSpinBox *>(control)
                           || qobject_cast<QAbstractItemView *>(control) || qobject_cast<PictureBox *>(control)
                           || qobject_cast<QLineEdit *>(control);
        // The parts of a compound control (a combo box's line, a list's or a
        // scroll area's own bars, a tab bar's scroll buttons) are the control's.
        bool part = control->parentWidget() && control->parentWidget()->objectName().startsWith(QLatin1String("qt_scrollarea_"));
        for (QWidget *up = control->parentWidget(); up && up != window; up = up->parentWidget())
            if (qobject_cast<QComboBox *>(up) || qobject_cast<QAbstractSpinBox *>(up) || qobject_cast<QTabBar *>(up))
                part = true;
        if (works && !part && control->isVisibleTo(window) && control->toolTip().isEmpty())
            silent << QStringLiteral("%1 %2 “%3”")
                          .arg(QLatin1String(control->metaObject()->className()), control->objectName(),
                               qobject_cast<QAbstractButton *>(control) ? qobject_cast<QAbstractButton *>(control)->text() : QString());
    }
    return silent.join(QStringLiteral("; "));
}

} // namespace

class Help : public WindowTest
{
    Q_OBJECT

private:
    // Each function opens the windows it needs itself, from the start.
    void start() override {}
    void finish() override { useLanguage(Language::Turkish); }

    // The guide is on the screen, in front, and says what the windows say in `language`.
    void checkGuide()
    {
        HelpWindow &help = windows().help();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        // A screen reader names the guide; the buttons by their captions.
        QCOMPARE(help.guide->accessibleName(), QCoreApplication::translate("HelpWindow", "Kılavuz"));
        const QString page = help.guide->toPlainText();
        for (const QString &caption :
             {shown("ErrorWindow", "Ana Sayfaya Dön"), shown("MainWindow", "Değiştir"), shown("FileSelectionWindow", "Geri Dön"),
              shown("MainWindow", "İŞL&E"), shown("MainWindow", "Yeni Görüntüyü Kaydet"), shown("DriveList", "Örnek resimler"),
              shown("MainWindow", "Ders paneli"), shown("MainWindow", "Alıştırma"), shown("MainWindow", "Deney"),
              QStringLiteral("alistirma-sonuclari.csv"), QStringLiteral("F1"), QStringLiteral("F4"), QStringLiteral("Ctrl+S")})
            QVERIFY2(page.contains(caption), qPrintable(caption));
        for (const EffectDescription &description : effectTable()) {
            QVERIFY2(page.contains(effectCaption(description.effect)), qPrintable(effectCaption(description.effect)));
            QVERIFY2(page.contains(effectRule(description.effect)), qPrintable(effectRule(description.effect)));
            QVERIFY(page.contains(QLatin1String(description.samplePicture)));
        }
        help.close();
        QVERIFY(!help.isVisible());
    }

private slots:
    void f1OpensTheGuideFromEveryWindowInItsLanguage_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("Türkçe") << false;
        QTest::newRow("English") << true;
    }

    void f1OpensTheGuideFromEveryWindowInItsLanguage()
    {
        QFETCH(bool, english);
        QVERIFY(useLanguage(english ? Language::English : Language::Turkish));
        windows().start();
        ErrorWindow &form2 = windows().form2();
        QVERIFY(QTest::qWaitForWindowActive(&form2));
        QTest::keyClick(&form2, Qt::Key_F1);
        QVERIFY(windows().hasHelp() && windows().help().isVisible());
        checkGuide();
        // In English nothing of the Turkish guide is left, and the other way round.
        const QString page = windows().help().guide->toPlainText();
        QCOMPARE(page.contains(QStringLiteral("Bir resimden bir efekte")), !english);
        QCOMPARE(page.contains(QStringLiteral("From a picture to an effect")), english);
        // The start window is not what it says of itself: the guide says so first.
        QCOMPARE(page.contains(QCoreApplication::translate("ErrorWindow", "Hata Mesajı")), true);

        form1 = program->openMainWindow();
        QVERIFY(form1);
        QVERIFY(QTest::qWaitForWindowActive(form1));
        QTest::keyClick(form1, Qt::Key_F1);
        checkGuide();
        QVERIFY(form1->helpButton->isVisible());
        QTest::mouseClick(form1->helpButton, Qt::LeftButton);
        checkGuide();

        QTest::mouseClick(form1->Command5, Qt::LeftButton);
        FileSelectionWindow &form3 = windows().form3();
        QVERIFY(QTest::qWaitForWindowActive(&form3));
        QTest::keyClick(&form3, Qt::Key_F1);
        checkGuide();
        // Escape closes the guide, as it closes the other small windows.
        form3.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form3));
        QTest::keyClick(&form3, Qt::Key_F1);
        QVERIFY(QTest::qWaitForWindowActive(&windows().help()));
        QTest::keyClick(&windows().help(), Qt::Key_Escape);
        QVERIFY(!windows().help().isVisible());
        // The main road is as it was: the start window went on its button only.
        QVERIFY(!form2.isVisible());
    }

    void theAboutBoxSaysVersionLicenceAndWhereTheSamplesAre_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("licence");
        QTest::newRow("Türkçe") << false << "Lisans";
        QTest::newRow("English") << true << "Licence";
    }

    void theAboutBoxSaysVersionLicenceAndWhereTheSamplesAre()
    {
        QFETCH(bool, english);
        QFETCH(QString, licence);
        QVERIFY(useLanguage(english ? Language::English : Language::Turkish));
        form1 = program->openMainWindow();
        QVERIFY(form1);
        QTest::mouseClick(form1->helpButton, Qt::LeftButton);
        HelpWindow &help = windows().help();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        QTest::mouseClick(help.aboutButton, Qt::LeftButton);
        QVERIFY(help.aboutBox && QTest::qWaitForWindowExposed(help.aboutBox));
        const QString text = help.aboutBox->text();
        const QString samples = samplePicturesFolder(QCoreApplication::applicationDirPath());
        QVERIFY(!samples.isEmpty());
        for (const QString &said : {QStringLiteral(GORUNTU_VERSION), licence, QStringLiteral("GPL-3.0-or-later"),
                                    QDir::toNativeSeparators(samples).toHtmlEscaped()})
            QVERIFY2(text.contains(said), qPrintable(said + QStringLiteral(" in ") + text));
        QCOMPARE(help.aboutBox->windowTitle(), QCoreApplication::translate("HelpWindow", "Hakkında"));
        // It blocks nothing: the guide's own buttons still answer, and OK closes it.
        QTest::mouseClick(help.aboutBox->button(QMessageBox::Ok), Qt::LeftButton);
        QVERIFY(!help.aboutBox->isVisible());
        QTest::mouseClick(help.closeButton, Qt::LeftButton);
        QVERIFY(!help.isVisible());
    }

    void everyControlSaysWhatItDoes_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("Türkçe") << false;
        QTest::newRow("English") << true;
    }

    void everyControlSaysWhatItDoes()
    {
        QFETCH(bool, english);
        QVERIFY(useLanguage(english ? Language::English : Language::Turkish));
        windows().start();
        QCOMPARE(controlsWithoutTooltip(&windows().form2()), QString());
        form1 = program->openMainWindow();
        QVERIFY(form1);
        QCOMPARE(controlsWithoutTooltip(form1), QString());
        // The lesson panel's pages, each in its turn.
        form1->showSidePanel(true);
        for (int page = 0; page < form1->sidePanel->count(); ++page) {
            form1->sidePanel->setCurrentIndex(page);
            QCOMPARE(controlsWithoutTooltip(form1), QString());
        }
        QCOMPARE(controlsWithoutTooltip(&windows().form3()), QString());
        QCOMPARE(controlsWithoutTooltip(&windows().form4()), QString());
        QCOMPARE(controlsWithoutTooltip(&windows().zuadres()), QString());
        QCOMPARE(controlsWithoutTooltip(&windows().help()), QString());
        // The tooltips name what the captions name: "Değiştir: bir resim seçin".
        QVERIFY(form1->Command5->toolTip().startsWith(shown("MainWindow", "Değiştir") + u':'));
        QVERIFY(windows().form3().Command1->toolTip().startsWith(shown("FileSelectionWindow", "Geri Dön") + u':'));
        for (const EffectDescription &description : effectTable())
            QVERIFY(form1->optionButton(description.effect)->toolTip().startsWith(effectCaption(description.effect) + u':'));
    }

    void theMajorityColourShare_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<double>("share");
        const auto dots = [](int every) {
            return std::function<PackedColour(int, int)>([every](int x, int y) { return (x * 7 + y) % every == 0 ? kInk : kPaper; });
        };
        QTest::newRow("one colour") << makePicture(9, 7, [](int, int) { return 0x00336699; }) << QRect(1, 1, 8, 6) << 1.0;
        QTest::newRow("one pixel in a hundred differs")
            << makePicture(11, 11, [](int x, int y) { return x == 4 && y == 6 ? kInk : kPaper; }) << QRect(1, 1, 10, 10) << 0.99;
        QTest::newRow("a dot in four") << makePicture(21, 21, dots(4)) << QRect(1, 1, 20, 20) << 0.75;
        QTest::newRow("half and half: no majority")
            << makePicture(9, 9, [](int x, int) { return x % 2 ? kInk : kPaper; }) << QRect(1, 1, 8, 8) << 0.0;
        QTest::newRow("row and column 0 are not counted")
            << makePicture(5, 5, [](int x, int y) { return x == 0 || y == 0 ? kInk : kPaper; }) << QRect(1, 1, 4, 4) << 1.0;
        QTest::newRow("an area past the picture is cut to it")
            << makePicture(5, 5, [](int, int) { return kPaper; }) << QRect(1, 1, 40, 40) << 1.0;
        QTest::newRow("no pixel") << makePicture(5, 5, [](int, int) { return kPaper; }) << QRect(1, 1, 0, 0) << 0.0;
    }

    void theMajorityColourShare()
    {
        QFETCH(QImage, picture);
        QFETCH(QRect, area);
        QFETCH(double, share);
        QCOMPARE(majorityColourShare(picture, area), share);
    }

    void aResultOfNearlyOneColourSuggestsTheSampleMadeForItsEffect_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("nearlyOneColour");
        QTest::addColumn<QString>("suggested");
        // Edge lines on a picture with hardly an edge: almost all grey 250.
        QTest::newRow("edge lines, a smooth picture") << 8 << "a.bmp" << true << "sekiller.bmp";
        QTest::newRow("edge lines, on the sample itself") << 8 << "sekiller.bmp" << true << "";
        QTest::newRow("edge lines, on the sample, named in capitals") << 8 << "SEKILLER.BMP" << true << "";
        QTest::newRow("colour range, nothing in range") << 6 << "a.bmp" << true << "renk-cemberi.gif";
        QTest::newRow("negative of a varied picture") << 2 << "a.bmp" << false << "";
    }

    void aResultOfNearlyOneColourSuggestsTheSampleMadeForItsEffect()
    {
        QFETCH(int, option);
        QFETCH(QString, name);
        QFETCH(bool, nearlyOneColour);
        QFETCH(QString, suggested);
        form1 = program->openMainWindow();
        QVERIFY(form1);
        // One grey, in no colour range; edge lines draw it grey 250 inside a black rim.
        const QImage picture = nearlyOneColour ? makePicture(200, 150, [](int, int) { return PackedColour(0x00C8C8C8); })
                                               : makePicture(200, 150, variedColour);
        QVERIFY(program->importPicture(picture, name));
        if (option == 6) {
            form1->Text2->setText(QStringLiteral("0"));
            form1->Text3->setText(QStringLiteral("50"));
        }
        form1->optionButton(*effectOfOption(option))->setChecked(true);
        QTest::mouseClick(form1->Command1, Qt::LeftButton);
        const QString message = form1->statusBar()->currentMessage();
        if (suggested.isEmpty()) {
            QVERIFY2(!message.contains(QStringLiteral("Örnek resimler")), qPrintable(message));
        } else {
            QVERIFY2(message.contains(suggested), qPrintable(message));
            QVERIFY2(message.contains(effectCaption(*effectOfOption(option))), qPrintable(message));
        }
        // The next run clears it with its own notice.
        form1->Option2->setChecked(true);
        QTest::mouseClick(form1->Command1, Qt::LeftButton);
        if (nearlyOneColour)
            QCOMPARE(form1->statusBar()->currentMessage().contains(QStringLiteral("“%1”").arg(suggested)), false);
    }

    void everyEffectsSampleIsOneTheBuildDraws()
    {
        const QString samples = samplePicturesFolder(QCoreApplication::applicationDirPath());
        QVERIFY(!samples.isEmpty());
        for (const EffectDescription &description : effectTable())
            QVERIFY2(QFileInfo(QDir(samples).filePath(QLatin1String(description.samplePicture))).isFile(), description.samplePicture);
    }
};

QTEST_MAIN(Help)
#include "help_test.moc"
