// SPDX-License-Identifier: GPL-3.0-or-later
#include "OfferedNames.h"

#include "NameText.h"

#include <algorithm>
#include <cstdint>

namespace tumbo {

namespace {

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; });
}

unsigned char folded(char c)
{
    return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
}

} // namespace

bool sortsBefore(std::string_view a, std::string_view b)
{
    // Most names are ASCII, compared here as QString compares them, without making one: a
    // roster of a million names takes twenty million comparisons to sort.
    if (isAscii(a) && isAscii(b)) {
        const std::size_t common = std::min(a.size(), b.size());
        for (std::size_t i = 0; i < common; ++i) {
            if (folded(a[i]) != folded(b[i]))
                return folded(a[i]) < folded(b[i]);
        }
        if (a.size() != b.size())
            return a.size() < b.size();
        return a < b;
    }
    const QString first = nameText(a);
    const QString second = nameText(b);
    const int foldedOrder = first.compare(second, Qt::CaseInsensitive);
    return foldedOrder != 0 ? foldedOrder < 0 : first < second;
}

namespace {

// A name to sort, with the first eight letters of an ASCII name folded and packed into a number
// that orders as the name does: most names differ there, and compare as numbers.
struct SortKey
{
    std::uint64_t head;
    bool ascii;
    std::size_t index;
};

SortKey sortKey(std::string_view name, std::size_t index)
{
    SortKey key{0, isAscii(name), index};
    if (key.ascii) {
        for (std::size_t i = 0; i < 8; ++i)
            key.head = key.head << 8 | (i < name.size() ? folded(name[i]) : 0);
    }
    return key;
}

} // namespace

bool OfferedNames::offer(const std::vector<std::string>& names)
{
    std::vector<SortKey> keys;
    keys.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        keys.push_back(sortKey(names[i], i));
    std::sort(keys.begin(), keys.end(), [&names](const SortKey& a, const SortKey& b) {
        if (a.ascii && b.ascii && a.head != b.head)
            return a.head < b.head;
        return sortsBefore(names[a.index], names[b.index]);
    });
    std::vector<std::size_t> order;
    order.reserve(keys.size());
    for (const SortKey& key : keys)
        order.push_back(key.index);
    keys = std::vector<SortKey>();

    // Both lists in the boxes' order, merged; a name is listed once however often it comes.
    PackedNames merged;
    merged.reserve(m_names.size() + names.size(), 0);
    std::size_t offered = 0;
    std::size_t added = 0;
    const auto append = [&merged](std::string_view name) {
        if (merged.empty() || merged[merged.size() - 1] != name)
            merged.append(name);
    };
    for (const std::size_t next : order) {
        const std::string_view name = names[next];
        while (offered < m_names.size() && sortsBefore(m_names[offered], name))
            append(m_names[offered++]);
        if (offered < m_names.size() && m_names[offered] == name)
            continue;
        const std::size_t before = merged.size();
        append(name);
        added += merged.size() - before;
    }
    if (added == 0)
        return false;
    while (offered < m_names.size())
        append(m_names[offered++]);
    m_names = std::move(merged);
    return true;
}

std::ptrdiff_t OfferedNames::find(std::string_view name) const
{
    std::size_t low = 0;
    std::size_t high = m_names.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (sortsBefore(m_names[middle], name))
            low = middle + 1;
        else
            high = middle;
    }
    if (low < m_names.size() && m_names[low] == name)
        return static_cast<std::ptrdiff_t>(low);
    return -1;
}

} // namespace tumbo
