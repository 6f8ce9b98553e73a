/*
 * Runs HTTP GET and JSON POST requests in the background of a frame loop, using libcurl's multi
 * interface. Starting a request checks the address, builds a transfer and returns at once; polling
 * then moves the bytes, turns finished transfers into responses and runs the callbacks. Requests
 * that cannot be sent wait in a list for the next poll, so their callers hear of it in the same
 * way. All state sits in one shared object without a lock, so calls have to come from one thread.
 * Shutdown cancels what is left and unloads the library, and a later request loads it again.
 */
#include "engine/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <vector>

#include "engine/Log.h"
#include "engine/Settings.h"

namespace engine {

// Every request in flight, driven by libcurl's multi interface from Http::Poll.
struct HttpTransfers {
    // Held by unique_ptr because libcurl keeps raw pointers to the struct and its error buffer:
    // the address must not change when `active` grows or erases. There is no destructor that frees
    // the handles, so Release has to run before a Transfer is dropped.
    struct Transfer {
        std::shared_ptr<HttpRequest> request;
        CURL* easy = nullptr;
        // libcurl does not copy this list, so it must outlive the easy handle that uses it.
        curl_slist* headers = nullptr;
        // "host:port", for log lines; the query never goes to the log.
        std::string where;
        std::string body;
        // Set by OnData, because libcurl reports the abort as a plain write error that does not
        // give the reason.
        bool tooLarge = false;
        // The limit this transfer started with; the setting may have changed by the time the error
        // message is written.
        float timeoutSeconds = 0.f;
        char errorText[CURL_ERROR_SIZE] = {};
    };

    CURLM* multi = nullptr;
    bool libraryReady = false;
    // True while Poll is on the stack, callbacks included.
    bool polling = false;
    std::vector<std::unique_ptr<Transfer>> active;
    // Requests refused before sending; they wait here so that no callback runs inside Start.
    std::vector<std::shared_ptr<HttpRequest>> failedAtOnce;
    // Requests whose callbacks the current poll is about to run.
    std::vector<std::shared_ptr<HttpRequest>> firing;
    std::string leaderboardOverride;
    bool hasLeaderboardOverride = false;
    bool warnedBadTimeout = false;

    static HttpTransfers& Get() {
        // Never destroyed: libcurl and its TLS library have their own exit handlers, and the
        // handles stay reachable for the leak checker until Shutdown releases them.
        static HttpTransfers* transfers = new HttpTransfers;
        return *transfers;
    }

    // Loads the library on first need and is cheap to call again. Shutdown resets both fields, so
    // the next request goes through the whole set-up once more.
    bool EnsureReady() {
        if (!libraryReady) {
            if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return false;
            libraryReady = true;
        }
        if (!multi) multi = curl_multi_init();
        return multi != nullptr;
    }

    // Stores the response before the done flag, so a request that reads as done has its answer in
    // place.
    static void Finish(HttpRequest& r, HttpResponse response) {
        r.response_ = std::move(response);
        r.done_ = true;
    }

    // Fills in the response but leaves `done_` unset; the next Poll sets it just before the
    // callbacks run.
    void FailAtOnce(const std::shared_ptr<HttpRequest>& r, HttpError error, std::string message) {
        r->response_.error = error;
        r->response_.message = std::move(message);
        Log::Info(std::string("http: request not sent (") + HttpErrorCode(error) +
                  "): " + r->response_.message);
        failedAtOnce.push_back(r);
    }

    // Gives "?" when the address cannot be parsed. The default port is filled in, so an https
    // address on host h with no port is logged as h:443.
    static std::string WhereOf(const std::string& url) {
        std::string where = "?";
        CURLU* u = curl_url();
        if (!u) return where;
        char* host = nullptr;
        char* port = nullptr;
        if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
            curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
            where = host;
            if (curl_url_get(u, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK)
                where += std::string(":") + port;
        }
        curl_free(host);
        curl_free(port);
        curl_url_cleanup(u);
        return where;
    }

    // libcurl's write callback. Returning a count other than `n` makes libcurl abort. The size is
    // tested before appending, so `body` never grows past the limit, while an answer of exactly
    // kMaxAnswerBytes still passes.
    static size_t OnData(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        size_t n = size * count;
        if (t->body.size() + n > Http::kMaxAnswerBytes) {
            t->tooLarge = true;
            return 0;  // aborts the transfer
        }
        t->body.append(data, n);
        return n;
    }

    // Returns a request in every case, never null; failures show up in its response after the next
    // Poll.
    std::shared_ptr<HttpRequest> Start(HttpRequest::Method method, const std::string& url,
                                       const std::string& json, HttpRequest::Callback onDone) {
        auto request = std::make_shared<HttpRequest>(method, std::move(onDone));
        std::string why;
        if (!Http::CheckAddress(url, &why)) {
            FailAtOnce(request, HttpError::BadAddress, why);
            return request;
        }
        if (!EnsureReady()) {
            FailAtOnce(request, HttpError::Transport, "the web client could not start");
            return request;
        }
        auto t = std::make_unique<Transfer>();
        t->request = request;
        t->where = WhereOf(url);
        t->timeoutSeconds = Http::TimeoutSeconds();
        t->easy = curl_easy_init();
        if (!t->easy) {
            FailAtOnce(request, HttpError::Transport, "the web client could not start");
            return request;
        }
        CURL* e = t->easy;
        curl_easy_setopt(e, CURLOPT_URL, url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // Stops libcurl from using signals for name lookup timeouts, which misbehave in a program
        // with several threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpTransfers::OnData);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        // The total limit includes the time spent connecting, so a slow connection can use up the
        // whole allowance: 2.5 s becomes 2500 ms for both.
        auto timeoutMs = static_cast<long>(std::lround(t->timeoutSeconds * 1000.f));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
        // Refuses early when the server announces a larger size; OnData catches answers that
        // announce none.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(Http::kMaxAnswerBytes));
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(e, CURLOPT_USERAGENT, "MechaRally/" MR_VERSION);
        // Traffic to this machine never goes through a proxy from the environment.
        curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        if (method == HttpRequest::Method::Post) {
            t->headers = curl_slist_append(t->headers, "Content-Type: application/json");
            // No "100 continue" round trip for larger bodies.
            t->headers = curl_slist_append(t->headers, "Expect:");
            curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
            // The size has to be set before the copy below: libcurl copies that many bytes, and
            // without it would stop at the first zero byte. It must be a copy because `json`
            // belongs to the caller and is sent after Start returns.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(json.size()));
            curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, json.c_str());
        }
        if (curl_multi_add_handle(multi, e) != CURLM_OK) {
            Release(*t);
            FailAtOnce(request, HttpError::Transport, "the web client could not start the request");
            return request;
        }
        active.push_back(std::move(t));
        return request;
    }

    // The order matters: the handle leaves the multi handle, then is cleaned up, and then the
    // header list it pointed to is freed. Pointers are nulled, so a second call does nothing.
    void Release(Transfer& t) {
        if (t.easy) {
            if (multi) curl_multi_remove_handle(multi, t.easy);
            curl_easy_cleanup(t.easy);
            t.easy = nullptr;
        }
        curl_slist_free_all(t.headers);
        t.headers = nullptr;
    }

    // Must run before Release, since it reads the easy handle. An answer outside 200 to 299 is an
    // error but keeps its body, so a 404 gives "HTTP 404" along with the server's text; a broken
    // transfer drops what had arrived.
    HttpResponse Outcome(Transfer& t, CURLcode result) {
        HttpResponse r;
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        r.status = status;
        if (result == CURLE_OK) {
            r.body = std::move(t.body);
            if (status >= 200 && status < 300) {
                r.ok = true;
                return r;
            }
            r.error = HttpError::Status;
            r.message = "HTTP " + std::to_string(status);
            return r;
        }
        // The flag is tested first because OnData's abort arrives here as a write error, which
        // would otherwise end up as Transport.
        if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            r.error = HttpError::TooLarge;
            r.message = "answer over " + std::to_string(Http::kMaxAnswerBytes) + " bytes";
        } else if (result == CURLE_OPERATION_TIMEDOUT) {
            r.error = HttpError::Timeout;
            char seconds[32];
            // %g drops trailing zeros: 15 prints as "15" and 2.5 as "2.5".
            std::snprintf(seconds, sizeof seconds, "%g", static_cast<double>(t.timeoutSeconds));
            r.message = std::string("no complete answer within ") + seconds + " s";
        } else if (result == CURLE_URL_MALFORMAT) {
            r.error = HttpError::BadAddress;
            r.message = curl_easy_strerror(result);
        } else {
            r.error = HttpError::Transport;
            // The buffer holds more detail than the generic text, but libcurl may leave it empty.
            r.message = t.errorText[0] ? std::string(t.errorText) : std::string(curl_easy_strerror(result));
        }
        return r;
    }

    // Cancelled transfers are dropped first, so they yield no outcome and do not reach `ended`.
    void Step(std::vector<std::shared_ptr<HttpRequest>>& ended) {
        for (auto it = active.begin(); it != active.end();) {
            if ((*it)->request->cancelled_) {
                Release(**it);
                it = active.erase(it);
            } else {
                ++it;
            }
        }
        // Also covers the time before the first request, when `multi` is still null.
        if (active.empty()) return;
        int running = 0;
        // Does the work that is possible now without waiting for the network.
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = std::find_if(active.begin(), active.end(),
                                   [&](const auto& t) { return t->easy == msg->easy_handle; });
            if (it == active.end()) continue;
            Transfer& t = **it;
            // Reads `msg` before Release, because removing the handle makes the message invalid.
            HttpResponse r = Outcome(t, msg->data.result);
            if (!r.ok) {
                Log::Info(std::string("http: ") +
                          (t.request->method_ == HttpRequest::Method::Get ? "GET " : "POST ") + t.where +
                          " failed (" + HttpErrorCode(r.error) + "): " + r.message);
            }
            // A reference of its own: erasing the entry destroys the Transfer, and `t` dangles
            // from then on.
            auto request = t.request;
            Release(t);
            active.erase(it);
            Finish(*request, std::move(r));
            ended.push_back(std::move(request));
        }
    }

    // Marks the whole batch done before the first callback, so a callback that looks at another
    // request of the batch finds it finished. Requests started by a callback wait for a later
    // poll.
    void Poll() {
        // A callback that polls again must not run callbacks inside callbacks.
        if (polling) return;
        polling = true;
        firing = std::move(failedAtOnce);
        failedAtOnce.clear();
        for (auto& r : firing)
            if (!r->cancelled_) r->done_ = true;
        Step(firing);
        // A copy, because callbacks may start or cancel requests; CancelAll still sees `firing`.
        auto batch = firing;
        for (auto& r : batch) {
            // Tested again for each request, since an earlier callback in this batch may have
            // cancelled it.
            if (r->cancelled_) continue;
            // Taken out of the request so that it runs once and its captures are freed afterwards,
            // even if it captured the request itself.
            auto callback = std::move(r->onDone_);
            r->onDone_ = nullptr;
            if (!callback) continue;
            // An escaping exception would skip the rest of the batch and leave `polling` set, so
            // that later polls return at once.
            try {
                callback(r->response_);
            } catch (const std::exception& e) {
                Log::Error(std::string("http: a request callback threw: ") + e.what());
            } catch (...) {
                Log::Error("http: a request callback threw");
            }
        }
        firing.clear();
        polling = false;
    }

    // Cancelled transfers stay in `active` until the next Step, so they are skipped here. Requests
    // whose callbacks are being run no longer count.
    int Pending() const {
        int n = 0;
        for (const auto& t : active)
            if (!t->request->cancelled_) ++n;
        for (const auto& r : failedAtOnce)
            if (!r->cancelled_) ++n;
        return n;
    }

    void CancelAll() {
        for (auto& t : active) {
            t->request->Cancel();
            Release(*t);
        }
        active.clear();
        for (auto& r : failedAtOnce) r->Cancel();
        failedAtOnce.clear();
        // Poll may be in the middle of this list, so its requests are marked and not removed; Poll
        // then skips their callbacks.
        for (auto& r : firing) r->Cancel();
    }

    // Goes from the inside out: transfers leave the multi handle before it is cleaned up, and that
    // happens before the library's global cleanup.
    void Shutdown() {
        CancelAll();
        if (multi) curl_multi_cleanup(multi);
        multi = nullptr;
        if (libraryReady) curl_global_cleanup();
        libraryReady = false;
    }
};

std::shared_ptr<HttpRequest> Http::Get(const std::string& url, HttpRequest::Callback onDone) {
    return HttpTransfers::Get().Start(HttpRequest::Method::Get, url, {}, std::move(onDone));
}

std::shared_ptr<HttpRequest> Http::PostJson(const std::string& url, const std::string& json,
                                            HttpRequest::Callback onDone) {
    return HttpTransfers::Get().Start(HttpRequest::Method::Post, url, json, std::move(onDone));
}

void Http::Poll() {
    HttpTransfers::Get().Poll();
}

// The condition shares ownership of the request, so the caller may drop its own pointer. A null
// request counts as done.
WaitUntil Http::Wait(std::shared_ptr<HttpRequest> request) {
    return WaitUntil{[r = std::move(request)] { return !r || r->IsDone(); }};
}

int Http::PendingCount() {
    return HttpTransfers::Get().Pending();
}

void Http::CancelAll() {
    HttpTransfers::Get().CancelAll();
}

void Http::Shutdown() {
    HttpTransfers::Get().Shutdown();
}

// Accepts values above 0 up to and including 600; NaN and infinity fall back to the default. Zero
// is refused because libcurl takes it as no limit.
float Http::TimeoutSeconds() {
    float s = Settings::GetFloat("HttpTimeoutSeconds", kDefaultTimeoutSeconds);
    auto& t = HttpTransfers::Get();
    if (std::isfinite(s) && s > 0.f && s <= 600.f) {
        // A good value re-arms the warning, so a later bad one is logged again.
        t.warnedBadTimeout = false;
        return s;
    }
    // Once per bad value, not once per request.
    if (!t.warnedBadTimeout)
        Log::Warning("http: setting HttpTimeoutSeconds is not between 0 and 600 seconds; using 15");
    t.warnedBadTimeout = true;
    return kDefaultTimeoutSeconds;
}

std::string Http::LeaderboardUrl() {
    auto& t = HttpTransfers::Get();
    if (t.hasLeaderboardOverride) return t.leaderboardOverride;
    return Settings::GetString("LeaderboardUrl", "");
}

// An empty `url` removes the override, and LeaderboardUrl reads the setting again. The flag is
// worked out first because the move empties `url`.
void Http::SetLeaderboardUrl(std::string url) {
    auto& t = HttpTransfers::Get();
    t.hasLeaderboardOverride = !url.empty();
    t.leaderboardOverride = std::move(url);
}

// `why` may be null and is left untouched on success. The plain text checks come before libcurl's
// parser.
bool Http::CheckAddress(const std::string& url, std::string* why) {
    auto refuse = [why](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (url.empty()) return refuse("the address is empty");
    if (url.size() > 8192) return refuse("the address is longer than 8192 characters");
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
            return refuse("the address holds spaces or control characters");
    // An address names its scheme first, and a scheme starts with a letter: without one the
    // parser below refuses it anyway. Said here, a run whose web service has no address (the
    // headless game, tests) never needs the web client's library.
    const unsigned char first = static_cast<unsigned char>(url[0]);
    if (!((first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z')))
        return refuse("the address is malformed");
    CURLU* u = curl_url();
    // Null when the library could not be loaded (the log says why) or, in theory, out of memory.
    if (!u) return refuse("the web client could not start");
    // From here on the result of `refuse` is ignored and `ok` stays false, so each branch reaches
    // the frees below.
    bool ok = false;
    char* scheme = nullptr;
    char* host = nullptr;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        refuse("the address is malformed");
    } else if (curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK ||
               (std::string(scheme) != "http" && std::string(scheme) != "https")) {
        refuse("only http:// and https:// addresses are allowed");
    } else if (curl_url_get(u, CURLUPART_HOST, &host, 0) != CURLUE_OK || !host[0]) {
        refuse("the address has no host");
    } else {
        ok = true;
    }
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(u);
    return ok;
}

// Works byte by byte, so a space becomes %20 and the two UTF-8 bytes C3 A9 become %C3%A9. Escape a
// value once only: a second pass turns %20 into %2520.
std::string Http::EscapeQueryValue(std::string_view text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '.' || c == '_' || c == '~';
        if (plain) {
            out += ch;
        } else {
            out += '%';
            // The high four bits, then the low four: '/' is 0x2F, which gives "2" and "F".
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace engine
