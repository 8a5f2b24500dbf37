// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// Every step of a working in words: the only place that writes them. The
// numbers go through the user's locale; the sentences through the
// translation, in context "PixelWorking".

#include "effects/working.h"
#include "effects/pointeffects.h"
#include "effects/workingsteps.h"
#include "effects/workingwords.h"
#include "effects/erosion.h"
#include "effects/edgelines.h"
#include "effects/workingtext.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <QLocale>
#include <QStringList>

// Turns the numbers recorded for one pixel's working into sentences. wordsOf() visits the variant
// a step holds, and overload resolution picks the words() function for that type; that function
// takes a Turkish sentence with numbered places through translated() and fills in the values. For
// a whole working, the sentences come out as one flat list, each step followed by its parts.
// Nothing is kept between calls, and the results such as sums, means and flags come ready in the
// step, so the code here mostly chooses and fills a sentence.
QString rangeBounds(double lower, double upper)
{
    // With a decimal comma "[100, 180,5]" reads two ways: the bounds are
    // parted by a semicolon then, by a comma with a decimal point.
    const QLocale locale;
    // Only the decimal sign decides: 100 and 180.5 give "[100; 180,5]" under a comma locale and
    // "[100, 180.5]" under any other.
    const QString parting = locale.decimalPoint() == QLatin1String(",") ? QStringLiteral("; ") : QStringLiteral(", ");
    // The separator is the third argument though it stands in the middle. The call with three
    // strings fills all the places in one pass, so inserted text is not searched for places again.
    return QStringLiteral("[%1%3%2]").arg(locale.toString(lower, 'g', 15), locale.toString(upper, 'g', 15), parting);
}

using namespace workingtext;

namespace {

// A packed colour as the pixel panel writes `renk`: its digits alone, not
// grouped, so that one number reads the same throughout the panel.
QString packed(PackedColour v)
{
    // QString::number() ignores the locale, whereas bound() and decimal() follow it and could
    // write 16777215 with group separators.
    return QString::number(v);
}

// A bound or a depth as typed, without trailing zeros: 64, 63,5.
QString bound(double v)
{
    // Format 'g' drops trailing zeros, which decimal() with its fixed count would keep. Fifteen
    // significant digits also hide binary rounding noise: 0.1 + 0.2 is written as 0.3.
    return QLocale().toString(v, 'g', 15);
}

// Precondition: c is 0, 1 or 2, since it indexes the table directly.
QString filterName(int c)
{
    // QT_TRANSLATE_NOOP only marks the literals for the translation tools and leaves them as they
    // are. The lookup happens at each call, so the static table does not freeze the language of
    // the first use.
    static const char *const names[] = {QT_TRANSLATE_NOOP("PixelWorking", "kırmızı filtre"),
                                        QT_TRANSLATE_NOOP("PixelWorking", "yeşil filtre"),
                                        QT_TRANSLATE_NOOP("PixelWorking", "mavi filtre")};
    return translated(names[c]);
}

QString rgb(int r, int g, int b)
{
    return QStringLiteral("(%1, %2, %3)").arg(r).arg(g).arg(b);
}

// Writes a packed colour as the sum of its channels, red in the lowest byte: red 10, green 20 and
// blue 30 read "1971210 = 10 + 256 × 20 + 65536 × 30". Each .arg() fills the lowest-numbered place
// left, so the arguments follow the place numbers and not the order in the sentence: %5, the
// 65536, stands before %4 but is passed last.
QString colourText(PackedColour colour)
{
    return translated(QT_TRANSLATE_NOOP("PixelWorking", "%1 = %2 + 256 × %3 + %5 × %4"))
        .arg(packed(colour))
        .arg(redOf(colour))
        .arg(greenOf(colour))
        .arg(blueOf(colour))
        .arg(packed(65536));
}

QString words(const step::NotVisited &s)
{
    // Row or column 0 is tested first because it has a reason of its own, the loops' start at 1.
    // The refreshed flag then decides whether the box shows what it held after its refresh or
    // before the run.
    if (s.pixel.x() == 0 || s.pixel.y() == 0)
        return s.refreshed
                   ? translated(QT_TRANSLATE_NOOP("PixelWorking", "Çizilmez: döngüler 1'den başlar, sütun 0 ile satır 0'a hiç uğramaz. "
                                                                  "Kutu önce yenilenir; piksel yenilemeden sonra gösterdiğini gösterir."))
                   : translated(QT_TRANSLATE_NOOP("PixelWorking", "Çizilmez: döngüler 1'den başlar, sütun 0 ile satır 0'a hiç uğramaz. "
                                                                  "Kutu burada çalıştırmadan önce gösterdiğini gösterir."));
    // Reached when neither coordinate is 0. The pixel is then described as past the last column or
    // row without comparing it here, so the step must only be made for such pixels.
    return translated(QT_TRANSLATE_NOOP("PixelWorking", "Çizilmez: (%1, %2) resmin dışında kalır (son sütun %3, son satır %4)."))
        .arg(s.pixel.x())
        .arg(s.pixel.y())
        .arg(decimal(double(s.lastX), 0))
        .arg(decimal(double(s.lastY), 0));
}

QString words(const step::StoredChannels &s)
{
    return translated(QT_TRANSLATE_NOOP("PixelWorking", "Piksel (%1, %2): kayıtlı kanal değerleri %3."))
        .arg(s.pixel.x())
        .arg(s.pixel.y())
        .arg(rgb(s.value[0], s.value[1], s.value[2]));
}

// A term added to a sum, with its own sign: "+ 50", "− 20".
QString term(int v)
{
    // The sign becomes an operator and the number is written positive, so 100 with −20 reads "100
    // − 20" and not "100 + -20". The leading blank lets a caller append the term directly to a
    // sum.
    return v < 0 ? QStringLiteral(" − %1").arg(-v) : QStringLiteral(" + %1").arg(v);
}

// Builds the left side term by term, then adds the ending that the unlimited sum calls for. Value
// 240 with brightness 50 and a filter of −20 reads as 240 + 50 − 20 = 270, followed by the remark
// that it becomes 255.
QString words(const step::AdjustedChannel &s)
{
    // Only the sliders that add something are written.
    QString sum = QString::number(s.value);
    if (s.brightness != 0)
        sum += translated(QT_TRANSLATE_NOOP("PixelWorking", "%1 (parlaklık)")).arg(term(s.brightness));
    if (s.filter != 0)
        sum += translated(QT_TRANSLATE_NOOP("PixelWorking", "%1 (%2)")).arg(term(s.filter), filterName(s.channel));
    // With both sliders at 0 there is no sum to show, so the stored value stands alone and the
    // remarks about limits are skipped.
    if (s.brightness == 0 && s.filter == 0)
        return translated(QT_TRANSLATE_NOOP("PixelWorking", "%1: %2; sürgüler bir şey eklemez.")).arg(channelName(s.channel)).arg(s.value);
    QString line = translated(QT_TRANSLATE_NOOP("PixelWorking", "%1: %2 = %3")).arg(channelName(s.channel), sum).arg(s.sum());
    // The comparisons are strict: a sum of exactly 255 or 0 is not changed by the limit and just
    // gets its full stop.
    if (s.sum() > 255)
        line += translated(QT_TRANSLATE_NOOP("PixelWorking", "; 255'i aşıyor, 255 olur."));
    else if (s.sum() < 0)
        line += translated(QT_TRANSLATE_NOOP("PixelWorking", "; 0'ın altında, 0 olur."));
    else
        line += QLatin1Char('.');
    return line;
}

// The step does not carry the last column's or row's number, so it is recovered as source plus
// drawn. A pixel drawn at column 100 from column 200 gives 300, and the sentence reads "genislik −
// 200 = 300 − 200 = 100". One .arg() fills all the places with the same number, which is why %1
// and %4 may be repeated. An effect other than UpsideDown is worded as the mirror.
QString words(const step::FlipSource &s)
{
    // With the number `genislik` (`yukseklik`) stands for: the last column's
    // (row's) number, not the count of them, or a class reads it one off.
    if (s.effect == Effect::UpsideDown)
        return translated(QT_TRANSLATE_NOOP("PixelWorking", "Alt üst: buraya piksel (%1, %2) çizilir, çünkü yukseklik − %2 = %4 − %2 = %3 "
                                                            "(yukseklik = %4, en alt satırın numarası)."))
            .arg(s.source.x())
            .arg(s.source.y())
            .arg(s.drawn.y())
            .arg(s.source.y() + s.drawn.y());
    return translated(QT_TRANSLATE_NOOP("PixelWorking", "Ayna: buraya piksel (%1, %2) çizilir, çünkü genislik − %1 = %4 − %1 = %3 "
                                                        "(genislik = %4, en sağ sütunun numarası)."))
        .arg(s.source.x())
        .arg(s.source.y())
        .arg(s.drawn.x())
        .arg(s.source.x() + s.drawn.x());
}

// The position in `at` is a row for UpsideDown and a column otherwise. It equals the last row's or
// column's number, so the subtraction in the sentence gives 0, a line the loop never reaches.
QString words(const step::FlipLeavesEdge &s)
{
    if (s.effect == Effect::UpsideDown)
        return translated(QT_TRANSLATE_NOOP("PixelWorking",
                                            "Çizilmez: buraya satır yukseklik − %1 = 0 gelirdi, ama döngü satır 1'den başlar; "
                                            "resmin en alt satırı çizilmez, kutu orada çalıştırmadan önce gösterdiğini gösterir."))
            .arg(s.at);
    return translated(QT_TRANSLATE_NOOP("PixelWorking",
                                        "Çizilmez: buraya sütun genislik − %1 = 0 gelirdi, ama döngü sütun 1'den başlar; "
                                        "resmin en sağ sütunu çizilmez, kutu orada çalıştırmadan önce gösterdiğini gösterir."))
        .arg(s.at);
}

QString words(const step::StoredColour &s)
{
    return translated(QT_TRANSLATE_NOOP("PixelWorking", "Piksel (%1, %2): renk = %3."))
        .arg(s.pixel.x())
        .arg(s.pixel.y())
        .arg(colourText(s.renk));
}

// Subtracting from 16777215 complements the channels separately, as no byte exceeds 255 and so
// nothing is borrowed from the next. 1971210, which is (10, 20, 30), gives 14806005, which is
// (245, 235, 225).
QString words(const step::Complement &s)
{
    return translated(QT_TRANSLATE_NOOP("PixelWorking", "Negatif: %4 − %1 = %2; her kanal 255 eksi kendisi: %3. Sürgüler etkilemez."))
        .arg(packed(s.renk))
        .arg(packed(s.result))
        .arg(rgb(redOf(s.result), greenOf(s.result), blueOf(s.result)))
        .arg(packed(16777215));
}

// Declared ahead because words() for a RangeTest calls it before its body appears.
QString rangeWords(const step::RangeTest &s, const QString &range);

// A bound typed otherwise than it is read ("180,5" is read as 180).
QString readAs(const QString &typed, double value)
{
    // The comparison is between texts, not numbers. A text equal to the value written in the
    // user's locale or with a decimal point needs no remark and gives an empty string; "064" for
    // 64 does get one, although the number is the same.
    const QString trimmed = typed.trimmed();
    if (trimmed == bound(value) || trimmed == QString::number(value, 'g', 15))
        return QString();
    // Typed text may hold anything, even "%2". Passing both strings in one .arg() call fills the
    // places in a single pass, so such text is not mistaken for a place. The sentence starts with
    // a blank because it is appended to another.
    return translated(QT_TRANSLATE_NOOP("PixelWorking", " \"%1\" yazıldı; program baştaki sayıyı okur: %2.")).arg(trimmed, bound(value));
}

QString words(const step::RangeTest &s)
{
    const QString range = rangeBounds(s.lower, s.upper);
    // Either, both or neither bound may add a remark. They are appended to the finished sentence
    // and not passed through its places, so typed text cannot disturb them.
    const QString typed = readAs(QString::fromStdString(s.lowerText), s.lower) + readAs(QString::fromStdString(s.upperText), s.upper);
    return rangeWords(s, range) + typed;
}

QString rangeWords(const step::RangeTest &s, const QString &range)
{
    // One channel inside the range is enough for the pixel to keep its colour, so this case comes
    // before the white ones, and only the channels inside are listed.
    if (s.anyInside()) {
        QStringList inside;
        for (int c = 0; c < 3; ++c)
            if (s.inside[c])
                inside << translated(QT_TRANSLATE_NOOP("PixelWorking", "%1 %2")).arg(channelName(c)).arg(s.value[c]);
        return translated(QT_TRANSLATE_NOOP("PixelWorking", "Aralık %1: %2 aralıkta; piksel ayarlı rengini korur."))
            .arg(range, inside.join(translated(QT_TRANSLATE_NOOP("PixelWorking", ", "))));
    }
    // The pixel turns white here as in the case below; the test only picks the better reason. With
    // bounds 180 and 100 no value can be at least 180 and at most 100.
    if (s.lower > s.upper)
        return translated(QT_TRANSLATE_NOOP("PixelWorking",
                                            "Aralık %1: alt sınır üst sınırdan büyük, hiçbir değer aralığa giremez; piksel beyaz olur."))
            .arg(range);
    return translated(QT_TRANSLATE_NOOP("PixelWorking", "Aralık %1: %2, %3 ve %4 kanallarının hiçbiri aralıkta değil; piksel beyaz olur."))
        .arg(range)
        .arg(s.value[0])
        .arg(s.value[1])
        .arg(s.value[2]);
}

// Only the quotient is worked out here; the mean is printed as the step gives it. Channels 10, 20
// and 41 show 71 / 3 as 23,67 beside a mean of 24. Dividing by three leaves a fraction of 0, 1/3
// or 2/3, so no rule for halves is needed.
QString words(const step::MeanOfThree &s)
{
    return translated(QT_TRANSLATE_NOOP("PixelWorking", "Ortalama: (%1 + %2 + %3) / 3 = %4 / 3 = %5; en yakın tam sayı %6 "
                                                        "(üçe bölünen bir tam sayı hiçbir zaman tam yarımda kalmaz)."))
        .arg(s.value[0])
        .arg(s.value[1])
        .arg(s.value[2])
        .arg(s.sum())
        .arg(decimal(s.sum() / 3.0))
        .arg(s.mean);
}

QString words(const step::BlackWhiteBoxes &s)
{
    return translated(
               QT_TRANSLATE_NOOP("PixelWorking", "Kutular: orijinal %1, ortalama gri %2, kırmızı gri %3, yeşil gri %4, mavi gri %5."))
        .arg(packed(s.renk))
        .arg(s.mean)
        .arg(s.value[0])
        .arg(s.value[1])
        .arg(s.value[2]);
}

// The second centre is the first plus the mosaic size: size 3 with a first centre of 2 lists 2, 5,
// …. The last column and row are worded as upper limits, so a centre need not fall on them.
QString words(const step::DotCentres &s)
{
    return translated(QT_TRANSLATE_NOOP("PixelWorking",
                                        "Mozaik büyüklüğü %1: nokta merkezleri sütun %2, %3, … (en çok %4) ile satır %2, %3, … "
                                        "(en çok %5); her nokta %6 × %6 piksel."))
        .arg(s.mosaicSize)
        .arg(s.first)
        .arg(s.first + s.mosaicSize)
        .arg(decimal(double(s.lastColumn), 0))
        .arg(decimal(double(s.lastRow), 0))
        .arg(s.dotWidth);
}

// The parameter has no name because the step carries nothing to print: its type alone selects the
// sentence.
QString words(const step::NoDot &)
{
    return translated(QT_TRANSLATE_NOOP("PixelWorking", "Hiçbir nokta bu pikseli örtmez: kutu önce yenilenir, piksel yenilemeden sonra "
                                                        "gösterdiğini gösterir."));
}

QString words(const step::LastDot &s)
{
    return translated(QT_TRANSLATE_NOOP("PixelWorking",
                                        "Bu pikseli en son (%1, %2) merkezli nokta boyar; noktanın rengi merkez pikselin ayarlı rengidir, "
                                        "ortalama alınmaz."))
        .arg(s.centre.x())
        .arg(s.centre.y());
}

QString words(const step::EdgeChannel &s)
{
    QStringList terms;
    for (const int n : s.neighbours)
        terms << QString::number(n);
    // The sum fills both of its places, as the total of the neighbours and as the number divided
    // by 9. A value of 100 with a sum of 810 shows 100 − 810 / 9 = 10,00. The response after the
    // arrow comes from the step and is not derived again.
    return translated(QT_TRANSLATE_NOOP("PixelWorking", "%1: komşular %2 = %3; %4 − %3 / 9 = %5 → %6."))
        .arg(channelName(s.channel))
        .arg(terms.join(QLatin1String(" + ")))
        .arg(s.sum)
        .arg(s.value)
        .arg(decimal(s.exact))
        .arg(s.response);
}

QString words(const step::EdgeStrength &s)
{
    return translated(QT_TRANSLATE_NOOP("PixelWorking", "Güç: (%1 + %2 + %3) / 3 = %4 → %5."))
        .arg(s.response[0])
        .arg(s.response[1])
        .arg(s.response[2])
        .arg(decimal(s.total() / 3.0))
        .arg(s.strength);
}

// The choice comes from the step's black flag, while 75 and the light grey are only written in the
// sentences. A change of the threshold or the colour where the step is made has to be repeated in
// both texts and their translations.
QString words(const step::EdgeThreshold &s)
{
    return s.black ? translated(QT_TRANSLATE_NOOP("PixelWorking", "%1 ≥ 75: piksel siyah olur.")).arg(s.strength)
                   : translated(QT_TRANSLATE_NOOP("PixelWorking", "%1 < 75: piksel açık gri (250, 250, 250) olur.")).arg(s.strength);
}

// Counts the neighbours by the reason their value is unusual and leaves out a reason with count 0.
// At least one count must be above 0, or the sentence would have nothing after its colon. The
// parts are joined by semicolons because they contain commas themselves.
QString words(const step::EdgeNeighboursPastThePicture &s)
{
    QStringList parts;
    if (s.inMargin > 0)
        parts << translated(QT_TRANSLATE_NOOP("PixelWorking", "%1 komşu sütun ya da satır 0'da: alım oraya hiç yazmaz, 0 okunur"))
                     .arg(s.inMargin);
    if (s.pastTheWorkspace > 0)
        parts << translated(QT_TRANSLATE_NOOP("PixelWorking", "%1 komşu çalışma alanının dışında (sütun ya da satır 501): 0 okunur"))
                     .arg(s.pastTheWorkspace);
    if (s.leftOver > 0)
        parts << translated(QT_TRANSLATE_NOOP("PixelWorking", "%1 komşu resmin dışında ama çalışma alanında: orada daha önce alınmış "
                                                              "daha büyük bir resmin değerleri kalmış olabilir"))
                     .arg(s.leftOver);
    return translated(QT_TRANSLATE_NOOP("PixelWorking", "Resmin kenarı: %1.")).arg(parts.join(QStringLiteral("; ")));
}

QString words(const step::ErosionTooShallow &s)
{
    return translated(QT_TRANSLATE_NOOP("PixelWorking", "Erozyon derinliği %1: 1'den küçük, hiç geçiş yapılmaz; kutu değişmez."))
        .arg(bound(s.depth));
}

// The margin is taken from both sides and at least one pixel must remain: a depth of 50 needs 101
// pixels in each direction.
QString words(const step::ErosionNoInnerRegion &s)
{
    return translated(
               QT_TRANSLATE_NOOP("PixelWorking", "Erozyon derinliği %1: iç bölge boş (2 × %1 + 1 resimden büyük), hiçbir şey çizilmez."))
        .arg(bound(s.depth));
}

// A depth with a fraction makes only its whole number of passes, hence the floor: 2,5 gives 2. The
// region's bounds go through bound() because they can carry the fraction too.
QString words(const step::ErosionRegion &s)
{
    return translated(QT_TRANSLATE_NOOP("PixelWorking", "Erozyon derinliği %1: %2 geçiş; iç bölge sütun %3…%4, satır %5…%6. "
                                                        "Kenardaki %1 piksellik pay hiç çizilmez."))
        .arg(bound(s.depth))
        .arg(decimal(std::floor(s.depth), 0))
        .arg(bound(s.firstX))
        .arg(bound(s.lastX))
        .arg(bound(s.firstY))
        .arg(bound(s.lastY));
}

QString words(const step::ErosionOutside &s)
{
    // A pixel can lie between the bounds and still be missed. Counters 3,5, 4,5 and 5,5 round to
    // the even numbers 4, 4 and 6, so column 5 is never drawn while column 4 is drawn twice.
    if (s.withinBounds)
        return translated(QT_TRANSLATE_NOOP("PixelWorking", "Çizilmez: (%1, %2) iç bölgenin sınırları içinde, ama derinlik tam sayı "
                                                            "olmadığından sayaçlar buçuklu ilerler ve yuvarlanınca hiçbiri bu piksele "
                                                            "düşmez (tam yarım çift olana); piksel çalıştırmadan önceki rengini korur."))
            .arg(s.pixel.x())
            .arg(s.pixel.y());
    return translated(QT_TRANSLATE_NOOP("PixelWorking", "Çizilmez: (%1, %2) iç bölgenin dışında, çalıştırmadan önceki rengini korur."))
        .arg(s.pixel.x())
        .arg(s.pixel.y());
}

QString words(const step::ErosionInPlace &)
{
    return translated(QT_TRANSLATE_NOOP("PixelWorking",
                                        "Her geçiş yerinde çalışır: soldaki ve üstteki komşu iç bölgedeyse bu geçişin yeni değerini, "
                                        "sağdaki ve alttaki bir önceki geçişin değerini taşır."));
}

// Has a name of its own because it is not one of the overloads that wordsOf() selects by step
// type; it writes the main sentence for the function below.
QString words0(const step::ErosionPass &s, const QString &renewed);

QString words(const step::ErosionPass &s)
{
    const QString renewed = translated(QT_TRANSLATE_NOOP("PixelWorking", " bu geçişte yenilendi"));
    QString counters;
    // Whole counters with a single draw simply equal the pixel, so they are left out. A fraction,
    // or several draws landing on the pixel in one pass, makes the counters and the draw's number
    // necessary to tell the steps apart.
    if (s.atX != std::floor(s.atX) || s.atY != std::floor(s.atY) || s.drawsInPass > 1)
        counters = translated(QT_TRANSLATE_NOOP("PixelWorking", " (sayaçlar x = %1, y = %2 yuvarlanınca bu piksele düşer; bu "
                                                                "geçişte %3 çizimden %4.)"))
                       .arg(bound(s.atX), bound(s.atY))
                       .arg(s.drawsInPass)
                       .arg(s.draw);
    return counters.isEmpty() ? words0(s, renewed) : words0(s, renewed) + counters;
}

QString words0(const step::ErosionPass &s, const QString &renewed)
{
    // The cells read, which a counter with a fraction rounds to.
    const std::vector<core::Point> reads = erosionReads(s);
    // Relies on erosionReads() giving at least four cells in the order right, left, below, above.
    // %6 and %11 get an empty string when the neighbour was not renewed; the argument must still
    // be passed, or the following values would move into the wrong places. As `renewed` is
    // inserted midway in the chain, its translation must not contain a numbered place.
    return translated(QT_TRANSLATE_NOOP("PixelWorking", "Geçiş %1: sağ (%2, %3), sol (%4, %5)%6, alt (%7, %8), üst (%9, %10)%11."))
        .arg(s.k)
        .arg(reads[0].x())
        .arg(reads[0].y())
        .arg(reads[1].x())
        .arg(reads[1].y())
        .arg(s.leftIsNew ? renewed : QString())
        .arg(reads[2].x())
        .arg(reads[2].y())
        .arg(reads[3].x())
        .arg(reads[3].y())
        .arg(s.aboveIsNew ? renewed : QString());
}

// Shows the mean of four neighbours and the shift added to it. Neighbours 10, 11, 10 and 11 sum to
// 42, shown as 10,50 → 10; with a shift of 5 the line goes on to 15. Two decimals show a quarter
// of a whole number exactly. The factor 0,25 is %10 and therefore passed last, though it stands
// early in the sentence.
QString words(const step::ErosionChannel &s)
{
    QString line = translated(QT_TRANSLATE_NOOP("PixelWorking", "%1: (%2 + %3 + %4 + %5) × %10 = %6 → %7; %7 + %8 = %9"))
                       .arg(channelName(s.channel))
                       .arg(s.around[0])
                       .arg(s.around[1])
                       .arg(s.around[2])
                       .arg(s.around[3])
                       .arg(decimal(s.sum * 0.25))
                       .arg(s.mean)
                       .arg(s.shift)
                       .arg(s.mean + s.shift)
                       .arg(decimal(0.25));
    // Appended only when the stored value differs from the sum just written, for example 260 →
    // 255.
    if (s.mean + s.shift != s.value)
        line += translated(QT_TRANSLATE_NOOP("PixelWorking", " → %1")).arg(s.value);
    // A remainder of 2 on division by 4 means that the quarter ends in exactly one half, the only
    // case where rounding to even can differ from the rule taught at school. For 42 the quarter is
    // 10,5, which goes to 10.
    if (s.sum % 4 == 2)
        line += translated(QT_TRANSLATE_NOOP("PixelWorking", " (tam yarım: çift olana yuvarlanır — 2,5 → 2, 3,5 → 4; okulda 2,5 → 3)"));
    return line + QLatin1Char('.');
}

QString words(const step::ErosionLastPass &)
{
    return translated(QT_TRANSLATE_NOOP("PixelWorking", "Kutuda son geçişin değeri kalır."));
}

QString words(const step::Drawn &s)
{
    // Black and white by their names: "0 = 0 + 256 × 0 + 65536 × 0" says nothing to a class.
    if (s.colour == 0)
        return translated(QT_TRANSLATE_NOOP("PixelWorking", "Çizilen renk: %1 = siyah (0, 0, 0).")).arg(packed(s.colour));
    if (s.colour == 16777215)
        return translated(QT_TRANSLATE_NOOP("PixelWorking", "Çizilen renk: %1 = beyaz (255, 255, 255).")).arg(packed(s.colour));
    return translated(QT_TRANSLATE_NOOP("PixelWorking", "Çizilen renk: %1.")).arg(colourText(s.colour));
}

QString words(const step::OutsideTheBox &s)
{
    return translated(QT_TRANSLATE_NOOP("PixelWorking", "Çizilmez: kutu %1 × %2 piksel, (%3, %4) onun dışında kalır; çizim kaybolur."))
        .arg(s.width)
        .arg(s.height)
        .arg(s.pixel.x())
        .arg(s.pixel.y());
}

// Two independent flags choose among four whole sentences: stopped says why the pixel was not
// reached, refreshed what it shows meanwhile. Keeping them whole leaves a translation free in its
// word order.
QString words(const step::NotReachedYet &s)
{
    if (s.refreshed)
        return s.stopped ? translated(QT_TRANSLATE_NOOP("PixelWorking", "Ağır çekim bu piksele gelmeden durduruldu: kutu yenilendi, piksel "
                                                                        "yenilemeden sonra gösterdiğini gösterir."))
                         : translated(QT_TRANSLATE_NOOP("PixelWorking", "Ağır çekim bu piksele henüz gelmedi: kutu yenilendi, piksel "
                                                                        "yenilemeden sonra gösterdiğini gösterir."));
    return s.stopped ? translated(QT_TRANSLATE_NOOP("PixelWorking", "Ağır çekim bu piksele gelmeden durduruldu: kutu burada çalıştırmadan "
                                                                    "önce gösterdiğini gösterir."))
                     : translated(QT_TRANSLATE_NOOP("PixelWorking", "Ağır çekim bu piksele henüz gelmedi: kutu burada çalıştırmadan önce "
                                                                    "gösterdiğini gösterir."));
}

QString words(const step::RunHalted &s)
{
    // A pixel with no draws in this run gets a sentence without counts, as "0 of 0" would suggest
    // that something was still to come.
    if (s.all == 0)
        return s.stopped
                   ? translated(QT_TRANSLATE_NOOP("PixelWorking", "Ağır çekim durduruldu; bu piksel bu çalıştırmada hiç çizilmez."))
                   : translated(QT_TRANSLATE_NOOP("PixelWorking", "Ağır çekim duraklatıldı; bu piksel bu çalıştırmada hiç çizilmez."));
    // The parentheses make both .arg() calls apply to whichever sentence is chosen; without them
    // they would bind to the second one only, and the stopped text would show its bare %1 and %2.
    return (s.stopped
                ? translated(QT_TRANSLATE_NOOP("PixelWorking", "Ağır çekim durduruldu: bu piksele düşen %1 çizimden %2 tanesi yapıldı; "
                                                               "hesap kutunun şimdi gösterdiğinde biter."))
                : translated(QT_TRANSLATE_NOOP("PixelWorking", "Ağır çekim duraklatıldı: bu piksele düşen %1 çizimden %2 tanesi yapıldı; "
                                                               "hesap kutunun şimdi gösterdiğinde biter.")))
        .arg(s.all)
        .arg(s.done);
}

} // namespace

// The generic lambda is compiled for each type the variant can hold, so a new step type needs a
// words() overload that accepts it, or the build fails. That overload must be declared above this
// function: the overloads live in the unnamed namespace, not in that of the step types, so a later
// one would not be found by argument-dependent lookup.
QString wordsOf(const WorkingStep &step)
{
    return std::visit([](const auto &numbers) { return words(numbers); }, step.numbers);
}

// Goes one level deep: a step's parts are written right after it, but parts of those parts would
// not be. The order of the working is kept, and a working without steps gives an empty list.
QStringList wordsOf(const PixelWorking &working)
{
    // This local list hides the words() functions inside the body, so the sentences have to be
    // fetched through wordsOf().
    QStringList words;
    for (const WorkingStep &step : working.steps) {
        words << wordsOf(step);
        for (const WorkingStep &part : step.parts)
            words << wordsOf(part);
    }
    return words;
}
