// mecharally-leaderboard-load: drives a running leaderboard server on this machine with kept-alive
// clients making the game's calls, and prints requests/s and p50/p99 per call. Optionally keeps
// slow clients (a header trickled one byte at a time) and idle connections open beside them.
//
//   mecharally-leaderboard-load --port 8080 --clients 50 --seconds 30 [--slow 64 --idle 3000]

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    int port = 8080;
    int clients = 50;
    double seconds = 30;
    int slow = 0;
    int idle = 0;
    // Only one call instead of the mix ("t3", "as", ...).
    std::string only;
};

// One call of the mix: its function, its share of the requests, and how to build the query.
struct CallKind {
    const char* name;
    int weight;
};
constexpr CallKind kCalls[] = {{"t3", 30}, {"twz", 20}, {"as", 25}, {"ruig", 10}, {"spg", 10}, {"fll", 5}};
constexpr int kCallCount = sizeof kCalls / sizeof kCalls[0];

int Connect(int port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        close(fd);
        return -1;
    }
    int yes = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    return fd;
}

bool SendAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (n <= 0) return false;
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// A kept-alive client: sends one request and reads its whole answer; reconnects when the server
// closed the connection.
class Client {
  public:
    explicit Client(int port) : port_(port) {}
    ~Client() {
        if (fd_ >= 0) close(fd_);
    }
    // The answer's body, or nothing on failure; `status` gets the HTTP status.
    bool Get(const std::string& query, int* status, std::string* body) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (fd_ < 0) {
                fd_ = Connect(port_);
                if (fd_ < 0) return false;
                if (attempt == 0 && connected_) ++reconnects;
                connected_ = true;
            }
            std::string req = "GET /?" + query + " HTTP/1.1\r\nHost: 127.0.0.1\r\nUser-Agent: load\r\n\r\n";
            if (SendAll(fd_, req) && ReadAnswer(status, body)) return true;
            close(fd_);
            fd_ = -1;
        }
        return false;
    }
    int reconnects = 0;

  private:
    bool ReadAnswer(int* status, std::string* body) {
        size_t headerEnd;
        while ((headerEnd = in_.find("\r\n\r\n")) == std::string::npos)
            if (!Fill()) return false;
        *status = std::atoi(in_.c_str() + 9);
        size_t length = 0;
        size_t cl = in_.find("Content-Length: ");
        if (cl == std::string::npos || cl > headerEnd) cl = in_.find("content-length: ");
        if (cl != std::string::npos && cl < headerEnd)
            length = std::strtoul(in_.c_str() + cl + 16, nullptr, 10);
        bool closing = in_.find("Connection: close") < headerEnd;
        while (in_.size() < headerEnd + 4 + length)
            if (!Fill()) return false;
        body->assign(in_, headerEnd + 4, length);
        in_.erase(0, headerEnd + 4 + length);
        if (closing) {
            close(fd_);
            fd_ = -1;
        }
        return true;
    }
    bool Fill() {
        char buf[8192];
        ssize_t n = recv(fd_, buf, sizeof buf, 0);
        if (n <= 0) {
            in_.clear();
            return false;
        }
        in_.append(buf, static_cast<size_t>(n));
        return true;
    }

    int port_;
    int fd_ = -1;
    bool connected_ = false;
    std::string in_;
};

std::string Field(const std::string& body, const char* key) {
    std::string needle = std::string("\"") + key + "\":\"";
    size_t at = body.find(needle);
    if (at == std::string::npos) return {};
    at += needle.size();
    return body.substr(at, body.find('"', at) - at);
}

struct Sample {
    int call;
    int micros;
    bool ok;
};

void RunClient(const Options& o, int index, Clock::time_point until, std::vector<Sample>* samples) {
    Client client(o.port);
    int status = 0;
    std::string body;
    if (!client.Get("f=r&cpid=x&os=linux&t=", &status, &body)) return;
    std::string token = Field(body, "t");
    client.Get("f=ud&t=" + token + "&n=Load" + std::to_string(index) + "&ema=", &status, &body);
    std::mt19937 rng(static_cast<unsigned>(index) * 7919u + 1);
    int total = 0;
    for (auto& c : kCalls) total += c.weight;
    while (Clock::now() < until) {
        int call = 0;
        if (!o.only.empty()) {
            while (call < kCallCount && o.only != kCalls[call].name) ++call;
            if (call == kCallCount) return;
        } else {
            int pick = static_cast<int>(rng() % static_cast<unsigned>(total));
            while (pick >= kCalls[call].weight) pick -= kCalls[call++].weight;
        }
        std::string q = std::string("f=") + kCalls[call].name + "&cpid=x&os=linux";
        std::string name = kCalls[call].name;
        if (name == "as")
            q += "&t=" + token + "&s=" + std::to_string(rng() % 1000) + "&dt=lap";
        else if (name == "twz")
            q += "&rtd=10";
        else if (name == "ruig")
            q += "&rtd=5&t=" + token;
        else if (name == "spg")
            q += "&t=" + token;
        else if (name == "fll")
            q += "&t=" + token + "&lt=2&ll=" + std::to_string(rng() % 30);
        auto start = Clock::now();
        bool ok = client.Get(q, &status, &body);
        auto micros = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
        ok = ok && status == 200 && body.find("\"rr\":\"true\"") != std::string::npos;
        samples->push_back(Sample{call, static_cast<int>(micros), ok});
    }
}

// Slow clients: each sends a request header one byte at a time, a byte every `gap`, and opens a
// new connection whenever the server closes one. Idle clients connect and say nothing.
void RunPests(const Options& o, Clock::time_point until, std::atomic<long>* closedByServer) {
    const std::string header = "GET /?f=t3 HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: " + std::string(4000, 's');
    struct Pest {
        int fd = -1;
        size_t sent = 0;
        bool slow = false;
    };
    std::vector<Pest> pests(static_cast<size_t>(o.slow + o.idle));
    for (size_t i = 0; i < pests.size(); ++i) pests[i].slow = i < static_cast<size_t>(o.slow);
    auto gap = std::chrono::milliseconds(3000);
    auto nextByte = Clock::now();
    while (Clock::now() < until) {
        bool byteDue = Clock::now() >= nextByte;
        if (byteDue) nextByte = Clock::now() + gap;
        for (auto& p : pests) {
            if (p.fd >= 0) {
                char c;
                ssize_t n = recv(p.fd, &c, 1, MSG_DONTWAIT);
                if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
                    close(p.fd);
                    p.fd = -1;
                    closedByServer->fetch_add(1);
                }
            }
            if (p.fd < 0) {
                p.fd = Connect(o.port);
                p.sent = 0;
            }
            if (p.fd >= 0 && p.slow && byteDue && p.sent < header.size()) {
                if (send(p.fd, header.data() + p.sent, 1, MSG_NOSIGNAL) == 1) ++p.sent;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    for (auto& p : pests)
        if (p.fd >= 0) close(p.fd);
}

int Percentile(std::vector<int>& v, double q) {
    if (v.empty()) return 0;
    size_t k = std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())));
    std::nth_element(v.begin(), v.begin() + static_cast<long>(k), v.end());
    return v[k];
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string_view k = argv[i];
        const char* v = argv[i + 1];
        if (k == "--port")
            o.port = std::atoi(v);
        else if (k == "--clients")
            o.clients = std::max(1, std::atoi(v));
        else if (k == "--seconds")
            o.seconds = std::atof(v);
        else if (k == "--slow")
            o.slow = std::atoi(v);
        else if (k == "--idle")
            o.idle = std::atoi(v);
        else if (k == "--only")
            o.only = v;
        else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            return 2;
        }
    }
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }

    auto until =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(o.seconds));
    std::atomic<long> pestsClosed{0};
    std::thread pests;
    if (o.slow + o.idle > 0) {
        pests = std::thread(RunPests, std::cref(o), until + std::chrono::seconds(1), &pestsClosed);
        // Let the slow and idle connections pile up before measuring.
        std::this_thread::sleep_for(std::chrono::seconds(3));
        until += std::chrono::seconds(3);
    }
    std::vector<std::vector<Sample>> samples(static_cast<size_t>(o.clients));
    std::vector<std::thread> threads;
    auto start = Clock::now();
    for (int i = 0; i < o.clients; ++i)
        threads.emplace_back(RunClient, std::cref(o), i, until, &samples[static_cast<size_t>(i)]);
    for (auto& t : threads) t.join();
    double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    if (pests.joinable()) pests.join();

    std::vector<std::vector<int>> byCall(kCallCount);
    std::vector<int> all;
    long failed = 0;
    for (auto& s : samples)
        for (auto& x : s) {
            byCall[static_cast<size_t>(x.call)].push_back(x.micros);
            all.push_back(x.micros);
            failed += x.ok ? 0 : 1;
        }
    std::printf("%d clients, %.1f s, %zu requests, %ld failed: %.0f requests/s\n", o.clients, elapsed,
                all.size(), failed, static_cast<double>(all.size()) / elapsed);
    std::printf("%-6s %9s %10s %9s %9s %9s %8s\n", "call", "requests", "req/s", "p50 ms", "p99 ms", "max ms",
                ">10 ms");
    auto row = [&](const char* name, std::vector<int>& v) {
        if (v.empty()) return;
        int max = *std::max_element(v.begin(), v.end());
        long over = std::count_if(v.begin(), v.end(), [](int us) { return us > 10000; });
        std::printf("%-6s %9zu %10.0f %9.2f %9.2f %9.2f %8ld\n", name, v.size(),
                    static_cast<double>(v.size()) / elapsed, Percentile(v, 0.50) / 1000.0,
                    Percentile(v, 0.99) / 1000.0, max / 1000.0, over);
    };
    for (int c = 0; c < kCallCount; ++c) row(kCalls[c].name, byCall[static_cast<size_t>(c)]);
    row("all", all);
    if (o.slow + o.idle > 0)
        std::printf("slow/idle connections: %d slow, %d idle, %ld closed by the server\n", o.slow, o.idle,
                    pestsClosed.load());
    return failed == 0 && !all.empty() ? 0 : 1;
}
