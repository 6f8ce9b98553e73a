#pragma once
// ExchangeActivityData: the local store of the prize-exchange activity (prizes paid with colour
// eggs), kept exactly like the player profile: the file "ExchangeActivityData" in the data
// directory, enciphered, with the template "Data/ExchangeActivityData". Its synchronisation with
// the activity server is switched off, so the activity stays disabled and prize reports are
// answered locally.

#include <memory>
#include <string>
#include <vector>

#include "game/profile/JsonValue.h"

namespace engine {
class HttpRequest;
}

namespace game {

class ExchangeActivityData {
  public:
    // One prize.
    struct DataStruct {
        bool isTrueGift = false;
        int awardId = 0;
        std::string name;
        // Price in colour eggs.
        int price = 0;
        // How many are left.
        int rest = 0;
        // "reward id*count" for in-game prizes.
        std::string award;
        bool isGet = false;
    };
    // The server requests; the store holds each one's address under the member's name.
    enum class UrlType {
        PostPhoneInfoUrl = 0,
        GetDataStateInfoUrl = 1,
        GetUserStateUrl = 2,
        PostAwardInfoUrl = 3,
        PostUserInfoUrl = 4,
    };

    // The stored file's name and the template's asset name.
    static constexpr const char* DataFileName = "ExchangeActivityData";
    // Number of prizes ("Item1" … "Item4").
    static constexpr int kItemCount = 4;

    // The store, loaded on first use.
    static ExchangeActivityData& Instance();
    // Replaces the store (tests); nullptr makes the next Instance() load the file again.
    static void ResetInstance(std::unique_ptr<ExchangeActivityData> replacement = nullptr);

    // Loads the store DataFileName.
    ExchangeActivityData();
    // A store held only in memory (tests, fuzzing); SaveData still writes the file.
    ExchangeActivityData(JsonValue live, JsonValue defaults);
    ~ExchangeActivityData();
    ExchangeActivityData(const ExchangeActivityData&) = delete;
    ExchangeActivityData& operator=(const ExchangeActivityData&) = delete;

    static std::string UrlTypeName(UrlType type);

    // Loads the store `fileName` (the template on a first run).
    void InitData(const std::string& fileName);
    // Replaces the stored file; false when it was not written.
    bool SaveData();
    // A value, copied from the template when the store lacks it (null when neither has it).
    JsonValue GetProperty(const std::string& keyName);
    JsonValue GetProperty(const std::string& keyName, const std::string& secondKeyName);
    void SetProperty(const std::string& keyName, JsonValue value);
    void SetProperty(const std::string& keyName, const std::string& secondKeyName, JsonValue value);

    // The activity's dates as shown ("DataTime").
    std::string GetTimeString();
    // The prizes "Item1" … "Item4"; a missing prize is left out (with a log line).
    std::vector<DataStruct> GetItemList();
    // Writes a prize back under the item holding its award id; false when none does.
    bool SetItemData(const DataStruct& data);
    // The address of a server request ("" when none is configured).
    std::string GetUrl(UrlType type);

    // Whether the server switched the activity on (never, while the synchronisation is off).
    bool GetActivityEnable() const { return bActivityEnabled; }
    // Chance, 0 … 1, that a colour egg shows on the road: the store's "Probability", 0 when absent.
    float GetProbability();
    // The server's weight of a prize by index; 0 when the server sent none for it.
    int GetServerProbability(int index) const;
    // Switched off: writes "Disable InitFromServer" and leaves the activity disabled.
    void InitFromServer();
    // Reports a claimed prize; answered locally (not saved) while the activity is disabled.
    void SendAwardInfo(int awardId);

    // Online activity switch; false unless the server enables it.
    bool bActivityEnabled = false;
    // The user's state from the server; -1 means the server's weights apply.
    int iUserState = 0;
    // The last answers of the prize and user-info reports.
    bool bSaveAwardSuccessful = false;
    bool bSaveUserInfoSuccessful = false;
    // Weights sent by the server.
    std::vector<int> iArrServerProbability;
    // Request bodies: the prize report's own part, and the last one built.
    std::string awardInfoData = R"({"ActivityType":"Exchange","AwardID":0})";
    std::string awardInfoJson;

  private:
    const JsonValue& Value(const std::string& key);
    JsonValue* Object(const std::string& key);

    std::string fileName_ = DataFileName;
    JsonValue live_ = JsonValue::MakeObject();
    JsonValue defaults_ = JsonValue::MakeObject();
    bool canSave_ = true;
    // What the player is told when a save is refused.
    std::string saveRefusal_;
    // Reports in flight; cancelled when the store goes away so no answer reaches a dead store.
    std::vector<std::shared_ptr<engine::HttpRequest>> pending_;

    static std::unique_ptr<ExchangeActivityData>& Slot();
};

}  // namespace game
