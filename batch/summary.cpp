// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "batch/summary.h"

#include "batch/language.h"
#include "batch/plan.h"
#include "effects/practiceresults.h"
#include "effects/practiceround.h"
#include "effects/practicewords.h"
#include "surface/picturefile.h"

#include <QCollator>
#include <QCoreApplication>
#include <QLocale>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

// The context "Summary" has to match the one in the QT_TRANSLATE_NOOP marks at the calls: the
// marks let the translation tools find the literals, and this call looks them up while running. A
// text without a translation comes back as it was written.
QString translated(const char *text)
{
    return QCoreApplication::translate("Summary", text);
}

// Names of classes, students and effects come from folders and results files, so they pass through
// here before they enter a page; a name holding "<" or "&" would otherwise be read as markup.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// The cells of one line, quotes undone; nothing when its quotes do not
// close or a quote stands inside a plain cell.
std::optional<QStringList> cellsOf(QStringView line)
{
    QStringList cells;
    QString cell;
    // At the top of each turn of the loop `i` stands on the first character of a cell; at the
    // bottom it stands on the comma after the cell or at the end of the line.
    qsizetype i = 0;
    for (;;) {
        // A quote opens a quoted cell only as the cell's very first character; commas inside it
        // then belong to the text.
        if (i < line.size() && line[i] == u'"') {
            for (++i;; ++i) {
                if (i >= line.size())
                    return std::nullopt;
                if (line[i] == u'"') {
                    // Two quotes in a row inside a quoted cell stand for one: the cell "a ""b"""
                    // is read as a "b".
                    if (i + 1 < line.size() && line[i + 1] == u'"') {
                        cell += u'"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                cell += line[i];
            }
            // Behind a closing quote only a comma or the end of the line may follow, so "a"b is
            // refused rather than joined.
            if (i < line.size() && line[i] != u',')
                return std::nullopt;
        } else {
            while (i < line.size() && line[i] != u',') {
                if (line[i] == u'"')
                    return std::nullopt;
                cell += line[i++];
            }
        }
        cells << cell;
        cell.clear();
        // The end is tested after the cell is stored, so a comma at the very end still opens one
        // more, empty cell: a,b, gives three cells, and an empty line gives one.
        if (i >= line.size())
            break;
        ++i;
    }
    return cells;
}

// The outcome of an older file's row, which carried its words alone.
std::optional<PracticeOutcome> outcomeOfOlderWords(const QString &words)
{
    // The older words do not tell a hint from a second try. Both become RightAfterHint, which
    // costs nothing here, since addFile counts RightAfterHint and RightAfterRetry in the same
    // tally. Words not listed give nothing, and the row is reported.
    if (words == QStringLiteral("ilk denemede doğru"))
        return PracticeOutcome::RightFirstTime;
    if (words == QStringLiteral("ipucuyla ya da yeniden denemeyle doğru"))
        return PracticeOutcome::RightAfterHint;
    if (words == QStringLiteral("yanlış"))
        return PracticeOutcome::Wrong;
    return std::nullopt;
}

// The effect as a row names it, without the channel a one-channel question adds.
QString effectOf(const QString &cell)
{
    // With `bracket` at -1 (none found) or 0 (nothing before it) the cell is kept whole, so a cell
    // that is not empty never becomes an empty effect name.
    const qsizetype bracket = cell.indexOf(QStringLiteral(" ("));
    return bracket > 0 ? cell.left(bracket) : cell;
}

// Adds one file's rows to its class. A wrong header rejects the whole file, while a wrong row is
// noted and only that row left out. `classIndex` gives each class name its place in
// `summary.classes`, so several files of one class are added together and classes stay in the
// order they were first met.
void addFile(const ResultsFile &file, ResultsSummary &summary, std::map<QString, std::size_t> &classIndex)
{
    const auto fileProblem = [&](qint64 line, const QString &why) { summary.problems.push_back({file.shownName, line, why}); };
    const auto problem = [&](qint64 line, const QString &why) {
        fileProblem(line, translated(QT_TRANSLATE_NOOP("Summary", "%1; satır sayılmadı")).arg(why));
    };
    QString text = QString::fromUtf8(file.bytes);
    // A byte order mark still standing here would make the header differ from both known ones.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // Lines are cut before quotes are looked at, so a quoted cell cannot run over a line break.
    // Splitting an empty text still gives one empty line, which the next test catches.
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.isEmpty() || lines.front().trimmed().isEmpty()) {
        fileProblem(1, translated(QT_TRANSLATE_NOOP("Summary", "boş dosya; alıştırma sonuçları yok")));
        return;
    }
    // The header, its mark for spreadsheets dropped by the decoding.
    QString headerLine = lines.front();
    headerLine.remove(QLatin1Char('\r'));
    // The header must equal one of the two exactly. Columns are then found by name, so the same
    // loop reads both kinds of file.
    const QString newer = QString::fromUtf8(practiceResultsHeader()).trimmed();
    const QString older = QString::fromUtf8(olderPracticeResultsHeader()).trimmed();
    if (headerLine != newer && headerLine != older) {
        fileProblem(1, translated(QT_TRANSLATE_NOOP("Summary", "bir alıştırma sonuçları dosyasının başlığı değil; dosya okunmadı")));
        return;
    }
    const QStringList header = headerLine.split(QLatin1Char(','));
    const auto column = [&](const char *name) { return header.indexOf(QLatin1String(name)); };
    // A column the header lacks is at -1. Only `codeAt` and `slipsAt` are tested for that below;
    // both headers must therefore have "ad", "efekt" and "ipucu", and one without "sonuc_kodu"
    // must have "sonuc".
    const qsizetype nameAt = column("ad"), effectAt = column("efekt"), hintsAt = column("ipucu"), outcomeAt = column("sonuc"),
                    codeAt = column("sonuc_kodu"), slipsAt = column("yanilgi");

    // The index offered is the place the next class would take; try_emplace ignores it when the
    // name is already known. This comes after the header check, so a rejected file adds no class.
    auto [at, added] = classIndex.try_emplace(file.className, summary.classes.size());
    if (added)
        summary.classes.push_back({file.className, {}});
    // Taken only after the push_back above, which may move the classes in memory; nothing later in
    // this call adds a class, so the reference stays good.
    ClassSummary &target = summary.classes[at->second];

    for (qsizetype n = 1; n < lines.size(); ++n) {
        QString line = lines[n];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty()) {
            // The end of the file, or an empty line within it.
            if (n + 1 < lines.size())
                problem(n + 1, translated(QT_TRANSLATE_NOOP("Summary", "boş satır")));
            continue;
        }
        const std::optional<QStringList> cells = cellsOf(line);
        if (!cells) {
            problem(n + 1, translated(QT_TRANSLATE_NOOP("Summary", "tırnakları kapanmıyor")));
            continue;
        }
        // The column positions come from the header, so this test must precede every use of them:
        // with equal counts each found column lies within the row.
        if (cells->size() != header.size()) {
            problem(n + 1, translated(QT_TRANSLATE_NOOP("Summary", "%1 hücre var, başlıkta %2")).arg(cells->size()).arg(header.size()));
            continue;
        }
        // The code column, when there is one, decides alone; the words are read only for files
        // without it.
        std::optional<PracticeOutcome> outcome = codeAt >= 0 ? outcomeOfCode((*cells)[codeAt]) : outcomeOfOlderWords((*cells)[outcomeAt]);
        if (!outcome) {
            problem(n + 1, translated(QT_TRANSLATE_NOOP("Summary", "sonuç “%1” bilinmiyor"))
                               .arg(codeAt >= 0 ? (*cells)[codeAt] : (*cells)[outcomeAt]));
            continue;
        }
        bool number = false;
        const int hints = (*cells)[hintsAt].toInt(&number);
        // toInt accepts a minus sign, so a negative count needs its own test; an empty cell fails
        // as not a number.
        if (!number || hints < 0) {
            problem(n + 1, translated(QT_TRANSLATE_NOOP("Summary", "ipucu sayısı “%1” bir sayı değil")).arg((*cells)[hintsAt]));
            continue;
        }
        QString student = (*cells)[nameAt].trimmed();
        // A name written with the apostrophe that keeps a spreadsheet from a formula.
        if (student.startsWith(QLatin1Char('\'')))
            student.remove(0, 1);
        if (student.isEmpty())
            student = translated(QT_TRANSLATE_NOOP("Summary", "(adsız)"));
        // Reached only when the row has passed all its checks, because [] makes the student and
        // the effect if they are missing. Rows with the same name in one class go to one student,
        // and all nameless rows share one entry.
        EffectTally &tally = target.students[student][effectOf((*cells)[effectAt])];
        tally.hints += hints;
        switch (*outcome) {
        case PracticeOutcome::RightFirstTime:
            ++tally.rightFirstTime;
            break;
        case PracticeOutcome::RightAfterHint:
        case PracticeOutcome::RightAfterRetry:
            ++tally.rightLater;
            break;
        case PracticeOutcome::Skipped:
            ++tally.skipped;
            break;
        case PracticeOutcome::Wrong:
            ++tally.wrong;
            break;
        }
        // `tried` is thus right first time, right later and wrong together, and `tried + skipped`
        // is the number of rows. With 6, 2 and 1 of those and 1 skipped, tried is 9 of 10 asked.
        if (*outcome != PracticeOutcome::Skipped)
            ++tally.tried;
        // Unknown codes are passed over without a note. mostOftenSlips relies on this: it takes
        // the value of slipOfCode without testing it, so only known codes may enter `slips`.
        if (slipsAt >= 0)
            for (const QString &code : (*cells)[slipsAt].split(QLatin1Char(' '), Qt::SkipEmptyParts))
                if (slipOfCode(code))
                    ++tally.slips[code];
    }
}

// The slips named most often, at most two, in words: "okul yuvarlaması (3)".
QString mostOftenSlips(const std::map<QString, int> &slips)
{
    std::vector<std::pair<QString, int>> sorted(slips.begin(), slips.end());
    // The map hands the slips over in code order, and a stable sort keeps that order among equals:
    // counts a 2, b 3, c 2 give b, then a.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    QStringList words;
    for (std::size_t i = 0; i < sorted.size() && i < 2; ++i)
        words << QStringLiteral("%1 (%2)").arg(slipName(*slipOfCode(sorted[i].first))).arg(sorted[i].second);
    return words.isEmpty() ? QStringLiteral("—") : words.join(QStringLiteral(", "));
}

// A student's bar: right first time, right later, wrong, skipped, each a
// share of the questions asked, drawn as SVG.
QString studentBar(const EffectTally &all)
{
    const int asked = all.tried + all.skipped;
    // Nothing asked means no bar, and keeps the division below from dividing by zero.
    if (asked == 0)
        return QString();
    // The order is the order in the bar. The colours are written again in the key of
    // classSummaryPage, and the two must agree.
    const struct
    {
        int count;
        const char *colour;
    } parts[] = {{all.rightFirstTime, "#2e8b3a"}, {all.rightLater, "#8cc84b"}, {all.wrong, "#d9534f"}, {all.skipped, "#b0b0b0"}};
    constexpr int kWidth = 240;
    QString svg = QStringLiteral("<svg class=\"bar\" width=\"%1\" height=\"14\" viewBox=\"0 0 %1 14\" role=\"img\">").arg(kWidth);
    int x = 0, counted = 0;
    for (const auto &part : parts) {
        if (part.count == 0)
            continue;
        // Edges are reckoned from the running total, not by adding rounded widths, so no gap
        // builds up. For 3, 2, 1 and 1 of 7 the edges are 102, 171, 205 and 240, giving widths
        // 102, 69, 34 and 35.
        counted += part.count;
        // The last edge at the whole width, whatever the rounding.
        const int end = counted * kWidth / asked;
        svg += QStringLiteral("<rect x=\"%1\" y=\"0\" width=\"%2\" height=\"14\" fill=\"%3\"/>")
                   .arg(x)
                   .arg(end - x)
                   .arg(QLatin1String(part.colour));
        x = end;
    }
    return svg + QStringLiteral("</svg>");
}

} // namespace

// Works on bytes already read and says nothing itself: what went wrong is collected in `problems`,
// in the order of the files, for the caller to tell.
ResultsSummary summariseResults(const std::vector<ResultsFile> &files)
{
    ResultsSummary summary;
    std::map<QString, std::size_t> classIndex;
    for (const ResultsFile &file : files)
        addFile(file, summary, classIndex);
    return summary;
}

// Builds the page as one string. Each student has a tbody of their own, holding the student's
// totals and then a row for each effect; the style forbids a page break inside a tbody, so a
// student stays together in print where there is room.
QString classSummaryPage(const ClassSummary &summary)
{
    const QString title = translated(QT_TRANSLATE_NOOP("Summary", "Alıştırma özeti: %1")).arg(summary.name);
    // arg() takes a percent sign followed by a digit as a place to fill, so the style's
    // percentages must be followed by something else, as in "99%;".
    QString page =
        QStringLiteral(
            "<!DOCTYPE html>\n<html lang=\"%2\">\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
            "<style>body{font-family:sans-serif;margin:1.5em;font-size:10pt}h1{font-size:1.3em;margin:0 0 3mm}"
            "table{border-collapse:collapse;width:99%;table-layout:fixed}th:nth-child(1){width:37%}"
            "th:nth-child(2),th:nth-child(3),th:nth-child(4){width:11%}th,td{border:1px solid #999;padding:1mm 2mm;text-align:left}"
            "td.n{text-align:right}tr.student td{background:#eef;font-weight:bold}"
            "tbody{break-inside:avoid;page-break-inside:avoid}p.key span{display:inline-block;width:3mm;height:3mm;"
            "margin:0 1mm 0 3mm;vertical-align:middle}"
            "@page{size:A4;margin:12mm}@media print{body{margin:0}}</style>\n</head>\n<body>\n")
            .arg(escaped(title), batchSpeaksEnglish() ? QStringLiteral("en") : QStringLiteral("tr"));
    page += QStringLiteral("<h1>%1</h1>\n").arg(escaped(title));
    page += QStringLiteral("<p class=\"key\"><span style=\"background:#2e8b3a\"></span>%1<span style=\"background:#8cc84b\"></span>%2"
                           "<span style=\"background:#d9534f\"></span>%3<span style=\"background:#b0b0b0\"></span>%4</p>\n")
                .arg(escaped(translated(QT_TRANSLATE_NOOP("Summary", "ilk denemede doğru"))),
                     escaped(translated(QT_TRANSLATE_NOOP("Summary", "ipucuyla ya da yeniden denemeyle doğru"))),
                     escaped(translated(QT_TRANSLATE_NOOP("Summary", "yanlış"))),
                     escaped(translated(QT_TRANSLATE_NOOP("Summary", "atlandı"))));
    page += QStringLiteral("<table>\n<thead><tr><th>%1</th><th>%2</th><th>%3</th><th>%4</th><th>%5</th></tr></thead>\n")
                .arg(escaped(translated(QT_TRANSLATE_NOOP("Summary", "Öğrenci / efekt"))),
                     escaped(translated(QT_TRANSLATE_NOOP("Summary", "Denenen soru"))),
                     escaped(translated(QT_TRANSLATE_NOOP("Summary", "İlk denemede doğru"))),
                     escaped(translated(QT_TRANSLATE_NOOP("Summary", "Kullanılan ipucu"))),
                     escaped(translated(QT_TRANSLATE_NOOP("Summary", "En sık yanılgılar"))));
    // The students in the order of the class list: Turkish letters where the alphabet puts them.
    std::vector<const QString *> order;
    // Pointers to the map's own keys, which do not move; they hold as long as `summary` does.
    for (const auto &entry : summary.students)
        order.push_back(&entry.first);
    // The map orders names by character code, which would put Ç after Z. The collator is Turkish
    // even when the page is in English.
    QCollator collator{QLocale(QLocale::Turkish, QLocale::Turkey)};
    std::stable_sort(order.begin(), order.end(), [&](const QString *a, const QString *b) { return collator.compare(*a, *b) < 0; });
    for (const QString *name : order) {
        const QString &student = *name;
        const auto &effects = summary.students.at(student);
        // The student's totals over all effects. Slips are added by code before the most frequent
        // are picked, so one made twice in one effect and once in another counts 3.
        EffectTally all;
        for (const auto &[effect, tally] : effects) {
            all.tried += tally.tried;
            all.rightFirstTime += tally.rightFirstTime;
            all.rightLater += tally.rightLater;
            all.wrong += tally.wrong;
            all.skipped += tally.skipped;
            all.hints += tally.hints;
            for (const auto &[code, count] : tally.slips)
                all.slips[code] += count;
        }
        // The cells follow the order of the table's head. Skipped, wrong and later right answers
        // have no column; they show only in the bar.
        page += QStringLiteral("<tbody><tr class=\"student\"><td>%1<br>%2</td><td class=\"n\">%3</td><td class=\"n\">%4</td>"
                               "<td class=\"n\">%5</td><td>%6</td></tr>\n")
                    .arg(escaped(student), studentBar(all))
                    .arg(all.tried)
                    .arg(all.rightFirstTime)
                    .arg(all.hints)
                    .arg(escaped(mostOftenSlips(all.slips)));
        for (const auto &[effect, tally] : effects)
            page += QStringLiteral("<tr><td>&nbsp;&nbsp;%1</td><td class=\"n\">%2</td><td class=\"n\">%3</td><td class=\"n\">%4</td>"
                                   "<td>%5</td></tr>\n")
                        .arg(escaped(effect))
                        .arg(tally.tried)
                        .arg(tally.rightFirstTime)
                        .arg(tally.hints)
                        .arg(escaped(mostOftenSlips(tally.slips)));
        page += QStringLiteral("</tbody>\n");
    }
    page += QStringLiteral("</table>\n</body>\n</html>\n");
    return page;
}

// Reads the files, tallies them, and saves one page for each class. Past the refusals, the status
// is 0 when every file was read and the pages were saved, otherwise 1; rows left out are told as
// notes and do not change it.
int writeResultsSummary(const BatchOptions &options, BatchReport &report)
{
    if (options.inputs.isEmpty())
        return report.refuse(
            {translated(QT_TRANSLATE_NOOP("Summary", "--sonuclar en az bir sonuçlar dosyası ister: goruntu-toplu --sonuclar "
                                                     "DOSYA... --sayfa KLASÖR"))});
    if (options.sheetFolder.isEmpty())
        return report.refuse(
            {translated(QT_TRANSLATE_NOOP("Summary", "--sonuclar: özet sayfalarının klasörü --sayfa KLASÖR ile verilmeli."))});
    std::vector<ResultsFile> files;
    // A file that cannot be read does not stop the others; it is remembered for the exit status.
    int unread = 0;
    for (const QString &input : options.inputs) {
        const NativePath path = pathOfWord(input);
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            report.say(
                QCoreApplication::translate("Batch", "“%1”: %2").arg(shown(path), translated(QT_TRANSLATE_NOOP("Summary", "okunamadı"))));
            ++unread;
            continue;
        }
        // The extra brackets around the first iterator keep the line from being read as the
        // declaration of a function.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The class: the folder the file lies in.
        const NativePath folder = std::filesystem::absolute(path).parent_path();
        // The path was made absolute first, so a bare file name also has a folder: a file given
        // from within "5A" belongs to class "5A". Only the folder's last name counts, so folders
        // of the same name in different places make one class.
        files.push_back({shown(path), shown(folder.filename()), QByteArray::fromStdString(bytes)});
    }
    const ResultsSummary summary = summariseResults(files);
    // Told before the pages are saved, so the notes appear even when no summary can be written.
    for (const ResultsProblem &problem : summary.problems)
        report.say(QStringLiteral("%1:%2: %3").arg(problem.file).arg(problem.line).arg(problem.why), Message::Note);
    const NativePath folder = pathOfWord(options.sheetFolder);
    std::vector<TextToSave> pages;
    // A file with a good header but no countable row leaves a class without students; it gets no
    // page.
    for (const ClassSummary &one : summary.classes) {
        if (one.students.empty())
            continue;
        // The page's name after its class, the characters a file name cannot hold replaced.
        QString name = one.name;
        // Only the file's name is changed; the page's heading keeps the class name as it is. A
        // class "5\A" is written to "5_A-ozet.html".
        for (QChar &c : name)
            if (c == u'/' || c == u'\\' || c.unicode() < 32)
                c = u'_';
        pages.push_back({classSummaryPage(one).toUtf8(), folder / (name.toStdString() + "-ozet.html")});
    }
    // Tested before the folder is made, so a run with nothing to count leaves no empty folder
    // behind.
    if (pages.empty()) {
        report.say(translated(QT_TRANSLATE_NOOP("Summary", "Sonuçlar dosyalarında sayılacak bir satır yok; özet yazılmadı.")));
        return 1;
    }
    std::error_code madeError;
    std::filesystem::create_directories(folder, madeError);
    if (const QString error = savePictures({}, "bmp", pages); !error.isEmpty()) {
        report.say(error);
        return 1;
    }
    // %n is replaced by the number of pages and picks the plural form; translated() takes no
    // number, so Qt is called directly.
    report.say(QCoreApplication::translate("Summary", "%n sınıf özeti yazıldı.", nullptr, int(pages.size())), Message::Note);
    // The pages written may lack the unread files' rows, so the status tells of it although the
    // saving went well.
    return unread > 0 ? 1 : 0;
}
