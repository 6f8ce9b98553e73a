#pragma once
// The leaderboard's HTTP front: serves the protocol on GET "/" with cpp-httplib, refuses
// oversize requests, and writes one log line per request (never a token, nick or e-mail).
// Start() returns once the port is bound; the server then runs on its own threads until Stop().

#include <functional>
#include <memory>
#include <string>

namespace leaderboard {

// How to run the server.
struct ServerOptions {
    // Address to listen on; loopback unless asked otherwise.
    std::string host = "127.0.0.1";
    // Port to listen on; 0 picks a free one (see LeaderboardServer::port()).
    int port = 8080;
    // The SQLite database file, created with its schema when missing.
    std::string databasePath = "leaderboard.db";
    // Longest request target (path and query) in bytes; longer ones get 414.
    size_t maxTargetBytes = 2048;
    // Longest request body in bytes; longer ones get 413 (the protocol sends none).
    size_t maxBodyBytes = 4096;
    // Seconds an idle kept-alive connection stays open (also bounds how long Stop() waits).
    int keepAliveSeconds = 2;
    // Receives every log line; by default they go to stderr with a time stamp.
    std::function<void(const std::string&)> log;
};

class LeaderboardServer {
  public:
    explicit LeaderboardServer(ServerOptions options);
    // Stops the server if it still runs.
    ~LeaderboardServer();
    LeaderboardServer(const LeaderboardServer&) = delete;
    LeaderboardServer& operator=(const LeaderboardServer&) = delete;

    // Opens the database and starts listening; false with `error` set when either fails.
    bool Start(std::string* error);
    // Stops listening, lets running requests finish, and closes the database.
    void Stop();
    bool running() const;
    // The port listened on (the chosen one when the options asked for 0); 0 before Start.
    int port() const;
    // The base address to give the game, e.g. "http://127.0.0.1:8080/".
    std::string url() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace leaderboard
