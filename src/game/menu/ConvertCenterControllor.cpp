/*
 * Fills the fruit exchange with one card per table row and keeps the cards and the main menu's
 * badge in step with the profile. Init spawns the cards from a pool and names them by row id;
 * later passes find them again by that name. Show and each successful conversion go through
 * RefreshData, which updates the cards first and then counts the convertible ones for the badge.
 */
#include "game/menu/ConvertCenterControllor.h"

#include <string>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PoolManager.h"
#include "engine/SpawnPool.h"
#include "engine/World.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "game/data/ConvertCenterData.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/menu/ConvertItem.h"
#include "game/menu/MainInterfaceControllor.h"
#include "game/menu/MenuBoxKit.h"
#include "game/ui/UIModuleManager.h"

namespace game {

using Sound = AudioManger::SoundName;
using T = UISceneModuleType;

void ConvertCenterControllor::Awake() {
    Instance = this;
}

void ConvertCenterControllor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void ConvertCenterControllor::Init() {
    Instance = this;
    InitData();
    if (scroll) menubox::OrderListAbove(*this, scroll->GetComponent<engine::UIPanel>());
    UIBoxBase::Init();
}

// Without a container or a world it returns early, leaving itemCount and the badge as they were.
void ConvertCenterControllor::InitData() {
    if (!ItemContainer || !world()) return;
    itemCount = ConvertCenterData::Instance().GetDataRow();
    engine::SpawnPool& pool = world()->pools().Get(kItemPool);
    for (int id = 1; id <= itemCount; ++id) {
        engine::Node* n = pool.Spawn(kItemTemplate, ItemContainer);
        auto* item = n ? n->GetComponent<ConvertItem>() : nullptr;
        if (!item) {
            engine::Log::Error(std::string("ConvertCenter: no \"") + kItemTemplate +
                               "\" template to make rows");
            // Counts only the rows really made: a failure at id 3 leaves 2, so later loops stop at
            // the last existing row.
            itemCount = id - 1;
            break;
        }
        itemTran = n;
        itemScript = item;
        n->SetActive(true);
        // Row looks cards up by this name, such as "ConvertItem3", so the two must be built the
        // same way.
        n->SetName(std::string(kItemTemplate) + std::to_string(id));
        if (item->goConvertButton)
            item->goConvertButton->SetName(std::string(kConvertButtonName) + std::to_string(id));
        // The first four rows stand centred in the list; the others wait to the right.
        const float x = ItemLength * (static_cast<float>(id - 1) - (kVisibleRows - 1) * 0.5f);
        // With ItemLength 200, ids 1 to 4 land at -300, -100, 100 and 300, and id 5 at 500.
        n->SetLocalPosition(engine::Vec3(x, 0.f, 0.f));
        n->SetLocalScale(engine::Vec3(1.f));
        n->SetLayerRecursively(node()->layer());
        item->Init(id);
    }
    // Comes after the loop because the count relies on the convertFlag each card sets in its Init.
    if (MainInterfaceControllor* menu = MainInterfaceControllor::Instance)
        menu->SetConvertCount(ConvertibleCount());
}

// Gives null when the container, the named node or its component is missing; callers skip such a
// row.
ConvertItem* ConvertCenterControllor::Row(int id) const {
    if (!ItemContainer) return nullptr;
    engine::Node* n = ItemContainer->Find(std::string(kItemTemplate) + std::to_string(id));
    return n ? n->GetComponent<ConvertItem>() : nullptr;
}

int ConvertCenterControllor::ConvertibleCount() const {
    int count = 0;
    for (int id = 1; id <= itemCount; ++id)
        if (const ConvertItem* item = Row(id); item && item->convertFlag) ++count;
    return count;
}

// All cards are read again, not just the one pressed, since rows may ask for the same fruit and
// spending it changes what the others can offer.
void ConvertCenterControllor::RefreshData() {
    for (int id = 1; id <= itemCount; ++id) {
        ConvertItem* item = Row(id);
        if (!item) continue;
        itemTran = item->node();
        itemScript = item;
        item->InitData();
    }
    if (MainInterfaceControllor* menu = MainInterfaceControllor::Instance)
        menu->SetConvertCount(ConvertibleCount());
}

// Fruit counts may have changed while the box was closed, so the cards are read again at each
// opening.
void ConvertCenterControllor::Show() {
    UIBoxBase::Show();
    RefreshData();
}

void ConvertCenterControllor::Hide() {
    UIBoxBase::Hide();
    if (UIModuleManager* boxes = CurrentManager()) boxes->HideModule(T::ConvertCenter);
}

void ConvertCenterControllor::Back() {
    raceboxes::Play(Sound::ButtonClick);
    Hide();
}

void ConvertCenterControllor::CloseOnClick() {
    raceboxes::Play(Sound::CloseBtClick);
    Hide();
}

}  // namespace game
