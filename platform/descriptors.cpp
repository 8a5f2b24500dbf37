// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "platform/descriptors.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/resource.h>
#endif

std::optional<int> descriptorsFree()
{
#ifdef Q_OS_UNIX
    // Above this the open files are not counted one by one: no run needs as many.
    constexpr rlim_t kPlenty = 65536;
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > kPlenty)
        return std::nullopt;
    // The numbers below the limit that are taken; a new file gets one of the others.
    int open = 0;
    for (int fd = 0; fd < int(limit.rlim_cur); ++fd)
        if (::fcntl(fd, F_GETFD) != -1)
            ++open;
    return int(limit.rlim_cur) - open;
#else
    return std::nullopt;
#endif
}
