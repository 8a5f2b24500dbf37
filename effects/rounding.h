// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

// Whole-number forms of the roundings that effects make, each equal to
// rounding the fraction to the nearest integer, ties to the even neighbour.

// roundHalfEven(n * 0.25) for a whole n >= 0, worked out in integers.
// Adding 1 before dividing by 4 rounds the remainders 0, 1 down and 3 up;
// for the tie, remainder 2, one more is added when the quotient n / 4 is odd,
// which lifts it to the even neighbour.
constexpr int quarterRoundedHalfEven(int n)
{
    return (n + 1 + ((n >> 2) & 1)) >> 2;
}

// The mean of three whole numbers, rounded. No whole number divided by 3
// ends in a half, so there is no tie to settle: the nearest whole number to
// sum / 3 is (sum + 1) / 3 rounded down.
constexpr int meanOfThree(int a, int b, int c)
{
    const int t = a + b + c + 1;
    return t >= 0 ? t / 3 : -((2 - t) / 3);
}
