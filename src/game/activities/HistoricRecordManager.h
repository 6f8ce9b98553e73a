#pragma once
// HistoricRecordManager: the box of all phone credit ever won (box HistoricHuaFeiDisplay), opened
// from the lucky wheel: the stored total, in "usd".

#include "game/ui/UIBoxBase.h"

namespace engine {
class Node;
class UILabel;
}  // namespace engine

namespace game {

class HistoricRecordManager : public UIBoxBase {
  public:
    static inline HistoricRecordManager* Instance = nullptr;

    // Parts of the box (set by its template).
    engine::Node* goCloseBt = nullptr;
    engine::UILabel* HuaFeiAmountText = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override;
    void CloseBtOnClick();
};

}  // namespace game
