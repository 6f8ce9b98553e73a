// Feeds arbitrary request targets to the leaderboard server's request handling: the target split
// into path and query, the query decoded, every field checked by the service against a real
// (in-memory) store, and the target escaped for the log. "@T" in the input stands for a
// registered player's token, so that the checks behind the login are reached too.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "server/LeaderboardService.h"
#include "server/LeaderboardStore.h"
#include "server/RequestText.h"

using leaderboard::RequestText;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::unique_ptr<leaderboard::LeaderboardStore> store = [] {
        std::string error;
        auto s = leaderboard::LeaderboardStore::Open(":memory:", {}, &error);
        if (!s) __builtin_trap();
        return s;
    }();
    static leaderboard::LeaderboardService service(*store);
    static std::string token = [] {
        auto answer = service.Handle({{"f", "r"}});
        auto j = nlohmann::json::parse(answer.body);
        return j["data"]["t"].get<std::string>();
    }();

    std::string target(reinterpret_cast<const char*>(data), size);
    for (size_t at = target.find("@T"); at != std::string::npos; at = target.find("@T", at + token.size()))
        target.replace(at, 2, token);

    std::string path = RequestText::Path(target);
    if (!path.empty() && path.front() != '/') __builtin_trap();
    auto query = RequestText::ParseQuery(RequestText::QueryOf(target));
    auto answer = service.Handle(query);

    // Every answer is a protocol answer: JSON with "rr", and a code when it is a refusal.
    auto j = nlohmann::json::parse(answer.body, nullptr, false);
    if (!j.is_object() || !j.contains("rr")) __builtin_trap();
    if (answer.ok != (j["rr"] == "true")) __builtin_trap();
    if (!answer.ok && (answer.code.empty() || j.value("rc", "") != answer.code)) __builtin_trap();
    // A token never comes back, except from registering.
    bool registering = query.count("f") == 1 && query.find("f")->second == "r";
    if (!registering && answer.body.find(token) != std::string::npos) __builtin_trap();

    // What reaches the log is printable ASCII without spaces, and bounded.
    std::string logged = RequestText::ForLog(target, 64);
    if (logged.size() > 64 * 4 + 3) __builtin_trap();
    for (char c : logged)
        if (c <= 0x20 || c >= 0x7f) __builtin_trap();
    return 0;
}
