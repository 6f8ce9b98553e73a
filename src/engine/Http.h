#pragma once
// The web client: GET and JSON POST requests that run in the background and end on the main
// thread. Nothing happens between polls; `Http::Poll()` is called once per frame by the loop and
// runs every callback whose request has ended, so game code never sees another thread.
//
//   auto request = Http::Get(url);
//   co_await Http::Wait(request);           // inside a routine
//   if (request->response().ok) Use(request->response().body);
//
// A request whose address is empty or malformed fails at the next poll, never inside the call.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/HttpRequest.h"
#include "engine/Routine.h"

namespace engine {

class Http {
  public:
    // Answers longer than this fail with HttpError::TooLarge (1 MiB).
    static constexpr size_t kMaxAnswerBytes = size_t{1} << 20;
    // Seconds a request may take when the setting "HttpTimeoutSeconds" is absent or unusable.
    static constexpr float kDefaultTimeoutSeconds = 15.f;

    // Starts a GET request; `onDone` runs from a later Poll.
    static std::shared_ptr<HttpRequest> Get(const std::string& url, HttpRequest::Callback onDone = {});
    // Starts a POST request with `json` as its body (Content-Type: application/json).
    static std::shared_ptr<HttpRequest> PostJson(const std::string& url, const std::string& json,
                                                 HttpRequest::Callback onDone = {});

    // Advances every transfer without blocking and runs the callbacks of those that ended.
    static void Poll();
    // An awaitable for routines that resumes once the request has ended.
    static WaitUntil Wait(std::shared_ptr<HttpRequest> request);
    // Requests started and not yet ended (the failed-at-once ones included).
    static int PendingCount();
    // Cancels every request without running callbacks (scene teardown, tests).
    static void CancelAll();
    // Cancels everything and releases the transfer library (at exit).
    static void Shutdown();

    // Seconds a request may take: the setting "HttpTimeoutSeconds", 15 by default.
    static float TimeoutSeconds();
    // The leaderboard service's base address: the one given by SetLeaderboardUrl (the
    // `--leaderboard-url` option), else the setting "LeaderboardUrl"; empty as shipped.
    static std::string LeaderboardUrl();
    // Overrides the leaderboard address for this run (not saved); "" returns to the setting.
    static void SetLeaderboardUrl(std::string url);

    // Whether `url` is an http or https address with a host; `why` gets the reason when not.
    static bool CheckAddress(const std::string& url, std::string* why = nullptr);
    // Percent-encodes everything but letters, digits and "-._~", for query values.
    static std::string EscapeQueryValue(std::string_view text);
};

}  // namespace engine
