// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "platform/descriptors.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>

#include <cstdlib>
#endif

#ifdef Q_OS_UNIX
namespace {

// The open descriptors below `limit`, read from the system's list of the
// process's open files (one entry per descriptor, the list's own among
// them); nothing where there is no such list.
std::optional<int> listedOpenBelow(int limit)
{
#ifdef Q_OS_LINUX
    DIR *list = ::opendir("/proc/self/fd");
    if (!list)
        return std::nullopt;
    const int own = ::dirfd(list);
    int open = 0;
    while (const dirent *entry = ::readdir(list)) {
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9')
            continue; // "." and ".."
        const int fd = std::atoi(entry->d_name);
        if (fd != own && fd < limit)
            ++open;
    }
    ::closedir(list);
    return open;
#else
    (void)limit;
    return std::nullopt;
#endif
}

} // namespace
#endif

std::optional<int> descriptorsFree()
{
#ifdef Q_OS_UNIX
    // Above this the open files are not counted one by one: no run needs as many.
    constexpr rlim_t kPlenty = 65536;
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > kPlenty)
        return std::nullopt;
    // The numbers below the limit that are taken; a new file gets one of
    // the others. Asked of the system's list where there is one, in a few
    // calls; else of every number in turn, one call each.
    const int highest = int(limit.rlim_cur);
    if (const std::optional<int> listed = listedOpenBelow(highest))
        return highest - *listed;
    int open = 0;
    for (int fd = 0; fd < highest; ++fd)
        if (::fcntl(fd, F_GETFD) != -1)
            ++open;
    return highest - open;
#else
    return std::nullopt;
#endif
}
