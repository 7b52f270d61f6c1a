/*
 * Binds a socket to a loopback port and serves it with one accepting thread plus a thread per
 * connection. Each connection thread reads the request head, copies the current answer under the
 * mutex, waits out its delay and writes the response. An atomic stop flag, checked between short
 * waits, ends the accept loop and the delays, and the destructor then joins the threads.
 */
#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

namespace pairwell::testsupport {

namespace {

constexpr int PollMs = 20;

const char* Reason(int status)
{
    return status >= 200 && status < 300 ? "OK" : "Error";
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer()
{
    m_Socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (m_Socket < 0)
        return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(m_Socket, 8) != 0 ||
        ::getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(m_Socket);
        // Keeps Listening() false and stops the destructor from closing the descriptor a second
        // time.
        m_Socket = -1;
        return;
    }
    m_Port = ntohs(address.sin_port);
    m_Thread = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    m_Stop = true;
    // The accepting thread goes first: it alone appends to m_Connections, so the list is stable
    // once it has ended.
    if (m_Thread.joinable())
        m_Thread.join();
    for (std::thread& connection : m_Connections)
        connection.join();
    if (m_Socket >= 0)
        ::close(m_Socket);
}

void LoopbackHttpServer::SetAnswer(Answer answer)
{
    std::lock_guard lock(m_Mutex);
    m_Answer = std::move(answer);
}

std::string LoopbackHttpServer::Url(const std::string& path) const
{
    return fmt::format("http://127.0.0.1:{}{}", m_Port, path);
}

bool LoopbackHttpServer::WaitUntilStopped(std::chrono::milliseconds delay) const
{
    const auto end = std::chrono::steady_clock::now() + delay;
    while (std::chrono::steady_clock::now() < end) {
        if (m_Stop)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(PollMs));
    }
    return m_Stop;
}

void LoopbackHttpServer::Serve()
{
    while (!m_Stop) {
        pollfd waiting{m_Socket, POLLIN, 0};
        // The timeout brings the loop back to m_Stop every 20 ms, where a bare accept could block
        // for good.
        if (::poll(&waiting, 1, PollMs) <= 0)
            continue;
        const int connection = ::accept(m_Socket, nullptr, nullptr);
        if (connection < 0)
            continue;
        m_Connections.emplace_back([this, connection] {
            Respond(connection);
            ::close(connection);
        });
    }
}

void LoopbackHttpServer::Respond(int connection)
{
    // The request up to its blank line; its content does not matter.
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        pollfd readable{connection, POLLIN, 0};
        if (m_Stop || ::poll(&readable, 1, 1000) <= 0)
            return;
        const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0)
            return;
        request.append(buffer, static_cast<std::size_t>(got));
    }
    // Counted before the delay, so a request shows up while its answer is still held back.
    ++m_Requests;
    Answer answer;
    {
        std::lock_guard lock(m_Mutex);
        // Copied so that the lock is not held through the delay; a SetAnswer made meanwhile
        // affects later requests only.
        answer = m_Answer;
    }
    if (WaitUntilStopped(answer.delay))
        return;
    const std::string response =
        fmt::format("HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                    answer.status, Reason(answer.status), answer.body.size(), answer.body);
    std::size_t sent = 0;
    while (sent < response.size()) {
        // May take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed peer into an
        // error return instead of a SIGPIPE that would end the test process.
        const ssize_t wrote = ::send(connection, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
        if (wrote <= 0)
            return;
        sent += static_cast<std::size_t>(wrote);
    }
}

} // namespace pairwell::testsupport
