/*
 * Prices hero unlocks and upgrades against the player's balances and carries out the purchase.
 * Prices and level limits come from ModelData, balances and hero ids from PlayerData, and no state
 * is kept here. In an upgrade, payment is the last step that can refuse, so what follows it may
 * assume the hero is paid for. The tip count only simulates such spending on a local copy and
 * leaves the profile as it was.
 */
#include "game/menu/ToolController.h"

#include <cctype>
#include <map>

#include "engine/Log.h"
#include "game/data/ModelData.h"
#include "game/profile/IDTool.h"
#include "game/services/CollectInfoEvent.h"
#include "game/sound/AudioManger.h"

namespace game {

int ToolController::GetTipCounnt(int modelId) {
    const ModelData& models = ModelData::Instance();
    if (IDTool::GetModelLevel(modelId) == 0)
        return CanAfford(models.GetZhaohuanCostType(modelId), models.GetZhaohuanCost(modelId)) ? 1 : 0;
    PlayerData& profile = PlayerData::Instance();
    // Ids of one hero are consecutive by level, so the loop can step up to this last one; at the
    // top level it does not run and the count is 0.
    const int top = IDTool::MakeModelId(IDTool::GetModelType(modelId), models.GetMaxLevel(modelId));
    // Each level is paid in its own currency, out of what is left after the levels before it.
    std::map<PlayerData::ItemType, int> balance;
    int count = 0;
    for (int id = modelId + 1; id <= top; ++id) {
        const PlayerData::ItemType currency = models.GetUpgradeCostType(id);
        const int price = models.GetUpgradeCost(id);
        auto it = balance.find(currency);
        if (it == balance.end()) it = balance.emplace(currency, profile.GetItemNum(currency)).first;
        // Levels must be bought in order, so the first one not covered ends the count. With 500 of
        // one currency and prices 200, 250 and 100, the balance falls to 300, then 50, and the
        // result is 2.
        if (price < 0 || it->second < price) break;
        it->second -= price;
        ++count;
    }
    return count;
}

ToolController::UpgradeResult ToolController::UpgradeModelEvent(int stateId, int* newId) {
    const ModelData& models = ModelData::Instance();
    const int type = IDTool::GetModelType(stateId);
    const int level = IDTool::GetModelLevel(stateId);
    if (type < 1 || !models.GetIsUse(ModelData::GetValidId(stateId))) {
        engine::Log::Warning("UpgradeModelEvent: " + std::to_string(stateId) + " is no hero of this game");
        return UpgradeResult::NoHero;
    }
    const int maxLevel = models.GetMaxLevel(stateId);
    if (level >= maxLevel) return UpgradeResult::AtMaxLevel;
    const int target = stateId + 1;
    if (!TryPay(models.GetUpgradeCostType(target), models.GetUpgradeCost(target)))
        return UpgradeResult::CannotAfford;
    PlayerData& profile = PlayerData::Instance();
    // The hero chosen for the next race races at its new level (a loaned hero is left alone).
    if (profile.GetSelectedModel() == stateId) profile.SetSelectedModel(target);
    profile.UpdateModelState(target);
    // Written only on success; after a refusal the caller's value is untouched.
    if (newId) *newId = target;
    const int newLevel = level + 1;
    AudioManger* audio = AudioManger::Instance();
    // When the skill level is also the top level, only this sound plays.
    if (audio && newLevel == models.GetSkillLevel(target))
        audio->PlaySound(AudioManger::SoundName::UpgredeMidLevel);
    else if (audio && newLevel == maxLevel)
        audio->PlaySound(AudioManger::SoundName::UpgredeMaxLevel);
    const std::string name = models.GetName(target);
    if (newLevel == 1)
        CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::Player_WakeUp, {"Role call", name});
    else
        CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::Player_Upgrade,
                                    {name, std::to_string(newLevel)});
    return UpgradeResult::Upgraded;
}

bool ToolController::CanAfford(PlayerData::ItemType currency, int price) {
    // A negative price would pass the comparison below even with an empty balance, so it is
    // refused first.
    if (price < 0) {
        engine::Log::Warning("a hero price of " + std::to_string(price) + " " +
                             PlayerData::ItemTypeName(currency) + " is not a price; it is refused");
        return false;
    }
    return PlayerData::Instance().GetItemNum(currency) >= price;
}

bool ToolController::TryPay(PlayerData::ItemType currency, int price) {
    if (!CanAfford(currency, price)) return false;
    // A price of 0 succeeds without touching the profile.
    if (price > 0) PlayerData::Instance().ReduceItemNum(currency, price);
    return true;
}

std::string ToolController::CostIconName(PlayerData::ItemType currency) {
    std::string name = PlayerData::ItemTypeName(currency);
    // std::tolower is undefined for negative char values, hence the cast through unsigned char.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name + "_icon";
}

}  // namespace game
