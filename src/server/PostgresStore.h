#pragma once
// The leaderboard in a PostgreSQL database that several servers may share. The schema is created
// or migrated at start (one server at a time, under an advisory lock) and its version kept in
// the table leaderboard_schema. Requests take connections from a pool, each with the statements
// prepared; a connection the database dropped (a restart) is replaced, and a statement that
// never reached a commit is tried once more on a new connection. A score is acknowledged only
// after its transaction committed.

#include <memory>
#include <string>

#include "server/LeaderboardStore.h"

namespace leaderboard {

class PostgresStore final : public LeaderboardStore {
  public:
    // Most connections one server keeps open to the database.
    static constexpr int kMaxConnections = 32;

    // Connects to the database at `url` (trying again for up to `waitSeconds` while it cannot be
    // reached) and creates or migrates the schema.
    static std::unique_ptr<PostgresStore> Open(const std::string& url, LogFn log, std::string* error,
                                               double waitSeconds);
    // "postgresql://user@host:port/database", never with the password.
    static std::string Describe(const std::string& url);
    ~PostgresStore() override;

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
    explicit PostgresStore(std::unique_ptr<Pool> pool);

    std::unique_ptr<Pool> pool_;
};

}  // namespace leaderboard
