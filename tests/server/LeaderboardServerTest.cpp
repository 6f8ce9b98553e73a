/*
 * Runs a leaderboard server in this process and checks it through real HTTP requests on loopback.
 * SetUp makes a fresh folder and, for the PostgreSQL runs, a new database, and then Start brings
 * up the server and a client bound to its port. The tests send query strings through Call, usually
 * by way of Ok or Refused, which check the reply's envelope and hand back the payload or the error
 * code. Log lines collect in a list guarded by a mutex, and tests that examine them stop the
 * server first. TearDown drops the client, stops the server and deletes the folder. The last test
 * needs no server and checks the token helpers alone.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Http.h"
#include "server/InputChecks.h"
#include "server/LeaderboardServer.h"
#include "server/LeaderboardStore.h"
#include "server/SharedCluster.h"
#include "server/Tokens.h"

using nlohmann::json;

namespace {

std::string Esc(const std::string& s) {
    return engine::Http::EscapeQueryValue(s);
}

// Every protocol test runs on each store: the SQLite file and a PostgreSQL database.
class Server : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        // A parameterised test's name contains a slash, as in "EveryFunctionRoundTrips/sqlite".
        // Turning it into a dash keeps the path below one folder deep, and the process id keeps
        // parallel runs apart.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (c == '/') c = '-';
        dir_ =
            std::filesystem::temp_directory_path() / ("mr-server-" + std::to_string(getpid()) + "-" + name);
        // Clears what an aborted run with the same process id may have left, so the SQLite file
        // starts empty.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        if (GetParam() == "postgresql") {
            std::string why;
            // An empty URL means no database could be made. GTEST_SKIP then returns from SetUp
            // before Start, but TearDown still runs, which is why it tests server_ for null.
            url_ = servertest::SharedCluster::NewDatabase(&why);
            if (url_.empty()) GTEST_SKIP() << "no PostgreSQL to test on: " << why;
        }
        Start();
    }
    void TearDown() override {
        client_.reset();
        if (server_) server_->Stop();
        std::filesystem::remove_all(dir_);
    }

    // Port 0 leaves the choice to the system, so the client must ask server_->port() for the real
    // one. A test that restarts the server passes the earlier number instead.
    void Start(int port = 0) {
        leaderboard::ServerOptions o;
        o.port = port;
        o.databasePath = DbPath();
        // The callback captures this fixture and takes the lock because lines can arrive from
        // server threads while a test reads them. log_ and logMutex_ are destroyed before server_,
        // so the server has to be stopped before the fixture goes.
        o.log = [this](const std::string& line) {
            std::lock_guard lock(logMutex_);
            log_.push_back(line);
        };
        server_ = std::make_unique<leaderboard::LeaderboardServer>(o);
        std::string error;
        ASSERT_TRUE(server_->Start(&error)) << error;
        client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
        client_->set_read_timeout(10, 0);
    }
    // url_ is set only for PostgreSQL. The result stays the same for the whole test, so a second
    // Start or a separately opened store reaches the same data.
    std::string DbPath() const { return url_.empty() ? (dir_ / "leaderboard.db").string() : url_; }

    struct Reply {
        int status = 0;
        json answer;
    };
    // Sends the query as it stands, so callers escape special characters with Esc. With no
    // response at all, status stays 0 and answer null; a body that is not JSON gives a discarded
    // value instead of an exception.
    Reply Call(const std::string& query) {
        Reply r;
        auto res = client_->Get("/?" + query);
        if (!res) return r;
        r.status = res->status;
        r.answer = json::parse(res->body, nullptr, false);
        return r;
    }
    // The payload of a call that must succeed.
    json Ok(const std::string& query) {
        Reply r = Call(query);
        EXPECT_EQ(r.status, 200) << query;
        // The protocol's "rr" is the string "true" or "false", not a JSON boolean.
        EXPECT_EQ(r.answer.value("rr", json()), "true") << query << " -> " << r.answer.dump();
        return r.answer.value("data", json());
    }
    // The error code of a call that must fail inside the protocol (HTTP 200, "rr" "false").
    std::string Refused(const std::string& query) {
        Reply r = Call(query);
        EXPECT_EQ(r.status, 200) << query;
        EXPECT_EQ(r.answer.value("rr", json()), "false") << query << " -> " << r.answer.dump();
        // A refusal carries text in "data", where a success may carry an object; the
        // machine-readable code is in "rc".
        EXPECT_TRUE(r.answer.value("data", json()).is_string()) << r.answer.dump();
        return r.answer.value("rc", std::string());
    }
    std::string Register() {
        // The token parameter is sent empty, as by a player who has none yet; the new token comes
        // back in "t".
        json data = Ok("f=r&cpid=CHPlay&os=android&t=");
        return data.value("t", std::string());
    }
    std::vector<std::string> Log() {
        std::lock_guard lock(logMutex_);
        return log_;
    }

    std::filesystem::path dir_;
    std::string url_;
    std::unique_ptr<leaderboard::LeaderboardServer> server_;
    std::unique_ptr<httplib::Client> client_;
    std::mutex logMutex_;
    std::vector<std::string> log_;
};

}  // namespace

// The lambda uses the store's name as the test suffix, which gives readable names such as
// Stores/Server.EveryFunctionRoundTrips/sqlite.
INSTANTIATE_TEST_SUITE_P(Stores, Server, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& store) { return store.param; });

TEST_P(Server, EveryFunctionRoundTrips) {
    std::string alice = Register();
    std::string bob = Register();
    ASSERT_TRUE(leaderboard::LooksLikeToken(alice)) << alice;
    EXPECT_NE(alice, bob);

    EXPECT_EQ(Ok("f=as&t=" + alice + "&s=100&dt=lvl3").value("s", 0), 100);
    // Scores add up: 100 + 150 gives 250, and the answer is the total, not the amount just sent.
    EXPECT_EQ(Ok("f=as&t=" + alice + "&s=150&dt=").value("s", 0), 250);
    EXPECT_EQ(Ok("f=as&t=" + bob + "&s=90").value("s", 0), 90);
    EXPECT_EQ(
        Ok("f=ud&t=" + alice + "&n=" + Esc("Alice Ä") + "&ema=" + Esc("alice@example.org")).value("n", ""),
        "Alice Ä");
    Ok("f=ud&t=" + bob + "&n=Bob&ema=");

    json t3 = Ok("f=t3&cpid=x");
    EXPECT_EQ(t3["t3"], json::parse(R"([{"n":"Alice Ä","s":250},{"n":"Bob","s":90}])"));
    // rtd=1 cuts the ranking to one row, so only Alice with 250 remains. Without rtd, as in the
    // next call, both players fit.
    EXPECT_EQ(Ok("f=twz&rtd=1&t=" + bob)["top"], json::parse(R"([{"n":"Alice Ä","s":250}])"));
    EXPECT_EQ(Ok("f=twz")["top"].size(), 2u);

    Ok("f=fll&t=" + bob + "&lt=1&ll=7");
    Ok("f=fll&t=" + bob + "&lt=2&ll=7");
    // Level 9 is sent with lt=3, which does not raise Bob's node: it stays at the 7 sent with lt 1
    // and 2.
    Ok("f=fll&t=" + bob + "&lt=3&ll=9");
    json others = Ok("f=ruig&rtd=5&t=" + alice)["top"];
    // Alice never meets herself; Bob's node is the highest level he won.
    EXPECT_EQ(others, json::parse(R"([{"n":"Bob","node":7}])"));

    Ok("f=spg&t=" + alice);
    Ok("f=spg&t=" + alice);
    std::string error;
    // Opens a second store on the live database to read the play count and e-mail directly. The
    // player is looked up by the token's digest, not by the token itself.
    auto store = leaderboard::LeaderboardStore::Open(DbPath(), {}, &error);
    ASSERT_TRUE(store) << error;
    auto player = store->FindPlayer(leaderboard::Tokens::Digest(alice), nullptr);
    ASSERT_TRUE(player);
    EXPECT_EQ(store->Plays(player->id).value_or(-1), 2);
    EXPECT_EQ(store->Email(player->id).value_or(""), "alice@example.org");
}

TEST_P(Server, UnknownOrMissingTokenGivesIv) {
    std::string known = Register();
    std::string unknown = "0123456789abcdef0123456789abcdef";
    for (std::string f : {"as&s=1", "ud&n=Zed", "spg", "fll&lt=1&ll=1"}) {
        // The four tokens are well formed but unregistered, empty, SQL-like, and a real token with
        // one extra character, which shows that a matching prefix is not enough. The other
        // parameters are valid, so only the token can cause the refusal.
        for (std::string t : {unknown, std::string(""), std::string("' OR 1=1 --"), known + "0"}) {
            EXPECT_EQ(Refused("f=" + f + "&t=" + Esc(t)), "iv") << f << " / " << t;
        }
        EXPECT_EQ(Refused("f=" + f), "iv") << f;
    }
    // Reading needs no token, but a token that is sent must be known.
    Ok("f=t3");
    Ok("f=twz&rtd=3&t=");
    EXPECT_EQ(Refused("f=ruig&t=" + unknown), "iv");
    // Registering ignores a stale token and hands out a new one.
    Ok("f=r&t=" + unknown);
}

TEST_P(Server, SqlLookingTextIsStoredAsText) {
    std::string token = Register();
    // The last nick holds a literal "%20". Esc encodes its percent sign, so a server that decoded
    // twice would return a space and fail the comparison.
    const std::string nicks[] = {"x'); DROP--", "a' OR '1'='1", "\"; DELETE", "Ro%20b;--"};
    for (const std::string& nick : nicks) {
        Ok("f=ud&t=" + token + "&n=" + Esc(nick));
        Ok("f=as&t=" + token + "&s=1&dt=" + Esc("'); DROP TABLE players; --"));
        EXPECT_EQ(Ok("f=t3")["t3"][0]["n"], nick);
    }
    // The tables are intact: registering and ranking still work.
    Register();
    // Four nicks, each with one call adding s=1, make 4.
    EXPECT_EQ(Ok("f=twz")["top"][0]["s"], 4);
}

TEST_P(Server, OversizeRequestsAreRefused) {
    std::string token = Register();
    // A request target over 2 KiB.
    Reply longQuery = Call("f=t3&dt=" + std::string(3000, 'a'));
    // These limits answer with a real HTTP error status, so the test uses Call and Post directly;
    // Refused expects 200.
    EXPECT_EQ(longQuery.status, 414);
    EXPECT_EQ(longQuery.answer.value("rc", ""), "tl");
    // A body over 4 KiB (the protocol sends none).
    auto res = client_->Post("/", std::string(5000, '{'), "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 413);
    EXPECT_EQ(json::parse(res->body, nullptr, false).value("rc", ""), "tl");
    // Too many parameters, or one value over 512 bytes.
    std::string many = "f=t3";
    // Twenty extra parameters plus f make 21.
    for (int i = 0; i < 20; ++i) many += "&k" + std::to_string(i) + "=1";
    EXPECT_EQ(Refused(many), "tl");
    EXPECT_EQ(Refused("f=as&s=1&t=" + token + "&dt=" + std::string(600, 'd')), "tl");
    // Long fields within those limits are still checked one by one.
    EXPECT_EQ(Refused("f=as&s=1&t=" + token + "&dt=" + std::string(300, 'd')), "bp");
    EXPECT_EQ(Refused("f=ud&t=" + token + "&n=" + std::string(17, 'n')), "bp");
    // The address is 255 characters once %40 is decoded: 250 + 5.
    EXPECT_EQ(Refused("f=ud&t=" + token + "&n=Ok&ema=" + std::string(250, 'e') + "%40b.co"), "bp");
    // Other addresses are not the service.
    auto other = client_->Get("/admin");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->status, 404);
    EXPECT_EQ(json::parse(other->body, nullptr, false).value("rc", ""), "nf");
}

TEST_P(Server, BadValuesAreRefusedWithAClearCode) {
    std::string t = "&t=" + Register();
    struct Case {
        std::string query;
        std::string code;
    };
    // Some cases are subtle: a repeated f, a score with a leading space (%205), a score one above
    // the maximum, a right-to-left override character, bytes that are not UTF-8 and an overlong
    // UTF-8 sequence. lt=4 lies past the accepted 1 to 3, and rtd 0 and 101 lie just outside 1 to
    // 100.
    const Case cases[] = {
        {"", "bp"},
        {"f=zz", "uf"},
        {"f=t3&f=r", "bp"},
        {"f=t3&cpid=Nowhere", "bp"},
        {"f=t3&os=" + Esc("and roid"), "bp"},
        {"f=as&s=-5" + t, "bp"},
        {"f=as&s=abc" + t, "bp"},
        {"f=as&s=%205" + t, "bp"},
        {"f=as&s=1000000001" + t, "bp"},
        {"f=as" + t, "bp"},
        {"f=as&s=1&dt=" + Esc("a\nb") + t, "bp"},
        {"f=ud" + t, "bp"},
        {"f=ud&n=" + Esc("   ") + t, "bp"},
        {"f=ud&n=" + Esc("a\x01") + t, "bp"},
        {"f=ud&n=" + Esc("ad\u202Emin") + t, "bp"},
        {"f=ud&n=" + Esc("\xff\xfe") + t, "bp"},
        {"f=ud&n=" + Esc("\xc0\xaf") + t, "bp"},
        {"f=ud&n=Ok&ema=no-at" + t, "bp"},
        {"f=ud&n=Ok&ema=" + Esc("a@b") + t, "bp"},
        {"f=ud&n=Ok&ema=" + Esc("a b@c.de") + t, "bp"},
        {"f=ud&n=Ok&ema=" + Esc("a@@c.de") + t, "bp"},
        {"f=fll&lt=4&ll=1" + t, "bp"},
        {"f=fll&lt=1&ll=-1" + t, "bp"},
        {"f=fll&lt=1" + t, "bp"},
        {"f=twz&rtd=0", "bp"},
        {"f=twz&rtd=101", "bp"},
        {"f=ruig&rtd=x", "bp"},
    };
    for (const Case& c : cases) EXPECT_EQ(Refused(c.query), c.code) << c.query;
    // The limits themselves are allowed: 16 characters of any script, trimmed spaces, no e-mail.
    Ok("f=ud&n=" + Esc(" ふじさんのぼりレースはたのしいな ") + t);
    // t begins with "&t=", so ema is sent empty here, and the name comes back trimmed.
    EXPECT_EQ(Ok("f=ud&n=" + Esc("  Zed ") + "&ema=" + t).value("n", ""), "Zed");
    Ok("f=as&s=1000000000" + t);
    Ok("f=twz&rtd=100");
}

TEST_P(Server, LogHasALinePerRequestWithoutTokenNickOrEmail) {
    std::string token = Register();
    Ok("f=ud&t=" + token + "&n=Secretnick&ema=" + Esc("hidden@example.org"));
    Refused("f=spg&t=0123456789abcdef0123456789abcdef");
    // The server is stopped before the log is read, so no request is still being logged while the
    // lines are counted.
    client_.reset();
    server_->Stop();
    auto lines = Log();
    int requests = 0;
    for (const auto& line : lines) {
        EXPECT_EQ(line.find(token), std::string::npos) << line;
        EXPECT_EQ(line.find("0123456789abcdef"), std::string::npos) << line;
        EXPECT_EQ(line.find("Secretnick"), std::string::npos) << line;
        EXPECT_EQ(line.find("hidden"), std::string::npos) << line;
        // Searching backwards from position 0 matches only at the start of the line. Register, the
        // update and the refused call make the three requests.
        if (line.rfind("GET / ", 0) == 0) ++requests;
    }
    EXPECT_EQ(requests, 3);
    auto has = [&](const std::string& needle) {
        for (const auto& l : lines)
            if (l.find(needle) != std::string::npos) return true;
        return false;
    };
    // Parameters the caller did not send are logged as a dash, as in the next check.
    EXPECT_TRUE(has("f=r cpid=CHPlay os=android from 127.0.0.1 -> 200 ok"));
    EXPECT_TRUE(has("f=spg cpid=- os=- from 127.0.0.1 -> 200 failed rc=iv"));
}

TEST_P(Server, LogNamesTheOutcomeOfACompressedAnswer) {
    // The game's client asks for gzip; the outcome must still be read from the plain answer.
    auto res = client_->Get("/?f=t3", {{"Accept-Encoding", "gzip, deflate"}});
    ASSERT_TRUE(res);
    client_.reset();
    server_->Stop();
    bool found = false;
    for (const auto& line : Log())
        if (line.find("f=t3 cpid=- os=- from 127.0.0.1 -> 200 ok") != std::string::npos) found = true;
    EXPECT_TRUE(found);
}

TEST_P(Server, PlayersSurviveARestartOnTheSamePort) {
    std::string token = Register();
    Ok("f=as&t=" + token + "&s=42");
    // The port must be read while the server runs. Stop then has to release it before Start can
    // bind the same number; 42 + 8 = 50 proves that both token and score were kept.
    int port = server_->port();
    client_.reset();
    server_->Stop();
    Start(port);
    EXPECT_EQ(server_->port(), port);
    EXPECT_EQ(Ok("f=as&t=" + token + "&s=8").value("s", 0), 50);
}

TEST_P(Server, StartFailsClearlyWhenItCannot) {
    leaderboard::ServerOptions o;
    o.log = [](const std::string&) {};
    std::string error;
    o.port = 0;
    // The parent folder does not exist, so the file cannot be created, and port 0 rules out a port
    // clash as the cause.
    o.databasePath = (dir_ / "missing-dir" / "db").string();
    EXPECT_FALSE(leaderboard::LeaderboardServer(o).Start(&error));
    EXPECT_NE(error.find("cannot open database"), std::string::npos) << error;
    // The port the running server holds.
    o.databasePath = (dir_ / "second.db").string();
    o.port = server_->port();
    EXPECT_FALSE(leaderboard::LeaderboardServer(o).Start(&error));
    EXPECT_NE(error.find("cannot listen"), std::string::npos) << error;
}

TEST(ServerTokens, AreRandomHexAndStoredAsDigests) {
    auto a = leaderboard::Tokens::NewToken();
    auto b = leaderboard::Tokens::NewToken();
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(leaderboard::LooksLikeToken(*a));
    EXPECT_NE(*a, *b);
    // The expected text is the well-known SHA-256 test value for "abc", in lowercase hex.
    EXPECT_EQ(leaderboard::Tokens::Digest("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}
