// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Model.h"
#include "TableBuilder.h"
#include "TableFile.h"
#include "ValueTable.h"

#include <optional>
#include <string>
#include <vector>

namespace tumbo::strategy {

inline constexpr char TableFileName[] = "coach.table";

// Where a table computed by the game is kept: $XDG_CACHE_HOME/tumbo, or ~/.cache/tumbo when
// that is not set to an absolute path; empty when neither is known.
std::string userCacheFolder();

// The table of the first file that holds a good one; else why the last one failed.
TableLoad readFirstTable(const std::vector<std::string>& paths, const Model& model);

// The whole table, computed now; nothing when cancelled.
std::optional<ValueTable> computeTable(const Model& model, const BuildOptions& options = {});

} // namespace tumbo::strategy
