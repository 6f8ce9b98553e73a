#pragma once
// The leaderboard in one SQLite database file in WAL mode, its schema created on first open and
// its version kept in PRAGMA user_version. Every statement is prepared once per connection with
// bound parameters. Writes go through one connection behind a lock, reads through a pool of
// connections that never wait for a writer, and a background thread checkpoints the WAL so that
// no request waits for the database file to be synced.

#include <memory>
#include <string>

#include "server/LeaderboardStore.h"

namespace leaderboard {

class SqliteStore final : public LeaderboardStore {
  public:
    // Opens (creating when missing) the database file; ":memory:" keeps it in memory.
    static std::unique_ptr<SqliteStore> Open(const std::string& path, LogFn log, std::string* error);
    ~SqliteStore() override;

    bool AddPlayer(const std::string& tokenDigest, const std::string& channel, int64_t now) override;
    std::optional<Player> FindPlayer(const std::string& tokenDigest, bool* failed) override;
    std::optional<int64_t> AddScore(int64_t player, int64_t score, const std::string& data,
                                    int64_t now) override;
    bool UpdateInfo(int64_t player, const std::string& nick, const std::string& email) override;
    std::optional<std::vector<Entry>> Top(int count) override;
    std::optional<std::vector<Entry>> RandomPlayers(int64_t exclude, int count) override;
    bool StartPlay(int64_t player, int64_t now) override;
    bool LogLevel(int64_t player, int type, int level, int64_t now) override;
    std::optional<std::string> Email(int64_t player) override;
    std::optional<int64_t> Plays(int64_t player) override;

  private:
    struct Pool;
    explicit SqliteStore(std::unique_ptr<Pool> pool);

    std::unique_ptr<Pool> pool_;
};

}  // namespace leaderboard
