// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/practiceround.h"

#include "workspace/pixelloop.h"
#include "workspace/workspace.h"

#include <algorithm>

// Runs a round of practice from one number: the constructor seeds a generator with it, draws the
// questions into records_ and hashes the picture. From then on current_ is the only position:
// takeHint and check write to the record there, and next moves past it. score asks outcome of the
// records already passed, so the result is derived from the stored attempts and hints and never
// kept apart from them.
PracticeOutcome PracticeRecord::outcome() const
{
    // Hints alone leave a question Skipped; one checked answer makes it Wrong.
    if (!right)
        return attempts.empty() && tries == 0 ? PracticeOutcome::Skipped : PracticeOutcome::Wrong;
    // The count is the one at the last answer, because takeHint still works after a right answer
    // and such a late hint must not change the outcome.
    const int hintsBefore = attempts.empty() ? hintsUsed : attempts.back().hintsBefore;
    if (hintsBefore > 0)
        return PracticeOutcome::RightAfterHint;
    return tries <= 1 ? PracticeOutcome::RightFirstTime : PracticeOutcome::RightAfterRetry;
}

std::uint32_t PracticeRound::numberFor(PracticeLevel level, std::uint32_t drawn, int count)
{
    // At least six digits: the numbers of the rounds before, which carried
    // no count, had at most five.
    const std::uint32_t questions = std::uint32_t(std::clamp(count, 1, kMostQuestions));
    // The drawn part is 100 to 9999, so the result stays within 32 bits. Drawn 12345 with 5
    // questions and a level of value 1: 2445 + 100 = 2545, then 254505, then 2545052.
    return ((100u + drawn % 9900u) * 100u + questions) * 10u + std::uint32_t(level) + 1u;
}

PracticeLevel PracticeRound::levelOfNumber(std::uint32_t number)
{
    const int digit = int(number % 10u);
    return digit >= 1 && digit <= kPracticeLevelCount ? PracticeLevel(digit - 1) : PracticeLevel::OneChannel;
}

std::optional<int> PracticeRound::countOfNumber(std::uint32_t number)
{
    if (number < 100000u)
        return std::nullopt;
    // 2545052 gives 254505, then 5. A count of 0 or above 20 is no count, and the constructor
    // falls back to its default.
    const int count = int(number / 10u % 100u);
    return count >= 1 && count <= kMostQuestions ? std::optional(count) : std::nullopt;
}

std::uint32_t workspaceHash(const ImageWorkspace &workspace)
{
    std::uint32_t hash = 2166136261u;
    // Takes the value's bytes lowest first by shifting, so the hash is the same on machines of
    // either byte order.
    const auto mix = [&](std::uint32_t v) {
        for (int byte = 0; byte < 4; ++byte) {
            hash ^= (v >> (8 * byte)) & 0xFFu;
            hash *= 16777619u;
        }
    };
    const int lastX = int(std::clamp(workspace.genislik, 0.0f, float(ImageWorkspace::kLastIndex)));
    const int lastY = int(std::clamp(workspace.yukseklik, 0.0f, float(ImageWorkspace::kLastIndex)));
    // The extent goes in first, so that equal runs of pixels in pictures of different shape hash
    // differently.
    mix(std::uint32_t(lastX));
    mix(std::uint32_t(lastY));
    forEachPixel(float(lastX), float(lastY), [&](int x, int y) {
        for (const int c : {kRed, kGreen, kBlue})
            mix(std::uint32_t(workspace.kanal(x, y, c)));
    });
    return hash;
}

PracticeRound::PracticeRound(const ImageWorkspace &workspace, std::uint32_t number, std::optional<int> count,
                             const std::optional<RunInputs> &settings)
    : number_(number),
      level_(settings ? levelOf(settings->effect, *settings) : levelOfNumber(number)),
      count_(count ? *count : countOfNumber(number).value_or(kDefaultCount)),
      pictureHash_(workspaceHash(workspace))
{
    // Effects and questions draw from this one generator in turn; another order or an extra draw
    // would change the round an existing number gives.
    PracticeRandom random(number);
    const std::vector<Effect> effects = settings ? std::vector<Effect>{settings->effect} : effectsOfLevel(level_);
    // An effect that asks nothing of this picture gives way to another of the level.
    for (int n = 0, misses = 0; n < count_ && misses < 4 * int(effects.size()); ++n) {
        const Effect effect = effects[std::size_t(random.below(int(effects.size())))];
        std::optional<PracticeQuestion> question = practiceQuestion(workspace, effect, level_, random, settings);
        if (!question) {
            // Misses add up over the whole round and are not reset by a success: with one effect,
            // the fourth ends the drawing. The step back in n undoes the loop's own step.
            ++misses;
            --n;
            continue;
        }
        PracticeRecord record;
        record.question = std::move(*question);
        records_.push_back(std::move(record));
    }
}

int PracticeRound::takeHint()
{
    if (finished())
        return 0;
    PracticeRecord &record = records_[std::size_t(current_)];
    if (record.hintsUsed >= kPracticeHintCount)
        return 0;
    return ++record.hintsUsed;
}

PracticeCheck PracticeRound::check(const std::array<int, 3> &given)
{
    // Nothing is recorded here, so a right answer can't be overwritten by a later one.
    if (finished() || answered())
        return {answered(), false};
    PracticeRecord &record = records_[std::size_t(current_)];
    const PracticeCheck check = checkAnswer(record.question, given);
    record.given = given;
    ++record.tries;
    record.right = check.right;
    // The slips are kept once each, in the order met: the same slip in three channels is one
    // entry.
    PracticeAttempt attempt{given, record.hintsUsed, {}};
    for (const PracticeVerdict &verdict : check.numbers)
        if (verdict.slip && std::find(attempt.slips.begin(), attempt.slips.end(), *verdict.slip) == attempt.slips.end())
            attempt.slips.push_back(*verdict.slip);
    record.attempts.push_back(std::move(attempt));
    return check;
}

void PracticeRound::next()
{
    if (!finished())
        ++current_;
}

PracticeRound::Score PracticeRound::score() const
{
    Score score;
    // The current question is not counted until next() leaves it, even if it is answered.
    for (int n = 0; n < current_ && n < int(records_.size()); ++n)
        switch (records_[std::size_t(n)].outcome()) {
        case PracticeOutcome::RightFirstTime:
            ++score.rightFirstTime;
            break;
        case PracticeOutcome::RightAfterHint:
            ++score.rightWithHints;
            ++score.rightAfterHint;
            break;
        case PracticeOutcome::RightAfterRetry:
            ++score.rightWithHints;
            ++score.rightAfterRetry;
            break;
        case PracticeOutcome::Skipped:
            ++score.skipped;
            break;
        case PracticeOutcome::Wrong:
            ++score.wrong;
            break;
        }
    return score;
}
