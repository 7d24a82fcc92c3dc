// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a history or a roster already on disk: appending a record keeps every line that
// was there and adds exactly that record as the last line; a roster written over it reads back
// as the names written.
#include "FuzzCheck.h"

#include "HistoryFile.h"
#include "HistoryRecord.h"
#include "RosterFile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

using tumbo::fuzz::require;

namespace {

// A file of its own in the temporary directory, holding the given bytes, gone afterwards.
class ScratchFile
{
public:
    // mkostemp overwrites the six X's in m_path with the name it picks, so path() gives the real
    // file only once this constructor has run.
    explicit ScratchFile(std::string_view content)
    {
        const char* temporary = std::getenv("TMPDIR");
        m_path = std::string(temporary != nullptr ? temporary : "/tmp") + "/tumbo-fuzz-XXXXXX";
        const int fd = ::mkostemp(m_path.data(), O_CLOEXEC);
        require(fd >= 0, "a scratch file can be made");
        // One write may take only part of the bytes, so what went out is dropped from the front
        // and the rest tried again; a call interrupted by a signal is repeated.
        while (!content.empty()) {
            const ssize_t written = ::write(fd, content.data(), content.size());
            require(written > 0 || errno == EINTR, "a scratch file can be written");
            if (written > 0)
                content.remove_prefix(static_cast<std::size_t>(written));
        }
        require(::close(fd) == 0, "a scratch file can be closed");
    }
    ~ScratchFile() { ::unlink(m_path.c_str()); }
    // A copy would hold the same path, and the first of the two destroyed would delete the file
    // under the other.
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

void checkAppend(std::string_view content, int score)
{
    const ScratchFile history(content);
    const std::string& path = history.path();
    // The expected lines come from the bytes in memory, not from reading the file back.
    const std::vector<std::string> before = tumbo::splitLines(content);

    const std::string record = tumbo::formatHistoryRecord({2024, 1, 5, 19, 42}, {}, score);
    require(tumbo::appendLine(path, record).ok(), "a record can be appended");
    const tumbo::Result<std::vector<std::string>> after = tumbo::readLinesIfPresent(path);
    require(after.ok(), "a history can be read after an append");
    const std::vector<std::string>& lines = after.value();
    // The count goes first because the comparison below reads as many elements of lines as before
    // holds, and back() needs at least one. With 3 lines before, there must be 4 now: the first 3
    // unchanged, the fourth the record.
    require(lines.size() == before.size() + 1, "an append adds exactly one line");
    require(std::equal(before.begin(), before.end(), lines.begin()),
            "an append keeps every line that was there");
    require(lines.back() == record, "the appended record is the last line");
}

void checkRoster(std::string_view content)
{
    const ScratchFile roster(content);
    const std::string& path = roster.path();
    const tumbo::Result<std::vector<std::string>> read = tumbo::readRoster(path);
    require(read.ok(), "a roster on disk can be read");
    require(read.value() == tumbo::parseRoster(content), "a roster reads as its bytes parse");
    const std::vector<std::string>& names = read.value();

    // The names written are those just parsed, not the raw bytes, so the round trip starts from
    // what readRoster itself returns.
    require(tumbo::writeRoster(names, path).ok(), "a roster can be written over the old one");
    const tumbo::Result<std::vector<std::string>> reread = tumbo::readRoster(path);
    require(reread.ok() && reread.value() == names, "a written roster reads back the same");
    const tumbo::Result<std::size_t> count = tumbo::countRosterLines(path);
    require(count.ok() && count.value() == names.size(), "the roster has a line per name");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    // The score is taken first, since the next call uses up all that is left. It comes off the end
    // of the input: of 10 bytes, a four-byte int takes the last 4 and the content is the first 6.
    const int score = input.ConsumeIntegral<int>();
    const std::string content = input.ConsumeRemainingBytesAsString();
    checkAppend(content, score);
    // Each check makes its own scratch file from the same bytes, so the appended record is not in
    // this roster.
    checkRoster(content);
    return 0;
}
