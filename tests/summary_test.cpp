// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The teacher's summary of practice results: three files of two classes,
// one of them with broken and foreign lines, counted per student and per
// effect; every line that is no row told by its file and number.
#include "batch/summary.h"
#include "effects/practiceresults.h"
#include "effects/practiceround.h"
#include "effects/practicewords.h"
#include "fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Rows as the program writes them, from rounds played here: `plays` says
// for each question what the student does.
enum class Play { Right, HintThenRight, WrongThenRight, Skip, Wrong };

QByteArray roundRows(const ImageWorkspace &workspace, std::uint32_t number, const QString &name, std::initializer_list<Play> plays)
{
    PracticeRound round(workspace, number, int(plays.size()));
    round.name = name.toStdString();
    for (const Play play : plays) {
        std::array<int, 3> wrong = round.question().answer;
        wrong[std::size_t(round.question().form == AnswerForm::Channel ? round.question().channel : 0)] += 1;
        switch (play) {
        case Play::Right:
            round.check(round.question().answer);
            break;
        case Play::HintThenRight:
            round.takeHint();
            round.check(round.question().answer);
            break;
        case Play::WrongThenRight:
            round.check(wrong);
            round.check(round.question().answer);
            break;
        case Play::Skip:
            break;
        case Play::Wrong:
            round.check(wrong);
            break;
        }
        round.next();
    }
    return practiceResultLines(round, QDateTime(QDate(2027, 1, 4), QTime(9, 0, 0)));
}

PackedColour flat(int, int)
{
    return packColour(120, 60, 200);
}

} // namespace

TEST(PracticeSummary, ThreeFilesTwoClassesBrokenLinesToldAndLeftOut)
{
    ImageWorkspace workspace;
    fillWorkspace(workspace, 20, 15, flat);
    // Level 1: positive or negative, one channel each.
    const std::uint32_t level1 = PracticeRound::numberFor(PracticeLevel::OneChannel, 321, 4);
    const QByteArray header = practiceResultsHeader();
    const QByteArray ayse = roundRows(workspace, level1, QStringLiteral("Ayşe"),
                                      {Play::Right, Play::HintThenRight, Play::Skip, Play::Wrong});
    const QByteArray ali = roundRows(workspace, level1, QStringLiteral("Ali"),
                                     {Play::WrongThenRight, Play::Right, Play::Right, Play::Right});
    const QByteArray cem = roundRows(workspace, level1, QStringLiteral("Cem"), {Play::Right, Play::Right, Play::Right, Play::Right});
    const QByteArray broken = "2027-01-04 09:00:00,\"Ayşe,321\n"                                                // line 2: a quote left open
                              "x,y,z\n"                                                                         // line 3: too few cells
                              + ali.left(ali.indexOf('\n')).replace("yeniden_denemeyle_dogru", "belki") + "\n"; // line 4: no outcome
    const std::vector<ResultsFile> files = {
        {QStringLiteral("7-A/a.csv"), QStringLiteral("7-A"), header + ayse},
        {QStringLiteral("7-A/b.csv"), QStringLiteral("7-A"), header + broken + ali},
        {QStringLiteral("7-B/a.csv"), QStringLiteral("7-B"), header + cem},
        {QStringLiteral("notlar.csv"), QStringLiteral("."), "Ad,Not\nAyşe,5\n"},
    };
    const ResultsSummary summary = summariseResults(files);

    // Every line that is no row, by file and number, and the foreign file.
    ASSERT_EQ(summary.problems.size(), 4u);
    const struct
    {
        const char *file;
        qint64 line;
        const char *says;
    } told[] = {{"7-A/b.csv", 2, "tırnak"}, {"7-A/b.csv", 3, "3 hücre"}, {"7-A/b.csv", 4, "belki"}, {"notlar.csv", 1, "başlığı değil"}};
    for (std::size_t n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(summary.problems[n].file, QString::fromUtf8(told[n].file));
        EXPECT_EQ(summary.problems[n].line, told[n].line);
        EXPECT_TRUE(summary.problems[n].why.contains(QString::fromUtf8(told[n].says))) << summary.problems[n].why.toStdString();
    }

    ASSERT_EQ(summary.classes.size(), 2u); // 7-A, 7-B: the foreign file makes no class
    const ClassSummary &a = summary.classes[0];
    EXPECT_EQ(a.name, QStringLiteral("7-A"));
    ASSERT_EQ(a.students.size(), 2u);
    // Ayşe: four asked, one skipped: three tried, one right first time, one hint.
    int tried = 0, first = 0, hints = 0, skipped = 0, wrong = 0, later = 0;
    for (const auto &[effect, tally] : a.students.at(QStringLiteral("Ayşe"))) {
        tried += tally.tried;
        first += tally.rightFirstTime;
        hints += tally.hints;
        skipped += tally.skipped;
        wrong += tally.wrong;
        later += tally.rightLater;
    }
    EXPECT_EQ(tried, 3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(wrong, 1);
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(hints, 1);
    // Ali: the row whose outcome was broken is not counted; the others are.
    int aliTried = 0;
    for (const auto &[effect, tally] : a.students.at(QStringLiteral("Ali")))
        aliTried += tally.tried;
    EXPECT_EQ(aliTried, 4);
    EXPECT_EQ(summary.classes[1].name, QStringLiteral("7-B"));
    EXPECT_EQ(summary.classes[1].students.count(QStringLiteral("Cem")), 1u);

    // The page: each student with the numbers and a bar, in the alphabet's order.
    const QString page = classSummaryPage(a);
    EXPECT_TRUE(page.contains(QStringLiteral("Alıştırma özeti: 7-A")));
    EXPECT_LT(page.indexOf(QStringLiteral(">Ali<")), page.indexOf(QStringLiteral(">Ayşe<")));
    EXPECT_EQ(page.count(QStringLiteral("<svg class=\"bar\"")), 2);
    EXPECT_TRUE(page.contains(QStringLiteral("<td class=\"n\">3</td><td class=\"n\">1</td><td class=\"n\">1</td>")));
}

// The slips a row names are counted and the most frequent said by name.
TEST(PracticeSummary, TheSlipsNamedMostOftenAreSaid)
{
    const QString header = QString::fromUtf8(practiceResultsHeader()).trimmed();
    const QStringList columns = header.split(QLatin1Char(','));
    const auto row = [&](const char *name, const char *effect, const char *code, const char *slips) {
        QStringList cells(columns.size());
        cells[columns.indexOf(QStringLiteral("ad"))] = QString::fromUtf8(name);
        cells[columns.indexOf(QStringLiteral("efekt"))] = QString::fromUtf8(effect);
        cells[columns.indexOf(QStringLiteral("ipucu"))] = QStringLiteral("0");
        cells[columns.indexOf(QStringLiteral("sonuc_kodu"))] = QString::fromUtf8(code);
        cells[columns.indexOf(QStringLiteral("yanilgi"))] = QString::fromUtf8(slips);
        return cells.join(QLatin1Char(',')).toUtf8() + '\n';
    };
    const QByteArray bytes = practiceResultsHeader() + row("Deniz", "Erozyon", "yanlis", "okul_yuvarlamasi")
                             + row("Deniz", "Erozyon", "yanlis", "okul_yuvarlamasi eski_degerler")
                             + row("Deniz", "Erozyon", "yeniden_denemeyle_dogru", "okul_yuvarlamasi")
                             + row("Deniz", "Pozitif", "yanlis", "sinir_unutuldu bilinmeyen");
    const ResultsSummary summary = summariseResults({{QStringLiteral("s.csv"), QStringLiteral("7-C"), bytes}});
    EXPECT_TRUE(summary.problems.empty());
    const EffectTally &erosion = summary.classes.at(0).students.at(QStringLiteral("Deniz")).at(QStringLiteral("Erozyon"));
    EXPECT_EQ(erosion.slips.at(QStringLiteral("okul_yuvarlamasi")), 3);
    EXPECT_EQ(erosion.slips.at(QStringLiteral("eski_degerler")), 1);
    const QString page = classSummaryPage(summary.classes.at(0));
    EXPECT_TRUE(page.contains(slipName(PracticeSlip::SchoolRounding) + QStringLiteral(" (3), ") + slipName(PracticeSlip::OldValues)
                              + QStringLiteral(" (1)")))
        << page.toStdString();
    // A code no slip has is no slip.
    EXPECT_EQ(summary.classes.at(0).students.at(QStringLiteral("Deniz")).at(QStringLiteral("Pozitif")).slips.size(), 1u);
}
