#pragma once
// ConvertCenterControllor: the fruit exchange of the menu scene, where the fruit won in races is
// turned into other items: one row per row of the exchange table, side by side in a list that
// scrolls sideways. Every show and every conversion reads the counts again; the main menu's
// exchange badge counts the rows that can be converted now.

#include <string>

#include "game/ui/UIBoxBase.h"

namespace engine {
class Node;
class UIScrollView;
}  // namespace engine

namespace game {

class ConvertItem;

class ConvertCenterControllor : public UIBoxBase {
  public:
    // The fruit exchange of the menu scene; null when no menu scene is up.
    static inline ConvertCenterControllor* Instance = nullptr;
    // The row template and the pool it is taken from; a row is named this + its id.
    static constexpr const char* kItemTemplate = "ConvertItem";
    static constexpr const char* kItemPool = "UIItemsPool";
    // A row's Convert button is named this + the row id.
    static constexpr const char* kConvertButtonName = "ConvertBtn";
    static constexpr const char* kCloseButtonName = "ConvertCenterCloseBtn";
    // Rows the list shows at once.
    static constexpr int kVisibleRows = 4;

    // Parts of the box (set by its template).
    engine::Node* goCloseButton = nullptr;
    engine::Node* ItemContainer = nullptr;
    engine::UIScrollView* scroll = nullptr;
    // Rows (the table's data rows), the row last made or looked up, and its component.
    int itemCount = 0;
    engine::Node* itemTran = nullptr;
    ConvertItem* itemScript = nullptr;
    // Distance between two rows (design units).
    float ItemLength = 200.f;

    void Awake() override;
    void OnDestroy() override;

    // Builds the rows (every menu-scene load) and sets the main menu's badge.
    void Init() override;
    // Reads the counts again.
    void Show() override;
    void Hide() override;
    void Back() override;
    void CloseOnClick();

    // Makes one row per row of the exchange table.
    void InitData();
    // Every row reads its counts again; the badge follows.
    void RefreshData();
    // Rows that can be converted now (as the rows last read them).
    int ConvertibleCount() const;

  private:
    ConvertItem* Row(int id) const;
};

}  // namespace game
