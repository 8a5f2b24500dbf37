// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "core/picture.h"

namespace core {

// The plain loop, which the compiler turns into vector stores. Built for the
// plain instruction set those are 16 bytes wide, half what the processors
// the program meets most can store at once, and a wipe of the largest box
// takes twice as long as it need. Where the compiler can build one function
// twice and pick at start-up (GCC and Clang on x86-64 Linux), the second
// build stores 32 bytes at once and, as every function of that kind does,
// leaves the vector registers' upper halves clear on return, so that the
// plainly built code after it runs at its usual speed (vectorstate.h).
#if defined(__x86_64__) && defined(__linux__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define GORUNTU_FILL_CLONES __attribute__((target_clones("avx2", "default")))
#endif
#endif
#ifndef GORUNTU_FILL_CLONES
#define GORUNTU_FILL_CLONES
#endif

GORUNTU_FILL_CLONES void fillPixels(Pixel *pixels, std::size_t count, Pixel value)
{
    for (std::size_t i = 0; i < count; ++i)
        pixels[i] = value;
}

} // namespace core
