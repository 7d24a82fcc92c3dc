// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <unistd.h>

namespace tumbo::test {

// Read-only files and directories refuse everyone but root. Under root the cases that need
// the refusal skip, and CTest runs the same program again as an ordinary user, who sees them.
inline bool runningAsRoot()
{
    return ::geteuid() == 0;
}

inline constexpr char RootIsNotRefused[] = "root may write any file; the run as an ordinary user "
                                           "checks this case";

} // namespace tumbo::test
