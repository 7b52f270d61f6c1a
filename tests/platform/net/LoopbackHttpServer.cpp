/*
 * Answers HTTP requests on the loopback address from one background thread, with replies chosen by
 * a handler that runs on that thread. Serve takes one connection at a time, and Answer reads the
 * request head, notes the path and writes the reply. The waits watch the stop flag, so the
 * destructor can end the thread while a client is idle.
 */
#include "platform/net/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace pairwell::testing {

namespace {

bool WaitReadable(int fd, const std::atomic<bool>& stop)
{
    while (!stop) {
        pollfd p{fd, POLLIN, 0};
        // Waits in slices of 20 ms, so a stop is noticed soon even when no data comes; a slice
        // that ends with 0 just loops.
        const int ready = poll(&p, 1, 20);
        if (ready > 0)
            return true;
        if (ready < 0)
            return false;
    }
    return false;
}

std::string ReadRequestHead(int connection, const std::atomic<bool>& stop)
{
    std::string head;
    char buffer[1024];
    while (head.find("\r\n\r\n") == std::string::npos && WaitReadable(connection, stop)) {
        const ssize_t got = read(connection, buffer, sizeof buffer);
        if (got <= 0)
            break;
        head.append(buffer, static_cast<std::size_t>(got));
    }
    return head;
}

std::string PathOf(const std::string& head)
{
    // For "GET /ok HTTP/1.1" the spaces are at 3 and 7, which gives "/ok". Without two spaces the
    // path is empty.
    const auto start = head.find(' ');
    const auto end = head.find(' ', start + 1);
    return start == std::string::npos || end == std::string::npos ? "" : head.substr(start + 1, end - start - 1);
}

void WriteAll(int connection, const std::string& text)
{
    std::size_t sent = 0;
    while (sent < text.size()) {
        // A single write may take only part of the text, so the rest is sent from where it
        // stopped.
        const ssize_t n = write(connection, text.data() + sent, text.size() - sent);
        if (n <= 0)
            return;
        sent += static_cast<std::size_t>(n);
    }
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : m_Handler(std::move(handler))
{
    m_Listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one; getsockname then reads back which it was.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (m_Listener < 0 || bind(m_Listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(m_Listener, 8) != 0 || getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("LoopbackHttpServer could not listen");
    m_Port = ntohs(address.sin_port);
    // Started last, because Serve needs the listener ready.
    m_Thread = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    m_Stop = true;
    // The thread must end before the listener it polls is closed.
    m_Thread.join();
    close(m_Listener);
}

std::string LoopbackHttpServer::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_Port) + path;
}

std::vector<std::string> LoopbackHttpServer::Paths() const
{
    std::lock_guard lock(m_Mutex);
    return m_Paths;
}

void LoopbackHttpServer::Serve()
{
    while (WaitReadable(m_Listener, m_Stop)) {
        const int connection = accept(m_Listener, nullptr, nullptr);
        if (connection < 0)
            continue;
        Answer(connection);
        close(connection);
    }
}

void LoopbackHttpServer::Answer(int connection)
{
    const std::string path = PathOf(ReadRequestHead(connection, m_Stop));
    {
        // Noted before the reply is sent, so a client that has its answer will find the path in
        // Paths().
        std::lock_guard lock(m_Mutex);
        m_Paths.push_back(path);
    }
    const Reply reply = m_Handler(path);
    if (reply.silent) {
        // Incoming bytes are thrown away until the client disconnects or the server stops.
        while (!m_Stop && WaitReadable(connection, m_Stop)) {
            char sink[256];
            if (read(connection, sink, sizeof sink) <= 0)
                break; // the client gave up
        }
        return;
    }
    // The extra headers must each end in a line break, because the next one closes the head.
    WriteAll(connection, "HTTP/1.1 " + std::to_string(reply.status) + " Status\r\nContent-Length: " +
                             std::to_string(reply.body.size()) + "\r\nConnection: close\r\n" + reply.headers +
                             "\r\n" + reply.body);
}

} // namespace pairwell::testing
