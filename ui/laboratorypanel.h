// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "effects/laboratory.h"
#include "ui/lenspanel.h"

#include <QPoint>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <variant>

class PictureBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The laboratory's page of the lesson panel ("Deney"): a grid of weights
// with its presets, divisor, offset and absolute switch, a second grid,
// the median, noise from a number shown here, a threshold rule; "Uygula"
// draws into the processed photo, and the pinned pixel's working is
// written under the controls. The handlers read the controls and call the
// laboratory; the numbers all come from it.
class LaboratoryPanel : public QWidget
{
    Q_OBJECT
public:
    LaboratoryPanel(const ImageWorkspace &workspace, PictureBox &original, PictureBox &processed, QWidget *parent = nullptr);

    // What the controls ask for, or why it cannot be drawn.
    // The run the controls ask for, or why they cannot be drawn.
    std::variant<LaboratoryRun, QString> requestedRun() const;
    // Whether the laboratory reads the noisy picture.
    bool noisy() const { return noiseOn_; }
    // A new picture was imported: the noise is taken away, the last draw forgotten.
    void pictureImported();
    // An effect drew into the processed photo: the laboratory's draw is gone.
    void forget();
    // The working of pixel `at` of the laboratory's last draw, under the controls.
    void showPixel(std::optional<QPoint> at);
    // The lens's view of pixel `at` of the last draw: its working, the
    // picture it read, the operation in one line; nothing before a draw.
    std::optional<LensSources::Laboratory> lensAt(QPoint at) const;
    // Asked before each draw: true when it draws the laboratory itself
    // (slow motion); the page then leaves the box alone.
    std::function<bool(const LaboratorySettings &, const LaboratoryPicture &)> drawsItself;

    // The controls, for the window's tests to drive.
    QComboBox *operation;                // Izgara, Ortanca, Eşik
    QComboBox *gridSize;                 // 3 × 3, 5 × 5
    std::array<QLineEdit *, 25> weights; // row by row
    QComboBox *preset;
    QLabel *presetLine;
    QLineEdit *divisor, *offset;
    QCheckBox *absolute;
    QCheckBox *secondGridOn;
    QComboBox *secondGrid;                     // a preset of the same size, to fill it
    std::array<QLineEdit *, 25> secondWeights; // the second grid's, row by row
    QComboBox *combine;                        // kök, toplam
    QComboBox *medianSize;
    QLineEdit *noisePercent, *seed;
    QPushButton *newSeed, *addNoise, *removeNoise;
    QLineEdit *rule;
    QCheckBox *ruleOnGrid;
    QPushButton *apply;
    QLabel *message;
    QPlainTextEdit *working;

signals:
    // The processed photo holds the laboratory's result.
    void drawn();

private:
    void applyClick();
    void presetChosen(int index);
    void secondPresetChosen(int index);
    void gridSizeChanged();
    void operationChanged();
    void weightsEdited();
    void addNoiseClick();
    void removeNoiseClick();
    void newSeedClick();
    // The original photo shows the picture the laboratory reads.
    void showInput();
    void fillGrid(const LaboratoryGrid &grid);
    void fillPresets(QComboBox *box, int size);

    const ImageWorkspace &workspace_;
    PictureBox &original_, &processed_;
    QWidget *secondBoxes_ = nullptr;
    bool noiseOn_ = false;
    double noiseShownPercent_ = 0;
    std::uint64_t noiseShownSeed_ = 0;
    // The last draw and the picture it read, for the working of a pixel.
    std::optional<LaboratoryRun> lastRun_;
    LaboratoryPicture lastPicture_;
};
