#pragma once
// LuckyNumbersController: the lucky-numbers box: one row (LuckyNumbersItem) per row of the
// lucky-numbers table, each paying its reward once after an endless run ended on its kind of
// lucky distance. With the activity switched off the box holds no rows and counts nothing.

#include "game/ui/UIBoxBase.h"

namespace engine {
class Node;
}

namespace game {

class LuckyNumbersController : public UIBoxBase {
  public:
    // The lucky-numbers box of the menu scene; null when no menu scene is up.
    static inline LuckyNumbersController* Instance = nullptr;
    // The rows' template and pool.
    static constexpr const char* kItemTemplate = "LuckyNumbersItem";
    static constexpr const char* kItemPool = "UIItemsPool";

    // Parts of the box (set by its template).
    engine::Node* contentTran = nullptr;
    // Row spacing, design units.
    float ySpacing = 85.f;

    void Awake() override;
    void OnDestroy() override;

    void Init() override;
    void Hide() override;
    void Back() override;

    // Claimable rows; 0 while the activity is switched off. The activity list's first entry
    // shows its red dot while it is 1 or more.
    int TipCount() const { return _tipCount; }
    void SetTipCount(int count);
    void Close();

  private:
    int _tipCount = 0;
};

}  // namespace game
