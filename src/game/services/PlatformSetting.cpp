#include "game/services/PlatformSetting.h"

#include <array>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/Application.h"
#include "engine/DesktopHost.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "game/data/ConvertTool.h"
#include "game/profile/GameJson.h"
#include "game/profile/PlayerData.h"
#include "game/sound/AudioManger.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 7> kPayVersionNames = {
    "LiBaoBai", "LiBaoHei", "ShenHe", "DodezUru", "XiaoMiShenHe", "XiaoMiTuiGuang", "GuangDian"};
constexpr std::array<std::string_view, 3> kPlatformNames = {"YiDong", "DianXin", "LianTong"};
constexpr std::array<std::string_view, 2> kChannelNames = {"SDK", "Default"};

template <size_t N>
std::string NameOf(int value, const std::array<std::string_view, N>& names) {
    if (value >= 0 && value < static_cast<int>(N)) return std::string(names[static_cast<size_t>(value)]);
    return std::to_string(value);
}

// A stored enumeration: a member's exact name, or a decimal number (any number, as the host
// may have sent one outside the members).
template <size_t N>
std::optional<int> ParseStored(std::string_view text, const std::array<std::string_view, N>& names) {
    std::string_view t = ConvertTool::Trim(text);
    for (size_t i = 0; i < N; ++i)
        if (t == names[i]) return static_cast<int>(i);
    int number = 0;
    if (ConvertTool::TryParseInt(t, number)) return number;
    return std::nullopt;
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

// The resource's switches by key.
struct ResourceSwitch {
    const char* key;
    bool PlatformSetting::*field;
};
constexpr std::array<ResourceSwitch, 7> kResourceSwitches = {{
    {"isOpenActivity", &PlatformSetting::isOpenActivity},
    {"isOpenExchangeActivity", &PlatformSetting::isOpenExchangeActivity},
    {"isOpenSmashEgg", &PlatformSetting::isOpenSmashEgg},
    {"isOpenLuckyNumbersActivity", &PlatformSetting::isOpenLuckyNumbersActivity},
    {"isOpenClearanceRedPaper", &PlatformSetting::isOpenClearanceRedPaper},
    {"isOpenGamePlayingActivity", &PlatformSetting::isOpenGamePlayingActivity},
    {"isShowComplainBtn", &PlatformSetting::isShowComplainBtn},
}};

using MessageHandler = bool (PlatformSetting::*)(const std::string&);
struct HostMessage {
    std::string_view method;
    MessageHandler handler;
};
constexpr std::array<HostMessage, 16> kHostMessages = {{
    {"SetPlayBreathingEffectState", &PlatformSetting::SetPlayBreathingEffectState},
    {"SetPlayFingerGuideState", &PlatformSetting::SetPlayFingerGuideState},
    {"SetPlatformType", &PlatformSetting::SetPlatformType},
    {"SetChannelType", &PlatformSetting::SetChannelType},
    {"SetPayVersionType", &PlatformSetting::SetPayVersionType},
    {"SetShowMoreGame", &PlatformSetting::SetShowMoreGame},
    {"SetShowAboutInfo", &PlatformSetting::SetShowAboutInfo},
    {"SetTelephoneNumber", &PlatformSetting::SetTelephoneNumber},
    {"SetGameMusicEnable", &PlatformSetting::SetGameMusicEnable},
    {"SetOpenActivity", &PlatformSetting::SetOpenActivity},
    {"SetOpenExchangeActivity", &PlatformSetting::SetOpenExchangeActivity},
    {"SetOpenSmashEgg", &PlatformSetting::SetOpenSmashEgg},
    {"SetOpenLuckyNumbersActivity", &PlatformSetting::SetOpenLuckyNumbersActivity},
    {"SetOpenClearanceRedPaper", &PlatformSetting::SetOpenClearanceRedPaper},
    {"SetOpenGamePlayingActivity", &PlatformSetting::SetOpenGamePlayingActivity},
    {"SetIsShowComplainBtn", &PlatformSetting::SetIsShowComplainBtn},
}};

void RefuseArgument(const char* method, const std::string& argument, const char* expected) {
    engine::Log::Error(std::string("PlatformSetting: ") + method + "(\"" + argument + "\"): " + expected +
                       "; nothing changes");
}

}  // namespace

std::string PlatformSetting::PayVersionItemTypeName(PayVersionItemType value) {
    return NameOf(static_cast<int>(value), kPayVersionNames);
}
std::string PlatformSetting::PlatformItemTypeName(PlatformItemType value) {
    return NameOf(static_cast<int>(value), kPlatformNames);
}
std::string PlatformSetting::ChannelItemTypeName(ChannelItemType value) {
    return NameOf(static_cast<int>(value), kChannelNames);
}

PlatformSetting* PlatformSetting::Instance() {
    if (instance_) return instance_;
    engine::World* world = engine::World::Current();
    if (!world) {
        engine::Log::Error("PlatformSetting: no world to create the build configuration in");
        return nullptr;
    }
    if (PlatformSetting* found = world->FindObjectOfType<PlatformSetting>(true)) return found;
    engine::Node* node = world->CreateNode(std::string("(Singleton)") + kNodeName);
    PlatformSetting* created = node->AddComponent<PlatformSetting>();
    created->LoadResource(engine::Files::AssetPath(std::string(kResourcePath) + ".json"));
    return created;
}

void PlatformSetting::Awake() {
    if (instance_ && instance_ != this) {
        // One build configuration per run: the host's messages must reach a single node.
        engine::Log::Warning("PlatformSetting: a second build configuration was created; it is removed");
        engine::Destroy(this);
        return;
    }
    instance_ = this;
    node()->DontDestroyOnLoad();
    node()->SetName(kNodeName);
    if (auto* desktop = dynamic_cast<engine::DesktopHost*>(&engine::HostBridge::Instance()))
        InstallDesktopHandlers(*desktop);
    Init();
}

void PlatformSetting::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

PlatformSetting::~PlatformSetting() {
    if (instance_ == this) instance_ = nullptr;
}

void PlatformSetting::Init() {
    PlayerData& profile = PlayerData::Instance();
    // Each stored value stands on its own: one unreadable name must not leave the build variant
    // (or the flags after it) at their defaults.
    auto read = [](const char* key, const std::string& text, const auto& names, auto& field) {
        if (auto v = ParseStored(text, names)) {
            field = static_cast<std::remove_reference_t<decltype(field)>>(*v);
        } else {
            engine::Log::Error(std::string("PlatformSetting: the profile's ") + key + " \"" + text +
                               "\" is not a member name; keeping " + NameOf(static_cast<int>(field), names));
        }
    };
    read("PlatformType", profile.GetPlatformType(), kPlatformNames, platformType);
    read("ChannelType", profile.GetChannelType(), kChannelNames, channelType);
    read("PayVersionType", profile.GetPayVersionType(), kPayVersionNames, payVersionType);
    playBreathingEffect = profile.GetPlayBreathingEffectState();
    playFingerGuide = profile.GetPlayFingerGuideState();
    showMoreGame = false;
    showAboutInfo = false;
    telephoneNumber = "-";
    appName = kAppName;
}

bool PlatformSetting::LoadResource(const std::string& path) {
    auto text = engine::Files::ReadText(path);
    if (!text) {
        engine::Log::Error("PlatformSetting: the configuration " + path +
                           " cannot be read; every activity is off");
        return false;
    }
    return LoadResourceText(*text, path);
}

bool PlatformSetting::LoadResourceText(const std::string& text, const std::string& path) {
    std::string error;
    auto doc = GameJson::Parse(text, &error);
    if (!doc || !doc->IsObject()) {
        engine::Log::Error("PlatformSetting: the configuration " + path + " is not a JSON object" +
                           (error.empty() ? "" : ": " + error) + "; every activity is off");
        return false;
    }
    for (size_t i = 0; i < doc->Size(); ++i) {
        const std::string& key = doc->KeyAt(i);
        const JsonValue& value = doc->At(i);
        bool known = false;
        for (const ResourceSwitch& s : kResourceSwitches) {
            if (key != s.key) continue;
            known = true;
            if (value.IsBool()) {
                this->*s.field = value.Bool();
            } else {
                engine::Log::Error("PlatformSetting: " + key + " in " + path +
                                   " is not true or false; it stays " + BoolText(this->*s.field));
            }
        }
        if (!known) engine::Log::Warning("PlatformSetting: unknown key " + key + " in " + path);
    }
    return true;
}

bool PlatformSetting::OnHostMessage(const std::string& method, const std::string& argument) {
    for (const HostMessage& m : kHostMessages) {
        if (m.method == method) {
            (this->*m.handler)(argument);
            return true;
        }
    }
    return false;
}

bool PlatformSetting::SetFlag(const char* method, const std::string& argument, const char* logPrefix,
                              bool& field) {
    bool value = false;
    if (!ConvertTool::TryParseBool(argument, value)) {
        RefuseArgument(method, argument, "not true or false");
        return false;
    }
    field = value;
    engine::Log::Info(std::string(logPrefix) + BoolText(value));
    return true;
}

bool PlatformSetting::ParseInteger(const char* method, const std::string& argument, int& out) const {
    if (ConvertTool::TryParseInt(argument, out)) return true;
    RefuseArgument(method, argument, "not an integer");
    return false;
}

bool PlatformSetting::SetPlayBreathingEffectState(const std::string& argument) {
    if (!SetFlag("SetPlayBreathingEffectState", argument, "PlayBreathingEffect: ", playBreathingEffect))
        return false;
    PlayerData::Instance().SetPlayBreathingEffectState(playBreathingEffect);
    return true;
}

bool PlatformSetting::SetPlayFingerGuideState(const std::string& argument) {
    if (!SetFlag("SetPlayFingerGuideState", argument, "PlayFingerGuide: ", playFingerGuide)) return false;
    PlayerData::Instance().SetPlayFingerGuideState(playFingerGuide);
    return true;
}

bool PlatformSetting::SetPlatformType(const std::string& argument) {
    int v = 0;
    if (!ParseInteger("SetPlatformType", argument, v)) return false;
    platformType = static_cast<PlatformItemType>(v);
    std::string name = PlatformItemTypeName(platformType);
    engine::Log::Info("PlatformType: " + name);
    PlayerData::Instance().SetPlatformType(name);
    return true;
}

bool PlatformSetting::SetChannelType(const std::string& argument) {
    int v = 0;
    if (!ParseInteger("SetChannelType", argument, v)) return false;
    channelType = static_cast<ChannelItemType>(v);
    std::string name = ChannelItemTypeName(channelType);
    engine::Log::Info("ChannelType: " + name);
    PlayerData::Instance().SetChannelType(name);
    return true;
}

bool PlatformSetting::SetPayVersionType(const std::string& argument) {
    int v = 0;
    if (!ParseInteger("SetPayVersionType", argument, v)) return false;
    payVersionType = static_cast<PayVersionItemType>(v);
    std::string name = PayVersionItemTypeName(payVersionType);
    engine::Log::Info("PayVersionType: " + name);
    PlayerData::Instance().SetPayVersionType(name);
    return true;
}

bool PlatformSetting::SetShowMoreGame(const std::string& argument) {
    return SetFlag("SetShowMoreGame", argument, "ShowMoreGame: ", showMoreGame);
}

bool PlatformSetting::SetShowAboutInfo(const std::string& argument) {
    return SetFlag("SetShowAboutInfo", argument, "ShowAboutInfo: ", showAboutInfo);
}

bool PlatformSetting::SetTelephoneNumber(const std::string& argument) {
    telephoneNumber = argument;
    engine::Log::Info("TelephoneNumber: " + argument);
    return true;
}

bool PlatformSetting::SetGameMusicEnable(const std::string& argument) {
    // The sound manager parses the switch, writes the log line and sets both volumes.
    AudioManger* sound = AudioManger::Instance();
    if (!sound) {
        engine::Log::Error("PlatformSetting: SetGameMusicEnable(\"" + argument + "\"): no sound manager");
        return false;
    }
    return sound->SetGameMusicEnable(argument);
}

bool PlatformSetting::SetOpenActivity(const std::string& argument) {
    return SetFlag("SetOpenActivity", argument, "SetOpenActivity", isOpenActivity);
}

bool PlatformSetting::SetOpenExchangeActivity(const std::string& argument) {
    return SetFlag("SetOpenExchangeActivity", argument, "SetOpenExchangeActivity ", isOpenExchangeActivity);
}

bool PlatformSetting::SetOpenSmashEgg(const std::string& argument) {
    return SetFlag("SetOpenSmashEgg", argument, "SetOpenSmashEgg", isOpenSmashEgg);
}

bool PlatformSetting::SetOpenLuckyNumbersActivity(const std::string& argument) {
    return SetFlag("SetOpenLuckyNumbersActivity", argument, "isOpenLuckyNumbersActivity ",
                   isOpenLuckyNumbersActivity);
}

bool PlatformSetting::SetOpenClearanceRedPaper(const std::string& argument) {
    return SetFlag("SetOpenClearanceRedPaper", argument, "isOpenClearanceRedPaper ", isOpenClearanceRedPaper);
}

bool PlatformSetting::SetOpenGamePlayingActivity(const std::string& argument) {
    bool open = false;
    if (!ConvertTool::TryParseBool(argument, open)) {
        RefuseArgument("SetOpenGamePlayingActivity", argument, "not true or false");
        return false;
    }
    engine::Log::Info(std::string("isOpenGamePlayingActivity ") + BoolText(open));
    SetOpenGamePlayingActivity(open);
    return true;
}

void PlatformSetting::SetOpenGamePlayingActivity(bool open) {
    isOpenGamePlayingActivity = open;
    PlayerData& profile = PlayerData::Instance();
    if (!open) {
        profile.SetGamePlayingActivityInit(false);
        return;
    }
    if (profile.GetGamePlayingActivityInit()) return;
    profile.SetGamePlayingActivityInit(true);
    profile.SetGamePlayingActivityScore(0);
    profile.SetGamePlayingActivityStage(1);
    profile.SetGamePlayingActivityAchievie(false);
    profile.SetGamePlayingActivityAllAchievie(false);
}

bool PlatformSetting::SetIsShowComplainBtn(const std::string& argument) {
    return SetFlag("SetIsShowComplainBtn", argument, "IsShowComplainBtn: ", isShowComplainBtn);
}

void PlatformSetting::ExitGame() {
    if (!engine::HostBridge::Instance().CallStatic("OnExitGame"))
        engine::Log::Warning("PlatformSetting: the host did not take the exit request");
}

void PlatformSetting::MoreGame() {
    if (!engine::HostBridge::Instance().CallStatic("OnMoreGame"))
        engine::Log::Warning("PlatformSetting: the host did not take the more-games request");
}

void PlatformSetting::AboutInfo() {
    if (!engine::HostBridge::Instance().CallStatic("OnAboutInfo"))
        engine::Log::Warning("PlatformSetting: the host did not take the about request");
}

std::string PlatformSetting::GetPhoneInfoJsonData() {
    std::optional<std::string> answer = engine::HostBridge::Instance().CallStatic("GetPhoneInfoJsonData");
    if (!answer) return kPhoneInfoPlaceholder;
    // The prize requests merge this text with their own JSON objects, so it must be one.
    auto parsed = GameJson::Parse(*answer);
    if (!parsed || !parsed->IsObject()) {
        engine::Log::Warning(
            "PlatformSetting: the host's device information is not a JSON object; using the placeholder");
        return kPhoneInfoPlaceholder;
    }
    return *answer;
}

void PlatformSetting::InstallDesktopHandlers(engine::DesktopHost& host) {
    host.SetHandler("OnExitGame", [](const std::vector<std::string>&) -> std::optional<std::string> {
        // No exit dialog on the desktop: keep what the player has, then leave at the end of the frame.
        bool saved = PlayerData::Instance().SaveData();
        engine::Log::Info(saved ? "OnExitGame: profile saved, quitting"
                                : "OnExitGame: the profile was not saved, quitting");
        engine::Application::Quit();
        return std::string();
    });
    host.SetHandler("OnMoreGame", [](const std::vector<std::string>&) -> std::optional<std::string> {
        engine::Log::Info("OnMoreGame: there is no more-games page on the desktop");
        return std::string();
    });
    host.SetHandler("OnAboutInfo", [](const std::vector<std::string>&) -> std::optional<std::string> {
        engine::Log::Info("OnAboutInfo: there is no about page on the desktop");
        return std::string();
    });
}

}  // namespace game
