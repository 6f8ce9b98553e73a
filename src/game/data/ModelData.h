#pragma once
// The heroes and their cars at each upgrade level (row id = model id = type × 100 + level, five
// levels per type). A level-0 id (a hero not owned yet) reads its level-1 row.

#include <string>

#include "game/data/IData.h"
#include "game/data/LazyInstance.h"
#include "game/profile/IDTool.h"
#include "game/profile/PlayerData.h"

namespace game {

class ModelData : public IData, public LazyInstance<ModelData> {
  public:
    static constexpr const char* kFileName = "Data/ModelData";

    // Loads the shipped table.
    ModelData();
    // Loads `text` instead of the shipped table.
    explicit ModelData(TableText text);

    using IData::GetProperty;
    // Looks up `id`, reading a level-0 id as its level-1 row.
    std::string GetProperty(const std::string& name, int id) const override;
    // `id`, or id + 1 for a level-0 id.
    static int GetValidId(int id) { return IDTool::GetModelLevel(id) == 0 ? id + 1 : id; }

    // Display name of the hero and car.
    std::string GetName(int id) const;
    // Description shown in the main menu.
    std::string GetDesc(int id) const;
    // Car-and-driver model in the character pool.
    std::string GetPrefabName(int id) const;
    // Robot-form model.
    std::string GetMechaPrefabName(int id) const;
    // Voice sound name played by the menus.
    std::string GetKestranSound(int id) const;
    // Sound name played when the car turns into the robot.
    std::string GetChangeSound(int id) const;
    // Currency paid to reach this row's level (`Coin` with a warning when the cell names none).
    PlayerData::ItemType GetUpgradeCostType(int id) const;
    // Amount paid to reach this row's level.
    int GetUpgradeCost(int id) const;
    // Sprite name of the portrait.
    std::string GetPlayerIcon(int id) const;
    // Sprite name of the full picture.
    std::string GetRoleIcon(int id) const;
    // Top speed of the player's car, units per second.
    float GetRunSpeed(int id) const;
    // Speed gained per physics step by the player's car.
    float GetAcceleration(int id) const;
    // Top speed when driven by an opponent.
    float GetOppRunSpeed(int id) const;
    // Acceleration when driven by an opponent.
    float GetOppAcceleration(int id) const;
    // Duration of the robot form, seconds.
    float GetShapeTime(int id) const;
    // Highest level of the model type.
    int GetMaxLevel(int id) const;
    // Level from which the hero's skill bonus applies.
    int GetSkillLevel(int id) const;
    // Name, sprite and description of the level skill.
    std::string GetLevelSkill(int id) const;
    std::string GetLevelSkillIcon(int id) const;
    std::string GetLevelSkillDesc(int id) const;
    // The model type is offered in the game.
    bool GetIsUse(int id) const;

    // Price of unlocking the hero (stored on its level-1 row).
    PlayerData::ItemType GetZhaohuanCostType(int id) const { return GetUpgradeCostType(id); }
    int GetZhaohuanCost(int id) const { return GetUpgradeCost(id); }
    // Values at the type's highest level.
    float GetMaxRunSpeed(int id) const;
    float GetMaxAcceleration(int id) const;
    float GetMaxShapeTime(int id) const;
    // Values at the next level (the highest level stays there; a level-0 id gives level 2).
    float GetNextRunSpeed(int id) const;
    float GetNextAcceleration(int id) const;
    float GetNextShapeTime(int id) const;
    // Number of model types offered (`IsUse` on the level-1 row), over types 1 … rows / 5.
    int GetUseModelDataCount() const;

  private:
    int MaxRow(int id) const;
    int NextRow(int id) const;
};

}  // namespace game
