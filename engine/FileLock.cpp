// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileLock.h"

#include <cerrno>
#include <sys/file.h>

namespace tumbo {

namespace {

bool lock(int fd, int operation)
{
    int result = 0;
    do
        result = ::flock(fd, operation);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

} // namespace

bool lockExclusive(int fd)
{
    return lock(fd, LOCK_EX);
}

bool tryLockExclusive(int fd)
{
    return lock(fd, LOCK_EX | LOCK_NB);
}

} // namespace tumbo
