// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tumbo {

// Every copy of the game takes these advisory locks (flock) on the files it changes, so that two
// copies in one folder never change a file at once. A lock belongs to the open file description:
// another descriptor of the same file, opened and closed meanwhile, does not release it, as it
// would release a POSIX record lock.

// Waits for the whole file. False where the file system keeps no such locks; the caller then
// goes on unlocked, as with any program that does not lock.
bool lockExclusive(int fd);

// Takes the whole file only when no other open description holds it.
bool tryLockExclusive(int fd);

} // namespace tumbo
