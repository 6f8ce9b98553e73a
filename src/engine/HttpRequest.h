#pragma once
// One web request and its outcome. Http creates them; the caller keeps the handle to check
// `IsDone()` from a routine, to read the answer, or to cancel.

#include <functional>
#include <string>

namespace engine {

// Why a request failed.
enum class HttpError {
    // The request succeeded.
    None,
    // Empty or malformed address; nothing was sent.
    BadAddress,
    // No usable HTTP answer: refused, reset, not HTTP at all, ...
    Transport,
    // No complete answer within the timeout.
    Timeout,
    // The answer is larger than Http::kMaxAnswerBytes.
    TooLarge,
    // The server answered with a status outside 200–299.
    Status,
    // Cancelled by the caller or at shutdown; no callback runs.
    Cancelled,
};

// Short stable text of an error: "ok", "bad_address", "transport", "timeout", "too_large",
// "http_status" or "cancelled".
const char* HttpErrorCode(HttpError error);

// What a finished request brought back.
struct HttpResponse {
    // True for a complete answer with a 2xx status.
    bool ok = false;
    // The HTTP status, 0 when no answer came.
    long status = 0;
    // The answer body as received (also kept for error statuses).
    std::string body;
    HttpError error = HttpError::None;
    // What went wrong, for logs; never holds the request's query text.
    std::string message;
};

class HttpRequest {
  public:
    enum class Method { Get, Post };
    // Runs once on the main thread, from Http::Poll, when the request ends (not when cancelled).
    using Callback = std::function<void(const HttpResponse&)>;

    HttpRequest(Method method, Callback onDone) : method_(method), onDone_(std::move(onDone)) {}
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // True once the request has ended, in success, failure or cancellation.
    bool IsDone() const { return done_; }
    // The outcome; meaningful once IsDone().
    const HttpResponse& response() const { return response_; }
    Method method() const { return method_; }
    // Stops waiting for the answer: the callback will not run and the transfer is dropped at the
    // next poll. Safe to call at any time, also from a callback.
    void Cancel();
    bool IsCancelled() const { return cancelled_; }

  private:
    friend struct HttpTransfers;

    Method method_;
    Callback onDone_;
    HttpResponse response_;
    bool done_ = false;
    bool cancelled_ = false;
};

}  // namespace engine
