// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace tumbo {

// What could not be done; the window puts it into words.
enum class FailureKind
{
    CannotRead, // the subject is a file; the system's text says why
    CannotOpen,
    CannotWrite,
    CannotWriteTo,
    CannotWriteLink, // the subject is a symbolic link, which the game writes nothing through
    CannotWriteToLink,
    NotARegularFile,  // the subject is a pipe, a device or a folder where a file should be
    TooLarge,         // the subject is a file larger than any the game writes of its kind
    NameNotAFileName, // the subject is a player name
    NameHoldsPathSeparator,
    NameHoldsControlCharacter,
    CannotTakeBackFrom,  // a record just appended to the file stays there; the system says why
    TakeBackChangedFile, // the same, since the file has changed after the record went in
};

struct Failure
{
    FailureKind kind = FailureKind::CannotRead;
    std::string subject;    // the file or the player name, as the game has it
    std::string systemText; // the system's own words for a file's failure

    bool operator==(const Failure&) const = default;
};

// The outcome of a file operation.
class [[nodiscard]] Status
{
public:
    static Status success() { return Status(); }
    static Status failure(Failure failure) { return Status(std::move(failure)); }

    bool ok() const { return !m_error.has_value(); }
    const Failure& error() const { return *m_error; }

private:
    Status() = default;
    explicit Status(Failure failure) : m_error(std::move(failure)) {}
    std::optional<Failure> m_error;
};

template <typename T> class [[nodiscard]] Result
{
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Status failure) : m_error(failure.error()) {}

    bool ok() const { return m_value.has_value(); }
    const T& value() const { return *m_value; }
    const Failure& error() const { return m_error; }

private:
    std::optional<T> m_value;
    Failure m_error;
};

} // namespace tumbo
