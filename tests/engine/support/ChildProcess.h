// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <csignal>
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tumbo::test {

// A copy of the test program, forked to stand for a second copy of the game in the same folder.
// It runs `body` and ends; what `body` returns comes back as its report ("" for all went well).
class ChildProcess
{
public:
    explicit ChildProcess(const std::function<std::string()>& body)
    {
        int ends[2] = {-1, -1};
        if (::pipe(ends) != 0)
            return;
        m_pid = ::fork();
        if (m_pid < 0) {
            ::close(ends[0]);
            ::close(ends[1]);
            return;
        }
        if (m_pid == 0) {
            ::close(ends[0]);
            const std::string report = body();
            std::string_view rest = report;
            while (!rest.empty()) {
                const ssize_t written = ::write(ends[1], rest.data(), rest.size());
                if (written <= 0)
                    break;
                rest.remove_prefix(static_cast<std::size_t>(written));
            }
            // No test framework teardown in the copy: the parent's run goes on alone.
            ::_exit(0);
        }
        ::close(ends[1]);
        m_report = ends[0];
    }
    ~ChildProcess()
    {
        if (m_pid > 0 && !m_finished)
            finish();
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return m_pid > 0; }

    // Waits for the copy to end: its report, or why it gave none.
    std::string finish()
    {
        if (!started())
            return "the copy could not be started";
        std::string report;
        char buffer[512];
        ssize_t got = 0;
        while ((got = ::read(m_report, buffer, sizeof buffer)) > 0)
            report.append(buffer, static_cast<std::size_t>(got));
        ::close(m_report);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_finished = true;
        if (WIFSIGNALED(status) && !m_killed)
            return "the copy died of signal " + std::to_string(WTERMSIG(status));
        return report;
    }

    // Ends the copy at once, wherever it is, as kill -9 or a power cut would.
    void kill()
    {
        m_killed = true;
        ::kill(m_pid, SIGKILL);
    }

private:
    pid_t m_pid = -1;
    int m_report = -1;
    bool m_finished = false;
    bool m_killed = false;
};

} // namespace tumbo::test
