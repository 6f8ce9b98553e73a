// The content check of the tables outside the race: rewards, achievements, daily missions,
// sign-in, shop, wheel, activities, conversion centre and tutorial texts.
#include <map>
#include <set>

#include "game/data/ContentCheck.h"
#include "game/data/ContentCheckHelpers.h"
#include "game/data/ContentReport.h"
#include "game/data/ContentTables.h"
#include "game/data/ConvertTool.h"
#include "game/data/LuckyNumbersType.h"
#include "game/data/Names.h"
#include "game/profile/AchievementType.h"
#include "game/profile/DailyMissionType.h"
#include "game/profile/IDTool.h"

namespace game {

using names::NameKind;
using namespace checks;

namespace {

// The lucky wheel's configuration: spins a day, the waits, and weights the eight sectors can be
// drawn by.
void CheckWheelConfig(ContentReport& r, const TurnplateJsonData& c) {
    const std::string where = std::string("Data/") + TurnplateJsonData::kFileName + ": ";
    if (c.GetTotalTime() < 1) r.Fail(where + "TotalTime gives no spin a day");
    if (c.GetIntervalTime().empty()) r.Fail(where + "IntervalTime holds no wait");
    const std::vector<int> weights = c.GetProbability(false);
    if (weights.size() > 8) r.Fail(where + "NoMoneyProbability has more weights than the eight sectors");
    int total = 0;
    // Stops at the eighth weight, since further ones belong to no sector and must not make up for
    // eight zeros: eight weights of 0 followed by a 5 still total 0 and are reported.
    for (size_t i = 0; i < weights.size() && i < 8; ++i) total += weights[i];
    if (total < 1) r.Fail(where + "NoMoneyProbability gives every sector a weight of 0");
}

}  // namespace

// Covers two tables: the rewards, and the props sold during a race. A reward's ItemType must name
// an item, while the currency of a prop has to be spelt exactly Jewel or Coin, as the text is
// compared directly.
void ContentCheck::CheckRewards(const ContentTables& t, ContentReport& r) {
    const RewardData& d = *t.reward;
    for (const std::string& row : d.GetRowIds()) {
        NonEmpty(r, d, "Name", row);
        ItemCell(r, d, "ItemType", row);
        r.Name(NameKind::Sprite, d, "IconName", row);
    }
    const BuySkillData& b = *t.buySkill;
    // The HUD's skill buttons sell fly bombs (5), shields (6) and speed-ups (7).
    ExpectRows(r, b, 5, 7);
    for (const std::string& row : b.GetRowIds()) {
        std::optional<std::string> type = r.Cell(b, "BuyType", row);
        if (type && *type != "Jewel" && *type != "Coin") r.Fail(b, row, "BuyType must be Jewel or Coin");
        r.Int(b, "Cost", row, 1, 1000000);
    }
}

// Achievements form 12 chains of 3 levels, and the id follows from both: chain × 3 + level, with
// chains counted from 0. Chain 0 holds ids 1 … 3 and chain 11 holds 34 … 36. The walk goes by
// computed id because each level is compared with the one before it.
void ContentCheck::CheckAchievements(const ContentTables& t, ContentReport& r) {
    const AchievementData& a = *t.achievement;
    const int chains = 12;
    ExpectRows(r, a, 1, chains * 3);
    std::map<int, int> chainOfType;
    for (int chain = 0; chain < chains; ++chain) {
        int chainType = 0;
        int previousTarget = 0;
        for (int level = 1; level <= 3; ++level) {
            int id = chain * 3 + level;
            if (!HasRow(a, id)) continue;
            std::string row = std::to_string(id);
            NonEmpty(r, a, "TitleName", row);
            NonEmpty(r, a, "Desc", row);
            r.Name(NameKind::Sprite, a, "IconName", row);
            r.Bool(a, "IsCumulative", row);
            std::optional<int> rank = r.Int(a, "Level", row, 1, 3);
            if (rank && *rank != level)
                r.Fail(a, row, "Level must be " + std::to_string(level) + " in its chain");
            // The accepted range rests on CollectCoin_Total being the lowest AchievementType and
            // DealMeatWinCount the highest; a type added outside these two would be refused until
            // the bounds move.
            std::optional<int> type =
                r.Int(a, "CheckType", row, static_cast<int>(AchievementType::CollectCoin_Total),
                      static_cast<int>(AchievementType::DealMeatWinCount));
            if (type) {
                // Level 1 sets the type for its chain. If that type cannot be read, chainType
                // stays 0 and the later levels are compared with that 0.
                if (level == 1) chainType = *type;
                if (*type != chainType) r.Fail(a, row, "CheckType differs from the rest of its chain");
            }
            std::optional<int> target = r.Int(a, "TargetNum", row, 1, 100000000);
            // previousTarget starts at 0 for each chain, so level 1 passes with any target in
            // range. Targets 100, 500, 300 fail at level 3. An unreadable target leaves
            // previousTarget as it was, so the next level is compared with the last one read.
            if (target && *target <= previousTarget) r.Fail(a, row, "TargetNum must rise along the chain");
            if (target) previousTarget = *target;
            std::optional<std::vector<int>> rewards = r.IntList(a, "RewardId", row, '|');
            std::optional<std::vector<int>> counts = r.IntList(a, "RewardCount", row, '|');
            if (rewards && counts && rewards->size() != counts->size()) {
                r.Fail(a, row, "RewardId and RewardCount differ in length");
            }
            if (rewards) RewardsExist(t, r, a, row, *rewards);
        }
        // Progress is kept by check type, so two chains cannot share one.
        if (chainType != 0 && !chainOfType.emplace(chainType, chain).second) {
            // emplace leaves an existing entry in place, so the map still holds the first chain
            // with this type. Chains are counted from 0 but shown from 1: indexes 2 and 7 are
            // reported as chains 3 and 8.
            r.Fail("Data/AchievementData: chains " + std::to_string(chainOfType[chainType] + 1) + " and " +
                   std::to_string(chain + 1) + " share the check type " + std::to_string(chainType));
        }
    }
}

// Checks the daily missions and then the seven sign-in days. Both keep rewards as composed text,
// so entries are split and parsed here: type*amount for a mission, and a reward id or
// modelId^rewardId for a day.
void ContentCheck::CheckDailyAndSignIn(const ContentTables& t, ContentReport& r) {
    const DailyMissionData& d = *t.dailyMission;
    ExpectRows(r, d, 1, d.GetDataRow());
    // Every day starts with the missions 1, 3 and 5.
    for (int id : {1, 3, 5}) {
        if (!HasRow(d, id))
            r.Fail("Data/DailyMissionData: mission " + std::to_string(id) + ", drawn every day, is missing");
    }
    for (const std::string& row : d.GetRowIds()) {
        NonEmpty(r, d, "missionName", row);
        NonEmpty(r, d, "missionDes", row);
        r.Name(NameKind::Sprite, d, "missionIcon", row);
        std::optional<std::string> type = r.Cell(d, "missionType", row);
        if (type && !ParseDailyMissionType(*type))
            r.Fail(d, row, "missionType '" + *type + "' is not a daily-mission type");
        r.Int(d, "missonTarget", row, 1, 1000000);
        std::optional<std::string> reward = r.Cell(d, "missionReward", row);
        if (reward) {
            std::vector<std::string_view> parts = ConvertTool::Split(*reward, '*');
            int kind = 0;
            int amount = 0;
            // The size test must come first, because it protects the reads of parts[0] and
            // parts[1]. The text 2*50 passes; 2, 2*0 and 2*50*1 fail. The type has to be a number
            // but is not looked up in a table here.
            if (parts.size() != 2 || !ConvertTool::TryParseInt(parts[0], kind) ||
                !ConvertTool::TryParseInt(parts[1], amount) || amount < 1) {
                r.Fail(d, row, "missionReward '" + *reward + "' is not type*amount");
            }
        }
    }
    const SignInData& s = *t.signIn;
    ExpectRows(r, s, 1, 7);
    for (const std::string& row : s.GetRowIds()) {
        NonEmpty(r, s, "Title", row);
        // RewardId is read as text and not with IntList, because an entry may hold a ^ and is then
        // no plain number.
        std::optional<std::string> ids = NonEmpty(r, s, "RewardId", row);
        std::optional<std::vector<int>> counts = r.IntList(s, "RewardCount", row, '|');
        if (!ids) continue;
        std::vector<std::string_view> entries = ConvertTool::Split(*ids, '|');
        if (counts && counts->size() != entries.size())
            r.Fail(s, row, "RewardId and RewardCount differ in length");
        for (std::string_view entry : entries) {
            std::vector<std::string_view> parts = ConvertTool::Split(entry, '^');
            int reward = 0;
            int model = 0;
            // The reward id is the last part in both forms, so parts.back() serves either: 5 gives
            // reward 5, and 201^5 gives hero 201 with reward 5. Three parts are refused by the
            // size tests even when the last one is a number.
            bool ok = ConvertTool::TryParseInt(parts.back(), reward) &&
                      (parts.size() == 1 || (parts.size() == 2 && ConvertTool::TryParseInt(parts[0], model)));
            if (!ok) {
                r.Fail(
                    s, row,
                    "reward entry '" + std::string(entry) + "' is neither a reward id nor modelId^rewardId");
                continue;
            }
            RewardsExist(t, r, s, row, {reward});
            // Without a hero part, model does not come from the table, so the hero is looked up
            // for two-part entries alone.
            if (parts.size() == 2 && (IDTool::GetModelLevel(model) == 0 || !HasRow(*t.model, model))) {
                r.Fail(s, row, "hero " + std::to_string(model) + " is not a row of Data/ModelData");
            }
        }
    }
}

void ContentCheck::CheckShopAndWheel(const ContentTables& t, ContentReport& r) {
    const StrengthData& s = *t.strength;
    ExpectRows(r, s, 1, 3);
    for (const std::string& row : s.GetRowIds()) {
        r.Int(s, "Count", row, 1, 1000);
        r.Int(s, "CostCount", row, 1, 10000000);
        r.Name(NameKind::Sprite, s, "TypeName", row);
        CurrencyCell(r, s, "ItemType", row);
    }
    const TurnplateData& w = *t.turnplate;
    // Eight sectors of 45 degrees.
    ExpectRows(r, w, 1, 8);
    for (const std::string& row : w.GetRowIds()) {
        NonEmpty(r, w, "AwardName", row);
        std::optional<std::string> item = r.Cell(w, "ItemType", row);
        PlayerData::ItemType type = PlayerData::ItemType::Coin;
        // HuaFei is accepted before parsing, so it need not be an item of the player profile. type
        // just receives the parsed value and is not used further.
        if (item && *item != TurnplateData::kHuaFei && !PlayerData::ParseItemType(*item, &type)) {
            r.Fail(w, row, "ItemType '" + *item + "' is neither an item name nor HuaFei");
        }
        r.Int(w, "AwardCount", row, 1, 10000000);
        r.Name(NameKind::Sprite, w, "SpriteName", row);
        r.Int(w, "Probability", row, 0, 1000000);
    }
    CheckWheelConfig(r, *t.turnplateConfig);
    const ConvertCenterData& c = *t.convertCenter;
    for (const std::string& row : c.GetRowIds()) {
        std::optional<PlayerData::ItemType> fruit = ItemCell(r, c, "ItemType", row);
        // Compares enumerator values, so it relies on the fruits standing together in
        // PlayerData::ItemType, from Apple to Ganoderma. A fruit added outside that span would be
        // refused here.
        if (fruit && (*fruit < PlayerData::ItemType::Apple || *fruit > PlayerData::ItemType::Ganoderma)) {
            r.Fail(c, row, "ItemType must be a fruit (Apple … Ganoderma)");
        }
        ItemCell(r, c, "TargetItemType", row);
        NonEmpty(r, c, "TargetName", row);
        NonEmpty(r, c, "MaterialName", row);
        r.Name(NameKind::Sprite, c, "TargetIcon", row);
        r.Name(NameKind::Sprite, c, "MaterialIcon", row);
        r.Int(c, "MaterialCount", row, 1, 100000);
    }
}

void ContentCheck::CheckActivities(const ContentTables& t, ContentReport& r) {
    const LuckyNumbersData& l = *t.luckyNumbers;
    std::set<int> luckyTypes;
    for (const std::string& row : l.GetRowIds()) {
        std::optional<int> award = r.Int(l, "AwardType", row, 1, 1000000);
        if (award) RewardIsItem(t, r, l, row, *award);
        r.Int(l, "AwardCount", row, 1, 10000000);
        NonEmpty(r, l, "Desc", row);
        std::optional<std::string> type = r.Cell(l, "LuckyNumbersType", row);
        LuckyNumbersType parsed = LuckyNumbersType::One;
        if (type && ParseLuckyNumbersType(*type, parsed)) {
            // A set counts each kind once, so rows One, One, Six, Eight give 3 and are reported
            // after the loop.
            luckyTypes.insert(static_cast<int>(parsed));
        } else if (type) {
            r.Fail(l, row, "LuckyNumbersType '" + *type + "' is not One, Six, Eight or OneSixEight");
        }
    }
    if (luckyTypes.size() != 4)
        r.Fail("Data/LuckyNumbersData: each of the four lucky numbers needs a reward row");

    const GamePlayingActivityData& g = *t.gamePlayingActivity;
    ExpectRows(r, g, 1, 4);
    int previousScore = 0;
    // Goes through the stage numbers instead of GetRowIds, because the rising-score test needs the
    // stages in order. A missing stage was reported by ExpectRows and is passed over.
    for (int stage = 1; stage <= 4; ++stage) {
        if (!HasRow(g, stage)) continue;
        std::string row = std::to_string(stage);
        std::optional<int> award = r.Int(g, "AwardType", row, 1, 1000000);
        if (award) RewardIsItem(t, r, g, row, *award);
        r.Int(g, "AwardCount", row, 1, 10000000);
        std::optional<int> score = r.Int(g, "Score", row, 1, 100000000);
        if (score && *score <= previousScore) r.Fail(g, row, "Score must rise from stage to stage");
        if (score) previousScore = *score;
    }

    const ClearanceRedPaperData& c = *t.clearanceRedPaper;
    ExpectRows(r, c, 1, 5);
    for (const std::string& row : c.GetRowIds()) {
        // Level ids must run 1 … n, so the number of levels is the highest target: with 30 levels,
        // 30 passes and 31 fails. The max keeps the range at 1 … 1 when the level table is empty,
        // instead of an upper limit below the lower one.
        r.Int(c, "TargetLevel", row, 1, std::max(1, t.gameLevel->GetDataRow()));
        std::optional<std::vector<int>> awards = r.IntList(c, "AwardType", row, '|');
        std::optional<std::vector<int>> counts = r.IntList(c, "AwardCount", row, '|');
        if (awards && counts && awards->size() != counts->size())
            r.Fail(c, row, "AwardType and AwardCount differ in length");
        if (awards) {
            for (int id : *awards) RewardIsItem(t, r, c, row, id);
        }
    }

    const ActivityData& a = *t.activity;
    ExpectRows(r, a, 1, 4);
    // The list's red dots are wired by position: row 1 lucky numbers, 3 the score bar, 4 clearance.
    const std::map<int, std::string> byPosition{
        {1, "LuckyNumbers"}, {3, "GamePlayingActivity"}, {4, "ClearanceRedPaper"}};
    // ExchangeActivity is the one box without a fixed position, so it is listed here and not in
    // byPosition.
    const std::set<std::string> boxes{"LuckyNumbers", "ExchangeActivity", "GamePlayingActivity",
                                      "ClearanceRedPaper"};
    for (const std::string& row : a.GetRowIds()) {
        NonEmpty(r, a, "Title", row);
        NonEmpty(r, a, "Desc", row);
        r.Name(NameKind::Sprite, a, "IconName", row);
        std::optional<std::string> box = r.Cell(a, "SceneModuleType", row);
        if (!box) continue;
        if (!boxes.count(*box)) r.Fail(a, row, "SceneModuleType '" + *box + "' is not an activity box");
        int id = 0;
        ConvertTool::TryParseInt(row, id);
        // A row may name a known box and still fail here: ExchangeActivity in row 1 is a valid box
        // but not the one that position needs. Row 2 has no entry in the map, so it may open any
        // of the four boxes.
        auto it = byPosition.find(id);
        if (it != byPosition.end() && *box != it->second)
            r.Fail(a, row, "this entry must open " + it->second);
    }
}

void ContentCheck::CheckGuide(const ContentTables& t, ContentReport& r) {
    const GuideTextData& g = *t.guideText;
    // The bubbles the tutorial steps and the HUD's prop hint show.
    for (int id : {1, 2, 3, 4, 8, 9, 10, 11, 12, 15}) {
        if (!HasRow(g, id)) r.Fail("Data/GuideTextData: bubble " + std::to_string(id) + " is missing");
    }
    for (const std::string& row : g.GetRowIds()) {
        r.Bool(g, "IsShow", row);
        NonEmpty(r, g, "Text", row);
        std::optional<std::string> pos = r.Cell(g, "Position", row);
        if (pos) {
            std::vector<std::string_view> pieces = ConvertTool::Split(*pos, '*');
            float v = 0.f;
            // The count is settled first and the loop tests ok before each step, so pieces[k] is
            // not read when pieces are missing. The loop starts at 1 because the label is free
            // text: tip*10*-20*0 passes, while 10*-20*0 has three pieces and fails.
            bool ok = pieces.size() == 4;
            for (size_t k = 1; ok && k < 4; ++k) ok = ConvertTool::TryParseFloat(pieces[k], v);
            if (!ok) r.Fail(g, row, "Position '" + *pos + "' is not label*x*y*z");
        }
        // Negative scales are allowed; exactly 0 is the one value inside the range that is
        // refused.
        std::optional<float> scale = r.Float(g, "XScale", row, -10.f, 10.f);
        if (scale && *scale == 0.f) r.Fail(g, row, "XScale 0 hides the bubble");
    }
}

}  // namespace game
