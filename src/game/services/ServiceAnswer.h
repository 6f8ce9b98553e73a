#pragma once
// One answer of the leaderboard service, decoded. The service answers a JSON object:
// {"rr": "true", "data": {...}} on success, {"rr": "false", "rc": code, "data": message} on failure.
// Only the JSON string "true" under "rr" is success (a JSON boolean is not). Anything that is not
// such an object fails with a code of our own, so the caller always gets a code to act on.

#include <string>
#include <string_view>

#include "engine/HttpRequest.h"
#include "game/profile/JsonValue.h"

namespace game {

struct ServiceAnswer {
    // Codes of answers that could not be read: no text at all, text that is not a JSON object
    // (or a success without a payload object), text over kMaxBytes, a failure without "rc".
    static constexpr const char* kEmptyAnswer = "empty_answer";
    static constexpr const char* kBadAnswer = "bad_answer";
    static constexpr const char* kTooLarge = "too_large";
    static constexpr const char* kNoCode = "no_code";
    // Longest answer text read, in bytes (the web client refuses longer ones too).
    static constexpr size_t kMaxBytes = size_t{1} << 20;

    // True when the service said "rr": "true" and sent a payload object.
    bool ok = false;
    // The error code when not ok.
    std::string code;
    // The failure's "data" as text, or why the answer could not be read.
    std::string message;
    // The payload object when ok.
    JsonValue data = JsonValue::MakeObject();

    // Decodes the text of an answer that arrived.
    static ServiceAnswer Decode(std::string_view text);
    // The outcome of a finished request: a transport failure (its short code and explanation)
    // or the decoded answer.
    static ServiceAnswer FromResponse(const engine::HttpResponse& response);
    static ServiceAnswer Failure(std::string code, std::string message);
    // A payload value as text: text as is, numbers and booleans in their text form, objects and
    // arrays as JSON, "" for null.
    static std::string AsText(const JsonValue& value);
};

}  // namespace game
