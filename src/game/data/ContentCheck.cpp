/*
 * Checks the loaded data tables row by row and against one another, and returns the problems found
 * as lines of text. Run passes the same read-only tables and one ContentReport through a fixed
 * series of checks; the report is the state they share, and a failed check does not stop the next.
 * Cells are read through the report into optionals, and a rule that depends on a cell is skipped
 * when its optional is empty. Summary stands apart: it counts what the tables hold without judging
 * it.
 */
#include "game/data/ContentCheck.h"

#include <cstdio>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "game/data/ContentCheckHelpers.h"
#include "game/data/ContentReport.h"
#include "game/data/ContentTables.h"
#include "game/data/ConvertTool.h"
#include "game/data/GameLevelModel.h"
#include "game/data/MissionType.h"
#include "game/data/Names.h"
#include "game/profile/IDTool.h"

namespace game {

using names::NameKind;
using namespace checks;

// The first loop has to report an empty table, because a check that walks its rows would find
// nothing to complain about. The checks after it pass nothing to each other but the report, so
// none relies on an earlier one having succeeded.
std::vector<std::string> ContentCheck::Run(const ContentTables& t) {
    ContentReport r;
    for (const IData* table : t.All()) {
        if (table->GetDataRow() == 0) r.Fail(table->GetFileName() + ": the table is missing or has no rows");
        // A repeated id hides a row the author meant to ship.
        for (const std::string& fault : table->GetFileFaults()) r.Fail(table->GetFileName() + ": " + fault);
    }
    CheckHeroes(t, r);
    CheckLevels(t, r);
    CheckLevelRewards(t, r);
    CheckMissions(t, r);
    CheckItemGroups(t, r);
    CheckProps(t, r);
    CheckRoads(t, r);
    CheckEndless(t, r);
    CheckRewards(t, r);
    CheckAchievements(t, r);
    CheckDailyAndSignIn(t, r);
    CheckShopAndWheel(t, r);
    CheckActivities(t, r);
    CheckGuide(t, r);
    return r.Problems();
}

std::vector<std::string> ContentCheck::RunOnShippedContent() {
    return Run(ContentTables::LoadShipped());
}

// Sets make a path or theme shared by several levels count once, and levels without the cell are
// left out. The hero count divides the model rows by 5, the levels each type must have, and drops
// the remainder: 52 rows give 10 heroes.
std::string ContentCheck::Summary(const ContentTables& t) {
    std::set<std::string> paths;
    std::set<std::string> themes;
    for (const std::string& row : t.gameLevel->GetRowIds()) {
        if (t.gameLevel->HasProperty("RoadPointID", row))
            paths.insert(t.gameLevel->GetProperty("RoadPointID", row));
        if (t.gameLevel->HasProperty("SceneType", row))
            themes.insert(t.gameLevel->GetProperty("SceneType", row));
    }
    return std::to_string(t.model->GetDataRow() / 5) + " heroes, " +
           std::to_string(t.gameLevel->GetDataRow()) + " levels on " + std::to_string(paths.size()) +
           " road paths over " + std::to_string(themes.size()) + " themes, " +
           std::to_string(t.wuJingScenepath->GetDataRow()) + " endless paths, " +
           std::to_string(t.itemGroup->GetDataRow()) + " item groups, " +
           std::to_string(t.road->GetDataRow()) + " road loops";
}

// Works in two passes. The first checks each row by itself and files its level under its type in
// levelsByType; the second uses that map for rules that span rows: unbroken type numbers, five
// levels a type and speeds that do not fall.
void ContentCheck::CheckHeroes(const ContentTables& t, ContentReport& r) {
    const ModelData& m = *t.model;
    std::map<int, std::set<int>> levelsByType;
    for (const std::string& row : m.GetRowIds()) {
        int id = 0;
        // A refused row is left out of levelsByType and of the cell checks. An id such as 109
        // passes here; the comparison with the five levels below catches it.
        if (!ConvertTool::TryParseInt(row, id) || id < 101) {
            r.Fail(m, row, "a model id is type × 100 + level, from 101");
            continue;
        }
        levelsByType[IDTool::GetModelType(id)].insert(IDTool::GetModelLevel(id));
        for (const char* col : {"Name", "Desc", "LevelSkill", "LevelSkillDesc"}) NonEmpty(r, m, col, row);
        r.Name(NameKind::HeroCar, m, "PrefabName", row);
        r.Name(NameKind::Robot, m, "MechaPrefabName", row);
        r.Name(NameKind::HeroSound, m, "KestranSound", row);
        r.Name(NameKind::HeroSound, m, "ChangeSound", row);
        for (const char* col : {"PlayerIcon", "RoleIcon", "LevelSkillIcon"})
            r.Name(NameKind::Sprite, m, col, row);
        CurrencyCell(r, m, "UpgradeCostType", row);
        r.Int(m, "UpgradeCost", row, 0, 10000000);
        r.Float(m, "RunSpeed", row, 1.f, 200.f);
        r.Float(m, "OppRunSpeed", row, 1.f, 200.f);
        r.Float(m, "Acceleration", row, 0.01f, 10.f);
        r.Float(m, "OppAccleration", row, 0.01f, 10.f);
        r.Float(m, "ShapeTime", row, 0.5f, 60.f);
        // The upper limit for SkillLevel is the row's own MaxLevel, so without a readable MaxLevel
        // there is no range to test. With MaxLevel 5, SkillLevel may be 1 … 5.
        std::optional<int> max = r.Int(m, "MaxLevel", row, 1, 99);
        if (max) r.Int(m, "SkillLevel", row, 1, *max);
        r.Bool(m, "IsUse", row);
    }
    // The count test in front keeps operator[] from adding an empty type 1 to the map, which the
    // loop below would then report as a type without its levels.
    if (!levelsByType.count(1) || !levelsByType[1].count(1))
        r.Fail("Data/ModelData: hero 101, the new player's, is missing");
    int expectedType = 1;
    for (const auto& [type, levels] : levelsByType) {
        // The map yields types in rising order, so one comparison finds a gap. Setting
        // expectedType from the type just seen gives one message for each gap: types 1, 3, 4 are
        // reported at 3 and not again at 4.
        if (type != expectedType)
            r.Fail("Data/ModelData: hero types must be numbered 1, 2, 3, … without gaps");
        expectedType = type + 1;
        std::set<int> five{1, 2, 3, 4, 5};
        // Too few and too many levels both fail. The speed loop is then skipped, because it reads
        // the rows of all five levels by id and some may not exist.
        if (levels != five) {
            r.Fail("Data/ModelData: hero type " + std::to_string(type) + " needs exactly the levels 1 … 5");
            continue;
        }
        // Starting from 0 lets level 1 pass, and an equal speed is accepted. Each level is
        // compared with its direct neighbour: 40, 42, 41, 41 gives one message, at level 3.
        float previous = 0.f;
        for (int level = 1; level <= 5; ++level) {
            int id = IDTool::MakeModelId(type, level);
            if (m.GetMaxLevel(id) != 5)
                r.Fail(m, std::to_string(id), "MaxLevel must be 5, the levels of the type");
            float speed = m.GetRunSpeed(id);
            if (speed < previous) r.Fail(m, std::to_string(id), "RunSpeed falls from the level below");
            previous = speed;
        }
    }
    if (m.GetUseModelDataCount() < 1) r.Fail("Data/ModelData: no hero is in use (IsUse)");
}

void ContentCheck::CheckLevels(const ContentTables& t, ContentReport& r) {
    const GameLevelData& g = *t.gameLevel;
    std::set<std::string> paths;
    std::set<std::string> themes;
    // Passing the table's own row count as the last id demands ids without gaps: three rows
    // numbered 1, 2, 4 fail, as 1 … 3 is expected.
    ExpectRows(r, g, 1, g.GetDataRow());
    for (const std::string& row : g.GetRowIds()) {
        std::optional<std::vector<int>> groups = r.IntList(g, "Content", row, '|');
        if (groups) {
            // The first group is laid once; the list then repeats from its second id.
            if (groups->size() < 2) r.Fail(g, row, "Content needs at least two item groups");
            for (int id : *groups) {
                if (!HasRow(*t.itemGroup, id))
                    r.Fail(g, row, "item group " + std::to_string(id) + " does not exist");
            }
        }
        r.Int(g, "UseTime", row, 1, 3600);
        r.Int(g, "CircleCount", row, 1, 20);
        std::optional<std::string> rule = r.Cell(g, "GameLevelModel", row);
        GameLevelModel model = GameLevelModel::Rank;
        // The name is parsed before model is compared, so the starting value Rank is not what gets
        // judged. WuJing parses as a rule name but is refused for a level.
        if (rule && (!ParseGameLevelModel(*rule, model) || model == GameLevelModel::WuJing)) {
            r.Fail(g, row,
                   "GameLevelModel '" + *rule + "' is not a level rule (Rank, DualMeet, Weedout, LimitTime)");
        }
        std::optional<std::vector<int>> opponents = r.IntList(g, "OpponentList", row, '|');
        if (opponents) {
            std::set<int> types;
            for (int id : *opponents) {
                // The type is counted even when the opponent turns out not to exist, so one wrong
                // id need not bring a second message about too few types. 101|103 holds one type
                // and fails; 101|203 holds two.
                types.insert(IDTool::GetModelType(id));
                if (IDTool::GetModelLevel(id) == 0 || !HasRow(*t.model, id)) {
                    r.Fail(g, row, "opponent " + std::to_string(id) + " is not a hero of Data/ModelData");
                }
            }
            // Opponents of the player's own type are skipped, so two types keep the race alive.
            if (types.size() < 2) r.Fail(g, row, "OpponentList needs heroes of at least two types");
        }
        if (r.Name(NameKind::SceneModel, g, "SceneType", row)) themes.insert(g.GetProperty("SceneType", row));
        r.Name(NameKind::RoadModel, g, "RoadModelName", row);
        std::optional<int> path = r.Int(g, "RoadPointID", row, 1, 1000000);
        if (path) {
            // A path joins the set only when Data/RoadData has its row, and levels sharing a path
            // add it once, so the total compared with kMinLevelPaths counts distinct, existing
            // paths.
            if (HasRow(*t.road, *path)) {
                paths.insert(std::to_string(*path));
            } else {
                r.Fail(g, row, "road path " + std::to_string(*path) + " is not a row of Data/RoadData");
            }
        }
    }
    if (static_cast<int>(paths.size()) < kMinLevelPaths) {
        r.Fail("Data/GameLevelData: the levels use " + std::to_string(paths.size()) +
               " road paths, fewer than " + std::to_string(kMinLevelPaths));
    }
    if (static_cast<int>(themes.size()) < kMinThemes) {
        r.Fail("Data/GameLevelData: the levels use " + std::to_string(themes.size()) +
               " scenery themes, fewer than " + std::to_string(kMinThemes));
    }
}

// Data/LevelData and Data/GameLevelData describe the same levels under the same ids. The first
// loop finds levels without a reward row, the second reward rows without a level, so rows must be
// added to or removed from both tables together.
void ContentCheck::CheckLevelRewards(const ContentTables& t, ContentReport& r) {
    const LevelData& l = *t.level;
    const GameLevelData& g = *t.gameLevel;
    for (const std::string& row : g.GetRowIds()) {
        if (!l.HasProperty("MissionIdList", row))
            r.Fail(l, row, "the level of Data/GameLevelData has no row here");
    }
    for (const std::string& row : l.GetRowIds()) {
        if (!g.HasProperty("Content", row)) r.Fail(l, row, "no level of Data/GameLevelData has this id");
        std::optional<std::vector<int>> drops = r.IntList(l, "DropItemRewardIdList", row, '|');
        std::optional<std::vector<int>> counts = r.IntList(l, "DropItemRewardIdListCount", row, '|');
        // The two lists are matched by position, so a difference in length leaves a drop without a
        // count or the reverse: 3|4|6 against 10|20 fails.
        if (drops && counts && drops->size() != counts->size()) {
            r.Fail(l, row, "DropItemRewardIdList and DropItemRewardIdListCount differ in length");
        }
        if (drops) {
            for (int id : *drops) {
                if (!HasRow(*t.reward, id))
                    r.Fail(l, row, "drop reward " + std::to_string(id) + " does not exist");
            }
        }
        if (counts) {
            for (int c : *counts) {
                if (c < 1) r.Fail(l, row, "a drop count must be at least 1");
            }
        }
        std::optional<std::vector<int>> missions = r.IntList(l, "MissionIdList", row, '|');
        std::optional<std::vector<int>> targets = r.IntList(l, "MissionNumList", row, '|');
        if (missions && targets && missions->size() != targets->size()) {
            r.Fail(l, row, "MissionIdList and MissionNumList differ in length");
        }
        if (targets) {
            for (int n : *targets) {
                if (n < 1) r.Fail(l, row, "a mission target must be at least 1");
            }
        }
        if (missions) {
            // An unreadable target list is passed on as an empty one, so the mission ids are still
            // checked.
            CheckLevelMissions(t, r, row, *missions, targets ? *targets : std::vector<int>{});
            // Each mission stands for one star, numbered from 1: three missions need the awards of
            // stars 1, 2 and 3.
            for (size_t star = 1; star <= missions->size(); ++star) {
                CheckStarAward(t, r, row, static_cast<int>(star));
            }
        }
        r.Name(NameKind::Sprite, l, "LevelIcon", row);
        r.Float(l, "AheadDis", row, 1.f, 10000.f);
        r.Float(l, "LastDis", row, 1.f, 10000.f);
    }
}

void ContentCheck::CheckMissions(const ContentTables& t, ContentReport& r) {
    const MissionData& m = *t.mission;
    for (const std::string& row : m.GetRowIds()) {
        std::optional<std::string> desc = NonEmpty(r, m, "Desc", row);
        // The level information box writes the target in place of the "N".
        if (desc && desc->find('N') == std::string::npos)
            r.Fail(m, row, "Desc needs an N for the target number");
        NonEmpty(r, m, "GameDes", row);
        r.Name(NameKind::Sprite, m, "Icon", row);
        std::optional<std::string> type = r.Cell(m, "MissionType", row);
        MissionType parsed = MissionType::Coin;
        if (type && !ParseMissionType(*type, parsed))
            r.Fail(m, row, "MissionType '" + *type + "' is not a mission type");
    }
}

void ContentCheck::CheckItemGroups(const ContentTables& t, ContentReport& r) {
    const ItemGroupData& d = *t.itemGroup;
    if (!HasRow(d, 5000)) r.Fail("Data/ItemGroupData: the bonus group 5000 is missing");
    for (const std::string& row : d.GetRowIds()) {
        std::optional<std::string> content = r.Cell(d, "Content", row);
        if (!content) continue;
        if (ConvertTool::Trim(*content).empty()) {
            r.Fail(d, row, "the group has no items");
            continue;
        }
        std::vector<std::string_view> pieces = ConvertTool::Split(*content, '|');
        std::vector<ItemContentStru> items =
            ItemGroupData::ParseContent(*content, d.GetFileName() + " row " + row);
        // Entries that cannot be parsed are missing from items, so the difference is the number of
        // bad ones: 5 pieces and 4 items report 1. The items that did parse are still checked
        // below.
        if (items.size() != pieces.size()) {
            r.Fail(d, row, std::to_string(pieces.size() - items.size()) + " item(s) are not name^x*y*z^…");
        }
        // lastZ holds the furthest z so far, and the max in the loop keeps it from moving back.
        // With z values 10, 5, 7 both 5 and 7 are reported. Equal values pass, which allows items
        // side by side.
        float lastZ = -1.f;
        for (const ItemContentStru& item : items) {
            const names::ItemTemplate* tmpl = names::FindItemTemplate(item.prefabName);
            if (!tmpl)
                r.Fail(d, row, "item template '" + item.prefabName + "' is not in game/models/Names.h");
            if (item.pos.z < lastZ)
                r.Fail(d, row, item.prefabName + " lies before the item listed ahead of it");
            lastZ = std::max(lastZ, item.pos.z);
            if (std::fabs(item.pos.x) > 18.f)
                r.Fail(d, row, item.prefabName + " lies off the road (|x| > 18)");
            CheckOtherInfo(r, d, row, item);
        }
        // The empty test avoids a second message when no entry could be parsed.
        if (!items.empty() && ItemGroupData::GetGroupLen(items) <= 0.f) {
            r.Fail(d, row, "the group's last item must lie ahead of its start (its z is the group's length)");
        }
    }
}

void ContentCheck::CheckProps(const ContentTables& t, ContentReport& r) {
    const PropConfigData& p = *t.propConfig;
    float playerSum = 0.f;
    float npcSum = 0.f;
    for (int id = 11; id <= 25; ++id) {
        if (!HasRow(p, id)) r.Fail("Data/PropConfigData: prop " + std::to_string(id) + " is missing");
    }
    for (const std::string& row : p.GetRowIds()) {
        r.Int(p, "AddCoin", row, 0, 100000);
        r.Float(p, "SkillTime", row, 0.f, 120.f);
        r.Float(p, "VertigoTime", row, 0.f, 60.f);
        r.Name(NameKind::Sprite, p, "IconName", row);
        std::optional<float> rate = r.Float(p, "PropRate", row, 0.f, 1.f);
        std::optional<float> npc = r.Float(p, "NPCPropRate", row, 0.f, 1.f);
        int id = 0;
        // Prop boxes draw from ShapeShift (14) to SpeedAdd (25).
        if (ConvertTool::TryParseInt(row, id) && id >= 14 && id <= 25) {
            playerSum += rate.value_or(0.f);
            npcSum += npc.value_or(0.f);
        }
    }
    // The tolerance allows for rates rounded in the table and for float addition: twelve rates of
    // 0.0833 total 0.9996 and pass, while twelve of 0.08 total 0.96 and fail.
    if (std::fabs(playerSum - 1.f) > 0.01f)
        r.Fail("Data/PropConfigData: PropRate of props 14 … 25 adds up to " + ConvertTool::ToText(playerSum) +
               ", not 1");
    if (std::fabs(npcSum - 1.f) > 0.01f)
        r.Fail("Data/PropConfigData: NPCPropRate of props 14 … 25 adds up to " + ConvertTool::ToText(npcSum) +
               ", not 1");
    for (const names::ItemTemplate& tmpl : names::kItemTemplates) {
        if (tmpl.itemId > 0 && !HasRow(p, tmpl.itemId)) {
            r.Fail("Data/PropConfigData: item id " + std::to_string(tmpl.itemId) + " of template " +
                   std::string(tmpl.name) + " has no row");
        }
    }
}

void ContentCheck::CheckRoads(const ContentTables& t, ContentReport& r) {
    const RoadData& road = *t.road;
    for (const std::string& row : road.GetRowIds()) {
        std::optional<std::string> content = r.Cell(road, "Content", row);
        if (!content) continue;
        std::vector<engine::Vec3> points;
        std::string error;
        if (!RoadData::ParsePoints(*content, points, error)) {
            r.Fail(road, row, error);
            continue;
        }
        if (points.size() < 4) {
            r.Fail(road, row, "a loop needs at least 4 control points, not " + std::to_string(points.size()));
            continue;
        }
        // Adds up the straight distances between neighbouring control points, not the length of a
        // curve through them. A square with sides of 500 measures 2000 and passes; with sides of
        // 300 it measures 1200 and is refused.
        float length = 0.f;
        for (size_t i = 0; i < points.size(); ++i) {
            // The loop closes from the last point back to the first.
            const engine::Vec3& a = points[i];
            const engine::Vec3& b = points[(i + 1) % points.size()];
            float d = glm::length(b - a);
            // Because the last point is joined to the first, repeating the first point at the end
            // of the list is an error. For a loop of 5 points it is reported as points 5 and 1.
            if (d < 0.01f) {
                r.Fail(road, row,
                       "control points " + std::to_string(i + 1) + " and " +
                           std::to_string((i + 1) % points.size() + 1) + " coincide");
            }
            length += d;
        }
        // A length past any int (or no number at all, from points out at the edge of the float
        // range) is refused like any other; it is printed without a cast that could overflow.
        if (!(length >= kMinLoopLength && length <= kMaxLoopLength)) {
            // A length that is NaN fails both comparisons, and the negation around them brings it
            // here. The largest float printed with %.0f has 39 digits, so 64 characters are
            // enough.
            char text[64];
            std::snprintf(text, sizeof text, "%.0f", static_cast<double>(length));
            r.Fail(road, row,
                   std::string("the control polygon is ") + text + " units long, outside " +
                       std::to_string(static_cast<int>(kMinLoopLength)) + " … " +
                       std::to_string(static_cast<int>(kMaxLoopLength)));
        }
    }
}

void ContentCheck::CheckEndless(const ContentTables& t, ContentReport& r) {
    const WuJingConfigData& c = *t.wuJingConfig;
    const std::string row = "1";
    // Without row 1 the settings cannot be read, but the endless paths further down are checked
    // all the same.
    if (!HasRow(c, 1)) {
        r.Fail("Data/WuJingConfigData: row 1, the endless settings, is missing");
    } else {
        std::optional<std::vector<int>> groups = r.IntList(c, "IDList", row, '|');
        if (groups) {
            if (groups->size() < 2) r.Fail(c, row, "IDList needs at least two item groups");
            for (int id : *groups) {
                if (!HasRow(*t.itemGroup, id))
                    r.Fail(c, row, "item group " + std::to_string(id) + " does not exist");
            }
        }
        std::optional<std::vector<int>> dis = r.IntList(c, "RewardDis", row, '|');
        std::optional<std::vector<int>> jewels = r.IntList(c, "RewardJewelCount", row, '|');
        if (dis && jewels && dis->size() != jewels->size()) {
            r.Fail(c, row, "RewardDis and RewardJewelCount differ in length");
        }
        if (jewels && jewels->empty()) r.Fail(c, row, "RewardJewelCount is empty");
        // A fall anywhere in the list is refused, as in 500|1000|800.
        if (dis && !std::is_sorted(dis->begin(), dis->end())) r.Fail(c, row, "RewardDis must rise");
    }
    const WuJingScenepathData& s = *t.wuJingScenepath;
    if (s.GetDataRow() < kMinEndlessPaths) {
        r.Fail("Data/WuJingScenepathData: " + std::to_string(s.GetDataRow()) + " endless paths, fewer than " +
               std::to_string(kMinEndlessPaths));
    }
    ExpectRows(r, s, 1, s.GetDataRow());
    for (const std::string& id : s.GetRowIds()) {
        r.Name(NameKind::SceneModel, s, "SceneName", id);
        r.Name(NameKind::RoadModel, s, "PathModelName", id);
        std::optional<int> path = r.Int(s, "PathId", id, 1, 1000000);
        if (path && !HasRow(*t.road, *path))
            r.Fail(s, id, "road path " + std::to_string(*path) + " does not exist");
        std::optional<float> init = r.Float(s, "InitTime", id, 1.f, 3600.f);
        r.Float(s, "ReduceTime", id, 0.f, 3600.f);
        std::optional<float> min = r.Float(s, "MinTime", id, 1.f, 3600.f);
        // MinTime may equal InitTime but not exceed it: with InitTime 60, a MinTime of 20 passes
        // and one of 70 fails.
        if (init && min && *min > *init) r.Fail(s, id, "MinTime exceeds InitTime");
    }
}

}  // namespace game
