#include "server/LeaderboardService.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "server/InputChecks.h"
#include "server/LeaderboardStore.h"
#include "server/Protocol.h"
#include "server/Tokens.h"

namespace leaderboard {

namespace p = protocol;
using nlohmann::json;

namespace {

// Matched exactly, including case. The last entry, "x", is also what Register records when the
// request names no channel.
constexpr std::string_view kChannels[] = {"CHPlay",     "Slideme", "Amazon", "WindowStore",
                                          "MoboMarket", "Appslib", "Getjar", "x"};

std::string Dump(const json& j) {
    // Replace rather than throw if stored text is not UTF-8 (a database edited by hand).
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

bool IsKnownChannel(std::string_view c) {
    for (auto k : kChannels)
        if (k == c) return true;
    return false;
}

// Plain words of letters, digits and "._-" (game ids, system names).
bool IsWord(std::string_view s, size_t maxBytes) {
    // Empty text passes, so an absent system name or game id, which Value returns as "", is
    // accepted.
    if (s.size() > maxBytes) return false;
    for (char c : s) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                  c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// Whole seconds of the system clock; Handle reads it once per request.
int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// Holds the query by reference, so a Call must not outlive the Handle that created it.
struct LeaderboardService::Call {
    const Query& query;
    std::string function;
    std::optional<LeaderboardStore::Player> player;
    int64_t now = 0;

    // The value of a key, "" when absent.
    std::string Value(const char* key) const {
        // Handle has refused repeated keys before the function methods run, so the entry found
        // there is the only one.
        auto it = query.find(key);
        return it == query.end() ? std::string() : it->second;
    }
    // Tells a key sent with an empty value from an absent one, which Value cannot.
    bool Has(const char* key) const { return query.count(key) > 0; }

    Answer Success(json data) const {
        Answer a;
        a.function = function;
        a.ok = true;
        // The result is the string "true"; the server's log outcome compares against exactly that.
        a.body = Dump(json{{p::kResult, "true"}, {p::kPayload, std::move(data)}});
        return a;
    }
    Answer Failure(const char* code, const std::string& message) const {
        Answer a;
        a.function = function;
        a.code = code;
        a.body = ErrorBody(code, message);
        return a;
    }
};

// Needs no Call, so the HTTP layer can use the same error format for requests that do not reach
// Handle or that fail by an exception.
std::string LeaderboardService::ErrorBody(const std::string& code, const std::string& message) {
    return Dump(json{{p::kResult, "false"}, {p::kCode, code}, {p::kPayload, message}});
}

LeaderboardService::Answer LeaderboardService::Handle(const Query& query) {
    Call call{query, {}, std::nullopt, Now()};
    if (query.size() > kMaxParameters) return call.Failure(p::kTooLarge, "too many parameters");
    for (const auto& [key, value] : query) {
        // The answer names a key only when it is a plain short word, never echoing odd bytes.
        std::string name = IsWord(key, 16) && !key.empty() ? "parameter " + key : std::string("a parameter");
        if (query.count(key) > 1) return call.Failure(p::kBadParameter, name + " is given twice");
        if (value.size() > kMaxValueBytes) return call.Failure(p::kTooLarge, name + " is too long");
    }
    call.function = call.Value(p::kFunction);
    if (!IsWord(call.function, 8)) call.function = "?";
    if (!call.Has(p::kFunction)) return call.Failure(p::kBadParameter, "no function given");
    if (call.Has(p::kChannel) && !IsKnownChannel(call.Value(p::kChannel)))
        return call.Failure(p::kBadParameter, "unknown store channel");
    if (!IsWord(call.Value(p::kOs), 16)) return call.Failure(p::kBadParameter, "bad system name");
    if (!IsWord(call.Value(p::kGameId), 64)) return call.Failure(p::kBadParameter, "bad game id");

    const std::string& f = call.function;
    bool readOnly = f == p::kTop3 || f == p::kTopWarZone || f == p::kRandomUsers;
    bool needsPlayer =
        f == p::kAddScore || f == p::kUpdateInfo || f == p::kStartPlay || f == p::kLogLevelFunction;
    if (!readOnly && !needsPlayer && f != p::kRegister)
        return call.Failure(p::kUnknownFunction, "unknown function");

    // Read-only functions may be asked without a token; a token that is sent must be valid.
    std::string token = call.Value(p::kToken);
    if (needsPlayer || (readOnly && !token.empty())) {
        if (!LooksLikeToken(token)) return call.Failure(p::kInvalidToken, "invalid token");
        bool failed = false;
        call.player = store_.FindPlayer(Tokens::Digest(token), &failed);
        if (failed) return call.Failure(p::kServerError, "storage failure");
        if (!call.player) return call.Failure(p::kInvalidToken, "invalid token");
    }

    if (f == p::kRegister) return Register(call);
    if (f == p::kAddScore) return AddScore(call);
    if (f == p::kUpdateInfo) return UpdateInfo(call);
    if (f == p::kTop3) return Ranking(call, true);
    if (f == p::kTopWarZone) return Ranking(call, false);
    if (f == p::kRandomUsers) return RandomUsers(call);
    if (f == p::kStartPlay) return StartPlay(call);
    return LogLevel(call);
}

LeaderboardService::Answer LeaderboardService::Register(Call& call) {
    // A registration always makes a new player, whatever token the client still holds.
    auto token = Tokens::NewToken();
    if (!token) return call.Failure(p::kServerError, "no random source");
    std::string channel = call.Has(p::kChannel) ? call.Value(p::kChannel) : "x";
    // The store receives only the digest. The token itself leaves in this answer, so the client
    // has to keep it.
    if (!store_.AddPlayer(Tokens::Digest(*token), channel, call.now))
        return call.Failure(p::kServerError, "storage failure");
    return call.Success(json{{"t", *token}});
}

LeaderboardService::Answer LeaderboardService::AddScore(Call& call) {
    // An absent score is "", which ParseNumber refuses, so the parameter is required.
    auto score = ParseNumber(call.Value(p::kScore), 0, kMaxScorePerRequest);
    if (!score)
        return call.Failure(p::kBadParameter, "the score must be a whole number from 0 to 1000000000");
    std::string data = call.Value(p::kData);
    std::string why;
    if (!CheckText(data, kMaxDataBytes, &why)) return call.Failure(p::kBadParameter, why);
    // call.player is used without a test because Handle lets this function through only with a
    // player; UpdateInfo, StartPlay and LogLevel rely on the same rule.
    auto total = store_.AddScore(call.player->id, *score, data, call.now);
    if (!total) return call.Failure(p::kServerError, "storage failure");
    return call.Success(json{{"s", *total}, {p::kMessage, "score added"}});
}

LeaderboardService::Answer LeaderboardService::UpdateInfo(Call& call) {
    std::string nick;
    std::string why;
    if (!call.Has(p::kNick)) return call.Failure(p::kBadParameter, "no nick given");
    // `nick` receives the trimmed form, which is what gets stored and sent back.
    if (!CheckNick(call.Value(p::kNick), &nick, &why)) return call.Failure(p::kBadParameter, why);
    // An absent address becomes "", passes CheckEmail and reaches the store just like one sent
    // empty.
    std::string email = call.Value(p::kEmail);
    if (!CheckEmail(email, &why)) return call.Failure(p::kBadParameter, why);
    // Called after both checks, so a bad address leaves the nick unchanged as well.
    if (!store_.UpdateInfo(call.player->id, nick, email))
        return call.Failure(p::kServerError, "storage failure");
    return call.Success(json{{p::kMessage, "info updated"}, {"n", nick}});
}

LeaderboardService::Answer LeaderboardService::Ranking(Call& call, bool topThree) {
    // Stands when topThree is set, and a row count sent along is then ignored rather than refused.
    int count = 3;
    if (!topThree && call.Has(p::kTotal)) {
        auto n = ParseNumber(call.Value(p::kTotal), 1, kMaxRows);
        if (!n) return call.Failure(p::kBadParameter, "rtd must be a whole number from 1 to 100");
        count = static_cast<int>(*n);
    } else if (!topThree) {
        count = kDefaultRows;
    }
    auto rows = store_.Top(count);
    if (!rows) return call.Failure(p::kServerError, "storage failure");
    // Starts as an array so that an empty ranking is sent as [] and not as null.
    json list = json::array();
    for (const auto& r : *rows) list.push_back(json{{"n", r.nick}, {"s", r.score}});
    return call.Success(json{{topThree ? p::kTop3 : p::kTop, std::move(list)}});
}

LeaderboardService::Answer LeaderboardService::RandomUsers(Call& call) {
    int count = kDefaultRows;
    if (call.Has(p::kTotal)) {
        auto n = ParseNumber(call.Value(p::kTotal), 1, kMaxRows);
        if (!n) return call.Failure(p::kBadParameter, "rtd must be a whole number from 1 to 100");
        count = static_cast<int>(*n);
    }
    // An asker without a token is passed as 0 in place of a player id.
    auto rows = store_.RandomPlayers(call.player ? call.player->id : 0, count);
    if (!rows) return call.Failure(p::kServerError, "storage failure");
    json list = json::array();
    for (const auto& r : *rows) list.push_back(json{{"n", r.nick}, {p::kNode, r.node}});
    return call.Success(json{{p::kTop, std::move(list)}});
}

LeaderboardService::Answer LeaderboardService::StartPlay(Call& call) {
    // Takes no parameters of its own; the player comes from the token and the time from the Call.
    if (!store_.StartPlay(call.player->id, call.now)) return call.Failure(p::kServerError, "storage failure");
    return call.Success(json{{p::kMessage, "play started"}});
}

LeaderboardService::Answer LeaderboardService::LogLevel(Call& call) {
    auto type = ParseNumber(call.Value(p::kLogType), 1, 3);
    if (!type) return call.Failure(p::kBadParameter, "lt must be 1, 2 or 3");
    auto level = ParseNumber(call.Value(p::kLogLevel), 0, 100000);
    if (!level) return call.Failure(p::kBadParameter, "ll must be a whole number from 0 to 100000");
    // Both values were limited above, to 3 and 100000, so the casts to int lose nothing.
    if (!store_.LogLevel(call.player->id, static_cast<int>(*type), static_cast<int>(*level), call.now))
        return call.Failure(p::kServerError, "storage failure");
    return call.Success(json{{p::kMessage, "level logged"}});
}

}  // namespace leaderboard
