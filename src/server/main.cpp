// mecharally-leaderboard: the game's leaderboard service, on one SQLite file or a PostgreSQL
// database that several servers share.

#include <signal.h>
#include <sys/resource.h>
#include <time.h>

#include <atomic>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <thread>

#include "server/LeaderboardServer.h"

namespace {

constexpr const char* kUsage =
    "usage: mecharally-leaderboard [--port N] [--db FILE|URL] [--db-wait SECONDS] [--host ADDRESS]\n"
    "\n"
    "Serves the Mecha Rally leaderboard over HTTP until stopped with Ctrl+C (SIGINT) or SIGTERM.\n"
    "\n"
    "  --port N        port to listen on (default 8080; 0 picks a free one)\n"
    "  --db FILE       SQLite database file, created on first start (default leaderboard.db)\n"
    "  --db URL        a PostgreSQL database instead, postgresql://USER:PASSWORD@HOST:PORT/DATABASE\n"
    "                  (several servers may share one; the schema is created on first start)\n"
    "  --db-wait SECONDS  how long to wait for a database server that is not up yet (default 60)\n"
    "  --host ADDRESS  address to listen on (default 127.0.0.1, this machine only)\n"
    "  --help          show this text\n"
    "\n"
    "Point the game at it with: mecharally --leaderboard-url http://127.0.0.1:8080/\n";

// Returns the exit status for a wrong command line, 2, so that main can return it directly; a
// server that cannot start gives 1.
int Usage(const std::string& message) {
    std::cerr << "mecharally-leaderboard: " << message << "\n\n" << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    leaderboard::ServerOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--port") {
            const char* v = value();
            int port = -1;
            if (!v) return Usage("--port needs a number");
            auto r = std::from_chars(v, v + std::strlen(v), port);
            if (r.ec != std::errc() || *r.ptr != '\0' || port < 0 || port > 65535)
                return Usage("--port needs a whole number from 0 to 65535");
            options.port = port;
        } else if (arg == "--db") {
            const char* v = value();
            if (!v || !*v) return Usage("--db needs a file name");
            options.databasePath = v;
        } else if (arg == "--db-wait") {
            const char* v = value();
            int seconds = -1;
            auto r = v ? std::from_chars(v, v + std::strlen(v), seconds) : std::from_chars_result{};
            if (!v || r.ec != std::errc() || *r.ptr != '\0' || seconds < 0 || seconds > 86400)
                return Usage("--db-wait needs a whole number of seconds from 0 to 86400");
            options.databaseWaitSeconds = seconds;
        } else if (arg == "--host") {
            const char* v = value();
            if (!v || !*v) return Usage("--host needs an address");
            options.host = v;
        } else {
            return Usage("unknown option " + std::string(arg));
        }
    }

    // The signals are taken by sigwait below; blocked first, so the server's threads never see them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);

    // Every client connection is a file; take all the process may have (the server keeps its
    // waiting connections below the limit and closes the quietest when it is reached).
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }

    leaderboard::LeaderboardServer server(options);
    // Starting may wait for a database server that is not up yet; a stop signal must still work
    // meanwhile, so the start runs beside the wait for signals.
    enum { kStarting, kStarted, kFailed };
    std::atomic<int> state{kStarting};
    std::string error;
    std::thread starter([&] { state = server.Start(&error) ? kStarted : kFailed; });
    int received = 0;
    const timespec tick{0, 100 * 1000 * 1000};
    while (received <= 0) {
        if (state == kFailed) {
            starter.join();
            std::cerr << "mecharally-leaderboard: " << error << "\n";
            return 1;
        }
        received = sigtimedwait(&stopSignals, nullptr, &tick);
    }
    const char* name = received == SIGINT ? "SIGINT" : "SIGTERM";
    if (state == kStarting) {
        // Still waiting for the database: nothing was served or written yet.
        std::cerr << "mecharally-leaderboard: " << name
                  << " before the database could be reached, stopping\n";
        std::_Exit(1);
    }
    starter.join();
    std::cerr << "mecharally-leaderboard: " << name << ", stopping\n";
    server.Stop();
    return 0;
}
