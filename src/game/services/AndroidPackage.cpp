/*
 * Builds the GET addresses of the leaderboard service, sends each one in a routine and hands the
 * parsed answer to the caller's callbacks. Adding a score and updating the player's info first
 * pass through LBRegister, which stores the login token in the settings; StartCallWebService reads
 * it from there for each request. When the service answers that the token is invalid, the stored
 * one is emptied, so the next LBRegister asks for a new one. The unsent score lives in the
 * settings too, and is carried over from a failed call to the next.
 */
#include "game/services/AndroidPackage.h"

#include <climits>
#include <exception>
#include <utility>

#include "engine/Application.h"
#include "engine/HostBridge.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "game/data/ConvertTool.h"
#include "game/services/ServiceAnswer.h"

namespace game {
namespace {

using Key = AndroidPackage::KeyDefine;

// A token longer than this cannot be one the service gave out; it is not sent.
constexpr size_t kMaxTokenBytes = 256;

// Runs a caller's callback; what it throws stays here, the game carries on.
template <typename F, typename... Args>
void Notify(const char* what, const F& callback, Args&&... args) {
    // Calling an empty std::function throws, so a missing callback is skipped here and callers
    // need no check of their own.
    if (!callback) return;
    try {
        callback(std::forward<Args>(args)...);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("AndroidPackage: the ") + what + " callback failed: " + e.what());
    } catch (...) {
        engine::Log::Error(std::string("AndroidPackage: the ") + what + " callback failed");
    }
}

std::string Escape(const std::string& text) {
    return engine::Http::EscapeQueryValue(text);
}

// The answer text for the diagnostic log, with a token the answer hands out blotted out.
std::string WithoutToken(std::string body, const ServiceAnswer& answer) {
    // A token is looked for in a successful answer only. The empty-token test below matters for
    // the loop: an empty search text matches at every position, so the loop would keep inserting
    // stars without end.
    const JsonValue* t = answer.ok ? answer.data.Find(Key::jKeyToken) : nullptr;
    if (!t || !t->IsString() || t->String().empty()) return body;
    const std::string& token = t->String();
    // The search resumes behind the three stars just written. Otherwise a token of "*" would be
    // found again in its own replacement and the loop would not finish.
    for (size_t at = body.find(token); at != std::string::npos; at = body.find(token, at + 3))
        body.replace(at, token.size(), "***");
    return body;
}

}  // namespace

void AndroidPackage::Awake() {
    if (instance && instance != this) {
        // The whole node goes, not just this component, and the method returns before the
        // registered instance is replaced.
        engine::Destroy(node());
        return;
    }
    instance = this;
    node()->DontDestroyOnLoad();
}

void AndroidPackage::Start() {
    // Keeps a duplicate from starting push notifications a second time, should Start still run on
    // it after Awake has given it up.
    if (instance != this) return;
    StartSessionAnalytic();
    if (!isUsePush) return;
    // Automatic permission prompt, vibration and sound on; opening a notification does nothing.
    auto answer = engine::HostBridge::Instance().CallStatic("StartPushNotification",
                                                            {pushAppId, googleProjectNumber, "1", "1", "1"});
    // A host without push support costs only this log line; start-up goes on.
    if (!answer) engine::Log::Info("AndroidPackage: push notifications are not available on this host");
}

void AndroidPackage::OnDestroy() {
    // A duplicate that goes away must leave the pointer to the registered instance alone, hence
    // the comparison.
    if (instance == this) instance = nullptr;
}

// Repeats the check of OnDestroy, so that the static pointer does not dangle when the object is
// deleted without that call.
AndroidPackage::~AndroidPackage() {
    if (instance == this) instance = nullptr;
}

std::string AndroidPackage::ReleaseCIPIName(ReleaseCIPI channel) {
    switch (channel) {
        case ReleaseCIPI::CHPlay:
            return "CHPlay";
        case ReleaseCIPI::Amazon:
            return "Amazon";
        case ReleaseCIPI::WindowStore:
            return "WindowStore";
        case ReleaseCIPI::MoboMarket:
            return "MoboMarket";
        case ReleaseCIPI::Slideme:
            return "Slideme";
        case ReleaseCIPI::Appslib:
            return "Appslib";
        case ReleaseCIPI::Getjar:
            return "Getjar";
    }
    return "x";
}

std::string AndroidPackage::GetParamFunction(const std::string& func) {
    return std::string("&") + Key::requestKeyFunction + "=" + func;
}

std::string AndroidPackage::currentCIPIParam() const {
    return std::string("&") + Key::requestKeyCPID + "=" + ReleaseCIPIName(releaseCIPI);
}

std::string AndroidPackage::GetServiceUrl(const std::string& func) const {
    std::string url = engine::Http::LeaderboardUrl();
    // The base address may already carry a query: "base" becomes "base?", "base?a=1" becomes
    // "base?a=1&", and one that ends in "?" or "&" stays as it is. An empty base takes the first
    // branch, so back() is not called on an empty string.
    if (url.find('?') == std::string::npos)
        url += '?';
    else if (url.back() != '?' && url.back() != '&')
        url += '&';
    url += std::string(Key::requestKeyGameId) + "=" + kGameId;
    // Both parts bring their own leading "&". For adding a score on the default channel the query
    // ends up as "gid=MechaRally&f=as&cpid=CHPlay".
    return url + GetParamFunction(func) + currentCIPIParam();
}

std::string AndroidPackage::webServiceUrl_Register() const {
    return GetServiceUrl(Key::fRegister);
}
std::string AndroidPackage::webServiceUrl_AddScore() const {
    return GetServiceUrl(Key::fAddScore);
}
std::string AndroidPackage::webServiceUrl_UpdateInfo() const {
    return GetServiceUrl(Key::fUpdateInfo);
}
std::string AndroidPackage::webServiceUrl_GetTopRanking() const {
    return GetServiceUrl(Key::fGetTopWarZone);
}
std::string AndroidPackage::webServiceUrl_StartPlayGame() const {
    return GetServiceUrl(Key::fStartPlayGame);
}
std::string AndroidPackage::webServiceUrl_GetRandomUserInGame() const {
    return GetServiceUrl(Key::fGetRandomUserInGame);
}
std::string AndroidPackage::webServiceUrl_LogLevel() const {
    return GetServiceUrl(Key::fLogLevel);
}

std::string AndroidPackage::StoredToken() {
    return engine::Settings::GetString(kTokenKey, "");
}

std::string AndroidPackage::OsParam() {
    const std::string& platform = engine::Application::platform;
    if (platform == "Android") return "&os=android";
    if (platform == "iOS") return "&os=ios";
    return "&os=unknown";
}

void AndroidPackage::CallWebService(const std::string& url, SuccessCallback onSuccess,
                                    FailedCallback onFailed) {
    // When the routine cannot start, the failure callback runs before this method returns, so a
    // caller must be ready for it at once.
    if (!StartRoutine(StartCallWebService(url, onSuccess, onFailed)))
        Notify("failure", onFailed, std::string(kNotRunning),
               std::string("the leaderboard client is not active"));
}

// The address and callbacks are taken by value because the routine is suspended during the wait,
// and references to the caller's objects could be gone by the time it resumes.
engine::Routine AndroidPackage::StartCallWebService(std::string url, SuccessCallback onSuccess,
                                                    FailedCallback onFailed) {
    if (!onSuccess) onSuccess = [](const JsonValue&) {};
    if (!onFailed) onFailed = [](const std::string&, const std::string&) {};

    std::string token = StoredToken();
    // A token of exactly 256 bytes is still sent. A longer one is cleared in the local copy only,
    // and the request goes out with an empty "t=".
    if (token.size() > kMaxTokenBytes) {
        engine::Log::Warning("AndroidPackage: the stored login token is too long to be real; it is not sent");
        token.clear();
    }
    // Kept apart from the token so that the log line and the real request can share it.
    std::string tail = OsParam();
    // The token never reaches the log.
    engine::Log::Info("===> call url:" + url + "&" + Key::requestKeyToken + "=" + tail);
    auto request = engine::Http::Get(url + "&" + Key::requestKeyToken + "=" + Escape(token) + tail);
    co_await engine::Http::Wait(request);

    // This reference points into the request, which the routine's own variable keeps alive to the
    // end.
    const engine::HttpResponse& response = request->response();
    ServiceAnswer answer = ServiceAnswer::FromResponse(response);
    if (response.ok && isDebug) DebugLog(WithoutToken(response.body, answer));
    // From here there are three exits: success, transport failure, and an answer in which the
    // service reports an error or which cannot be used. Each one notifies a single callback.
    if (answer.ok) {
        Notify("success", onSuccess, answer.data);
        co_return;
    }
    // A transport failure says nothing about the token, so the stored one is kept.
    if (!response.ok) {
        // The web client has already logged the transport failure.
        Notify("failure", onFailed, answer.code, answer.message);
        co_return;
    }
    // Emptied before the failure callback runs, so a callback that calls LBRegister again really
    // registers instead of finding the rejected token.
    if (answer.code == Key::codeInvalidToken) engine::Settings::SetString(kTokenKey, "");
    engine::Log::Info("Call service error [code:" + answer.code + "][mess:" + answer.message + "]");
    Notify("failure", onFailed, answer.code, answer.message);
}

void AndroidPackage::LBRegister(DoneCallback onSuccess, FailedCallback onFailed) {
    // With a token stored, the callback runs before this method returns and no request is made for
    // the registration.
    if (!StoredToken().empty()) {
        Notify("success", onSuccess);
        return;
    }
    CallWebService(
        webServiceUrl_Register(),
        [onSuccess, onFailed](const JsonValue& data) {
            const JsonValue* t = data.Find(Key::jKeyToken);
            // The length limit is the one used when sending, so a token that would later be held
            // back is not stored in the first place.
            if (!t || !t->IsString() || t->String().empty() || t->String().size() > kMaxTokenBytes) {
                engine::Log::Info("Call service error [code:" + std::string(ServiceAnswer::kBadAnswer) +
                                  "][mess:the registration answer holds no token]");
                Notify("failure", onFailed, std::string(ServiceAnswer::kBadAnswer),
                       std::string("the registration answer holds no token"));
                return;
            }
            // Must come before the callback: LBAddScore and LBUpdateInfo send their own request
            // from it, and that request reads the token from the settings.
            engine::Settings::SetString(kTokenKey, t->String());
            Notify("success", onSuccess);
        },
        onFailed);
}

void AndroidPackage::LBAddScore(int score, const std::string& additionalData, SuccessCallback onSuccess,
                                FailedCallback onFailed) {
    // Saturates instead of wrapping round, so a long run of failures cannot turn the sum negative.
    long long sum = static_cast<long long>(engine::Settings::GetInt(kPendingScoreKey, 0)) + score;
    if (sum > INT_MAX) sum = INT_MAX;
    if (sum < INT_MIN) sum = INT_MIN;
    // Stored before anything is sent, so a failed registration or request keeps the points. With
    // 300 pending, a score of 200 stores and sends 500; if that fails, a later 100 sends 600.
    engine::Settings::SetInt(kPendingScoreKey, static_cast<int>(sum));
    LBRegister(
        [this, additionalData, onSuccess, onFailed] {
            // The sum is read from the settings once a token is there, not captured at the time of
            // the call.
            std::string url = webServiceUrl_AddScore() + "&" + Key::requestKeyScore + "=" +
                              std::to_string(engine::Settings::GetInt(kPendingScoreKey, 0)) + "&" +
                              Key::requestKeyData + "=" + Escape(additionalData);
            CallWebService(
                url,
                [onSuccess](const JsonValue& data) {
                    engine::Settings::SetInt(kPendingScoreKey, 0);
                    Notify("success", onSuccess, data);
                },
                onFailed);
        },
        onFailed);
}

void AndroidPackage::LBGetTop(ListCallback onSuccess, FailedCallback onFailed, int totalData) {
    std::string url =
        webServiceUrl_GetTopRanking() + "&" + Key::requestTotalData + "=" + std::to_string(totalData);
    CallWebService(
        url,
        [onSuccess, onFailed](const JsonValue& data) {
            const JsonValue* top = data.Find(Key::jKeyTop);
            // A successful answer without a list still ends in the failure callback, so onSuccess
            // can rely on getting an array.
            if (!top || !top->IsArray()) {
                Notify("failure", onFailed, std::string(ServiceAnswer::kBadAnswer),
                       std::string("the ranking answer holds no list"));
                return;
            }
            // The list is passed as a reference into the answer, which ends with the routine. A
            // caller that needs it later has to copy it.
            Notify("success", onSuccess, *top);
        },
        onFailed);
}

void AndroidPackage::LBUpdateInfo(const std::string& nick, const std::string& email, TextCallback onSuccess,
                                  FailedCallback onFailed) {
    LBRegister(
        [this, nick, email, onSuccess, onFailed] {
            // Nick and e-mail are free text; without escaping, an "&" in them would start a new
            // query parameter.
            std::string url = webServiceUrl_UpdateInfo() + "&" + Key::requestKeyNick + "=" + Escape(nick) +
                              "&" + Key::requestKeyEmail + "=" + Escape(email);
            CallWebService(
                url,
                [onSuccess](const JsonValue& data) {
                    const JsonValue* msg = data.Find(Key::jKeyMessage);
                    // The update counts as done even when the answer has no message; the caller
                    // then gets an empty text.
                    Notify("success", onSuccess, msg ? ServiceAnswer::AsText(*msg) : std::string());
                },
                onFailed);
        },
        onFailed);
}

void AndroidPackage::LBGetRandomUserInGame(UsersCallback onSuccess, FailedCallback onFailed, int totalData) {
    std::string url =
        webServiceUrl_GetRandomUserInGame() + "&" + Key::requestTotalData + "=" + std::to_string(totalData);
    CallWebService(
        url,
        [this, onSuccess, onFailed](const JsonValue& data) {
            const JsonValue* top = data.Find(Key::jKeyTop);
            if (!top || !top->IsArray()) {
                Notify("failure", onFailed, std::string(ServiceAnswer::kBadAnswer),
                       std::string("the random-player answer holds no list"));
                return;
            }
            // Replaced before the callback, which receives a reference to this member. A failed
            // request leaves the previous list in place, and the next successful one overwrites
            // it, so the reference is no lasting copy.
            lstTopUserInMap = ReadTopUsers(*top);
            Notify("success", onSuccess, lstTopUserInMap);
        },
        onFailed);
}

std::vector<AndroidPackage::TopUserInMap> AndroidPackage::ReadTopUsers(const JsonValue& list) {
    std::vector<TopUserInMap> users;
    for (size_t i = 0; i < list.Size(); ++i) {
        const JsonValue& e = list.At(i);
        if (!e.IsObject()) {
            engine::Log::Warning("AndroidPackage: a random-player entry is not an object; skipped");
            continue;
        }
        TopUserInMap user;
        // A missing nick leaves the name empty, and the player stays in the list.
        if (const JsonValue* n = e.Find(Key::jKeyNick)) user.nick = ServiceAnswer::AsText(*n);
        if (const JsonValue* node = e.Find(Key::jKeyNode)) {
            std::string text = ServiceAnswer::AsText(*node);
            // A missing node keeps the default 0 without a word, while one that does not parse is
            // logged and set to 0. The player is kept in both cases, so one bad field does not
            // cost an entry.
            if (!ConvertTool::TryParseInt(text, user.node)) {
                engine::Log::Warning("AndroidPackage: the node \"" + text + "\" of " + user.nick +
                                     " is not an integer; 0 is used");
                user.node = 0;
            }
        }
        users.push_back(std::move(user));
    }
    return users;
}

// The type goes out as its enum number, so those numbers are part of the protocol and must not be
// renumbered. Winning level 7 appends "&lt=2&ll=7".
void AndroidPackage::LogLevel(LogLevelType type, int level) {
    CallWebService(webServiceUrl_LogLevel() + "&" + Key::jKeyLogType + "=" +
                       std::to_string(static_cast<int>(type)) + "&" + Key::jKeyLogLevel + "=" +
                       std::to_string(level),
                   {}, {});
}

void AndroidPackage::StartPlayGame() {
    CallWebService(webServiceUrl_StartPlayGame(), {}, {});
}

void AndroidPackage::ProcessFirstTimeEnterGame() {
    // The first run only registers. The start of play is reported by this call once a token is
    // stored from an earlier registration.
    if (!StoredToken().empty())
        StartPlayGame();
    else
        LBRegister();
}

void AndroidPackage::DebugLog(const std::string& text) const {
    if (isDebug) engine::Log::Info(errorString + "\n" + text);
}

// Like the three methods below, this ends in DebugLog and makes no request to the service.
void AndroidPackage::StartSessionAnalytic() {
    if (isUseAnalytic) DebugLog("Enabling data collection.");
}

void AndroidPackage::LogScreen(const std::string& name) {
    if (isUseAnalytic) DebugLog("logScreen: " + name);
}

void AndroidPackage::LogEvent(const std::string& category, const std::string& action) {
    if (isUseAnalytic) DebugLog("LogEvent: " + category + " - " + action);
}

void AndroidPackage::LogException(const std::string& title, const std::string& exception) {
    if (isUseAnalytic) DebugLog("LogException anException: [" + title + "]\n" + exception);
}

}  // namespace game
