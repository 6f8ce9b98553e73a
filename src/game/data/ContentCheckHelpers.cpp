/*
 * Shared checks that read a cell or take an already parsed value, compare it with a fixed rule or
 * with another table, and record each mismatch in the report passed in. They keep no state between
 * calls: the tables are only read, and the report is what changes. A function returning an
 * optional leaves it empty once the problem has been recorded, so its caller can skip follow-up
 * tests without reporting again. The functions taking ContentTables follow its pointers directly,
 * so the tables they use must be set beforehand.
 */
#include "game/data/ContentCheckHelpers.h"

#include <set>

#include "game/data/ContentReport.h"
#include "game/data/ContentTables.h"
#include "game/data/ConvertTool.h"
#include "game/data/GameLevelModel.h"
#include "game/data/IData.h"
#include "game/data/MissionType.h"

namespace game::checks {

// Trimming serves only the emptiness test; the caller gets the text as it stands in the table.
std::optional<std::string> NonEmpty(ContentReport& r, const IData& table, const std::string& column,
                                    const std::string& row) {
    std::optional<std::string> text = r.Cell(table, column, row);
    if (text && ConvertTool::Trim(*text).empty()) {
        r.Fail(table, row, column + " is empty");
        return std::nullopt;
    }
    return text;
}

bool HasRow(const IData& table, int id) {
    return table.HasRow(std::to_string(id));
}

// Works by crossing ids off a list. With first 1, last 3 and rows 1, 2 and 4, row 4 is reported as
// wrongly numbered and 3 stays in the set, to be reported as missing. Ids are compared as text, so
// "01" does not count as 1.
void ExpectRows(ContentReport& r, const IData& table, int first, int last) {
    std::set<std::string> wanted;
    for (int id = first; id <= last; ++id) wanted.insert(std::to_string(id));
    for (const std::string& row : table.GetRowIds()) {
        if (!wanted.erase(row)) {
            r.Fail(table, row,
                   "the rows must be numbered " + std::to_string(first) + " … " + std::to_string(last));
        }
    }
    // The set is sorted as text, so a missing row 10 is reported before a missing row 2.
    for (const std::string& missing : wanted) r.Fail(table, missing, "the row is missing");
}

std::optional<PlayerData::ItemType> ItemCell(ContentReport& r, const IData& table, const std::string& column,
                                             const std::string& row) {
    std::optional<std::string> text = r.Cell(table, column, row);
    if (!text) return std::nullopt;
    PlayerData::ItemType type = PlayerData::ItemType::Coin;
    if (!PlayerData::ParseItemType(*text, &type)) {
        r.Fail(table, row, column + " '" + *text + "' is not an item name");
        return std::nullopt;
    }
    return type;
}

// A cell that names no item has been reported by ItemCell, so the currency test runs only on a
// parsed type.
void CurrencyCell(ContentReport& r, const IData& table, const std::string& column, const std::string& row) {
    std::optional<PlayerData::ItemType> type = ItemCell(r, table, column, row);
    if (type && *type != PlayerData::ItemType::Coin && *type != PlayerData::ItemType::Jewel) {
        r.Fail(table, row, column + " must be Coin or Jewel");
    }
}

void CheckLevelMissions(const ContentTables& t, ContentReport& r, const std::string& row,
                        const std::vector<int>& missions, const std::vector<int>& targets) {
    const LevelData& l = *t.level;
    GameLevelModel rule = GameLevelModel::Rank;
    // HasProperty comes first so that GetProperty is not asked for a missing cell. The flag keeps
    // the starting value Rank from being mistaken for a rule that was really read.
    bool ruleKnown = t.gameLevel->HasProperty("GameLevelModel", row) &&
                     ParseGameLevelModel(t.gameLevel->GetProperty("GameLevelModel", row), rule);
    std::set<int> seen;
    bool hasRanking = false;
    for (size_t i = 0; i < missions.size(); ++i) {
        int id = missions[i];
        // A repeated mission is reported but still goes through the tests below.
        if (!seen.insert(id).second) r.Fail(l, row, "mission " + std::to_string(id) + " is listed twice");
        if (!HasRow(*t.mission, id)) {
            r.Fail(l, row, "mission " + std::to_string(id) + " is not a row of Data/MissionData");
            continue;
        }
        MissionType type = MissionType::Coin;
        if (!ParseMissionType(t.mission->GetProperty("MissionType", std::to_string(id)), type)) continue;
        if (type == MissionType::Ranking) {
            hasRanking = true;
            // The place needed to win comes from this target; five cars race at most.
            if (i < targets.size() && targets[i] > 5)
                r.Fail(l, row, "a Ranking target above 5 can never fail");
        }
        // The time mission reads the rule's time allowance, which only the time trial sets.
        if (type == MissionType::LimitTime && ruleKnown && rule != GameLevelModel::LimitTime) {
            r.Fail(l, row,
                   "mission " + std::to_string(id) + " counts time, but the level is not a LimitTime race");
        }
    }
    // This has to wait for the end of the loop, since the Ranking mission may stand anywhere in
    // the list. One whose row is missing or whose type does not parse does not count.
    if (ruleKnown && rule == GameLevelModel::Rank && !hasRanking) {
        r.Fail(l, row, "a Rank level needs a Ranking mission: it sets the place needed to win");
    }
}

// The column name is built from the star: 2 reads LevelAward2Star. A cell "3=50|7=1" gives two
// entries, reward 3 fifty times and reward 7 once.
void CheckStarAward(const ContentTables& t, ContentReport& r, const std::string& row, int star) {
    const LevelData& l = *t.level;
    std::string column = "LevelAward" + std::to_string(star) + "Star";
    std::optional<std::string> cell = NonEmpty(r, l, column, row);
    if (!cell) return;
    for (std::string_view entry : ConvertTool::Split(*cell, '|')) {
        std::vector<std::string_view> pair = ConvertTool::Split(entry, '=');
        int id = 0;
        int count = 0;
        // The size test must stay first: an entry without "=" has no pair[1] to read.
        if (pair.size() != 2 || !ConvertTool::TryParseInt(pair[0], id) ||
            !ConvertTool::TryParseInt(pair[1], count)) {
            r.Fail(l, row, column + " entry '" + std::string(entry) + "' is not rewardId=count");
            continue;
        }
        if (!HasRow(*t.reward, id))
            r.Fail(l, row, column + " names reward " + std::to_string(id) + ", which does not exist");
        if (count < 1) r.Fail(l, row, column + " gives less than 1 of reward " + std::to_string(id));
    }
}

// Items other than the two named prefabs return at once. The first number only has to be whole;
// the second is the one with a range.
void CheckOtherInfo(ContentReport& r, const IData& groups, const std::string& row,
                    const ItemContentStru& item) {
    bool guide = item.prefabName == "GuideItem";
    bool box = item.prefabName == "RandomPropBox";
    if (!guide && !box) return;
    std::vector<std::string_view> parts = ConvertTool::Split(item.otherInfo, '&');
    int a = 0;
    int b = 0;
    if (parts.size() != 2 || !ConvertTool::TryParseInt(parts[0], a) ||
        !ConvertTool::TryParseInt(parts[1], b)) {
        r.Fail(groups, row, item.prefabName + " needs the other info a&b, not '" + item.otherInfo + "'");
        return;
    }
    if (guide && (b < 0 || b > 4))
        r.Fail(groups, row, "GuideItem step " + std::to_string(b) + " is not 0 … 4");
    // For a box, 0 and 11 to 25 pass, while 10 and 26 are reported.
    if (box && b != 0 && (b < 11 || b > 25)) {
        r.Fail(groups, row,
               "RandomPropBox prop " + std::to_string(b) + " is neither 0 (random) nor a prop 11 … 25");
    }
}

// The id does double duty as a reward row and as an item number, so both must agree. Reward 3
// whose item type has the number 5 is reported, because 3 would be credited and 5 meant by the
// table.
void RewardIsItem(const ContentTables& t, ContentReport& r, const IData& table, const std::string& row,
                  int rewardId) {
    if (!HasRow(*t.reward, rewardId)) {
        r.Fail(table, row, "reward " + std::to_string(rewardId) + " does not exist");
        return;
    }
    PlayerData::ItemType type = PlayerData::ItemType::Coin;
    if (t.reward->TryGetItemType(rewardId, type) && static_cast<int>(type) != rewardId) {
        r.Fail(table, row,
               "reward " + std::to_string(rewardId) + " is credited as item " + std::to_string(rewardId) +
                   " but adds to item " + std::to_string(static_cast<int>(type)));
    }
}

void RewardsExist(const ContentTables& t, ContentReport& r, const IData& table, const std::string& row,
                  const std::vector<int>& rewardIds) {
    for (int id : rewardIds) {
        if (!HasRow(*t.reward, id)) r.Fail(table, row, "reward " + std::to_string(id) + " does not exist");
    }
}

}  // namespace game::checks
