// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

#include "effects/effects.h"
#include "ui/photolayout.h"
#include "workspace/import.h"

#include <QMainWindow>
#include <array>
#include <optional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QScrollBar;
class QSlider;
class PictureBox;
class PracticePanel;
class PixelPanel;
class LaboratoryPanel;
class Lesson;
class QTabWidget;
class QToolButton;
class Windows;

// Form1, the main window: the original photo beside the processed one, and
// below them every input of a run and the eight buttons.
class MainWindow : public QMainWindow, public RunWindowSteps
{
    Q_OBJECT
public:
    explicit MainWindow(Windows &windows);
    ~MainWindow() override;

    // A short notice at the bottom of the window that blocks nothing.
    void notice(const QString &text);
    // A picture picked in the file selection window: the original photo shows
    // it, not yet imported, with `note` at the bottom (empty clears it).
    void showLoadedPicture(const QImage &picture, const QString &fileName, const QString &note);
    // "Geri Dön": the import of the original photo into the workspace, with
    // `progress` and `steps` for the file selection window's part.
    ImportOutcome importOriginalPhoto(ProgressIndicator &progress, ImportWindowSteps &steps);
    // Whether "Geri Dön" is being shown step by step.
    bool importingSlowly() const;
    // A picture was picked since the last import: the workspace does not hold it yet.
    bool hasPictureWaitingForImport() const { return pictureWaiting_; }
    // The effect chosen by the option buttons.
    Effect selectedEffect() const;
    // The option button of an effect.
    QRadioButton *optionButton(Effect effect) const;
    // What a run reads from the controls.
    RunInputs runInputs() const;

    // The name Ctrl+S proposes: the imported picture's name, then `what` (by
    // default the last run's effect), as in "manzara-negatif.bmp".
    QString proposedSaveName(const QString &what = QString()) const;

    // The button handlers.
    void command1Click(); // İŞL&E
    void command2Click(); // Çı&kış
    void command3Click(); // &Adres
    void command4Click(); // &Değerleri İptal Et
    void command5Click(); // Değiştir
    void command6Click(); // İlk Değerler
    void command7Click(); // Yeni Görüntüyü Kaydet
    void command8Click(); // Sıfırla

    // What the processing run does to windows.
    void showMessage(const char *text, const char *title) override;
    void setMosaicText(const std::string &text) override;
    void refreshMainWindow() override;
    BlackWhiteBoxes showBlackWhiteWindow() override;

    QLabel *Label1, *Label2, *Label4, *Label5, *Label6, *Label7, *Label8;
    PictureBox *Picture1, *Picture2;
    QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Command8;
    QGroupBox *Frame1, *Frame2;
    QRadioButton *Option1, *Option2, *Option3, *Option4, *Option5, *Option6, *Option7, *Option8, *Option9;
    QLineEdit *Text1, *Text2, *Text3, *Text4;
    QScrollBar *HScroll1, *HScroll2, *HScroll3, *HScroll4;
    PixelPanel *pixelPanel;
    // The four sliders' values as numbers, HScroll1 first.
    std::array<QLabel *, 4> sliderValues{};

    // The photos' view, the same for both: a zoom (kFitZoom fits them to the
    // room the window has), a choice of the value written inside the pixels
    // at large zooms, and scroll bars that move both photos together. Where
    // they go is worked out by layOutPhotos.
    static constexpr double kZoomSteps[] = {kFitZoom, 1, 2, 4, 8, 16, 32, 64};
    double zoomChoice() const { return zoomChoice_; }
    // The zoom the photos are shown at: the choice, or the fit to the room.
    double shownZoom() const;
    void setZoomChoice(double zoom);
    void zoomIn();
    void zoomOut();
    QComboBox *zoomBox, *valueBox;
    // Before and after: side by side, split in the processed photo's box, or their difference.
    QComboBox *compareBox;
    QSlider *splitSlider;
    QScrollBar *photosHorizontal, *photosVertical;

    // The lesson panel beside the photos: the lens on a pinned pixel with
    // slow motion under it, and the histograms, its two pages. It opens when a
    // pixel is pinned, or from its button in the status bar.
    QTabWidget *sidePanel;
    QToolButton *sidePanelButton;
    // "Bir piksele tıklayın: ...": in the status bar until the panel is
    // first opened, at this start or an earlier one; null from then on.
    QLabel *lessonHint;
    // "Yardım" (F1): the user's guide.
    QToolButton *helpButton;
    void showSidePanel(bool shown);
    Lesson &lesson() { return *lesson_; }
    const Lesson &lesson() const { return *lesson_; }
    // The laboratory's page of the lesson panel ("Deney").
    LaboratoryPanel *laboratoryPanel() const { return laboratoryPanel_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildPhotos();
    void buildEffects();
    void buildSliders();
    void buildButtons();
    void setTabOrder();
    // The accessible names of the controls whose captions do not name them.
    void nameControls();
    void buildPhotoView();
    void buildSidePanel();
    // "Yardım" on the status bar, and what every control does in its tooltip.
    void buildHelp();
    void addReleaseKey();
    // After a run drawn at once whose result is nearly one colour: the
    // sample picture made for its effect, suggested on the status bar.
    void suggestSampleAfter(Effect effect);
    // Whether the lesson panel was opened at an earlier start, or this one.
    static bool lessonPanelOpenedBefore();
    // What the layout is worked out from now.
    PhotoLayoutSizes layoutSizes() const;
    void layOutAroundPhotos();
    // The zoom `picture` takes in the room the photos have now: fitted when
    // it does not fit at 1:1, 1:1 again when a fit chosen for it is no longer needed.
    void fitToRoom(QSize picture);
    void photoHovered(QPoint at, bool overProcessed);
    // "Geri Dön" done at once, also at the end of one shown slowly.
    ImportOutcome importAtOnce(ProgressIndicator &progress, ImportWindowSteps &steps);

    Windows &windows_;
    QScrollArea *scroll_;
    bool pictureWaiting_ = false;
    QString pickedName_, importedName_;
    std::optional<Effect> lastRunEffect_;
    double zoomChoice_ = 1.0;
    bool fittedForRoom_ = false; // the fit was chosen for a picture too large for 1:1
    QWidget *canvas_;
    // Everything below the photos, with its design position, moved down
    // together when a photo needs the room.
    std::vector<std::pair<QWidget *, QPoint>> belowPhotos_;
    // The option buttons in the order of their options: the nine of the
    // design, then one for each effect a test build registers.
    std::vector<QRadioButton *> options_;
    // The design places the layout starts from, as the window was built.
    PhotoLayoutSizes design_;
    bool sidePanelShown_ = false;
    // A pin is about to open the panel: the photos keep the room
    // they have, until the user zooms, resizes the window, picks another
    // picture or closes the panel.
    void keepPhotosForPin();
    std::optional<PhotoLayoutSizes::Kept> kept_;
    Lesson *lesson_;
    LaboratoryPanel *laboratoryPanel_ = nullptr;
    PracticePanel *practice_ = nullptr;
};
