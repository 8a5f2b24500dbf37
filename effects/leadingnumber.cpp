#include "effects/leadingnumber.h"

#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <string>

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
    qsizetype pos_ = 0;
};

} // namespace

double leadingNumber(QStringView text)
{
    Reader reader(text);
    std::string number; // the number as read, in the C locale's notation

    if (reader.peek() == u'+' || reader.peek() == u'-') {
        number += char(reader.peek().unicode());
        reader.next();
    }

    bool anyDigit = false;
    bool point = false;
    for (QChar c = reader.peek();; c = reader.peek()) {
        if (isDigit(c)) {
            number += char(c.unicode());
            anyDigit = true;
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
        if (reader.peek() == u'+' || reader.peek() == u'-') {
            exponent += char(reader.peek().unicode());
            reader.next();
        }
        bool anyExponentDigit = false;
        for (QChar c = reader.peek(); isDigit(c); c = reader.peek()) {
            exponent += char(c.unicode());
            anyExponentDigit = true;
            reader.next();
        }
        // "3E" and "3E+" are still 3: the exponent is only taken with digits.
        if (anyExponentDigit)
            number += exponent;
    }

    // Read in the C locale whatever the user's locale is: a Turkish locale
    // would take "," for the decimal point and stop at the ".". Beyond the
    // range of a 64-bit float strtod gives plus or minus infinity.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(number.c_str(), nullptr, cLocale);
}
