#pragma once
// GamePassedGfitControllor: the level's star rewards. SaveData stores a better star count for a
// level and credits the rewards of each star won for the first time (a star rewarded in an earlier
// race is never rewarded again); the box (GamePassedGfit) lists the rewards last credited.

#include <string>
#include <vector>

#include "game/profile/PlayerData.h"
#include "game/ui/UIBoxBase.h"

namespace engine {
class Node;
}

namespace game {

class GamePassedGfitControllor : public UIBoxBase {
  public:
    // One reward of a star: what, how many, and how it shows.
    struct StarReward {
        int star = 0;
        PlayerData::ItemType type = PlayerData::ItemType::Coin;
        int count = 0;
        std::string name;
        std::string icon;
    };

    // The box of the running scene; null when none is up.
    static inline GamePassedGfitControllor* Instance = nullptr;

    // The reward slots (children "Icon", "Count", "Name"), in order.
    std::vector<engine::Node*> rewardSlots;
    // The rewards the box lists.
    std::vector<StarReward> rewards;

    // The rewards of star `star` of `level`, from the level table; entries that do not name an
    // item and a positive count are logged and left out.
    static std::vector<StarReward> StarRewards(int star, int level);
    // Stores `starCount` as the best of `level` when it beats the stored one and credits the
    // rewards of every newly won star; returns what was credited.
    static std::vector<StarReward> SaveData(int level, int starCount);
    // The same for the race just won (the selected level and the stars of the race).
    static std::vector<StarReward> SaveData();

    void Awake() override;
    void OnDestroy() override;

    void Init() override;
    // Lists `rewards` and comes on screen.
    void Show() override;
    void Hide() override;
    void Back() override;
    void CloseOnClick();
};

}  // namespace game
