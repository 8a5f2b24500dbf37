// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/practiceround.h"

#include "surface/picturefile.h"
#include "surface/workingfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A field of the file, quoted when it holds a comma, a quote or a line break.
QByteArray field(const QString &text)
{
    // Works on the UTF-8 bytes: the comma, quote and line breaks are single ASCII bytes that never
    // occur inside a multi-byte character, so Turkish letters pass through untouched.
    QByteArray bytes = text.toUtf8();
    if (bytes.contains(',') || bytes.contains('"') || bytes.contains('\n') || bytes.contains('\r')) {
        // Inner quotes are doubled before the outer pair goes on; the other way round, the outer
        // pair would be doubled too. The text a"b becomes "a""b".
        bytes.replace("\"", "\"\"");
        bytes = '"' + bytes + '"';
    }
    return bytes;
}

QString outcomeText(PracticeOutcome outcome)
{
    switch (outcome) {
    case PracticeOutcome::RightFirstTime:
        return QCoreApplication::translate("Practice", "ilk denemede doğru");
    case PracticeOutcome::RightWithHints:
        return QCoreApplication::translate("Practice", "ipucuyla ya da yeniden denemeyle doğru");
    case PracticeOutcome::Wrong:
        return QCoreApplication::translate("Practice", "yanlış");
    }
    return QString();
}

} // namespace

// A question never tried and one tried without success both count as wrong. A first try that is
// right after one hint is RightWithHints, as is a right second try without hints.
PracticeOutcome PracticeRecord::outcome() const
{
    if (!right)
        return PracticeOutcome::Wrong;
    return tries == 1 && hintsUsed == 0 ? PracticeOutcome::RightFirstTime : PracticeOutcome::RightWithHints;
}

std::uint32_t PracticeRound::numberFor(PracticeLevel level, std::uint32_t drawn)
{
    // Keeps the last five decimal digits of `drawn` and appends the level as a digit from 1. With
    // drawn 1234567 and EdgeLines (3), 34567 * 10 + 3 + 1 gives 345674, which levelOfNumber()
    // turns back into EdgeLines. The result stays below 1000000, so nothing overflows.
    return (drawn % 100000u) * 10u + std::uint32_t(level) + 1u;
}

PracticeLevel PracticeRound::levelOfNumber(std::uint32_t number)
{
    // Digits 1 to 6 map to enum values 0 to 5; 0, 7, 8 and 9 fall back to OneChannel.
    const int digit = int(number % 10u);
    return digit >= 1 && digit <= kPracticeLevelCount ? PracticeLevel(digit - 1) : PracticeLevel::OneChannel;
}

// With `settings` the level comes from them and not from the number's last digit, so level() and
// levelOfNumber(number()) may differ. The number still seeds the draws.
PracticeRound::PracticeRound(const ImageWorkspace &workspace, std::uint32_t number, int count,
                             const std::optional<RunInputs> &settings)
    : number_(number), level_(settings ? levelOf(settings->effect, *settings) : levelOfNumber(number))
{
    // One generator serves the whole round: each turn draws the effect first, then the question's
    // own numbers. Changing the order or count of draws changes the questions that an already
    // noted number gives.
    PracticeRandom random(number);
    const std::vector<Effect> effects = settings ? std::vector<Effect>{settings->effect} : effectsOfLevel(level_);
    // An effect that asks nothing of this picture gives way to another of the level.
    for (int n = 0, misses = 0; n < count && misses < 4 * int(effects.size()); ++n) {
        const Effect effect = effects[std::size_t(random.below(int(effects.size())))];
        std::optional<PracticeQuestion> question = practiceQuestion(workspace, effect, level_, random, settings);
        if (!question) {
            // Misses add up over the whole round and are not reset by a success. With three
            // effects the twelfth miss ends the loop, with one effect the fourth, and the round
            // keeps the questions found so far. Taking `n` back lets the same place be drawn
            // again.
            ++misses;
            --n;
            continue;
        }
        records_.push_back({std::move(*question)});
    }
}

QString PracticeRound::takeHint()
{
    // After the last question `current_` equals the size of `records_`, so this test must come
    // before the indexing.
    if (finished())
        return QString();
    PracticeRecord &record = records_[std::size_t(current_)];
    if (record.hintsUsed >= record.question.hints.size())
        return QString();
    // Returns the hint at the old count and then raises the count, which outcome() reads later.
    return record.question.hints[record.hintsUsed++];
}

PracticeCheck PracticeRound::check(const std::array<int, 3> &given)
{
    // An answer after the right one is reported as right without being compared or counted, so
    // `tries` and `given` stay as they were. In a finished round the result is not right.
    if (finished() || answered())
        return {answered(), false};
    PracticeRecord &record = records_[std::size_t(current_)];
    const PracticeCheck check = checkAnswer(record.question, given);
    record.given = given;
    ++record.tries;
    record.right = check.right;
    return check;
}

void PracticeRound::next()
{
    // Stops one past the last record, the position finished() recognises; further calls change
    // nothing.
    if (!finished())
        ++current_;
}

PracticeRound::Score PracticeRound::score() const
{
    Score score;
    // Counts the questions already left through next(). The current one is not in the score yet,
    // even when it is answered right.
    for (int n = 0; n < current_ && n < int(records_.size()); ++n)
        switch (records_[std::size_t(n)].outcome()) {
        case PracticeOutcome::RightFirstTime:
            ++score.rightFirstTime;
            break;
        case PracticeOutcome::RightWithHints:
            ++score.rightWithHints;
            break;
        case PracticeOutcome::Wrong:
            ++score.wrong;
            break;
        }
    return score;
}

QString answerText(const PracticeQuestion &question, const std::array<int, 3> &answer)
{
    switch (question.form) {
    case AnswerForm::Channel:
        return QString::number(answer[std::size_t(question.channel)]);
    case AnswerForm::Grey:
        return QString::number(answer[0]);
    case AnswerForm::Source:
        return QStringLiteral("(%1, %2)").arg(answer[0]).arg(answer[1]);
    case AnswerForm::Channels:
        break;
    }
    // Three channels land here after the switch, as red, green, blue.
    return QStringLiteral("%1, %2, %3").arg(answer[0]).arg(answer[1]).arg(answer[2]);
}

QByteArray practiceResultsHeader()
{
    // The ten columns stand in the same order as `fields` in practiceResultLines(); a change to
    // one needs the same change to the other.
    return "tarih,ad,alistirma_no,efekt,ayarlar,piksel,verilen_cevap,dogru_cevap,ipucu,sonuc\n";
}

QByteArray practiceResultLines(const PracticeRound &round, const QDateTime &when)
{
    QByteArray lines;
    const QString date = when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Like score(), takes just the questions passed with next(), so a round broken off midway
    // gives fewer lines.
    for (int n = 0; n < round.current() && n < int(round.records().size()); ++n) {
        const PracticeRecord &record = round.records()[std::size_t(n)];
        const PracticeQuestion &q = record.question;
        QString effect = effectCaption(q.effect());
        if (q.form == AnswerForm::Channel)
            effect += QStringLiteral(" (%1)").arg(QStringList{QCoreApplication::translate("Practice", "kırmızı"),
                                                             QCoreApplication::translate("Practice", "yeşil"),
                                                             QCoreApplication::translate("Practice", "mavi")}[q.channel]);
        // The given answer is left blank when nothing was tried, because the zeros `given` starts
        // with would read as a real answer.
        const QList<QString> fields = {date,
                                       round.name,
                                       QString::number(round.number()),
                                       effect,
                                       practiceSettingsText(q.inputs),
                                       QStringLiteral("(%1, %2)").arg(q.pixel.x()).arg(q.pixel.y()),
                                       record.tries > 0 ? answerText(q, record.given) : QString(),
                                       answerText(q, q.answer),
                                       QString::number(record.hintsUsed),
                                       outcomeText(record.outcome())};
        QByteArrayList line;
        for (const QString &text : fields)
            line << field(text);
        // Texts such as "(3, 7)" hold a comma, and field() has quoted them by now, so the join
        // keeps ten columns.
        lines += line.join(',') + '\n';
    }
    return lines;
}

QString appendPracticeResults(const QString &folder, const PracticeRound &round, const QDateTime &when)
{
    const QString path = QDir(folder).filePath(QString::fromLatin1(kPracticeResultsFile));
    // Done before the path is opened or read; a non-empty result is the reason and goes straight
    // back to the caller.
    const QString special = notAPlainFile(path);
    if (!special.isEmpty())
        return special;
    QByteArray text;
    if (QFileInfo::exists(path)) {
        // The earlier rounds are written again whole, or nothing is written.
        QFile old(path);
        if (!old.open(QIODevice::ReadOnly))
            return QCoreApplication::translate("Practice", "“%1” okunamadı (%2); sonuçlar yazılmadı.")
                .arg(QString::fromLatin1(kPracticeResultsFile), old.errorString());
        text = old.readAll();
        // readAll() can return part of the file when reading fails, and that part would then
        // replace the whole. The error state is therefore checked apart from the text.
        if (old.error() != QFileDevice::NoError)
            return QCoreApplication::translate("Practice", "“%1” okunamadı (%2); sonuçlar yazılmadı.")
                .arg(QString::fromLatin1(kPracticeResultsFile), old.errorString());
        // Without this, the first new line would run on from an unfinished last line.
        if (!text.isEmpty() && !text.endsWith('\n'))
            text += '\n';
    }
    // Covers both a file that does not exist yet and one that exists with no bytes, so the header
    // is written once.
    if (text.isEmpty())
        text = practiceResultsHeader();
    text += practiceResultLines(round, when);
    // Saves no pictures, just the one text, which holds the old lines and the new ones together.
    const QString error = savePictures({}, "bmp", {TextToSave{text, nativePath(path)}});
    if (!error.isEmpty())
        return QCoreApplication::translate("Practice", "Sonuçlar “%1” dosyasına yazılamadı: %2 Önceki turların sonuçları olduğu gibi duruyor.")
            .arg(QString::fromLatin1(kPracticeResultsFile), error);
    return QString();
}
