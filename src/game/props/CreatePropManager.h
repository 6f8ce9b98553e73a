#pragma once
// CreatePropManager: lays the race's item groups one after another along the road ahead of the
// player, spawns their items from "ItemPool" once the player is within 900 units, and returns
// them 200 units behind. It can also put a bonus group right ahead of the player. The work runs
// on every sixth frame.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "game/data/ItemContentStru.h"

namespace engine {
class Node;
class SpawnPool;
}  // namespace engine

namespace game {

class CarMove;

class CreatePropManager : public engine::Component {
  public:
    // Where the group list comes from: the race (Run) or a test set-up.
    enum class State { Run = 0, TestList = 1, TestLevel = 2, TestWujing = 3 };

    // The manager of the running race; null when no race scene is up.
    static inline CreatePropManager* Instance = nullptr;

    // Road laid ahead of the player before laying pauses, spawn reach ahead, and the distance
    // behind at which items go back to the pool (units).
    static constexpr float kLayAhead = 1000.f;
    static constexpr float kSpawnAhead = 900.f;
    static constexpr float kRecycleBehind = 200.f;
    // Items spawned per work step at most.
    static constexpr int kMaxSpawnsPerStep = 11;
    // Frames per work step.
    static constexpr int kWorkFrames = 6;
    // A bonus group starts this far ahead of the player, and at most one is laid per this much
    // of the player's progress (units).
    static constexpr float kInsertAhead = 100.f;
    static constexpr float kInsertSpacing = 200.f;

    State runState = State::Run;
    // Level id of the list (level mode and TestLevel).
    int curLevel = 1;
    // Endless mode.
    bool isWuJingModel = false;
    // The group ids to lay, in order, as text.
    std::vector<std::string> itemGroupIDList;
    // Next position in itemGroupIDList.
    int idListIndex = 0;
    // The bonus group.
    int insertId = 5000;
    // The items of every laid group in laying order; its first itemContentListIndex entries have
    // been spawned.
    std::vector<ItemContentStru> itemContentList;
    int itemContentListIndex = 0;
    // The items whose object is out on the road now.
    std::vector<ItemContentStru> usingItemContentList;
    // One node per laid group, named after its id, oldest first.
    std::vector<engine::Node*> groupList;
    engine::SpawnPool* itemPool = nullptr;
    // The player's car.
    engine::Node* playerTrans = nullptr;
    CarMove* playerCarMove = nullptr;
    // Frame counter of the work cadence, 0 … 5.
    int updateCheckCount = 0;
    // Where the next regular group starts.
    float propGroupTotalLen = 0.f;
    // The player's distance at the last bonus group; 0 = none yet.
    float preInsertGroupLen = 0.f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Puts the bonus group 100 units ahead of the player (at most once per 200 units).
    void InsertGruop();

    // The work step's parts, in order.
    void CreateGroup();
    void CreateItem();
    void RecycleItem();
    void RecycleGroup();
    // Lays group `id` at propGroupTotalLen.
    void AddToItemContentListByID(int id);

  private:
    // Takes the pool, the player's car and the group list; false while the car is not built.
    bool Setup();
    // The position in itemGroupIDList of the next group.
    size_t NextGroupIndex();
    engine::Node* MakeGroupNode(int id);
    bool IsLiveGroup(const engine::Node* group) const;
    void ReturnToPool(engine::Node* n);

    bool ready_ = false;
    bool warnedShortList_ = false;
};

}  // namespace game
