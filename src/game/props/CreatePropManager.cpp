/*
 * Turns a list of group ids into live objects through a queue. Each group's items join
 * itemContentList with their absolute road distance, and itemContentListIndex divides the handled
 * entries from the waiting ones. CreateItem spawns waiting items and copies them to
 * usingItemContentList, which RecycleItem thins out as the player moves on; RecycleGroup then
 * drops the oldest empty group and the handled part of the queue. Distances are compared with the
 * player car's moveLen, so none of this starts before Setup has found that car.
 */
#include "game/props/CreatePropManager.h"

#include <algorithm>
#include <charconv>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PoolManager.h"
#include "engine/SpawnPool.h"
#include "engine/World.h"
#include "game/data/GameLevelData.h"
#include "game/data/ItemGroupData.h"
#include "game/data/WuJingConfigData.h"
#include "game/profile/PlayerData.h"
#include "game/props/ItemOtherInfo.h"
#include "game/race/CarManager.h"
#include "game/race/CarMove.h"
#include "game/race/ItemBase.h"
#include "game/race/NormalCarItem.h"
#include "game/race/PlayerCarControl.h"
#include "game/track/RoadPathManager.h"

namespace game {

using engine::Log;

namespace {

bool ParseGroupId(const std::string& text, int& id) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, id);
    // The whole text must be digits of one number: "12a" stops at the "a" and is refused, although
    // id may already hold 12. Callers must use id only on true.
    return ec == std::errc() && ptr == end;
}

}  // namespace

void CreatePropManager::Awake() {
    Instance = this;
}

void CreatePropManager::OnDestroy() {
    // Clears the pointer only if it is still this object, so a manager that has since taken over
    // stays registered.
    if (Instance == this) Instance = nullptr;
}

void CreatePropManager::Start() {
    Setup();
}

// Can be called repeatedly: what was found stays, and the rest is tried again on the next call.
// Start makes the first attempt; Update and InsertGruop retry until ready_ is set.
bool CreatePropManager::Setup() {
    if (ready_) return true;
    engine::World* w = world();
    if (!w) return false;
    if (!itemPool) itemPool = &w->pools().Get("ItemPool");
    if (!playerCarMove) {
        if (PlayerCarControl::Instance && PlayerCarControl::Instance->carMove)
            playerCarMove = PlayerCarControl::Instance->carMove;
        else if (CarManager::Instance && CarManager::Instance->playerCarMove)
            playerCarMove = CarManager::Instance->playerCarMove;
    }
    if (!playerCarMove) return false;
    playerTrans = playerCarMove->node();
    switch (runState) {
        case State::Run:
            if (PlayerData::Instance().IsWuJinGameMode()) {
                itemGroupIDList = WuJingConfigData::Instance().GetIDList();
                isWuJingModel = true;
            } else {
                curLevel = PlayerData::Instance().GetSelectedLevel();
                itemGroupIDList = GameLevelData::Instance().GetGroupIDList(curLevel);
                isWuJingModel = false;
            }
            break;
        case State::TestLevel:
            itemGroupIDList = GameLevelData::Instance().GetGroupIDList(curLevel);
            break;
        case State::TestWujing:
            itemGroupIDList = WuJingConfigData::Instance().GetIDList();
            break;
        // Uses the itemGroupIDList that was filled in beforehand.
        case State::TestList:
            break;
    }
    if (itemGroupIDList.empty())
        Log::Error(
            "CreatePropManager: no item groups to lay" +
            (isWuJingModel ? std::string(" in endless mode") : " for level " + std::to_string(curLevel)));
    // Set even with an empty list, so the error above is logged once; CreateGroup then returns
    // early on each step.
    ready_ = true;
    return true;
}

void CreatePropManager::Update() {
    if (!ready_ && !Setup()) return;
    // Groups come before items so that a group laid in this step can already spawn, and items are
    // recycled before groups because a group node can go only once it has no children.
    if (updateCheckCount == 0) {
        CreateGroup();
        CreateItem();
        RecycleItem();
        RecycleGroup();
    }
    if (++updateCheckCount >= kWorkFrames) updateCheckCount = 0;
}

size_t CreatePropManager::NextGroupIndex() {
    const int n = static_cast<int>(itemGroupIDList.size());
    if (n < 2) {
        // The list repeats from its second id; with one id there is only that one to repeat.
        if (!warnedShortList_)
            Log::Error("CreatePropManager: the item group list holds " + std::to_string(n) +
                       " id; it needs at least 2, the one id is repeated");
        warnedShortList_ = true;
        return 0;
    }
    // Level mode: idListIndex is the position to use next. With three ids the picks run 0, 1, 2,
    // 1, 2 and so on; the first id is laid once as the opening.
    if (!isWuJingModel) {
        size_t pick = 0;
        if (idListIndex < n) {
            pick = static_cast<size_t>(std::max(idListIndex, 0));
        } else {
            pick = 1;
            idListIndex = 1;
        }
        idListIndex += 1;
        return pick;
    }
    // Endless mode: idListIndex is the position in use, advanced before the pick. It starts at 0
    // while no group exists; with four ids it then goes 1, 2, 3, and the wrap to 0 is lifted to 1,
    // so the opening group does not return.
    if (groupList.empty()) {
        idListIndex = 0;
    } else {
        idListIndex = (idListIndex + 1) % n;
        if (idListIndex <= 1) idListIndex = 1;
    }
    Log::Info("wujin index " + std::to_string(idListIndex) + " id " +
              itemGroupIDList[static_cast<size_t>(idListIndex)]);
    return static_cast<size_t>(idListIndex);
}

void CreatePropManager::CreateGroup() {
    if (!playerCarMove || itemGroupIDList.empty()) return;
    const float L = playerCarMove->moveLen;
    // At most one group is laid per work step. With the player at 500, laying pauses once the laid
    // road reaches 1500.
    if (!groupList.empty() && propGroupTotalLen >= L + kLayAhead) return;
    const std::string& text = itemGroupIDList[NextGroupIndex()];
    int id = 0;
    if (!ParseGroupId(text, id)) {
        Log::Error("CreatePropManager: item group id \"" + text + "\" is not a number; skipped");
        return;
    }
    AddToItemContentListByID(id);
}

engine::Node* CreatePropManager::MakeGroupNode(int id) {
    engine::Node* group = world()->CreateNode(std::to_string(id), node());
    group->SetLocalPosition(engine::Vec3(0.f));
    groupList.push_back(group);
    return group;
}

// Compares pointers without following them, because an item's parent may already have been
// destroyed by RecycleGroup.
bool CreatePropManager::IsLiveGroup(const engine::Node* group) const {
    return group && std::find(groupList.begin(), groupList.end(), group) != groupList.end();
}

void CreatePropManager::AddToItemContentListByID(int id) {
    engine::Node* group = MakeGroupNode(id);
    std::vector<ItemContentStru> items = ItemGroupData::Instance().GetContentList(id);
    for (ItemContentStru& item : items) {
        item.parent = group;
        // An item's pos.z counts from the start of its group: with 300 units laid, z 40 gives
        // pathZ 340. The total grows only after the loop, since all items of the group share that
        // start; a length of 120 puts the next group at 420.
        item.pathZ = propGroupTotalLen + item.pos.z;
        itemContentList.push_back(item);
    }
    propGroupTotalLen += ItemGroupData::GetGroupLen(items);
}

void CreatePropManager::CreateItem() {
    if (!playerCarMove || !itemPool) return;
    const RoadPathManager* road = RoadPathManager::Instance;
    const float L = playerCarMove->moveLen;
    int spawned = 0;
    while (itemContentListIndex < static_cast<int>(itemContentList.size())) {
        ItemContentStru& item = itemContentList[static_cast<size_t>(itemContentListIndex)];
        // Items whose group is gone are passed over, without counting towards the spawn limit.
        if (!IsLiveGroup(item.parent)) {
            ++itemContentListIndex;
            continue;
        }
        // The first item out of reach ends the step, so the items behind it in the queue wait even
        // if they are nearer.
        if (item.pathZ > L + kSpawnAhead) break;
        // Moves on before spawning, so an item whose spawn fails is not tried again.
        ++itemContentListIndex;
        engine::Node* n = itemPool->Spawn(item.prefabName, item.parent);
        // The pool has logged the unknown template; the rest of the group still comes.
        if (!n) continue;
        if (road) {
            const engine::Vec3 at = road->GetPointByLen(item.pathZ, item.pos.x);
            // A second point one unit further along the road, at the same side offset, gives the
            // direction the object faces.
            const engine::Vec3 ahead = road->GetPointByLen(item.pathZ + 1.f, item.pos.x);
            n->SetPositionAndRotation(at, engine::math::LookRotation(ahead - at));
        }
        // Stored before Init runs, so the item's extra data is already in place for it.
        ItemOtherInfo::Instance().SetOtherInfoOfTrans(n, item.otherInfo);
        ItemBase* base = n->GetComponent<ItemBase>();
        if (base) base->Init();
        if (auto* car = dynamic_cast<NormalCarItem*>(base)) {
            car->InitNormalCarPos(item.pathZ, item.pos.x);
            item.isCar = true;
        } else {
            item.isCar = false;
        }
        item.selfTrans = n;
        // This is a copy, so selfTrans and isCar have to be set first: RecycleItem reads them from
        // here.
        usingItemContentList.push_back(item);
        if (++spawned >= kMaxSpawnsPerStep) break;
    }
}

void CreatePropManager::ReturnToPool(engine::Node* n) {
    itemPool->Despawn(n);
}

// Filters the list in place: kept entries move down to position keep and the tail is cut off,
// which preserves their order. With the player at 1000, the limit R is 800.
void CreatePropManager::RecycleItem() {
    if (!playerCarMove || !itemPool) return;
    const float R = playerCarMove->moveLen - kRecycleBehind;
    size_t keep = 0;
    for (size_t i = 0; i < usingItemContentList.size(); ++i) {
        ItemContentStru& item = usingItemContentList[i];
        bool drop = false;
        // An object no longer out of the pool is only struck from the list; it must not be
        // despawned a second time.
        if (!item.selfTrans || !itemPool->IsSpawned(item.selfTrans)) {
            Log::Error(" some where destroy object");
            drop = true;
        } else if (!item.isCar) {
            if (item.pathZ < R) {
                ReturnToPool(item.selfTrans);
                drop = true;
            }
        } else {
            // A traffic car is judged by its own moveLen, not by the pathZ where it was spawned. A
            // node without a CarMove is returned at once.
            CarMove* car = item.selfTrans->GetComponent<CarMove>();
            if (!car || car->moveLen < R) {
                if (car) car->isRunning = false;
                item.selfTrans->SetActive(false);
                ReturnToPool(item.selfTrans);
                drop = true;
            }
        }
        if (!drop) {
            if (keep != i) usingItemContentList[keep] = std::move(item);
            ++keep;
        }
    }
    usingItemContentList.resize(keep);
}

void CreatePropManager::RecycleGroup() {
    // At least two group nodes stay, and the oldest goes only when it has no children left.
    if (groupList.size() <= 2 || groupList.front()->childCount() > 0) return;
    world()->Destroy(groupList.front());
    groupList.erase(groupList.begin());
    const size_t spawned =
        std::min(static_cast<size_t>(std::max(itemContentListIndex, 0)), itemContentList.size());
    // The handled entries and the index go together: with index 7 of 10 entries, three remain and
    // the index returns to 0, still at the first waiting item.
    itemContentList.erase(itemContentList.begin(),
                          itemContentList.begin() + static_cast<std::ptrdiff_t>(spawned));
    itemContentListIndex = 0;
}

void CreatePropManager::InsertGruop() {
    if (!ready_ && !Setup()) return;
    const float P = playerCarMove->moveLen;
    // After a bonus group at 500, a call at 650 does nothing and one at 700 lays the next. The
    // first call passes because the stored distance is still 0.
    if (preInsertGroupLen > 0.f && P - preInsertGroupLen < kInsertSpacing) return;
    preInsertGroupLen = P;
    engine::Node* group = MakeGroupNode(insertId);
    std::vector<ItemContentStru> items = ItemGroupData::Instance().GetContentList(insertId);
    // Inserting at the index puts the bonus items next in line and leaves the handled entries
    // before them alone. propGroupTotalLen is not touched, so regular laying continues where it
    // was.
    const auto at = itemContentList.begin() + static_cast<std::ptrdiff_t>(itemContentListIndex);
    for (ItemContentStru& item : items) {
        item.parent = group;
        // With the player at 500, an item at z 30 lands at 630.
        item.pathZ = P + kInsertAhead + item.pos.z;
    }
    // Each item goes in at the same place, so the group ends up reversed ahead of the rest.
    std::vector<ItemContentStru> reversed(items.rbegin(), items.rend());
    itemContentList.insert(at, reversed.begin(), reversed.end());
}

}  // namespace game
