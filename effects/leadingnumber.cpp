// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/leadingnumber.h"

#include "core/charconv.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

namespace {

// The number as read, in the notation std::from_chars reads.
std::errc readDouble(const std::string &number, double &value)
{
    return core::readDouble(number, value).error;
}

bool isIgnored(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Walks the text, stepping over ignored characters before every look.
class Reader
{
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // The next character, or '\0' at the end (a '\0' in the text reads as
    // the end does: neither is part of a number).
    char peek()
    {
        while (pos_ < text_.size() && isIgnored(text_[pos_]))
            ++pos_;
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    void next() { ++pos_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

double leadingNumber(std::string_view text)
{
    Reader reader(text);
    std::string number; // the number as read, in the notation std::from_chars reads
    bool negative = false;

    if (reader.peek() == '+' || reader.peek() == '-') {
        negative = reader.peek() == '-';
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
    for (char c = reader.peek();; c = reader.peek()) {
        if (isDigit(c)) {
            number += c;
            anyDigit = true;
            if (c != '0')
                significant = true;
            if (!point && significant)
                ++magnitude;
            else if (point && !significant)
                --magnitude;
        } else if (c == '.' && !point) {
            number += '.';
            point = true;
        } else {
            break;
        }
        reader.next();
    }
    if (!anyDigit)
        return 0.0;

    if (reader.peek() == 'E' || reader.peek() == 'e') {
        reader.next();
        std::string exponent = "e";
        long long power = 0;
        bool negativePower = false;
        if (reader.peek() == '+' || reader.peek() == '-') {
            negativePower = reader.peek() == '-';
            if (negativePower)
                exponent += '-';
            reader.next();
        }
        bool anyExponentDigit = false;
        for (char c = reader.peek(); isDigit(c); c = reader.peek()) {
            exponent += c;
            power = std::min<long long>(power * 10 + (c - '0'), 1'000'000'000'000LL);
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
    if (readDouble(number, value) == std::errc::result_out_of_range) {
        // Beyond the range of a 64-bit float: plus or minus infinity when
        // the number is 1 or more, otherwise a zero of its sign.
        const double beyond = significant && magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -beyond : beyond;
    }
    return value;
}
