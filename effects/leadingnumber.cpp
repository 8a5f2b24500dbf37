// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/leadingnumber.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <system_error>

namespace {

bool isIgnored(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Walks the text, stepping over ignored characters before every look.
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
    std::ptrdiff_t pos_ = 0;
};

} // namespace

double leadingNumber(QStringView text)
{
    Reader reader(text);
    std::string number; // the number as read, in the notation std::from_chars reads
    bool negative = false;

    if (reader.peek() == u'+' || reader.peek() == u'-') {
        negative = reader.peek() == u'-';
        if (negative)
            number += '-';
        reader.next();
    }

    // Where the first digit that is not 0 stands, in powers of ten: what
    // decides, for a number too large or too small for a double, which it is.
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
        // "3E" and "3E+" are still 3: the exponent is only taken with digits.
        if (anyExponentDigit) {
            number += exponent;
            magnitude += negativePower ? -power : power;
        }
    }

    // std::from_chars reads the same way in every locale: a Turkish one would
    // take "," for the decimal point and stop at the ".".
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // Beyond the range of a 64-bit float: plus or minus infinity when
        // the number is 1 or more, otherwise a zero of its sign.
        const double beyond = significant && magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -beyond : beyond;
    }
    return value;
}
