// Slow and idle clients against the leaderboard server: they must not keep ordinary requests
// from being answered, nor hold up the server's stop. The bounds are generous (the tests run
// under sanitizers); scripts/bench-server.sh measures the real figures.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/LeaderboardServer.h"
#include "server/RawConnection.h"

using servertest::RawConnection;
using Clock = std::chrono::steady_clock;

namespace {

// Raises the open-file limit as far as allowed; the limit afterwards.
rlim_t RaiseFileLimit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return 256;
    files.rlim_cur = std::min<rlim_t>(files.rlim_max, 16384);
    setrlimit(RLIMIT_NOFILE, &files);
    getrlimit(RLIMIT_NOFILE, &files);
    return files.rlim_cur;
}

long Millis(Clock::duration d) {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
}

}  // namespace

TEST(ServerSlowClients, NeitherStarveOrdinaryRequestsNorHoldUpTheStop) {
    rlim_t files = RaiseFileLimit();
    // Client and server ends of every connection live in this process.
    const int trickling = 64;
    const int idle =
        static_cast<int>(std::min<rlim_t>(1200, files > 600 ? (files - 400) / 2 - trickling : 100));
    const size_t cap = static_cast<size_t>(idle) / 3;

    auto dir = std::filesystem::temp_directory_path() / ("mr-slow-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::mutex logMutex;
    std::vector<std::string> log;
    leaderboard::ServerOptions o;
    o.port = 0;
    o.databasePath = (dir / "lb.db").string();
    // Quiet connections stay (so only the cap closes them here); requests must come whole in 1 s.
    o.keepAliveSeconds = 60;
    o.requestSeconds = 1;
    o.maxWaitingConnections = cap;
    o.log = [&](const std::string& line) {
        std::lock_guard lock(logMutex);
        log.push_back(line);
    };
    auto server = std::make_unique<leaderboard::LeaderboardServer>(o);
    std::string error;
    ASSERT_TRUE(server->Start(&error)) << error;
    const int port = server->port();

    // Trickling clients: a header byte every 100 ms each, a new connection whenever one is closed.
    std::atomic<bool> stop{false};
    std::atomic<int> trickleClosed{0};
    std::thread trickler([&] {
        const std::string header = "GET /?f=t3 HTTP/1.1\r\nHost: x\r\nX-Slow: " + std::string(2000, 's');
        std::vector<std::unique_ptr<RawConnection>> conns;
        std::vector<size_t> sent(trickling, 0);
        for (int i = 0; i < trickling; ++i) conns.push_back(std::make_unique<RawConnection>(port));
        while (!stop) {
            for (int i = 0; i < trickling; ++i) {
                auto& c = conns[static_cast<size_t>(i)];
                if (!c->connected() || c->ClosedByPeer(std::chrono::milliseconds(0)) ||
                    !c->Send(header.substr(sent[static_cast<size_t>(i)] % header.size(), 1))) {
                    ++trickleClosed;
                    c = std::make_unique<RawConnection>(port);
                    sent[static_cast<size_t>(i)] = 0;
                    continue;
                }
                ++sent[static_cast<size_t>(i)];
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });

    // Idle clients: connect and say nothing, three times as many as may wait.
    std::vector<std::unique_ptr<RawConnection>> quiet;
    for (int i = 0; i < idle; ++i) quiet.push_back(std::make_unique<RawConnection>(port));

    // Ordinary requests, on new connections and on one kept alive, are all answered.
    RawConnection kept(port);
    long slowest = 0;
    for (int i = 0; i < 40; ++i) {
        auto start = Clock::now();
        RawConnection fresh(port);
        ASSERT_TRUE(fresh.Send("GET /?f=t3 HTTP/1.1\r\nHost: x\r\n\r\n"));
        std::string a = fresh.ReadAnswers(1, std::chrono::seconds(5));
        ASSERT_TRUE(kept.Send("GET /?f=twz HTTP/1.1\r\nHost: x\r\n\r\n"));
        std::string b = kept.ReadAnswers(i + 1, std::chrono::seconds(5));
        slowest = std::max(slowest, Millis(Clock::now() - start));
        ASSERT_EQ(a.rfind("HTTP/1.1 200", 0), 0u) << i << ": " << a;
        ASSERT_NE(b.rfind("\"rr\":\"true\""), std::string::npos) << i;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_LT(slowest, 2000) << "ms for the slowest pair of ordinary requests";

    // The oldest idle connections made room; what stays open is bounded by the cap.
    int quietClosed = 0;
    for (auto& c : quiet) quietClosed += c->ClosedByPeer(std::chrono::milliseconds(0)) ? 1 : 0;
    EXPECT_GE(quietClosed, idle - static_cast<int>(cap)) << "of " << idle;
    EXPECT_FALSE(kept.ClosedByPeer(std::chrono::milliseconds(0))) << "a client whose requests complete stays";
    EXPECT_LE(server->openConnections(), cap + 8);
    // Trickled requests never completed in time and were cut.
    EXPECT_GE(trickleClosed.load(), trickling);

    // The stop does not wait for any of them.
    auto stopStart = Clock::now();
    server->Stop();
    long stopMillis = Millis(Clock::now() - stopStart);
    EXPECT_LT(stopMillis, 3000);
    stop = true;
    trickler.join();
    {
        std::lock_guard lock(logMutex);
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) {
            return l.find("no whole request within 1000 ms") != std::string::npos;
        }));
    }
    std::filesystem::remove_all(dir);
}
