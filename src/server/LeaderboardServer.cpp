#include "server/LeaderboardServer.h"

#include <sys/resource.h>

#include <algorithm>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <cctype>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "server/ConnectionList.h"
#include "server/HttpConnection.h"
#include "server/LeaderboardService.h"
#include "server/LeaderboardStore.h"
#include "server/LogWriter.h"
#include "server/PostgresStore.h"
#include "server/Protocol.h"
#include "server/RequestText.h"

namespace leaderboard {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

namespace {

// A parameter for the log line: short words only, anything else shows as "?".
std::string LogWord(const RequestText::Query& query, const char* key) {
    auto it = query.find(key);
    if (it == query.end()) return "-";
    const std::string& v = it->second;
    if (v.empty() || v.size() > 16) return "?";
    for (char c : v)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return "?";
    return v;
}

HttpConnection::Clock::duration Seconds(double s) {
    return std::chrono::duration_cast<HttpConnection::Clock::duration>(
        std::chrono::duration<double>(std::max(s, 0.001)));
}

bool OutOfSockets(const error_code& ec) {
    return ec == asio::error::no_descriptors || ec == asio::error::no_buffer_space ||
           ec == asio::error::no_memory || ec.value() == ENFILE;
}

}  // namespace

// The network side of a running server; made by Start, dropped by Stop.
struct Network {
    // Declared before the I/O context: connections left in its queues when it is destroyed
    // take themselves out of the list.
    ConnectionList connections;
    std::atomic<bool> stopping{false};
    HttpConnection::Context context;
    asio::io_context io;
    tcp::acceptor acceptor;
    asio::steady_timer retry;
    std::vector<std::thread> threads;
    std::chrono::steady_clock::time_point lastSocketWarning;

    Network(size_t maxWaiting, int threadCount)
        : connections(maxWaiting),
          io(threadCount),
          acceptor(asio::make_strand(io)),
          retry(acceptor.get_executor()) {}
};

struct LeaderboardServer::Impl {
    ServerOptions options;
    std::mutex logMutex;
    // The default log (stderr) when the options give none.
    std::unique_ptr<LogWriter> stderrLog;
    std::unique_ptr<LeaderboardStore> store;
    std::unique_ptr<LeaderboardService> service;
    std::unique_ptr<Network> net;
    int port = 0;

    void Log(const std::string& line) {
        if (stderrLog) return stderrLog->Write(line);
        std::lock_guard lock(logMutex);
        options.log(line);
    }

    static HttpConnection::Reply Refusal(int status, const char* code, const char* message) {
        return {status, LeaderboardService::ErrorBody(code, message), {}};
    }

    // Answers one request and logs it.
    HttpConnection::Reply Serve(const HttpConnection::Request& r) {
        HttpConnection::Reply reply;
        RequestText::Query query;
        std::string outcome;
        if (r.refusal != 0) {
            bool tooLarge = r.refusal == 413 || r.refusal == 431;
            reply = tooLarge ? Refusal(r.refusal, protocol::kTooLarge, "request too large")
                             : Refusal(400, protocol::kBadParameter, "malformed request");
            outcome = std::string("failed rc=") + (tooLarge ? protocol::kTooLarge : protocol::kBadParameter) +
                      " (" + RequestText::ForLog(r.why, 48) + ")";
        } else if (r.target.size() > options.maxTargetBytes) {
            reply = Refusal(414, protocol::kTooLarge, "request too large");
            outcome = "failed rc=tl";
        } else if (RequestText::Path(r.target) != "/") {
            reply = Refusal(404, protocol::kNotFound, "no such address or method");
            outcome = "failed rc=nf";
        } else if (r.method != "GET") {
            reply = Refusal(405, protocol::kNotFound, "no such address or method");
            reply.allow = "GET";
            outcome = "failed rc=nf";
        } else {
            query = RequestText::ParseQuery(RequestText::QueryOf(r.target));
            LeaderboardService::Answer answer = service->Handle(query);
            reply.body = std::move(answer.body);
            outcome = answer.ok ? "ok" : "failed rc=" + answer.code;
        }
        std::string_view path = r.target.substr(0, r.target.find('?'));
        Log(RequestText::ForLog(r.method, 16) + " " + RequestText::ForLog(path, 64) +
            " f=" + LogWord(query, protocol::kFunction) + " cpid=" + LogWord(query, protocol::kChannel) +
            " os=" + LogWord(query, protocol::kOs) + " from " + r.peer + " -> " +
            std::to_string(reply.status) + " " + outcome);
        return reply;
    }

    void Accept() {
        net->acceptor.async_accept(
            asio::make_strand(net->io), [this](const error_code& ec, tcp::socket socket) {
                Network& n = *net;
                if (n.stopping.load() || !n.acceptor.is_open()) return;
                if (ec) {
                    if (!OutOfSockets(ec)) return Accept();
                    // Out of file descriptors: make room by dropping the quietest waiting client,
                    // and try again shortly rather than spinning on the same error.
                    auto now = std::chrono::steady_clock::now();
                    if (now - n.lastSocketWarning > std::chrono::seconds(10)) {
                        n.lastSocketWarning = now;
                        Log("out of sockets (" + ec.message() + "); closing the quietest connection");
                    }
                    n.connections.CloseQuietest();
                    n.retry.expires_after(std::chrono::milliseconds(5));
                    n.retry.async_wait([this](const error_code& e) {
                        if (!e) Accept();
                    });
                    return;
                }
                std::make_shared<HttpConnection>(std::move(socket), n.context)->Start();
                Accept();
            });
    }

    bool Listen(std::string* why) {
        const ServerOptions& o = options;
        error_code ec;
        tcp::resolver resolver(net->io);
        auto endpoints = resolver.resolve(o.host, std::to_string(o.port), tcp::resolver::passive, ec);
        if (ec || endpoints.empty()) {
            *why = "cannot resolve " + o.host + ": " + ec.message();
            return false;
        }
        tcp::endpoint endpoint = endpoints.begin()->endpoint();
        auto& a = net->acceptor;
        // SO_REUSEADDR only: a second server on the same port must fail to start rather than
        // split the players between two databases.
        if (!ec) a.open(endpoint.protocol(), ec);
        if (!ec) a.set_option(tcp::acceptor::reuse_address(true), ec);
        if (!ec) a.bind(endpoint, ec);
        if (!ec) a.listen(asio::socket_base::max_listen_connections, ec);
        if (ec) {
            *why = "cannot listen on " + o.host + ":" + std::to_string(o.port) + ": " + ec.message();
            return false;
        }
        port = a.local_endpoint().port();
        return true;
    }
};

LeaderboardServer::LeaderboardServer(ServerOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
    if (!impl_->options.log) impl_->stderrLog = std::make_unique<LogWriter>();
}

LeaderboardServer::~LeaderboardServer() {
    // Destroying a std::thread that is still joinable would end the process.
    Stop();
}

bool LeaderboardServer::Start(std::string* error) {
    auto refuse = [&](const std::string& why) {
        if (error) *error = why;
        impl_->net.reset();
        impl_->service.reset();
        impl_->store.reset();
        return false;
    };
    if (impl_->net) return refuse("the server is already running");
    const ServerOptions& o = impl_->options;
    if (o.port < 0 || o.port > 65535) return refuse("the port must be from 0 to 65535");
    std::string why;
    impl_->store = LeaderboardStore::Open(
        o.databasePath, [this](const std::string& line) { impl_->Log(line); }, &why, o.databaseWaitSeconds);
    if (!impl_->store) return refuse(why);
    impl_->service = std::make_unique<LeaderboardService>(*impl_->store);

    // A request holds its network thread while the store works. SQLite answers in microseconds;
    // a PostgreSQL commit waits for the database's disk, so more requests are kept in flight
    // there (the database then syncs many commits at once), one pooled connection each.
    int threads = o.threads;
    if (threads <= 0) {
        threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 2, 8);
        if (LeaderboardStore::IsPostgres(o.databasePath)) threads = PostgresStore::kMaxConnections;
    }
    // Keep room below the open-file limit for the database, the log and the listening socket.
    size_t maxWaiting = o.maxWaitingConnections;
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY)
        maxWaiting = std::min<size_t>(maxWaiting, files.rlim_cur > 96 ? files.rlim_cur - 64 : 32);
    impl_->net = std::make_unique<Network>(maxWaiting, threads);
    Network& n = *impl_->net;
    HttpConnection::Context& c = n.context;
    c.maxHeaderBytes = std::max<size_t>(o.maxHeaderBytes, o.maxTargetBytes + 64);
    c.maxBodyBytes = o.maxBodyBytes;
    c.idleTime = Seconds(o.keepAliveSeconds);
    c.requestTime = Seconds(o.requestSeconds);
    c.writeTime = Seconds(o.writeSeconds);
    c.serve = [impl = impl_.get()](const HttpConnection::Request& r) { return impl->Serve(r); };
    c.log = [impl = impl_.get()](const std::string& line) { impl->Log(line); };
    c.connections = &n.connections;
    c.stopping = &n.stopping;
    if (!impl_->Listen(&why)) return refuse(why);
    impl_->Accept();
    for (int i = 0; i < threads; ++i) n.threads.emplace_back([&io = n.io] { io.run(); });
    impl_->Log("listening on " + url() + " (database " + LeaderboardStore::Describe(o.databasePath) + ")");
    return true;
}

void LeaderboardServer::Stop() {
    if (!impl_->net) return;
    Network& n = *impl_->net;
    n.stopping = true;
    std::promise<void> closed;
    asio::post(n.acceptor.get_executor(), [&n, &closed] {
        error_code ignored;
        n.acceptor.close(ignored);
        n.retry.cancel();
        closed.set_value();
    });
    closed.get_future().wait();
    for (auto& connection : n.connections.All()) connection->Shutdown();
    // Answers being sent get a moment to finish; a client that does not take its answer is cut.
    auto until = std::chrono::steady_clock::now() + Seconds(impl_->options.stopSeconds);
    while (n.connections.size() > 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    n.io.stop();
    for (auto& t : n.threads) t.join();
    impl_->net.reset();
    impl_->service.reset();
    impl_->store.reset();
    impl_->Log("stopped");
    impl_->port = 0;
}

bool LeaderboardServer::running() const {
    return impl_->net != nullptr;
}

int LeaderboardServer::port() const {
    return impl_->port;
}

size_t LeaderboardServer::openConnections() const {
    return impl_->net ? impl_->net->connections.size() : 0;
}

std::string LeaderboardServer::url() const {
    const std::string& h = impl_->options.host;
    // A host with a colon is an IPv6 literal; the brackets keep its colons apart from the one
    // before the port.
    std::string host = h.find(':') != std::string::npos ? "[" + h + "]" : h;
    return "http://" + host + ":" + std::to_string(impl_->port) + "/";
}

}  // namespace leaderboard
