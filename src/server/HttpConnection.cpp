#include "server/HttpConnection.h"

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/write.hpp>

namespace leaderboard {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::system::error_code;

namespace {

// Bytes read from the socket at a time.
constexpr size_t kReadChunk = 4096;
// What a refused client may still send before the connection closes, and for how long.
constexpr size_t kMaxLingerBytes = 64 * 1024;
constexpr auto kLingerTime = std::chrono::milliseconds(500);

}  // namespace

HttpConnection::HttpConnection(asio::ip::tcp::socket socket, const Context& context)
    : socket_(std::move(socket)),
      timer_(socket_.get_executor()),
      context_(context),
      // Room for a whole header, a body and the start of a pipelined request behind them.
      buffer_(context.maxHeaderBytes + context.maxBodyBytes + kReadChunk) {
    error_code ec;
    auto remote = socket_.remote_endpoint(ec);
    peer_ = ec ? std::string("?") : remote.address().to_string();
    // Each answer goes out in one write; without this the second answer on a kept-alive
    // connection would wait for the client's delayed acknowledgement.
    socket_.set_option(asio::ip::tcp::no_delay(true), ec);
}

HttpConnection::~HttpConnection() {
    context_.connections->Remove(slot_);
}

void HttpConnection::Start() {
    // On the connection's strand, like everything else it does: the list may close it at once.
    asio::post(socket_.get_executor(), [self = shared_from_this()] { self->Begin(); });
}

void HttpConnection::Begin() {
    if (context_.stopping->load()) return Close();
    NewParser();
    SetDeadline(Clock::now() + context_.idleTime);
    context_.connections->Touch(shared_from_this(), slot_, true);
    Read();
}

void HttpConnection::CloseSoon() {
    asio::post(socket_.get_executor(), [self = shared_from_this()] { self->Close(); });
}

void HttpConnection::Shutdown() {
    asio::post(socket_.get_executor(), [self = shared_from_this()] {
        if (self->serving_)
            self->keepAlive_ = false;
        else
            self->Close();
    });
}

void HttpConnection::NewParser() {
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(context_.maxHeaderBytes));
    parser_->body_limit(context_.maxBodyBytes);
    parser_->eager(true);
}

void HttpConnection::Read() {
    size_t room = std::min(kReadChunk, buffer_.max_size() - buffer_.size());
    if (room == 0) return Refuse(http::error::header_limit);
    socket_.async_read_some(
        buffer_.prepare(room),
        [self = shared_from_this()](const error_code& ec, size_t n) { self->OnRead(ec, n); });
}

void HttpConnection::OnRead(const error_code& ec, size_t bytes) {
    if (closed_) return;
    if (ec) return Close();
    buffer_.commit(bytes);
    if (!receiving_) {
        receiving_ = true;
        SetDeadline(Clock::now() + context_.requestTime);
    }
    context_.connections->Touch(shared_from_this(), slot_, true);
    Parse();
}

void HttpConnection::Parse() {
    while (buffer_.size() > 0 && !parser_->is_done()) {
        error_code ec;
        size_t used = parser_->put(buffer_.data(), ec);
        buffer_.consume(used);
        if (ec == http::error::need_more) break;
        if (ec) return Refuse(ec);
        if (used == 0) break;
    }
    if (parser_->is_done()) return Serve();
    Read();
}

void HttpConnection::Serve() {
    receiving_ = false;
    serving_ = true;
    context_.connections->Touch(shared_from_this(), slot_, false);
    const auto& req = parser_->get();
    keepAlive_ = req.keep_alive() && !context_.stopping->load();
    Reply reply = context_.serve(Request{req.method_string(), req.target(), peer_, 0, {}});
    Send(std::move(reply), req.version());
}

void HttpConnection::Refuse(const error_code& ec) {
    receiving_ = false;
    serving_ = true;
    keepAlive_ = false;
    lingering_ = true;
    context_.connections->Touch(shared_from_this(), slot_, false);
    int status = ec == http::error::header_limit ? 431 : ec == http::error::body_limit ? 413 : 400;
    std::string_view method;
    std::string_view target;
    unsigned version = 11;
    if (parser_->is_header_done()) {
        method = parser_->get().method_string();
        target = parser_->get().target();
        version = parser_->get().version();
    } else {
        // The request line as far as it came: its first word stands for the method in the log.
        std::string_view raw(static_cast<const char*>(buffer_.data().data()), buffer_.size());
        method = raw.substr(0, std::min(raw.find_first_of(" \r\n"), size_t{64}));
    }
    std::string why = ec.message();
    Reply reply = context_.serve(Request{method, target, peer_, status, why});
    Send(std::move(reply), version);
}

void HttpConnection::Send(Reply reply, unsigned version) {
    response_ = {};
    response_.version(version >= 11 ? 11 : 10);
    response_.result(static_cast<unsigned>(reply.status));
    response_.set(http::field::content_type, "application/json");
    if (!reply.allow.empty()) response_.set(http::field::allow, reply.allow);
    response_.keep_alive(keepAlive_);
    response_.body() = std::move(reply.body);
    response_.prepare_payload();
    SetDeadline(Clock::now() + context_.writeTime);
    // Waiting again: on the client, to take its answer.
    context_.connections->Touch(shared_from_this(), slot_, true);
    http::async_write(socket_, response_,
                      [self = shared_from_this()](const error_code& ec, size_t) { self->OnSent(ec); });
}

void HttpConnection::OnSent(const error_code& ec) {
    if (closed_) return;
    serving_ = false;
    if (ec) return Close();
    if (lingering_) return Linger();
    if (!keepAlive_ || context_.stopping->load()) return Close();
    NewParser();
    SetDeadline(Clock::now() + context_.idleTime);
    context_.connections->Touch(shared_from_this(), slot_, true);
    // A pipelining client may already have sent its next request.
    if (buffer_.size() > 0) {
        receiving_ = true;
        SetDeadline(Clock::now() + context_.requestTime);
        return Parse();
    }
    Read();
}

// After refusing a request, the rest of what the client sends is read and dropped for a moment,
// so that closing does not reset the connection before the client has read the refusal.
void HttpConnection::Linger() {
    error_code ignored;
    socket_.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    if (drained_ == 0) SetDeadline(Clock::now() + kLingerTime);
    socket_.async_read_some(asio::buffer(drain_),
                            [self = shared_from_this()](const error_code& ec, size_t n) {
                                if (self->closed_) return;
                                self->drained_ += n;
                                if (ec || self->drained_ > kMaxLingerBytes || self->context_.stopping->load())
                                    return self->Close();
                                self->Linger();
                            });
}

void HttpConnection::SetDeadline(Clock::time_point deadline) {
    deadline_ = deadline;
    timer_.expires_at(deadline);
    timer_.async_wait([self = shared_from_this()](const error_code& ec) { self->OnTimer(ec); });
}

void HttpConnection::OnTimer(const error_code& ec) {
    // A wait that an earlier deadline started may still end here after the deadline moved.
    if (ec == asio::error::operation_aborted || closed_ || Clock::now() < deadline_) return;
    if (receiving_ && context_.log)
        context_.log(
            "closed a connection from " + peer_ + ": no whole request within " +
            std::to_string(
                std::chrono::duration_cast<std::chrono::milliseconds>(context_.requestTime).count()) +
            " ms");
    Close();
}

void HttpConnection::Close() {
    if (closed_) return;
    closed_ = true;
    context_.connections->Remove(slot_);
    timer_.cancel();
    error_code ignored;
    socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
}

}  // namespace leaderboard
