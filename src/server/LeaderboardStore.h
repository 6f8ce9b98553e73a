#pragma once
// The leaderboard's storage, whichever database holds it: an SQLite file (the default, see
// SqliteStore) or a PostgreSQL database that several servers share (see PostgresStore). Every
// store keeps the same schema and rules: a score and the player's total change in one
// transaction, tokens only as digests, player text only as bound parameters. Safe to use from
// several server threads.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace leaderboard {

class LeaderboardStore {
  public:
    using LogFn = std::function<void(const std::string&)>;

    // A registered player as the protocol needs it.
    struct Player {
        int64_t id = 0;
        std::string nick;
        int64_t score = 0;
        // Highest level the player has won (reported by level logs).
        int node = 0;
    };
    // One row of a ranking or of the random players.
    struct Entry {
        std::string nick;
        int64_t score = 0;
        int node = 0;
    };

    // Opens the store that `address` names, creating or migrating its schema: a
    // "postgresql://" (or "postgres://") URL names a PostgreSQL database, anything else an SQLite
    // file. A database server that cannot be reached yet is tried again for up to `waitSeconds`.
    // Nothing, with `error` set, when it cannot.
    static std::unique_ptr<LeaderboardStore> Open(const std::string& address, LogFn log, std::string* error,
                                                  double waitSeconds = 0);
    // Whether `address` names a PostgreSQL database.
    static bool IsPostgres(const std::string& address);
    // The address as a log line may show it (a URL without its password).
    static std::string Describe(const std::string& address);

    LeaderboardStore() = default;
    virtual ~LeaderboardStore() = default;
    LeaderboardStore(const LeaderboardStore&) = delete;
    LeaderboardStore& operator=(const LeaderboardStore&) = delete;

    // Adds a player known by the digest of its token; false on a storage failure.
    virtual bool AddPlayer(const std::string& tokenDigest, const std::string& channel, int64_t now) = 0;
    // The player holding this token digest, if any; `failed` is set on a storage failure.
    virtual std::optional<Player> FindPlayer(const std::string& tokenDigest, bool* failed) = 0;
    // Adds `score` to the player's total and records the submission; the new total.
    virtual std::optional<int64_t> AddScore(int64_t player, int64_t score, const std::string& data,
                                            int64_t now) = 0;
    virtual bool UpdateInfo(int64_t player, const std::string& nick, const std::string& email) = 0;
    // The best `count` players with a score above 0, best first (ties: earliest registered).
    virtual std::optional<std::vector<Entry>> Top(int count) = 0;
    // Up to `count` players with a nick, other than `exclude`, in random order.
    virtual std::optional<std::vector<Entry>> RandomPlayers(int64_t exclude, int count) = 0;
    virtual bool StartPlay(int64_t player, int64_t now) = 0;
    // Records a level event; a won level above the player's best raises it.
    virtual bool LogLevel(int64_t player, int type, int level, int64_t now) = 0;
    // The e-mail stored for a player (for tests and maintenance).
    virtual std::optional<std::string> Email(int64_t player) = 0;
    // Number of plays started by a player (for tests and maintenance).
    virtual std::optional<int64_t> Plays(int64_t player) = 0;

    // The schema version this server writes.
    static constexpr int kSchemaVersion = 1;
};

}  // namespace leaderboard
