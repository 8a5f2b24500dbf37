// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "workspace/vectorstate.h"

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))

#include <immintrin.h>

namespace {

// The one instruction, built for processors with AVX; only called on one.
__attribute__((target("avx"))) void zeroUpperHalves()
{
    _mm256_zeroupper();
}

// Whether this processor (and the system, which must save the wider
// registers) has AVX: asked once.
bool hasAvx()
{
    static const bool avx = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx") != 0;
    }();
    return avx;
}

} // namespace

void clearVectorState()
{
    if (hasAvx())
        zeroUpperHalves();
}

#else

// Elsewhere there are no upper halves to clear.
void clearVectorState() {}

#endif
