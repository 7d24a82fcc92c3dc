// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableSources.h"

#include <cstdlib>

namespace tumbo::strategy {

std::string userCacheFolder()
{
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache != nullptr && cache[0] == '/')
        return std::string(cache) + "/tumbo";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return std::string(home) + "/.cache/tumbo";
    return std::string();
}

TableLoad readFirstTable(const std::vector<std::string>& paths, const Model& model)
{
    TableLoad last;
    for (const std::string& path : paths) {
        last = readTableFile(path, model);
        if (last.table)
            break;
    }
    return last;
}

std::optional<ValueTable> computeTable(const Model& model, const BuildOptions& options)
{
    const std::optional<std::vector<double>> values = TableBuilder(model).buildAll(options);
    if (!values)
        return std::nullopt;
    return ValueTable::fromValues(model.space(), *values);
}

} // namespace tumbo::strategy
