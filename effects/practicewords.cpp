// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/practicewords.h"

#include "effects/effectwords.h"
#include "effects/erosion.h"
#include "effects/practiceround.h"
#include "effects/working.h"
#include "effects/workingwords.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <variant>

namespace {

// Puts practice into words: questions, hints, verdicts, praise, settings and the pixel grid as
// translated text or HTML, and slips also as fixed codes. The numbers hint walks the steps of a
// working and lets blankStep choose the blank overload that prints each formula with its result
// left as a question mark; erosion passes go through blankPass instead. checkWords joins the
// verdicts with slipExplanation, and rightWords with answerText. The functions keep no state
// between calls, and the texts are looked up at each call, so they follow the language then in
// use.
QString translated(const char *text)
{
    return QCoreApplication::translate("Practice", text);
}

// The index is the channel's, 0 to 2, and is not checked. The names are looked up under
// "PixelWorking", not "Practice", so they share that context's translations.
QString channelName(int c)
{
    static const char *const names[] = {QT_TRANSLATE_NOOP("PixelWorking", "Kırmızı"), QT_TRANSLATE_NOOP("PixelWorking", "Yeşil"),
                                        QT_TRANSLATE_NOOP("PixelWorking", "Mavi")};
    return QCoreApplication::translate("PixelWorking", names[c]);
}

// A term added to a sum, with its own sign: " + 50", " − 20".
QString term(int v)
{
    // The sign is part of the text, so formulas put no plus of their own before a term. Zero is
    // shown too, as " + 0".
    return v < 0 ? QStringLiteral(" − %1").arg(-v) : QStringLiteral(" + %1").arg(v);
}

// One step's formula with its result blank; empty for a step that states
// no formula of the pixel's numbers (or whose numbers are the answer).
QString blank(const step::AdjustedChannel &s)
{
    // A value of 200 with brightness 50 and filter −20 reads "200 + 50 (parlaklık) − 20 (filtre) =
    // ?". The clamp to 0..255 is not mentioned here.
    return translated(QT_TRANSLATE_NOOP("Practice", "%1: %2%3 (parlaklık)%4 (filtre) = ?"))
        .arg(channelName(s.channel))
        .arg(s.value)
        .arg(term(s.brightness), term(s.filter));
}

QString blank(const step::Complement &s)
{
    // The array is in the order channelName counts in, so that one index gives both the name and
    // its value. The three lines come back as one text.
    const int value[3] = {redOf(s.renk), greenOf(s.renk), blueOf(s.renk)};
    QStringList lines;
    for (int c = 0; c < 3; ++c)
        lines << translated(QT_TRANSLATE_NOOP("Practice", "%1: 255 − %2 = ?")).arg(channelName(c)).arg(value[c]);
    return lines.join(QLatin1Char('\n'));
}

// The step is not asked for the extent; it is worked out from the two points. A pixel drawn at x =
// 30 from source x = 70 gives "100 − 30 = ?".
QString blank(const step::FlipSource &s)
{
    // The drawn pixel and its source add up to the picture's extent.
    if (s.effect == Effect::UpsideDown)
        return translated(QT_TRANSLATE_NOOP("Practice", "Kaynak satır: yükseklik − y, yani %1 − %2 = ?; sütun aynı kalır: x = ?"))
            .arg(s.drawn.y() + s.source.y())
            .arg(s.drawn.y());
    return translated(QT_TRANSLATE_NOOP("Practice", "Kaynak sütun: genişlik − x, yani %1 − %2 = ?; satır aynı kalır: y = ?"))
        .arg(s.drawn.x() + s.source.x())
        .arg(s.drawn.x());
}

QString blank(const step::RangeTest &s)
{
    return translated(QT_TRANSLATE_NOOP("Practice", "Aralık %1: her ayarlanmış kanal için alt ≤ kanal ≤ üst mü? Biri bile aralıktaysa "
                                                    "ayarlanmış renk kalır, hiçbiri değilse beyaz olur: ?"))
        .arg(rangeBounds(s.lower, s.upper));
}

// The step's numbers are left unused: printing the three values would answer the adjusted channels
// that the same hint leaves blank.
QString blank(const step::MeanOfThree &)
{
    return translated(QT_TRANSLATE_NOOP("Practice", "Ortalama: (kırmızı + yeşil + mavi) ÷ 3 = ?, en yakın tam sayıya yuvarlanır"));
}

QString blank(const step::DotCentres &s)
{
    // %1 and %2 stand twice in the text, and arg fills each place with the same number. A first
    // centre of 5 and a mosaic size of 10 give "5, 15, …" for columns and rows alike.
    return translated(QT_TRANSLATE_NOOP("Practice", "Nokta merkezleri: sütun %1, %2, … ve satır %1, %2, …; her nokta %3 × %3 piksel. "
                                                    "Bu pikseli en son örten noktanın merkezi (?, ?)"))
        .arg(s.first)
        .arg(s.first + s.mosaicSize)
        .arg(s.dotWidth);
}

QString blank(const step::EdgeChannel &s)
{
    // The neighbours are written out as a sum, while the divisor 9 is fixed in the text: the list
    // has to hold nine values for the formula to be true.
    QStringList terms;
    for (const int n : s.neighbours)
        terms << QString::number(n);
    return translated(QT_TRANSLATE_NOOP("Practice", "%1: %2 − (%3) ÷ 9 = ?"))
        .arg(channelName(s.channel))
        .arg(s.value)
        .arg(terms.join(QLatin1String(" + ")));
}

QString blank(const step::EdgeStrength &)
{
    // The threshold has to agree with the rule: pointReadings in the slips also takes a strength
    // of 75 or more as black, 0, and anything less as 250.
    return translated(QT_TRANSLATE_NOOP("Practice", "Güç: (kırmızı + yeşil + mavi) ÷ 3 = ?; 75 ya da üstüyse siyah, değilse açık gri"));
}

// The step must hold an ErosionPass, or std::get throws; practiceNumbersHint passes on only steps
// it has tested for that.
QString blankPass(const WorkingStep &pass)
{
    const auto &s = std::get<step::ErosionPass>(pass.numbers);
    // The cells the draw reads: k from the pixel, or where a counter with a fraction rounds to.
    const std::vector<core::Point> reads = erosionReads(s);
    // The text names the cells as right, left, below, above, so the order of erosionReads is
    // relied on, and so are four entries in it.
    return translated(QT_TRANSLATE_NOOP("Practice", "Geçiş %1: sağ (%2, %3), sol (%4, %5), alt (%6, %7), üst (%8, %9); sol ve üst bu "
                                                    "geçişte yenilendiyse yeni değerleri okunur"))
        .arg(s.k)
        .arg(reads[0].x())
        .arg(reads[0].y())
        .arg(reads[1].x())
        .arg(reads[1].y())
        .arg(reads[2].x())
        .arg(reads[2].y())
        .arg(reads[3].x())
        .arg(reads[3].y());
}

QString blank(const step::ErosionChannel &s)
{
    // Two blanks: the rounded quarter, then that quarter with the shift added. Values adding up to
    // 922 give 230,5, which rounds to the even 230; a shift of 20 makes the second part "? + 20 =
    // ?".
    return translated(QT_TRANSLATE_NOOP("Practice", "%1: (%2 + %3 + %4 + %5) × 0,25 = ? (yarım çifte yuvarlanır); ?%6 = ?"))
        .arg(channelName(s.channel))
        .arg(s.around[0])
        .arg(s.around[1])
        .arg(s.around[2])
        .arg(s.around[3])
        .arg(term(s.shift));
}

// Takes the steps that have no blank of their own. The empty text is what tells
// practiceNumbersHint to add no line.
template <class T>
QString blankOf(const T &)
{
    return QString();
}

QString blankStep(const WorkingStep &s)
{
    return std::
        visit(
            [](const auto &numbers) -> QString {
                using T = std::decay_t<decltype(numbers)>;
                // A step type with a new blank overload must be added to this list as well;
                // otherwise it falls to blankOf and its line is silently missing. The test is made
                // at compile time, so types without an overload never need one.
                if constexpr (
                    std::is_same_v<
                        T,
                        step::
                            AdjustedChannel> || std::is_same_v<T, step::Complement> || std::is_same_v<T, step::FlipSource> || std::is_same_v<T, step::RangeTest> || std::is_same_v<T, step::MeanOfThree> || std::is_same_v<T, step::DotCentres> || std::is_same_v<T, step::EdgeChannel> || std::is_same_v<T, step::EdgeStrength> || std::is_same_v<T, step::ErosionChannel>)
                    return blank(numbers);
                else
                    return blankOf(numbers);
            },
            s.numbers);
}

} // namespace

// Gives the working's formulas in step order, one a line, with the results blank. Erosion's last
// pass comes after them, with its channels.
QString practiceNumbersHint(const PixelWorking &working)
{
    QStringList lines;
    const WorkingStep *lastPass = nullptr;
    for (const WorkingStep &s : working.steps) {
        if (std::holds_alternative<step::ErosionPass>(s.numbers)) {
            // Each pass replaces the one before, so that after the loop only the last is left. Its
            // channels are in its parts, not among the working's own steps.
            lastPass = &s;
            continue;
        }
        // A flip's colour is not asked about: its source pixel is.
        if (std::holds_alternative<step::AdjustedChannel>(s.numbers) && working.source != core::Point(-1, -1)
            && std::any_of(working.steps.begin(), working.steps.end(),
                           [](const WorkingStep &w) { return std::holds_alternative<step::FlipSource>(w.numbers); }))
            continue;
        // Steps without a formula give an empty text and are dropped here, so the hint has no
        // blank lines between its formulas.
        if (const QString line = blankStep(s); !line.isEmpty())
            lines << line;
    }
    // Erosion: the last pass, which the grid is before.
    if (lastPass) {
        // The cells to read come first, then the channel formulas that use their values.
        lines << blankPass(*lastPass);
        for (const WorkingStep &part : lastPass->parts)
            if (const QString line = blankStep(part); !line.isEmpty())
                lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

// The order is part of the contract: PracticeRound::takeHint counts hints from 1, so hint n is
// entry n − 1. The full working has to stay third, since answerShown() takes three hints used as
// the answer seen.
QStringList practiceHints(const PracticeQuestion &question)
{
    const PixelWorking &working = question.working;
    const EffectPractice &practice = describe(question.effect()).practice;
    QString rule = effectRule(question.effect());
    // The note is optional, and a null pointer means there is none. It is stored untranslated and
    // looked up here.
    if (practice.ruleNote)
        rule += QLatin1Char('\n') + translated(practice.ruleNote);
    return {rule, practiceNumbersHint(working), wordsOf(working).join(QLatin1Char('\n'))};
}

// distance and k are used for NeighbourDistance alone, as the distance the student read at and the
// right one; for the other slips their values don't matter.
QString slipExplanation(PracticeSlip slip, int distance, int k)
{
    switch (slip) {
    // For erosion this is told from the sum: 922 gives (922 + 2) / 4 = 231 instead of 230. At 926
    // both ways give 232, so the slip leaves no trace in the answer.
    case PracticeSlip::SchoolRounding:
        return translated(QT_TRANSLATE_NOOP("Practice", "Tam yarımı yukarı yuvarlamışsınız. Bu kural tam yarımı çift olan komşuya "
                                                        "yuvarlar: 230,5 → 230, ama 231,5 → 232."));
    case PracticeSlip::FlipOffByOne:
        return translated(QT_TRANSLATE_NOOP("Practice", "Bir sütun ya da bir satır kaymış. Kaynak tam olarak genişlik − x (alt üstte "
                                                        "yükseklik − y); 1 eklenmez, 1 çıkarılmaz."));
    // For example, 200 + 80 answered as 280 where the rule gives 255.
    case PracticeSlip::ClampForgotten:
        return translated(QT_TRANSLATE_NOOP("Practice", "Sınırı unutmuşsunuz: 255'ten büyük çıkan değer 255, 0'dan küçük çıkan değer 0 "
                                                        "olur."));
    case PracticeSlip::SlidersLeftOut:
        return translated(QT_TRANSLATE_NOOP("Practice", "Sürgüleri unutmuşsunuz: parlaklığı ve kanalın filtresini de ekleyin."));
    case PracticeSlip::OldValues:
        return translated(QT_TRANSLATE_NOOP("Practice", "Bu, soldaki ve üstteki komşunun eski değerleriyle bulunan sonuç. Geçiş yerinde "
                                                        "çalışır: o komşular bu geçişte yenilendi, yeni değerlerini kullanın."));
    case PracticeSlip::NeighbourDistance:
        return translated(QT_TRANSLATE_NOOP("Practice", "Komşuları %1 piksel uzaktan okumuşsunuz; bu geçişte komşular k = %2 piksel "
                                                        "uzakta."))
            .arg(distance)
            .arg(k);
    // A sum of 200 has the mean 67, and rounding down gives 66; a sum of 199 has the mean 66, and
    // rounding up gives 67.
    case PracticeSlip::MeanRounding:
        return translated(QT_TRANSLATE_NOOP("Practice", "Üçün ortalaması yanlış yuvarlanmış: ne hep aşağı ne hep yukarı, en yakın tam "
                                                        "sayıya yuvarlayın."));
    case PracticeSlip::Unchanged:
        return translated(QT_TRANSLATE_NOOP("Practice", "Bu, pikselin kendi değeri: efektin kuralını uygulamayı unutmayın."));
    }
    return QString();
}

const char *slipCode(PracticeSlip slip)
{
    // The slip's value is the index, so the codes must stand in the order of the PracticeSlip
    // enumerators. A slip added without its code would leave a null pointer at the end, which
    // slipOfCode would then read. The codes are not translated, so they mean the same in every
    // language.
    static const char *const codes[kPracticeSlipCount] = {"okul_yuvarlamasi",     "bir_kayik",        "sinir_unutuldu",
                                                          "surguler_unutuldu",    "eski_degerler",    "komsu_uzakligi",
                                                          "ortalama_yuvarlamasi", "efekt_uygulanmadi"};
    return codes[int(slip)];
}

std::optional<PracticeSlip> slipOfCode(QStringView code)
{
    // Searches through slipCode itself, so the two directions can't drift apart. The match is
    // exact, case included; an unknown code gives nothing.
    for (int s = 0; s < kPracticeSlipCount; ++s)
        if (code == QLatin1String(slipCode(PracticeSlip(s))))
            return PracticeSlip(s);
    return std::nullopt;
}

QString slipName(PracticeSlip slip)
{
    // Same order as in slipCode, for the same reason. The entries are only marked for translation
    // here, because a static table is filled once and would otherwise keep the first language
    // used.
    static const char *const names[kPracticeSlipCount] = {
        QT_TRANSLATE_NOOP("Practice", "okul yuvarlaması"),     QT_TRANSLATE_NOOP("Practice", "bir sütun ya da satır kayık"),
        QT_TRANSLATE_NOOP("Practice", "sınır unutuldu"),       QT_TRANSLATE_NOOP("Practice", "sürgüler unutuldu"),
        QT_TRANSLATE_NOOP("Practice", "eski değerler"),        QT_TRANSLATE_NOOP("Practice", "komşu uzaklığı"),
        QT_TRANSLATE_NOOP("Practice", "ortalama yuvarlaması"), QT_TRANSLATE_NOOP("Practice", "efekt uygulanmadı")};
    return translated(names[int(slip)]);
}

// A right answer gets one line of praise. A wrong one gets a heading, a line for each number
// asked, and the invitation to try again.
QString checkWords(const PracticeQuestion &question, const PracticeCheck &check, const std::array<int, 3> &given)
{
    if (check.right)
        return rightWords(question, 0, true);
    QStringList lines{translated(QT_TRANSLATE_NOOP("Practice", "Yanlış."))};
    for (std::size_t c = 0; c < 3; ++c) {
        const PracticeVerdict &verdict = check.numbers[c];
        // Numbers that were not asked for have no verdict to show, so a question about a single
        // channel doesn't list the other two.
        if (!verdict.asked)
            continue;
        // What the student gave, named in the question's form. Grey takes the first number
        // whichever one the loop is at, and a source is shown as a whole point, since a coordinate
        // alone says little.
        QString what;
        switch (question.form) {
        case AnswerForm::Channel:
        case AnswerForm::Channels:
            what = QStringLiteral("%1 %2").arg(channelName(int(c))).arg(given[c]);
            break;
        case AnswerForm::Grey:
            what = translated(QT_TRANSLATE_NOOP("Practice", "Gri %1")).arg(given[0]);
            break;
        case AnswerForm::Source:
            what = QStringLiteral("(%1, %2)").arg(given[0]).arg(given[1]);
            break;
        }
        // A wrong number without a slip is only called wrong: an explanation appears just where a
        // known misreading was matched.
        if (verdict.right)
            lines << translated(QT_TRANSLATE_NOOP("Practice", "%1: doğru.")).arg(what);
        else if (verdict.slip)
            lines << translated(QT_TRANSLATE_NOOP("Practice", "%1: yanlış — %2"))
                         .arg(what, slipExplanation(*verdict.slip, verdict.distance, question.pass));
        else
            lines << translated(QT_TRANSLATE_NOOP("Practice", "%1: yanlış.")).arg(what);
    }
    lines << translated(QT_TRANSLATE_NOOP("Practice", "Yeniden deneyin ya da bir ipucu alın."));
    return lines.join(QLatin1Char('\n'));
}

QString rightWords(const PracticeQuestion &question, int number, bool firstTime)
{
    static const char *const first[] = {QT_TRANSLATE_NOOP("Practice", "Harika, ilk denemede!"),
                                        QT_TRANSLATE_NOOP("Practice", "Aferin, tam isabet!"),
                                        QT_TRANSLATE_NOOP("Practice", "Çok iyi, kuralı doğru uyguladınız.")};
    static const char *const later[] = {QT_TRANSLATE_NOOP("Practice", "Güzel, buldunuz!"),
                                        QT_TRANSLATE_NOOP("Practice", "Aferin, vazgeçmediniz!"),
                                        QT_TRANSLATE_NOOP("Practice", "İyi iş; bir dahakinde ipucusuz deneyin.")};
    // Picks by the remainder, so successive questions get different phrases: number 4 takes the
    // second. Both tables need three entries for this. The cast comes first, so a negative number
    // can't give a negative index.
    const std::size_t pick = std::size_t(number) % 3;
    return translated(QT_TRANSLATE_NOOP("Practice", "Doğru: %1. %2"))
        .arg(answerText(question, question.answer), translated(firstTime ? first[pick] : later[pick]));
}

QString practiceLevelName(PracticeLevel level)
{
    // The level's digit is written in each text, and translations repeat it; moving a level means
    // changing its text too.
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

// Lists only the settings the effect uses, so a value left over from another effect is not shown.
// Mosaic size, bounds and depth appear as the text held in the inputs, sliders as numbers.
QString practiceSettingsText(const RunInputs &inputs)
{
    const EffectDescription &effect = describe(inputs.effect);
    QStringList parts;
    if (effect.uses(EffectSetting::MosaicSize))
        parts << QCoreApplication::translate("Practice", "mozaik %1").arg(QString::fromStdString(inputs.mosaicText));
    // Both bounds are put in by one arg call. With two calls in a row, a lower bound containing
    // "%2" would be taken as a place for the upper one.
    if (effect.uses(EffectSetting::RangeBounds))
        parts << QCoreApplication::translate("Practice", "alt sınır %1, üst sınır %2")
                     .arg(QString::fromStdString(inputs.lowerText), QString::fromStdString(inputs.upperText));
    if (effect.uses(EffectSetting::ErosionDepth))
        parts << QCoreApplication::translate("Practice", "derinlik %1").arg(QString::fromStdString(inputs.erosionText));
    if (effect.uses(EffectSetting::Sliders))
        parts << QCoreApplication::translate("Practice", "parlaklık %1, kırmızı %2, yeşil %3, mavi %4")
                     .arg(inputs.brightness)
                     .arg(inputs.redFilter)
                     .arg(inputs.greenFilter)
                     .arg(inputs.blueFilter);
    // An effect that uses none of these settings still gets words, so the result is never empty.
    return parts.isEmpty() ? QCoreApplication::translate("Practice", "ayar yok") : parts.join(QStringLiteral("; "));
}

// Builds a table with a heading for each column and row, and looks each position up in the
// question's grid. Own, read and plain cells differ in class and background colour.
QString practiceGridHtml(const PracticeQuestion &question)
{
    const auto escaped = [](const QString &text) { return text.toHtmlEscaped(); };
    QString html = QStringLiteral("<table class=\"grid\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr><th></th>");
    const core::Point p = question.pixel;
    const int r = question.radius;
    // Erosion reads at distance k only: its columns and rows are those of
    // the pixel and its four neighbours, the ones between left out.
    // A depth with a fraction reads the cells its counters round to: the
    // columns and rows are then those of the cells the grid holds.
    const auto axis = [&](int at, bool across) {
        // With pass 0 all columns or rows from −r to +r are kept. Otherwise a line stays only if
        // some cell lies on it: for a pixel at x = 10 with neighbours 3 away, that leaves 7, 10
        // and 13. The radius must reach the farthest cell, or its column is never tried.
        std::vector<int> values;
        for (int v = at - r; v <= at + r; ++v)
            if (question.pass == 0 || std::any_of(question.grid.begin(), question.grid.end(), [&](const PracticeCell &c) {
                    return (across ? c.at.x() : c.at.y()) == v;
                }))
                values.push_back(v);
        return values;
    };
    const std::vector<int> columns = axis(p.x(), true), rows = axis(p.y(), false);
    for (const int x : columns)
        html += QStringLiteral("<th>x=%1</th>").arg(x);
    html += QStringLiteral("</tr>");
    for (const int y : rows) {
        html += QStringLiteral("<tr><th>y=%1</th>").arg(y);
        for (const int x : columns) {
            const auto cell = std::find_if(question.grid.begin(), question.grid.end(),
                                           [&](const PracticeCell &c) { return c.at == core::Point(x, y); });
            // The grid need not fill the table: erosion's corners, such as (7, 7) around (10, 10),
            // hold no cell. An empty td keeps the later columns under their headings.
            if (cell == question.grid.end()) {
                html += QStringLiteral("<td class=\"empty\"></td>");
                continue;
            }
            // Pixels are counted from 1, and the last column and row belong to the picture: with a
            // width of 100, x = 100 is inside while 0 and 101 are outside.
            const bool outside = x < 1 || y < 1 || x > question.genislik || y > question.yukseklik;
            // Own is tested before read, so a pixel that is both is shown as the one asked about.
            // The colour below must be chosen in the same order.
            const QString kind = cell->own ? QStringLiteral("own") : cell->read ? QStringLiteral("read") : QStringLiteral("plain");
            const QString colour = cell->own    ? QStringLiteral("#fff2b3")
                                   : cell->read ? QStringLiteral("#ffd9b3")
                                                : QStringLiteral("#ffffff");
            QString text = QStringLiteral("R %1<br>G %2<br>B %3").arg(cell->value[0]).arg(cell->value[1]).arg(cell->value[2]);
            // Only cells already renewed in this pass carry the second set of values, so the
            // optional is tested before it is read.
            if (cell->renewed)
                text += QStringLiteral("<br><i>%1<br>%2 %3 %4</i>")
                            .arg(escaped(QCoreApplication::translate("Practice", "bu geçişte yeni:")))
                            .arg((*cell->renewed)[0])
                            .arg((*cell->renewed)[1])
                            .arg((*cell->renewed)[2]);
            // Wraps what is there so far, so it must come after the renewed values and before the
            // remark about the outside, which stays out of the bold text.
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
        // The index is question.channel, 0 to 2. These are lower-case words for the middle of a
        // sentence, kept apart from channelName's, which begin a line.
        const char *const names[] = {QT_TRANSLATE_NOOP("Practice", "kırmızı"), QT_TRANSLATE_NOOP("Practice", "yeşil"),
                                     QT_TRANSLATE_NOOP("Practice", "mavi")};
        return QCoreApplication::translate("Practice", "%1 pikseline çizilen rengin %2 kanalı kaç?")
            .arg(at, QCoreApplication::translate("Practice", names[question.channel]));
    }
    case AnswerForm::Channels:
        return QCoreApplication::translate("Practice", "%1 pikseline çizilen rengin kırmızısı, yeşili ve mavisi kaç?").arg(at);
    case AnswerForm::Grey:
        return QCoreApplication::translate("Practice", "%1 pikselinin ortalamaya göre gri değeri kaç?").arg(at);
    // The extent is given along with the pixel because the flip's source can't be worked out
    // without it.
    case AnswerForm::Source:
        return QCoreApplication::translate("Practice", "%1 pikseline çalışma alanının hangi pikseli çizilir (genişlik %2, yükseklik %3)?")
            .arg(at)
            .arg(question.genislik)
            .arg(question.yukseklik);
    }
    return QString();
}

// Shows as many numbers as the form asks for. From 94, 123, 241, a question about channel 1 gives
// "123", Grey "94", Source "(94, 123)" and Channels all three. For a source the third number has
// no meaning and is left out.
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
    return QStringLiteral("%1, %2, %3").arg(answer[0]).arg(answer[1]).arg(answer[2]);
}
