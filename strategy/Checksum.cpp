// SPDX-License-Identifier: GPL-3.0-or-later
#include "Checksum.h"

#include <cstring>

namespace tumbo::strategy {

// Folds bytes into the state eight at a time, in the machine's own byte order, then a closing word
// for the rest.
void Checksum::add(std::string_view bytes)
{
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        mix(word);
    }
    // The length fills the top byte, so one zero byte and two give different words.
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes.data() + at, bytes.size() - at);
    mix(tail ^ static_cast<std::uint64_t>(bytes.size()) << 56);
}

void Checksum::add(std::int64_t number)
{
    mix(static_cast<std::uint64_t>(number));
}

std::uint64_t checksumOf(std::string_view bytes)
{
    Checksum sum;
    sum.add(bytes);
    return sum.value();
}

} // namespace tumbo::strategy
