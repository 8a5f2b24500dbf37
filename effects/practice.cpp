// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/effectwords.h"
#include "effects/practice.h"

#include "effects/erosion.h"
#include "effects/leadingnumber.h"
#include "effects/working.h"
#include "effects/workingwords.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// Two backgrounds unlike in every channel: a pixel shows the same on both
// only when the run drew it.
constexpr PackedColour kFirstBackground = 0x00000000;
constexpr PackedColour kSecondBackground = 0x00FFFFFF;

// The window steps of a run that has no windows: the black and white
// window's boxes are the picture's size, on the run's background.
class PracticeWindows : public RunWindowSteps
{
public:
    PracticeWindows(int width, int height, PackedColour back)
    {
        for (auto &box : boxes)
            box = std::make_unique<PictureSurface>(width, height, PictureSurface::Settings{false, false, PictureSurface::Border::None},
                                                   back);
    }
    void showMessage(const char *, const char *) override {}
    void setMosaicText(const std::string &) override {}
    void refreshMainWindow() override {}
    BlackWhiteBoxes showBlackWhiteWindow() override
    {
        return {boxes[0].get(), boxes[1].get(), boxes[2].get(), boxes[3].get(), boxes[4].get()};
    }
    std::array<std::unique_ptr<PictureSurface>, 5> boxes;
};

int extentOf(float extent)
{
    return extent >= 1 && extent <= ImageWorkspace::kLastIndex ? int(extent) : 0;
}

// One processing run onto a box of the picture's size filled with `back`:
// the processed photo, or for "Siyah / Beyaz" the box of the mean.
PictureSurface runOnto(const ImageWorkspace &workspace, const RunInputs &inputs, PackedColour back)
{
    const int width = extentOf(workspace.genislik) + 1, height = extentOf(workspace.yukseklik) + 1;
    PictureSurface picture2(width, height, {false, false, PictureSurface::Border::None}, back);
    PracticeWindows windows(width, height, back);
    processingRun(inputs, workspace, picture2, windows);
    if (describe(inputs.effect).drawsOnBlackWhiteWindow)
        return *windows.boxes[1];
    return picture2;
}

// The workspace pixel a flip draws at (x, y), as the run draws it: the same
// run on a picture whose every pixel carries its own position in its
// colour, the sliders at 0 so that the colours pass unchanged.
core::Point flipSource(const ImageWorkspace &workspace, const RunInputs &inputs, core::Point pixel)
{
    auto coded = std::make_unique<ImageWorkspace>();
    coded->genislik = workspace.genislik;
    coded->yukseklik = workspace.yukseklik;
    for (int x = 0; x <= ImageWorkspace::kLastIndex; ++x)
        for (int y = 0; y <= ImageWorkspace::kLastIndex; ++y) {
            const int r = x & 255, g = y & 255, b = (x >> 8) | ((y >> 8) << 1);
            coded->setKanal(x, y, kRed, r);
            coded->setKanal(x, y, kGreen, g);
            coded->setKanal(x, y, kBlue, b);
            coded->setRenk(x, y, packColour(r, g, b));
        }
    RunInputs plain = inputs;
    plain.brightness = plain.redFilter = plain.greenFilter = plain.blueFilter = 0;
    const PackedColour colour = runOnto(*coded, plain, kFirstBackground).Point(pixel.x(), pixel.y());
    const int b = blueOf(colour);
    return {redOf(colour) + ((b & 1) << 8), greenOf(colour) + ((b >> 1) << 8)};
}

// The settings of a question about `effect`, as its entry draws them.
RunInputs drawnSettings(Effect effect, PracticeLevel level, PracticeRandom &random)
{
    RunInputs inputs;
    inputs.effect = effect;
    if (const auto draw = describe(effect).practice.drawSettings)
        draw(inputs, level, random);
    return inputs;
}

AnswerForm formOf(Effect effect, PracticeLevel level)
{
    if (level == PracticeLevel::OneChannel)
        return AnswerForm::Channel;
    return describe(effect).practice.form;
}

std::array<int, 3> storedAt(const ImageWorkspace &workspace, core::Point at)
{
    return {workspace.kanal(at.x(), at.y(), kRed), workspace.kanal(at.x(), at.y(), kGreen),
            workspace.kanal(at.x(), at.y(), kBlue)};
}

// The stored values around the pixel; the cells the rule reads marked where
// marking them does not give the answer away (the flips' source, frosted
// glass's dot centre).
void fillGrid(PracticeQuestion &question, const ImageWorkspace &workspace, const PixelWorking &working)
{
    const EffectPractice &practice = describe(question.effect()).practice;
    question.radius = practice.gridRadius;
    const bool marked = practice.marksReads;
    for (int dx = -question.radius; dx <= question.radius; ++dx)
        for (int dy = -question.radius; dy <= question.radius; ++dy) {
            PracticeCell cell;
            cell.at = question.pixel + core::Point(dx, dy);
            cell.value = storedAt(workspace, cell.at);
            cell.own = dx == 0 && dy == 0;
            cell.read = marked && std::find(working.reach.begin(), working.reach.end(), cell.at) != working.reach.end();
            question.grid.push_back(cell);
        }
}

// The steps that carry the rule's numbers for the pixel, in words.
QString numbersHint(const PixelWorking &working)
{
    QStringList lines;
    const WorkingStep *lastPass = nullptr;
    for (const WorkingStep &s : working.steps) {
        if (std::holds_alternative<step::ErosionPass>(s.numbers))
            lastPass = &s;
        else if (std::holds_alternative<step::AdjustedChannel>(s.numbers) || std::holds_alternative<step::Complement>(s.numbers)
                 || std::holds_alternative<step::FlipSource>(s.numbers) || std::holds_alternative<step::RangeTest>(s.numbers)
                 || std::holds_alternative<step::MeanOfThree>(s.numbers) || std::holds_alternative<step::DotCentres>(s.numbers)
                 || std::holds_alternative<step::LastDot>(s.numbers) || std::holds_alternative<step::EdgeChannel>(s.numbers)
                 || std::holds_alternative<step::EdgeStrength>(s.numbers))
            lines << wordsOf(s);
    }
    if (lastPass) {
        lines << wordsOf(*lastPass);
        for (const WorkingStep &part : lastPass->parts)
            lines << wordsOf(part);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

int PracticeRandom::below(int n)
{
    if (n <= 1)
        return 0;
    // The engine's 32-bit words, the last incomplete run of n refused, so
    // that every value is as likely.
    const std::uint64_t range = std::uint64_t(std::numeric_limits<std::uint32_t>::max()) + 1;
    const std::uint64_t limit = range - range % std::uint64_t(n);
    for (;;) {
        const std::uint64_t word = std::uint64_t(engine_()) & 0xFFFFFFFFu;
        if (word < limit)
            return int(word % std::uint64_t(n));
    }
}

QString practiceLevelName(PracticeLevel level)
{
    switch (level) {
    case PracticeLevel::OneChannel:
        return QCoreApplication::translate("Practice", "1. Nokta efektinin bir kanalı");
    case PracticeLevel::PointEffect:
        return QCoreApplication::translate("Practice", "2. Bütün bir nokta efekti");
    case PracticeLevel::ColoursAndDots:
        return QCoreApplication::translate("Practice", "3. Siyah / Beyaz, renk aralığı, buzlu cam");
    case PracticeLevel::EdgeLines:
        return QCoreApplication::translate("Practice", "4. Kenar çizgileri");
    case PracticeLevel::ErosionOnePass:
        return QCoreApplication::translate("Practice", "5. Erozyon, derinlik 1");
    case PracticeLevel::ErosionDeep:
        return QCoreApplication::translate("Practice", "6. Erozyon, derinlik 2 ve üstü");
    }
    return QString();
}

std::vector<Effect> effectsOfLevel(PracticeLevel level)
{
    // The effects whose entries name the level, each at its place.
    std::vector<const EffectDescription *> inLevel;
    for (const EffectDescription &description : effectTable())
        if (description.practice.levels & (1u << unsigned(level)))
            inLevel.push_back(&description);
    std::stable_sort(inLevel.begin(), inLevel.end(),
                     [](const EffectDescription *a, const EffectDescription *b) { return a->practice.place < b->practice.place; });
    std::vector<Effect> effects;
    for (const EffectDescription *description : inLevel)
        effects.push_back(description->effect);
    return effects;
}

PracticeLevel levelOf(Effect effect, const RunInputs &inputs)
{
    return describe(effect).practice.level(inputs);
}

void drawSliders(RunInputs &inputs, PracticeRandom &random, int largest)
{
    inputs.brightness = random.between(-largest, largest) * 10;
    for (int *filter : {&inputs.redFilter, &inputs.greenFilter, &inputs.blueFilter})
        *filter = random.below(2) == 0 ? 0 : random.between(-largest, largest) * 10;
}

void slidersAlone(RunInputs &inputs, PracticeLevel, PracticeRandom &random)
{
    drawSliders(inputs, random, 6);
}

PracticeLevel pointEffectLevel(const RunInputs &)
{
    return PracticeLevel::PointEffect;
}

PracticeLevel coloursAndDotsLevel(const RunInputs &)
{
    return PracticeLevel::ColoursAndDots;
}

PracticeLevel edgeLinesLevel(const RunInputs &)
{
    return PracticeLevel::EdgeLines;
}

QString practiceSettingsText(const RunInputs &inputs)
{
    const EffectDescription &effect = describe(inputs.effect);
    QStringList parts;
    if (effect.uses(EffectSetting::MosaicSize))
        parts << QCoreApplication::translate("Practice", "mozaik %1").arg(QString::fromStdString(inputs.mosaicText));
    if (effect.uses(EffectSetting::RangeBounds))
        parts << QCoreApplication::translate("Practice", "alt sınır %1, üst sınır %2").arg(QString::fromStdString(inputs.lowerText), QString::fromStdString(inputs.upperText));
    if (effect.uses(EffectSetting::ErosionDepth))
        parts << QCoreApplication::translate("Practice", "derinlik %1").arg(QString::fromStdString(inputs.erosionText));
    if (effect.uses(EffectSetting::Sliders))
        parts << QCoreApplication::translate("Practice", "parlaklık %1, kırmızı %2, yeşil %3, mavi %4")
                     .arg(inputs.brightness)
                     .arg(inputs.redFilter)
                     .arg(inputs.greenFilter)
                     .arg(inputs.blueFilter);
    return parts.isEmpty() ? QCoreApplication::translate("Practice", "ayar yok") : parts.join(QStringLiteral("; "));
}

PracticeRun practiceRun(const ImageWorkspace &workspace, const RunInputs &inputs)
{
    PracticeRun run{runOnto(workspace, inputs, kFirstBackground), {}, 0, 0};
    const PictureSurface other = runOnto(workspace, inputs, kSecondBackground);
    run.width = int(run.box.ScaleWidth());
    run.height = int(run.box.ScaleHeight());
    run.drawn.resize(std::size_t(run.width) * run.height);
    for (int x = 0; x < run.width; ++x)
        for (int y = 0; y < run.height; ++y)
            run.drawn[std::size_t(x) * run.height + y] = run.box.Point(x, y) == other.Point(x, y);
    return run;
}

std::optional<PracticeQuestion> practiceQuestion(const ImageWorkspace &workspace, Effect effect, PracticeLevel level,
                                                 PracticeRandom &random, const std::optional<RunInputs> &settings)
{
    const int lastX = extentOf(workspace.genislik), lastY = extentOf(workspace.yukseklik);
    if (lastX < 1 || lastY < 1 || float(lastX) != workspace.genislik || float(lastY) != workspace.yukseklik)
        return std::nullopt;
    const EffectPractice &practice = describe(effect).practice;
    // A few settings are tried: a depth too large for a small picture draws nothing.
    for (int attempt = 0; attempt < 4; ++attempt) {
        PracticeQuestion question;
        question.level = level;
        question.inputs = settings ? *settings : drawnSettings(effect, level, random);
        question.inputs.effect = effect;
        // Each new try settings that draw more (a smaller mosaic, a shallower depth).
        if (!settings && attempt > 0 && practice.smallerSettings)
            practice.smallerSettings(question.inputs, level, attempt);
        question.genislik = lastX;
        question.yukseklik = lastY;
        const PracticeRun run = practiceRun(workspace, question.inputs);

        // The pixels the run draws, never column 0 or row 0; edge lines'
        // black ones apart, so that half the questions are about an edge.
        std::vector<core::Point> drawn, black;
        for (int x = 1; x <= lastX; ++x)
            for (int y = 1; y <= lastY; ++y)
                if (run.drew(x, y)) {
                    drawn.push_back({x, y});
                    if (practice.asksAboutBlack && run.box.Point(x, y) == 0)
                        black.push_back({x, y});
                }
        if (drawn.empty()) {
            if (settings)
                return std::nullopt;
            continue;
        }
        const std::vector<core::Point> &from = !black.empty() && random.below(2) == 0 ? black : drawn;
        question.pixel = from[std::size_t(random.below(int(from.size())))];
        question.form = formOf(effect, level);
        if (question.form == AnswerForm::Channel)
            question.channel = random.below(3);

        const PackedColour colour = run.box.Point(question.pixel.x(), question.pixel.y());
        switch (question.form) {
        case AnswerForm::Channel:
        case AnswerForm::Channels:
            question.answer = {redOf(colour), greenOf(colour), blueOf(colour)};
            break;
        case AnswerForm::Grey:
            question.answer = {redOf(colour), redOf(colour), redOf(colour)};
            break;
        case AnswerForm::Source: {
            const core::Point source = flipSource(workspace, question.inputs, question.pixel);
            question.answer = {source.x(), source.y(), -1};
            break;
        }
        }

        const PixelWorking working = pixelWorking(question.inputs, workspace, question.pixel.x(), question.pixel.y());
        if (practice.fillGrid) {
            if (!practice.fillGrid(question, workspace))
                return std::nullopt;
        } else {
            fillGrid(question, workspace, working);
        }
        QString rule = effectRule(effect);
        if (practice.ruleNote)
            rule += QLatin1Char('\n') + QCoreApplication::translate("Practice", practice.ruleNote);
        question.hints = {rule, numbersHint(working), wordsOf(working).join(QLatin1Char('\n'))};
        return question;
    }
    return std::nullopt;
}

PracticeCheck checkAnswer(const PracticeQuestion &question, const std::array<int, 3> &given)
{
    PracticeCheck check;
    switch (question.form) {
    case AnswerForm::Channel:
        check.right = given[std::size_t(question.channel)] == question.answer[std::size_t(question.channel)];
        break;
    case AnswerForm::Grey:
        check.right = given[0] == question.answer[0];
        break;
    case AnswerForm::Source:
        check.right = given[0] == question.answer[0] && given[1] == question.answer[1];
        break;
    case AnswerForm::Channels:
        check.right = given == question.answer;
        break;
    }
    check.oldValuesFault = !check.right && question.oldValuesAnswer && given == *question.oldValuesAnswer;
    return check;
}

QString practiceGridHtml(const PracticeQuestion &question)
{
    const auto escaped = [](const QString &text) { return text.toHtmlEscaped(); };
    QString html = QStringLiteral("<table class=\"grid\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr><th></th>");
    const core::Point p = question.pixel;
    const int r = question.radius;
    // Erosion reads at distance k only: its columns and rows are those of
    // the pixel and its four neighbours, the ones between left out.
    const auto axis = [&](int at) {
        std::vector<int> values;
        for (int v = at - r; v <= at + r; ++v)
            if (question.pass == 0 || v == at - r || v == at || v == at + r)
                values.push_back(v);
        return values;
    };
    const std::vector<int> columns = axis(p.x()), rows = axis(p.y());
    for (const int x : columns)
        html += QStringLiteral("<th>x=%1</th>").arg(x);
    html += QStringLiteral("</tr>");
    for (const int y : rows) {
        html += QStringLiteral("<tr><th>y=%1</th>").arg(y);
        for (const int x : columns) {
            const auto cell = std::find_if(question.grid.begin(), question.grid.end(),
                                           [&](const PracticeCell &c) { return c.at == core::Point(x, y); });
            if (cell == question.grid.end()) {
                html += QStringLiteral("<td class=\"empty\"></td>");
                continue;
            }
            const bool outside = x < 1 || y < 1 || x > question.genislik || y > question.yukseklik;
            const QString kind = cell->own ? QStringLiteral("own") : cell->read ? QStringLiteral("read") : QStringLiteral("plain");
            const QString colour = cell->own ? QStringLiteral("#fff2b3") : cell->read ? QStringLiteral("#ffd9b3") : QStringLiteral("#ffffff");
            QString text = QStringLiteral("R %1<br>G %2<br>B %3").arg(cell->value[0]).arg(cell->value[1]).arg(cell->value[2]);
            if (cell->renewed)
                text += QStringLiteral("<br><i>%1<br>%2 %3 %4</i>")
                            .arg(escaped(QCoreApplication::translate("Practice", "bu geçişte yeni:")))
                            .arg((*cell->renewed)[0])
                            .arg((*cell->renewed)[1])
                            .arg((*cell->renewed)[2]);
            if (cell->own)
                text = QStringLiteral("<b>%1</b><br><b>%2</b>").arg(text, escaped(QCoreApplication::translate("Practice", "sonuç: ?")));
            if (outside)
                text += QStringLiteral("<br><small>%1</small>").arg(escaped(QCoreApplication::translate("Practice", "resmin dışı")));
            html += QStringLiteral("<td class=\"%1\" bgcolor=\"%2\">%3</td>").arg(kind, colour, text);
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    return html;
}

QString practiceQuestionText(const PracticeQuestion &question)
{
    const QString at = QStringLiteral("(%1, %2)").arg(question.pixel.x()).arg(question.pixel.y());
    switch (question.form) {
    case AnswerForm::Channel: {
        const char *const names[] = {QT_TRANSLATE_NOOP("Practice", "kırmızı"), QT_TRANSLATE_NOOP("Practice", "yeşil"),
                                     QT_TRANSLATE_NOOP("Practice", "mavi")};
        return QCoreApplication::translate("Practice", "%1 pikseline çizilen rengin %2 kanalı kaç?")
            .arg(at, QCoreApplication::translate("Practice", names[question.channel]));
    }
    case AnswerForm::Channels:
        return QCoreApplication::translate("Practice", "%1 pikseline çizilen rengin kırmızısı, yeşili ve mavisi kaç?").arg(at);
    case AnswerForm::Grey:
        return QCoreApplication::translate("Practice", "%1 pikselinin ortalamaya göre gri değeri kaç?").arg(at);
    case AnswerForm::Source:
        return QCoreApplication::translate("Practice", "%1 pikseline çalışma alanının hangi pikseli çizilir (genişlik %2, yükseklik %3)?")
            .arg(at)
            .arg(question.genislik)
            .arg(question.yukseklik);
    }
    return QString();
}
