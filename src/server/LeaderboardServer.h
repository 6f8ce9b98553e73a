#pragma once
// The leaderboard's HTTP front: serves the protocol on GET "/", refuses oversize and malformed
// requests, and writes one log line per request (never a token, nick or e-mail). Connections are
// served by a few network threads without a thread each, so slow or idle clients cannot hold the
// server: each must send a whole request in time, and when too many wait, the one quiet for
// longest is closed. Start() returns once the port is bound; the server then runs on its own
// threads until Stop().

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
    // The database: an SQLite file (created with its schema when missing) or a
    // "postgresql://user:password@host:port/database" URL.
    std::string databasePath = "leaderboard.db";
    // Seconds Start() keeps trying to reach a database server that is not up yet.
    double databaseWaitSeconds = 60;
    // Longest request target (path and query) in bytes; longer ones get 414.
    size_t maxTargetBytes = 2048;
    // Longest request header (request line and fields) in bytes; longer ones get 431.
    size_t maxHeaderBytes = 8192;
    // Longest request body in bytes; longer ones get 413 (the protocol sends none).
    size_t maxBodyBytes = 4096;
    // Seconds a connection may stay quiet before (or between) requests.
    double keepAliveSeconds = 2;
    // Seconds from the first byte of a request to its last.
    double requestSeconds = 5;
    // Seconds a client may take to take in an answer.
    double writeSeconds = 5;
    // Most connections that may wait on their clients at once; one more closes the one quiet
    // for longest. Also kept below the process's open-file limit.
    size_t maxWaitingConnections = 10000;
    // Network threads; 0 picks from the processor count (2 to 8) for SQLite, and as many as the
    // PostgreSQL store's connections for PostgreSQL.
    int threads = 0;
    // Longest Stop() waits for answers being sent, in seconds.
    double stopSeconds = 1;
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
    // Stops listening, closes waiting connections, lets answers being sent finish (within
    // stopSeconds), and closes the database.
    void Stop();
    bool running() const;
    // The port listened on (the chosen one when the options asked for 0); 0 before Start.
    int port() const;
    // The base address to give the game, e.g. "http://127.0.0.1:8080/".
    std::string url() const;
    // Connections open right now (for tests and monitoring).
    size_t openConnections() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace leaderboard
