#pragma once

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace pairwell::test {

// A forked copy of the test program that answers through a pipe, one length-prefixed message
// at a time. It may be killed at any moment: a message cut short reads as the end. The parent
// must not have started SDL, the store or any thread the child would need.
class ForkedChild {
public:
    class Writer {
    public:
        explicit Writer(int fd) : m_Fd(fd) {}
        // False when the parent stopped listening.
        bool Send(std::string_view message) const
        {
            const auto size = static_cast<std::uint32_t>(message.size());
            std::string buffer(reinterpret_cast<const char*>(&size), sizeof size);
            buffer.append(message);
            std::string_view bytes = buffer;
            while (!bytes.empty()) {
                const ssize_t written = ::write(m_Fd, bytes.data(), bytes.size());
                if (written < 0 && errno == EINTR)
                    continue;
                if (written <= 0)
                    return false;
                bytes.remove_prefix(static_cast<std::size_t>(written));
            }
            return true;
        }

    private:
        int m_Fd;
    };
    // Runs in the child; its result is the child's exit status.
    using Body = std::function<int(Writer&)>;

    // The child never returns into the test runner, and dies with its parent. Its standard
    // output goes to /dev/null; its errors (and a sanitizer's report) still reach stderr.
    static ForkedChild Start(const Body& body)
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return ForkedChild(-1, -1);
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (const int null = ::open("/dev/null", O_WRONLY); null >= 0)
                ::dup2(null, STDOUT_FILENO);
            Writer writer(fds[1]);
            ::_exit(body(writer));
        }
        ::close(fds[1]);
        if (pid < 0) {
            ::close(fds[0]);
            return ForkedChild(-1, -1);
        }
        return ForkedChild(pid, fds[0]);
    }

    ForkedChild(ForkedChild&& other) noexcept
        : m_Pid(std::exchange(other.m_Pid, -1)), m_Fd(std::exchange(other.m_Fd, -1)), m_Status(other.m_Status)
    {
    }
    ForkedChild& operator=(ForkedChild&&) = delete;
    ForkedChild(const ForkedChild&) = delete;
    ~ForkedChild()
    {
        Kill();
        if (m_Fd >= 0)
            ::close(m_Fd);
    }

    bool Started() const { return m_Fd >= 0; }

    // The next message; none once the child has closed the pipe (ended or was killed).
    std::optional<std::string> Next()
    {
        std::uint32_t size = 0;
        if (m_Fd < 0 || !ReadAll(reinterpret_cast<char*>(&size), sizeof size))
            return std::nullopt;
        std::string message(size, '\0');
        if (!ReadAll(message.data(), size))
            return std::nullopt;
        return message;
    }

    // SIGKILL, then reaps the child.
    void Kill()
    {
        if (m_Pid <= 0)
            return;
        ::kill(m_Pid, SIGKILL);
        Reap();
    }

    // Waits for the child's end; the status as waitpid reports it.
    int Wait()
    {
        Reap();
        return m_Status;
    }

private:
    ForkedChild(pid_t pid, int fd) : m_Pid(pid), m_Fd(fd) {}

    bool ReadAll(char* into, std::size_t size) const
    {
        while (size > 0) {
            const ssize_t got = ::read(m_Fd, into, size);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return false;
            into += got;
            size -= static_cast<std::size_t>(got);
        }
        return true;
    }

    void Reap()
    {
        if (m_Pid <= 0)
            return;
        while (::waitpid(m_Pid, &m_Status, 0) < 0 && errno == EINTR) {
        }
        m_Pid = -1;
    }

    pid_t m_Pid = -1;
    int m_Fd = -1;
    int m_Status = 0;
};

} // namespace pairwell::test
