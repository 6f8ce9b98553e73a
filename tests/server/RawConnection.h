#pragma once
// A plain TCP connection to a local test server, for sending exactly the bytes a test wants
// (malformed, trickled or pipelined requests) and reading what comes back.

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>

namespace servertest {

class RawConnection {
  public:
    explicit RawConnection(int port) {
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd_ >= 0 && connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) Close();
        int yes = 1;
        if (fd_ >= 0) setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    }
    ~RawConnection() { Close(); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool connected() const { return fd_ >= 0; }
    void Close() {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }
    bool Send(std::string_view data) {
        while (fd_ >= 0 && !data.empty()) {
            ssize_t n = send(fd_, data.data(), data.size(), MSG_NOSIGNAL);
            if (n <= 0) return false;
            data.remove_prefix(static_cast<size_t>(n));
        }
        return fd_ >= 0;
    }
    // Reads until `count` whole answers (header and Content-Length body) have arrived, the peer
    // closes, or `timeout` passes; returns everything read.
    std::string ReadAnswers(int count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        auto until = std::chrono::steady_clock::now() + timeout;
        while (CompleteAnswers() < count && std::chrono::steady_clock::now() < until)
            if (!Fill(until)) break;
        return in_;
    }
    // Whether the server has closed the connection (waiting up to `timeout` for it).
    bool ClosedByPeer(std::chrono::milliseconds timeout) {
        auto until = std::chrono::steady_clock::now() + timeout;
        do {
            if (fd_ < 0) return true;
            pollfd p{fd_, POLLIN, 0};
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            if (poll(&p, 1, std::max(0, static_cast<int>(left.count()))) <= 0) continue;
            char buf[4096];
            ssize_t n = recv(fd_, buf, sizeof buf, 0);
            if (n <= 0) {
                Close();
                return true;
            }
            in_.append(buf, static_cast<size_t>(n));
        } while (std::chrono::steady_clock::now() < until);
        return false;
    }
    const std::string& received() const { return in_; }

  private:
    int CompleteAnswers() const {
        int n = 0;
        size_t at = 0;
        for (;;) {
            size_t end = in_.find("\r\n\r\n", at);
            if (end == std::string::npos) return n;
            size_t length = 0;
            size_t cl = in_.find("Content-Length: ", at);
            if (cl != std::string::npos && cl < end) length = std::stoul(in_.substr(cl + 16, 12));
            if (in_.size() < end + 4 + length) return n;
            at = end + 4 + length;
            ++n;
        }
    }
    bool Fill(std::chrono::steady_clock::time_point until) {
        pollfd p{fd_, POLLIN, 0};
        int left = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now())
                .count());
        if (fd_ < 0 || left <= 0 || poll(&p, 1, left) <= 0) return false;
        char buf[8192];
        ssize_t n = recv(fd_, buf, sizeof buf, 0);
        if (n <= 0) {
            Close();
            return false;
        }
        in_.append(buf, static_cast<size_t>(n));
        return true;
    }

    int fd_ = -1;
    std::string in_;
};

}  // namespace servertest
