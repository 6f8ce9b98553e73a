#pragma once
// TurnplateJsonData: the lucky wheel's configuration, a JSON object read once from the asset
// "Data/TurnplateJsonData": "IntervalTime" (seconds to wait after the n-th spin of the day, as
// whole numbers joined by "|"), "TotalTime" (spins a day) and the sector weights
// "NoMoneyProbability" / "MoneyProbability" (lists, one whole number per sector). Values are read
// in their text form, so "3" and 3 both count.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/LazyInstance.h"

namespace game {

class JsonValue;

class TurnplateJsonData : public LazyInstance<TurnplateJsonData> {
  public:
    // The asset's name under the asset folder (".json" is added when it is read).
    static constexpr const char* kFileName = "TurnplateJsonData";

    // Loads the shipped asset.
    TurnplateJsonData();
    // Reads `text` instead of the asset (tests, tools); `source` names it in log lines.
    TurnplateJsonData(std::string_view text, std::string source);
    ~TurnplateJsonData();
    TurnplateJsonData(const TurnplateJsonData&) = delete;
    TurnplateJsonData& operator=(const TurnplateJsonData&) = delete;

    // Reloads from "Data/" + `fileName`; a missing or broken asset leaves an empty configuration
    // (and a log line).
    void InitData(const std::string& fileName);
    // The text form of a member ("" and a warning when absent).
    std::string GetProperty(const std::string& key) const;
    // The text form of `key`'s member `subKey`.
    std::string GetProperty(const std::string& key, const std::string& subKey) const;
    void SetProperty(const std::string& key, const std::string& value);
    void SetProperty(const std::string& key, const std::string& subKey, const std::string& value);

    // The waits after each spin of the day, seconds (unreadable entries count as 0).
    std::vector<int> GetIntervalTime() const;
    // The wait after `used` spins today: its element, the last one past the end, 0 without any.
    int GetIntervalSecond(int used) const;
    // Spins a day (0 when unreadable).
    int GetTotalTime() const;
    // The sector weights: "MoneyProbability" when `money`, else "NoMoneyProbability". Unreadable
    // or negative entries count as 0.
    std::vector<int> GetProbability(bool money) const;

  private:
    void Parse(std::string_view text);
    const JsonValue* Member(const std::string& key) const;

    std::unique_ptr<JsonValue> doc_;
    std::string source_;
};

}  // namespace game
