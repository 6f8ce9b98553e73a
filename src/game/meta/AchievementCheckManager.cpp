/*
 * Turns reported game events into stored progress for the achievement each chain is currently on.
 * Init loads the definitions and then brings the profile's arrays into line with them; Check picks
 * the rows an event feeds, and UpdateState caps and stores the value and tells the display.
 * Progress itself lives in the profile, while the current ids and finished achievements are cached
 * here and must follow the profile through the two Refresh methods.
 */
#include "game/meta/AchievementCheckManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/data/AchievementData.h"
#include "game/meta/AchievementDisplay.h"
#include "game/profile/IDTool.h"
#include "game/profile/PlayerData.h"

namespace game {

// The function-local static is created on first use. Resetting it destroys the tracker, so a
// reference obtained from Instance() must not be kept across ResetInstance().
std::unique_ptr<AchievementCheckManager>& AchievementCheckManager::Slot() {
    static std::unique_ptr<AchievementCheckManager> slot;
    return slot;
}

AchievementCheckManager& AchievementCheckManager::Instance() {
    std::unique_ptr<AchievementCheckManager>& slot = Slot();
    if (!slot) slot = std::make_unique<AchievementCheckManager>();
    return *slot;
}

void AchievementCheckManager::ResetInstance() {
    Slot().reset();
}

void AchievementCheckManager::Init() {
    const AchievementData& table = AchievementData::Instance();
    std::vector<Row> rows;
    for (int id = 1; id <= table.GetDataRow(); ++id) {
        rows.push_back(Row{id, table.GetCheckType(id), table.GetIsCumulative(id), table.GetLevel(id),
                           table.GetTargetNum(id)});
    }
    Init(std::move(rows));
}

void AchievementCheckManager::Init(std::vector<Row> rows) {
    // The definitions come first: fresh progress is built from them.
    rows_ = std::move(rows);
    // Counts rejected rows too, because they stay in rows_: GetRow finds a row by its position,
    // and dropping one would shift every id after it.
    DataCount = static_cast<int>(rows_.size());
    for (auto& byLevel : AchiecementArray) byLevel.fill(-1);
    for (const Row& row : rows_) {
        if (row.checkType < 1 || row.checkType > AchievementCount || row.level < 1 ||
            row.level > AchiecementLevelMax) {
            engine::Log::Error("achievement " + std::to_string(row.id) + " has no valid type and level");
            continue;
        }
        AchiecementArray[static_cast<size_t>(row.checkType - 1)][static_cast<size_t>(row.level - 1)] =
            row.targetNum;
    }
    initialised_ = true;

    PlayerData& profile = PlayerData::Instance();
    if (DataCount == 0) {
        // Without definitions nothing can count; the stored progress is kept as it is.
        engine::Log::Error("no achievement definitions; achievement progress is left as stored");
    } else if (static_cast<int>(profile.GetAchievementIds().size()) != DataCount / AchiecementLevelMax) {
        // A stored chain count that differs from the table's replaces all progress with fresh
        // arrays. With 36 rows the profile must hold 36 / 3 = 12 ids to be kept.
        CreateAchievement();
    } else {
        RepairProgressArrays();
    }
    AchievementIds = profile.GetAchievementIds();
    // Unclaimed chains hold 0 here. The zero enters the set but matches no row, since ids start at
    // 1.
    std::vector<int> done = profile.GetAchievementAreadyIsGet();
    AchievementAlreadyDone = std::set<int>(done.begin(), done.end());
}

// The length of "Ids" is the reference. Shorter arrays grow to it with their existing values kept,
// longer ones are left alone, and only an array that was changed is written back.
void AchievementCheckManager::RepairProgressArrays() {
    PlayerData& profile = PlayerData::Instance();
    size_t n = profile.GetAchievementIds().size();
    std::vector<float> nums = profile.GetAchievementCurrentNum();
    std::vector<int> states = profile.GetAchievementState();
    std::vector<int> done = profile.GetAchievementAreadyIsGet();
    if (nums.size() >= n && states.size() >= n && done.size() >= n) return;
    engine::Log::Warning("achievement progress arrays were shorter than the chains; padded with zeros");
    if (nums.size() < n) {
        nums.resize(n, 0.f);
        profile.SetAchievementCurrentNum(nums);
    }
    if (states.size() < n) {
        states.resize(n, 0);
        profile.SetAchievementState(states);
    }
    if (done.size() < n) {
        done.resize(n, 0);
        profile.SetAchievementAreadyIsGet(done);
    }
}

void AchievementCheckManager::CreateAchievement() {
    size_t n = static_cast<size_t>(DataCount / AchiecementLevelMax);
    std::vector<int> ids(n, 0), states(n, 0), done(n, 0);
    std::vector<float> nums(n, 0.f);
    for (int id = 1; id <= DataCount; ++id) {
        // Relies on the table listing each chain's three levels in a row: ids 1, 4 and 7 go to
        // chains 0, 1 and 2. The bound matters when the row count is no multiple of three: with 37
        // rows, id 37 would land in slot 12 of a 12-element array.
        if (id % AchiecementLevelMax == 1 && static_cast<size_t>(id / AchiecementLevelMax) < n) {
            ids[static_cast<size_t>(id / AchiecementLevelMax)] = id;
        }
    }
    PlayerData& profile = PlayerData::Instance();
    profile.SetAchievementIds(ids);
    profile.SetAchievementCurrentNum(nums);
    profile.SetAchievementState(states);
    profile.SetAchievementAreadyIsGet(done);
    AchievementIds = ids;
    AchievementAlreadyDone = std::set<int>(done.begin(), done.end());
}

const AchievementCheckManager::Row* AchievementCheckManager::GetRow(int id) const {
    if (id < 1 || id > static_cast<int>(rows_.size())) return nullptr;
    return &rows_[static_cast<size_t>(id - 1)];
}

void AchievementCheckManager::Check(AchievementType type, int num) {
    if (!initialised_) Init();
    int t = static_cast<int>(type);
    // A first-level target of -1 means the type has no definition. After loading an empty table
    // every type ends here, and loading is not tried again.
    if (t < 1 || t > AchievementCount || AchiecementArray[static_cast<size_t>(t - 1)][0] == -1) return;
    PlayerData& profile = PlayerData::Instance();
    for (const Row& row : rows_) {
        if (row.checkType != t || AchievementAlreadyDone.count(row.id) > 0) continue;
        for (size_t k = 0; k < AchievementIds.size(); ++k) {
            // Only the achievement a chain is currently on receives progress; the chain's other
            // levels match the type but are not in AchievementIds.
            if (AchievementIds[k] != row.id) continue;
            int index = static_cast<int>(k);
            float value = row.isCumulative ? profile.GetAchievementCurrentNum(index) + static_cast<float>(num)
                                           : static_cast<float>(num);
            UpdateState(row.id, index, value);
        }
    }
}

void AchievementCheckManager::UpdateState(int id, int index, float num) {
    const Row* row = GetRow(id);
    if (!row) return;
    PlayerData& profile = PlayerData::Instance();
    float target = static_cast<float>(row->targetNum);
    // For a target of 50, a stored 40 plus a cumulative report of 15 arrives as 55 and is stored
    // as 50. From then on this test fails, so later reports change nothing, not even a lower
    // non-cumulative one.
    if (profile.GetAchievementCurrentNum(index) < target) {
        profile.SetAchievementCurrentNum(index, std::min(num, target));
    }
    // Told even when the progress was frozen and nothing was stored.
    if (AchievementDisplay* display = AchievementDisplay::Current) display->AchievementProgressChanged();
}

// These two types measure what the player already owns, so the new level can be filled in at once
// instead of waiting for the next report. Other types are left as they are.
void AchievementCheckManager::CheckAgainAfterGetReward(int id) {
    const Row* row = GetRow(id);
    if (!row) return;
    std::vector<int> owned = PlayerData::Instance().GetModelState();
    if (row->checkType == static_cast<int>(AchievementType::Role_Count_Total)) {
        Check(AchievementType::Role_Count_Total, static_cast<int>(owned.size()));
    } else if (row->checkType == static_cast<int>(AchievementType::AnyRole_Level)) {
        // Owned levels 2, 5 and 3 report 5; an empty list reports 0.
        int best = 0;
        for (int model : owned) best = std::max(best, IDTool::GetModelLevel(model));
        Check(AchievementType::AnyRole_Level, best);
    }
}

// Updates the cache only. Writing to the profile from here would trigger the same notification
// again.
void AchievementCheckManager::RefreshIds(const std::vector<int>& ids) {
    AchievementIds = ids;
}

void AchievementCheckManager::RefreshAlreadyDone(const std::vector<int>& ids) {
    AchievementAlreadyDone = std::set<int>(ids.begin(), ids.end());
}

}  // namespace game
