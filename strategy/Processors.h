// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace tumbo::strategy {

// The processors this process may run on.
int availableProcessors();

// Runs work(0) .. work(count - 1) on up to threads threads (the caller's among them) and
// returns when all are done.
void runInParallel(int count, int threads, const std::function<void(int)>& work);

} // namespace tumbo::strategy
