#pragma once
// One client connection of the leaderboard server, served without a thread of its own: the
// request is read as it arrives, parsed, handed to the server, and the answer sent in one write.
// A connection is closed when its client stays quiet between requests for longer than the idle
// time, takes longer than the request time to send a whole request, or does not take its answer
// within the write time. Every handler runs on the connection's strand.

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "server/ConnectionList.h"

namespace leaderboard {

class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
  public:
    using Clock = std::chrono::steady_clock;

    // A request as the server sees it.
    struct Request {
        // The method and target as sent (anything, when the request is malformed).
        std::string_view method;
        std::string_view target;
        // The client's address.
        const std::string& peer;
        // 0 for a whole, well-formed request; otherwise the status it is refused with: 400
        // malformed, 413 body too large, 431 header too large.
        int refusal = 0;
        // Why it was refused, in the parser's words.
        std::string_view why;
    };
    // The answer: a status and a JSON body; `allow` fills the Allow header when not empty.
    struct Reply {
        int status = 200;
        std::string body;
        std::string allow;
    };

    // What every connection of a server shares.
    struct Context {
        size_t maxHeaderBytes = 8192;
        size_t maxBodyBytes = 4096;
        Clock::duration idleTime = std::chrono::seconds(2);
        Clock::duration requestTime = std::chrono::seconds(5);
        Clock::duration writeTime = std::chrono::seconds(5);
        // Serves one request (also the refused ones, for their answer and log line).
        std::function<Reply(const Request&)> serve;
        std::function<void(const std::string&)> log;
        ConnectionList* connections = nullptr;
        std::atomic<bool>* stopping = nullptr;
    };

    HttpConnection(boost::asio::ip::tcp::socket socket, const Context& context);
    ~HttpConnection();
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    // Starts reading the first request.
    void Start();
    // Closes the connection from any thread.
    void CloseSoon();
    // Server stop, from any thread: closes the connection at once, or right after the answer
    // it is sending.
    void Shutdown();
    // The connection's place in the server's list (read and written by the list only).
    ConnectionList::Slot& slot() { return slot_; }

  private:
    void Begin();
    void Read();
    void OnRead(const boost::system::error_code& ec, size_t bytes);
    void Parse();
    void Serve();
    void Refuse(const boost::system::error_code& ec);
    void Send(Reply reply, unsigned version);
    void OnSent(const boost::system::error_code& ec);
    void Linger();
    void NewParser();
    void SetDeadline(Clock::time_point deadline);
    void OnTimer(const boost::system::error_code& ec);
    void Close();

    boost::asio::ip::tcp::socket socket_;
    boost::asio::steady_timer timer_;
    const Context& context_;
    ConnectionList::Slot slot_;
    std::string peer_;
    boost::beast::flat_buffer buffer_;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser_;
    boost::beast::http::response<boost::beast::http::string_body> response_;
    Clock::time_point deadline_;
    // A request has begun to arrive (its time counts from its first byte).
    bool receiving_ = false;
    // Between a whole request and the end of its answer.
    bool serving_ = false;
    bool keepAlive_ = true;
    bool lingering_ = false;
    bool closed_ = false;
    size_t drained_ = 0;
    char drain_[4096];
};

}  // namespace leaderboard
