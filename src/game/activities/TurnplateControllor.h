#pragma once
// TurnplateControllor: the lucky wheel (box Turnplate). Eight prize sectors, a ring of 30 lights
// that chase round it (faster while it turns), a few spins a day with a wait between them (see
// TurnplateSchedule), a weighted draw among the eight sectors (TurnplateDraw) and the spin that
// comes to rest exactly on the drawn sector (TurnplateSpin). The prize is credited when the
// wheel stops and shown in the prize box (TurnplateAwardControllor); the wheel's buttons and Back
// stay off only until that box is confirmed. A phone-credit prize asks for the phone number
// (PhoneNumberInputControllor) before it is reported.
//
// The prize-activity requests go through the engine's web client, and only while the activity
// switch is on (nothing turns it on today): otherwise every request is answered on the device at
// once, and the status line says so.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "game/activities/OnlineActivityData.h"
#include "game/activities/TurnplateDraw.h"
#include "game/activities/TurnplateSchedule.h"
#include "game/activities/TurnplateSpin.h"
#include "game/ui/UIBoxBase.h"

namespace engine {
class HttpRequest;
class Node;
class UILabel;
class UISprite;
struct HttpResponse;
}  // namespace engine

namespace game {

class TurnplateControllor : public UIBoxBase {
  public:
    // The wheel box of the menu scene; null when there is none.
    static inline TurnplateControllor* Instance = nullptr;
    // The light template and the lights' two looks.
    static constexpr const char* kFlashPointTemplate = "UIScene/FlashPoint";
    static constexpr const char* kLightPink = "turnplate_light_pink";
    static constexpr const char* kLightYellow = "turnplate_light_yellow";
    // The status texts.
    static constexpr const char* kStartingText = "Starting !";
    static constexpr const char* kNoTurnText = "No turn today";
    using WwwCallBack = std::function<void()>;

    // Parts of the box (set by its template).
    engine::Node* goCloseBtn = nullptr;
    engine::Node* goStartTurnplateBt = nullptr;
    engine::Node* goHuaFeiCheckBt = nullptr;
    engine::Node* goHistoricCheckBt = nullptr;
    // The wheel face; its angle is spin.angle.
    engine::Node* tranTurnplateCircle = nullptr;
    engine::Node* tranFlashPointContainer = nullptr;
    engine::UILabel* CoinLessHint = nullptr;
    // Status line: countdown, "Starting !" or "No turn today".
    engine::UILabel* CurCoinText = nullptr;
    engine::UILabel* TitleText = nullptr;
    engine::Node* DescText = nullptr;
    engine::Node* ShenHeDescText = nullptr;
    engine::UISprite* TurnplateCircleSprite = nullptr;
    engine::Node* LotteryWinnerDisplay = nullptr;
    engine::UILabel* LotteryWinnerText = nullptr;
    engine::Node* BottomPart = nullptr;
    // "Spins today: n / m".
    engine::UILabel* SpinCountText = nullptr;
    // Where the prizes are drawn: on the device, or by the prize service.
    engine::UILabel* NetStateText = nullptr;

    // The draw: weights and running sums of the eight sectors, the drawn sector and its number.
    TurnplateDraw draw;
    int AwardId = 0;
    int temp_id = 0;
    // The wheel's motion.
    TurnplateSpin spin;
    // Seconds between two steps of the light chase.
    float ShowFlashPointTime = 0.6f;
    // `Score` taken by every spin, whatever the balance.
    static constexpr int turnPrice = 20000;
    bool bIsRolling = false;
    // The day's schedule as last worked out.
    TurnplateSchedule::State schedule;
    int intervalSecond = 0;
    int TotalTime = 0;
    int leftUseTime = 0;
    bool isCanTurnplate = false;
    int leftSecond = 0;
    // The light ring.
    static constexpr int flashPointCount = 30;
    static constexpr float circleRadius = 182.f;
    engine::Vec3 centerPos{0.f, 5.f, 0.f};
    std::vector<engine::Node*> flashPoints;

    // The online prize activity (off unless the service turns it on).
    bool bActivityEnabled = false;
    // −1: the service's weights are used.
    int iUserState = 1;
    bool bSaveAwardSuccessful = false;
    bool bSaveUserInfoSuccessful = false;
    std::string fullUrl;
    std::string data;
    bool bCompleteGetProbability = false;
    std::vector<int> iArrServerProbability;
    std::string phoneInfoJson, awardInfoJson, userInfoJson;
    std::string activityTypeData = "{\"ActivityType\":\"ZhuanPan\"}";
    std::string awardInfoData = "{\"ActivityType\":\"ZhuanPan\",\"AwardID\":0}";
    std::string userInfoData =
        "{\"ActivityType\":\"ZhuanPan\",\"AwardID\":3,\"UserName\":\"\",\"PhoneNum\": \"\", "
        "\"Address\":\"\"}";

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Init() override;
    void Show() override;
    void Hide() override;
    // Closes the box (ignored while the Back key is off during a spin).
    void Back() override;

    // The main menu's wheel badge: lit while the schedule offers a spin.
    void SetTurnTimes();
    // Marks a spin available (or not), with the status line and the badge.
    void SetCanTurnplate(bool can);
    // Works out the day's schedule now; starts the countdown when a spin is due later.
    void InitTimeRecover();
    // Starts a spin when one is available (see the class comment).
    void StartTurnplate();
    void StartTurnplateBtOnClick();
    void CloseBtnOnClick();
    void HuaFeiCheckBtOnClick();
    void HistoricCheckBtOnClick();
    // The prize box was confirmed: the buttons and Back work again; a phone-credit prize is
    // reported (after asking for the number when none is stored).
    void CompleteShowAwardCall();
    // Reports a phone-credit prize with the stored phone number.
    void SendAwardInfo();
    // Draws the prize from the weights in force (the service's when usable, else the local ones).
    void InitProbabilityData();
    // Draws again from the current sums.
    void CreateAwardId();
    // Credits the prize of sector `id`, opens the prize box and reports the prize.
    void DealWithAwardData(int id);

    // Sends `data` to the address of `type` when that request goes online, else answers it on
    // the device at once; `callBack` runs once after the answer is handled.
    void PostData(OnlineActivityData::UrlType type, const std::string& body, WwwCallBack callBack);
    // Handles an answer (empty: none) of a request of `type`.
    void AnalyzeJsonData(const std::string& content, OnlineActivityData::UrlType type);

    static std::string SecondsToTimeStr(int seconds) { return TurnplateSchedule::SecondsToTimeStr(seconds); }
    static int64_t SystemTicksToSecond(int64_t ticks) {
        return TurnplateSchedule::SystemTicksToSecond(ticks);
    }
    static int64_t SystemSecondToTicks(int64_t s) { return TurnplateSchedule::SystemSecondToTicks(s); }
    // The point at angle `theta` (radians) on the circle of `radius` about `center`.
    static engine::Vec3 CalculateAngleToPoint(engine::Vec3 center, float radius, float theta);
    // Two JSON object texts merged into one object, the first's members first (a member of both
    // takes the second's value). A text that is not a JSON object adds nothing (logged).
    static std::string CombineJsonData(const std::string& first, const std::string& second);
    // Whether the platform reports a network it could reach.
    static bool CheckInternetConnect();

  private:
    void InitFlashPoint();
    void ShowFlashPoint();
    void StepFlashPoints();
    void SetButtonsEnabled(bool on);
    void ShowHint(const std::string& text);
    void ApplyVariant();
    void RefreshTexts();
    void SetNetState(const std::string& text);
    void StopSpin();
    engine::Routine ShowFlashPointIE();
    engine::Routine UpdateTimeRecorver();
    engine::Routine RotateIE();
    engine::Routine SocreLessHintIE();
    void Answer(const engine::HttpResponse& response, OnlineActivityData::UrlType type, WwwCallBack callBack);

    std::vector<std::shared_ptr<engine::HttpRequest>> requests_;
    int redDotHandle_ = 0;
    bool backKeyTaken_ = false;
};

}  // namespace game
