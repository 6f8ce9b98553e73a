#pragma once
// Small checks the content check repeats over many tables.

#include <optional>
#include <string>
#include <vector>

#include "game/data/ItemContentStru.h"
#include "game/profile/PlayerData.h"

namespace game {

class ContentReport;
class IData;
struct ContentTables;

namespace checks {

// The cell, with a problem when it is missing or empty.
std::optional<std::string> NonEmpty(ContentReport& r, const IData& table, const std::string& column,
                                    const std::string& row);
// True when the table has a row of that id.
bool HasRow(const IData& table, int id);
// The table's row ids must be exactly first … last.
void ExpectRows(ContentReport& r, const IData& table, int first, int last);
// The cell names an item (a member name or number of the item list).
std::optional<PlayerData::ItemType> ItemCell(ContentReport& r, const IData& table, const std::string& column,
                                             const std::string& row);
// The cell names the coin or jewel currency.
void CurrencyCell(ContentReport& r, const IData& table, const std::string& column, const std::string& row);
// A level's missions exist, differ, and suit the level's rule.
void CheckLevelMissions(const ContentTables& t, ContentReport& r, const std::string& row,
                        const std::vector<int>& missions, const std::vector<int>& targets);
// The award of the level's n-th star: "rewardId=count" entries of existing rewards.
void CheckStarAward(const ContentTables& t, ContentReport& r, const std::string& row, int star);
// The other info of tutorial triggers ("0&step") and prop boxes ("0&prop").
void CheckOtherInfo(ContentReport& r, const IData& groups, const std::string& row,
                    const ItemContentStru& item);
// A reward id that the activities hand to the profile as an item number: the reward must exist
// and add to the item of that same number.
void RewardIsItem(const ContentTables& t, ContentReport& r, const IData& table, const std::string& row,
                  int rewardId);
// Each entry of a "|"-separated reward list exists.
void RewardsExist(const ContentTables& t, ContentReport& r, const IData& table, const std::string& row,
                  const std::vector<int>& rewardIds);

}  // namespace checks
}  // namespace game
