// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "IoResult.h"

#include <optional>
#include <string>

namespace tumbo {

inline constexpr const char* KeptGameFileName = "Tumbo.game";

// The file of a folder's unfinished game. Only the copy of the game that owns the folder's
// kept game (an advisory lock on the folder, held while the copy runs) reads, writes or moves
// it. It is never written through a link, and only ever read as a regular file of a size a
// game can make.
class KeptGameFile
{
public:
    explicit KeptGameFile(std::string fileName = KeptGameFileName);
    ~KeptGameFile();
    KeptGameFile(const KeptGameFile&) = delete;
    KeptGameFile& operator=(const KeptGameFile&) = delete;

    // Takes the folder's kept game for as long as this object lives; false while another copy
    // holds it. Where the file system keeps no locks, the copy owns it, as with the histories.
    bool own();
    bool owned() const { return m_owned; }
    const std::string& fileName() const { return m_fileName; }

    // The file's content; nothing when there is none.
    Result<std::optional<std::string>> read() const;
    // The whole content, replacing any earlier file at once.
    Status replace(const std::string& content);
    // One complete line more, synced before it returns. A line cut short by a failure is taken
    // back; one cut short by a kill lacks its end and is read as never written.
    Status append(const std::string& line);
    Status remove();
    // Moves the file, whatever stands under its name, aside as NAME.bad, or NAME.bad.2 and on
    // when that is taken: an earlier one is never overwritten. Returns the new name.
    Result<std::string> moveAside();

private:
    std::string m_fileName;
    int m_folderLock = -1;
    bool m_owned = false;
};

} // namespace tumbo
