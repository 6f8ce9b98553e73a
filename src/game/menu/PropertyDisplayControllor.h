#pragma once
// PropertyDisplayControllor: the currency bar at the top of most screens (coins, jewels,
// strength and the time to the next strength point, "+" opening the strength box). It exists in
// both scenes, lies over the other boxes without becoming the top box, and follows the top box's
// render layer (ChangeLayer). The strength regeneration itself runs in StrengthRecover, in every
// scene, whether the bar is shown or not; the bar only shows it.

#include <functional>
#include <map>

#include "game/ui/UIBoxBase.h"

namespace engine {
class Node;
class UILabel;
}  // namespace engine

namespace game {

class PropertyDisplayControllor : public UIBoxBase {
  public:
    // The scene's currency bar; null when the scene has none.
    static inline PropertyDisplayControllor* Instance = nullptr;

    engine::UILabel* StrengthCountText = nullptr;
    engine::UILabel* StrengthRecoverCountTimeText = nullptr;
    engine::UILabel* CoinCountText = nullptr;
    engine::UILabel* JewelCountText = nullptr;
    // The numbers shown now (the count tweens run between these and the profile's).
    int strengthCount = 0;
    int coinCount = 0;
    int jewelCount = 0;
    // Seconds the coin and jewel counts take to reach a new value.
    float countTweenDuration = 1.f;

    // Boxes with red-dot counters (hero upgrade hints) register a refresh here; a coin or jewel
    // change calls every one. Returns a handle for RemoveRedDotListener.
    static int AddRedDotListener(std::function<void()> refresh);
    static void RemoveRedDotListener(int handle);

    // Follows the top box of the scene's manager: MainInterface / LevelSelect → 5, Activity /
    // LevelInfo → 11, CharacterDetail → 12; any other box leaves the layer as it is.
    void ChangeLayer();
    // Puts `target` and all its descendants on `layer`.
    static void ChangeLayer(engine::Node* target, int layer);
    // Profile change listeners (while the bar is shown).
    void ChangeStrength(int strength);
    void ChangeCoin(int coin);
    void ChangeJewel(int jewel);
    // "+": the strength box, unless it is on top already.
    void AddStrengthOnClick();
    // The player-level box's id becomes the top box (input layer and backdrop only).
    void ShowPlayerLevelOnClick();
    // Shows the three balances at once (no tweens).
    void InitData();
    // Re-credits regeneration (start, resume).
    void InitStrengthRecover();
    // "m:ss" (see StrengthRecover).
    static std::string SecondsToTimeStr(int sec);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Init() override;
    void Show() override;
    void Hide() override;
    // Back does nothing on the bar.
    void Back() override {}

  private:
    void Listen();
    void StopListening();
    void RefreshRecoverText();
    void RefreshRedDots();
    int coinHandle_ = 0;
    int jewelHandle_ = 0;
    int strengthHandle_ = 0;
    int shownCountDown_ = -1;
    static inline std::map<int, std::function<void()>> redDotListeners_;
    static inline int nextRedDotHandle_ = 0;
};

}  // namespace game
