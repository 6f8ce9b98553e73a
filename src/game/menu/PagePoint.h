#pragma once
// PagePoint: the row of page dots under a carousel. The template holds one dot (`goBackImage`)
// and the highlight (`tranCurPage`); Init clones the dot once per page, centres the row on the
// component's node and moves the highlight onto the current page.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Node;
}

namespace game {

class PagePoint : public engine::Component {
  public:
    // The dot cloned per page and the highlighted dot.
    engine::Node* goBackImage = nullptr;
    engine::Node* tranCurPage = nullptr;
    // Distance between dots, design units.
    float cellWidth = 30.f;
    // Where each dot sits.
    std::vector<engine::Vec3> backPos;
    int curPageIndex = 0;

    // Lays out `pageNum` dots (on the first call only) and highlights `pageIndex` (clamped).
    void Init(int pageNum, int pageIndex, bool firstInit);
    // Moves the highlight one dot on / back, wrapping at both ends.
    void NextPage();
    void PrePage();
    // Highlights `index` (clamped).
    void SetPage(int index);
    int PageCount() const { return static_cast<int>(backPos.size()); }

  private:
    void PlaceHighlight();
    std::vector<engine::Node*> dots_;
};

}  // namespace game
