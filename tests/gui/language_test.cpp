// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The windows in both languages: Turkish, the program's own, for a user
// whose list of languages has Turkish before English and for the C and POSIX
// locales; English for every other; every caption fits its control in both.

#include "guitest.h"
#include "languagecases.h"

#include "platform/userlanguage.h"

#include "effects/effectwords.h"
#include "effects/laboratorywords.h"
#include "effects/workingwords.h"
#include "ui/addresswindow.h"
#include "ui/blackwhitewindow.h"
#include "ui/errorwindow.h"
#include "ui/fileselectionwindow.h"
#include "ui/language.h"
#include "ui/mainwindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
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
    // The copy is needed because remove() edits the string in place and the caption is const.
    // Lines stack, so the widest one counts, not their sum; an empty caption comes out as 0.
    for (const QString &line : QString(caption).remove(u'&').split(u'\n'))
        widest = std::max(widest, control->fontMetrics().horizontalAdvance(line));
    return widest;
}

// Returns one report line for each caption wider than its control, or an empty list when all
// measured ones fit. Option buttons, push buttons and labels are searched at any depth under the
// window, each kind with its own allowance beside the text.
QStringList captionsThatDoNotFit(QWidget *window)
{
    QStringList clipped;
    auto check = [&](const QWidget *control, const QString &caption, int needed) {
        // A caption exactly as wide as its control still fits. Clipped ones are gathered instead
        // of stopping at the first, so one failure names all of them in the window.
        if (needed > control->width())
            clipped << QStringLiteral("%1 “%2” needs %3, has %4").arg(control->objectName(), caption).arg(needed).arg(control->width());
    };
    // Option buttons are measured even when hidden, unlike the buttons and labels below.
    for (const QRadioButton *option : window->findChildren<QRadioButton *>()) {
        const QStyle *style = option->style();
        // Both metrics are asked of the option's own style, so the sum follows whatever theme the
        // test runs under.
        check(option, option->text(),
              style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option)
                  + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option) + captionWidth(option, option->text()));
    }
    // isVisibleTo() tells whether the button would show if the window did, so this works on
    // windows that were never shown. Four pixels are added to the text: a 60-pixel caption needs a
    // button 64 wide.
    for (const QPushButton *button : window->findChildren<QPushButton *>())
        if (!button->text().isEmpty() && button->isVisibleTo(window))
            check(button, button->text(), captionWidth(button, button->text()) + 4);
    // Labels set to rich text are passed over, since measuring their text would count the markup
    // as well as the words. The margin is counted twice, for left and right.
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (!label->text().isEmpty() && label->textFormat() != Qt::RichText && !label->objectName().isEmpty() && label->isVisibleTo(window))
            check(label, label->text(), captionWidth(label, label->text()) + 2 * label->margin());
    return clipped;
}

} // namespace

// Two kinds of test share this class: some check how the language is picked, from a child process
// or a plain list, and the others set it here with useLanguage(). Those that open windows set the
// language first and read the captions straight after opening, and they must assign form1
// themselves because start() opens nothing.
class Languages : public WindowTest
{
    Q_OBJECT

private:
    // Each test chooses its language before it opens the main window, and
    // leaves Turkish behind.
    void start() override {}
    void finish() override { useLanguage(Language::Turkish); }

private slots:

    // The window program run under each case answers --help in the language
    // its windows would speak (the same usersLanguage()).
    void theUsersLanguageDecides_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<bool>("english");
        for (const LanguageCase &c : kLanguageCases)
            QTest::newRow(c.name) << c.environment << c.english;
    }

    // The environment is given to a child process, so the choice is made at a real program start
    // and this test's own language is untouched.
    void theUsersLanguageDecides()
    {
        QFETCH(QStringList, environment);
        QFETCH(bool, english);
        QProcess window;
        // The row carries only the environment and the flag, so a case is rebuilt around them with
        // an empty name.
        window.setProcessEnvironment(languageEnvironment({"", environment, english}));
        window.start(QStringLiteral(GORUNTU_ISLEME), {QStringLiteral("--help")});
        // This is also false when the program could not be started, so the exit code is read only
        // after a real end.
        QVERIFY(window.waitForFinished(20000));
        QCOMPARE(window.exitCode(), 0);
        // The Turkish first word has a dotless i, which is outside ASCII, so the bytes must be
        // decoded as UTF-8.
        const QString help = QString::fromUtf8(window.readAllStandardOutput());
        // Both openings are compared, so output that begins with neither fails whichever language
        // was expected.
        QCOMPARE(help.startsWith(QStringLiteral("Usage: goruntu-isleme")), english);
        QCOMPARE(help.startsWith(QStringLiteral("Kullanım: goruntu-isleme")), !english);
    }

    // The rule on lists as Qt's uiLanguages() writes them and as the
    // variables hold them.
    void theFirstOfTurkishAndEnglishDecides_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<bool>("english");
        QTest::newRow("empty") << QStringList{} << false;
        QTest::newRow("C") << QStringList{"C"} << false;
        QTest::newRow("C.UTF-8 and POSIX") << QStringList{"C.UTF-8", "POSIX"} << false;
        QTest::newRow("Turkish") << QStringList{"tr-TR", "tr-Latn-TR", "tr"} << false;
        QTest::newRow("British English") << QStringList{"en-GB", "en-Latn-GB"} << true;
        QTest::newRow("German") << QStringList{"de-DE", "de-Latn-DE", "de"} << true;
        // German alone gives English, but here it does not decide: Turkish is in the list and no
        // English stands before it.
        QTest::newRow("German, then Turkish") << QStringList{"de", "de-Latn-DE", "de-DE", "tr", "tr-Latn-TR"} << false;
        QTest::newRow("Turkish, then English") << QStringList{"tr", "tr-TR", "en", "en-US"} << false;
        QTest::newRow("English, then Turkish") << QStringList{"en_GB.UTF-8", "tr_TR.UTF-8"} << true;
        // C alone means Turkish, yet it does not settle a list that goes on to another language.
        QTest::newRow("C, then German") << QStringList{"C", "de_DE@euro"} << true;
        QTest::newRow("upper case") << QStringList{"TR_tr"} << false;
        // The whole language code must match: "trv" is not taken for "tr", so "en" decides. The
        // next row is the mirror case.
        QTest::newRow("a language with tr in it") << QStringList{"trv", "en"} << true;
        QTest::newRow("a language with en in it") << QStringList{"enm", "tr"} << false;
    }

    void theFirstOfTurkishAndEnglishDecides()
    {
        QFETCH(QStringList, languages);
        QFETCH(bool, english);
        QCOMPARE(languagesAreEnglish(languages), english);
    }

    void inEnglishEveryCaptionMessageAndButtonIsEnglish()
    {
        QVERIFY(useLanguage(Language::English));
        form1 = program->openMainWindow();
        QVERIFY(form1);
        QCOMPARE(windows().form2().Command1->text(), QStringLiteral("Back to Main Page"));
        QCOMPARE(form1->windowTitle(), QStringLiteral("  Image Processing    (Varnesk, July 2002)"));
        // text() returns the caption with its mnemonic sign still in it, so the "&" belongs to the
        // expected string.
        QCOMPARE(form1->Command1->text(), QStringLiteral("&RUN"));
        QCOMPARE(form1->Command7->text(), QStringLiteral("Save New Image"));
        QCOMPARE(form1->Frame2->title(), QStringLiteral("  Effects  "));
        QCOMPARE(form1->Option5->text(), QStringLiteral("Mosaic"));
        QCOMPARE(form1->Text1->toolTip(), QStringLiteral("Mosaic size (1–4)"));
        QCOMPARE(windows().form3().windowTitle(), QStringLiteral("File Selection"));
        QCOMPARE(windows().form3().Command1->text(), QStringLiteral("Go Back"));
        QCOMPARE(windows().form4().windowTitle(), QStringLiteral("Black and White Images"));

        // The run's message and Qt's own button speak English too.
        MessageWatcher watcher;
        // 9 is outside the 1 to 4 the box accepts, so the run answers with a message. The watcher
        // has to exist before the click to record it.
        form1->Text1->setText(QStringLiteral("9"));
        QTest::mouseClick(form1->Command1, Qt::LeftButton);
        // A failed comparison leaves the test, so seen[0] is read only when exactly one message
        // came.
        QCOMPARE(watcher.seen.size(), std::size_t(1));
        QCOMPARE(watcher.seen[0].text, QStringLiteral("The mosaic size can be 1...4."));
        QCOMPARE(watcher.seen[0].title, QStringLiteral("Attention!"));
        QCOMPARE(watcher.seen[0].buttons, QStringList{QStringLiteral("OK")});
    }

    // The image core keeps its texts in Turkish and translates none; its
    // adapters put each into English, in the context it was marked with,
    // and leave the loops' own code as it is.
    void inEnglishTheCoresTextsComeThroughTheirAdapters()
    {
        QVERIFY(useLanguage(Language::English));
        LaboratorySettings laboratory;
        const QStringList blackWhite = listingWords(loopListing(Effect::BlackWhite));
        const QStringList import = listingWords(importListing());
        const QStringList grid = listingWords(laboratoryListing(laboratory));
        // The table below indexes these lists up to 3, 3 and 2, so their lengths are checked
        // first.
        QVERIFY(blackWhite.size() > 3 && import.size() > 3 && grid.size() > 2);
        // The texts are fetched while the table is built, which is after the language was set. The
        // refusal rows feed the parsers bad input; std::get would throw if a parser accepted it.
        // "1,2" is two weights, and that count must turn up in the English sentence.
        const struct
        {
            const char *what;
            QString english, expected;
        } cases[] = {
            {"caption", effectCaption(Effect::Positive), QStringLiteral("Positive")},
            {"rule", effectRule(Effect::Positive),
             QStringLiteral("Each channel + brightness + the channel's filter; above 255 becomes 255, below 0 becomes 0.")},
            {"listing, the loop's code", blackWhite[0], QStringLiteral("For x = 1 To genislik")},
            {"listing, words", blackWhite[3], QStringLiteral("    m = (r + g + b) / 3, rounded")},
            {"import listing", import[3], QStringLiteral("  kanal(x, y) = ikidenon(ondaniki(renk) eight digits at a time)")},
            {"laboratory listing", grid[2], QStringLiteral("    if the grid stays within the picture:")},
            {"refusal", refusalWords(std::get<LaboratoryRefusal>(parseDivisor("0"))),
             QStringLiteral("The divisor cannot be 0: no number can be divided by 0.")},
            {"counted refusal", refusalWords(std::get<LaboratoryRefusal>(parseGrid("1,2"))),
             QStringLiteral("A grid takes 9 (3 × 3) or 25 (5 × 5) weights; 2 were given.")},
            {"refused rule", refusalWords(std::get<LaboratoryRefusal>(parseThresholdRule("R=3"))),
             QStringLiteral("The threshold rule \"R=3\" cannot be read: condition 1 needs < or >.")},
        };
        for (const auto &c : cases)
            QVERIFY2(c.english == c.expected, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.what), c.english)));
    }

    void everyCaptionFitsItsControlInBothLanguages_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("Turkish") << false;
        QTest::newRow("English") << true;
    }

    // Each language gets its own row and a freshly opened main window, because a caption that fits
    // in one language may be too long in the other.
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
            // The test ends at the first window with clipped captions, and its message lists all
            // of those found there.
            QVERIFY2(clipped.isEmpty(), qPrintable(window->objectName() + QStringLiteral(": ") + clipped.join(QStringLiteral("; "))));
        }
    }
};

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(Languages)
#include "language_test.moc"
