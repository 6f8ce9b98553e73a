#pragma once
// SignInRewardControllor: the box that shows what a sign-in claim has just granted: one slot per
// reward (icon and "+N") and the hint "Congratulations：Coins x300、…". The rewards are credited
// when it is filled; closing it closes the sign-in box too.

#include <string>
#include <vector>

#include "game/menu/SignInRewardEntry.h"
#include "game/ui/UIBoxBase.h"

namespace engine {
class Node;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class SignInRewardControllor : public UIBoxBase {
  public:
    // The reward box of the menu scene; null when none.
    static inline SignInRewardControllor* Instance = nullptr;
    // The hint's opening and the separator between rewards (full-width, as the hint is written).
    static constexpr const char* kHintStart = "Congratulations\xEF\xBC\x9A";
    static constexpr const char* kHintSeparator = "\xE3\x80\x81";

    // Parts of the box (set by its template): one node, icon and count per reward slot.
    std::vector<engine::Node*> Contents;
    std::vector<engine::UISprite*> iconImages;
    std::vector<engine::UILabel*> countTexts;
    engine::UILabel* textRewardHint = nullptr;
    engine::Node* goGetButton = nullptr;

    // The day's rewards as the table writes them, their amounts, the owned models when the day
    // was granted, the day, and whether a car was among the rewards.
    std::vector<std::string> rewardIdArr;
    std::vector<int> rewardCountArr;
    std::vector<int> modelState;
    int index = 0;
    bool hasModel = false;

    // What a granted day came to.
    struct Granted {
        std::vector<SignInRewardEntry::Grant> grants;
        std::string hint;
    };
    // Credits day `day`'s rewards to the profile (a car of a type owned already pays its
    // fallback reward) and returns them with the hint.
    static Granted GrantDay(int day);
    // The hint for a list of grants.
    static std::string HintText(const std::vector<SignInRewardEntry::Grant>& grants);

    void Awake() override;
    void OnDestroy() override;

    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override;

    // Grants day `day` and fills the slots and the hint.
    void InitData(int day);
    // Closes the reward box and the sign-in box (once per claim).
    void GetOnClick();

  private:
    bool open_ = false;
};

}  // namespace game
