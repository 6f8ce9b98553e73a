// The leaderboard on PostgreSQL: several servers on one database, a database restarted under
// load, a server started before its database, and the schema's version. Each runs on a
// throwaway cluster (see SharedCluster) and skips, saying why, where PostgreSQL cannot be run.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "server/LeaderboardServer.h"
#include "server/LeaderboardStore.h"
#include "server/SharedCluster.h"
#include "server/Tokens.h"

using nlohmann::json;
using servertest::SharedCluster;

namespace {

// Stopped and removed at the end of the program, whatever the tests did.
::testing::Environment* const kCluster = ::testing::AddGlobalTestEnvironment(new SharedCluster);

// One kept-alive client of a server; the answer's JSON, or null when there is none.
class Caller {
  public:
    explicit Caller(int port) : client_("127.0.0.1", port) { client_.set_read_timeout(15, 0); }
    json Get(const std::string& query) {
        auto res = client_.Get("/?" + query);
        if (!res || res->status != 200) return json();
        return json::parse(res->body, nullptr, false);
    }
    std::string Register() { return Get("f=r&cpid=x").value("data", json::object()).value("t", ""); }

  private:
    httplib::Client client_;
};

bool Acknowledged(const json& answer) {
    return answer.is_object() && answer.value("rr", "") == "true";
}

// The leaderboard program in a process of its own; killed at the end if still running.
class ServerProcess {
  public:
    ServerProcess(const std::string& url, const std::filesystem::path& dir, const std::string& name) {
        // The program sits at the top of the build tree, beside the tests folder.
        std::filesystem::path exe =
            std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
            "mecharally-leaderboard";
        log_ = (dir / (name + ".log")).string();
        // Spawned rather than forked: this process has threads, and the child must run nothing
        // of ours before the program starts.
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        std::string program = exe.string();
        std::vector<char*> argv = {program.data(),
                                   const_cast<char*>("--port"),
                                   const_cast<char*>("0"),
                                   const_cast<char*>("--db"),
                                   const_cast<char*>(url.c_str()),
                                   nullptr};
        if (posix_spawn(&pid_, program.c_str(), &files, nullptr, argv.data(), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&files);
        for (int i = 0; i < 400 && port_ == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            std::ifstream in(log_);
            std::stringstream ss;
            ss << in.rdbuf();
            std::string text = ss.str();
            size_t at = text.find("listening on http://127.0.0.1:");
            if (at != std::string::npos) port_ = std::atoi(text.c_str() + at + 30);
        }
    }
    ~ServerProcess() { Stop(); }
    int port() const { return port_; }
    // SIGTERM, and the exit status (-1 when it had to be killed).
    int Stop() {
        if (pid_ <= 0) return status_;
        kill(pid_, SIGTERM);
        for (int i = 0; i < 200; ++i) {
            int st = 0;
            if (waitpid(pid_, &st, WNOHANG) == pid_) {
                pid_ = 0;
                return status_ = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
        return status_ = -1;
    }

  private:
    pid_t pid_ = 0;
    int port_ = 0;
    int status_ = -1;
    std::string log_;
};

class Postgres : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("mr-pgtest-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        std::string why;
        url_ = SharedCluster::NewDatabase(&why);
        if (url_.empty()) GTEST_SKIP() << "no PostgreSQL to test on: " << why;
        cluster_ = SharedCluster::Get(&why);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    leaderboard::ServerOptions Options() {
        leaderboard::ServerOptions o;
        o.port = 0;
        o.databasePath = url_;
        o.log = [this](const std::string& line) {
            std::lock_guard lock(logMutex_);
            log_.push_back(line);
        };
        return o;
    }
    bool Logged(const std::string& needle) {
        std::lock_guard lock(logMutex_);
        for (const auto& l : log_)
            if (l.find(needle) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path dir_;
    std::string url_;
    servertest::PostgresCluster* cluster_ = nullptr;
    std::mutex logMutex_;
    std::vector<std::string> log_;
};

}  // namespace

TEST_F(Postgres, TwoServerProcessesOnOneDatabaseAgree) {
    ServerProcess a(url_, dir_, "a");
    ServerProcess b(url_, dir_, "b");
    ASSERT_NE(a.port(), 0);
    ASSERT_NE(b.port(), 0);
    const int players = 8;
    std::vector<std::string> tokens;
    {
        Caller registrar(a.port());
        for (int i = 0; i < players; ++i) {
            tokens.push_back(registrar.Register());
            ASSERT_EQ(tokens.back().size(), 32u);
            ASSERT_TRUE(Acknowledged(registrar.Get("f=ud&n=P" + std::to_string(i) + "&t=" + tokens.back())));
        }
    }
    // Every player's scores go to both servers at once, from two threads each.
    std::vector<std::atomic<long>> acked(players);
    std::vector<std::thread> threads;
    for (int t = 0; t < players * 2; ++t) {
        threads.emplace_back([&, t] {
            Caller caller(t % 2 == 0 ? a.port() : b.port());
            int player = t / 2;
            for (int i = 1; i <= 25; ++i) {
                int s = (t * 7 + i) % 13 + 1;
                if (Acknowledged(caller.Get("f=as&s=" + std::to_string(s) + "&t=" + tokens[player])))
                    acked[player] += s;
            }
        });
    }
    for (auto& th : threads) th.join();
    Caller fromA(a.port());
    Caller fromB(b.port());
    json rankA = fromA.Get("f=twz&rtd=100")["data"]["top"];
    json rankB = fromB.Get("f=twz&rtd=100")["data"]["top"];
    EXPECT_EQ(rankA, rankB);
    ASSERT_EQ(rankA.size(), static_cast<size_t>(players));
    std::map<std::string, long> expected;
    for (int i = 0; i < players; ++i) expected["P" + std::to_string(i)] = acked[i];
    for (const json& row : rankA)
        EXPECT_EQ(row["s"].get<long>(), expected[row["n"].get<std::string>()]) << row;
    EXPECT_EQ(fromA.Get("f=t3")["data"], fromB.Get("f=t3")["data"]);
    EXPECT_EQ(a.Stop(), 0);
    EXPECT_EQ(b.Stop(), 0);
}

TEST_F(Postgres, ARestartedDatabaseLosesNoAcknowledgedScore) {
    leaderboard::LeaderboardServer server(Options());
    std::string error;
    ASSERT_TRUE(server.Start(&error)) << error;
    const int players = 4;
    std::vector<std::string> tokens;
    Caller registrar(server.port());
    for (int i = 0; i < players; ++i) tokens.push_back(registrar.Register());
    std::atomic<bool> stop{false};
    std::atomic<bool> restarted{false};
    std::vector<std::atomic<long>> acked(players);
    std::vector<std::atomic<long>> tried(players);
    std::atomic<long> ackedAfterRestart{0};
    std::vector<std::thread> threads;
    for (int p = 0; p < players; ++p) {
        threads.emplace_back([&, p] {
            Caller caller(server.port());
            while (!stop) {
                ++tried[p];
                if (Acknowledged(caller.Get("f=as&s=1&t=" + tokens[p]))) {
                    ++acked[p];
                    if (restarted) ++ackedAfterRestart;
                }
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    ASSERT_TRUE(cluster_->StopServer("immediate"));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(cluster_->StartServer());
    restarted = true;
    // Pooled connections died with the database; new ones take their place.
    for (int i = 0; i < 200 && ackedAfterRestart < 20; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    stop = true;
    for (auto& th : threads) th.join();
    EXPECT_GE(ackedAfterRestart.load(), 20) << "no scores went through after the restart";
    server.Stop();

    auto store = leaderboard::LeaderboardStore::Open(url_, {}, &error);
    ASSERT_TRUE(store) << error;
    for (int p = 0; p < players; ++p) {
        auto player = store->FindPlayer(leaderboard::Tokens::Digest(tokens[p]), nullptr);
        ASSERT_TRUE(player);
        // Every acknowledged score is there; one whose commit was cut off may be too.
        EXPECT_GE(player->score, acked[p].load()) << p;
        EXPECT_LE(player->score, tried[p].load()) << p;
    }
}

TEST_F(Postgres, AServerStartedBeforeItsDatabaseWaitsAndConnects) {
    ASSERT_TRUE(cluster_->StopServer());
    leaderboard::LeaderboardServer server(Options());
    std::atomic<bool> started{false};
    bool ok = false;
    std::string error;
    std::thread starter([&] {
        ok = server.Start(&error);
        started = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_FALSE(started.load()) << "Start returned without a database";
    bool up = cluster_->StartServer();
    starter.join();
    ASSERT_TRUE(up);
    ASSERT_TRUE(ok) << error;
    EXPECT_TRUE(Logged("waiting for the database postgresql://mr@"));
    Caller caller(server.port());
    EXPECT_EQ(caller.Register().size(), 32u);
}

TEST_F(Postgres, KeepsItsSchemaVersionAndRefusesANewerOne) {
    std::string error;
    ASSERT_TRUE(leaderboard::LeaderboardStore::Open(url_, {}, &error)) << error;
    // A second server on the same database finds the schema made.
    ASSERT_TRUE(leaderboard::LeaderboardStore::Open(url_, {}, &error)) << error;
    std::string db = url_.substr(url_.find('/', 13) + 1, url_.find('?') - url_.find('/', 13) - 1);
    std::string out;
    ASSERT_TRUE(cluster_->Sql(db, "SELECT version FROM leaderboard_schema", &out)) << out;
    EXPECT_EQ(out, "1\n");
    ASSERT_TRUE(cluster_->Sql(db, "UPDATE leaderboard_schema SET version = 2", &out)) << out;
    EXPECT_FALSE(leaderboard::LeaderboardStore::Open(url_, {}, &error));
    EXPECT_NE(error.find("newer server (schema 2)"), std::string::npos) << error;
}

TEST(PostgresAddress, IsLoggedWithoutItsPassword) {
    std::string d =
        leaderboard::LeaderboardStore::Describe("postgresql://lb:s3cret@db.example.org:6543/board");
    EXPECT_EQ(d, "postgresql://lb@db.example.org:6543/board");
    EXPECT_EQ(leaderboard::LeaderboardStore::Describe("postgresql://lb@/x?password=s3cret&host=/run")
                  .find("s3cret"),
              std::string::npos);
    EXPECT_EQ(leaderboard::LeaderboardStore::Describe("board.db"), "board.db");
}
