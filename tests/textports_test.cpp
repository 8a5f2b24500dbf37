// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The text boxes' readers work on UTF-8 since the image core keeps no Qt
// strings; they read every text as the UTF-16 readers they replace did.
// Those earlier readers are kept here, as they were, to compare with over
// many texts: every short text of an alphabet of the characters that
// matter, and every character of the Basic Multilingual Plane and beyond
// in the places where it could change a reading.

#include "effects/effects.h"
#include "effects/leadingnumber.h"
#include "surface/conversions.h"

#include <QString>
#include <QStringView>
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

namespace {

// ---------------------------------------------------------------- the UTF-16 readers

namespace utf16 {

bool isIgnored(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

class Reader
{
public:
    explicit Reader(QStringView text) : text_(text) {}

    QChar peek()
    {
        while (pos_ < text_.size() && isIgnored(text_[pos_]))
            ++pos_;
        return pos_ < text_.size() ? text_[pos_] : QChar();
    }
    void next() { ++pos_; }

private:
    QStringView text_;
    qsizetype pos_ = 0;
};

double leadingNumber(QStringView text)
{
    Reader reader(text);
    std::string number;
    bool negative = false;
    if (reader.peek() == u'+' || reader.peek() == u'-') {
        negative = reader.peek() == u'-';
        if (negative)
            number += '-';
        reader.next();
    }
    long long magnitude = 0;
    bool significant = false;
    bool anyDigit = false;
    bool point = false;
    for (QChar c = reader.peek();; c = reader.peek()) {
        if (isDigit(c)) {
            number += char(c.unicode());
            anyDigit = true;
            if (c != u'0')
                significant = true;
            if (!point && significant)
                ++magnitude;
            else if (point && !significant)
                --magnitude;
        } else if (c == u'.' && !point) {
            number += '.';
            point = true;
        } else {
            break;
        }
        reader.next();
    }
    if (!anyDigit)
        return 0.0;
    if (reader.peek() == u'E' || reader.peek() == u'e') {
        reader.next();
        std::string exponent = "e";
        long long power = 0;
        bool negativePower = false;
        if (reader.peek() == u'+' || reader.peek() == u'-') {
            negativePower = reader.peek() == u'-';
            if (negativePower)
                exponent += '-';
            reader.next();
        }
        bool anyExponentDigit = false;
        for (QChar c = reader.peek(); isDigit(c); c = reader.peek()) {
            exponent += char(c.unicode());
            power = std::min<long long>(power * 10 + (c.unicode() - u'0'), 1'000'000'000'000LL);
            anyExponentDigit = true;
            reader.next();
        }
        if (anyExponentDigit) {
            number += exponent;
            magnitude += negativePower ? -power : power;
        }
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        const double beyond = significant && magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -beyond : beyond;
    }
    return value;
}

std::optional<std::int16_t> validMosaicSize(const QString &text)
{
    const std::optional<std::int16_t> size = toInt16(leadingNumber(text));
    if (!size || *size < 1 || *size > 4)
        return std::nullopt;
    return size;
}

} // namespace utf16

// ---------------------------------------------------------------- the texts compared

// Every text of up to `length` characters of `alphabet`, handed to `visit`.
void everyText(const std::u16string &alphabet, int length, const std::function<void(const QString &)> &visit)
{
    std::vector<int> at;
    for (int n = 0; n <= length; ++n) {
        at.assign(std::size_t(n), 0);
        for (;;) {
            QString text;
            for (const int k : at)
                text += QChar(alphabet[std::size_t(k)]);
            visit(text);
            int k = n - 1;
            while (k >= 0 && ++at[std::size_t(k)] == int(alphabet.size()))
                at[std::size_t(k--)] = 0;
            if (k < 0)
                break;
        }
    }
}

// Every character there is, one at a time, as a QString (surrogate pairs
// beyond the Basic Multilingual Plane; the lone surrogates left out, which
// UTF-8 cannot hold).
void everyCharacter(const std::function<void(const QString &)> &visit)
{
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        visit(QString::fromUcs4(&c, 1));
    }
}

// The same double, its sign and its infinities included; NaN never comes.
bool same(double a, double b)
{
    return a == b && std::signbit(a) == std::signbit(b);
}

// Blanks, signs, digits, the point and the exponent, what ends a number
// (a comma, a letter, a carriage return, a NUL, an Arabic-Indic three, a
// Turkish letter, a no-break space).
const std::u16string kNumberAlphabet(u" \t\n+-.eE019,x\r\0٣ş\u00A0", 18);

TEST(TextPorts, LeadingNumberReadsEveryShortTextAsBefore)
{
    std::size_t compared = 0, apart = 0;
    everyText(kNumberAlphabet, 5, [&](const QString &text) {
        ++compared;
        const double before = utf16::leadingNumber(text);
        const double now = leadingNumber(text.toStdString());
        if (!same(before, now) && ++apart <= 10)
            ADD_FAILURE() << '"' << text.toStdString() << "\" read " << before << " before, " << now << " now";
    });
    EXPECT_EQ(apart, 0u);
    EXPECT_EQ(compared, 2'000'719u); // 18 characters, texts of 0 to 5 of them: 1 + 18 + ... + 18^5
}

TEST(TextPorts, LeadingNumberMeetsEveryCharacterAsBefore)
{
    // Before, within and after a number, in its exponent and after its sign.
    const char16_t *const around[][2] = {{u"", u"5"}, {u"1", u"5"}, {u"12", u""}, {u"1.", u"5"}, {u"2e", u"3"},
                                         {u"2E-", u"3"}, {u"-", u"7"}, {u" ", u" 8"}};
    std::size_t apart = 0;
    everyCharacter([&](const QString &c) {
        for (const auto &[before, after] : around) {
            const QString text = QString::fromUtf16(before) + c + QString::fromUtf16(after);
            const double old = utf16::leadingNumber(text);
            const double now = leadingNumber(text.toStdString());
            if (!same(old, now) && ++apart <= 10)
                ADD_FAILURE() << "U+" << std::hex << c.toUcs4().front() << std::dec << " in \"" << text.toStdString()
                              << "\" read " << old << " before, " << now << " now";
        }
    });
    EXPECT_EQ(apart, 0u);
}

TEST(TextPorts, LeadingNumberReadsLongAndExtremeTextsAsBefore)
{
    const QString cases[] = {
        QString(400, u'9'), QStringLiteral("0.") + QString(400, u'0') + u'1', QStringLiteral("1e308"), QStringLiteral("1.8e308"),
        QStringLiteral("-1.8e308"), QStringLiteral("4.9e-324"), QStringLiteral("2e-324"), QStringLiteral("1e-400"),
        QStringLiteral("-1e-400"), QStringLiteral("0e999999999999999999"), QStringLiteral("1e-999999999999999999"),
        QStringLiteral("1e999999999999999999"), QStringLiteral("00000000000000000000001"), QStringLiteral("9007199254740993"),
        QStringLiteral("0.1e1"), QStringLiteral("  -  0 . 5 e 1  "), QString(300, u' ') + QStringLiteral("3"),
        QStringLiteral("1") + QString(300, u'0') + QStringLiteral("e-300"), QStringLiteral(".e1"), QStringLiteral("-.e1"),
    };
    for (const QString &text : cases) {
        SCOPED_TRACE(text.left(40).toStdString());
        EXPECT_TRUE(same(utf16::leadingNumber(text), leadingNumber(text.toStdString())));
    }
}

TEST(TextPorts, MosaicSizeIsValidWhereItWasBefore)
{
    std::size_t apart = 0;
    everyText(u" +-.e0123459,x\u00A0", 4, [&](const QString &text) {
        if (utf16::validMosaicSize(text) != validMosaicSize(text.toStdString()) && ++apart <= 10)
            ADD_FAILURE() << '"' << text.toStdString() << '"';
    });
    for (const char *text : {"0.5", "0.50001", "4.4999", "4.5", "4.50001", "32767", "32767.5", "-32768.5", "1e5", "1e-5"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(utf16::validMosaicSize(QString::fromUtf8(text)), validMosaicSize(text));
    }
    EXPECT_EQ(apart, 0u);
}

} // namespace
