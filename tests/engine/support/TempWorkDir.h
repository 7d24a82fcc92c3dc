// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace tumbo::test {

// Makes a fresh empty directory the working directory for the test's lifetime.
class TempWorkDir
{
public:
    TempWorkDir() : m_previous(std::filesystem::current_path())
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tumbo-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
        std::filesystem::current_path(m_path);
    }
    ~TempWorkDir()
    {
        std::filesystem::current_path(m_previous);
        std::error_code ignored;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    TempWorkDir(const TempWorkDir&) = delete;
    TempWorkDir& operator=(const TempWorkDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // Works in a new empty folder of its own inside, as each of two games compared must.
    std::filesystem::path enter(const std::string& folder) const
    {
        const std::filesystem::path inside = m_path / folder;
        std::filesystem::create_directory(inside);
        std::filesystem::current_path(inside);
        return inside;
    }

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_path;
};

inline std::string readFile(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::string& name, const std::string& content)
{
    std::ofstream(name, std::ios::binary) << content;
}

// The names of everything in the directory.
inline std::set<std::string> filesIn(const std::filesystem::path& directory)
{
    std::set<std::string> names;
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(directory))
        names.insert(entry.path().filename().string());
    return names;
}

} // namespace tumbo::test
