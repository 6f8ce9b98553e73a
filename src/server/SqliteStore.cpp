#include "server/SqliteStore.h"

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace leaderboard {
namespace {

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

// The background thread moves the WAL into the database file once it holds this many pages
// (SQLite's own default) or, with anything in it, after a while; it looks this often. Past the
// last number of pages the writer does it itself, as the thread has fallen behind.
constexpr int kCheckpointPages = 1000;
constexpr auto kCheckpointAtLeastEvery = std::chrono::seconds(5);
constexpr auto kCheckpointLook = std::chrono::milliseconds(100);
constexpr int kWriterCheckpointPages = 20000;
// Milliseconds a connection waits for a lock held by another process before failing.
constexpr int kBusyMillis = 2000;

// One SQLite connection and its prepared statements, kept for reuse.
class Connection {
  public:
    explicit Connection(sqlite3* db) : db_(db) {}
    ~Connection() {
        for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
        sqlite3_close(db_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    static std::unique_ptr<Connection> Open(const std::string& path, bool create, std::string* error) {
        sqlite3* db = nullptr;
        int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
        int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
        if (rc != SQLITE_OK) {
            if (error)
                *error =
                    "cannot open database " + path + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
            sqlite3_close(db);
            return nullptr;
        }
        sqlite3_busy_timeout(db, kBusyMillis);
        sqlite3_extended_result_codes(db, 1);
        return std::make_unique<Connection>(db);
    }

    // The prepared statement for `sql` (a string literal: its address is the key).
    sqlite3_stmt* Prepare(const char* sql) {
        auto it = statements_.find(sql);
        if (it != statements_.end()) return it->second;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
            return nullptr;
        statements_.emplace(sql, stmt);
        return stmt;
    }
    bool Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    sqlite3* db() const { return db_; }

  private:
    sqlite3* db_;
    std::unordered_map<const char*, sqlite3_stmt*> statements_;
};

// One use of a connection's prepared statement; parameters are bound by position, starting at
// 1. Reset when it goes out of scope, so the statement holds no read transaction open.
class Statement {
  public:
    Statement(Connection& c, const char* sql) : stmt_(c.Prepare(sql)) { ok_ = stmt_ != nullptr; }
    ~Statement() {
        if (stmt_) {
            sqlite3_reset(stmt_);
            sqlite3_clear_bindings(stmt_);
        }
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, int64_t value) {
        ok_ = ok_ && sqlite3_bind_int64(stmt_, index, value) == SQLITE_OK;
        return *this;
    }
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
        Row();
        return ok_;
    }
    bool ok() const { return ok_; }
    int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
    std::string Text(int column) const {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
    }

  private:
    sqlite3_stmt* stmt_ = nullptr;
    bool ok_ = false;
};

bool InMemory(const std::string& path) {
    return path.empty() || path == ":memory:" || path.rfind("file::memory:", 0) == 0;
}

}  // namespace

struct SqliteStore::Pool {
    std::string path;
    LogFn log;
    bool shared = false;  // an in-memory database: one connection does everything

    std::mutex writerMutex;
    std::unique_ptr<Connection> writer;

    std::mutex readersMutex;
    std::vector<std::unique_ptr<Connection>> idleReaders;

    std::mutex checkpointMutex;
    std::condition_variable checkpointWake;
    bool stopping = false;
    std::thread checkpointer;

    void Fail(Connection& c, const char* what) {
        if (log) log(std::string("storage: ") + what + " failed: " + sqlite3_errmsg(c.db()));
    }

    // A reader connection, taken from the pool or opened; given back by Read().
    std::unique_ptr<Connection> TakeReader() {
        {
            std::lock_guard lock(readersMutex);
            if (!idleReaders.empty()) {
                auto c = std::move(idleReaders.back());
                idleReaders.pop_back();
                return c;
            }
        }
        std::string error;
        auto c = Connection::Open(path, false, &error);
        if (!c && log) log("storage: " + error);
        return c;
    }

    // Runs `fn` on a connection that reads without waiting for the writer.
    template <typename Fn>
    auto Read(Fn fn) {
        if (shared) {
            std::lock_guard lock(writerMutex);
            return fn(*writer);
        }
        auto c = TakeReader();
        if (!c) {
            // No reader to be had (out of file handles?): read through the writer.
            std::lock_guard lock(writerMutex);
            return fn(*writer);
        }
        auto result = fn(*c);
        std::lock_guard lock(readersMutex);
        idleReaders.push_back(std::move(c));
        return result;
    }

    // Runs `fn` inside one write transaction; false (rolled back) when it or the commit fails.
    template <typename Fn>
    bool Write(const char* what, Fn fn) {
        std::lock_guard lock(writerMutex);
        Connection& c = *writer;
        if (!c.Exec("BEGIN IMMEDIATE")) {
            Fail(c, what);
            return false;
        }
        if (!fn(c) || !c.Exec("COMMIT")) {
            Fail(c, what);
            c.Exec("ROLLBACK");
            return false;
        }
        return true;
    }

    // Pages in the WAL since the last checkpoint, as the writer's commits report them.
    std::atomic<int> walPages{0};

    static int OnCommit(void* self, sqlite3* db, const char*, int pages) {
        auto* pool = static_cast<Pool*>(self);
        pool->walPages = pages;
        if (pages >= kWriterCheckpointPages)
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        return SQLITE_OK;
    }

    void CheckpointLoop() {
        std::string error;
        auto c = Connection::Open(path, false, &error);
        if (!c) {
            if (log) log("storage: no checkpoint thread: " + error);
            return;
        }
        auto last = std::chrono::steady_clock::now();
        std::unique_lock lock(checkpointMutex);
        while (!stopping) {
            checkpointWake.wait_for(lock, kCheckpointLook);
            if (stopping) break;
            int pages = walPages.load();
            auto now = std::chrono::steady_clock::now();
            if (pages < kCheckpointPages && (pages == 0 || now - last < kCheckpointAtLeastEvery)) continue;
            lock.unlock();
            // Passive: never blocks the writer or the readers, does what it can.
            int logged = 0;
            int done = 0;
            if (sqlite3_wal_checkpoint_v2(c->db(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &done) ==
                    SQLITE_OK &&
                done >= logged)
                walPages.compare_exchange_strong(pages, 0);
            last = now;
            lock.lock();
        }
    }

    void StopCheckpoints() {
        {
            std::lock_guard lock(checkpointMutex);
            stopping = true;
        }
        checkpointWake.notify_all();
        if (checkpointer.joinable()) checkpointer.join();
    }

    bool CreateSchema(std::string* error) {
        auto refuse = [&](const std::string& why) {
            if (error) *error = why;
            return false;
        };
        Connection& c = *writer;
        int64_t have = 0;
        {
            // Read and finished before the journal mode changes: an open statement would keep
            // the database in a read transaction, and the switch to WAL would not happen.
            Statement version(c, "PRAGMA user_version");
            if (!version.Row())
                return refuse(std::string("cannot read the database: ") + sqlite3_errmsg(c.db()));
            have = version.Int(0);
        }
        if (have > kSchemaVersion)
            return refuse("the database was written by a newer server (schema " + std::to_string(have) + ")");
        if (!shared) {
            // WAL keeps readers and the writer from blocking each other; not fatal where
            // unsupported, but said.
            Statement wal(c, "PRAGMA journal_mode=WAL");
            std::string mode = wal.Row() ? wal.Text(0) : std::string();
            if (mode != "wal" && log)
                log("storage: the database is not in WAL mode (" + mode + "); writes will be slow");
        }
        c.Exec("PRAGMA foreign_keys=ON");
        // With WAL a commit is kept when the server process dies at any moment; only an
        // operating-system crash or power loss may take the last moments with it.
        c.Exec("PRAGMA synchronous=NORMAL");
        // The writer's own checkpoints (which would sync the file inside a request) give way to
        // the background thread's.
        if (!shared) sqlite3_wal_hook(c.db(), &Pool::OnCommit, this);
        if (have == kSchemaVersion) return true;
        if (!c.Exec("BEGIN IMMEDIATE") || !c.Exec(kSchema) ||
            !c.Exec(("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str()) || !c.Exec("COMMIT")) {
            std::string why = std::string("cannot create the schema: ") + sqlite3_errmsg(c.db());
            c.Exec("ROLLBACK");
            return refuse(why);
        }
        return true;
    }
};

SqliteStore::SqliteStore(std::unique_ptr<Pool> pool) : pool_(std::move(pool)) {}

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path, LogFn log, std::string* error) {
    auto pool = std::make_unique<Pool>();
    pool->path = path;
    pool->log = std::move(log);
    pool->shared = InMemory(path);
    pool->writer = Connection::Open(path, true, error);
    if (!pool->writer || !pool->CreateSchema(error)) return nullptr;
    if (!pool->shared) pool->checkpointer = std::thread([p = pool.get()] { p->CheckpointLoop(); });
    return std::unique_ptr<SqliteStore>(new SqliteStore(std::move(pool)));
}

SqliteStore::~SqliteStore() {
    pool_->StopCheckpoints();
    pool_->idleReaders.clear();
    // The last connection to close moves the WAL into the database file and removes it.
}

bool SqliteStore::AddPlayer(const std::string& tokenDigest, const std::string& channel, int64_t now) {
    return pool_->Write("adding a player", [&](Connection& c) {
        Statement s(c, "INSERT INTO players (token_digest, channel, created, last_seen) VALUES (?, ?, ?, ?)");
        return s.Bind(1, tokenDigest).Bind(2, channel).Bind(3, now).Bind(4, now).Run();
    });
}

std::optional<LeaderboardStore::Player> SqliteStore::FindPlayer(const std::string& tokenDigest,
                                                                bool* failed) {
    return pool_->Read([&](Connection& c) -> std::optional<Player> {
        Statement s(c, "SELECT id, nick, score, node FROM players WHERE token_digest = ?");
        s.Bind(1, tokenDigest);
        if (s.Row()) return Player{s.Int(0), s.Text(1), s.Int(2), static_cast<int>(s.Int(3))};
        if (!s.ok()) {
            pool_->Fail(c, "finding a player");
            if (failed) *failed = true;
        }
        return std::nullopt;
    });
}

std::optional<int64_t> SqliteStore::AddScore(int64_t player, int64_t score, const std::string& data,
                                             int64_t now) {
    int64_t newTotal = 0;
    bool ok = pool_->Write("adding a score", [&](Connection& c) {
        Statement add(c, "UPDATE players SET score = score + ?, last_seen = ? WHERE id = ? RETURNING score");
        if (!add.Bind(1, score).Bind(2, now).Bind(3, player).Row()) return false;
        newTotal = add.Int(0);
        Statement log(c, "INSERT INTO scores (player, score, data, at) VALUES (?, ?, ?, ?)");
        return log.Bind(1, player).Bind(2, score).Bind(3, data).Bind(4, now).Run();
    });
    if (!ok) return std::nullopt;
    return newTotal;
}

bool SqliteStore::UpdateInfo(int64_t player, const std::string& nick, const std::string& email) {
    return pool_->Write("updating a player", [&](Connection& c) {
        Statement s(c, "UPDATE players SET nick = ?, email = ? WHERE id = ?");
        return s.Bind(1, nick).Bind(2, email).Bind(3, player).Run();
    });
}

std::optional<std::vector<LeaderboardStore::Entry>> SqliteStore::Top(int count) {
    return pool_->Read([&](Connection& c) -> std::optional<std::vector<Entry>> {
        Statement s(c,
                    "SELECT nick, score, node FROM players WHERE score > 0 ORDER BY score DESC, id LIMIT ?");
        s.Bind(1, count);
        std::vector<Entry> out;
        while (s.Row()) out.push_back(Entry{s.Text(0), s.Int(1), static_cast<int>(s.Int(2))});
        if (!s.ok()) {
            pool_->Fail(c, "reading the ranking");
            return std::nullopt;
        }
        return out;
    });
}

std::optional<std::vector<LeaderboardStore::Entry>> SqliteStore::RandomPlayers(int64_t exclude, int count) {
    return pool_->Read([&](Connection& c) -> std::optional<std::vector<Entry>> {
        Statement s(
            c,
            "SELECT nick, score, node FROM players WHERE id <> ? AND nick <> '' ORDER BY random() LIMIT ?");
        s.Bind(1, exclude).Bind(2, count);
        std::vector<Entry> out;
        while (s.Row()) out.push_back(Entry{s.Text(0), s.Int(1), static_cast<int>(s.Int(2))});
        if (!s.ok()) {
            pool_->Fail(c, "reading random players");
            return std::nullopt;
        }
        return out;
    });
}

bool SqliteStore::StartPlay(int64_t player, int64_t now) {
    return pool_->Write("recording a play", [&](Connection& c) {
        Statement s(c, "UPDATE players SET plays = plays + 1, last_seen = ? WHERE id = ?");
        return s.Bind(1, now).Bind(2, player).Run();
    });
}

bool SqliteStore::LogLevel(int64_t player, int type, int level, int64_t now) {
    return pool_->Write("logging a level", [&](Connection& c) {
        Statement log(c, "INSERT INTO level_log (player, type, level, at) VALUES (?, ?, ?, ?)");
        Statement best(c, "UPDATE players SET node = MAX(node, ?), last_seen = ? WHERE id = ?");
        // Only a won level (type 2) moves the player on along the map.
        return log.Bind(1, player).Bind(2, type).Bind(3, level).Bind(4, now).Run() &&
               best.Bind(1, type == 2 ? level : 0).Bind(2, now).Bind(3, player).Run();
    });
}

std::optional<std::string> SqliteStore::Email(int64_t player) {
    return pool_->Read([&](Connection& c) -> std::optional<std::string> {
        Statement s(c, "SELECT email FROM players WHERE id = ?");
        s.Bind(1, player);
        if (s.Row()) return s.Text(0);
        return std::nullopt;
    });
}

std::optional<int64_t> SqliteStore::Plays(int64_t player) {
    return pool_->Read([&](Connection& c) -> std::optional<int64_t> {
        Statement s(c, "SELECT plays FROM players WHERE id = ?");
        s.Bind(1, player);
        if (s.Row()) return s.Int(0);
        return std::nullopt;
    });
}

}  // namespace leaderboard
