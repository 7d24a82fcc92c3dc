#pragma once

#include <optional>
#include <string>
#include <utility>

namespace tumbo {

// The outcome of a file operation; a failure carries the system's message.
class [[nodiscard]] Status
{
public:
    static Status success() { return Status(); }
    static Status failure(std::string message) { return Status(std::move(message)); }

    bool ok() const { return !m_error.has_value(); }
    const std::string& error() const { return *m_error; }

private:
    Status() = default;
    explicit Status(std::string message) : m_error(std::move(message)) {}
    std::optional<std::string> m_error;
};

template <typename T> class [[nodiscard]] Result
{
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Status failure) : m_error(failure.error()) {}

    bool ok() const { return m_value.has_value(); }
    const T& value() const { return *m_value; }
    const std::string& error() const { return m_error; }

private:
    std::optional<T> m_value;
    std::string m_error;
};

} // namespace tumbo
