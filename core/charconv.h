// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

// Numbers to and from text in the notation of the C locale, whatever the
// user's locale: std::from_chars and std::to_chars for a double where the
// library has them. The WebAssembly build's library (emscripten's libc++)
// declares them deleted; there strtod and snprintf do the same work, their
// locale being "C" always.

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

namespace core {

#if defined(_LIBCPP_VERSION) && !defined(__cpp_lib_to_chars)
#define GORUNTU_NO_CHARCONV_FOR_DOUBLES 1
#endif

struct ReadNumber
{
    std::errc error = std::errc();
    std::size_t used = 0; // characters of the text the number took
};

// A double from the start of `text`, which holds a sign, digits, a point
// and an exponent only (the callers check the notation first).
inline ReadNumber readDouble(std::string_view text, double &value)
{
#ifndef GORUNTU_NO_CHARCONV_FOR_DOUBLES
    const std::from_chars_result read = std::from_chars(text.data(), text.data() + text.size(), value);
    return {read.ec, std::size_t(read.ptr - text.data())};
#else
    {
        const std::string copy(text);
        char *end = nullptr;
        errno = 0;
        const double read = std::strtod(copy.c_str(), &end);
        if (end == copy.c_str())
            return {std::errc::invalid_argument, 0};
        if (errno == ERANGE)
            return {std::errc::result_out_of_range, std::size_t(end - copy.c_str())};
        value = read;
        return {std::errc(), std::size_t(end - copy.c_str())};
    }
#endif
}

// `value` with six significant digits, as "%g" writes it.
inline std::string sixDigits(double value)
{
    char number[32];
#ifndef GORUNTU_NO_CHARCONV_FOR_DOUBLES
    const std::to_chars_result written = std::to_chars(number, number + sizeof number, value, std::chars_format::general, 6);
    return std::string(number, written.ptr);
#else
    const int length = std::snprintf(number, sizeof number, "%g", value);
    return std::string(number, std::size_t(length > 0 ? length : 0));
#endif
}

} // namespace core
