/*
 * Keeps players, scores and level logs in PostgreSQL through libpq, lending a bounded set of
 * connections to the calling threads. Opening waits for the database, settles the schema and
 * leaves that first connection in the pool. After that a request takes a lease, runs prepared
 * statements by name and gives the lease back; reads run as single statements, writes inside a
 * transaction. How the work ended decides what follows: a broken connection earns one more
 * attempt, except once a commit was sent, as repeating it could apply a write twice.
 */
#include "server/PostgresStore.h"

#include <libpq-fe.h>

#include <chrono>
#include <condition_variable>
#include <initializer_list>
#include <mutex>
#include <thread>
#include <vector>

namespace leaderboard {
namespace {

// Every server takes this advisory lock while it creates or migrates the schema.
constexpr const char* kSchemaLock = "SELECT pg_advisory_xact_lock(7226193)";

// Run as one string inside CreateSchema's transaction. The UNIQUE digest makes a second player
// with the same token fail, and the index has the same order as the "top" statement.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS players (
    id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    token_digest TEXT NOT NULL UNIQUE,
    nick TEXT NOT NULL DEFAULT '',
    email TEXT NOT NULL DEFAULT '',
    channel TEXT NOT NULL DEFAULT '',
    score BIGINT NOT NULL DEFAULT 0,
    node INTEGER NOT NULL DEFAULT 0,
    plays BIGINT NOT NULL DEFAULT 0,
    created BIGINT NOT NULL,
    last_seen BIGINT NOT NULL
);
CREATE INDEX IF NOT EXISTS players_by_score ON players (score DESC, id);
CREATE TABLE IF NOT EXISTS scores (
    id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    player BIGINT NOT NULL REFERENCES players (id),
    score BIGINT NOT NULL,
    data TEXT NOT NULL,
    at BIGINT NOT NULL
);
CREATE TABLE IF NOT EXISTS level_log (
    id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    player BIGINT NOT NULL REFERENCES players (id),
    type INTEGER NOT NULL,
    level INTEGER NOT NULL,
    at BIGINT NOT NULL
);
)sql";

// The statements every connection prepares: a name and its SQL.
struct Prepared {
    const char* name;
    const char* sql;
};
// Parameters are numbered, so the order in each Run call must match. add_player uses $3 twice, for
// created and last_seen; add_score returns the new total from the update itself, so no other
// writer can slip in between.
constexpr Prepared kStatements[] = {
    {"add_player", "INSERT INTO players (token_digest, channel, created, last_seen) VALUES ($1, $2, $3, $3)"},
    {"find_player", "SELECT id, nick, score, node FROM players WHERE token_digest = $1"},
    {"add_score", "UPDATE players SET score = score + $1, last_seen = $2 WHERE id = $3 RETURNING score"},
    {"log_score", "INSERT INTO scores (player, score, data, at) VALUES ($1, $2, $3, $4)"},
    {"update_info", "UPDATE players SET nick = $1, email = $2 WHERE id = $3"},
    {"top", "SELECT nick, score, node FROM players WHERE score > 0 ORDER BY score DESC, id LIMIT $1"},
    {"random",
     "SELECT nick, score, node FROM players WHERE id <> $1 AND nick <> '' ORDER BY random() LIMIT $2"},
    {"start_play", "UPDATE players SET plays = plays + 1, last_seen = $1 WHERE id = $2"},
    {"log_level", "INSERT INTO level_log (player, type, level, at) VALUES ($1, $2, $3, $4)"},
    {"best_level", "UPDATE players SET node = GREATEST(node, $1), last_seen = $2 WHERE id = $3"},
    {"email", "SELECT email FROM players WHERE id = $1"},
    {"plays", "SELECT plays FROM players WHERE id = $1"},
};

// Seconds to wait for a connection, and a statement's longest run, before giving up.
constexpr const char* kConnectTimeout = "5";
// In milliseconds, so 10 s; the server applies it to each statement of the session.
constexpr const char* kStatementTimeout = "-c statement_timeout=10000";
// How long a request waits for a free connection when all are busy.
constexpr auto kPoolWait = std::chrono::seconds(5);

// A result that clears itself.
class Result {
  public:
    // Takes ownership of the result. A null one is allowed: libpq reports it as a fatal error, and
    // clearing it does nothing.
    explicit Result(PGresult* r) : r_(r) {}
    ~Result() { PQclear(r_); }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
    // Statements without rows end in COMMAND_OK; SELECT and RETURNING end in TUPLES_OK, even with
    // zero rows.
    bool ok() const {
        auto s = PQresultStatus(r_);
        return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK;
    }
    int rows() const { return PQntuples(r_); }
    bool Null(int row, int column) const { return PQgetisnull(r_, row, column) != 0; }
    // Parses the text form, "42" to 42. A NULL column comes as empty text and would read as 0, so
    // check Null first where that matters.
    int64_t Int(int row, int column) const { return std::strtoll(PQgetvalue(r_, row, column), nullptr, 10); }
    std::string Text(int row, int column) const {
        return std::string(PQgetvalue(r_, row, column), static_cast<size_t>(PQgetlength(r_, row, column)));
    }

  private:
    PGresult* r_;
};

// A statement's parameter in the text form PostgreSQL parses.
struct Param {
    Param(const std::string& s) : text(s) {}  // NOLINT: implicit by design, for call sites
    Param(int64_t v) : text(std::to_string(v)) {}
    std::string text;
};

// Runs a statement that Connect or Open prepared on this same connection. The pointers in `values`
// point into the Param texts, which live until the caller's expression ends, and the call is
// synchronous. The null format array sends parameters as text, and the last 0 asks for text
// results, which Int and Text expect.
std::unique_ptr<Result> Run(PGconn* c, const char* name, std::initializer_list<Param> params) {
    std::vector<const char*> values;
    std::vector<int> lengths;
    for (const Param& p : params) {
        values.push_back(p.text.c_str());
        lengths.push_back(static_cast<int>(p.text.size()));
    }
    return std::make_unique<Result>(
        PQexecPrepared(c, name, static_cast<int>(values.size()), values.data(), lengths.data(), nullptr, 0));
}

// For SQL without parameters. PQexec accepts several statements in one string, as kSchema needs,
// and stops at the first that fails.
bool Exec(PGconn* c, const char* sql) {
    Result r(PQexec(c, sql));
    return r.ok();
}

// The first line of the connection's last error.
std::string ErrorOf(PGconn* c) {
    // libpq returns a null connection only when it cannot allocate one.
    std::string e = c ? PQerrorMessage(c) : "out of memory";
    size_t nl = e.find('\n');
    return nl == std::string::npos ? e : e.substr(0, nl);
}

PGconn* ConnectOnce(const std::string& url) {
    // Defaults first: what the URL itself says wins.
    const char* keys[] = {"connect_timeout", "application_name", "client_encoding",
                          "options",         "dbname",           nullptr};
    const char* values[] = {kConnectTimeout, "mecharally-leaderboard", "UTF8", kStatementTimeout, url.c_str(),
                            nullptr};
    // The 1 lets dbname hold a whole connection string, expanded in place over the earlier
    // entries. A URL with its own options therefore replaces the statement timeout instead of
    // adding to it.
    return PQconnectdbParams(keys, values, 1);
}

// How a unit of work on one connection ended.
enum class Outcome {
    // The work ran through; for a transaction, the commit was confirmed too.
    Done,
    // Failed with the connection intact (a constraint, a bad statement): not tried again.
    Failed,
    // The connection broke before anything was committed: safe to try again.
    Lost,
    // The connection broke while committing: the outcome is unknown, so it is not tried again.
    Unknown,
};

}  // namespace

// The connections and their bookkeeping. `mutex` guards idle, open, generation and
// lastConnectWord; connecting, closing and running statements in the pool happen outside it, so a
// slow database does not block threads that only need the lists.
struct PostgresStore::Pool {
    std::string url;
    // The address as Describe gives it, for log lines and errors in place of `url`.
    std::string described;
    LogFn log;

    std::mutex mutex;
    std::condition_variable freed;
    // Connected, prepared and outside any transaction; used as a stack, the latest returned first.
    std::vector<PGconn*> idle;
    // Idle, leased and still connecting ones together; at most kMaxConnections.
    int open = 0;
    // Counts connection losses, so that connections from before a loss are dropped with it.
    int generation = 0;
    std::chrono::steady_clock::time_point lastConnectWord;

    // Closes idle connections only, so every lease must be back before the pool goes.
    ~Pool() {
        for (PGconn* c : idle) PQfinish(c);
    }

    void Log(const std::string& line) {
        if (log) log(line);
    }

    // A connected connection, its statements prepared when `prepare`; nullptr with `error` set
    // when it cannot be had.
    PGconn* Connect(std::string* error, bool prepare = true) {
        PGconn* c = ConnectOnce(url);
        if (PQstatus(c) != CONNECTION_OK) {
            *error = ErrorOf(c);
            // A failed connection object still has to be freed, and only after its error text was
            // copied.
            PQfinish(c);
            return nullptr;
        }
        // Preparing checks the SQL against the tables, so Open passes false until the schema
        // exists.
        for (const Prepared& p : kStatements) {
            if (!prepare) break;
            // No parameter types are given: the server infers them, such as BIGINT for a value
            // compared with id.
            Result r(PQprepare(c, p.name, p.sql, 0, nullptr));
            if (!r.ok()) {
                *error = std::string("preparing ") + p.name + ": " + ErrorOf(c);
                PQfinish(c);
                return nullptr;
            }
        }
        return c;
    }

    // A borrowed connection and the generation it belongs to; a null conn means none could be had.
    // Each one with a connection must go back through Give, or its slot stays taken.
    struct Lease {
        PGconn* conn = nullptr;
        int generation = 0;
    };

    // Hands out an idle connection, else opens one if there is room, else waits for Give. The
    // caller gets an empty lease when the wait times out or connecting fails.
    Lease Take() {
        std::unique_lock lock(mutex);
        auto until = std::chrono::steady_clock::now() + kPoolWait;
        // The deadline is fixed before the loop, so wakeups that find nothing free do not lengthen
        // the wait.
        while (idle.empty() && open >= kMaxConnections)
            if (freed.wait_until(lock, until) == std::cv_status::timeout) return {};
        if (!idle.empty()) {
            PGconn* c = idle.back();
            idle.pop_back();
            return {c, generation};
        }
        // The slot is reserved before unlocking; otherwise several threads could connect at once
        // and exceed the limit.
        ++open;
        // Read before connecting: if a loss is noticed meanwhile, this connection counts as older
        // and cannot flush the pool again later.
        int gen = generation;
        lock.unlock();
        std::string error;
        PGconn* c = Connect(&error);
        if (!c) {
            lock.lock();
            // One line a second is enough while the database is away.
            auto now = std::chrono::steady_clock::now();
            if (now - lastConnectWord >= std::chrono::seconds(1)) {
                lastConnectWord = now;
                Log("storage: cannot connect to " + described + ": " + error);
            }
            // Returns the reserved slot and wakes one waiter, which may now try to connect itself.
            --open;
            freed.notify_one();
            return {};
        }
        return {c, gen};
    }

    // Takes a lease back. A connection that is down or still inside a transaction is closed rather
    // than pooled, as the next user's BEGIN must start from a clean session.
    void Give(Lease lease) {
        bool broken =
            PQstatus(lease.conn) != CONNECTION_OK || PQtransactionStatus(lease.conn) != PQTRANS_IDLE;
        std::vector<PGconn*> stale;
        {
            std::lock_guard lock(mutex);
            if (broken) {
                // The database went away (a restart, most likely): the other idle connections
                // are as dead as this one.
                if (lease.generation == generation) {
                    // Only the first failure of a generation empties the pool. If two leases from
                    // generation 4 break, the first moves it to 5; the second sees 4 and closes
                    // just itself, sparing connections opened since.
                    ++generation;
                    stale.swap(idle);
                    // With 10 open, 6 of them idle and one broken, this leaves 4 and the next
                    // decrement 3: the ones still leased or connecting.
                    open -= static_cast<int>(stale.size());
                }
                --open;
            } else {
                idle.push_back(lease.conn);
                lease.conn = nullptr;
            }
        }
        // Several slots may have come free at once, so all waiters look again.
        freed.notify_all();
        // Closing talks to the network, so it is done after the lock is released.
        if (broken) PQfinish(lease.conn);
        for (PGconn* c : stale) PQfinish(c);
    }

    // Runs `work` on a pooled connection, once more on a new one when the first broke before
    // anything was committed.
    template <typename Work>
    bool Use(const char* what, Work work) {
        // `work` may run twice, so it must overwrite its results rather than add to them.
        for (int attempt = 0; attempt < 2; ++attempt) {
            Lease lease = Take();
            if (!lease.conn) {
                Log(std::string("storage: ") + what + " failed: no database connection");
                return false;
            }
            Outcome o = work(lease.conn);
            // Read before Give, which may free the connection or let another thread use it.
            std::string error = o == Outcome::Done ? std::string() : ErrorOf(lease.conn);
            Give(lease);
            if (o == Outcome::Done) return true;
            if (o == Outcome::Lost && attempt == 0) continue;
            Log(std::string("storage: ") + what + " failed: " + error +
                (o == Outcome::Unknown ? " (while committing)" : ""));
            return false;
        }
        return false;
    }

    // Sorts a failed statement by the state of the connection: a timeout or constraint error
    // leaves it up and gives Failed, a dropped link gives Lost.
    static Outcome Broken(PGconn* c) {
        return PQstatus(c) == CONNECTION_OK ? Outcome::Failed : Outcome::Lost;
    }

    // `steps` runs the statements of one transaction; true when they all went through.
    template <typename Steps>
    bool Transaction(const char* what, Steps steps) {
        // `steps` may also return false for a reason of its own, such as a missing row; with the
        // connection up that rolls back and counts as Failed.
        return Use(what, [&](PGconn* c) {
            if (!Exec(c, "BEGIN")) return Broken(c);
            if (!steps(c)) {
                Outcome o = Broken(c);
                // On a lost connection the server rolls back by itself. Should this rollback fail,
                // Give finds the transaction still open and closes the connection.
                if (o == Outcome::Failed) Exec(c, "ROLLBACK");
                return o;
            }
            // PostgreSQL answers COMMIT in an aborted transaction with a rollback that still
            // counts as a success here, so `steps` must return false when any statement failed.
            if (Exec(c, "COMMIT")) return Outcome::Done;
            // An error on a live connection means nothing was kept. If the link broke, the server
            // may have committed already, and a repeat could count a score twice.
            return PQstatus(c) == CONNECTION_OK ? Outcome::Failed : Outcome::Unknown;
        });
    }

    // Brings the database to kSchemaVersion in one transaction, so a failure leaves no half-made
    // schema. `error` must not be null.
    bool CreateSchema(PGconn* c, std::string* error) {
        auto refuse = [&](const std::string& why) {
            *error = why;
            // The callers build `why` before this runs, since the rollback would replace the
            // connection's error text.
            Exec(c, "ROLLBACK");
            return false;
        };
        // Several servers may start at once: one creates or migrates, the others then see it done.
        if (!Exec(c, "BEGIN") || !Exec(c, kSchemaLock) ||
            !Exec(c, "CREATE TABLE IF NOT EXISTS leaderboard_schema (version INTEGER NOT NULL)"))
            return refuse("cannot create the schema: " + ErrorOf(c));
        // max() gives exactly one row, holding NULL while the table is empty; that reads as
        // version 0 below.
        Result version(PQexec(c, "SELECT max(version) FROM leaderboard_schema"));
        if (!version.ok() || version.rows() != 1)
            return refuse("cannot read the schema version: " + ErrorOf(c));
        int64_t have = version.Null(0, 0) ? 0 : version.Int(0, 0);
        if (have > kSchemaVersion)
            return refuse("the database was written by a newer server (schema " + std::to_string(have) + ")");
        // Deleting before inserting keeps a single version row. When the version already matches,
        // only the commit remains.
        if (have < kSchemaVersion) {
            std::string mark =
                "INSERT INTO leaderboard_schema (version) VALUES (" + std::to_string(kSchemaVersion) + ")";
            if (!Exec(c, kSchema) || !Exec(c, "DELETE FROM leaderboard_schema") || !Exec(c, mark.c_str()))
                return refuse("cannot create the schema: " + ErrorOf(c));
        }
        // Ending the transaction also releases the advisory lock, letting the next waiting server
        // read the version just written.
        if (!Exec(c, "COMMIT")) return refuse("cannot create the schema: " + ErrorOf(c));
        return true;
    }
};

PostgresStore::PostgresStore(std::unique_ptr<Pool> pool) : pool_(std::move(pool)) {}

// Defined here, where Pool is complete, because unique_ptr needs the full type to delete it.
PostgresStore::~PostgresStore() = default;

// Rebuilds the address from the parsed parts, copying only host, port, database and user. On a
// parse failure it gives a fixed text, as libpq's message may quote the URL.
std::string PostgresStore::Describe(const std::string& url) {
    char* why = nullptr;
    PQconninfoOption* options = PQconninfoParse(url.c_str(), &why);
    PQfreemem(why);
    if (!options) return "postgresql://(an address that does not parse)";
    std::string host, port, db, user;
    for (PQconninfoOption* o = options; o->keyword; ++o) {
        if (!o->val) continue;
        std::string k = o->keyword;
        // Whichever of the two comes first in the list is shown.
        if (k == "host" || k == "hostaddr") host = host.empty() ? o->val : host;
        if (k == "port") port = o->val;
        if (k == "dbname") db = o->val;
        if (k == "user") user = o->val;
    }
    PQconninfoFree(options);
    return "postgresql://" + (user.empty() ? std::string() : user + "@") + host +
           (port.empty() ? "" : ":" + port) + "/" + db;
}

// Returns a ready store, or nullptr with `error` filled in when the caller passed one.
std::unique_ptr<PostgresStore> PostgresStore::Open(const std::string& url, LogFn log, std::string* error,
                                                   double waitSeconds) {
    auto pool = std::make_unique<Pool>();
    pool->url = url;
    pool->described = Describe(url);
    pool->log = std::move(log);
    std::string why;
    auto until =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(waitSeconds));
    // Starting at now makes the first failure log at once; later ones log at most every 10 s,
    // though attempts follow 250 ms apart.
    auto nextWord = std::chrono::steady_clock::now();
    PGconn* c = nullptr;
    // A database that is not up yet is waited for; one that answers with an error is not.
    while (!(c = pool->Connect(&why, false))) {
        auto now = std::chrono::steady_clock::now();
        // Checked after an attempt, so a wait of 0 still tries once.
        if (now >= until) {
            if (error) *error = "cannot connect to database " + pool->described + ": " + why;
            return nullptr;
        }
        if (now >= nextWord) {
            pool->Log("waiting for the database " + pool->described + ": " + why);
            nextWord = now + std::chrono::seconds(10);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    if (!pool->CreateSchema(c, &why)) {
        // Not in the pool yet, so the Pool destructor would not close it.
        PQfinish(c);
        if (error) *error = why;
        return nullptr;
    }
    // Kept for the pool, now with its statements prepared against the schema.
    for (const Prepared& p : kStatements) {
        Result r(PQprepare(c, p.name, p.sql, 0, nullptr));
        if (!r.ok()) {
            if (error) *error = std::string("cannot prepare ") + p.name + ": " + ErrorOf(c);
            PQfinish(c);
            return nullptr;
        }
    }
    // No lock is needed: no other thread knows the pool yet. `open` must count this connection, or
    // Give and the limit would go wrong.
    pool->idle.push_back(c);
    pool->open = 1;
    // The constructor is private, which rules out make_unique.
    return std::unique_ptr<PostgresStore>(new PostgresStore(std::move(pool)));
}

// A digest already in the table breaks the UNIQUE rule and gives false, without a second attempt.
bool PostgresStore::AddPlayer(const std::string& tokenDigest, const std::string& channel, int64_t now) {
    return pool_->Transaction("adding a player", [&](PGconn* c) {
        return Run(c, "add_player", {tokenDigest, channel, now})->ok();
    });
}

// An empty result means no such player unless `failed` was set. The flag is only ever set to true,
// so the caller must clear it first.
std::optional<LeaderboardStore::Player> PostgresStore::FindPlayer(const std::string& tokenDigest,
                                                                  bool* failed) {
    std::optional<Player> found;
    bool ok = pool_->Use("finding a player", [&](PGconn* c) {
        auto r = Run(c, "find_player", {tokenDigest});
        if (!r->ok()) return Pool::Broken(c);
        if (r->rows() > 0)
            found = Player{r->Int(0, 0), r->Text(0, 1), r->Int(0, 2), static_cast<int>(r->Int(0, 3))};
        return Outcome::Done;
    });
    if (!ok && failed) *failed = true;
    return found;
}

// Adds to the total and logs the entry in one transaction, so both are kept or neither. A total of
// 120 and a score of 30 return 150.
std::optional<int64_t> PostgresStore::AddScore(int64_t player, int64_t score, const std::string& data,
                                               int64_t now) {
    int64_t total = 0;
    bool ok = pool_->Transaction("adding a score", [&](PGconn* c) {
        auto r = Run(c, "add_score", {score, now, player});
        // An unknown player updates no row, which is an SQL success, so the row count has to be
        // checked.
        if (!r->ok() || r->rows() != 1) return false;
        total = r->Int(0, 0);
        return Run(c, "log_score", {player, score, data, now})->ok();
    });
    // `total` may be set even though a later step or the commit failed; only `ok` counts.
    if (!ok) return std::nullopt;
    return total;
}

// Replaces both fields, also with empty text; an empty nick takes the player out of RandomPlayers.
bool PostgresStore::UpdateInfo(int64_t player, const std::string& nick, const std::string& email) {
    return pool_->Transaction("updating a player", [&](PGconn* c) {
        return Run(c, "update_info", {nick, email, player})->ok();
    });
}

namespace {

// Expects the columns nick, score, node in this order, as "top" and "random" select them. No rows
// give an empty list, not nullopt.
std::optional<std::vector<LeaderboardStore::Entry>> Entries(const Result& r) {
    std::vector<LeaderboardStore::Entry> out;
    out.reserve(static_cast<size_t>(r.rows()));
    for (int i = 0; i < r.rows(); ++i)
        out.push_back(LeaderboardStore::Entry{r.Text(i, 0), r.Int(i, 1), static_cast<int>(r.Int(i, 2))});
    return out;
}

}  // namespace

// `out` is filled only when the query succeeded, so nullopt means failure and the result of Use
// can be ignored. Fewer than `count` entries is normal.
std::optional<std::vector<LeaderboardStore::Entry>> PostgresStore::Top(int count) {
    std::optional<std::vector<Entry>> out;
    pool_->Use("reading the ranking", [&](PGconn* c) {
        auto r = Run(c, "top", {int64_t{count}});
        if (!r->ok()) return Pool::Broken(c);
        out = Entries(*r);
        return Outcome::Done;
    });
    return out;
}

std::optional<std::vector<LeaderboardStore::Entry>> PostgresStore::RandomPlayers(int64_t exclude, int count) {
    std::optional<std::vector<Entry>> out;
    pool_->Use("reading random players", [&](PGconn* c) {
        auto r = Run(c, "random", {exclude, int64_t{count}});
        if (!r->ok()) return Pool::Broken(c);
        out = Entries(*r);
        return Outcome::Done;
    });
    return out;
}

// The increment happens in SQL, so simultaneous plays on several servers are all counted.
bool PostgresStore::StartPlay(int64_t player, int64_t now) {
    return pool_->Transaction("recording a play", [&](PGconn* c) {
        return Run(c, "start_play", {now, player})->ok();
    });
}

// Writes the log row and the progress together. At node 5, a type 2 entry for level 7 raises it to
// 7; other types pass 0, so GREATEST keeps 5 and only last_seen changes.
bool PostgresStore::LogLevel(int64_t player, int type, int level, int64_t now) {
    return pool_->Transaction("logging a level", [&](PGconn* c) {
        // Only a won level (type 2) moves the player on along the map.
        return Run(c, "log_level", {player, int64_t{type}, int64_t{level}, now})->ok() &&
               Run(c, "best_level", {int64_t{type == 2 ? level : 0}, now, player})->ok();
    });
}

// nullopt stands for an unknown player as well as a failed read; a player without an address gives
// "".
std::optional<std::string> PostgresStore::Email(int64_t player) {
    std::optional<std::string> out;
    pool_->Use("reading an e-mail", [&](PGconn* c) {
        auto r = Run(c, "email", {player});
        if (!r->ok()) return Pool::Broken(c);
        if (r->rows() > 0) out = r->Text(0, 0);
        return Outcome::Done;
    });
    return out;
}

// As with Email, nullopt covers both no such player and a failed read.
std::optional<int64_t> PostgresStore::Plays(int64_t player) {
    std::optional<int64_t> out;
    pool_->Use("reading plays", [&](PGconn* c) {
        auto r = Run(c, "plays", {player});
        if (!r->ok()) return Pool::Broken(c);
        if (r->rows() > 0) out = r->Int(0, 0);
        return Outcome::Done;
    });
    return out;
}

}  // namespace leaderboard
