#pragma once
// One TCP connection to a loopback port, for what a web client hides: answer headers, chunked
// bodies, connections that stay silent, and the server's side of the socket.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>

class RawConnection {
  public:
    explicit RawConnection(int port) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        const sockaddr_in addr = Loopback(port);
        connected_ = connect(fd_, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~RawConnection() { close(fd_); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool connected() const { return connected_; }

    bool Send(const std::string& bytes) const {
        size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<size_t>(n);
        }
        return true;
    }

    // One answer: its head (status line and headers) and a body of its Content-Length; nullopt when
    // the connection closes or stays silent for `timeout` first.
    struct Answer {
        std::string head, body;
    };
    std::optional<Answer> ReadAnswer(std::chrono::milliseconds timeout) {
        size_t headEnd;
        while ((headEnd = buffer_.find("\r\n\r\n")) == std::string::npos)
            if (!ReadMore(timeout)) return std::nullopt;
        Answer a{buffer_.substr(0, headEnd + 2), ""};
        size_t length = 0;
        if (const size_t at = Lowercase(a.head).find("\r\ncontent-length:"); at != std::string::npos)
            length = std::stoul(a.head.substr(at + 17));
        while (buffer_.size() < headEnd + 4 + length)
            if (!ReadMore(timeout)) return std::nullopt;
        a.body = buffer_.substr(headEnd + 4, length);
        buffer_.erase(0, headEnd + 4 + length);
        return a;
    }

    // True when the server closes the connection within `timeout`, whatever it sends first.
    bool ClosedWithin(std::chrono::milliseconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd p{fd_, POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (poll(&p, 1, static_cast<int>(std::max<long>(1, left.count()))) <= 0) continue;
            char chunk[4096];
            const ssize_t n = recv(fd_, chunk, sizeof chunk, 0);
            if (n <= 0) return true;
        }
        return false;
    }

    // The server's socket of this connection, when the server runs in this process; -1 otherwise.
    int ServerSideSocket() const {
        sockaddr_in mine{};
        socklen_t len = sizeof mine;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&mine), &len);
        for (int fd = 0; fd < 4096; ++fd) {
            sockaddr_in peer{};
            len = sizeof peer;
            if (fd != fd_ && getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &len) == 0 &&
                peer.sin_family == AF_INET && peer.sin_port == mine.sin_port &&
                peer.sin_addr.s_addr == mine.sin_addr.s_addr)
                return fd;
        }
        return -1;
    }

    static std::string Lowercase(std::string text) {
        for (char& c : text)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return text;
    }

  private:
    static sockaddr_in Loopback(int port) {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<uint16_t>(port));
        return addr;
    }

    bool ReadMore(std::chrono::milliseconds timeout) {
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(timeout.count())) <= 0) return false;
        char chunk[65536];
        const ssize_t n = recv(fd_, chunk, sizeof chunk, 0);
        if (n <= 0) return false;
        buffer_.append(chunk, static_cast<size_t>(n));
        return true;
    }

    int fd_;
    bool connected_ = false;
    std::string buffer_;
};
