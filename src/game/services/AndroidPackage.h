#pragma once
// AndroidPackage: the client of the game's leaderboard service (registration, scores, rankings,
// level logs) over web GET requests with JSON answers, plus the start of push notifications.
// Each request is a routine of this component: it waits for the answer on the main thread and
// ends in exactly one of its two callbacks. The service's base address is the setting
// "LeaderboardUrl" or `--leaderboard-url`; it is empty as shipped, so every request fails at once.

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "game/profile/JsonValue.h"

namespace game {

class AndroidPackage : public engine::Component {
  public:
    // The store channel of the build.
    enum class ReleaseCIPI {
        CHPlay = 1,
        Amazon = 2,
        WindowStore = 3,
        MoboMarket = 4,
        Slideme = 5,
        Appslib = 6,
        Getjar = 7,
    };
    // What a level log reports.
    enum class LogLevelType { start_level = 1, win_level = 2, lose_level = 3 };
    // One player of the random-player list.
    struct TopUserInMap {
        std::string nick;
        int node = 0;
    };

    // The protocol's words: query keys, function codes, answer keys and error codes.
    struct KeyDefine {
        static constexpr const char* requestKeyFunction = "f";
        static constexpr const char* requestKeyNick = "n";
        static constexpr const char* requestKeyEmail = "ema";
        static constexpr const char* requestKeyGameId = "gid";
        static constexpr const char* requestKeyToken = "t";
        static constexpr const char* requestKeyScore = "s";
        static constexpr const char* requestKeyData = "dt";
        static constexpr const char* requestTotalData = "rtd";
        static constexpr const char* requestKeyCPID = "cpid";
        static constexpr const char* fRegister = "r";
        static constexpr const char* fAddScore = "as";
        static constexpr const char* fUpdateInfo = "ud";
        static constexpr const char* fGetTop3 = "t3";
        static constexpr const char* fGetTopWarZone = "twz";
        static constexpr const char* fGetRandomUserInGame = "ruig";
        static constexpr const char* fStartPlayGame = "spg";
        static constexpr const char* fLogLevel = "fll";
        static constexpr const char* retResult = "rr";
        static constexpr const char* retCode = "rc";
        static constexpr const char* retData = "data";
        static constexpr const char* jKeyMessage = "msg";
        static constexpr const char* jKeyTop3 = "t3";
        static constexpr const char* jKeyTop = "top";
        static constexpr const char* jKeyNick = "n";
        static constexpr const char* jKeyScore = "s";
        static constexpr const char* jKeyToken = "t";
        static constexpr const char* jKeyData = "d";
        static constexpr const char* jKeyNode = "node";
        static constexpr const char* codeInvalidToken = "iv";
        static constexpr const char* jKeyLogType = "lt";
        static constexpr const char* jKeyLogLevel = "ll";
    };

    // Stored settings: the login token the service gave at registration ("" when none) and the
    // score not yet accepted by the service.
    static constexpr const char* kTokenKey = "___lastLoginToken_";
    static constexpr const char* kPendingScoreKey = "___nextSumitScore_";
    // This game's id in the requests.
    static constexpr const char* kGameId = "MechaRally";
    // Code of a request that could not start because this component is not active.
    static constexpr const char* kNotRunning = "not_running";

    // The payload object of a successful answer.
    using SuccessCallback = std::function<void(const JsonValue& data)>;
    // The error code and message of a failed request.
    using FailedCallback = std::function<void(const std::string& code, const std::string& message)>;
    using DoneCallback = std::function<void()>;
    using ListCallback = std::function<void(const JsonValue& list)>;
    using TextCallback = std::function<void(const std::string& text)>;
    using UsersCallback = std::function<void(const std::vector<TopUserInMap>& users)>;

    // The first one that woke; it survives scene changes.
    static inline AndroidPackage* instance = nullptr;

    ReleaseCIPI releaseCIPI = ReleaseCIPI::CHPlay;
    // Writes diagnostic lines (answers, analytics) prefixed with errorString.
    bool isDebug = false;
    std::string errorString = "AndroidPackage:";
    // Advertising unit ids, read by the advertising platform.
    std::string adUnitId;
    std::string adUnitIdBanner;
    // Push-notification application id and sender id.
    std::string pushAppId;
    std::string googleProjectNumber;
    // Social invite text.
    std::string fbAppRequestMessage;
    // Enables the analytics diagnostic lines.
    bool isUseAnalytic = false;
    // The last random-player result.
    std::vector<TopUserInMap> lstTopUserInMap;
    // Starts push notifications at start-up.
    bool isUsePush = false;

    // Registers the first instance and keeps it across scene loads; later ones remove themselves.
    void Awake() override;
    // Starts the analytics session and the push notifications (after the configuration is set).
    void Start() override;
    void OnDestroy() override;
    ~AndroidPackage() override;

    // The request address of a function: the base address with the game id, "&f=" and "&cpid=".
    std::string GetServiceUrl(const std::string& func) const;
    static std::string GetParamFunction(const std::string& func);
    // "&cpid=" and the channel's name ("x" for a value outside the channels).
    std::string currentCIPIParam() const;
    static std::string ReleaseCIPIName(ReleaseCIPI channel);
    std::string webServiceUrl_Register() const;
    std::string webServiceUrl_AddScore() const;
    std::string webServiceUrl_UpdateInfo() const;
    std::string webServiceUrl_GetTopRanking() const;
    std::string webServiceUrl_StartPlayGame() const;
    std::string webServiceUrl_GetRandomUserInGame() const;
    std::string webServiceUrl_LogLevel() const;

    // Sends one request (the token and system are appended); missing callbacks do nothing.
    void CallWebService(const std::string& url, SuccessCallback onSuccess, FailedCallback onFailed);

    // Registers once: with a token stored, succeeds at once; otherwise stores the new token.
    void LBRegister(DoneCallback onSuccess = {}, FailedCallback onFailed = {});
    // Adds the score to the unsent sum and sends the whole sum; the sum is cleared on success.
    void LBAddScore(int score, const std::string& additionalData, SuccessCallback onSuccess = {},
                    FailedCallback onFailed = {});
    // The best `totalData` players, as the payload's "top" list.
    void LBGetTop(ListCallback onSuccess, FailedCallback onFailed, int totalData);
    // Sets this player's nick and e-mail; onSuccess gets the service's message.
    void LBUpdateInfo(const std::string& nick, const std::string& email, TextCallback onSuccess = {},
                      FailedCallback onFailed = {});
    // Up to `totalData` other players; also kept in lstTopUserInMap.
    void LBGetRandomUserInGame(UsersCallback onSuccess, FailedCallback onFailed, int totalData);
    // Reports a level start, win or loss; the answer is not waited for by anyone.
    void LogLevel(LogLevelType type, int level);
    void StartPlayGame();
    // Boot's call: report the start of play when registered, else register.
    void ProcessFirstTimeEnterGame();

    // Diagnostic lines, written only with isUseAnalytic (and isDebug).
    void StartSessionAnalytic();
    void LogScreen(const std::string& name);
    void LogEvent(const std::string& category, const std::string& action);
    void LogException(const std::string& title, const std::string& exception);

    // The players of a random-player payload; elements that are not objects are skipped.
    static std::vector<TopUserInMap> ReadTopUsers(const JsonValue& list);
    // The stored token, "" when none.
    static std::string StoredToken();

  private:
    engine::Routine StartCallWebService(std::string url, SuccessCallback onSuccess, FailedCallback onFailed);
    // The isDebug writer.
    void DebugLog(const std::string& text) const;
    static std::string OsParam();
};

}  // namespace game
