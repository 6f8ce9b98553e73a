/*
 * Lays out a centred row of page dots and moves a highlight along it. Init works out the dot
 * positions and stores them in backPos, whose size then serves as the page count for all later
 * paging. NextPage, PrePage and SetPage change curPageIndex and let PlaceHighlight move the
 * highlight node. Until Init has filled backPos, the paging calls do nothing.
 */
#include "game/menu/PagePoint.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/World.h"
#include "engine/ui/UISprite.h"

namespace game {

void PagePoint::Init(int pageNum, int pageIndex, bool firstInit) {
    pageNum = std::max(pageNum, 1);
    // Once dots exist, a call without firstInit keeps the row as it is, even if pageNum differs,
    // and only moves the highlight.
    if ((firstInit || dots_.empty()) && goBackImage) {
        // The template's dot is the first; the others are copies of it beside it.
        for (engine::Node* dot : dots_)
            if (dot != goBackImage && !dot->IsDestroyed()) world()->Destroy(dot);
        dots_.clear();
        backPos.clear();
        dots_.push_back(goBackImage);
        const auto* look = goBackImage->GetComponent<engine::UISprite>();
        engine::Node* parent = goBackImage->parent();
        for (int i = 1; i < pageNum; ++i) {
            engine::Node* dot = world()->CreateNode(goBackImage->name() + std::to_string(i), parent);
            dot->SetLayer(goBackImage->layer());
            if (look) {
                auto* sprite = dot->AddComponent<engine::UISprite>(look->spriteName);
                sprite->size = look->size;
                sprite->depth = look->depth;
                sprite->color = look->color;
            }
            dots_.push_back(dot);
        }
        // Centres the row on x = 0: four pages 30 apart start at -45 and sit at -45, -15, 15 and
        // 45.
        const float first = -cellWidth * static_cast<float>(pageNum - 1) / 2.f;
        // Read before the loop moves the template itself; y and z are kept for every dot.
        const engine::Vec3 base = goBackImage->localPosition();
        for (int i = 0; i < pageNum; ++i) {
            engine::Vec3 pos(first + cellWidth * static_cast<float>(i), base.y, base.z);
            dots_[static_cast<size_t>(i)]->SetLocalPosition(pos);
            backPos.push_back(pos);
        }
    } else if (backPos.empty()) {
        // Without a template there are no dots to draw, but the positions are still needed for the
        // highlight and the page count.
        for (int i = 0; i < pageNum; ++i)
            backPos.emplace_back(
                -cellWidth * static_cast<float>(pageNum - 1) / 2.f + cellWidth * static_cast<float>(i), 0.f,
                0.f);
    }
    SetPage(pageIndex);
}

void PagePoint::NextPage() {
    if (backPos.empty()) return;
    curPageIndex = (curPageIndex + 1) % PageCount();
    PlaceHighlight();
}

void PagePoint::PrePage() {
    if (backPos.empty()) return;
    // Adding the count first keeps the remainder from going negative: from page 0 of 4, (0 - 1 +
    // 4) % 4 gives 3.
    curPageIndex = (curPageIndex - 1 + PageCount()) % PageCount();
    PlaceHighlight();
}

void PagePoint::SetPage(int index) {
    if (backPos.empty()) return;
    curPageIndex = std::clamp(index, 0, PageCount() - 1);
    PlaceHighlight();
}

void PagePoint::PlaceHighlight() {
    if (!tranCurPage || backPos.empty()) return;
    engine::Vec3 pos = backPos[static_cast<size_t>(curPageIndex)];
    // The highlight keeps its own z and takes only x and y from the dot.
    pos.z = tranCurPage->localPosition().z;
    tranCurPage->SetLocalPosition(pos);
}

}  // namespace game
