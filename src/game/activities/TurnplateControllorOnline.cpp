// The lucky wheel's prize-activity requests: which go online, the answers, the JSON bodies.
#include <algorithm>

#include "engine/HostBridge.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "game/activities/TurnplateControllor.h"
#include "game/profile/GameJson.h"
#include "game/profile/JsonValue.h"
#include "game/profile/PlayerData.h"
#include "game/profile/ValueText.h"
#include "game/services/PlatformSetting.h"

namespace game {

using Url = OnlineActivityData::UrlType;

namespace {

// A JSON boolean is taken as it is; any other value is compared by its lower-cased text, so the
// string "True" counts as true. A missing key and every other text read as false, which makes
// false the fallback of all the flags read from an answer.
bool BoolOf(const JsonValue& doc, const char* key) {
    const JsonValue* v = doc.Find(key);
    if (!v) return false;
    if (v->IsBool()) return v->Bool();
    std::string text = v->ToText();
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "true";
}

// The value is parsed from its text form. A missing key and an unreadable number both come back
// empty, so each caller names its own fallback: 0 for "clean", 1 for "UserEnabled".
std::optional<int> IntOf(const JsonValue& doc, const char* key) {
    const JsonValue* v = doc.Find(key);
    if (!v) return std::nullopt;
    const std::optional<int32_t> n = ValueText::ParseInt(v->ToText());
    return n ? std::optional<int>(*n) : std::nullopt;
}

}  // namespace

// The members of first are copied before those of second. A part that does not parse to an object
// is dropped with a warning and the other one still goes through; two bad parts give an empty
// object, so the result is always an object.
std::string TurnplateControllor::CombineJsonData(const std::string& first, const std::string& second) {
    JsonValue merged = JsonValue::MakeObject();
    for (const std::string* text : {&first, &second}) {
        std::string error;
        const std::optional<JsonValue> doc = GameJson::Parse(*text, &error);
        if (!doc || !doc->IsObject()) {
            engine::Log::Warning("Turnplate: a request part is not a JSON object and is left out: " +
                                 (error.empty() ? std::string("not an object") : error));
            continue;
        }
        for (size_t i = 0; i < doc->Size(); ++i) merged.Set(doc->KeyAt(i), doc->At(i));
    }
    return GameJson::Write(merged);
}

bool TurnplateControllor::CheckInternetConnect() {
    // The host says when it has no network; a desktop host has none to say and is taken as online.
    const std::optional<std::string> answer =
        engine::HostBridge::Instance().CallStatic("IsNetworkReachable", {});
    // Only the exact answer "false" means offline; no answer, an empty one or any other text lets
    // the request go out.
    return !answer || answer->empty() || *answer != "false";
}

// fullUrl and data are set even when nothing is sent. A request that stays on the device is
// answered before this returns, so callBack may run inside the call and the caller must have its
// own state ready first.
void TurnplateControllor::PostData(Url type, const std::string& body, WwwCallBack callBack) {
    fullUrl = OnlineActivityData::Instance().GetUrl(type);
    data = body;
    bool online = true;
    // The first two types ask the host about the network. The other three follow bActivityEnabled,
    // which the answer to PostPhoneInfoUrl sets, so that answer has to be in before they can go
    // online.
    switch (type) {
        case Url::PostPhoneInfoUrl:
        case Url::GetDataStateInfoUrl:
            online = CheckInternetConnect();
            if (!online && type == Url::PostPhoneInfoUrl) bActivityEnabled = false;
            break;
        case Url::GetUserStateUrl:
        case Url::PostAwardInfoUrl:
        case Url::PostUserInfoUrl:
            online = bActivityEnabled;
            if (!online && type == Url::GetUserStateUrl) iUserState = 1;
            break;
    }
    if (online && fullUrl.empty()) {
        engine::Log::Warning("Turnplate: no address for " + OnlineActivityData::UrlTypeName(type) +
                             "; answered on the device");
        online = false;
    }
    if (!online) {
        // Empty content leads to the fallbacks of each type: the flag it reports turns false,
        // iUserState becomes 1, and the profile's amounts stay untouched.
        AnalyzeJsonData("", type);
        if (callBack) callBack();
        return;
    }
    engine::Log::Info("Type: " + OnlineActivityData::UrlTypeName(type) + " PostData : " + body);
    // The status line follows the draw's request; the reports only speak up when they fail.
    if (type == Url::GetUserStateUrl) SetNetState("Asking the prize service ...");
    // Finished requests stay in the list until the next one is sent; dropping them here keeps the
    // list from growing while those still under way are held.
    requests_.erase(
        std::remove_if(requests_.begin(), requests_.end(), [](const auto& r) { return r->IsDone(); }),
        requests_.end());
    // The lambda keeps its own copies of type and callBack, so several requests can overlap
    // although fullUrl and data describe only the latest. It holds a bare this, so the controller
    // must still exist when the answer arrives.
    requests_.push_back(engine::Http::PostJson(
        fullUrl, body, [this, type, callBack](const engine::HttpResponse& r) { Answer(r, type, callBack); }));
}

// A failed request is treated like one that was never sent. The answer is worked in before
// callBack runs, so the callback sees the updated fields.
void TurnplateControllor::Answer(const engine::HttpResponse& response, Url type, WwwCallBack callBack) {
    if (response.ok) {
        engine::Log::Info(response.body);
        if (type == Url::GetUserStateUrl) SetNetState("Prize service online");
        AnalyzeJsonData(response.body, type);
    } else {
        engine::Log::Error(std::string("www error:") + engine::HttpErrorCode(response.error) + " " +
                           response.message);
        SetNetState("No connection: prizes are drawn on this device");
        AnalyzeJsonData("", type);
    }
    if (callBack) callBack();
}

void TurnplateControllor::AnalyzeJsonData(const std::string& content, Url type) {
    // Empty content is the expected "no answer" case, and the placeholder object spares it the
    // warning that a malformed body gets. Both end at the same fallbacks.
    std::optional<JsonValue> parsed = GameJson::Parse(content.empty() ? "{\"NoJsonContent\":true}" : content);
    if (!parsed || !parsed->IsObject()) {
        engine::Log::Warning("Turnplate: the answer to " + OnlineActivityData::UrlTypeName(type) +
                             " is not a JSON object; it counts as none");
        parsed = JsonValue::MakeObject();
    }
    const JsonValue& doc = *parsed;
    PlayerData& profile = PlayerData::Instance();
    switch (type) {
        case Url::PostPhoneInfoUrl:
            bActivityEnabled = BoolOf(doc, "ActivityEnabled");
            break;
        case Url::GetDataStateInfoUrl:
            // Only a "clean" of 1 touches the profile. "sumPrice" is read only in that case, and
            // when it is missing or unreadable the historic amount keeps its value.
            if (IntOf(doc, "clean").value_or(0) == 1) {
                profile.SetHuaFeiAmount(0.f);
                if (const JsonValue* sum = doc.Find("sumPrice")) {
                    const std::optional<float> f = ValueText::ParseFloat(sum->ToText());
                    if (f) profile.SetHistoricHuaFeiAmount(*f);
                }
            }
            break;
        case Url::GetUserStateUrl:
            iUserState = IntOf(doc, "UserEnabled").value_or(1);
            if (iUserState == -1) {
                if (const JsonValue* list = doc.Find("Probability"); list && list->IsArray()) {
                    // The old weights are replaced only once a real array has arrived. An
                    // unreadable element becomes 0 instead of being skipped, so the later weights
                    // keep their sector positions.
                    iArrServerProbability.clear();
                    for (size_t i = 0; i < list->Size(); ++i)
                        iArrServerProbability.push_back(
                            ValueText::ParseInt(list->At(i).ToText()).value_or(0));
                }
            }
            engine::Log::Info("iUserState: " + std::to_string(iUserState));
            break;
        case Url::PostAwardInfoUrl:
            bSaveAwardSuccessful = BoolOf(doc, "SaveSuccessful");
            break;
        case Url::PostUserInfoUrl:
            bSaveUserInfoSuccessful = BoolOf(doc, "Successful");
            break;
    }
}

void TurnplateControllor::SendAwardInfo() {
    // AwardId is sent one higher than it is held, so 0 goes out as 1.
    userInfoData = CombineJsonData(userInfoData, "{\"AwardID\":" + std::to_string(AwardId + 1) + "}");
    JsonValue phone = JsonValue::MakeObject();
    phone.Set("PhoneNum", JsonValue(PlayerData::Instance().GetPhoneNumber()));
    userInfoData = CombineJsonData(userInfoData, GameJson::Write(phone));
    // The phone's details are merged into userInfoJson only; userInfoData keeps just the user's
    // own fields for the next merge.
    userInfoJson = CombineJsonData(PlatformSetting::GetPhoneInfoJsonData(), userInfoData);
    PostData(Url::PostUserInfoUrl, userInfoJson, {});
}

}  // namespace game
