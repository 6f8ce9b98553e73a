#pragma once
// KestranZhaohuanControllor: the summon box, which unlocks one hero not owned yet for its unlock
// price. InitData names the hero (a level-0 id) before the box is shown.

#include <string>

#include "game/profile/PlayerData.h"
#include "game/ui/UIBoxBase.h"

namespace engine {
class Node;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class KestranZhaohuanControllor : public UIBoxBase {
  public:
    // The summon box of the menu scene; null when none.
    static inline KestranZhaohuanControllor* Instance = nullptr;

    // What a press of the summon button did.
    enum class SummonResult { Unlocked, CannotAfford, AlreadyOwned, NoHero };

    engine::Node* goCloseButton = nullptr;
    engine::Node* goZhaohuanButton = nullptr;
    engine::UISprite* iconSprite = nullptr;
    engine::UISprite* imageCostType = nullptr;
    engine::UISprite* roleSprite = nullptr;
    engine::UILabel* textInfo = nullptr;
    engine::UILabel* textCostPrice = nullptr;
    engine::UILabel* textName = nullptr;
    PlayerData::ItemType sCostType = PlayerData::ItemType::Coin;
    std::string modelName;
    std::string iconName;
    int iCostPrice = 0;
    // The hero offered (level 0) and its type; 0 before InitData.
    int modelId = 0;
    int modelType = 0;

    // Offers the hero of `modelId` (any level of its type; the level-0 id is kept).
    void InitData(int modelId);
    // Pays the unlock price (in the currency the table names) and stores the hero at level 1;
    // nothing changes when the player cannot pay or owns the hero already.
    SummonResult ZhaohuanButtonOnClick();
    void CloseButtonOnClick();

    void Awake() override;
    void OnDestroy() override;

    void Init() override;
    void Show() override;
    void Hide() override;
    // Same as closing.
    void Back() override;
};

}  // namespace game
