// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
//
// What the page calls in the image core, compiled to WebAssembly: the import
// of a picture the browser has decoded (its pixels as red, green, blue,
// alpha bytes, row after row from the top-left), the digit strings of one
// colour for the lens, and the run of an effect on what was imported. All of
// it is the program's own core: its workspace, its picture boxes, its import
// and its processing run, so that the page draws what the desktop draws.
// The page reads the workspace's planes and the boxes' pixels through the
// exported cells.

#include "web/core_api.h"

#include "effects/effect.h"
#include "effects/effects.h"
#include "effects/practice.h"
#include "effects/practiceround.h"
#include "effects/effectwords.h"
#include "effects/practicewords.h"
#include "effects/slowmotion.h"
#include "effects/working.h"
#include "effects/workingwords.h"
#include "surface/picturesurface.h"
#include "workspace/digits.h"
#include "workspace/pictureimport.h"
#include "workspace/workspace.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Kept in the WebAssembly for the page's calls; natively (the benchmark) an
// ordinary function.
#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#else
#define EMSCRIPTEN_KEEPALIVE
#endif

namespace {

// The main window's two photos and the workspace between them, made once.
struct Lesson
{
    std::unique_ptr<ImageWorkspace> workspace = std::make_unique<ImageWorkspace>();
    // The original photo takes the picture's size inside its border, the
    // processed one the same size, as the main window's boxes do.
    PictureSurface picture1{0, 0, {true, true, PictureSurface::Border::FixedSingle}};
    PictureSurface picture2{0, 0, {false, false, PictureSurface::Border::None}};
    int width = 0, height = 0;
    // What the last run drew: the processed photo, or the black and white
    // window's five boxes; each as red, green, blue, alpha bytes.
    std::vector<std::vector<std::uint8_t>> drawn;
    // The last run's inputs, which the lens's working explains.
    std::optional<RunInputs> ran;
};

Lesson &lesson()
{
    static Lesson *made = new Lesson;
    return *made;
}

// The black and white window without a window: five boxes the picture's size.
class PageWindows : public NoImportWindows, public RunWindowSteps
{
public:
    PageWindows(int width, int height) : width_(width), height_(height) {}
    void showMessage(const char *, const char *) override { message = true; }
    void setMosaicText(const std::string &) override {}
    void refreshMainWindow() override {}
    BlackWhiteBoxes showBlackWhiteWindow() override
    {
        for (auto &box : boxes)
            box = std::make_unique<PictureSurface>(width_, height_, PictureSurface::Settings{false, false, PictureSurface::Border::None});
        return {boxes[0].get(), boxes[1].get(), boxes[2].get(), boxes[3].get(), boxes[4].get()};
    }

    std::array<std::unique_ptr<PictureSurface>, 5> boxes;
    bool message = false;

private:
    int width_, height_;
};

// The part (0, 0, width, height) of a box's picture as bytes for a canvas.
std::vector<std::uint8_t> canvasBytes(const core::Picture &picture, int width, int height)
{
    std::vector<std::uint8_t> bytes(std::size_t(width) * std::size_t(height) * 4, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t *p = &bytes[4 * (std::size_t(y) * std::size_t(width) + std::size_t(x))];
            const bool inside = x < picture.width() && y < picture.height();
            const core::Pixel pixel = inside ? picture.pixel(x, y) : 0;
            p[0] = std::uint8_t(core::redOfPixel(pixel));
            p[1] = std::uint8_t(core::greenOfPixel(pixel));
            p[2] = std::uint8_t(core::blueOfPixel(pixel));
            p[3] = 255;
        }
    return bytes;
}

// The main window's sliders, HScroll1 to HScroll4, reach from one to the other.
constexpr int kSliderLowest = -255;
constexpr int kSliderHighest = 255;

// A run in slow motion: its inputs, the processed photo and the windows it
// was made with, which its steps are drawn from while they are handed out.
struct SlowEffect
{
    RunInputs inputs;
    std::unique_ptr<PictureSurface> picture2;
    std::unique_ptr<PageWindows> windows;
    std::unique_ptr<StepSource> steps;
    // The last part handed out: six numbers a step (see nextSlowSteps).
    std::vector<std::int32_t> part;
};
std::unique_ptr<SlowEffect> slowEffect;

// A run in slow motion keeps at most this many steps at once: erosion's
// deepest runs on the largest picture draw more than the page would show.
constexpr std::size_t kMostSlowSteps = 50'000'000;

RunInputs runInputs(int option, const char *mosaic, int brightness, int red, int green, int blue, const char *lower, const char *upper,
                    const char *erosion)
{
    RunInputs inputs;
    inputs.effect = *effectOfOption(option);
    inputs.mosaicText = mosaic;
    inputs.brightness = brightness;
    inputs.redFilter = red;
    inputs.greenFilter = green;
    inputs.blueFilter = blue;
    inputs.lowerText = lower;
    inputs.upperText = upper;
    inputs.erosionText = erosion;
    return inputs;
}

// The lens's text of the last colour asked for, the last working, and the catalogue.
std::string splitText;
std::string workingText;
std::string catalogue;

void addJsonString(std::string &out, const char *text)
{
    out += '"';
    for (const char *c = text; *c; ++c) {
        if (*c == '\n') {
            out += "\\n";
            continue;
        }
        if (*c == '"' || *c == '\\')
            out += '\\';
        out += *c;
    }
    out += '"';
}
void addJsonString(std::string &out, const QString &text)
{
    addJsonString(out, text.toStdString().c_str());
}

// The practice round on the page, and the last texts it handed out.
std::unique_ptr<PracticeRound> practiceRound;
std::string practiceText;

// The practice panel's own words (its context in the translation file).
QString panelWords(const char *text)
{
    return QCoreApplication::translate("PracticePanel", text);
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int importPixels(const std::uint8_t *pixels, int width, int height)
{
    if (width < 1 || height < 1 || width > ImageWorkspace::kSize || height > ImageWorkspace::kSize)
        return 0;
    Lesson &at = lesson();
    core::Picture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint8_t *p = pixels + 4 * (std::size_t(y) * std::size_t(width) + std::size_t(x));
            picture.setPixel(x, y, core::opaquePixel(p[0], p[1], p[2]));
        }
    // A fresh workspace, as the batch program starts each picture with.
    at.workspace = std::make_unique<ImageWorkspace>();
    at.picture1.setPicture(std::move(picture));
    at.width = width;
    at.height = height;
    at.drawn.clear();
    at.ran.reset();
    slowEffect.reset();
    // A round asks about the picture it began on: a new import ends it.
    practiceRound.reset();
    NoProgress progress;
    NoImportWindows windows;
    ::importPixels(at.picture1, at.picture2, progress, *at.workspace, windows);
    return 1;
}

EMSCRIPTEN_KEEPALIVE int extentWidth()
{
    return int(lesson().workspace->genislik);
}
EMSCRIPTEN_KEEPALIVE int extentHeight()
{
    return int(lesson().workspace->yukseklik);
}
EMSCRIPTEN_KEEPALIVE const std::int32_t *renkCells()
{
    return lesson().workspace->renkColumn(0);
}
EMSCRIPTEN_KEEPALIVE const std::int32_t *kanalCells()
{
    return lesson().workspace->kanalColumn(0);
}

EMSCRIPTEN_KEEPALIVE const char *colourSplitText(std::int32_t colour)
{
    const std::optional<ColourSplit> split = splitColour(colour);
    splitText.clear();
    if (split)
        splitText = split->digits + ' ' + split->blue + ' ' + split->green + ' ' + split->red + ' ' + std::to_string(split->redValue) + ' '
                    + std::to_string(split->greenValue) + ' ' + std::to_string(split->blueValue);
    return splitText.c_str();
}

EMSCRIPTEN_KEEPALIVE const char *effectCatalogue()
{
    if (!catalogue.empty())
        return catalogue.c_str();
    catalogue = "{\"sliders\":[" + std::to_string(kSliderLowest) + "," + std::to_string(kSliderHighest) + "],\"effects\":[";
    bool first = true;
    for (const EffectDescription &effect : effectTable()) {
        if (effect.option > kEffectCount)
            break;
        if (!first)
            catalogue += ',';
        first = false;
        catalogue += "{\"option\":" + std::to_string(effect.option) + ",\"caption\":";
        addJsonString(catalogue, effect.caption);
        catalogue += ",\"rule\":";
        addJsonString(catalogue, effect.rule);
        catalogue += ",\"fileWord\":";
        addJsonString(catalogue, effect.fileWord);
        catalogue += ",\"settings\":" + std::to_string(effect.settings);
        catalogue += std::string(",\"blackWhite\":") + (effect.drawsOnBlackWhiteWindow ? "true" : "false") + "}";
    }
    catalogue += "],\"defaults\":{";
    const RunInputs defaults;
    catalogue += "\"mosaic\":";
    addJsonString(catalogue, defaults.mosaicText.c_str());
    catalogue += ",\"lower\":";
    addJsonString(catalogue, defaults.lowerText.c_str());
    catalogue += ",\"upper\":";
    addJsonString(catalogue, defaults.upperText.c_str());
    catalogue += ",\"erosion\":";
    addJsonString(catalogue, defaults.erosionText.c_str());
    catalogue += "}}";
    return catalogue.c_str();
}

EMSCRIPTEN_KEEPALIVE int runEffect(int option, const char *mosaic, int brightness, int red, int green, int blue, const char *lower,
                                   const char *upper, const char *erosion)
{
    Lesson &at = lesson();
    const std::optional<Effect> effect = effectOfOption(option);
    if (!effect || at.width < 1)
        return -1;
    const RunInputs inputs = runInputs(option, mosaic, brightness, red, green, blue, lower, upper, erosion);
    // Each run draws on the processed photo as the import left it, blank.
    PictureSurface picture2(at.picture2);
    PageWindows windows(at.width, at.height);
    processingRun(inputs, *at.workspace, DrawTarget(picture2), windows);
    at.ran = inputs;
    at.drawn.clear();
    if (windows.boxes[0])
        for (const auto &box : windows.boxes)
            at.drawn.push_back(canvasBytes(box->shownImage(), at.width, at.height));
    else
        at.drawn.push_back(canvasBytes(picture2.shownImage(), at.width, at.height));
    return int(at.drawn.size()) | (windows.message ? 16 : 0);
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t *drawnPixels(int k)
{
    const Lesson &at = lesson();
    return k >= 0 && std::size_t(k) < at.drawn.size() ? at.drawn[std::size_t(k)].data() : nullptr;
}

EMSCRIPTEN_KEEPALIVE int startSlowRun(int option, const char *mosaic, int brightness, int red, int green, int blue, const char *lower,
                                      const char *upper, const char *erosion)
{
    Lesson &at = lesson();
    slowEffect.reset();
    if (!effectOfOption(option) || at.width < 1)
        return -1;
    auto slow = std::make_unique<SlowEffect>();
    slow->inputs = runInputs(option, mosaic, brightness, red, green, blue, lower, upper, erosion);
    slow->picture2 = std::make_unique<PictureSurface>(at.picture2);
    slow->windows = std::make_unique<PageWindows>(at.width, at.height);
    slow->steps = processingRunSteps(slow->inputs, *at.workspace, *slow->picture2, *slow->windows, kMostSlowSteps);
    if (!slow->steps)
        return -1;
    const bool message = slow->windows->message;
    const std::size_t draws = slow->steps->draws();
    slowEffect = std::move(slow);
    return int(std::min<std::size_t>(draws, 0x7FFFFFF)) * 2 + (message ? 1 : 0);
}

EMSCRIPTEN_KEEPALIVE int slowRunPasses()
{
    return slowEffect ? slowEffect->steps->passes() : 0;
}

EMSCRIPTEN_KEEPALIVE int nextSlowSteps()
{
    if (!slowEffect)
        return 0;
    std::vector<std::int32_t> &part = slowEffect->part;
    part.clear();
    for (const RecordedStep &step : slowEffect->steps->next()) {
        part.insert(part.end(), {std::int32_t(step.kind), step.box, step.width, step.x, step.y, std::int32_t(step.colour)});
    }
    return int(part.size() / 6);
}

EMSCRIPTEN_KEEPALIVE const std::int32_t *slowSteps()
{
    return slowEffect ? slowEffect->part.data() : nullptr;
}

EMSCRIPTEN_KEEPALIVE void endSlowRun()
{
    slowEffect.reset();
}

#if defined(__EMSCRIPTEN__)
// The page's language, for the toolkit's stand-ins (web/stand-ins); a native
// build (the benchmark) speaks through the toolkit itself and has neither.
EMSCRIPTEN_KEEPALIVE void setLanguage(int english)
{
    pageLanguage().english = english != 0;
}

EMSCRIPTEN_KEEPALIVE void setWord(const char *context, const char *turkish, const char *english)
{
    pageLanguage().english_words[{context, turkish}] = english;
}
#endif

EMSCRIPTEN_KEEPALIVE const char *workingLines(int x, int y)
{
    const Lesson &at = lesson();
    workingText.clear();
    if (!at.ran)
        return workingText.c_str();
    const QStringList lines = wordsOf(pixelWorking(*at.ran, *at.workspace, x, y));
    workingText = lines.join(QString("\n")).toStdString();
    return workingText.c_str();
}

EMSCRIPTEN_KEEPALIVE const char *lensMaskText(int x, int y, int channel, int pass)
{
    const Lesson &at = lesson();
    workingText.clear();
    if (!at.ran)
        return workingText.c_str();
    const LensMask mask = lensMask(pixelWorking(*at.ran, *at.workspace, x, y), channel, pass);
    std::string &out = workingText;
    out = "{\"cells\":[";
    for (std::size_t k = 0; k < mask.cells.size(); ++k) {
        const MaskCell &cell = mask.cells[k];
        if (k > 0)
            out += ',';
        out += "{\"x\":" + std::to_string(cell.at.x()) + ",\"y\":" + std::to_string(cell.at.y())
               + ",\"role\":" + std::to_string(int(cell.role)) + ",\"note\":";
        addJsonString(out, cell.note);
        out += '}';
    }
    out += "],\"caption\":";
    addJsonString(out, mask.caption);
    out += ",\"strength\":" + (mask.strength ? std::to_string(*mask.strength) : std::string("null"))
           + ",\"threshold\":" + std::to_string(mask.threshold) + ",\"arrowFrom\":"
           + (mask.arrowFrom ? "[" + std::to_string(mask.arrowFrom->x()) + "," + std::to_string(mask.arrowFrom->y()) + "]"
                             : std::string("null"))
           + ",\"passes\":" + std::to_string(mask.passes) + ",\"pass\":" + std::to_string(mask.pass)
           + ",\"countsDraws\":" + (mask.countsDraws ? "true" : "false") + "}";
    return out.c_str();
}

EMSCRIPTEN_KEEPALIVE int practiceStart(int level, unsigned drawn, int count)
{
    const Lesson &at = lesson();
    practiceRound.reset();
    if (level < 1 || level > kPracticeLevelCount || at.width < 1)
        return 0;
    const std::uint32_t number = PracticeRound::numberFor(PracticeLevel(level - 1), drawn, count);
    practiceRound = std::make_unique<PracticeRound>(*at.workspace, number);
    if (practiceRound->empty())
        practiceRound.reset();
    return practiceRound ? practiceRound->count() : 0;
}

EMSCRIPTEN_KEEPALIVE const char *practiceQuestionNow()
{
    practiceText = "null";
    if (!practiceRound)
        return practiceText.c_str();
    if (practiceRound->finished()) {
        const PracticeRound::Score score = practiceRound->score();
        practiceText = "{\"end\":{\"number\":" + std::to_string(practiceRound->number())
                       + ",\"rightFirstTime\":" + std::to_string(score.rightFirstTime)
                       + ",\"rightWithHints\":" + std::to_string(score.rightWithHints) + ",\"wrong\":" + std::to_string(score.wrong) + "}}";
        return practiceText.c_str();
    }
    const PracticeQuestion &q = practiceRound->question();
    std::string &out = practiceText;
    out = "{\"number\":" + std::to_string(practiceRound->number()) + ",\"current\":" + std::to_string(practiceRound->current())
          + ",\"count\":" + std::to_string(practiceRound->records().size()) + ",\"level\":";
    addJsonString(out, practiceLevelName(q.level));
    out += ",\"title\":";
    addJsonString(out, panelWords("Alıştırma no: %1 — soru %2 / %3")
                           .arg(QString::number(practiceRound->number()), QString::number(practiceRound->current() + 1),
                                QString::number(int(practiceRound->records().size()))));
    out += ",\"question\":";
    addJsonString(out, practiceQuestionText(q));
    out += ",\"option\":" + std::to_string(describe(q.effect()).option) + ",\"settings\":";
    addJsonString(out, practiceSettingsText(q.inputs));
    // The boxes the form asks for, captioned as the panel captions them.
    QStringList labels;
    if (q.form == AnswerForm::Channel)
        labels << QStringList{panelWords("Kırmızı"), panelWords("Yeşil"), panelWords("Mavi")}[std::size_t(q.channel)];
    else if (q.form == AnswerForm::Grey)
        labels << panelWords("Gri");
    else if (q.form == AnswerForm::Source)
        labels << QString("x") << QString("y");
    else
        labels << panelWords("Kırmızı") << panelWords("Yeşil") << panelWords("Mavi");
    out += ",\"boxes\":[";
    for (int k = 0; k < int(labels.size()); ++k) {
        if (k > 0)
            out += ',';
        addJsonString(out, labels[k]);
    }
    out += "],\"form\":" + std::to_string(int(q.form)) + ",\"channel\":" + std::to_string(q.channel)
           + ",\"x\":" + std::to_string(q.pixel.x()) + ",\"y\":" + std::to_string(q.pixel.y()) + ",\"radius\":" + std::to_string(q.radius)
           + ",\"cells\":[";
    const int genislik = int(lesson().workspace->genislik), yukseklik = int(lesson().workspace->yukseklik);
    for (std::size_t k = 0; k < q.grid.size(); ++k) {
        const PracticeCell &cell = q.grid[k];
        if (k > 0)
            out += ',';
        const bool outside = cell.at.x() < 1 || cell.at.y() < 1 || cell.at.x() > genislik || cell.at.y() > yukseklik;
        out += "{\"x\":" + std::to_string(cell.at.x()) + ",\"y\":" + std::to_string(cell.at.y()) + ",\"v\":["
               + std::to_string(cell.value[0]) + "," + std::to_string(cell.value[1]) + "," + std::to_string(cell.value[2])
               + "],\"own\":" + (cell.own ? "true" : "false") + ",\"read\":" + (cell.read ? "true" : "false")
               + ",\"outside\":" + (outside ? "true" : "false") + ",\"renewed\":";
        if (cell.renewed)
            out += "[" + std::to_string((*cell.renewed)[0]) + "," + std::to_string((*cell.renewed)[1]) + ","
                   + std::to_string((*cell.renewed)[2]) + "]";
        else
            out += "null";
        out += '}';
    }
    out += "]}";
    return out.c_str();
}

EMSCRIPTEN_KEEPALIVE const char *practiceGrid()
{
    practiceText.clear();
    if (practiceRound && !practiceRound->finished())
        practiceText = practiceGridHtml(practiceRound->question()).toStdString();
    return practiceText.c_str();
}

EMSCRIPTEN_KEEPALIVE const char *practiceHint()
{
    practiceText.clear();
    if (!practiceRound || practiceRound->finished())
        return practiceText.c_str();
    const int taken = practiceRound->takeHint();
    const QStringList hints = practiceHints(practiceRound->question());
    if (taken < 1 || taken > int(hints.size())) {
        practiceText = panelWords("Bütün ipuçları verildi.").toStdString();
        return practiceText.c_str();
    }
    const QString heading = practiceRound->record().answerShown()
                                ? panelWords("İpucu %1 — bütün hesap (cevap gösterildi):").arg(practiceRound->record().hintsUsed)
                                : panelWords("İpucu %1:").arg(practiceRound->record().hintsUsed);
    practiceText = (heading + QString("\n") + hints[std::size_t(taken - 1)]).toStdString();
    return practiceText.c_str();
}

EMSCRIPTEN_KEEPALIVE int practiceCheck(int first, int second, int third)
{
    practiceText.clear();
    if (!practiceRound || practiceRound->finished())
        return 0;
    const PracticeQuestion &q = practiceRound->question();
    // The boxes shown stand for the form's numbers, as on the panel.
    std::array<int, 3> given{first, second, third};
    if (q.form == AnswerForm::Channel) {
        given = {0, 0, 0};
        given[std::size_t(q.channel)] = first;
    } else if (q.form == AnswerForm::Grey) {
        given = {first, first, first};
    } else if (q.form == AnswerForm::Source) {
        given[2] = -1;
    }
    const PracticeCheck check = practiceRound->check(given);
    if (check.right) {
        const PracticeRecord &record = practiceRound->record();
        QString text = rightWords(q, practiceRound->current(), record.outcome() == PracticeOutcome::RightFirstTime);
        text += QString("\n") + panelWords("Hesap:") + QString("\n") + practiceHints(q)[kPracticeHintCount - 1];
        practiceText = text.toStdString();
    } else {
        practiceText = checkWords(q, check, given).toStdString();
    }
    return check.right ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char *practiceFeedback()
{
    return practiceText.c_str();
}

EMSCRIPTEN_KEEPALIVE const char *practiceNext()
{
    practiceText.clear();
    if (!practiceRound || practiceRound->finished())
        return practiceText.c_str();
    if (!practiceRound->answered())
        practiceText = panelWords("Önceki sorunun doğru cevabı: %1.")
                           .arg(answerText(practiceRound->question(), practiceRound->question().answer))
                           .toStdString();
    practiceRound->next();
    return practiceText.c_str();
}

// The score at a round's end in the panel's words: the counts, then question
// by question. The page keeps no results file, so the panel's last line (where
// it saved them) is not said.
EMSCRIPTEN_KEEPALIVE const char *practiceScore()
{
    practiceText.clear();
    if (!practiceRound || !practiceRound->finished())
        return practiceText.c_str();
    const PracticeRound::Score score = practiceRound->score();
    QString text = panelWords("İlk denemede doğru: %1\nİpucuyla ya da yeniden denemeyle doğru: %2 (ipucuyla %3, yeniden denemeyle %4)\n"
                              "Yanlış: %5\nAtlanan: %6\nKullanılan ipucu: %7")
                       .arg(score.rightFirstTime)
                       .arg(score.rightWithHints)
                       .arg(score.rightAfterHint)
                       .arg(score.rightAfterRetry)
                       .arg(score.wrong)
                       .arg(score.skipped);
    int hints = 0;
    for (const PracticeRecord &record : practiceRound->records())
        hints += record.hintsUsed;
    text = text.arg(hints);
    text += QString("\n");
    for (std::size_t n = 0; n < practiceRound->records().size(); ++n) {
        const PracticeRecord &record = practiceRound->records()[n];
        const PracticeQuestion &q = record.question;
        const char *outcome = "yanlış";
        switch (record.outcome()) {
        case PracticeOutcome::RightFirstTime:
            outcome = "ilk denemede doğru";
            break;
        case PracticeOutcome::RightAfterHint:
            outcome = "ipucuyla doğru";
            break;
        case PracticeOutcome::RightAfterRetry:
            outcome = "yeniden denemeyle doğru";
            break;
        case PracticeOutcome::Skipped:
            outcome = "atlandı";
            break;
        case PracticeOutcome::Wrong:
            break;
        }
        text += QString("\n%1. %2 (%3, %4): %5 — %6")
                    .arg(int(n + 1))
                    .arg(effectCaption(q.effect()))
                    .arg(q.pixel.x())
                    .arg(q.pixel.y())
                    .arg(answerText(q, q.answer), panelWords(outcome));
    }
    practiceText = text.toStdString();
    return practiceText.c_str();
}

EMSCRIPTEN_KEEPALIVE const char *practiceLevelNames()
{
    practiceText.clear();
    for (int level = 0; level < kPracticeLevelCount; ++level)
        practiceText += practiceLevelName(PracticeLevel(level)).toStdString() + (level + 1 < kPracticeLevelCount ? "\n" : "");
    return practiceText.c_str();
}

} // extern "C"
