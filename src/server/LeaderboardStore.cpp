/*
 * Keeps players, score submissions and level events in SQLite, with running values (total score,
 * best level, play count) on the player row so that reads need no summing. Open configures the
 * connection and creates the tables before anyone else can hold the store. After that the query
 * methods lock the mutex, build short-lived Statement objects on the shared connection and turn
 * rows into plain values. Changes that touch two tables run between BEGIN IMMEDIATE and COMMIT, so
 * they land together or not at all. The mutex is not recursive, so one locking method must not
 * call another.
 */
#include "server/LeaderboardStore.h"

#include <sqlite3.h>

namespace leaderboard {
namespace {

// Stored in the file's user_version, which SQLite reports as 0 for a new database. A file below
// this number gets kSchema run, but IF NOT EXISTS leaves tables already there in their old shape.
constexpr int kSchemaVersion = 1;

// The UNIQUE digest makes a second registration of the same token fail and gives FindPlayer its
// index. players_by_score has the same order as the query in Top.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS players (
    id INTEGER PRIMARY KEY,
    token_digest TEXT NOT NULL UNIQUE,
    nick TEXT NOT NULL DEFAULT '',
    email TEXT NOT NULL DEFAULT '',
    channel TEXT NOT NULL DEFAULT '',
    score INTEGER NOT NULL DEFAULT 0,
    node INTEGER NOT NULL DEFAULT 0,
    plays INTEGER NOT NULL DEFAULT 0,
    created INTEGER NOT NULL,
    last_seen INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS players_by_score ON players (score DESC, id);
CREATE TABLE IF NOT EXISTS scores (
    id INTEGER PRIMARY KEY,
    player INTEGER NOT NULL REFERENCES players (id),
    score INTEGER NOT NULL,
    data TEXT NOT NULL,
    at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS level_log (
    id INTEGER PRIMARY KEY,
    player INTEGER NOT NULL REFERENCES players (id),
    type INTEGER NOT NULL,
    level INTEGER NOT NULL,
    at INTEGER NOT NULL
);
)sql";

// One prepared statement; parameters are bound by position, starting at 1.
class Statement {
  public:
    // A failed prepare leaves stmt_ null and ok_ false; the binds and Row then do nothing, so
    // callers check once at the end.
    Statement(sqlite3* db, const char* sql) {
        ok_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) == SQLITE_OK;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Returns itself so that binds can be chained. The first failure sticks in ok_ and skips the
    // later binds.
    Statement& Bind(int index, int64_t value) {
        ok_ = ok_ && sqlite3_bind_int64(stmt_, index, value) == SQLITE_OK;
        return *this;
    }
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the string need not outlive this call.
    Statement& Bind(int index, const std::string& value) {
        ok_ = ok_ && sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()),
                                       SQLITE_TRANSIENT) == SQLITE_OK;
        return *this;
    }
    // Advances to the next row: true with a row, false at the end or on failure (see ok()).
    bool Row() {
        if (!ok_) return false;
        int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        ok_ = rc == SQLITE_DONE;
        return false;
    }
    // Runs a statement that returns no rows.
    bool Run() {
        // The result of Row is no use here, since it is false for both a finished statement and a
        // failed one; ok_ tells them apart.
        Row();
        return ok_;
    }
    bool ok() const { return ok_; }
    // Columns count from 0, unlike parameters, and may be read only while the last Row() returned
    // true.
    int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
    std::string Text(int column) const {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        // The length is asked for after the text, because the text call may convert the value and
        // change its size. The copy is needed as SQLite's buffer dies with the next step; NULL
        // becomes an empty string.
        return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
    }

  private:
    sqlite3_stmt* stmt_ = nullptr;
    bool ok_ = false;
};

}  // namespace

std::unique_ptr<LeaderboardStore> LeaderboardStore::Open(const std::string& path, LogFn log,
                                                         std::string* error) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it holds the fuller
        // message. Without one, the text for the bare code has to do.
        if (error)
            *error = "cannot open database " + path + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        // The handle of a failed open must be closed as well; closing null does nothing.
        sqlite3_close(db);
        return nullptr;
    }
    // From here the store owns db, so the early return below closes it through the destructor. The
    // constructor is private, which rules out make_unique.
    std::unique_ptr<LeaderboardStore> store(new LeaderboardStore(db, std::move(log)));
    // Waits up to two seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db, 2000);
    sqlite3_extended_result_codes(db, 1);
    if (!store->CreateSchema(error)) return nullptr;
    return store;
}

LeaderboardStore::~LeaderboardStore() {
    // SQLite refuses to close a connection with unfinalized statements; here they are locals of
    // the methods and gone by now.
    sqlite3_close(db_);
}

// Takes fixed SQL without parameters and does not lock: the caller holds the mutex, or is
// CreateSchema, which runs before the store is shared.
bool LeaderboardStore::Exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool LeaderboardStore::CreateSchema(std::string* error) {
    auto refuse = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    Statement version(db_, "PRAGMA user_version");
    if (!version.Row()) return refuse(std::string("cannot read the database: ") + sqlite3_errmsg(db_));
    int64_t have = version.Int(0);
    if (have > kSchemaVersion)
        return refuse("the database was written by a newer server (schema " + std::to_string(have) + ")");
    // WAL keeps readers and the writer from blocking each other; not fatal where unsupported.
    Exec("PRAGMA journal_mode=WAL");
    // SQLite keeps this setting per connection and ignores it inside a transaction, so it is set
    // at each open, ahead of BEGIN. It makes a score or level row for an unknown player id fail.
    Exec("PRAGMA foreign_keys=ON");
    // With WAL this stays consistent after a crash; only the last moments may be lost.
    Exec("PRAGMA synchronous=NORMAL");
    if (have == kSchemaVersion) return true;
    // The version number is written in the same transaction as the tables, so an interrupted
    // creation leaves 0 behind and the next open starts again.
    if (!Exec("BEGIN IMMEDIATE") || !Exec(kSchema) ||
        !Exec(("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str()) || !Exec("COMMIT")) {
        // The message is copied before ROLLBACK, which would replace it with its own result.
        std::string why = std::string("cannot create the schema: ") + sqlite3_errmsg(db_);
        Exec("ROLLBACK");
        return refuse(why);
    }
    return true;
}

// Reads the connection's latest error, so it must be called under the lock and before another
// statement runs.
void LeaderboardStore::Fail(const char* what) {
    if (log_) log_(std::string("storage: ") + what + " failed: " + sqlite3_errmsg(db_));
}

bool LeaderboardStore::AddPlayer(const std::string& tokenDigest, const std::string& channel, int64_t now) {
    std::lock_guard lock(mutex_);
    // Declared after the lock, so the statement is finalized before the mutex is released; the
    // other methods rely on the same order.
    Statement s(db_, "INSERT INTO players (token_digest, channel, created, last_seen) VALUES (?, ?, ?, ?)");
    if (s.Bind(1, tokenDigest).Bind(2, channel).Bind(3, now).Bind(4, now).Run()) return true;
    Fail("adding a player");
    return false;
}

// An unknown token gives nothing and leaves `failed` untouched. It is only ever set to true, so
// the caller must start it at false.
std::optional<LeaderboardStore::Player> LeaderboardStore::FindPlayer(const std::string& tokenDigest,
                                                                     bool* failed) {
    std::lock_guard lock(mutex_);
    Statement s(db_, "SELECT id, nick, score, node FROM players WHERE token_digest = ?");
    s.Bind(1, tokenDigest);
    if (s.Row()) return Player{s.Int(0), s.Text(1), s.Int(2), static_cast<int>(s.Int(3))};
    if (!s.ok()) {
        Fail("finding a player");
        if (failed) *failed = true;
    }
    return std::nullopt;
}

std::optional<int64_t> LeaderboardStore::AddScore(int64_t player, int64_t score, const std::string& data,
                                                  int64_t now) {
    std::lock_guard lock(mutex_);
    // Takes the write lock at once, so waiting for another writer happens here and not halfway
    // through. The transaction belongs to the shared connection, hence the mutex is held until it
    // ends.
    if (!Exec("BEGIN IMMEDIATE")) {
        Fail("starting a score transaction");
        return std::nullopt;
    }
    bool ok = false;
    int64_t newTotal = 0;
    {
        Statement add(db_, "UPDATE players SET score = score + ?, last_seen = ? WHERE id = ?");
        Statement log(db_, "INSERT INTO scores (player, score, data, at) VALUES (?, ?, ?, ?)");
        Statement total(db_, "SELECT score FROM players WHERE id = ?");
        // With a total of 500 and a score of 120, the row becomes 620, the submission is stored as
        // 120 and 620 is read back. For an unknown id the UPDATE changes nothing and still
        // succeeds, but the insert then breaks the foreign key and the whole is rolled back.
        ok = add.Bind(1, score).Bind(2, now).Bind(3, player).Run() &&
             log.Bind(1, player).Bind(2, score).Bind(3, data).Bind(4, now).Run() &&
             total.Bind(1, player).Row();
        if (ok) newTotal = total.Int(0);
    }
    // The block above has ended, so its statements are finalized, including the SELECT that still
    // stood on its row, before the transaction closes.
    if (!ok || !Exec("COMMIT")) {
        Fail("adding a score");
        Exec("ROLLBACK");
        return std::nullopt;
    }
    return newTotal;
}

bool LeaderboardStore::UpdateInfo(int64_t player, const std::string& nick, const std::string& email) {
    std::lock_guard lock(mutex_);
    Statement s(db_, "UPDATE players SET nick = ?, email = ? WHERE id = ?");
    // True means the statement ran, which is also the case when no row has this id.
    if (s.Bind(1, nick).Bind(2, email).Bind(3, player).Run()) return true;
    Fail("updating a player");
    return false;
}

// An empty list means nobody has scored yet; nothing at all means the read failed. SQLite takes a
// negative LIMIT as no limit, so `count` must not be negative.
std::optional<std::vector<LeaderboardStore::Entry>> LeaderboardStore::Top(int count) {
    std::lock_guard lock(mutex_);
    Statement s(db_, "SELECT nick, score, node FROM players WHERE score > 0 ORDER BY score DESC, id LIMIT ?");
    s.Bind(1, count);
    std::vector<Entry> out;
    while (s.Row()) out.push_back(Entry{s.Text(0), s.Int(1), static_cast<int>(s.Int(2))});
    // The loop ends the same way after the last row and on an error, so a partial list is dropped
    // here.
    if (!s.ok()) {
        Fail("reading the ranking");
        return std::nullopt;
    }
    return out;
}

std::optional<std::vector<LeaderboardStore::Entry>> LeaderboardStore::RandomPlayers(int64_t exclude,
                                                                                    int count) {
    std::lock_guard lock(mutex_);
    // Players start with an empty nick, so those who have not set one are left out. The random
    // order is drawn anew for each call.
    Statement s(
        db_, "SELECT nick, score, node FROM players WHERE id <> ? AND nick <> '' ORDER BY random() LIMIT ?");
    s.Bind(1, exclude).Bind(2, count);
    std::vector<Entry> out;
    while (s.Row()) out.push_back(Entry{s.Text(0), s.Int(1), static_cast<int>(s.Int(2))});
    if (!s.ok()) {
        Fail("reading random players");
        return std::nullopt;
    }
    return out;
}

bool LeaderboardStore::StartPlay(int64_t player, int64_t now) {
    std::lock_guard lock(mutex_);
    Statement s(db_, "UPDATE players SET plays = plays + 1, last_seen = ? WHERE id = ?");
    if (s.Bind(1, now).Bind(2, player).Run()) return true;
    Fail("recording a play");
    return false;
}

bool LeaderboardStore::LogLevel(int64_t player, int type, int level, int64_t now) {
    std::lock_guard lock(mutex_);
    if (!Exec("BEGIN IMMEDIATE")) {
        Fail("starting a level transaction");
        return false;
    }
    bool ok = false;
    {
        Statement log(db_, "INSERT INTO level_log (player, type, level, at) VALUES (?, ?, ?, ?)");
        // With node at 7, winning level 9 gives 9 and winning level 3 keeps 7. Other types bind 0,
        // which leaves node alone but still renews last_seen.
        Statement best(db_, "UPDATE players SET node = MAX(node, ?), last_seen = ? WHERE id = ?");
        // Only a won level (type 2) moves the player on along the map.
        ok = log.Bind(1, player).Bind(2, type).Bind(3, level).Bind(4, now).Run() &&
             best.Bind(1, type == 2 ? level : 0).Bind(2, now).Bind(3, player).Run();
    }
    if (!ok || !Exec("COMMIT")) {
        Fail("logging a level");
        Exec("ROLLBACK");
        return false;
    }
    return true;
}

std::optional<std::string> LeaderboardStore::Email(int64_t player) {
    std::lock_guard lock(mutex_);
    Statement s(db_, "SELECT email FROM players WHERE id = ?");
    s.Bind(1, player);
    // An unknown player and a failed read both give nothing, and neither is logged.
    if (s.Row()) return s.Text(0);
    return std::nullopt;
}

std::optional<int64_t> LeaderboardStore::Plays(int64_t player) {
    std::lock_guard lock(mutex_);
    Statement s(db_, "SELECT plays FROM players WHERE id = ?");
    s.Bind(1, player);
    if (s.Row()) return s.Int(0);
    return std::nullopt;
}

}  // namespace leaderboard
