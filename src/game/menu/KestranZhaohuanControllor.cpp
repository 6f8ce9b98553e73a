/*
 * Runs the summon box: InitData picks a hero and fills the widgets, then a press of the summon
 * button checks ownership, takes the payment and stores the hero at level 1. InitData has to come
 * first, because the press works from the type, price and currency it left in the fields. A type
 * of 0 marks that no hero is on offer.
 */
#include "game/menu/KestranZhaohuanControllor.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/data/ModelData.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/menu/ToolController.h"
#include "game/profile/IDTool.h"
#include "game/services/CollectInfoEvent.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/UIModuleManager.h"

namespace game {

void KestranZhaohuanControllor::Awake() {
    Instance = this;
}

void KestranZhaohuanControllor::OnDestroy() {
    // A box that registered itself later keeps its place: only the current holder clears the
    // pointer.
    if (Instance == this) Instance = nullptr;
}

void KestranZhaohuanControllor::Init() {
    UIBoxBase::Init();
}

void KestranZhaohuanControllor::InitData(int id) {
    const ModelData& models = ModelData::Instance();
    modelType = IDTool::GetModelType(id);
    // Any level of the type ends up as the level-0 id: 305 gives type 3 and is kept as 300.
    modelId = IDTool::MakeModelId(modelType, 0);
    if (modelType < 1 || !models.GetIsUse(ModelData::GetValidId(modelId))) {
        engine::Log::Warning("KestranZhaohuan: " + std::to_string(id) + " is no hero of this game");
        // The zeroed type is what makes ZhaohuanButtonOnClick answer NoHero instead of charging
        // for an earlier offer.
        modelId = modelType = 0;
        return;
    }
    modelName = models.GetName(modelId);
    iconName = models.GetPlayerIcon(modelId);
    sCostType = models.GetZhaohuanCostType(modelId);
    iCostPrice = models.GetZhaohuanCost(modelId);
    if (iconSprite) iconSprite->spriteName = iconName;
    if (roleSprite) roleSprite->spriteName = models.GetRoleIcon(modelId);
    if (imageCostType) imageCostType->spriteName = ToolController::CostIconName(sCostType);
    raceboxes::SetText(textName, modelName);
    raceboxes::SetText(textInfo, "Call " + modelName);
    raceboxes::SetText(textCostPrice, std::to_string(iCostPrice));
}

KestranZhaohuanControllor::SummonResult KestranZhaohuanControllor::ZhaohuanButtonOnClick() {
    raceboxes::Play(AudioManger::SoundName::ButtonClick);
    if (modelType < 1) return SummonResult::NoHero;
    // Ownership is read from the profile, since modelId is kept at level 0 whatever the player
    // owns.
    for (int owned : PlayerData::Instance().GetModelState())
        if (IDTool::GetModelType(owned) == modelType && IDTool::GetModelLevel(owned) > 0) {
            // Already unlocked (another box did it): nothing to pay for.
            Hide();
            return SummonResult::AlreadyOwned;
        }
    // The price is paid in whatever currency the table names; a currency the player lacks
    // never unlocks the hero.
    if (!ToolController::TryPay(sCostType, iCostPrice)) return SummonResult::CannotAfford;
    Hide();
    // Adding 1 to the level-0 id gives level 1, so 300 is stored as 301. This is reached only
    // after TryPay succeeded.
    PlayerData::Instance().UpdateModelState(modelId + 1);
    CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::Player_WakeUp, {"Role call", modelName});
    return SummonResult::Unlocked;
}

void KestranZhaohuanControllor::CloseButtonOnClick() {
    raceboxes::Play(AudioManger::SoundName::CloseBtClick);
    Hide();
}

void KestranZhaohuanControllor::Back() {
    CloseButtonOnClick();
}

void KestranZhaohuanControllor::Show() {
    UIBoxBase::Show();
    raceboxes::PlaceOnScreen(*this);
}

void KestranZhaohuanControllor::Hide() {
    UIBoxBase::Hide();
    raceboxes::PlaceOffScreen(*this, GlobalConst::TopHidePos);
    if (UIModuleManager* boxes = CurrentManager()) boxes->HideModule(UISceneModuleType::KestranZhaohuan);
}

}  // namespace game
