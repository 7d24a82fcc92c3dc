// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the coach's table file, and any changes to a good one with its checksum made
// anew: a table is given only by a file of exactly a table's size, the file and its content
// give the same answer, and every value of a table given is one a game can have.
#include "FuzzCheck.h"

#include "Checksum.h"
#include "TableFile.h"
#include "ValueLimits.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

using tumbo::fuzz::require;
namespace strategy = tumbo::strategy;

namespace {

const strategy::Model& model()
{
    static const strategy::Model shared;
    return shared;
}

const strategy::ValueLimits& limits()
{
    static const strategy::ValueLimits shared(model());
    return shared;
}

// A table whose every value is a game's: nothing more to come, everywhere.
const std::string& goodFile()
{
    static const std::string shared = strategy::formatTableFile(
        strategy::ValueTable::fromValues(model().space(),
                                         std::vector<double>(model().space().stateCount(), 0.0)),
        model().rulesFingerprint());
    return shared;
}

// The content as a file of its own in the temporary directory, read by the reader.
strategy::TableLoad readAsFile(std::string_view content)
{
    const char* temporary = std::getenv("TMPDIR");
    std::string path =
        std::string(temporary != nullptr ? temporary : "/tmp") + "/tumbo-fuzz-table-XXXXXX";
    const int fd = ::mkostemp(path.data(), O_CLOEXEC);
    require(fd >= 0, "a scratch file can be made");
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        require(written > 0 || errno == EINTR, "a scratch file can be written");
        if (written > 0)
            content.remove_prefix(static_cast<std::size_t>(written));
    }
    require(::close(fd) == 0, "a scratch file can be closed");
    strategy::TableLoad load = strategy::readTableFile(path, model());
    ::unlink(path.c_str());
    return load;
}

void requireGameValues(const strategy::ValueTable& table, int group)
{
    const strategy::StateSpace& space = model().space();
    const strategy::ValueLimits::Range range = limits().of(group);
    for (int lane = 0; lane < space.laneCount(group); ++lane) {
        const double value =
            table.value(group, space.offset(group) + static_cast<std::size_t>(lane));
        require(std::isfinite(value), "every value of a table given is a number");
        require(value > range.least - 0.01 && value < range.most + 0.01,
                "every value of a table given is one a game can have");
    }
}

// The group whose base or one of whose positions the byte at where of the file holds; -1 for
// the header.
int groupAt(std::size_t where)
{
    constexpr std::size_t Bases = strategy::StateSpace::GroupCount * sizeof(float);
    if (where < strategy::TableHeaderSize)
        return -1;
    where -= strategy::TableHeaderSize;
    if (where < Bases)
        return static_cast<int>(where / sizeof(float));
    const std::size_t index = (where - Bases) / strategy::ValueTable::OffsetBytes;
    const strategy::StateSpace& space = model().space();
    int low = 0;
    int high = strategy::StateSpace::GroupCount - 1;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (space.offset(middle) <= index)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

void resealed(std::string& content)
{
    const std::uint64_t sum =
        strategy::checksumOf(std::string_view(content).substr(strategy::TableHeaderSize));
    for (std::size_t i = 0; i < sizeof sum; ++i)
        content[40 + i] = static_cast<char>(sum >> (8 * i) & 0xff);
}

} // namespace

// The rules and the good table are made once, before the first input is timed.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    limits();
    goodFile();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // The bytes as a whole file: too short for any table.
    const strategy::TableLoad parsed = strategy::parseTableFile(std::string(bytes), model());
    require(!parsed.table, "a file shorter than a table gives none");
    const strategy::TableLoad read = readAsFile(bytes);
    require(!read.table && read.problem == parsed.problem,
            "the file and its content give the same answer");

    // The bytes as changes to a good table, its checksum made anew as by someone who means
    // the game to take them: where, and what byte goes there. Without a new checksum any
    // change is plain damage, which the checksum alone finds. A whole table is slow to look
    // at, so only inputs that ask for it take this path.
    FuzzedDataProvider input(data, size);
    if (!input.ConsumeBool())
        return 0;
    std::string changed = goodFile();
    // Only the groups changed can hold values the good table has not.
    std::vector<int> changedGroups;
    while (input.remaining_bytes() >= 5) {
        // Most changes fall among the header and the group bases, where values are made.
        const std::size_t where =
            input.ConsumeBool() ? input.ConsumeIntegralInRange<std::size_t>(
                                      0, strategy::TableHeaderSize +
                                             strategy::StateSpace::GroupCount * sizeof(float) - 1)
                                : input.ConsumeIntegralInRange<std::size_t>(0, changed.size() - 1);
        changed[where] = static_cast<char>(input.ConsumeIntegral<std::uint8_t>());
        if (const int group = groupAt(where); group >= 0)
            changedGroups.push_back(group);
    }
    resealed(changed);
    const strategy::TableLoad load = strategy::parseTableFile(std::move(changed), model());
    if (load.table) {
        for (const int group : changedGroups)
            requireGameValues(*load.table, group);
    }
    return 0;
}
