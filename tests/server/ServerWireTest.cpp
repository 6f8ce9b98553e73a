// The leaderboard server on the wire: exact bytes in, answers and log lines out.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "server/LeaderboardServer.h"
#include "server/LeaderboardStore.h"
#include "server/RawConnection.h"
#include "server/RequestText.h"

using nlohmann::json;
using servertest::RawConnection;

namespace {

class ServerWire : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("mr-wire-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        leaderboard::ServerOptions o;
        o.port = 0;
        o.databasePath = (dir_ / "lb.db").string();
        o.keepAliveSeconds = 1;
        o.log = [this](const std::string& line) {
            std::lock_guard lock(logMutex_);
            log_.push_back(line);
        };
        server_ = std::make_unique<leaderboard::LeaderboardServer>(o);
        std::string error;
        ASSERT_TRUE(server_->Start(&error)) << error;
    }
    void TearDown() override {
        server_->Stop();
        std::filesystem::remove_all(dir_);
    }
    std::vector<std::string> Log() {
        std::lock_guard lock(logMutex_);
        return log_;
    }
    // Sends `bytes` on a new connection and returns the first answer.
    std::string Exchange(const std::string& bytes) {
        RawConnection c(server_->port());
        EXPECT_TRUE(c.Send(bytes));
        return c.ReadAnswers(1);
    }
    static int Status(const std::string& answer) {
        return answer.size() > 12 && answer.rfind("HTTP/1.", 0) == 0 ? std::stoi(answer.substr(9, 3)) : 0;
    }
    // The bodies of every whole answer in `stream`, in order.
    static std::vector<json> Bodies(const std::string& stream) {
        std::vector<json> out;
        size_t at = 0;
        for (size_t end; (end = stream.find("\r\n\r\n", at)) != std::string::npos;) {
            size_t cl = stream.find("Content-Length: ", at);
            size_t length = cl < end ? std::stoul(stream.substr(cl + 16, 12)) : 0;
            out.push_back(json::parse(stream.substr(end + 4, length), nullptr, false));
            at = end + 4 + length;
        }
        return out;
    }
    static json Body(const std::string& answer) {
        size_t at = answer.find("\r\n\r\n");
        return at == std::string::npos ? json() : json::parse(answer.substr(at + 4), nullptr, false);
    }

    std::filesystem::path dir_;
    std::unique_ptr<leaderboard::LeaderboardServer> server_;
    std::mutex logMutex_;
    std::vector<std::string> log_;
};

}  // namespace

TEST_F(ServerWire, MalformedRequestsGet400AndBp) {
    const std::string cases[] = {
        std::string("G\x1b[31mET / HTTP/1.1\r\nHost: x\r\n\r\n"),
        std::string("GET\r / HTTP/1.1\r\nHost: x\r\n\r\n"),
        std::string("\x80\x81\xfe / HTTP/1.1\r\n\r\n"),
        "GET / HTTQ/1.1\r\nHost: x\r\n\r\n",
        "GET / HTTP/1.1\r\nNo colon here\r\n\r\n",
        "GET /?f=t3 HTTP/1.1\r\nContent-Length: 12x\r\n\r\n",
    };
    for (const std::string& request : cases) {
        SCOPED_TRACE(leaderboard::RequestText::ForLog(request, 80));
        std::string answer = Exchange(request);
        EXPECT_EQ(Status(answer), 400) << answer;
        EXPECT_EQ(Body(answer).value("rc", ""), "bp") << answer;
        EXPECT_EQ(Body(answer).value("rr", ""), "false") << answer;
    }
    // An absurdly long (but well-formed) method is no method of the service.
    std::string answer = Exchange(std::string(8000, 'M') + " / HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_EQ(Status(answer), 405) << answer;
    EXPECT_EQ(Body(answer).value("rc", ""), "nf");
    server_->Stop();
    int refused = 0;
    for (const std::string& line : Log()) {
        SCOPED_TRACE(line);
        EXPECT_LT(line.size(), 300u);
        for (char c : line) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << int(static_cast<unsigned char>(c));
        if (line.find("-> 400 failed rc=bp") != std::string::npos) {
            ++refused;
            EXPECT_NE(line.find(" from 127.0.0.1 "), std::string::npos);
        }
    }
    EXPECT_EQ(refused, 6);
    bool escapedMethod = false;
    for (const std::string& line : Log()) escapedMethod |= line.rfind("G\\x1b[31mET ", 0) == 0;
    EXPECT_TRUE(escapedMethod);
}

TEST_F(ServerWire, OtherMethodsAndAddressesAreNotTheService) {
    struct Case {
        std::string request;
        int status;
    };
    const Case cases[] = {
        {"POST / HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}", 405},
        {"DELETE /?f=t3 HTTP/1.1\r\n\r\n", 405},
        {"GET /../etc/passwd HTTP/1.1\r\n\r\n", 404},
        {"GET /%2e%2e/%2e%2e/etc/passwd?f=t3 HTTP/1.1\r\n\r\n", 404},
        {"GET http://example.org/?f=t3 HTTP/1.1\r\n\r\n", 404},
        {"GET /index.html HTTP/1.1\r\n\r\n", 404},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        std::string answer = Exchange(c.request);
        EXPECT_EQ(Status(answer), c.status) << answer;
        EXPECT_EQ(Body(answer).value("rc", ""), "nf");
        if (c.status == 405) {
            EXPECT_NE(answer.find("Allow: GET\r\n"), std::string::npos) << answer;
        }
    }
}

TEST_F(ServerWire, RangeHeadersAreIgnored) {
    std::string answer = Exchange("GET /?f=twz&rtd=100 HTTP/1.1\r\nHost: x\r\nRange: bytes=0-3\r\n\r\n");
    EXPECT_EQ(Status(answer), 200) << answer;
    EXPECT_EQ(answer.find("Content-Range"), std::string::npos);
    EXPECT_EQ(Body(answer).value("rr", ""), "true") << answer;
}

TEST_F(ServerWire, KeptAliveAndPipelinedRequestsAreAnsweredInOrder) {
    RawConnection c(server_->port());
    ASSERT_TRUE(c.Send("GET /?f=r&cpid=x HTTP/1.1\r\nHost: x\r\n\r\n"));
    std::string first = c.ReadAnswers(1);
    std::string token = Body(first)["data"].value("t", "");
    ASSERT_EQ(token.size(), 32u) << first;
    // Three requests in one write; each answer says which one it is.
    std::string batch;
    for (int s : {5, 7, 11})
        batch += "GET /?f=as&s=" + std::to_string(s) + "&t=" + token + " HTTP/1.1\r\nHost: x\r\n\r\n";
    ASSERT_TRUE(c.Send(batch));
    std::string all = c.ReadAnswers(4);
    std::vector<int> totals;
    for (const json& body : Bodies(all))
        if (body.contains("data") && body["data"].contains("s")) totals.push_back(body["data"]["s"]);
    EXPECT_EQ(totals, (std::vector<int>{5, 12, 23})) << all;
    // An idle kept-alive connection is closed after the keep-alive time (1 s here).
    EXPECT_TRUE(c.ClosedByPeer(std::chrono::seconds(5)));
}

TEST_F(ServerWire, Http10AndConnectionCloseEndTheConnection) {
    for (std::string request :
         {"GET /?f=t3 HTTP/1.0\r\n\r\n", "GET /?f=t3 HTTP/1.1\r\nConnection: close\r\n\r\n"}) {
        SCOPED_TRACE(request);
        RawConnection c(server_->port());
        ASSERT_TRUE(c.Send(request));
        std::string answer = c.ReadAnswers(1);
        EXPECT_EQ(Status(answer), 200) << answer;
        EXPECT_TRUE(c.ClosedByPeer(std::chrono::milliseconds(500)));
    }
}

TEST(ServerStore, KeepsItsSchemaVersionInTheFileHeaderAndRunsInWal) {
    auto dir = std::filesystem::temp_directory_path() / ("mr-store-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string path = (dir / "lb.db").string();
    std::string error;
    ASSERT_TRUE(leaderboard::LeaderboardStore::Open(path, {}, &error)) << error;
    // The database header: bytes 18 and 19 are 2 in WAL mode, 60 to 63 hold user_version.
    auto header = [&] {
        std::ifstream in(path, std::ios::binary);
        std::string h(100, '\0');
        in.read(h.data(), 100);
        return h;
    };
    std::string h = header();
    EXPECT_EQ(h[18], 2);
    EXPECT_EQ(h[19], 2);
    EXPECT_EQ(h.substr(60, 4), std::string("\0\0\0\1", 4));
    // A database from a newer server is left alone.
    {
        std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(63);
        f.put('\2');
    }
    EXPECT_FALSE(leaderboard::LeaderboardStore::Open(path, {}, &error));
    EXPECT_NE(error.find("newer server (schema 2)"), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}

TEST(ServerRequestText, DecodesQueriesAndEscapesLogFields) {
    auto q = leaderboard::RequestText::ParseQuery("f=ud&n=A%20b+c&&ema&x=%zz%4&k%3D=v%3d");
    EXPECT_EQ(q.size(), 5u);
    EXPECT_EQ(q.find("n")->second, "A b c");
    EXPECT_EQ(q.find("ema")->second, "");
    EXPECT_EQ(q.find("x")->second, "%zz%4");
    EXPECT_EQ(q.find("k=")->second, "v=");
    EXPECT_EQ(leaderboard::RequestText::Path("/%2E%2e/x?f=1"), "/../x");
    EXPECT_EQ(leaderboard::RequestText::Path("http://h/"), "");
    EXPECT_EQ(leaderboard::RequestText::ForLog("a\x1b\r\n\\\xff", 16), "a\\x1b\\x0d\\x0a\\\\\\xff");
    EXPECT_EQ(leaderboard::RequestText::ForLog(std::string(100, 'm'), 16), std::string(16, 'm') + "...");
    EXPECT_EQ(leaderboard::RequestText::ForLog("", 16), "-");
}
