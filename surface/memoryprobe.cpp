// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "surface/memoryprobe.h"

#include <QtGlobal>
#include <algorithm>
#include <cstddef>
#include <new>

#ifdef Q_OS_UNIX
#include <sys/mman.h>
#endif

// Whether `bytes` of memory could be had now, asked of the system itself:
// an allocation that is only tested for null may be left out by the
// compiler (clang does), which then answers yes whatever the memory.
bool memoryAvailable(qint64 bytes)
{
    const std::size_t size = std::size_t(std::max<qint64>(bytes, 1));
#ifdef Q_OS_UNIX
    void *const mapped = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return false;
    ::munmap(mapped, size);
    return true;
#else
    char *volatile held = new (std::nothrow) char[size];
    const bool had = held != nullptr;
    delete[] held;
    return had;
#endif
}
