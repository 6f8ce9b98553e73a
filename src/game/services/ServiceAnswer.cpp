/*
 * Turns the reply to a leaderboard request into a ServiceAnswer whose ok flag tells the caller
 * which fields to read. FromResponse settles transport failures itself and hands only delivered
 * bodies to Decode, which rejects unreadable text first and then splits success from refusal.
 * Error paths go through Failure, which leaves ok false and data an empty object.
 */
#include "game/services/ServiceAnswer.h"

#include <utility>

#include "game/profile/GameJson.h"

namespace game {

ServiceAnswer ServiceAnswer::Failure(std::string code, std::string message) {
    ServiceAnswer a;
    a.code = std::move(code);
    a.message = std::move(message);
    return a;
}

std::string ServiceAnswer::AsText(const JsonValue& value) {
    if (value.IsObject() || value.IsArray()) return GameJson::Write(value);
    return value.ToText();
}

ServiceAnswer ServiceAnswer::Decode(std::string_view text) {
    // Measured before parsing, so an oversized text costs no parse; exactly 1048576 bytes still
    // pass.
    if (text.size() > kMaxBytes)
        return Failure(kTooLarge, "the answer is longer than " + std::to_string(kMaxBytes) + " bytes");
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return Failure(kEmptyAnswer, "the answer is empty");
    std::string error;
    auto doc = GameJson::Parse(text, &error);
    if (!doc) return Failure(kBadAnswer, "the answer is not JSON: " + error);
    if (!doc->IsObject()) return Failure(kBadAnswer, "the answer is not a JSON object");

    const JsonValue* rr = doc->Find("rr");
    const JsonValue* payload = doc->Find("data");
    // A missing "rr" is not a format error: it falls through to the refusal branch below.
    if (rr && rr->IsString() && rr->String() == "true") {
        if (!payload || !payload->IsObject())
            return Failure(kBadAnswer, "the answer's data is not an object");
        ServiceAnswer a;
        a.ok = true;
        a.data = *payload;
        return a;
    }
    const JsonValue* rc = doc->Find("rc");
    std::string code = rc ? AsText(*rc) : std::string();
    // An absent or empty "rc" arrives here as "", so a refusal still gets a code.
    if (code.empty()) code = kNoCode;
    return Failure(std::move(code), payload ? AsText(*payload) : std::string());
}

ServiceAnswer ServiceAnswer::FromResponse(const engine::HttpResponse& response) {
    if (!response.ok) {
        // An answer with an error status is a transport failure, whatever its body says.
        engine::HttpError error =
            response.error == engine::HttpError::None ? engine::HttpError::Transport : response.error;
        return Failure(engine::HttpErrorCode(error), response.message);
    }
    return Decode(response.body);
}

}  // namespace game
