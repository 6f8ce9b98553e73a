#pragma once
// PlatformSetting: the build configuration of this run. It holds the switches that tell the
// distribution variants apart and turn the optional features on or off. Values come from the
// player profile (those that survive restarts), from the configuration resource
// "UIScene/PlatformSetting" (the activity switches), and from messages the host sends at run time
// to the node "PlatformSetting". It also carries the game's four requests to the host: exit, more
// games, about, and the device information.

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/HostBridge.h"

namespace engine {
class DesktopHost;
}

namespace game {

// The build variant that menus and the race consult; stored in the profile by member name.
enum class PayVersionItemType : int {
    LiBaoBai = 0,
    LiBaoHei = 1,
    ShenHe = 2,
    DodezUru = 3,
    XiaoMiShenHe = 4,
    XiaoMiTuiGuang = 5,
    GuangDian = 6,
};

// The mobile operator the build is made for.
enum class PlatformItemType : int { YiDong = 0, DianXin = 1, LianTong = 2 };

// How the build is distributed; `SDK` hands the main menu's back-key exit to the host.
enum class ChannelItemType : int { SDK = 0, Default = 1 };

class PlatformSetting : public engine::Component, public engine::HostMessageReceiver {
  public:
    // The node the host addresses its messages to.
    static constexpr const char* kNodeName = "PlatformSetting";
    // The configuration resource (a data file under the assets, ".json" added).
    static constexpr const char* kResourcePath = "UIScene/PlatformSetting";
    // The device information when the host gives none.
    static constexpr const char* kPhoneInfoPlaceholder =
        R"({"IMEI":"XXXX", "IMSI":"XXX", "MAC":"XXXX", "versionCode":"1","channelid":"6866023"})";
    // The game's display name.
    static constexpr const char* kAppName = "Mecha Rally";

    // The build configuration of this run: the one that woke, else one found in the world, else
    // a new one built from the configuration resource. Null only without a world.
    static PlatformSetting* Instance();

    // Member names; a value outside the enumeration gives its number.
    static std::string PayVersionItemTypeName(PayVersionItemType value);
    static std::string PlatformItemTypeName(PlatformItemType value);
    static std::string ChannelItemTypeName(ChannelItemType value);

    // Buttons may pulse (profile "PlayBreathingEffect").
    bool playBreathingEffect = false;
    // The tutorial's moving finger hint may play (profile "PlayFingerGuide").
    bool playFingerGuide = false;
    // Profile "PlatformType".
    PlatformItemType platformType = PlatformItemType::YiDong;
    // Profile "ChannelType".
    ChannelItemType channelType = ChannelItemType::Default;
    // Profile "PayVersionType".
    PayVersionItemType payVersionType = PayVersionItemType::LiBaoBai;
    // The settings box shows its more-games and about buttons only when the host says so.
    bool showMoreGame = false;
    bool showAboutInfo = false;
    // A contact number supplied by the host; "-" until then.
    std::string telephoneNumber = "-";
    std::string appName = kAppName;
    // Activity switches of the configuration resource.
    bool isOpenActivity = false;
    bool isOpenExchangeActivity = false;
    bool isOpenSmashEgg = false;
    bool isOpenLuckyNumbersActivity = false;
    bool isOpenClearanceRedPaper = false;
    bool isOpenGamePlayingActivity = false;
    bool isShowComplainBtn = false;

    bool PlayBreathingEffect() const { return playBreathingEffect; }
    bool PlayFingerGuide() const { return playFingerGuide; }
    PlatformItemType PlatformType() const { return platformType; }
    ChannelItemType ChannelType() const { return channelType; }
    PayVersionItemType PayVersionType() const { return payVersionType; }
    bool ShowMoreGame() const { return showMoreGame; }
    bool ShowAboutInfo() const { return showAboutInfo; }
    const std::string& TelephoneNumber() const { return telephoneNumber; }
    const std::string& AppName() const { return appName; }

    // Takes the place of Instance, keeps the node across scene loads, names it and runs Init.
    void Awake() override;
    void OnDestroy() override;
    ~PlatformSetting() override;

    // Reads the profile's build values; the host's run-time switches start off.
    void Init();
    // Sets the activity switches and isShowComplainBtn from the resource file at `path`; false
    // (with a log line, switches untouched) when it cannot be read.
    bool LoadResource(const std::string& path);
    // The same from the resource's text; `path` names it in log lines.
    bool LoadResourceText(const std::string& text, const std::string& path);

    // Host messages by method name; false when the method is not one of these.
    bool OnHostMessage(const std::string& method, const std::string& argument) override;

    // The host messages, one text argument each. Booleans are "true" or "false" in any letter
    // case, enumerations a decimal integer. An argument that does not parse logs an error,
    // changes nothing and returns false.
    bool SetPlayBreathingEffectState(const std::string& argument);
    bool SetPlayFingerGuideState(const std::string& argument);
    bool SetPlatformType(const std::string& argument);
    bool SetChannelType(const std::string& argument);
    bool SetPayVersionType(const std::string& argument);
    bool SetShowMoreGame(const std::string& argument);
    bool SetShowAboutInfo(const std::string& argument);
    bool SetTelephoneNumber(const std::string& argument);
    bool SetGameMusicEnable(const std::string& argument);
    bool SetOpenActivity(const std::string& argument);
    bool SetOpenExchangeActivity(const std::string& argument);
    bool SetOpenSmashEgg(const std::string& argument);
    bool SetOpenLuckyNumbersActivity(const std::string& argument);
    bool SetOpenClearanceRedPaper(const std::string& argument);
    bool SetOpenGamePlayingActivity(const std::string& argument);
    bool SetIsShowComplainBtn(const std::string& argument);

    // Switches the in-race score activity; switching it on when it was not started resets its
    // progress in the profile, switching it off marks it for a fresh start next time.
    void SetOpenGamePlayingActivity(bool open);

    // Requests to the host activity. The host runs its own exit dialog.
    static void ExitGame();
    static void MoreGame();
    static void AboutInfo();
    // The host's device information JSON; kPhoneInfoPlaceholder when the host gives none (or
    // gives something that is not a JSON object).
    static std::string GetPhoneInfoJsonData();

    // The desktop host's answers to the game's requests: exit saves the profile and quits, the
    // two pages log that there is nothing to show.
    static void InstallDesktopHandlers(engine::DesktopHost& host);

  private:
    bool SetFlag(const char* method, const std::string& argument, const char* logPrefix, bool& field);
    bool ParseInteger(const char* method, const std::string& argument, int& out) const;

    static inline PlatformSetting* instance_ = nullptr;
};

}  // namespace game
