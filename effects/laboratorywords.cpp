// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// Every laboratory step in words: the only place that writes them. The
// numbers go through the user's locale; the sentences through the
// translation, in context "LaboratoryWorking".

#include "effects/laboratorywords.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

namespace {

// Turns the recorded steps of a laboratory working, and the reasons for refusing settings, into
// sentences for the user. Each step record has its own words overload; wordsOf picks it through
// std::visit and gives one line per step in the order of the steps. laboratoryLensMask goes
// through the same steps for one channel and reuses some of the overloads for its caption, while
// refusalWords works apart from them, with a translation context of its own. The figures come
// ready in the records: the sums, quotients and verdicts are written here, not worked out again.
// Nothing is kept between calls, and each text is looked up when it is needed.
QString translated(const char *text)
{
    return QCoreApplication::translate("LaboratoryWorking", text);
}

// A weight or a sum without trailing zeros: 4, -0,5, 12,25.
QString number(double v)
{
    if (v == 0)
        v = 0; // no "-0"
    // Twelve significant digits hide the noise of binary fractions: 0.1 + 0.2 comes out as 0.3
    // with the locale's decimal sign, not as 0.30000000000000004.
    return QLocale().toString(v, 'g', 12);
}

// Channel c is 0 for red, 1 for green and 2 for blue; the index is not checked, so a caller must
// stay within these three.
QString channelName(int c)
{
    // QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves the literal as it
    // is. The static array therefore holds source texts, and the lookup below is made anew at each
    // call.
    static const char *const names[] = {QT_TRANSLATE_NOOP("LaboratoryWorking", "Kırmızı"), QT_TRANSLATE_NOOP("LaboratoryWorking", "Yeşil"),
                                        QT_TRANSLATE_NOOP("LaboratoryWorking", "Mavi")};
    return translated(names[c]);
}

QString conditionText(const ThresholdCondition &condition)
{
    static const char *const names[] = {"R", "G", "B", QT_TRANSLATE_NOOP("LaboratoryWorking", "gri")};
    // The letters R, G and B are the same in every language, so only the grey name is translated.
    // The cast needs the three colour channels to be numbered 0 to 2 in the order of the array.
    const QString name = condition.channel == ThresholdCondition::Channel::Grey ? translated(names[3])
                                                                                : QLatin1String(names[int(condition.channel)]);
    return QStringLiteral("%1 %2 %3").arg(name, condition.greater ? QStringLiteral(">") : QStringLiteral("<"), number(condition.value));
}

QString words(const labstep::NotDrawn &s)
{
    // Two reasons are told apart: the pixel itself is not in the picture, or it is but the cells
    // around it would cross the edge.
    if (s.outsidePicture)
        return translated(QT_TRANSLATE_NOOP("LaboratoryWorking", "Çizilmez: (%1, %2) resmin dışında (sütunlar 1…%3, satırlar 1…%4). "
                                                                 "Kutu daha önce gösterdiğini gösterir."))
            .arg(s.pixel.x())
            .arg(s.pixel.y())
            .arg(s.width)
            .arg(s.height);
    // Each arg fills the lowest marker left, and every place where it occurs, so 1 + radius serves
    // both the columns and the rows. With radius 1 in a picture of 10 by 8, the drawn columns are
    // 2…9 and the rows 2…7.
    return translated(QT_TRANSLATE_NOOP("LaboratoryWorking",
                                        "Çizilmez: ızgara her yöne %1 piksel uzanır ve (%2, %3) için resmin kenarını aşardı "
                                        "(çizilen sütunlar %4…%5, satırlar %4…%6). Kutu daha önce gösterdiğini gösterir."))
        .arg(s.radius)
        .arg(s.pixel.x())
        .arg(s.pixel.y())
        .arg(1 + s.radius)
        .arg(s.width - s.radius)
        .arg(s.height - s.radius);
}

QString words(const labstep::NoisyInput &s)
{
    // The percentage goes through number and follows the locale; the seed is put in directly,
    // without the locale's digit grouping.
    return translated(QT_TRANSLATE_NOOP("LaboratoryWorking", "Girdi gürültülü resimdir: yüzde %1 tuz-biber, sayı %2."))
        .arg(number(s.percent))
        .arg(s.seed);
}

QString words(const labstep::GridCells &s)
{
    // One term for each cell, those of weight 0 too, so a 3 × 3 grid gives nine terms. The value
    // and the weight at the same index belong to the same cell.
    QStringList terms;
    for (int i = 0; i < s.size * s.size; ++i)
        terms << QStringLiteral("%1 × %2").arg(s.value[i]).arg(number(s.weight[i]));
    const QString name = s.grid == 1 ? translated(QT_TRANSLATE_NOOP("LaboratoryWorking", "%1, ızgara: %2 = %3"))
                                     : translated(QT_TRANSLATE_NOOP("LaboratoryWorking", "%1, ikinci ızgara: %2 = %3"));
    return name.arg(channelName(s.channel), terms.join(QStringLiteral(" + ")), number(s.sum));
}

QString words(const labstep::GridCombined &s)
{
    // Any other way of combining is written as the sum of absolute values. With a = 3 and b = 4
    // the root line ends in 5 and the other in 7.
    if (s.how == Combine::Root)
        return translated(QT_TRANSLATE_NOOP("LaboratoryWorking", "%1: √(%2² + %3²) = %4"))
            .arg(channelName(s.channel), number(s.a), number(s.b), number(s.combined));
    return translated(QT_TRANSLATE_NOOP("LaboratoryWorking", "%1: |%2| + |%3| = %4"))
        .arg(channelName(s.channel), number(s.a), number(s.b), number(s.combined));
}

QString words(const labstep::GridDivision &s)
{
    // For an absolute value the bars go around the signed sum, so the reader sees the sign being
    // dropped; otherwise the numerator is written as recorded.
    const QString numerator = s.absolute ? QStringLiteral("|%1|").arg(number(s.sum)) : number(s.numerator);
    const QString divisor =
        s.defaultDivisor ? translated(QT_TRANSLATE_NOOP("LaboratoryWorking", "%1 (ağırlıkların toplamı; 0 ise 1)")).arg(number(s.divisor))
                         : number(s.divisor);
    // Stays empty when the value already lies in 0..255, the two ends included, and its marker in
    // the sentence then vanishes. It is only a remark: the clamped value itself comes from the
    // record.
    QString clamp;
    if (s.withOffset > 255)
        clamp = translated(QT_TRANSLATE_NOOP("LaboratoryWorking", "; 255'ten büyük, 255 olur"));
    else if (s.withOffset < 0)
        clamp = translated(QT_TRANSLATE_NOOP("LaboratoryWorking", "; 0'dan küçük, 0 olur"));
    // The quotient to four places at most, without trailing zeros ("110,5",
    // not "110,5000"); exactly one half is rounded to the even neighbour,
    // which a class expects to go up: said where it happens.
    QString quotient = QLocale().toString(s.quotient, 'f', 4);
    const QChar point = QLocale().decimalPoint().front();
    // Zeros are dropped only behind a decimal sign; without this test a whole number such as 100
    // would shrink to 1.
    if (quotient.contains(point)) {
        while (quotient.endsWith(u'0'))
            quotient.chop(1);
        // "110,0000" has become "110," by now, so the bare decimal sign goes as well.
        if (quotient.endsWith(point))
            quotient.chop(1);
    }
    QString rounded = number(s.rounded);
    // The test is made on the quotient itself, not on its shortened text: 2.50001 is shown as 2,5
    // but is no tie and gets no remark. The absolute value lets -2.5 count as a tie too.
    if (std::abs(s.quotient - std::trunc(s.quotient)) == 0.5)
        rounded += translated(
            QT_TRANSLATE_NOOP("LaboratoryWorking", " (tam yarım: çift olana yuvarlanır — 2,5 → 2, 3,5 → 4; okulda 2,5 → 3)"));
    // The offset with its own sign: "− 10", never "+ -10".
    const QString offset = s.offset < 0 ? QStringLiteral("− %1").arg(-s.offset) : QStringLiteral("+ %1").arg(s.offset);
    // The first arg call fills %1 to %5 at once and the later ones go on from %6, so their order
    // must follow the markers. A sum of 442 over 4 with offset 10 reads 442 / 4 = 110,5, rounded
    // 110, then + 10 = 120 → 120.
    return translated(QT_TRANSLATE_NOOP("LaboratoryWorking", "%1: %2 / %3 = %4, yuvarlanınca %5; %6 = %7%8 → %9"))
        .arg(channelName(s.channel), numerator, divisor, quotient, rounded)
        .arg(offset)
        .arg(number(s.withOffset), clamp)
        .arg(s.value);
}

QString words(const labstep::MedianCells &s)
{
    QStringList values;
    // The brackets go by position, not by value, so just one cell is marked even where several
    // hold the median.
    for (int i = 0; i < s.size * s.size; ++i)
        values << (i == s.middle ? QStringLiteral("[%1]").arg(s.sorted[i]) : QString::number(s.sorted[i]));
    // The middle is an index from 0 and is shown counted from 1: index 4 of nine sorted values is
    // the 5th.
    return translated(QT_TRANSLATE_NOOP("LaboratoryWorking", "%1, sıralı: %2 — ortadaki (%3.) %4"))
        .arg(channelName(s.channel), values.join(QStringLiteral(" ")))
        .arg(s.middle + 1)
        .arg(s.value());
}

QString words(const labstep::ThresholdTest &s)
{
    QString rule;
    for (std::size_t i = 0; i < s.rule.conditions.size(); ++i) {
        // joinedByAnd holds the joins between neighbours, so entry i - 1 stands between conditions
        // i - 1 and i, and the first condition has none before it.
        if (i > 0)
            rule += s.rule.joinedByAnd[i - 1] ? translated(QT_TRANSLATE_NOOP("LaboratoryWorking", " VE "))
                                              : translated(QT_TRANSLATE_NOOP("LaboratoryWorking", " VEYA "));
        rule += QStringLiteral("%1 (%2)").arg(conditionText(s.rule.conditions[i]),
                                              s.truth[i] ? translated(QT_TRANSLATE_NOOP("LaboratoryWorking", "doğru"))
                                                         : translated(QT_TRANSLATE_NOOP("LaboratoryWorking", "yanlış")));
    }
    const QString of = s.onGridResult ? translated(QT_TRANSLATE_NOOP("LaboratoryWorking", "Eşik, ızgaranın sonucunda"))
                                      : translated(QT_TRANSLATE_NOOP("LaboratoryWorking", "Eşik"));
    // The conditions are listed without brackets, so the sentence itself says that AND binds
    // first. True OR false AND false holds, though read from left to right it would not.
    return translated(QT_TRANSLATE_NOOP("LaboratoryWorking", "%1: R %2, G %3, B %4, gri %5. %6 — VE önce bağlar: %7"))
        .arg(of)
        .arg(s.value[0])
        .arg(s.value[1])
        .arg(s.value[2])
        .arg(s.grey)
        .arg(rule, s.holds ? translated(QT_TRANSLATE_NOOP("LaboratoryWorking", "uyar, beyaz"))
                           : translated(QT_TRANSLATE_NOOP("LaboratoryWorking", "uymaz, siyah")));
}

QString words(const labstep::Drawn &s)
{
    // The same colour twice: its three channels taken apart, then the packed number they came
    // from.
    return translated(QT_TRANSLATE_NOOP("LaboratoryWorking", "Çizilen renk: (%1, %2, %3) = %4"))
        .arg(redOf(s.colour))
        .arg(greenOf(s.colour))
        .arg(blueOf(s.colour))
        .arg(s.colour);
}

} // namespace

QString wordsOf(const LaboratoryStep &step)
{
    // The overload is chosen at compile time for each type the variant can hold, so a new kind of
    // step needs a words overload before this compiles.
    return std::visit([](const auto &numbers) { return words(numbers); }, step.numbers);
}

QStringList wordsOf(const LaboratoryWorking &working)
{
    QStringList lines;
    for (const LaboratoryStep &step : working.steps)
        lines << wordsOf(step);
    return lines;
}

// The mask gives the cells that one channel's value was made from, with the caption beside them.
// The products of a grid are written on its cells, so the GridCells sentences are left out of the
// caption.
LensMask laboratoryLensMask(const LaboratoryWorking &working, int channel)
{
    LensMask mask;
    // Without a drawn pixel there are no cells to explain, so both the cells and the caption stay
    // empty.
    if (!working.drawn)
        return mask;
    QStringList caption;
    // The cells of a grid: each weight and its product, both grids' where two are combined.
    std::vector<const labstep::GridCells *> grids;
    for (const LaboratoryStep &step : working.steps) {
        // This must be a reference: grids keeps pointers into the variant and they are read after
        // the loop, when a copy would be gone.
        const labstep::Numbers &n = step.numbers;
        if (const auto *cells = std::get_if<labstep::GridCells>(&n); cells && cells->channel == channel)
            grids.push_back(cells);
        else if (const auto *combined = std::get_if<labstep::GridCombined>(&n); combined && combined->channel == channel)
            caption << words(*combined);
        else if (const auto *division = std::get_if<labstep::GridDivision>(&n); division && division->channel == channel)
            caption << words(*division);
        else if (const auto *median = std::get_if<labstep::MedianCells>(&n); median && median->channel == channel) {
            // The window must be in the same order as working.reach, since cell i of one is taken
            // for cell i of the other. Every cell equal to the median gets the Source role, so
            // there may be several.
            caption << words(*median);
            // The cells that hold the middle value: one of them is the colour's.
            for (std::size_t i = 0; i < working.reach.size(); ++i)
                mask.cells.push_back(
                    {working.reach[i], median->window[i] == median->value() ? MaskCell::Role::Source : MaskCell::Role::Read, QString()});
        } else if (const auto *test = std::get_if<labstep::ThresholdTest>(&n)) {
            // A threshold test looks at the whole colour, so it is not filtered by channel. When
            // it was made on a grid's result, the grid below supplies the cells, and adding them
            // here would list each twice.
            caption << words(*test);
            if (!test->onGridResult)
                for (const core::Point p : working.reach)
                    mask.cells.push_back({p, MaskCell::Role::Read, QString()});
        }
    }
    // This waits until the loop is over because a cell's label needs both grids. A cell of value
    // 120 with weights -1 and 2 is labelled ×-1; ×2 = -120; 240.
    if (!grids.empty())
        for (std::size_t i = 0; i < working.reach.size(); ++i) {
            QStringList weights, products;
            for (const labstep::GridCells *cells : grids) {
                weights << QStringLiteral("×%1").arg(number(cells->weight[i]));
                products << number(cells->product(int(i)));
            }
            mask.cells.push_back({working.reach[i], MaskCell::Role::Read,
                                  QStringLiteral("%1 = %2").arg(weights.join(QStringLiteral("; ")), products.join(QStringLiteral("; ")))});
        }
    mask.caption = caption.join(u'\n');
    return mask;
}

namespace {

// The counterpart of translated for the refusals. The context here must be the one in the
// QT_TRANSLATE_NOOP marks, or the lookup would not find the translation.
QString laboratoryText(const char *text)
{
    return QCoreApplication::translate("Laboratory", text);
}

// Why a weight as typed is none, in the words both a window and the batch renderer use.
QString weightWords(LaboratoryRefusal::Reason reason, const QString &typed)
{
    using enum LaboratoryRefusal::Reason;
    switch (reason) {
    case WeightTooLarge:
    case GridWeightTooLarge:
        return laboratoryText(QT_TRANSLATE_NOOP("Laboratory", "%1 çok büyük: bir ağırlık en çok bir milyon olabilir.")).arg(typed);
    case WeightTooFine:
    case GridWeightTooFine:
        return laboratoryText(QT_TRANSLATE_NOOP("Laboratory", "%1 çok ince: bir ağırlık noktadan sonra en çok altı basamak alır."))
            .arg(typed);
    // Takes the two reasons for a weight that is not a number, the only ones left of the six that
    // refusalWords passes on.
    default:
        return laboratoryText(QT_TRANSLATE_NOOP("Laboratory", "\"%1\" bir sayı değil (kesirli sayılar noktayla: 0.5).")).arg(typed);
    }
}

// Why a rule cannot be read, after "Eşik kuralı "…" okunamadı:".
QString unreadableRuleWords(const LaboratoryRefusal &refusal)
{
    using enum LaboratoryRefusal::Reason;
    switch (refusal.reason) {
    case RuleChannelExpected:
        return laboratoryText(QT_TRANSLATE_NOOP("Laboratory", "%1. koşul R, G, B ya da GRI ile başlamalı.")).arg(refusal.count);
    case RuleComparisonExpected:
        return laboratoryText(QT_TRANSLATE_NOOP("Laboratory", "%1. koşulda < ya da > bekleniyordu.")).arg(refusal.count);
    case RuleNumberExpected:
        return laboratoryText(QT_TRANSLATE_NOOP("Laboratory", "%1. koşulda bir sayı bekleniyordu.")).arg(refusal.count);
    // The detail holds the doubled sign, and its first character is the single one to use: &&
    // gives "&& değil, tek &".
    case RuleSignDoubled: {
        const QString doubled = QString::fromStdString(refusal.detail);
        return laboratoryText(QT_TRANSLATE_NOOP("Laboratory", "%1 değil, tek %2: koşullar & (VE) ya da | (VEYA) ile bağlanır."))
            .arg(doubled, doubled.left(1));
    }
    case RuleJoinExpected:
        return laboratoryText(QT_TRANSLATE_NOOP("Laboratory", "koşulların arasında & (VE) ya da | (VEYA) bekleniyordu."));
    // From refusalWords only RuleTooManyConditions arrives here.
    default:
        return laboratoryText(QT_TRANSLATE_NOOP("Laboratory", "en çok üç koşul olabilir."));
    }
}

} // namespace

QString refusalWords(const LaboratoryRefusal &refusal)
{
    using enum LaboratoryRefusal::Reason;
    const QString typed = QString::fromStdString(refusal.typed);
    // There is no default, so a compiler that checks switches over enums can point out a reason
    // that has been given no words.
    switch (refusal.reason) {
    case WeightNotANumber:
    case WeightTooLarge:
    case WeightTooFine:
        return weightWords(refusal.reason, typed);
    case GridWeightNotANumber:
    case GridWeightTooLarge:
    // Seventeen significant digits are enough to tell any two doubles apart, so a weight given by
    // value shows its full fraction: 0.1 appears as 0.10000000000000001.
    case GridWeightTooFine:
        // A weight of a grid made otherwise than typed is written in full.
        return laboratoryText(QT_TRANSLATE_NOOP("Laboratory", "Izgarada %1"))
            .arg(weightWords(refusal.reason, refusal.typed.empty() ? QString::number(refusal.value, 'g', 17) : typed));
    case GridWithoutWeights:
        return laboratoryText(
            QT_TRANSLATE_NOOP("Laboratory", "Izgaranın ağırlıkları verilmedi: 9 (3 × 3) ya da 25 (5 × 5) sayı, virgülle ayrılmış."));
    case GridPlaceEmpty:
        return laboratoryText(QT_TRANSLATE_NOOP("Laboratory", "Izgaranın %1. ağırlığı boş: iki ayırıcının (, ; /) "
                                                              "arasında, başta ya da sonda bir sayı eksik."))
            .arg(refusal.count);
    case GridWeightCount:
        // Called directly because laboratoryText takes no count: the last argument replaces %n and
        // lets a translation choose its plural form.
        return QCoreApplication::translate("Laboratory", "Izgara 9 (3 × 3) ya da 25 (5 × 5) ağırlık ister; %n ağırlık verildi.", nullptr,
                                           refusal.count);
    case DivisorNotANumber:
        return laboratoryText(QT_TRANSLATE_NOOP("Laboratory", "Bölen \"%1\" bir sayı değil.")).arg(typed);
    case DivisorTooLarge:
        return laboratoryText(QT_TRANSLATE_NOOP("Laboratory", "Bölen %1 çok büyük: bölen en çok bir milyon olabilir.")).arg(typed);
    case DivisorTooFine:
        return laboratoryText(QT_TRANSLATE_NOOP("Laboratory", "Bölen %1 çok ince: bölen noktadan sonra en çok altı basamak alır."))
            .arg(typed);
    // The same sentence as for DivisorTooFine, but with the number taken from refusal.value
    // instead of the typed text.
    case DivisorNotTyped:
        return laboratoryText(QT_TRANSLATE_NOOP("Laboratory", "Bölen %1 çok ince: bölen noktadan sonra en çok altı basamak alır."))
            .arg(refusal.value);
    case DivisorZero:
        return laboratoryText(QT_TRANSLATE_NOOP("Laboratory", "Bölen 0 olamaz: hiçbir sayı 0'a bölünemez."));
    case OffsetNotWhole:
        return laboratoryText(QT_TRANSLATE_NOOP("Laboratory", "Eklenecek değer \"%1\" bir tam sayı değil.")).arg(typed);
    case OffsetOutOfRange:
        return laboratoryText(QT_TRANSLATE_NOOP("Laboratory", "Eklenecek değer %1 aralığın dışında: -100000 ile 100000 arasında olmalı."))
            .arg(typed);
    case GridSizesDiffer:
        return laboratoryText(QT_TRANSLATE_NOOP("Laboratory", "İki ızgara aynı büyüklükte olmalı: ikisi de 3 × 3 ya da ikisi de 5 × 5."));
    case MedianSize:
        return laboratoryText(QT_TRANSLATE_NOOP("Laboratory", "Ortanca 3 × 3 ya da 5 × 5 olabilir."));
    case ThresholdMissing:
        return laboratoryText(QT_TRANSLATE_NOOP("Laboratory", "Eşik kuralı verilmedi."));
    case ThresholdWithMedian:
        return laboratoryText(QT_TRANSLATE_NOOP("Laboratory", "Eşik kuralı ortancayla birlikte uygulanmaz: resmin kendisine ya da "
                                                              "bir ızgaranın sonucuna uygulanır."));
    case RuleEmpty:
        return laboratoryText(QT_TRANSLATE_NOOP("Laboratory", "Eşik kuralı boş: örneğin R>120&G<80|B>200."));
    case RuleValueOutOfRange:
        // The outer arg puts in both texts in one pass, so a marker such as %2 within the typed
        // rule stays as typed and is not filled.
        return laboratoryText(QT_TRANSLATE_NOOP("Laboratory", "Eşik kuralı \"%1\" kullanılamaz: %2"))
            .arg(typed, laboratoryText(QT_TRANSLATE_NOOP("Laboratory", "%1. koşulda %2, 0 … 255 aralığının dışında: "
                                                                       "kanallar ve gri 0 ile 255 arasındadır."))
                            .arg(refusal.count)
                            .arg(QString::fromStdString(refusal.detail)));
    case RuleChannelExpected:
    case RuleComparisonExpected:
    case RuleNumberExpected:
    case RuleSignDoubled:
    case RuleJoinExpected:
    case RuleTooManyConditions:
        // The six reasons share this frame, which quotes the rule as typed; unreadableRuleWords
        // gives the part after the colon.
        return laboratoryText(QT_TRANSLATE_NOOP("Laboratory", "Eşik kuralı \"%1\" okunamadı: %2")).arg(typed, unreadableRuleWords(refusal));
    }
    // Reached only by a value that matches no case above; the caller then gets an empty string.
    return QString();
}
