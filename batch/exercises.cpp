// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "batch/exercises.h"

#include "batch/language.h"
#include "batch/plan.h"
#include "batch/run.h"
#include "effects/effectwords.h"
#include "effects/leadingnumber.h"
#include "effects/practicewords.h"
#include "surface/picturefile.h"
#include "workspace/import.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <filesystem>
#include <memory>

namespace {

// Draws practice questions about one picture and turns them into paper: for each student a page to
// answer on, a key page with the working, and the key as CSV. writeExercises runs the whole job:
// it reads and imports the picture, has exerciseSheets draw the questions from one seeded random
// stream, builds the text of every file in memory and only then saves the set. The page and CSV
// builders change nothing they are given, so a sheet and its two keys agree because they are made
// from the same ExerciseSheet. The sheet code is computed from that sheet again for each page, not
// stored.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// For a text that arrives through a variable, as the titles do: QT_TRANSLATE_NOOP marks it where
// it is written, under this same context, and the lookup happens here.
QString translated(const char *text)
{
    return QCoreApplication::translate("Exercises", text);
}

// The level of a question about `effect` on a mixed sheet: drawn among
// the levels that ask about it alone where it has more than one (erosion at
// one pass and deep), otherwise its level at the default settings.
PracticeLevel mixedLevel(Effect effect, PracticeRandom &random, const std::optional<RunInputs> &settings)
{
    // Settings given on the command line fix the level, so nothing is drawn from `random` on this
    // path.
    if (settings)
        return levelOf(effect, *settings);
    std::vector<PracticeLevel> own;
    // Only a level that asks about this effect and no other counts; a level shared by several
    // effects is passed over.
    for (int n = 0; n < kPracticeLevelCount; ++n)
        if (const auto level = PracticeLevel(n); effectsOfLevel(level) == std::vector<Effect>{effect})
            own.push_back(level);
    // With exactly one level of its own an effect still takes the level of the default settings
    // below. Only a real choice uses up a random number.
    if (own.size() > 1)
        return own[std::size_t(random.below(int(own.size())))];
    RunInputs plain;
    return levelOf(effect, plain);
}

// The picture through the windowed program's import, into `workspace`.
void importInto(const QImage &picture, ImageWorkspace &workspace)
{
    PictureSurface picture1(0, 0, {true, true, PictureSurface::Border::FixedSingle});
    picture1.setPicture(toPicture(picture));
    PictureSurface picture2(0, 0, {false, false, PictureSurface::Border::None});
    NoImportWindows windows;
    NoProgress progress;
    importPicture(picture1, picture2, progress, workspace, windows, QString());
}

// The page's head: A4, two questions a row, none cut across pages.
QString pageHead(const QString &title)
{
    // The style sheet goes through arg() with the title, so a percent sign followed by a digit
    // would be read as a place marker. The widths here are followed by a semicolon or a space and
    // stay as they are.
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"%2\">\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
                          "<style>body{font-family:sans-serif;margin:1.5em}h1{font-size:1.3em;margin:0 0 2mm}"
                          "p.top{margin:0 0 4mm}"
                          "div.question{display:inline-block;vertical-align:top;width:46%;margin:0 2% 5mm 0;"
                          "border:1px solid #888;padding:2mm;box-sizing:border-box;break-inside:avoid;page-break-inside:avoid}"
                          "table.grid{border-collapse:collapse;font-size:8pt;margin:2mm 0}"
                          "table.grid th{font-weight:normal;color:#555;padding:1px 3px}"
                          "table.grid td{border:1px solid #666;padding:1px 3px;vertical-align:top;min-width:11mm}"
                          "td.empty{border:1px dotted #bbb}"
                          "span.box{display:inline-block;width:14mm;height:7mm;border:1px solid #000;margin:0 3mm 0 1mm;"
                          "vertical-align:middle}"
                          "pre{font-size:7.5pt;white-space:pre-wrap;margin:1mm 0}"
                          // The key flows in two columns from the first page on: a question's
                          // head and answer stay together, its working may go on in the next
                          // column, so that no page is left with the heading alone.
                          "div.key{column-count:2;column-gap:5mm}"
                          "div.key div.question{display:block;width:auto;margin:0 0 4mm;break-inside:auto;page-break-inside:auto}"
                          "div.keep{break-inside:avoid;page-break-inside:avoid}"
                          "@page{size:A4;margin:12mm}"
                          "@media print{body{margin:0}div.question{font-size:9pt}}</style>\n</head>\n<body>\n")
        .arg(escaped(title), batchSpeaksEnglish() ? QStringLiteral("en") : QStringLiteral("tr"));
}

// `kind` is the Turkish source text of the title with %1 for the picture's name. The result is
// plain text: the pages escape it before it goes into HTML.
QString sheetTitle(const ExerciseSheet &sheet, const ExerciseRequest &request, const char *kind)
{
    QString title = translated(kind).arg(request.picture);
    // The page number is filled into its own piece before it is appended, so a percent sign in the
    // picture's name can't catch it. Number 0, the single sheet, adds nothing.
    if (sheet.number > 0)
        title += QStringLiteral(" — ") + QCoreApplication::translate("Exercises", "sayfa %1").arg(sheet.number);
    return title;
}

// The student's sheet carries its code, the key the code and the seed: the
// seed would let anyone who has the program print the key.
QString codeLine(const ExerciseSheet &sheet)
{
    return QCoreApplication::translate("Exercises", "Sayfa kodu %1, %2 soru").arg(sheetCode(sheet)).arg(sheet.questions.size());
}

QString seedLine(const ExerciseSheet &sheet, const ExerciseRequest &request)
{
    return QCoreApplication::translate("Exercises", "Sayfa kodu %1 (tohum %2), %3 soru")
        .arg(sheetCode(sheet))
        .arg(request.seed)
        .arg(sheet.questions.size());
}

// A question as both pages show it: its number, the effect, its settings,
// what it asks and the grid.
QString questionHead(const PracticeQuestion &q, int n)
{
    // The number goes in first, then the four texts in one arg() call, which doesn't look for
    // markers inside what it has just inserted. The grid alone is not escaped, since it is already
    // HTML.
    return QStringLiteral("<b>%1. %2</b> (%3)<br>%4\n%5\n")
        .arg(n)
        .arg(escaped(effectCaption(q.effect())), escaped(practiceSettingsText(q.inputs)), escaped(practiceQuestionText(q)),
             practiceGridHtml(q));
}

// The boxes to write the answer in, one a number the answer has.
QString answerBoxes(const PracticeQuestion &q)
{
    QStringList names;
    // The boxes must match what answerKeyPage prints for the same form: two numbers for Source,
    // one for Grey, three for the others. A question about a single channel still gets all three
    // colour boxes. There is no default case, so a form added to the enum needs its own boxes
    // here.
    switch (q.form) {
    case AnswerForm::Channel:
    case AnswerForm::Channels:
        names = {QCoreApplication::translate("Exercises", "Kırmızı"), QCoreApplication::translate("Exercises", "Yeşil"),
                 QCoreApplication::translate("Exercises", "Mavi")};
        break;
    case AnswerForm::Grey:
        names = {QCoreApplication::translate("Exercises", "Gri")};
        break;
    case AnswerForm::Source:
        names = {QStringLiteral("x"), QStringLiteral("y")};
        break;
    }
    QString boxes;
    for (const QString &name : names)
        boxes += QStringLiteral("%1<span class=\"box\"></span>").arg(escaped(name));
    return QStringLiteral("<p>%1</p>\n").arg(boxes);
}

} // namespace

QString sheetCode(const ExerciseSheet &sheet)
{
    // FNV-1a over the sheet's number and every question's effect, pixel and
    // answer: the same sheet, the same code, and nothing of the seed in it.
    std::uint32_t hash = 2166136261u;
    // Takes a number as four bytes, lowest first, by shifting, so the code doesn't depend on the
    // machine's byte order. The cast gives negative numbers a defined bit pattern. A change to
    // what is mixed or to its order changes the code of every sheet, and keys already printed
    // would no longer match a sheet made again.
    const auto mix = [&](int v) {
        for (int byte = 0; byte < 4; ++byte) {
            hash ^= (std::uint32_t(v) >> (8 * byte)) & 0xFFu;
            hash *= 16777619u;
        }
    };
    mix(sheet.number);
    for (const PracticeQuestion &q : sheet.questions) {
        mix(int(q.effect()));
        mix(q.pixel.x());
        mix(q.pixel.y());
        for (const int a : q.answer)
            mix(a);
    }
    // Letters and digits that no handwriting mixes up: no 0 and O, no 1 and I.
    static const char kSigns[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString code;
    // Reads the hash as base 32 digits, lowest first: 35 would begin with sign 3, D, and then sign
    // 1, B. Six signs use 30 of the 32 bits; the dash goes in after the third.
    for (int n = 0; n < 6; ++n) {
        if (n == 3)
            code += QLatin1Char('-');
        code += QLatin1Char(kSigns[hash % 32u]);
        hash /= 32u;
    }
    return code;
}

std::vector<ExerciseSheet> exerciseSheets(const ImageWorkspace &workspace, const ExerciseRequest &request,
                                          const std::function<bool()> &stopped)
{
    std::vector<ExerciseSheet> sheets;
    // One stream serves all the sheets in turn, so the same seed, picture and request give the
    // same set. An extra draw anywhere would change every question after it.
    PracticeRandom random(request.seed);
    std::vector<Effect> effects = request.effects;
    // No effects asked for means every one in the table, in table order; the draw below picks by
    // position, so that order is part of what a seed means.
    if (effects.empty())
        for (const EffectDescription &effect : effectTable())
            effects.push_back(effect.effect);
    for (int s = 0; s < request.students; ++s) {
        ExerciseSheet sheet;
        // A single sheet is numbered 0, which keeps a page number out of its title and a number
        // out of its file names.
        sheet.number = request.students > 1 ? s + 1 : 0;
        // An effect that asks nothing of this picture gives way to another.
        for (int misses = 0; int(sheet.questions.size()) < request.questions && misses < 4 * int(effects.size());) {
            // A stop drops the sheet being filled and returns those already finished, so the
            // caller must ask again whether it was stopped before using the list.
            if (stopped && stopped())
                return sheets;
            const Effect effect = effects[std::size_t(random.below(int(effects.size())))];
            // mixedLevel is an argument, so its draw comes before practiceQuestion begins. The
            // effect's own draw came earlier still; the three steps keep this order for a seed to
            // repeat.
            std::optional<PracticeQuestion> question = practiceQuestion(workspace, effect, mixedLevel(effect, random, request.settings),
                                                                        random, request.settings);
            // Misses are counted over the whole sheet and a success doesn't reset them. With two
            // effects the eighth miss ends the sheet, which is what stops the loop on a picture
            // too small to ask about. The sheet is kept even if short or empty.
            if (question)
                sheet.questions.push_back(std::move(*question));
            else
                ++misses;
        }
        sheets.push_back(std::move(sheet));
    }
    return sheets;
}

QString settingsOptions(const RunInputs &inputs)
{
    // Only the settings the effect reads are written, so a value changed elsewhere in the inputs
    // doesn't show up for an effect that ignores it. A range with the texts 10 and 200 becomes
    // "--lower 10 --upper 200"; the option names are the English ones whatever the language
    // spoken.
    const EffectDescription &effect = describe(inputs.effect);
    QStringList words;
    if (effect.uses(EffectSetting::MosaicSize))
        words << QStringLiteral("--mosaic") << QString::fromStdString(inputs.mosaicText);
    if (effect.uses(EffectSetting::RangeBounds))
        words << QStringLiteral("--lower") << QString::fromStdString(inputs.lowerText) << QStringLiteral("--upper")
              << QString::fromStdString(inputs.upperText);
    if (effect.uses(EffectSetting::ErosionDepth))
        words << QStringLiteral("--erosion") << QString::fromStdString(inputs.erosionText);
    if (effect.uses(EffectSetting::Sliders))
        words << QStringLiteral("--brightness") << QString::number(inputs.brightness) << QStringLiteral("--red")
              << QString::number(inputs.redFilter) << QStringLiteral("--green") << QString::number(inputs.greenFilter)
              << QStringLiteral("--blue") << QString::number(inputs.blueFilter);
    return words.join(QLatin1Char(' '));
}

QString exerciseSheetPage(const ExerciseSheet &sheet, const ExerciseRequest &request)
{
    // The title is marked here and translated in sheetTitle, because it gets there as a plain char
    // pointer.
    const QString title = sheetTitle(sheet, request, QT_TRANSLATE_NOOP("Exercises", "%1 — alıştırma sayfası"));
    QString page = pageHead(title);
    page += QStringLiteral("<h1>%1</h1>\n<p class=\"top\">%2: ______________________ &nbsp; %3</p>\n")
                .arg(escaped(title), escaped(QCoreApplication::translate("Exercises", "Ad")), escaped(codeLine(sheet)));
    page += QStringLiteral("<p class=\"top\">%1</p>\n")
                .arg(escaped(QCoreApplication::translate(
                    "Exercises", "Her tabloda piksellerin çalıştırmadan önceki değerleri (erozyonda son geçişten önceki) "
                                 "vardır; sarı hücre sorulan piksel, turuncu hücreler kuralın okudukları.")));
    // Questions are numbered from 1 in the order drawn. answerKeyPage numbers them the same way,
    // so question 3 on the sheet is answer 3 in the key.
    for (std::size_t n = 0; n < sheet.questions.size(); ++n)
        page += QStringLiteral("<div class=\"question\">%1%2</div>\n")
                    .arg(questionHead(sheet.questions[n], int(n) + 1), answerBoxes(sheet.questions[n]));
    page += QStringLiteral("</body>\n</html>\n");
    return page;
}

QString answerKeyPage(const ExerciseSheet &sheet, const ExerciseRequest &request, const QByteArray &sheetFileName)
{
    const QString title = sheetTitle(sheet, request, QT_TRANSLATE_NOOP("Exercises", "%1 — cevap anahtarı"));
    QString page = pageHead(title);
    // The percent-encoded file name may hold sequences such as %20, which look like place markers.
    // All four texts go in with a single arg() call for that reason; with one call after another a
    // later one could replace part of the link.
    page += QStringLiteral("<h1>%1</h1>\n<p class=\"top\">%2 &nbsp; <a href=\"%3\">%4</a></p>\n")
                .arg(escaped(title), escaped(seedLine(sheet, request)), QString::fromLatin1(sheetFileName.toPercentEncoding()),
                     escaped(QCoreApplication::translate("Exercises", "Soru sayfası")));
    page += QStringLiteral("<div class=\"key\">\n");
    for (std::size_t n = 0; n < sheet.questions.size(); ++n) {
        const PracticeQuestion &q = sheet.questions[n];
        // The inner block holds the question and its answer together, while the working stands
        // outside it and may break across columns. The working is the last of the practice hints;
        // value() gives an empty text if the list is shorter.
        page += QStringLiteral("<div class=\"question\"><div class=\"keep\">%1<p><b>%2: %3</b></p></div>\n<pre>%4</pre></div>\n")
                    .arg(questionHead(q, int(n) + 1), escaped(QCoreApplication::translate("Exercises", "Cevap")),
                         escaped(q.form == AnswerForm::Source ? QStringLiteral("(%1, %2)").arg(q.answer[0]).arg(q.answer[1])
                                 : q.form == AnswerForm::Grey
                                     ? QString::number(q.answer[0])
                                     : QStringLiteral("%1, %2, %3").arg(q.answer[0]).arg(q.answer[1]).arg(q.answer[2])),
                         escaped(practiceHints(q).value(kPracticeHintCount - 1)));
    }
    page += QStringLiteral("</div>\n</body>\n</html>\n");
    return page;
}

QByteArray answerKeyCsv(const ExerciseSheet &sheet)
{
    // The fields below must keep the order of the column names in kAnswerKeyHeader, which brings
    // its own line end.
    QByteArray csv = kAnswerKeyHeader;
    // The effect is written by its English name whatever the language of the pages. All three
    // answer columns are written for every form, also where the key page shows only one or two
    // numbers.
    for (const PracticeQuestion &q : sheet.questions)
        csv += QStringLiteral("%1,%2,%3,%4,%5,%6,%7\n")
                   .arg(QString::fromLatin1(describe(q.effect()).englishName))
                   .arg(q.pixel.x())
                   .arg(q.pixel.y())
                   .arg(settingsOptions(q.inputs))
                   .arg(q.answer[0])
                   .arg(q.answer[1])
                   .arg(q.answer[2])
                   .toUtf8();
    return csv;
}

int writeExercises(const BatchOptions &options, BatchReport &report)
{
    // These two refusals come before anything is read or written, so a wrong command line leaves
    // the disk as it was.
    if (options.inputs.size() != 1)
        return report.refuse(
            {QCoreApplication::translate("Exercises", "--alistirma bir resim ister: goruntu-toplu RESİM --alistirma N --sayfa KLASÖR")});
    if (options.sheetFolder.isEmpty())
        return report.refuse({QCoreApplication::translate("Exercises", "--alistirma: sayfaların klasörü --sayfa KLASÖR ile verilmeli.")});
    // The picture's and the folder's names as the file system has them, byte
    // for byte, whether or not they are UTF-8.
    const NativePath folder = pathOfWord(options.sheetFolder);
    sweepOutputFolder(folder, report);
    const NativePath path = pathOfWord(options.inputs.first());
    const QString shownName = shown(path);
    // The picture on this thread alone; its sheets written as one set.
    (void)workersWithinDescriptors(1, 3 * options.students);
    const LoadedPicture loaded = loadPicture(path, ImageWorkspace::kLargestPicture);
    if (!loaded.ok()) {
        report.say(QCoreApplication::translate("Batch", "“%1”: %2").arg(shownName, loaded.error));
        return 1;
    }
    auto workspace = std::make_unique<ImageWorkspace>();
    importInto(loaded.picture, *workspace);

    ExerciseRequest request;
    // The page shows the file's name alone; messages use `shownName`, the whole path as it was
    // given.
    request.picture = shown(path.filename());
    // The count is read without a check: the caller must have made sure that the exercises option
    // was given.
    request.questions = *options.exercises;
    request.students = options.students;
    request.effects = options.effects;
    // Left unset otherwise, and that is what makes mixedLevel choose a level for each question.
    // Filling in the defaults here would fix the level for all of them.
    if (options.settingsGiven)
        request.settings = options.run;
    // A seed drawn here lies between 1 and 99999, the upper bound being left out. It is printed on
    // the key and in the closing message, so the same sheets can be asked for again.
    request.seed = options.seed ? *options.seed : QRandomGenerator::global()->bounded(1u, 100000u);
    // Ctrl+C or SIGTERM: nothing is written, and no half-written file is left.
    const auto stoppedHere = [&] {
        report.say(QCoreApplication::translate("Exercises", "Durduruldu: alıştırma sayfaları yazılmadı; yarım dosya kalmadı."));
        return kStoppedStatus;
    };
    if (stopWasAsked())
        return stoppedHere();
    const std::vector<ExerciseSheet> sheets = exerciseSheets(*workspace, request, stopWasAsked);
    // Must follow the drawing directly: a stop leaves the list short or empty, and the steps below
    // would take it for the full set.
    if (stopWasAsked())
        return stoppedHere();

    // The files' names after the picture's own stem: all before its last dot.
    const std::string name = path.filename().native();
    // "cat.v2.jpg" gives "cat.v2". Without a dot rfind returns the largest size there is, and the
    // minimum brings it back to the whole name.
    const std::string stem = name.substr(0, std::min(name.rfind('.'), name.size()));
    std::vector<TextToSave> files;
    // Numbers are padded to the width of the largest, so that names sort in page order: with 12
    // students the first is "-01", with 9 it is "-1".
    const int digits = int(QString::number(request.students).size());
    for (const ExerciseSheet &sheet : sheets) {
        // One empty sheet ends the whole job. Nothing has been saved yet, so the sheets before it
        // are not left behind on their own.
        if (sheet.questions.empty()) {
            report.say(QCoreApplication::translate("Exercises", "“%1”: bu resim istenen efektlerin hiçbirine soru vermiyor (çok küçük).")
                           .arg(shownName));
            return 1;
        }
        const std::string base = sheet.number > 0
                                     ? stem + QStringLiteral("-%1").arg(sheet.number, digits, 10, QLatin1Char('0')).toStdString()
                                     : stem;
        // The same string names the file and becomes the link in the key; kept as bytes, it
        // reaches both unchanged.
        const std::string sheetName = base + "-alistirma.html";
        files.push_back({exerciseSheetPage(sheet, request).toUtf8(), folder / sheetName});
        files.push_back({answerKeyPage(sheet, request, QByteArray::fromStdString(sheetName)).toUtf8(), folder / (base + "-cevaplar.html")});
        files.push_back({answerKeyCsv(sheet), folder / (base + "-cevaplar.csv")});
    }
    // The picture itself, by whatever name the folder reaches it, is never written over.
    const InputFiles input({path});
    // Checked before the folder is made and before the first write, so a clash costs nothing but
    // the message.
    if (std::any_of(files.begin(), files.end(), [&](const TextToSave &file) { return input.contains(file.path); })) {
        report.say(QCoreApplication::translate("Batch", "“%1”: %2")
                       .arg(shownName, QCoreApplication::translate("Batch", "bir çıktı bir girdinin kendisi; üzerine yazılmaz.")));
        return 1;
    }
    std::error_code madeError;
    std::filesystem::create_directories(folder, madeError);
    // Whether the folder is there now decides, not the result of creating it, since a folder that
    // already existed is no failure. With the error code passed, neither call throws for a file
    // system error.
    if (!std::filesystem::is_directory(folder, madeError)) {
        report.say(QCoreApplication::translate("Batch", "“%1” klasörü oluşturulamadı.").arg(shown(folder)));
        return 1;
    }
    if (stopWasAsked())
        return stoppedHere();
    // Every sheet and key as one set: all of them or none. Asked to stop
    // while they are written, the set is finished.
    const QString error = savePictures({}, "bmp", files);
    if (!error.isEmpty()) {
        report.say(QCoreApplication::translate("Batch", "“%1”: %2").arg(shownName, error));
        return 1;
    }
    // A shortfall is only a note: the sheets are written all the same. The first sheet speaks for
    // the set, though each sheet has its own count of misses.
    if (int(sheets.front().questions.size()) < request.questions)
        report.say(QCoreApplication::translate("Exercises", "“%1”: bu resim %n soru verdi, %2 değil.", nullptr,
                                               int(sheets.front().questions.size()))
                       .arg(shownName)
                       .arg(request.questions),
                   Message::Note);
    report.say(
        QCoreApplication::translate("Exercises", "%n alıştırma sayfası yazıldı (tohum %1).", nullptr, int(sheets.size())).arg(request.seed),
        Message::Note);
    // A stop that came during the writing still shows in the exit status, although the files are
    // complete.
    return stopWasAsked() ? kStoppedStatus : 0;
}
