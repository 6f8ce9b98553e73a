/*
 * Runs an HTTP listener around LeaderboardService. Start opens the store, builds the service on
 * it, configures the HTTP server and gives its listen loop to a thread; Stop joins that thread and
 * then takes the three down in reverse order. A request meets the length check first and then the
 * GET handler, while the error and exception handlers supply a JSON body for what goes wrong on
 * the way. SetAnswer leaves a short outcome in a thread-local string, which LogRequest takes up
 * for the log line.
 */
#include "server/LeaderboardServer.h"

#include <httplib.h>

#include <cctype>
#include <chrono>
#include <ctime>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "server/LeaderboardService.h"
#include "server/LeaderboardStore.h"
#include "server/Protocol.h"

namespace leaderboard {
namespace {

// gmtime_r fills a local struct instead of the shared buffer of gmtime, and the stamp is in UTC,
// hence the Z.
void LogToStderr(const std::string& line) {
    auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &tm);
    std::cerr << stamp << ' ' << line << '\n' << std::flush;
}

// A parameter for the log line: short words only, anything else shows as "?".
std::string LogWord(const httplib::Request& req, const char* key) {
    // A dash marks an absent parameter, so the log tells it from one sent empty, which shows as
    // "?".
    if (!req.has_param(key)) return "-";
    std::string v = req.get_param_value(key);
    if (v.empty() || v.size() > 16) return "?";
    for (char c : v)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return "?";
    return v;
}

// The path (never the query) for the log line, clipped and with odd bytes masked.
std::string LogPath(const std::string& path) {
    std::string out;
    // Bytes from 0x80 up fail one of the two bounds whether char is signed or not. A space is
    // masked too, which keeps the path a single word in the line.
    for (char c : path.substr(0, 64)) out += (c > 0x20 && c < 0x7f) ? c : '?';
    if (path.size() > 64) out += "...";
    return out.empty() ? "-" : out;
}

// Returns the protocol constants themselves, because the error handler compares the pointer with
// them to choose its message.
const char* CodeForStatus(int status) {
    if (status == 404 || status == 405) return protocol::kNotFound;
    if (status == 413 || status == 414 || status == 431) return protocol::kTooLarge;
    return protocol::kServerError;
}

}  // namespace

// The order of the members matters: they are destroyed from the last to the first, so http, whose
// handlers call the service, goes before service, and service goes before the store it was built
// on.
struct LeaderboardServer::Impl {
    ServerOptions options;
    std::mutex logMutex;
    std::unique_ptr<LeaderboardStore> store;
    std::unique_ptr<LeaderboardService> service;
    std::unique_ptr<httplib::Server> http;
    std::thread listener;
    int port = 0;

    void Log(const std::string& line) {
        // The lock also covers the options.log callback, so lines from several workers reach it
        // one at a time. The callback must not log through this server again, as its thread
        // already holds the mutex.
        std::lock_guard lock(logMutex);
        if (options.log)
            options.log(line);
        else
            LogToStderr(line);
    }

    // The logger sees the body after compression, so each handler notes its outcome first; a
    // request is served start to end on one worker thread.
    static std::string& PendingOutcome() {
        // One string per thread keeps requests served at the same time apart. It outlives the
        // request, so LogRequest has to clear it.
        thread_local std::string outcome;
        return outcome;
    }

    static std::string OutcomeOf(const std::string& body) {
        std::string outcome = "-";
        // With exceptions turned off, a body that is not JSON gives a discarded value; that is no
        // object, so the outcome stays "-".
        auto answer = nlohmann::json::parse(body, nullptr, false);
        if (answer.is_object() && answer.contains(protocol::kResult)) {
            // The protocol carries the result as a string, not as a JSON boolean. A failed answer
            // with the code "x" is logged as "failed rc=x".
            bool ok = answer[protocol::kResult] == "true";
            outcome = ok ? "ok" : "failed";
            if (!ok && answer.contains(protocol::kCode) && answer[protocol::kCode].is_string())
                outcome += " rc=" + answer[protocol::kCode].get<std::string>();
        }
        return outcome;
    }

    static void SetAnswer(httplib::Response& res, const std::string& body) {
        PendingOutcome() = OutcomeOf(body);
        res.set_content(body, "application/json");
    }

    void LogRequest(const httplib::Request& req, const httplib::Response& res) {
        // An empty string means that no handler noted an outcome, and the body is then read
        // instead.
        std::string outcome = PendingOutcome().empty() ? OutcomeOf(res.body) : PendingOutcome();
        // Without this, a later request on the same thread could be logged with this one's
        // outcome.
        PendingOutcome().clear();
        Log(req.method + " " + LogPath(req.path) + " f=" + LogWord(req, protocol::kFunction) +
            " cpid=" + LogWord(req, protocol::kChannel) + " os=" + LogWord(req, protocol::kOs) + " from " +
            req.remote_addr + " -> " + std::to_string(res.status) + " " + outcome);
    }

    // Builds a new server for each Start, since Stop discards the old one. The handlers capture
    // `this`, so Impl has to outlive the listener thread.
    void Configure() {
        http = std::make_unique<httplib::Server>();
        // The library's default also sets SO_REUSEPORT, which would let a second server share
        // the port (and split the players between two databases) instead of failing to start.
        http->set_socket_options([](socket_t sock) {
            int yes = 1;
            // Lets a restarted server bind the port while connections of the previous run are
            // still in TIME_WAIT.
            setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        http->set_payload_max_length(options.maxBodyBytes);
        http->set_keep_alive_timeout(options.keepAliveSeconds);
        http->set_read_timeout(5, 0);
        http->set_write_timeout(5, 0);
        http->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
            // Unhandled sends the request on to normal routing, Handled ends it here. With the
            // default limit a target of 2048 bytes passes and one of 2049 gets 414.
            if (req.target.size() <= options.maxTargetBytes)
                return httplib::Server::HandlerResponse::Unhandled;
            res.status = 414;
            SetAnswer(res, LeaderboardService::ErrorBody(protocol::kTooLarge, "request too large"));
            return httplib::Server::HandlerResponse::Handled;
        });
        http->Get("/", [this](const httplib::Request& req, httplib::Response& res) {
            // A refusal by the service is reported in the body alone; the HTTP status is not
            // changed for it.
            auto answer = service->Handle(req.params);
            SetAnswer(res, answer.body);
        });
        http->set_error_handler([](const httplib::Request&, httplib::Response& res) {
            // Keeps a body that is already set, such as the 414 answer or the one from the
            // exception handler.
            if (!res.body.empty()) return;
            const char* code = CodeForStatus(res.status);
            std::string message = code == protocol::kNotFound   ? "no such address or method"
                                  : code == protocol::kTooLarge ? "request too large"
                                                                : "server error";
            SetAnswer(res, LeaderboardService::ErrorBody(code, message));
        });
        http->set_exception_handler(
            [this](const httplib::Request&, httplib::Response& res, std::exception_ptr ep) {
                // Stays as it is for exceptions not derived from std::exception. The text goes to
                // the log only; the client gets a fixed message.
                std::string what = "unknown exception";
                try {
                    if (ep) std::rethrow_exception(ep);
                } catch (const std::exception& e) {
                    what = e.what();
                } catch (...) {
                }
                Log("request failed: " + what);
                res.status = 500;
                SetAnswer(res, LeaderboardService::ErrorBody(protocol::kServerError, "server error"));
            });
        http->set_logger(
            [this](const httplib::Request& req, const httplib::Response& res) { LogRequest(req, res); });
    }
};

LeaderboardServer::LeaderboardServer(ServerOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
}

LeaderboardServer::~LeaderboardServer() {
    // Destroying a std::thread that is still joinable would end the process.
    Stop();
}

bool LeaderboardServer::Start(std::string* error) {
    auto refuse = [&](const std::string& why) {
        if (error) *error = why;
        impl_->http.reset();
        impl_->service.reset();
        impl_->store.reset();
        return false;
    };
    if (impl_->listener.joinable()) return refuse("the server is already running");
    const ServerOptions& o = impl_->options;
    if (o.port < 0 || o.port > 65535) return refuse("the port must be from 0 to 65535");
    std::string why;
    impl_->store = LeaderboardStore::Open(
        o.databasePath, [this](const std::string& line) { impl_->Log(line); }, &why);
    if (!impl_->store) return refuse(why);
    impl_->service = std::make_unique<LeaderboardService>(*impl_->store);
    impl_->Configure();
    // bind_to_any_port returns the chosen port, and a failed bind_to_port is turned into -1, so
    // one test below covers both ways.
    int port = o.port;
    if (port == 0)
        port = impl_->http->bind_to_any_port(o.host);
    else if (!impl_->http->bind_to_port(o.host, port))
        port = -1;
    if (port <= 0) return refuse("cannot listen on " + o.host + ":" + std::to_string(o.port));
    // Set before the log line below, because url() reads it; for a requested port of 0 this is the
    // chosen one.
    impl_->port = port;
    // The thread borrows a raw pointer while impl_ keeps ownership, so http may be reset only
    // after the join. The port is already bound here, which lets Start report a bind failure to
    // its caller.
    impl_->listener = std::thread([http = impl_->http.get()] { http->listen_after_bind(); });
    // Stop() only works once the listen loop runs; wait for it so that a quick Stop never hangs.
    for (int i = 0; i < 5000 && !impl_->http->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    impl_->Log("listening on " + url() + " (database " + o.databasePath + ")");
    return true;
}

void LeaderboardServer::Stop() {
    // Makes Stop harmless before Start and when repeated, as when the destructor follows an
    // explicit Stop.
    if (!impl_->listener.joinable()) return;
    impl_->http->stop();
    // The listen loop returns after its workers have finished, so past this point no request uses
    // the service or the store.
    impl_->listener.join();
    impl_->http.reset();
    impl_->service.reset();
    impl_->store.reset();
    impl_->Log("stopped");
    impl_->port = 0;
}

bool LeaderboardServer::running() const {
    // True from the creation of the thread in Start until Stop joins it.
    return impl_->listener.joinable();
}

int LeaderboardServer::port() const {
    return impl_->port;
}

std::string LeaderboardServer::url() const {
    const std::string& h = impl_->options.host;
    // A host with a colon is an IPv6 literal; the brackets keep its colons apart from the one
    // before the port.
    std::string host = h.find(':') != std::string::npos ? "[" + h + "]" : h;
    return "http://" + host + ":" + std::to_string(impl_->port) + "/";
}

}  // namespace leaderboard
