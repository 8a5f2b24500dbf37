// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The windows in both languages: Turkish, the program's own, for a user
// whose list of languages has Turkish before English and for the C locale;
// English for every other; every caption fits its control in both.

#include "guitest.h"

#include "ui/addresswindow.h"
#include "ui/blackwhitewindow.h"
#include "ui/errorwindow.h"
#include "ui/fileselectionwindow.h"
#include "ui/language.h"
#include "ui/mainwindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace {

// What a caption needs in its control: its widest line (without the "&" of a
// mnemonic) and, for an option button, the indicator and the space after it.
int captionWidth(const QWidget *control, const QString &caption)
{
    int widest = 0;
    for (const QString &line : QString(caption).remove(u'&').split(u'\n'))
        widest = std::max(widest, control->fontMetrics().horizontalAdvance(line));
    return widest;
}

QStringList captionsThatDoNotFit(QWidget *window)
{
    QStringList clipped;
    auto check = [&](const QWidget *control, const QString &caption, int needed) {
        if (needed > control->width())
            clipped << QStringLiteral("%1 “%2” needs %3, has %4").arg(control->objectName(), caption).arg(needed).arg(control->width());
    };
    for (const QRadioButton *option : window->findChildren<QRadioButton *>()) {
        const QStyle *style = option->style();
        check(option, option->text(), style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option)
                                          + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option)
                                          + captionWidth(option, option->text()));
    }
    for (const QPushButton *button : window->findChildren<QPushButton *>())
        if (!button->text().isEmpty() && button->isVisibleTo(window))
            check(button, button->text(), captionWidth(button, button->text()) + 4);
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (!label->text().isEmpty() && label->textFormat() != Qt::RichText && !label->objectName().isEmpty()
            && label->isVisibleTo(window))
            check(label, label->text(), captionWidth(label, label->text()) + 2 * label->margin());
    return clipped;
}

} // namespace

class Languages : public WindowTest
{
    Q_OBJECT

private:
    // Each test chooses its language before it opens the main window, and
    // leaves Turkish behind.
    void start() override {}
    void finish() override { useLanguage(Language::Turkish); }

private slots:

    void theUsersLanguageDecides_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<bool>("english");
        QTest::newRow("unset") << QStringList{} << false;
        QTest::newRow("C") << QStringList{"LANG=C"} << false;
        QTest::newRow("POSIX") << QStringList{"LC_ALL=POSIX"} << false;
        QTest::newRow("tr_TR") << QStringList{"LANG=tr_TR.UTF-8"} << false;
        QTest::newRow("C.UTF-8") << QStringList{"LANG=C.UTF-8"} << false;
        QTest::newRow("tr_TR") << QStringList{"LANG=tr_TR.UTF-8"} << false;
        QTest::newRow("en_US") << QStringList{"LANG=en_US.UTF-8"} << true;
        // Any other language: the program's English, not its Turkish.
        QTest::newRow("de_DE") << QStringList{"LANG=de_DE.UTF-8"} << true;
        QTest::newRow("fr_FR in LC_MESSAGES") << QStringList{"LC_MESSAGES=fr_FR.UTF-8", "LANG=C"} << true;
        // The list: whichever of Turkish and English comes first.
        QTest::newRow("LANGUAGE first") << QStringList{"LANGUAGE=en_GB:tr", "LANG=tr_TR.UTF-8"} << true;
        QTest::newRow("LANGUAGE=de:en") << QStringList{"LANGUAGE=de:en", "LANG=de_DE.UTF-8"} << true;
        QTest::newRow("LANGUAGE=de:tr") << QStringList{"LANGUAGE=de:tr", "LANG=de_DE.UTF-8"} << false;
        QTest::newRow("LANGUAGE=tr:en") << QStringList{"LANGUAGE=tr:en", "LANG=en_US.UTF-8"} << false;
        QTest::newRow("LANGUAGE=de, locale Turkish") << QStringList{"LANGUAGE=de", "LANG=tr_TR.UTF-8"} << false;
        QTest::newRow("LANGUAGE=de, locale C") << QStringList{"LANGUAGE=de", "LANG=C"} << true;
        QTest::newRow("LANGUAGE empty entries") << QStringList{"LANGUAGE=:", "LANG=C"} << false;
        QTest::newRow("LC_ALL over LANG") << QStringList{"LC_ALL=tr_TR.UTF-8", "LANG=en_US.UTF-8"} << false;
        QTest::newRow("forced Turkish") << QStringList{"LANG=en_US.UTF-8", "GORUNTU_DIL=tr"} << false;
        QTest::newRow("forced English") << QStringList{"LANG=tr_TR.UTF-8", "GORUNTU_DIL=en"} << true;
    }

    void theUsersLanguageDecides()
    {
        QFETCH(QStringList, environment);
        QFETCH(bool, english);
        const char *variables[] = {"GORUNTU_DIL", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
        QList<QByteArray> saved;
        for (const char *variable : variables) {
            saved << qgetenv(variable);
            qunsetenv(variable);
        }
        for (const QString &setting : environment)
            qputenv(setting.section(u'=', 0, 0).toLatin1().constData(), setting.section(u'=', 1).toLatin1());
        const Language found = usersLanguage();
        for (int n = 0; n < 5; ++n)
            saved[n].isEmpty() ? qunsetenv(variables[n]) : qputenv(variables[n], saved[n]);
        QCOMPARE(found == Language::English, english);
    }

    void inEnglishEveryCaptionMessageAndButtonIsEnglish()
    {
        QVERIFY(useLanguage(Language::English));
        form1 = program->openMainWindow();
        QVERIFY(form1);
        QCOMPARE(windows().form2().Command1->text(), QStringLiteral("Back to Main Page"));
        QCOMPARE(form1->windowTitle(), QStringLiteral("  Image Processing    (Varnesk, July 2002)"));
        QCOMPARE(form1->Command1->text(), QStringLiteral("&RUN"));
        QCOMPARE(form1->Command7->text(), QStringLiteral("Save New Image"));
        QCOMPARE(form1->Frame2->title(), QStringLiteral("  Effects  "));
        QCOMPARE(form1->Option5->text(), QStringLiteral("Mosaic"));
        QCOMPARE(form1->Text1->toolTip(), QStringLiteral("Mosaic size (1–4)"));
        QCOMPARE(windows().form3().windowTitle(), QStringLiteral("File Selection"));
        QCOMPARE(windows().form3().Command1->text(), QStringLiteral("Go Back"));
        QCOMPARE(windows().form4().windowTitle(), QStringLiteral("Black / White Images"));

        // The run's message and Qt's own button speak English too.
        MessageWatcher watcher;
        form1->Text1->setText(QStringLiteral("9"));
        QTest::mouseClick(form1->Command1, Qt::LeftButton);
        QCOMPARE(watcher.seen.size(), std::size_t(1));
        QCOMPARE(watcher.seen[0].text, QStringLiteral("The mosaic size can be 1...4."));
        QCOMPARE(watcher.seen[0].title, QStringLiteral("Attention!"));
        QCOMPARE(watcher.seen[0].buttons, QStringList{QStringLiteral("OK")});
    }

    void everyCaptionFitsItsControlInBothLanguages_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("Turkish") << false;
        QTest::newRow("English") << true;
    }

    void everyCaptionFitsItsControlInBothLanguages()
    {
        QFETCH(bool, english);
        QVERIFY(useLanguage(english ? Language::English : Language::Turkish));
        form1 = program->openMainWindow();
        QVERIFY(form1);
        windows().form3();
        QWidget *const shown[] = {form1, &windows().form2(), &windows().form3(), &windows().form4(), &windows().zuadres()};
        for (QWidget *window : shown) {
            const QStringList clipped = captionsThatDoNotFit(window);
            QVERIFY2(clipped.isEmpty(), qPrintable(window->objectName() + QStringLiteral(": ") + clipped.join(QStringLiteral("; "))));
        }
    }
};

QTEST_MAIN(Languages)
#include "language_test.moc"
