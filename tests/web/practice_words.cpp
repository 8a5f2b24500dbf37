// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
//
// The desktop's practice panel on one round, driven as a student drives it:
// the picture imported, the round's number typed and "Başla" pressed, then
// hints, answers checked and "Sonraki", each as the panel's buttons do it.
// Prints JSON: the question's right answer (from the round itself, which
// the test answers with), and after the start and after each step the
// panel's title, question, feedback, hints and end-of-round score as they stand. The page's
// practice must say the same.
// Usage: practice-words tr|en PICTURE NUMBER [hint | check=A[,B[,C]] | next] ...

#include "effects/practiceround.h"
#include "surface/picturefile.h"
#include "surface/picturesurface.h"
#include "surface/qtpicture.h"
#include "ui/language.h"
#include "ui/practicepanel.h"
#include "workspace/pictureimport.h"
#include "workspace/workspace.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const QStringList words = application.arguments();
    bool numbered = false;
    const std::uint32_t number = words.size() >= 4 ? words[3].toUInt(&numbered) : 0;
    if (!numbered || (words[1] != u"tr" && words[1] != u"en")) {
        std::fprintf(stderr, "usage: practice-words tr|en PICTURE NUMBER [hint | check=A,B,C | next] ...\n");
        return 2;
    }
    if (!useLanguage(words[1] == u"en" ? Language::English : Language::Turkish) && words[1] == u"en") {
        std::fprintf(stderr, "the English translation did not load\n");
        return 1;
    }
    const LoadedPicture loaded = loadPicture(words[2], toQSize(ImageWorkspace::kLargestPicture));
    if (!loaded.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(loaded.error));
        return 1;
    }
    PictureSurface picture1(0, 0, {true, true, PictureSurface::Border::FixedSingle});
    PictureSurface picture2(0, 0, {false, false, PictureSurface::Border::None});
    picture1.setPicture(toPicture(loaded.picture));
    auto workspace = std::make_unique<ImageWorkspace>();
    NoProgress progress;
    NoImportWindows windows;
    importPixels(picture1, picture2, progress, *workspace, windows);

    // The round's end saves its results: into a folder of its own, gone after.
    QTemporaryDir results;
    PracticePanel panel(
        *workspace, [&results] { return results.path(); }, [] { return RunInputs{}; });
    const auto find = [&panel]<typename Widget>(const char *name, Widget *) {
        Widget *found = panel.findChild<Widget *>(QString::fromLatin1(name));
        if (!found) {
            std::fprintf(stderr, "the panel has no %s\n", name);
            std::exit(1);
        }
        return found;
    };
    QLineEdit *numberBox = find("practiceNumber", static_cast<QLineEdit *>(nullptr));
    QLabel *title = find("practiceTitle", static_cast<QLabel *>(nullptr));
    QLabel *question = find("practiceQuestion", static_cast<QLabel *>(nullptr));
    QLabel *feedback = find("practiceFeedback", static_cast<QLabel *>(nullptr));
    QLabel *score = find("practiceScore", static_cast<QLabel *>(nullptr));
    QPlainTextEdit *hints = find("practiceHints", static_cast<QPlainTextEdit *>(nullptr));
    std::array<QSpinBox *, 3> answers{};
    for (int c = 0; c < 3; ++c)
        answers[std::size_t(c)] = find(QStringLiteral("practiceAnswer%1").arg(c).toLatin1().constData(), static_cast<QSpinBox *>(nullptr));

    // The same round, for its answers.
    const PracticeRound round(*workspace, number);
    QJsonArray rightAnswers;
    for (const PracticeRecord &record : round.records())
        rightAnswers.append(QJsonArray{record.question.answer[0], record.question.answer[1], record.question.answer[2]});

    QJsonArray seen;
    const auto look = [&] {
        seen.append(QJsonObject{{"title", title->text()},
                                {"question", question->text()},
                                {"feedback", feedback->text()},
                                {"hints", hints->toPlainText().trimmed()},
                                {"score", score->text()}});
    };
    numberBox->setText(QString::number(number));
    find("practiceStart", static_cast<QPushButton *>(nullptr))->click();
    look();
    for (qsizetype k = 4; k < words.size(); ++k) {
        if (words[k] == u"hint") {
            find("practiceHint", static_cast<QPushButton *>(nullptr))->click();
        } else if (words[k] == u"next") {
            find("practiceNext", static_cast<QPushButton *>(nullptr))->click();
        } else if (words[k].startsWith(u"check=")) {
            const QStringList given = words[k].mid(6).split(u',');
            for (qsizetype c = 0; c < given.size() && c < 3; ++c)
                answers[std::size_t(c)]->setValue(given[c].toInt());
            find("practiceCheck", static_cast<QPushButton *>(nullptr))->click();
        } else {
            std::fprintf(stderr, "no step %s\n", qPrintable(words[k]));
            return 2;
        }
        look();
    }
    const QJsonObject out{{"answers", rightAnswers}, {"seen", seen}};
    std::printf("%s\n", QJsonDocument(out).toJson(QJsonDocument::Compact).constData());
    return 0;
}
