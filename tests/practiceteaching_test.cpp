// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// Practice that teaches: the slip a wrong answer is put down to, hints that
// lead without telling, and the results a teacher can replay.
#include "effects/practice.h"
#include "effects/practiceresults.h"
#include "effects/practiceround.h"
#include "effects/practicewords.h"
#include "effects_fixtures.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Rounding to the nearest whole number, a half to the even one, as the
// erosion rule does; written here apart from the program's own.
int nearestEven(double v)
{
    const double down = std::floor(v);
    const double rest = v - down;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(down, 2.0) != 0))
        return int(down) + 1;
    return int(down);
}

RunInputs inputsOf(Effect effect, int brightness = 0, const char *depth = "1")
{
    RunInputs inputs;
    inputs.effect = effect;
    inputs.brightness = brightness;
    inputs.erosionText = depth;
    return inputs;
}

// A case of the table: a picture of a few pixels, a question at a pixel,
// and the wrong answer a slip gives there, worked out here from the
// picture's own numbers by the wrong reading of the rule.
struct SlipCase
{
    const char *name;
    int width, height;
    PackedColour (*colour)(int, int);
    RunInputs inputs;
    PracticeLevel level;
    core::Point pixel;
    AnswerForm form;
    // The wrong answer, from the workspace; and the right one, as the rule gives it.
    std::array<int, 3> (*wrong)(const ImageWorkspace &);
    std::array<int, 3> right;
    // The number the slip is named at (a source pixel's at 0), and the slip; none for a plain mistake.
    std::size_t at;
    std::optional<PracticeSlip> slip;
};

int red(const ImageWorkspace &w, int x, int y)
{
    return w.kanal(x, y, kRed);
}

// Erosion, depth 1, at (2, 2) of a 5 × 5 picture: its right neighbour's red
// is 10, every other value 0. The red sum is 10, a quarter of it 2,5: the
// rule gives 2, school rounding 3.
PackedColour oneRedNeighbour(int x, int y)
{
    return x == 3 && y == 2 ? packColour(10, 0, 0) : packColour(0, 0, 0);
}

// A gradient whose values are far from each other, so that reading another
// cell gives another number.
PackedColour steps(int x, int y)
{
    return packColour((x * 37 + y * 11) % 200 + 20, (x * 13 + y * 29) % 180 + 30, (x * 7 + y * 43) % 160 + 40);
}

PackedColour bright(int, int)
{
    return packColour(250, 100, 5);
}

PackedColour nearlyGrey(int, int)
{
    return packColour(10, 11, 11); // mean 10,67: 11; rounded down 10
}

const SlipCase kSlipCases[] = {
    {"erosion: a half rounded up",
     6,
     6,
     oneRedNeighbour,
     inputsOf(Effect::Erosion),
     PracticeLevel::ErosionOnePass,
     {2, 2},
     AnswerForm::Channels,
     [](const ImageWorkspace &) {
         return std::array<int, 3>{3, 0, 0};
     },
     {2, 0, 0},
     0,
     PracticeSlip::SchoolRounding},
    {"mirror: one column off (genislik - x + 1)",
     10,
     6,
     steps,
     inputsOf(Effect::Mirror),
     PracticeLevel::PointEffect,
     {2, 3},
     AnswerForm::Source,
     [](const ImageWorkspace &w) {
         return std::array<int, 3>{int(w.genislik) - 2 + 1, 3, -1};
     },
     {7, 3, -1},
     0,
     PracticeSlip::FlipOffByOne},
    {"upside down: one row off (yukseklik - y - 1)",
     6,
     10,
     steps,
     inputsOf(Effect::UpsideDown),
     PracticeLevel::PointEffect,
     {2, 3},
     AnswerForm::Source,
     [](const ImageWorkspace &w) {
         return std::array<int, 3>{2, int(w.yukseklik) - 3 - 1, -1};
     },
     {2, 6, -1},
     0,
     PracticeSlip::FlipOffByOne},
    {"mirror: the pixel itself",
     10,
     6,
     steps,
     inputsOf(Effect::Mirror),
     PracticeLevel::PointEffect,
     {2, 3},
     AnswerForm::Source,
     [](const ImageWorkspace &) {
         return std::array<int, 3>{2, 3, -1};
     },
     {7, 3, -1},
     0,
     PracticeSlip::Unchanged},
    {"positive: over 255 left",
     4,
     4,
     bright,
     inputsOf(Effect::Positive, 20),
     PracticeLevel::PointEffect,
     {1, 1},
     AnswerForm::Channels,
     [](const ImageWorkspace &w) {
         return std::array<int, 3>{red(w, 1, 1) + 20, 120, 25};
     },
     {255, 120, 25},
     0,
     PracticeSlip::ClampForgotten},
    {"positive: under 0 left",
     4,
     4,
     bright,
     inputsOf(Effect::Positive, -30),
     PracticeLevel::PointEffect,
     {1, 1},
     AnswerForm::Channels,
     [](const ImageWorkspace &w) {
         return std::array<int, 3>{220, 70, w.kanal(1, 1, kBlue) - 30};
     },
     {220, 70, 0},
     2,
     PracticeSlip::ClampForgotten},
    {"positive: the sliders left out",
     4,
     4,
     bright,
     inputsOf(Effect::Positive, -30),
     PracticeLevel::PointEffect,
     {1, 1},
     AnswerForm::Channels,
     [](const ImageWorkspace &w) {
         return std::array<int, 3>{220, w.kanal(1, 1, kGreen), 0};
     },
     {220, 70, 0},
     1,
     PracticeSlip::SlidersLeftOut},
    {"negative: the pixel's own value",
     4,
     4,
     bright,
     inputsOf(Effect::Negative),
     PracticeLevel::OneChannel,
     {2, 1},
     AnswerForm::Channels,
     [](const ImageWorkspace &w) {
         return std::array<int, 3>{red(w, 2, 1), 155, 250};
     },
     {5, 155, 250},
     0,
     PracticeSlip::Unchanged},
    {"black and white: the mean rounded down",
     4,
     4,
     nearlyGrey,
     inputsOf(Effect::BlackWhite),
     PracticeLevel::ColoursAndDots,
     {1, 1},
     AnswerForm::Grey,
     [](const ImageWorkspace &w) {
         const int down = (red(w, 1, 1) + w.kanal(1, 1, kGreen) + w.kanal(1, 1, kBlue)) / 3;
         return std::array<int, 3>{down, down, down};
     },
     {11, 11, 11},
     0,
     PracticeSlip::MeanRounding},
    {"erosion: the neighbours' old values",
     8,
     8,
     steps,
     inputsOf(Effect::Erosion),
     PracticeLevel::ErosionOnePass,
     {3, 3},
     AnswerForm::Channels,
     [](const ImageWorkspace &w) {
         // Every neighbour as the import stored it, the renewed left and upper ones too.
         std::array<int, 3> old{};
         for (int c = 0; c < 3; ++c) {
             const int sum = w.kanal(4, 3, kRed + c) + w.kanal(2, 3, kRed + c) + w.kanal(3, 4, kRed + c) + w.kanal(3, 2, kRed + c);
             old[std::size_t(c)] = nearestEven(sum / 4.0);
         }
         return old;
     },
     // Here the renewed neighbours change the blue alone.
     {0, 0, 0},
     2,
     PracticeSlip::OldValues},
    {"erosion: the neighbours at distance 2 in pass 1",
     7,
     7,
     steps,
     inputsOf(Effect::Erosion),
     PracticeLevel::ErosionOnePass,
     {2, 2},
     AnswerForm::Channels,
     [](const ImageWorkspace &w) {
         // (0, 2) and (2, 0) lie in the margin, which holds 0; (4, 2) and (2, 4) are not renewed yet.
         std::array<int, 3> far{};
         for (int c = 0; c < 3; ++c)
             far[std::size_t(c)] = nearestEven((w.kanal(4, 2, kRed + c) + w.kanal(2, 4, kRed + c)) / 4.0);
         return far;
     },
     {0, 0, 0},
     0,
     PracticeSlip::NeighbourDistance},
    {"positive: a number no slip gives",
     4,
     4,
     bright,
     inputsOf(Effect::Positive, 20),
     PracticeLevel::PointEffect,
     {1, 1},
     AnswerForm::Channels,
     [](const ImageWorkspace &) {
         return std::array<int, 3>{17, 120, 25};
     },
     {255, 120, 25},
     0,
     std::nullopt},
};

} // namespace

// Each slip named where its wrong reading gives the answer, the numbers
// that are right marked right, and a number no reading gives called wrong.
TEST(PracticeSlips, EachWrongReadingIsNamedAtItsNumber)
{
    for (const SlipCase &c : kSlipCases) {
        SCOPED_TRACE(c.name);
        ImageWorkspace workspace;
        fillWorkspace(workspace, c.width, c.height, c.colour);
        const std::optional<PracticeQuestion> q = practiceQuestionAt(workspace, c.inputs, c.level, c.pixel, c.form);
        ASSERT_TRUE(q);
        // Erosion's answers come from its passes: the table's right answer is for the hand-made picture only.
        if (c.right != std::array<int, 3>{0, 0, 0}) {
            EXPECT_EQ(q->answer, c.right);
        }
        const std::array<int, 3> given = c.wrong(workspace);
        ASSERT_NE(given, q->answer) << "the wrong reading gives the right answer here";
        if (c.form != AnswerForm::Source) {
            ASSERT_NE(given[c.at], q->answer[c.at]) << "the case's number is right";
        }
        const PracticeCheck check = checkAnswer(*q, given);
        EXPECT_FALSE(check.right);
        const PracticeVerdict &verdict = check.numbers[c.at];
        EXPECT_TRUE(verdict.asked);
        EXPECT_FALSE(verdict.right);
        EXPECT_EQ(verdict.slip, c.slip);
        // The other numbers asked for: right where they are the answer's.
        for (std::size_t n = 0; n < 3; ++n)
            if (n != c.at && check.numbers[n].asked && c.form != AnswerForm::Source) {
                EXPECT_EQ(check.numbers[n].right, given[n] == q->answer[n]) << "number " << n;
                if (check.numbers[n].right) {
                    EXPECT_FALSE(check.numbers[n].slip);
                }
            }
        // The words say the slip, and which number was right.
        const QString words = checkWords(*q, check, given);
        EXPECT_TRUE(words.startsWith(QStringLiteral("Yanlış."))) << words.toStdString();
        if (c.slip) {
            EXPECT_TRUE(words.contains(slipExplanation(*c.slip, verdict.distance, q->pass))) << words.toStdString();
        }
        // The right answer names no slip.
        const PracticeCheck right = checkAnswer(*q, q->answer);
        EXPECT_TRUE(right.right);
        for (const PracticeVerdict &v : right.numbers)
            EXPECT_FALSE(v.slip);
    }
}

TEST(PracticeSlips, TheNeighbourDistanceSaysTheDistanceReadAndK)
{
    ImageWorkspace workspace;
    fillWorkspace(workspace, 7, 7, steps);
    const std::optional<PracticeQuestion> q = practiceQuestionAt(workspace, inputsOf(Effect::Erosion), PracticeLevel::ErosionOnePass,
                                                                 {2, 2}, AnswerForm::Channels);
    ASSERT_TRUE(q);
    std::array<int, 3> far{};
    for (int c = 0; c < 3; ++c)
        far[std::size_t(c)] = nearestEven((workspace.kanal(4, 2, kRed + c) + workspace.kanal(2, 4, kRed + c)) / 4.0);
    const PracticeCheck check = checkAnswer(*q, far);
    ASSERT_EQ(check.numbers[0].slip, PracticeSlip::NeighbourDistance);
    EXPECT_EQ(check.numbers[0].distance, 2);
    EXPECT_EQ(q->pass, 1);
    EXPECT_TRUE(checkWords(*q, check, far).contains(QStringLiteral("2 piksel uzaktan")));
    EXPECT_TRUE(checkWords(*q, check, far).contains(QStringLiteral("k = 1")));
}

namespace {

// The answer as a whole in a text: its numbers in a row, not inside
// another number. (A one-number answer may be a value the grid shows
// anyway; that it is never a result is what the "= ?" check holds.)
bool containsAnswer(const QString &text, const PracticeQuestion &q)
{
    if (q.form == AnswerForm::Channel || q.form == AnswerForm::Grey)
        return false;
    const QString answer = QRegularExpression::escape(answerText(q, q.answer));
    return text.contains(QRegularExpression(QStringLiteral("(?<![0-9])%1(?![0-9])").arg(answer)));
}

} // namespace

// For every effect at every level it is asked at, three seeds each: the
// first two hints never give the answer (the second leaves every result a
// "?"), the last one holds it.
TEST(PracticeHints, NoHintBeforeTheLastGivesTheAnswer)
{
    ImageWorkspace workspace;
    fillWithLeftovers(workspace, 40, 30);
    fillWorkspace(workspace, 24, 18, steps);
    const QRegularExpression aResult(QStringLiteral("=\\s*[−-]?[0-9]"));
    int asked = 0;
    for (int l = 0; l < kPracticeLevelCount; ++l)
        for (const Effect effect : effectsOfLevel(PracticeLevel(l)))
            for (const std::uint32_t seed : {3u, 17u, 101u}) {
                PracticeRandom random(seed);
                const std::optional<PracticeQuestion> q = practiceQuestion(workspace, effect, PracticeLevel(l), random);
                ASSERT_TRUE(q) << l << " " << describe(effect).fileWord;
                SCOPED_TRACE(std::string(describe(effect).fileWord) + " level " + std::to_string(l + 1) + " seed " + std::to_string(seed)
                             + ": " + answerText(*q, q->answer).toStdString());
                const QStringList hints = practiceHints(*q);
                ASSERT_EQ(hints.size(), 3);
                EXPECT_FALSE(containsAnswer(hints[0], *q)) << hints[0].toStdString();
                EXPECT_FALSE(containsAnswer(hints[1], *q)) << hints[1].toStdString();
                EXPECT_FALSE(hints[1].contains(aResult)) << hints[1].toStdString();
                EXPECT_TRUE(hints[1].contains(QLatin1Char('?')));
                // The pixel's own numbers are in the second hint: it is no second rule.
                EXPECT_NE(hints[1], hints[0]);
                // The whole working ends at the answer.
                if (q->form == AnswerForm::Source) {
                    EXPECT_TRUE(hints[2].contains(QStringLiteral("(%1, %2)").arg(q->answer[0]).arg(q->answer[1])))
                        << hints[2].toStdString();
                } else {
                    const std::size_t c = q->form == AnswerForm::Channel ? std::size_t(q->channel) : 0;
                    EXPECT_TRUE(hints[2].contains(QRegularExpression(QStringLiteral("(?<![0-9])%1(?![0-9])").arg(q->answer[c]))))
                        << hints[2].toStdString();
                }
                ++asked;
            }
    EXPECT_GE(asked, 3 * 11);
}

TEST(PracticeHints, TheLastHintCountsAsTheAnswerShown)
{
    ImageWorkspace workspace;
    fillWorkspace(workspace, 20, 15, steps);
    PracticeRound round(workspace, PracticeRound::numberFor(PracticeLevel::PointEffect, 7, 2));
    round.takeHint();
    round.takeHint();
    EXPECT_FALSE(round.record().answerShown());
    round.takeHint();
    EXPECT_TRUE(round.record().answerShown());
}

// A round played with a retry, hints, the answer shown and a skip, saved,
// and the file read back cell by cell; the round asked again from the file
// alone gives the same questions.
TEST(PracticeResults, ARoundIsReadBackFieldByFieldAndReplayedFromTheFileAlone)
{
    ImageWorkspace workspace;
    fillWorkspace(workspace, 20, 15, steps);
    const std::uint32_t number = PracticeRound::numberFor(PracticeLevel::PointEffect, 4321, 5);
    PracticeRound round(workspace, number);
    ASSERT_EQ(round.records().size(), 5u);
    round.name = "Şule Çağlar";
    round.pictureName = "manzara.jpg";
    const auto wrongOf = [](const PracticeQuestion &q) {
        std::array<int, 3> wrong = q.answer;
        wrong[0] += 1;
        return wrong;
    };
    // 1: right at once.
    round.check(round.question().answer);
    round.next();
    // 2: wrong, then right: a retry.
    const std::array<int, 3> firstTry = wrongOf(round.question());
    round.check(firstTry);
    round.check(round.question().answer);
    round.next();
    // 3: a hint, wrong, two more hints (the answer shown), right.
    round.takeHint();
    round.check(wrongOf(round.question()));
    round.takeHint();
    round.takeHint();
    round.check(round.question().answer);
    round.next();
    // 4: skipped.
    round.next();
    // 5: wrong, and on.
    round.check(wrongOf(round.question()));
    round.next();
    ASSERT_TRUE(round.finished());

    QTemporaryDir dir;
    const QDateTime when(QDate(2027, 1, 3), QTime(9, 15, 0));
    ASSERT_EQ(appendPracticeResults(dir.path(), round, when).error, QString());
    QFile file(QDir(dir.path()).filePath(kPracticeResultsFile));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A spreadsheet is told the file is UTF-8 (the decoding below drops the mark).
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBFtarih,"));
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 6);
    const QStringList header = lines[0].split(QLatin1Char(','));
    const auto cell = [&](int row, const char *name) {
        // Cells as a spreadsheet reads them: quoted where they hold a comma.
        QStringList cells;
        const QString &line = lines[row];
        QString current;
        bool quoted = false;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar ch = line[i];
            if (ch == u'"') {
                if (quoted && i + 1 < line.size() && line[i + 1] == u'"') {
                    current += u'"';
                    ++i;
                } else {
                    quoted = !quoted;
                }
            } else if (ch == u',' && !quoted) {
                cells << current;
                current.clear();
            } else {
                current += ch;
            }
        }
        cells << current;
        EXPECT_EQ(cells.size(), header.size());
        const qsizetype at = header.indexOf(QLatin1String(name));
        EXPECT_GE(at, 0) << name;
        return at >= 0 && at < cells.size() ? cells[at] : QString();
    };
    const QString hash = QStringLiteral("%1").arg(workspaceHash(workspace), 8, 16, QLatin1Char('0'));
    const char *const outcomes[] = {"ilk_denemede_dogru", "yeniden_denemeyle_dogru", "ipucuyla_dogru", "atlandi", "yanlis"};
    for (int r = 1; r <= 5; ++r) {
        SCOPED_TRACE(r);
        const PracticeQuestion &q = round.records()[std::size_t(r - 1)].question;
        EXPECT_EQ(cell(r, "tarih"), QStringLiteral("2027-01-03 09:15:00"));
        EXPECT_EQ(cell(r, "ad"), QStringLiteral("Şule Çağlar"));
        EXPECT_EQ(cell(r, "alistirma_no"), QString::number(number));
        EXPECT_EQ(cell(r, "resim"), QStringLiteral("manzara.jpg"));
        EXPECT_EQ(cell(r, "resim_ozeti"), hash);
        EXPECT_EQ(cell(r, "seviye"), QStringLiteral("2"));
        EXPECT_EQ(cell(r, "soru_sayisi"), QStringLiteral("5"));
        EXPECT_EQ(cell(r, "soru_no"), QString::number(r));
        EXPECT_EQ(cell(r, "piksel"), QStringLiteral("(%1, %2)").arg(q.pixel.x()).arg(q.pixel.y()));
        EXPECT_EQ(cell(r, "dogru_cevap"), answerText(q, q.answer));
        EXPECT_EQ(cell(r, "sonuc_kodu"), QLatin1String(outcomes[r - 1]));
        EXPECT_EQ(cell(r, "cevap_gosterildi"), r == 3 ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // Every attempt in order, with the hints seen before it.
    const auto answerOf = [&](int r, const std::array<int, 3> &a) { return answerText(round.records()[std::size_t(r - 1)].question, a); };
    EXPECT_EQ(cell(1, "denemeler"), answerOf(1, round.records()[0].question.answer) + QStringLiteral(" (0 ipucu)"));
    EXPECT_EQ(cell(2, "denemeler"), answerOf(2, firstTry) + QStringLiteral(" (0 ipucu); ") + answerOf(2, round.records()[1].question.answer)
                                        + QStringLiteral(" (0 ipucu)"));
    EXPECT_EQ(cell(3, "denemeler"), answerOf(3, wrongOf(round.records()[2].question)) + QStringLiteral(" (1 ipucu); ")
                                        + answerOf(3, round.records()[2].question.answer) + QStringLiteral(" (3 ipucu)"));
    EXPECT_EQ(cell(4, "denemeler"), QString());
    EXPECT_EQ(cell(4, "verilen_cevap"), QString());
    EXPECT_EQ(cell(3, "ipucu"), QStringLiteral("3"));
    EXPECT_EQ(cell(4, "sonuc"), QStringLiteral("atlandı"));
    EXPECT_EQ(cell(2, "sonuc"), QStringLiteral("yeniden denemeyle doğru"));
    EXPECT_EQ(cell(3, "sonuc"), QStringLiteral("ipucuyla doğru"));

    // The round again from the number in the file alone: the same questions, as many.
    const PracticeRound again(workspace, cell(1, "alistirma_no").toUInt());
    ASSERT_EQ(again.records().size(), std::size_t(cell(1, "soru_sayisi").toInt()));
    EXPECT_EQ(int(again.level()) + 1, cell(1, "seviye").toInt());
    for (int r = 1; r <= 5; ++r) {
        const PracticeQuestion &q = again.records()[std::size_t(r - 1)].question;
        EXPECT_EQ(QStringLiteral("(%1, %2)").arg(q.pixel.x()).arg(q.pixel.y()), cell(r, "piksel"));
        EXPECT_EQ(answerText(q, q.answer), cell(r, "dogru_cevap"));
        EXPECT_EQ(practiceSettingsText(q.inputs), cell(r, "ayarlar"));
    }
    EXPECT_EQ(QStringLiteral("%1").arg(again.pictureHash(), 8, 16, QLatin1Char('0')), cell(1, "resim_ozeti"));
}

TEST(PracticeResults, TheCountIsPartOfTheNumberAndAnOldNumberKeepsTheDefault)
{
    const struct
    {
        PracticeLevel level;
        std::uint32_t drawn;
        int count;
    } cases[] = {{PracticeLevel::OneChannel, 535, 3}, {PracticeLevel::ErosionDeep, 9999, 20}, {PracticeLevel::EdgeLines, 0, 1}};
    for (const auto &c : cases) {
        const std::uint32_t number = PracticeRound::numberFor(c.level, c.drawn, c.count);
        EXPECT_EQ(PracticeRound::levelOfNumber(number), c.level);
        EXPECT_EQ(PracticeRound::countOfNumber(number), c.count);
    }
    // Numbers of the rounds before, at most five digits: no count in them,
    // even where their digits would read as one.
    EXPECT_EQ(PracticeRound::countOfNumber(5351), std::nullopt);
    EXPECT_EQ(PracticeRound::countOfNumber(4711), std::nullopt);
    EXPECT_EQ(PracticeRound::countOfNumber(47114), std::nullopt);
    EXPECT_EQ(PracticeRound::countOfNumber(99999), std::nullopt);
    ImageWorkspace workspace;
    fillWorkspace(workspace, 20, 15, steps);
    EXPECT_EQ(PracticeRound(workspace, 5351).records().size(), std::size_t(PracticeRound::kDefaultCount));
    EXPECT_EQ(PracticeRound(workspace, 47114).records().size(), std::size_t(PracticeRound::kDefaultCount));
    EXPECT_EQ(PracticeRound(workspace, PracticeRound::numberFor(PracticeLevel::PointEffect, 535, 3)).records().size(), 3u);
}

// A results file of the older kind keeps its rows: written anew with the
// new header, each older row with its new cells empty, then the round.
TEST(PracticeResults, AnOlderFileIsCarriedOverWithItsRows)
{
    ImageWorkspace workspace;
    fillWorkspace(workspace, 20, 15, steps);
    PracticeRound round(workspace, PracticeRound::numberFor(PracticeLevel::PointEffect, 12, 1));
    round.check(round.question().answer);
    round.next();
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(kPracticeResultsFile);
    const QByteArray olderRow = "2026-12-23 09:00:00,Ali,4711,Pozitif,x,\"(1, 1)\",1,2,0,yanlış\n";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(olderPracticeResultsHeader() + olderRow);
    }
    const QDateTime when(QDate(2027, 1, 3), QTime(9, 0, 0));
    const PracticeResultsSave saved = appendPracticeResults(dir.path(), round, when);
    EXPECT_EQ(saved.error, QString());
    EXPECT_EQ(saved.leftOut, 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), practiceResultsHeader() + olderRow.chopped(1) + ",,,,,,,,,\n" + practiceResultLines(round, when));
}

namespace {

// The counter of a loop "For v = first To last" that lands on `at` last,
// rounded half to even as the drawing does; nothing when none does.
std::optional<double> lastCounterOn(double first, double last, int at)
{
    std::optional<double> found;
    for (double v = first; v <= last; v += 1)
        if (nearestEven(v) == at)
            found = v;
    return found;
}

} // namespace

// A depth with a fraction: the grid holds the cells the rule reads, where
// the counters' sums round to, and the values it shows there (the renewed
// one where it has one) give the answer by the rule.
TEST(PracticeSheets, AFractionalDepthsGridHoldsTheCellsTheRuleReads)
{
    ImageWorkspace workspace;
    fillWorkspace(workspace, 30, 26, steps);
    int asked = 0;
    for (const char *depth : {"1.5", "2.5"})
        for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
            RunInputs inputs = inputsOf(Effect::Erosion, 0, depth);
            PracticeRandom random(seed);
            drawSliders(inputs, random, 2);
            const std::optional<PracticeQuestion> q = practiceQuestion(workspace, Effect::Erosion, levelOf(Effect::Erosion, inputs), random,
                                                                       inputs);
            ASSERT_TRUE(q) << depth;
            SCOPED_TRACE(std::string(depth) + " at (" + std::to_string(q->pixel.x()) + ", " + std::to_string(q->pixel.y()) + ")");
            const double n = std::atof(depth);
            const int k = int(n);
            const std::optional<double> ax = lastCounterOn(n + 1, workspace.genislik - n, q->pixel.x());
            const std::optional<double> ay = lastCounterOn(n + 1, workspace.yukseklik - n, q->pixel.y());
            ASSERT_TRUE(ax && ay);
            const core::Point reads[4] = {{nearestEven(*ax + k), nearestEven(*ay)},
                                          {nearestEven(*ax - k), nearestEven(*ay)},
                                          {nearestEven(*ax), nearestEven(*ay + k)},
                                          {nearestEven(*ax), nearestEven(*ay - k)}};
            std::array<int, 3> sum{};
            for (const core::Point read : reads) {
                const auto cell = std::find_if(q->grid.begin(), q->grid.end(), [&](const PracticeCell &c) { return c.at == read; });
                ASSERT_NE(cell, q->grid.end()) << "(" << read.x() << ", " << read.y() << ") is not in the grid";
                EXPECT_TRUE(cell->read);
                const std::array<int, 3> value = cell->renewed ? *cell->renewed : cell->value;
                for (std::size_t c = 0; c < 3; ++c)
                    sum[c] += value[c];
            }
            // No cell the rule does not read is marked read.
            for (const PracticeCell &cell : q->grid)
                if (cell.read) {
                    EXPECT_TRUE(std::find(std::begin(reads), std::end(reads), cell.at) != std::end(reads));
                }
            const int shifts[3] = {q->inputs.brightness + q->inputs.redFilter, q->inputs.brightness + q->inputs.greenFilter,
                                   q->inputs.brightness + q->inputs.blueFilter};
            for (std::size_t c = 0; c < 3; ++c)
                EXPECT_EQ(std::clamp(nearestEven(sum[c] / 4.0) + shifts[c], 0, 255), q->answer[c]) << "channel " << c;
            // The grid on paper has a column and a row for each of those cells.
            const QString html = practiceGridHtml(*q);
            for (const core::Point read : reads) {
                EXPECT_TRUE(html.contains(QStringLiteral("<th>x=%1</th>").arg(read.x())));
                EXPECT_TRUE(html.contains(QStringLiteral("<th>y=%1</th>").arg(read.y())));
            }
            ++asked;
        }
    EXPECT_EQ(asked, 12);
}

// Erosion at a whole depth draws its question from its passes worked out
// once: the same pixel the run would give, and the same answer, grid,
// wrong readings and hints as the question asked the general way there.
TEST(PracticeSheets, AnErosionQuestionFromItsPassesIsTheQuestionOfTheRun)
{
    ImageWorkspace workspace;
    fillWithLeftovers(workspace, 60, 50);
    fillWorkspace(workspace, 41, 37, steps);
    for (const char *depth : {"1", "2", "3", "16"})
        for (const std::uint32_t seed : {11u, 12u, 13u}) {
            SCOPED_TRACE(std::string("depth ") + depth + " seed " + std::to_string(seed));
            RunInputs inputs = inputsOf(Effect::Erosion, 10, depth);
            inputs.redFilter = -20;
            PracticeRandom random(seed);
            const std::optional<PracticeQuestion> drawn = practiceQuestion(workspace, Effect::Erosion, levelOf(Effect::Erosion, inputs),
                                                                           random, inputs);
            ASSERT_TRUE(drawn);
            const std::optional<PracticeQuestion> general = practiceQuestionAt(workspace, inputs, drawn->level, drawn->pixel, drawn->form);
            ASSERT_TRUE(general) << "the run does not draw (" << drawn->pixel.x() << ", " << drawn->pixel.y() << ")";
            EXPECT_EQ(drawn->answer, general->answer);
            EXPECT_EQ(drawn->pass, general->pass);
            ASSERT_EQ(drawn->grid.size(), general->grid.size());
            for (std::size_t i = 0; i < drawn->grid.size(); ++i) {
                EXPECT_EQ(drawn->grid[i].at, general->grid[i].at);
                EXPECT_EQ(drawn->grid[i].value, general->grid[i].value);
                EXPECT_EQ(drawn->grid[i].renewed, general->grid[i].renewed);
                EXPECT_EQ(drawn->grid[i].read, general->grid[i].read);
            }
            ASSERT_EQ(drawn->slips.size(), general->slips.size());
            for (std::size_t i = 0; i < drawn->slips.size(); ++i) {
                EXPECT_EQ(drawn->slips[i].slip, general->slips[i].slip);
                EXPECT_EQ(drawn->slips[i].answer, general->slips[i].answer);
            }
            EXPECT_EQ(practiceHints(*drawn), practiceHints(*general));
        }
}

// The deepest erosion a picture takes is the last depth a question can be
// asked at: one deeper leaves no inner region, and no question.
TEST(PracticeSheets, TheDeepestErosionIsTheLastDepthAskedAt)
{
    const struct
    {
        int width, height;
    } sizes[] = {{4, 4}, {5, 9}, {9, 5}, {12, 30}, {31, 23}};
    for (const auto &size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        ImageWorkspace workspace;
        fillWorkspace(workspace, size.width, size.height, steps);
        const int deepest = deepestErosionFor(workspace);
        const auto asks = [&](int depth) {
            RunInputs inputs = inputsOf(Effect::Erosion, 0, std::to_string(depth).c_str());
            PracticeRandom random(1);
            return practiceQuestion(workspace, Effect::Erosion, levelOf(Effect::Erosion, inputs), random, inputs).has_value();
        };
        if (deepest >= 1) {
            EXPECT_TRUE(asks(deepest)) << deepest;
        }
        EXPECT_FALSE(asks(deepest + 1)) << deepest + 1;
    }
}
