// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "effects/leadingnumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(LeadingNumber, ReadsTheNumberATextBeginsWith)
{
    // Spaces, tabs and line feeds are passed over even inside a number, so "1 2 3" reads as 123
    // and "\t-\n1.5e2" as -150, but a carriage return ends the reading: "\r3" gives 0. An exponent
    // without digits is dropped, as in "3E".
    const struct
    {
        const char *text;
        double value;
    } cases[] = {
        {"5", 5},        {"4.5", 4.5},         {" 3", 3},      {"3a", 3},   {"2,5", 2},    {"", 0},     {"abc", 0},
        {"1 2 3", 123},  {"\t-\n1.5e2", -150}, {"1.2.3", 1.2}, {".5", 0.5}, {"-.5e1", -5}, {"3E", 3},   {"3e+", 3},
        {"2E-1", 0.2},   {"1 e 2", 100},       {"+7", 7},      {"--1", 0},  {"-", 0},      {".", 0},    {"64abc", 64},
        {"128   ", 128}, {"\r3", 0},           {"1e-400", 0},  {"0x10", 0}, {"٣", 0},      {"12ş", 12},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value);
    }
}

TEST(LeadingNumber, NumbersBeyondTheRangeOfADoubleReadAsInfinity)
{
    EXPECT_EQ(leadingNumber("1e400"), HUGE_VAL);
    EXPECT_EQ(leadingNumber("-1e400"), -HUGE_VAL);
    EXPECT_EQ(leadingNumber(std::string(1000000, '9')), HUGE_VAL);
    // The exponent itself has more digits than an integer type holds; it must end as infinity, not
    // wrap round to a small or negative power.
    EXPECT_EQ(leadingNumber("1e" + std::string(100000, '9')), HUGE_VAL);
    EXPECT_EQ(leadingNumber("0." + std::string(1000000, '0') + '7'), 0.0);
    EXPECT_EQ(leadingNumber(std::string(1000000, '-')), 0.0);
    EXPECT_EQ(leadingNumber(std::string(1000000, ' ') + '8'), 8.0);
}

} // namespace
