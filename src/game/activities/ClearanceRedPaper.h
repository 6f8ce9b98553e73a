#pragma once
// ClearanceRedPaper: the level-clearance box: five rows (ClearanceRedPaperItem), each a red
// packet for passing one target level. The five targets are fixed in the profile the first time
// the box is built. With the activity switched off the box holds no rows and counts nothing.

#include "game/ui/UIBoxBase.h"

namespace engine {
class Node;
class UIScrollView;
}  // namespace engine

namespace game {

class ClearanceRedPaperItem;

class ClearanceRedPaper : public UIBoxBase {
  public:
    // The clearance box of the menu scene; null when no menu scene is up.
    static inline ClearanceRedPaper* Instance = nullptr;
    // Rows, one per table row 1 … 5.
    static constexpr int itemCount = 5;
    // The rows' template and pool.
    static constexpr const char* kItemTemplate = "ClearanceRedPaperItem";
    static constexpr const char* kItemPool = "UIItemsPool";

    // Parts of the box (set by its template).
    engine::Node* ItemContainer = nullptr;
    engine::UIScrollView* scroll = nullptr;
    // Row spacing, design units.
    float ItemLength = 110.f;
    // y of the first row.
    float posY = 100.f;
    // The row created last.
    engine::Node* itemTran = nullptr;
    ClearanceRedPaperItem* itemScript = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void Init() override;
    void Hide() override;
    void Back() override;

    // Claimable rows; 0 while the activity is switched off. The activity list's fourth entry
    // shows its red dot while it is 1 or more.
    int TipCount() const { return _tipCount; }
    void SetTipCount(int count);
    // Fixes the five target levels in the profile, once per profile.
    void InitData();
    void Close();

  private:
    int _tipCount = 0;
};

}  // namespace game
