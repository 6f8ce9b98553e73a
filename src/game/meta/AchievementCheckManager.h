#pragma once
// Achievement progress: twelve chains of three levels. The game reports events (coins gained,
// cars owned, races won, …) through Check; each chain counts them towards the target of its
// current level and keeps the result in the profile's "Achievement" arrays.

#include <array>
#include <memory>
#include <set>
#include <vector>

#include "game/profile/AchievementType.h"

namespace game {

class AchievementCheckManager {
  public:
    // Number of chains and levels per chain.
    static constexpr int AchievementCount = 12;
    static constexpr int AchiecementLevelMax = 3;

    // One achievement definition, as the achievement table gives it.
    struct Row {
        int id = 0;
        // The AchievementType value that feeds it.
        int checkType = 0;
        // True: reports add up; false: the latest report replaces the progress.
        bool isCumulative = false;
        // Rank within the chain, 1 … 3.
        int level = 0;
        int targetNum = 0;
    };

    // The process-wide tracker.
    static AchievementCheckManager& Instance();
    // Drops the tracker; the next Instance() starts unloaded (tests, profile replacement).
    static void ResetInstance();

    // Loads the definitions from the achievement table and the progress from the profile,
    // creating fresh progress when the profile has none.
    void Init();
    // The same with the given definitions (row i has id i + 1).
    void Init(std::vector<Row> rows);
    // Reports an event; loads first when nothing is loaded yet, so no report is lost.
    void Check(AchievementType type, int num);
    // Stores progress `num` of achievement `id` in chain `index`, capped at its target; progress
    // at the target stays frozen until the reward is claimed.
    void UpdateState(int id, int index, float num);
    // Re-evaluates a chain that just moved on to achievement `id` from the cars owned.
    void CheckAgainAfterGetReward(int id);
    // Fresh progress arrays: each chain at its first level with no progress.
    void CreateAchievement();
    // Replace the cached copies; the profile calls these whenever "Ids" or "AlreadyIsGet" changes.
    void RefreshIds(const std::vector<int>& ids);
    void RefreshAlreadyDone(const std::vector<int>& ids);

    // True once Init has run.
    bool IsInitialised() const { return initialised_; }
    // The definition of achievement `id`, or nullptr.
    const Row* GetRow(int id) const;

    // Copy of the profile's "Ids": the current achievement of each chain.
    std::vector<int> AchievementIds;
    // Number of achievement definitions.
    int DataCount = 0;
    // Target by [type − 1][level − 1]; −1 where no definition exists.
    std::array<std::array<int, AchiecementLevelMax>, AchievementCount> AchiecementArray{};
    // The final achievements whose reward was claimed ("AlreadyIsGet").
    std::set<int> AchievementAlreadyDone;

  private:
    // Pads the four progress arrays to the length of "Ids" when a damaged profile has them shorter.
    void RepairProgressArrays();

    std::vector<Row> rows_;
    bool initialised_ = false;
    static std::unique_ptr<AchievementCheckManager>& Slot();
};

}  // namespace game
