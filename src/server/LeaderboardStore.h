#pragma once
// The leaderboard's storage: one SQLite database file in WAL mode, its schema created on first
// open and its version kept in PRAGMA user_version. Every statement is prepared once per
// connection with bound parameters; player text never becomes SQL. Safe to use from several
// server threads: writes go through one connection behind a lock, reads through a pool of
// connections that never wait for a writer, and a background thread checkpoints the WAL so that
// no request waits for the database file to be synced.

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

    // Opens (creating when missing) the database; nothing, with `error` set, when it cannot.
    static std::unique_ptr<LeaderboardStore> Open(const std::string& path, LogFn log, std::string* error);
    ~LeaderboardStore();
    LeaderboardStore(const LeaderboardStore&) = delete;
    LeaderboardStore& operator=(const LeaderboardStore&) = delete;

    // Adds a player known by the digest of its token; false on a storage failure.
    bool AddPlayer(const std::string& tokenDigest, const std::string& channel, int64_t now);
    // The player holding this token digest, if any; `failed` is set on a storage failure.
    std::optional<Player> FindPlayer(const std::string& tokenDigest, bool* failed);
    // Adds `score` to the player's total and records the submission; the new total.
    std::optional<int64_t> AddScore(int64_t player, int64_t score, const std::string& data, int64_t now);
    bool UpdateInfo(int64_t player, const std::string& nick, const std::string& email);
    // The best `count` players with a score above 0, best first (ties: earliest registered).
    std::optional<std::vector<Entry>> Top(int count);
    // Up to `count` players with a nick, other than `exclude`, in random order.
    std::optional<std::vector<Entry>> RandomPlayers(int64_t exclude, int count);
    bool StartPlay(int64_t player, int64_t now);
    // Records a level event; a won level above the player's best raises it.
    bool LogLevel(int64_t player, int type, int level, int64_t now);
    // The e-mail stored for a player (for tests and maintenance).
    std::optional<std::string> Email(int64_t player);
    // Number of plays started by a player (for tests and maintenance).
    std::optional<int64_t> Plays(int64_t player);

    // The schema version this server writes (PRAGMA user_version).
    static constexpr int kSchemaVersion = 1;

  private:
    struct Pool;
    explicit LeaderboardStore(std::unique_ptr<Pool> pool);

    std::unique_ptr<Pool> pool_;
};

}  // namespace leaderboard
