// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "effects/practiceresults.h"
#include "effects/practiceround.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <QPoint>

class ImageWorkspace;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// "Alıştırma" in the lesson panel: a round of questions about the picture
// in the workspace. The student picks a level (or types a round's number
// to take it again), answers each question in its boxes, asks for hints,
// and sees the score at the end; the round's lines go to the teacher's file
// in the working folder. Every number comes from the practice round.
class PracticePanel : public QWidget
{
    Q_OBJECT
public:
    // `resultsFolder` gives the folder the results file is written in,
    // `mainWindowInputs` the effect and settings the main window shows.
    PracticePanel(const ImageWorkspace &workspace, std::function<QString()> resultsFolder, std::function<RunInputs()> mainWindowInputs,
                  QWidget *parent = nullptr);
    ~PracticePanel() override;

    const PracticeRound *round() const { return round_.get(); }

    // Whether a round has questions left.
    bool roundInProgress() const;
    // Before a new picture takes the old one's place: with a round in
    // progress, asks whether to end it (over `parent`) and ends it when
    // told to, its answers so far written to the results file. False when
    // the student stays in the round.
    bool newPictureMayEndRound(QWidget *parent);
    // The picture now in the workspace, by its file's name: a round still
    // open is ended, and the rounds after name it.
    void pictureImported(const QString &fileName);

signals:
    // The pixel the question on screen is about, for the photos to mark;
    // nothing between rounds.
    void pixelAsked(std::optional<QPoint> at);

private:
    void startClick();
    void checkClick();
    void hintClick();
    void nextClick();
    void showQuestion();
    void showEnd();
    // Ends the round before its last question, saying why.
    void endRound(const QString &why);
    QString saveResults();

    const ImageWorkspace &workspace_;
    std::function<QString()> resultsFolder_;
    std::function<RunInputs()> mainWindowInputs_;
    std::unique_ptr<PracticeRound> round_;
    QString pictureName_;

    // The round's settings, put away while a question is asked: the table

    // and the boxes take the room in a short panel.

    QWidget *setup_ = nullptr;

    QComboBox *level_;
    QCheckBox *mainWindowSettings_;
    QSpinBox *count_;
    QLineEdit *name_, *number_;
    QPushButton *start_;
    QLabel *title_, *question_, *grid_, *feedback_, *score_;
    std::array<QLabel *, 3> answerLabels_;
    std::array<QSpinBox *, 3> answers_;
    QPushButton *check_, *hint_, *next_;
    QPlainTextEdit *hints_;
};
