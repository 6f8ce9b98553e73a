#pragma once
// Peers on 127.0.0.1 for the web-client tests: a misbehaving HTTP server (errors, stalls, huge
// answers, an echo) and a raw socket that answers with bytes that are not HTTP. Header-only so
// that other test folders can include "net/TestPeers.h".

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace nettest {

// An HTTP server with one route per way of going wrong.
//   /500           status 500 with a body
//   /stall         answers only when released (or after 20 s)
//   /big           Content-Length of 1 MiB + 1
//   /big-chunked   1 MiB + 1 bytes in chunks, with no length announced
//   /exact         exactly 1 MiB
//   /echo (POST)   the body back, and the request's Content-Type in "X-Got-Type"
//   /text?body=..  200 with the given body
//   /fixed?...     the reply set by SetFixedReply, whatever the query; the target is recorded
class BadPeer {
  public:
    static constexpr size_t kMiB = size_t{1} << 20;

    BadPeer() {
        server_.Get("/500", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("{\"rr\":\"false\"}", "application/json");
        });
        server_.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            ++stalled_;
            released_.wait_for(lock, std::chrono::seconds(20), [this] { return release_; });
            res.set_content("late", "text/plain");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(kMiB + 1, 'x'), "text/plain");
        });
        server_.Get("/exact", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(kMiB, 'y'), "text/plain");
        });
        server_.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                if (offset > kMiB) {
                    sink.done();
                    return true;
                }
                std::string chunk(64 * 1024 + 1, 'z');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Got-Type", req.get_header_value("Content-Type"));
            res.set_content(req.body, "application/json");
        });
        server_.Get("/text", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_param_value("body"), "text/plain");
        });
        server_.Get("/fixed", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            targets_.push_back(req.target);
            res.status = fixedStatus_;
            res.set_content(fixedBody_, "application/json");
        });
        // One request per connection, so that stopping never waits for an idle client.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 5000 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~BadPeer() {
        Release();
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    BadPeer(const BadPeer&) = delete;
    BadPeer& operator=(const BadPeer&) = delete;

    // Lets every stalled request answer.
    void Release() {
        std::lock_guard lock(mutex_);
        release_ = true;
        released_.notify_all();
    }
    int stalled() {
        std::lock_guard lock(mutex_);
        return stalled_;
    }
    // What "/fixed" answers from now on.
    void SetFixedReply(int status, std::string body) {
        std::lock_guard lock(mutex_);
        fixedStatus_ = status;
        fixedBody_ = std::move(body);
    }
    // Every request target (path and query) "/fixed" has seen, oldest first.
    std::vector<std::string> targets() {
        std::lock_guard lock(mutex_);
        return targets_;
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
    int stalled_ = 0;
    int fixedStatus_ = 200;
    std::string fixedBody_;
    std::vector<std::string> targets_;
};

// A TCP listener that reads whatever comes, writes `reply` (not necessarily HTTP) and hangs up.
class RawPeer {
  public:
    explicit RawPeer(std::string reply) : reply_(std::move(reply)) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        if (bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd_, 8) != 0)
            ADD_FAILURE() << "RawPeer: cannot listen on the loopback";
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~RawPeer() {
        stop_ = true;
        thread_.join();
        close(fd_);
    }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    void Serve() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            int c = accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            char buf[4096];
            pollfd in{c, POLLIN, 0};
            if (poll(&in, 1, 1000) > 0) (void)!read(c, buf, sizeof buf);
            (void)!send(c, reply_.data(), reply_.size(), MSG_NOSIGNAL);
            close(c);
        }
    }

    std::string reply_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace nettest
