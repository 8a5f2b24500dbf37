// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "effects/practice.h"

#include <string>
#include <cstdint>
#include <vector>

// A round of practice: a few questions of one level, each answered until
// it is right or the student goes on, and a score at the end. The round's
// number says it all: its last digit is the level (1..6), and the questions
// are drawn from the number, so that a teacher can ask the same round again
// on the same picture. The two digits before the level are the number of
// questions, so that the number alone asks the whole round again.

// How a question ended: right at the first answer without a hint, right
// after a hint, right after a wrong answer without a hint, left without an
// answer, or left after wrong answers.
enum class PracticeOutcome : std::uint8_t { RightFirstTime, RightAfterHint, RightAfterRetry, Skipped, Wrong };

// One answer checked: what was given, how many hints were seen before it,
// and the slips its wrong numbers were put down to.
struct PracticeAttempt
{
    std::array<int, 3> given{};
    int hintsBefore = 0;
    std::vector<PracticeSlip> slips;
};

// One question of a round and what the student made of it.
struct PracticeRecord
{
    PracticeQuestion question;
    std::array<int, 3> given{}; // the last answer checked
    int tries = 0;              // answers checked
    int hintsUsed = 0;
    bool right = false;
    std::vector<PracticeAttempt> attempts; // every answer checked, in order

    // The last hint is the whole working: once it is seen, the answer was shown.
    bool answerShown() const { return hintsUsed >= 3; }
    PracticeOutcome outcome() const;
};

class PracticeRound
{
public:
    static constexpr int kDefaultCount = 5;

    // The round of `number` on the picture in `workspace`; a number whose
    // last digit is no level is taken as level 1's. With `settings` (the
    // main window's effect and settings, as "İŞLE" reads them) every
    // question is about that effect with those settings, at its level.
    // Without `count`, the number's own count of questions (the default
    // for a number that carries none).
    PracticeRound(const ImageWorkspace &workspace, std::uint32_t number, std::optional<int> count = {},
                  const std::optional<RunInputs> &settings = {});

    static constexpr int kMostQuestions = 20;
    // A new round's number for `level` and `count` questions, from any
    // number the caller drew.
    static std::uint32_t numberFor(PracticeLevel level, std::uint32_t drawn, int count = kDefaultCount);
    static PracticeLevel levelOfNumber(std::uint32_t number);
    // The number of questions a number carries; nothing for one that carries none.
    static std::optional<int> countOfNumber(std::uint32_t number);

    std::uint32_t number() const { return number_; }
    PracticeLevel level() const { return level_; }
    int count() const { return count_; }
    std::string name; // UTF-8, as typed
    // The picture the round is about: its file's name, as the main window
    // imported it, and a short hash of its pixels as the workspace holds them.
    std::string pictureName; // UTF-8
    std::uint32_t pictureHash() const { return pictureHash_; }

    // The picture may be too small for the level: then the round has no
    // question, or fewer than were asked for.
    bool empty() const { return records_.empty(); }
    const std::vector<PracticeRecord> &records() const { return records_; }
    int current() const { return current_; }
    bool finished() const { return current_ >= int(records_.size()); }
    const PracticeQuestion &question() const { return records_[std::size_t(current_)].question; }
    const PracticeRecord &record() const { return records_[std::size_t(current_)]; }

    // The next hint of the current question taken: its number, 1 to 3 (the
    // words are practiceHints'), 0 once all three are given.
    int takeHint();
    // Checks an answer to the current question; a right one ends it.
    PracticeCheck check(const std::array<int, 3> &given);
    // Whether the current question is done with: answered right.
    bool answered() const { return !finished() && record().right; }
    // On to the next question; one not answered right counts as wrong.
    void next();

    // Right with hints counts both right after a hint and right after a retry.
    struct Score
    {
        int rightFirstTime = 0, rightWithHints = 0, wrong = 0;
        int rightAfterHint = 0, rightAfterRetry = 0, skipped = 0;
    };
    Score score() const;

private:
    std::uint32_t number_;
    PracticeLevel level_;
    int count_;
    std::uint32_t pictureHash_;
    std::vector<PracticeRecord> records_;
    int current_ = 0;
};

// A short hash of the picture the workspace holds: its extent and every
// stored channel value within it (FNV-1a).
std::uint32_t workspaceHash(const ImageWorkspace &workspace);
