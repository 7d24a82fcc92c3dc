// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsText.h"

#include <vector>

namespace tumbo {

namespace {

const std::string_view GeneralSection = "General";

std::string_view trimmed(std::string_view text)
{
    const std::string_view blanks = " \t\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

SettingsEntries parseSettings(std::string_view text)
{
    SettingsEntries entries;
    std::string section;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            if (line.back() == ']')
                section = std::string(trimmed(line.substr(1, line.size() - 2)));
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view key = trimmed(line.substr(0, equals));
        if (key.empty())
            continue;
        const bool general = section.empty() || section == GeneralSection;
        entries[(general ? std::string() : section + "/") + std::string(key)] =
            std::string(trimmed(line.substr(equals + 1)));
    }
    return entries;
}

std::string formatSettings(const SettingsEntries& entries)
{
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> sections;
    for (const auto& [name, value] : entries) {
        const std::size_t slash = name.find('/');
        if (slash == std::string::npos)
            sections[std::string(GeneralSection)].emplace_back(name, value);
        else
            sections[name.substr(0, slash)].emplace_back(name.substr(slash + 1), value);
    }
    std::string text;
    for (const auto& [section, keys] : sections) {
        if (!text.empty())
            text += '\n';
        text += '[' + section + "]\n";
        for (const auto& [key, value] : keys)
            text += key + '=' + value + '\n';
    }
    return text;
}

std::string settingValue(std::string_view text)
{
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = text.substr(1, text.size() - 2);
    return std::string(text);
}

} // namespace tumbo
