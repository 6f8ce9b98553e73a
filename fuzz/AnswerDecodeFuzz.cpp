// Feeds arbitrary text to the leaderboard answer decoder and to the readers of its payloads
// (ranking list, random players), as a hostile or broken server could send it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/HttpRequest.h"
#include "engine/Log.h"
#include "game/profile/GameJson.h"
#include "game/services/AndroidPackage.h"
#include "game/services/ServiceAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool once = [] {
        engine::Log::SetConsole(false);
        return true;
    }();
    (void)once;
    std::string_view text(reinterpret_cast<const char*>(data), size);

    game::ServiceAnswer answer = game::ServiceAnswer::Decode(text);
    // Every outcome carries a code to act on, or a payload object.
    if (answer.ok ? !answer.data.IsObject() : answer.code.empty()) __builtin_trap();

    if (answer.ok) {
        // What the callers read out of a payload.
        for (const char* key : {"t", "msg", "s", "top", "t3"}) {
            if (const game::JsonValue* v = answer.data.Find(key)) {
                game::ServiceAnswer::AsText(*v);
                if (v->IsArray()) game::AndroidPackage::ReadTopUsers(*v);
            }
        }
        game::AndroidPackage::ReadTopUsers(answer.data);
    }

    // The same text as the body of an error status never counts as an answer.
    engine::HttpResponse failed;
    failed.status = 500;
    failed.error = engine::HttpError::Status;
    failed.body = std::string(text);
    if (game::ServiceAnswer::FromResponse(failed).ok) __builtin_trap();
    return 0;
}
