// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/effectwords.h"
#include "effects/erosion.h"
#include "effects/leadingnumber.h"
#include "effects/practice.h"
#include "effects/practiceresults.h"
#include "effects/practiceround.h"
#include "effects/working.h"
#include "effects_fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// The pictures questions are asked about: a few pixels, one column, one
// row, a flat picture, and pictures over what a larger one left behind.
struct PracticePicture
{
    // Width and height count column 0 and row 0, which no question is ever asked about. "1 column"
    // is therefore 2 wide, leaving column 1, and "1 row" is 2 high, leaving row 1.
    const char *name;
    int width, height;
    bool leftovers;
    PackedColour (*colour)(int, int);
};
PackedColour flatColour(int, int)
{
    return packColour(120, 60, 200);
}
// Integer division gives blocks 3 wide and 2 high that alternate both ways. (0, 0) gives 0, dark;
// (3, 0) gives 1, light; (3, 2) gives 1 + 1 = 2, dark again. Neighbours at a block's edge differ
// strongly, which the erosion test below relies on.
PackedColour stripes(int x, int y)
{
    return (x / 3 + y / 2) % 2 ? packColour(250, 240, 230) : packColour(10, 30, 20);
}

const PracticePicture kPictures[] = {
    {"8x6 varied", 8, 6, false, variedColour},
    {"1 column", 2, 40, false, variedColour},
    {"1 row", 40, 2, true, variedColour},
    {"flat", 12, 9, false, flatColour},
    {"stripes over leftovers", 31, 23, true, stripes},
    {"varied over leftovers", 60, 45, true, variedColour},
};

void fill(ImageWorkspace &workspace, const PracticePicture &picture)
{
    // The leftovers go in first. The other way round they would overwrite the picture that is to
    // be asked about.
    if (picture.leftovers)
        fillWithLeftovers(workspace, 501, 501);
    fillWorkspace(workspace, picture.width, picture.height, picture.colour);
}

// What a normal run of `inputs` shows at (x, y): on the processed photo, or
// for black and white on the mean box, each the picture's size, over a
// background of its own.
PackedColour normalRunAt(const ImageWorkspace &workspace, const RunInputs &inputs, core::Point at, PackedColour back)
{
    // The workspace holds the last column and row, one less than the picture's size, hence the + 1
    // on both.
    const core::Size inner(int(workspace.genislik) + 1, int(workspace.yukseklik) + 1);
    PictureSurface picture2(inner.width(), inner.height(), {false, false, PictureSurface::Border::None}, back);
    // The windows get the same background as the surface, so an undrawn pixel shows `back`
    // whichever of the two is read below.
    QuietRunWindows windows(back, inner, PictureSurface::Border::None);
    processingRun(inputs, workspace, picture2, windows);
    return describe(inputs.effect).drawsOnBlackWhiteWindow ? windows.boxes[1]->Point(at.x(), at.y()) : picture2.Point(at.x(), at.y());
}

std::string traceOf(const PracticeQuestion &q)
{
    return describe(q.effect()).fileWord + std::string(" ") + practiceSettingsText(q.inputs).toStdString() + " at ("
           + std::to_string(q.pixel.x()) + ", " + std::to_string(q.pixel.y()) + ")";
}

} // namespace

// Goes through each picture, level, effect of the level and three seeds. Every question made is
// checked against an ordinary full run through normalRunAt, so the practice code's answer is never
// measured only against itself.
TEST(Practice, EveryAnswerIsWhatTheRunDrawsAtAPixelItDraws)
{
    // Counts the questions really made. Combinations without a question skip the checks, so the
    // count is tested at the end to keep the loop from passing on skipped cases.
    int asked = 0;
    for (const PracticePicture &picture : kPictures) {
        ImageWorkspace workspace;
        fill(workspace, picture);
        for (int l = 0; l < kPracticeLevelCount; ++l) {
            const PracticeLevel level = PracticeLevel(l);
            for (const Effect effect : effectsOfLevel(level))
                for (std::uint32_t seed : {1u, 4711u, 90210u}) {
                    SCOPED_TRACE(testing::Message() << picture.name << ", " << practiceLevelName(level).toStdString() << ", "
                                                    << describe(effect).fileWord << ", seed " << seed);
                    // A new generator for each combination, so a failure can be repeated from the
                    // seed in its trace alone, whatever ran before it.
                    PracticeRandom random(seed);
                    const std::optional<PracticeQuestion> question = practiceQuestion(workspace, effect, level, random);
                    // Without a question the default inputs stand in, so the empty optional is not
                    // read. The working is used only after the `continue` below.
                    const RunWorking working(question ? question->inputs : RunInputs{}, workspace);
                    if (!question) {
                        // Only a picture too narrow for the smallest dot or the shallowest
                        // depth asks nothing, or one a flip draws only into column or row 0.
                        const int narrowest = std::min(picture.width, picture.height);
                        // The limits say when having no question is acceptable. The 8 by 6 picture
                        // has a narrowest side of 6, which is below none of them (6, 4 or 3), so
                        // it must give a question for every effect at every level, deep erosion
                        // included.
                        if (effect == Effect::UpsideDown)
                            EXPECT_LT(picture.height, 3);
                        else if (effect == Effect::Mirror)
                            EXPECT_LT(picture.width, 3);
                        else if (effect == Effect::FrostedGlass || effect == Effect::Erosion)
                            EXPECT_LT(narrowest, level == PracticeLevel::ErosionDeep ? 6 : 4);
                        else
                            ADD_FAILURE() << "no question";
                        continue;
                    }
                    const PracticeQuestion &q = *question;
                    SCOPED_TRACE(traceOf(q));
                    ++asked;
                    EXPECT_EQ(q.effect(), effect);
                    const QStringList hints = practiceHints(q);
                    EXPECT_EQ(hints.size(), 3);
                    for (const QString &hint : hints)
                        EXPECT_FALSE(hint.isEmpty());
                    // A pixel of the picture, never column 0 or row 0, and one the run draws.
                    EXPECT_GE(q.pixel.x(), 1);
                    EXPECT_GE(q.pixel.y(), 1);
                    EXPECT_LE(q.pixel.x(), picture.width - 1);
                    EXPECT_LE(q.pixel.y(), picture.height - 1);
                    // Whether the pixel is drawn is checked twice: by what RunWorking reports
                    // here, and below by the run itself on two backgrounds.
                    const PixelWorking pixel = working.at(q.pixel.x(), q.pixel.y());
                    EXPECT_TRUE(pixel.drawn);
                    // A drawn pixel has the same colour over both backgrounds, while an undrawn
                    // one lets each background show through and the two results differ. One run
                    // alone could not tell a drawn pixel from a background of the same colour.
                    const PackedColour onBlack = normalRunAt(workspace, q.inputs, q.pixel, 0x00000000);
                    const PackedColour onGrey = normalRunAt(workspace, q.inputs, q.pixel, PictureSurface::kDefaultBackColour);
                    EXPECT_EQ(onBlack, onGrey) << "the pixel is not drawn";
                    switch (q.form) {
                    case AnswerForm::Channel:
                        EXPECT_EQ(level, PracticeLevel::OneChannel);
                        // A one-channel question still carries all three channels in its answer,
                        // so it goes on to the same comparison as a question about all three.
                        [[fallthrough]];
                    case AnswerForm::Channels:
                        EXPECT_EQ(packColour(q.answer[0], q.answer[1], q.answer[2]), onGrey);
                        break;
                    case AnswerForm::Grey:
                        EXPECT_EQ(packColour(q.answer[0], q.answer[1], q.answer[2]), onGrey);
                        // A grey answer is stored three times over, although checkAnswer is
                        // content with the first value alone, as the test of the answer forms
                        // shows.
                        EXPECT_EQ(q.answer[0], q.answer[1]);
                        EXPECT_EQ(q.answer[1], q.answer[2]);
                        break;
                    case AnswerForm::Source:
                        // The source's adjusted colour is what the run drew.
                        EXPECT_EQ(core::Point(q.answer[0], q.answer[1]), pixel.source);
                        EXPECT_EQ(q.answer[2], -1);
                        EXPECT_EQ(adjustedColour(runSettings(q.inputs), workspace, q.answer[0], q.answer[1]), onGrey);
                        break;
                    }
                    EXPECT_TRUE(checkAnswer(q, q.answer).right);
                    // The grid holds the pixel itself, with its stored values unless erosion's
                    // earlier passes renewed them.
                    const auto own = std::find_if(q.grid.begin(), q.grid.end(), [](const PracticeCell &c) { return c.own; });
                    // Stops here when no cell is marked as the pixel's own, since the next lines
                    // read through the iterator.
                    ASSERT_NE(own, q.grid.end());
                    EXPECT_EQ(own->at, q.pixel);
                    if (q.pass <= 1) {
                        EXPECT_EQ(own->value[0], workspace.kanal(q.pixel.x(), q.pixel.y(), kRed));
                    }
                    // Erosion's grid is no full square: it has five cells, the pixel and its four
                    // neighbours. The size must be asserted first because cells 1 to 4 are read by
                    // index.
                    if (effect == Effect::Erosion) {
                        // The last pass's four neighbours as the pass reads them give the answer.
                        ASSERT_EQ(q.grid.size(), 5u);
                        // Channel first, then neighbour, the layout erodedFrom takes. A cell's
                        // renewed value goes before its stored one, because the pass works in
                        // place and reads what is there by then.
                        int read[3][4];
                        for (int m = 0; m < 4; ++m)
                            for (int c = 0; c < 3; ++c)
                                read[c][m] = q.grid[std::size_t(m) + 1].renewed ? (*q.grid[std::size_t(m) + 1].renewed)[std::size_t(c)]
                                                                                : q.grid[std::size_t(m) + 1].value[std::size_t(c)];
                        // Works the answer out again from the grid alone, which shows that the
                        // numbers put before the student are enough to reach what the run drew.
                        const ErodedPixel eroded = erodedFrom(runSettings(q.inputs), read);
                        EXPECT_EQ(packColour(eroded.value[0], eroded.value[1], eroded.value[2]), onGrey);
                        // The question is about the last pass, so its pass number equals the depth
                        // in the erosion text. Depth 1 belongs to the one-pass level, 2 and above
                        // to the deep one.
                        EXPECT_EQ(q.pass, int(leadingNumber(q.inputs.erosionText)));
                        EXPECT_EQ(q.pass >= 2, level == PracticeLevel::ErosionDeep);
                    } else {
                        // Every other effect shows the full square around the pixel: radius 0
                        // gives 1 cell, radius 1 gives 3 * 3 = 9.
                        EXPECT_EQ(int(q.grid.size()), (2 * q.radius + 1) * (2 * q.radius + 1));
                    }
                }
        }
    }
    EXPECT_GT(asked, 100);
}

// Collects the effects of all levels and compares their number with the effect table, so an effect
// added to the table but to no level fails here.
TEST(Practice, EveryEffectHasALevelAndItsAnswerForm)
{
    std::set<Effect> asked;
    for (int l = 0; l < kPracticeLevelCount; ++l)
        for (const Effect effect : effectsOfLevel(PracticeLevel(l))) {
            // A set, because an effect may stand at more than one level and must count once.
            asked.insert(effect);
            RunInputs inputs;
            inputs.erosionText = "1";
            // The depth set above is 1, so levelOf cannot give ErosionDeep here; that level is
            // checked at the end with a depth of 2.
            if (PracticeLevel(l) != PracticeLevel::OneChannel && PracticeLevel(l) != PracticeLevel::ErosionDeep) {
                EXPECT_EQ(levelOf(effect, inputs), PracticeLevel(l)) << describe(effect).fileWord;
            }
        }
    EXPECT_EQ(asked.size(), effectTable().size());
    RunInputs deep;
    deep.erosionText = "2";
    EXPECT_EQ(levelOf(Effect::Erosion, deep), PracticeLevel::ErosionDeep);
}

// Generators a and b get the same calls in the same order and must agree at every step. Each round
// and its numbers can be asked again only as long as this holds.
TEST(Practice, TheSameSeedGivesTheSameNumbersAndEveryValueIsReached)
{
    PracticeRandom a(4711), b(4711), c(4712);
    std::vector<int> fromA, fromC;
    std::set<int> seen;
    // With 600 draws over six values, about 100 fall on each, so a value that never turns up
    // points to a wrong range and not to bad luck.
    for (int n = 0; n < 600; ++n) {
        const int v = a.below(6);
        EXPECT_EQ(v, b.below(6));
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 6);
        seen.insert(v);
        fromA.push_back(v);
        fromC.push_back(c.below(6));
        // between may give both its ends, unlike below, whose bound is left out: below(6) gives 0
        // to 5.
        const int w = a.between(-3, 3);
        EXPECT_EQ(w, b.between(-3, 3));
        EXPECT_TRUE(w >= -3 && w <= 3);
    }
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_NE(fromA, fromC);
    // The engine's words themselves: the standard fixes mt19937's 10000th
    // output for its default seed, so a number is the same on every machine.
    std::mt19937 engine;
    // Skipping 9999 outputs makes the next call the 10000th.
    engine.discard(9999);
    EXPECT_EQ(engine(), 4123659995u);
}

// The fault students make most at erosion: the pass works in place, and the
// left and upper neighbours already hold what this pass made of them.
TEST(Practice, AnErosionAnswerFromTheOldValuesIsRecognised)
{
    ImageWorkspace workspace;
    fillWorkspace(workspace, 14, 12, stripes);
    // Counts only the questions where the old values lead to another answer. Where both agree
    // there is no fault to recognise.
    int recognised = 0;
    for (const PracticeLevel level : {PracticeLevel::ErosionOnePass, PracticeLevel::ErosionDeep})
        for (std::uint32_t seed = 1; seed <= 30; ++seed) {
            PracticeRandom random(seed);
            const std::optional<PracticeQuestion> q = practiceQuestion(workspace, Effect::Erosion, level, random);
            // A picture of 14 by 12 is large enough for both erosion levels, so each seed must
            // give a question, and each erosion question must carry the answer the old values
            // would give.
            ASSERT_TRUE(q);
            ASSERT_TRUE(q->oldValuesAnswer);
            // Stands before the `continue` on purpose: the right answer must not be called a fault
            // even when the old values happen to give the same one.
            EXPECT_FALSE(checkAnswer(*q, q->answer).oldValuesFault);
            if (*q->oldValuesAnswer == q->answer)
                continue;
            const PracticeCheck check = checkAnswer(*q, *q->oldValuesAnswer);
            EXPECT_FALSE(check.right);
            EXPECT_TRUE(check.oldValuesFault);
            // Another wrong answer is just wrong.
            std::array<int, 3> other = *q->oldValuesAnswer;
            // Makes a wrong answer that is not the old values' one by changing red. With the
            // answer (10, 30, 20), old values of (250, 240, 230) become (10, 240, 230), and (10,
            // 240, 230) become (11, 240, 230).
            other[0] = other[0] == q->answer[0] ? other[0] + 1 : q->answer[0];
            // When only red differed, the change has produced the right answer: old values (250,
            // 30, 20) become (10, 30, 20). There is then nothing wrong to check.
            if (other != q->answer) {
                EXPECT_FALSE(checkAnswer(*q, other).oldValuesFault);
            }
            ++recognised;
        }
    EXPECT_GT(recognised, 5);
}

TEST(Practice, AnAnswerIsCheckedInTheFormItWasAskedIn)
{
    // The same stored answer is read under each form in turn; only the form and the channel change
    // from case to case.
    PracticeQuestion q;
    q.answer = {10, 20, 30};
    // The pairs show which entries count. Channel 1 looks at the second value only, so {0, 20, 0}
    // is right and {20, 21, 20} wrong. Grey looks at the first. Source takes column and row in
    // that order and ignores the third, so {10, 20, 7} is right and the swapped {20, 10, -1}
    // wrong.
    struct Case
    {
        AnswerForm form;
        int channel;
        std::array<int, 3> given;
        bool right;
    } cases[] = {
        {AnswerForm::Channels, 0, {10, 20, 30}, true}, {AnswerForm::Channels, 0, {10, 20, 31}, false},
        {AnswerForm::Channel, 1, {0, 20, 0}, true},    {AnswerForm::Channel, 1, {20, 21, 20}, false},
        {AnswerForm::Grey, 0, {10, 0, 0}, true},       {AnswerForm::Grey, 0, {11, 10, 10}, false},
        {AnswerForm::Source, 0, {10, 20, 7}, true},    {AnswerForm::Source, 0, {20, 10, -1}, false},
    };
    for (const Case &c : cases) {
        q.form = c.form;
        q.channel = c.channel;
        EXPECT_EQ(checkAnswer(q, c.given).right, c.right) << int(c.form) << " " << c.given[0] << "," << c.given[1];
    }
}

namespace {

// Settings are compared by the text shown for them, not field by field. The level is not part of
// the comparison; the round test checks it by itself.
bool sameQuestion(const PracticeQuestion &a, const PracticeQuestion &b)
{
    return a.effect() == b.effect() && practiceSettingsText(a.inputs) == practiceSettingsText(b.inputs) && a.pixel == b.pixel
           && a.answer == b.answer && a.form == b.form && a.channel == b.channel;
}

} // namespace

TEST(PracticeRound, ARoundIsAskedAgainFromItsNumber)
{
    ImageWorkspace workspace;
    fillWithLeftovers(workspace, 40, 30);
    for (int l = 0; l < kPracticeLevelCount; ++l) {
        const PracticeLevel level = PracticeLevel(l);
        // The level is part of the round's number: numberFor puts it in and levelOfNumber gets it
        // back, so a number alone is enough to ask a round again.
        const std::uint32_t number = PracticeRound::numberFor(level, 471 + std::uint32_t(l));
        EXPECT_EQ(PracticeRound::levelOfNumber(number), level);
        const PracticeRound first(workspace, number), again(workspace, number), other(workspace, number + 10);
        // These sizes are asserted because the loop below reads the rounds by the same index.
        ASSERT_EQ(first.records().size(), std::size_t(PracticeRound::kDefaultCount));
        ASSERT_EQ(again.records().size(), first.records().size());
        EXPECT_EQ(first.level(), level);
        // One differing question is enough. Two rounds may share single questions by chance, but
        // not all of them.
        bool differs = false;
        for (std::size_t n = 0; n < first.records().size(); ++n) {
            EXPECT_TRUE(sameQuestion(first.records()[n].question, again.records()[n].question)) << l << " question " << n;
            EXPECT_EQ(first.records()[n].question.level, level);
            differs = differs || !sameQuestion(first.records()[n].question, other.records()[n].question);
        }
        EXPECT_TRUE(differs) << "round " << number + 10 << " asks what round " << number << " asks";
    }
    // A longer round begins with the shorter one's questions.
    const PracticeRound shorter(workspace, 4712, 3), longer(workspace, 4712, 8);
    // A question may depend on the number and on the questions before it, but not on how many were
    // asked for. Using the count while drawing the questions would break this.
    ASSERT_EQ(longer.records().size(), 8u);
    for (std::size_t n = 0; n < 3; ++n)
        EXPECT_TRUE(sameQuestion(shorter.records()[n].question, longer.records()[n].question));
}

// Four questions, each brought to a different end: right at once, right after hints, right on a
// second try, and left wrong. The score and the records are read at the end.
TEST(PracticeRound, TheScoreCountsRightFirstTimeRightWithHintsAndWrong)
{
    ImageWorkspace workspace;
    fillWorkspace(workspace, 20, 15, variedColour);
    PracticeRound round(workspace, PracticeRound::numberFor(PracticeLevel::PointEffect, 99), 4);
    ASSERT_EQ(round.records().size(), 4u);
    // Changes an entry that the form really compares: the asked channel for a one-channel
    // question, otherwise the first, which counts in every other form. Changing the first value
    // when channel 1 is asked would leave the answer right.
    const auto wrongOf = [](const PracticeQuestion &q) {
        std::array<int, 3> wrong = q.answer;
        wrong[std::size_t(q.form == AnswerForm::Channel ? q.channel : 0)] += 1;
        return wrong;
    };
    // Right at once.
    EXPECT_TRUE(round.check(round.question().answer).right);
    // A right answer closes the question; a wrong one, as seen below, leaves it open for another
    // try.
    EXPECT_TRUE(round.answered());
    round.next();
    // Three hints, each different, then none; then right.
    QStringList hints;
    // takeHint gives the hint's number counted from 1, and 0 once none is left, while the list of
    // hints counts from 0, hence the - 1.
    for (int taken = round.takeHint(); taken > 0; taken = round.takeHint())
        hints << practiceHints(round.question()).value(taken - 1);
    EXPECT_EQ(hints.size(), 3);
    EXPECT_EQ(hints[0], effectRule(round.question().effect()));
    EXPECT_TRUE(round.check(round.question().answer).right);
    round.next();
    // Wrong, then right without a hint: right on a second try.
    EXPECT_FALSE(round.check(wrongOf(round.question())).right);
    EXPECT_FALSE(round.answered());
    EXPECT_TRUE(round.check(round.question().answer).right);
    round.next();
    // Wrong, and on.
    EXPECT_FALSE(round.check(wrongOf(round.question())).right);
    // next also moves on from a question that is still open, which then counts as wrong.
    round.next();
    EXPECT_TRUE(round.finished());
    const PracticeRound::Score score = round.score();
    EXPECT_EQ(score.rightFirstTime, 1);
    // Hints and a second try count alike: the second question used three hints, the third needed
    // two tries, and both land here. The three counts add up to the four questions.
    EXPECT_EQ(score.rightWithHints, 2);
    EXPECT_EQ(score.wrong, 1);
    EXPECT_EQ(round.records()[1].hintsUsed, 3);
    EXPECT_EQ(round.records()[2].tries, 2);
}

TEST(PracticeRound, ResultsAreAddedWholeAfterTheEarlierRounds)
{
    ImageWorkspace workspace;
    fillWorkspace(workspace, 20, 15, variedColour);
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(kPracticeResultsFile);
    // The time is handed in and not read from the clock, so the rows can be compared byte for
    // byte.
    const QDateTime when(QDate(2026, 12, 24), QTime(10, 30, 5));
    // Plays a whole round of three questions, each answered right. The name is set after the round
    // is made and has no part in choosing the questions.
    const auto play = [&](std::uint32_t number, const QString &name) {
        auto round = std::make_unique<PracticeRound>(workspace, number, 3);
        round->name = name.toStdString();
        while (!round->finished()) {
            round->check(round->question().answer);
            round->next();
        }
        return round;
    };
    const auto first = play(4711, QStringLiteral("Ayşe, \"Ay\" Yılmaz"));
    ASSERT_EQ(appendPracticeResults(dir.path(), *first, when).error, QString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray afterFirst = file.readAll();
    file.close();
    EXPECT_EQ(afterFirst, practiceResultsHeader() + practiceResultLines(*first, when));
    // One line end for the header and one for each of the three rows.
    EXPECT_EQ(afterFirst.count('\n'), 4);
    // The name holds a comma and quotes, so its cell is quoted and each quote inside it is
    // doubled.
    EXPECT_TRUE(afterFirst.contains("\"Ayşe, \"\"Ay\"\" Yılmaz\""));
    EXPECT_TRUE(afterFirst.contains(",4711,"));
    // The file opens with the UTF-8 byte order mark, by which spreadsheets recognise the encoding
    // and show the Turkish letters correctly. The order of the 19 columns is pinned here; later
    // tests count on that number.
    EXPECT_TRUE(afterFirst.startsWith("\xEF\xBB\xBF"
                                      "tarih,ad,alistirma_no,efekt,ayarlar,piksel,verilen_cevap,dogru_cevap,ipucu,sonuc,"
                                      "resim,resim_ozeti,seviye,soru_sayisi,soru_no,denemeler,sonuc_kodu,yanilgi,cevap_gosterildi\n"));

    const auto second = play(90212, QString());
    ASSERT_EQ(appendPracticeResults(dir.path(), *second, when).error, QString());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray afterSecond = file.readAll();
    file.close();
    // The second round adds its rows only: no second header, and the earlier bytes are unchanged.
    // That makes 4 + 3 = 7 line ends.
    EXPECT_EQ(afterSecond, afterFirst + practiceResultLines(*second, when));
    EXPECT_EQ(afterSecond.count('\n'), 7);
}

TEST(PracticeRound, AResultsFileThatCannotBeWrittenKeepsTheEarlierRounds)
{
    ImageWorkspace workspace;
    fillWorkspace(workspace, 20, 15, variedColour);
    PracticeRound round(workspace, 4711, 2);
    // Both questions are passed over without an answer, which finishes the round.
    round.next();
    round.next();
    const QDateTime when(QDate(2026, 12, 24), QTime(10, 30, 5));
    const QByteArray earlier = practiceResultsHeader() + "2026-12-23 09:00:00,Ali,4711,Pozitif,x,\"(1, 1)\",1,2,0,yanlış\n";

    // A link under the name: refused, the file it points to untouched.
    {
        QTemporaryDir dir;
        const QString elsewhere = QDir(dir.path()).filePath("elsewhere.csv");
        QFile target(elsewhere);
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        target.write(earlier);
        target.close();
        // On Unix this makes a symbolic link, so a writer that followed it would change a file
        // outside the name it was given.
        ASSERT_TRUE(QFile::link(elsewhere, QDir(dir.path()).filePath(kPracticeResultsFile)));
        EXPECT_NE(appendPracticeResults(dir.path(), round, when).error, QString());
        ASSERT_TRUE(target.open(QIODevice::ReadOnly));
        EXPECT_EQ(target.readAll(), earlier);
    }
    // A folder under the name, and a folder that is not there: said, nothing made.
    {
        QTemporaryDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkdir(kPracticeResultsFile));
        const QString error = appendPracticeResults(dir.path(), round, when).error;
        EXPECT_NE(error, QString());
        EXPECT_TRUE(QFileInfo(QDir(dir.path()).filePath(kPracticeResultsFile)).isDir());
        EXPECT_NE(appendPracticeResults(QDir(dir.path()).filePath("yok"), round, when).error, QString());
        // Only the folder made above is still there: the call did not create "yok" to have
        // somewhere to write.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{kPracticeResultsFile});
    }
}

namespace {

// A round of two questions, played, under `name`.
std::unique_ptr<PracticeRound> playedRound(const ImageWorkspace &workspace, std::uint32_t number, const QString &name)
{
    auto round = std::make_unique<PracticeRound>(workspace, number, 2);
    round->name = name.toStdString();
    // Ends because next steps past the last question. Each is answered right at the first try, so
    // a round's rows depend only on its number, name and time.
    while (!round->finished()) {
        round->check(round->question().answer);
        round->next();
    }
    return round;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // An unreadable file gives a text of its own and not empty bytes, so it cannot pass for an
    // empty file in a comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    // The file is closed as the function ends, so the bytes are on disk before the caller goes on.
    // The ASSERT macros return from this function only: the test is marked failed, but the caller
    // continues.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The records of a CSV text as a spreadsheet reads them: a quoted field runs
// on over commas and line breaks until its closing quote.
std::vector<QStringList> csvRecords(const QByteArray &bytes)
{
    const QString text = QString::fromUtf8(bytes);
    std::vector<QStringList> records;
    QStringList record;
    QString field;
    // `any` tells whether the current record has begun. It lets a last record without a line end
    // be kept, while a text that ends in a line end gives no extra empty record.
    bool quoted = false, any = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Two quotes inside a quoted field stand for one, and the second is skipped: "a""b"
            // reads as a"b. The length is tested before looking ahead, so a quote at the very end
            // closes the field.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"')
                field += c, ++i;
            else if (c == u'"')
                quoted = false;
            else
                field += c;
        } else if (c == u'"') {
            // A quote opens a quoted stretch anywhere in a field, not just at its start. Read this
            // way, a stray quote in the middle of a cell takes in the commas and rows after it,
            // which the test of broken lines looks out for.
            quoted = true;
            any = true;
        } else if (c == u',') {
            record << field;
            field.clear();
            any = true;
        } else if (c == u'\n') {
            // An empty line becomes a record with one empty field, so it shows up as a record of
            // the wrong length.
            record << field;
            records.push_back(record);
            record.clear();
            field.clear();
            any = false;
        } else {
            field += c;
            any = true;
        }
    }
    // A quote that is never closed takes the rest of the text into this one last record.
    if (any || quoted)
        records.push_back(record << field);
    return records;
}

} // namespace

// Two windows on one working folder: each saves its rounds while the other
// does, and every round of both is in the file, whole.
TEST(PracticeRound, TwoWindowsSavingAtOnceLoseNoRound)
{
    ImageWorkspace workspace;
    fillWorkspace(workspace, 20, 15, variedColour);
    QTemporaryDir dir;
    constexpr int kRounds = 100;
    const QDateTime start(QDate(2026, 12, 24), QTime(10, 0, 0));
    // Both rounds are played before the threads start, and each thread then works with its own, so
    // all they contend for is the results file.
    std::array<std::unique_ptr<PracticeRound>, 2> rounds{playedRound(workspace, 4711, QStringLiteral("pencere-1")),
                                                         playedRound(workspace, 4712, QStringLiteral("pencere-2"))};
    const std::size_t linesARound = rounds[0]->records().size();
    ASSERT_EQ(linesARound, 2u);
    // One counter for each thread, read only after both are joined, so no lock is needed.
    std::array<int, 2> failed{0, 0};
    std::vector<std::thread> windows;
    for (std::size_t w = 0; w < 2; ++w)
        windows.emplace_back([&, w] {
            // Each save is dated one second after the one before, so a round can be found again by
            // its window's name and its time.
            for (int n = 0; n < kRounds; ++n)
                if (!appendPracticeResults(dir.path(), *rounds[w], start.addSecs(n)).error.isEmpty())
                    ++failed[w];
        });
    for (std::thread &window : windows)
        window.join();
    EXPECT_EQ(failed, (std::array<int, 2>{0, 0}));
    const std::vector<QStringList> records = csvRecords(bytesOf(QDir(dir.path()).filePath(kPracticeResultsFile)));
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front().join(','), QString::fromUtf8(practiceResultsHeader()).trimmed());
    // The header and 2 windows * 100 rounds * 2 questions make 401 records.
    EXPECT_EQ(records.size(), 1 + 2 * kRounds * linesARound);
    // Each window's every round, each once.
    std::map<QString, int> seen;
    for (std::size_t r = 1; r < records.size(); ++r) {
        // Rows of two writers run into each other would give a record with another number of
        // cells.
        ASSERT_EQ(records[r].size(), 19) << records[r].join(',').toStdString();
        // The key is the name and the date, such as "pencere-1 2026-12-24 10:00:00". Each must
        // come up twice, once for each question of its round: fewer means a lost row, more a
        // doubled one.
        ++seen[records[r][1] + QLatin1Char(' ') + records[r][0]];
    }
    for (const QString &window : {QStringLiteral("pencere-1"), QStringLiteral("pencere-2")})
        for (int n = 0; n < kRounds; ++n)
            EXPECT_EQ(seen[window + QLatin1Char(' ') + start.addSecs(n).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))], int(linesARound))
                << window.toStdString() << " round " << n;
}

// A name a spreadsheet would take for a formula is written as text: an
// apostrophe before it, the cell quoted. Any other name as before.
TEST(PracticeRound, ANameASpreadsheetWouldTakeForAFormulaIsWrittenAsText)
{
    ImageWorkspace workspace;
    fillWorkspace(workspace, 20, 15, variedColour);
    const QDateTime when(QDate(2026, 12, 24), QTime(10, 30, 5));
    // The first character decides: =, +, -, @, a tab or a carriage return brings the apostrophe.
    // "Ali-Can =2" has such signs only further in and stays as it is, and "Ali, Veli" is quoted
    // for its comma but gets no apostrophe.
    const struct
    {
        QString name;
        QByteArray cell;
    } cases[] = {
        {QStringLiteral("=1+2;cmd"), "\"'=1+2;cmd\""},
        {QStringLiteral("+1+2"), "\"'+1+2\""},
        {QStringLiteral("-1+2"), "\"'-1+2\""},
        {QStringLiteral("@SUM(A1:A9)"), "\"'@SUM(A1:A9)\""},
        {QStringLiteral("\t=1"), "\"'\t=1\""},
        {QStringLiteral("\r=1"), "\"'\r=1\""},
        {QStringLiteral("=HYPERLINK(\"x\",\"y\")"), "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
        {QStringLiteral("Ayşe Yılmaz"), "Ayşe Yılmaz"},
        {QStringLiteral("Ali-Can =2"), "Ali-Can =2"},
        {QStringLiteral("Ali, Veli"), "\"Ali, Veli\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const auto round = playedRound(workspace, 4711, c.name);
        const QByteArray lines = practiceResultLines(*round, when);
        // The date before the cell and the round's number after it are part of the search, so the
        // cell must match whole, and it must do so in each row of the round.
        EXPECT_EQ(lines.count("2026-12-24 10:30:05," + c.cell + ",4711,"), qsizetype(round->records().size())) << lines.toStdString();
    }
}

// Bounded memory: a large file is not read whole into memory to add a round.
TEST(PracticeRound, ALargeResultsFileIsNotReadIntoMemory)
{
    ImageWorkspace workspace;
    fillWorkspace(workspace, 20, 15, variedColour);
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(kPracticeResultsFile);
    const auto round = playedRound(workspace, 4711, QStringLiteral("Ayşe"));
    const QDateTime when(QDate(2026, 12, 24), QTime(10, 30, 5));
    const QByteArray rows = practiceResultLines(*round, when);
    constexpr qint64 kSize = 40 << 20;
    {
        // The block closes the file, so everything is written before its size is taken.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(practiceResultsHeader()), practiceResultsHeader().size());
        QByteArray block;
        // The block is made of whole rows and written whole, so the file ends at a row's end.
        // Nothing is left out when the round is added, and the size at the end is exactly the old
        // one plus the new rows.
        while (block.size() < (1 << 20))
            block += rows;
        for (qint64 written = 0; written < kSize; written += block.size())
            ASSERT_EQ(file.write(block), block.size());
    }
    const qint64 before = QFileInfo(path).size();
    // The peak of this process's resident memory, from here on (Linux).
    const auto peakKilobytes = [] {
        // The line reads like "VmHWM:   12345 kB": the label's six characters go, and the first
        // word of the rest is the number in KB. Without the file or the line the result is -1, and
        // the test is skipped.
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return qint64(-1);
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').front().toLongLong();
        return qint64(-1);
    };
    // Writing 5 here makes Linux set the peak back to the present use. Otherwise an earlier,
    // higher peak could hide what adding the round takes.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    // The flush is needed because QFile buffers the byte; a refusal by the system may show only
    // then.
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1 || !clear.flush() || peakKilobytes() < 0)
        GTEST_SKIP() << "the peak of resident memory cannot be reset here";
    clear.close();
    const qint64 peakBefore = peakKilobytes();
    ASSERT_EQ(appendPracticeResults(dir.path(), *round, when).error, QString());
    const qint64 grown = peakKilobytes() - peakBefore;
    // 16 MB is well below the 40 MB of the file, so reading it whole would go over the limit, with
    // room left for ordinary buffers.
    EXPECT_LT(grown, 16 * 1024) << "KB more at the peak, for a file of " << (before >> 20) << " MB";
    EXPECT_EQ(QFileInfo(path).size(), before + rows.size());
}

// The file keeps its permissions and its group as rounds are added (also
// when it is written anew without its broken lines); a read-only file is
// not written, and the reason says so.
TEST(PracticeRound, TheResultsFileKeepsItsModeAndGroupAndAReadOnlyOneIsRefused)
{
    ImageWorkspace workspace;
    fillWorkspace(workspace, 20, 15, variedColour);
    const auto round = playedRound(workspace, 4711, QStringLiteral("Ayşe"));
    const QDateTime when(QDate(2026, 12, 24), QTime(10, 30, 5));
    const QByteArray earlier = practiceResultsHeader() + practiceResultLines(*round, when);
    // A group of the user's other than the one new files get, when there is one.
    gid_t group = ::getegid();
    // The first call only asks for the number of groups, the second fetches them. A failure gives
    // -1, which is taken as 0 and leaves the list empty.
    std::vector<gid_t> groups(std::size_t(std::max(0, ::getgroups(0, nullptr))));
    groups.resize(std::size_t(std::max(0, ::getgroups(int(groups.size()), groups.data()))));
    // Root may give a file to any group, so one more is offered in case root belongs to no second
    // group.
    if (::geteuid() == 0)
        groups.push_back(65534);
    // If no other group is found, the process's own stays, and the check below then shows only
    // that it does not change.
    for (const gid_t other : groups)
        if (other != ::getegid())
            group = other;
    const struct
    {
        const char *name;
        QByteArray before;
    } cases[] = {
        {"a whole file", earlier},
        {"a file with a broken line", earlier + "\"kaçak,alıntı\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(kPracticeResultsFile);
        writeBytes(path, c.before);
        // The system calls need the path in the encoding of the file system, not as a QString.
        const QByteArray file = QFile::encodeName(path);
        ASSERT_EQ(::chmod(file.constData(), 0640), 0);
        // An owner of -1 leaves the owner as it is, so only the group changes.
        ASSERT_EQ(::chown(file.constData(), uid_t(-1), group), 0);
        const PracticeResultsSave saved = appendPracticeResults(dir.path(), *round, when);
        EXPECT_EQ(saved.error, QString());
        struct stat status;
        ASSERT_EQ(::stat(file.constData(), &status), 0);
        // The mask drops the file's type from the mode and leaves the permission bits.
        EXPECT_EQ(status.st_mode & 07777, 0640u);
        EXPECT_EQ(status.st_gid, group);
        // Both cases end in the same bytes: the line with the open quote is gone, and the whole
        // rows stay in their order.
        EXPECT_EQ(bytesOf(path), earlier + practiceResultLines(*round, when));

        // Read-only: left as it is, and said.
        ASSERT_EQ(::chmod(file.constData(), 0444), 0);
        const QByteArray readOnly = bytesOf(path);
        const PracticeResultsSave refused = appendPracticeResults(dir.path(), *round, when);
        // Root can open even a file of mode 0444 for writing, and this test allows for running as
        // root, so the refusal cannot rest on a failed open alone. The message must hold the
        // Turkish words for "read-only".
        EXPECT_TRUE(refused.error.contains(QStringLiteral("salt okunur"))) << refused.error.toStdString();
        EXPECT_EQ(bytesOf(path), readOnly);
        ASSERT_EQ(::stat(file.constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0444u);
    }
}

// Lines that are no row of the file (broken by hand, or cut off by a crash
// as they were written) are left out and told; none of them can swallow the
// rows written after it, for any CSV reader.
TEST(PracticeRound, BrokenLinesAreLeftOutAndToldAndSwallowNoLaterRow)
{
    ImageWorkspace workspace;
    fillWorkspace(workspace, 20, 15, variedColour);
    const auto first = playedRound(workspace, 4711, QStringLiteral("Ali"));
    const auto added = playedRound(workspace, 4712, QStringLiteral("Ayşe"));
    const QDateTime when(QDate(2026, 12, 24), QTime(10, 30, 5));
    // The earlier rows are dated a day before the added ones, so old and new rows cannot be taken
    // for each other.
    const QByteArray header = practiceResultsHeader(), rows = practiceResultLines(*first, when.addDays(-1));
    // Finds the first pixel cell, which begins with a quote and a bracket, and keeps four
    // characters of it. Even the shortest such cell is longer, so its closing quote is always cut
    // off.
    const QByteArray cut = rows.left(rows.indexOf("\"(") + 4); // a row cut inside a quoted cell
    // The stray quote's line has 19 cells when split at its commas, so counting commas would not
    // show it as broken. The last row without its line end is complete: it is kept, gets its line
    // end back and counts as nothing left out.
    const struct
    {
        const char *name;
        QByteArray before;
        int leftOut;
        QByteArray kept; // the file before the new rows
    } cases[] = {
        {"an unterminated quote", header + rows + "2026-12-23 09:00:00,\"Ali,4711\n" + rows, 1, header + rows + rows},
        {"a stray quote", header + "x,y\"z,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17\n" + rows, 1, header + rows},
        {"too few cells", header + rows + "a,b,c\n", 1, header + rows},
        {"an empty line", header + "\n" + rows, 1, header + rows},
        {"a row cut off by a crash", header + rows + cut, 1, header + rows},
        {"two broken lines", header + "\"\n" + rows + "\"\n", 2, header + rows},
        {"a whole last row without its line end", header + rows.chopped(1), 0, header + rows},
        {"nothing broken", header + rows, 0, header + rows},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(kPracticeResultsFile);
        writeBytes(path, c.before);
        const PracticeResultsSave saved = appendPracticeResults(dir.path(), *added, when);
        EXPECT_EQ(saved.error, QString());
        EXPECT_EQ(saved.leftOut, c.leftOut);
        const QByteArray after = bytesOf(path);
        EXPECT_EQ(after, c.kept + practiceResultLines(*added, when));
        const std::vector<QStringList> records = csvRecords(after);
        // Each kept line is one record, so its line ends give the count. In the first case that is
        // 1 header + 4 rows, and the added round brings 2 more, 7 in all.
        EXPECT_EQ(records.size(), std::size_t(c.kept.count('\n') + added->records().size()));
        for (const QStringList &record : records)
            EXPECT_EQ(record.size(), 19) << record.join(',').toStdString();
    }
}

// The grid is what the screen and the sheet show: a cell for every position
// around the pixel, each cell of the question with its numbers, the result
// hidden.
TEST(Practice, TheGridShowsEveryCellOfTheQuestionAndHidesTheResult)
{
    ImageWorkspace workspace;
    fillWithLeftovers(workspace, 30, 20);
    for (int l = 0; l < kPracticeLevelCount; ++l)
        for (const Effect effect : effectsOfLevel(PracticeLevel(l))) {
            PracticeRandom random(7);
            const std::optional<PracticeQuestion> q = practiceQuestion(workspace, effect, PracticeLevel(l), random);
            // At 30 by 20 every effect of every level must have a question, so an empty one is a
            // failure here, unlike in the test over the small pictures.
            ASSERT_TRUE(q);
            SCOPED_TRACE(traceOf(*q));
            const QString html = practiceGridHtml(*q);
            // Erosion's grid: the pixel's column and row and those at distance k.
            const int side = effect == Effect::Erosion ? 3 : 2 * q->radius + 1;
            EXPECT_EQ(html.count(QStringLiteral("<td")), side * side);
            // One row more than the square's side: the extra one has no td cells, as the count
            // above shows.
            EXPECT_EQ(html.count(QStringLiteral("<tr>")), side + 1);
            EXPECT_EQ(html.count(QStringLiteral("class=\"own\"")), 1);
            // The question mark stands for the hidden result, so there must be exactly one in the
            // whole grid.
            EXPECT_EQ(html.count(QStringLiteral("?")), 1);
            for (const PracticeCell &cell : q->grid) {
                EXPECT_TRUE(html.contains(QStringLiteral("R %1<br>G %2<br>B %3").arg(cell.value[0]).arg(cell.value[1]).arg(cell.value[2])));
                // A cell renewed earlier in the pass shows both its values, the stored and the new
                // one, since the student has to choose the one the pass reads.
                if (cell.renewed) {
                    EXPECT_TRUE(html.contains(
                        QStringLiteral("%1 %2 %3</i>").arg((*cell.renewed)[0]).arg((*cell.renewed)[1]).arg((*cell.renewed)[2])));
                }
            }
            EXPECT_FALSE(practiceQuestionText(*q).isEmpty());
        }
}

// With inputs handed in, the round's number decides only which pixels are asked about; effect and
// settings stay as given. The level follows from them: erosion with a depth of 2 is the deep
// level.
TEST(PracticeRound, TheMainWindowsEffectAndSettingsAreEveryQuestions)
{
    ImageWorkspace workspace;
    fillWithLeftovers(workspace, 30, 24);
    RunInputs inputs;
    inputs.effect = Effect::Erosion;
    inputs.erosionText = "2";
    // Brightness and blue filter are moved off zero so that the settings text has something to
    // lose if a question did not take them over.
    inputs.brightness = 30;
    inputs.blueFilter = -40;
    const PracticeRound round(workspace, 4711, 4, inputs);
    EXPECT_EQ(round.level(), PracticeLevel::ErosionDeep);
    ASSERT_EQ(round.records().size(), 4u);
    for (const PracticeRecord &record : round.records()) {
        EXPECT_EQ(record.question.effect(), Effect::Erosion);
        EXPECT_EQ(practiceSettingsText(record.question.inputs), practiceSettingsText(inputs));
        EXPECT_EQ(record.question.pass, 2);
    }
}
