/*
 * Serves the hero and car table by model id, where 203 means type 2 at level 3. The getters all
 * read through the GetProperty override, which redirects level-0 ids before the lookup; the base's
 * typed reads reach it by virtual call. Getters for the next or highest level first work out
 * another row id with NextRow or MaxRow, then call the plain getter on it.
 */
#include "game/data/ModelData.h"

namespace game {

ModelData::ModelData() {
    InitData(kFileName);
}

ModelData::ModelData(TableText text) {
    // The file name serves only as a label here, for log lines and GetFileName; no asset is read.
    InitData(kFileName, text.text);
}

std::string ModelData::GetProperty(const std::string& name, int id) const {
    // Id 300 is looked up as 301, while 301 itself passes unchanged.
    return IData::GetProperty(name, std::to_string(GetValidId(id)));
}

std::string ModelData::GetName(int id) const {
    return GetProperty("Name", id);
}

std::string ModelData::GetDesc(int id) const {
    return GetProperty("Desc", id);
}

std::string ModelData::GetPrefabName(int id) const {
    return GetProperty("PrefabName", id);
}

std::string ModelData::GetMechaPrefabName(int id) const {
    return GetProperty("MechaPrefabName", id);
}

std::string ModelData::GetKestranSound(int id) const {
    return GetProperty("KestranSound", id);
}

std::string ModelData::GetChangeSound(int id) const {
    return GetProperty("ChangeSound", id);
}

PlayerData::ItemType ModelData::GetUpgradeCostType(int id) const {
    std::string text = GetProperty("UpgradeCostType", id);
    PlayerData::ItemType type = PlayerData::ItemType::Coin;
    if (!PlayerData::ParseItemType(text, &type)) {
        WarnBadCell("UpgradeCostType", id, text, "an item name", "Coin");
        // Set again so that the result does not depend on what a failed parse left in type.
        type = PlayerData::ItemType::Coin;
    }
    return type;
}

int ModelData::GetUpgradeCost(int id) const {
    return ReadInt("UpgradeCost", id);
}

std::string ModelData::GetPlayerIcon(int id) const {
    return GetProperty("PlayerIcon", id);
}

std::string ModelData::GetRoleIcon(int id) const {
    return GetProperty("RoleIcon", id);
}

float ModelData::GetRunSpeed(int id) const {
    return ReadFloat("RunSpeed", id);
}

float ModelData::GetAcceleration(int id) const {
    return ReadFloat("Acceleration", id);
}

float ModelData::GetOppRunSpeed(int id) const {
    return ReadFloat("OppRunSpeed", id);
}

float ModelData::GetOppAcceleration(int id) const {
    // Lookups match column names letter for letter, so this string and the table's header have to
    // change together.
    return ReadFloat("OppAccleration", id);
}

float ModelData::GetShapeTime(int id) const {
    return ReadFloat("ShapeTime", id);
}

int ModelData::GetMaxLevel(int id) const {
    // With a fallback of 0, a missing cell would make MaxRow build a level-0 id, which reads as
    // level 1.
    return ReadInt("MaxLevel", id, 5);
}

int ModelData::GetSkillLevel(int id) const {
    return ReadInt("SkillLevel", id);
}

std::string ModelData::GetLevelSkill(int id) const {
    return GetProperty("LevelSkill", id);
}

std::string ModelData::GetLevelSkillIcon(int id) const {
    return GetProperty("LevelSkillIcon", id);
}

std::string ModelData::GetLevelSkillDesc(int id) const {
    return GetProperty("LevelSkillDesc", id);
}

bool ModelData::GetIsUse(int id) const {
    return ReadBool("IsUse", id);
}

// For 203 with a highest level of 5 this gives 205.
int ModelData::MaxRow(int id) const {
    return IDTool::MakeModelId(IDTool::GetModelType(id), GetMaxLevel(id));
}

int ModelData::NextRow(int id) const {
    int valid = GetValidId(id);
    int max = GetMaxLevel(valid);
    // With a highest level of 5, id 100 first becomes 101 and gives 102, while 105 stays 105. A
    // level above the highest is pulled back to it.
    return IDTool::GetModelLevel(valid) < max ? valid + 1
                                              : IDTool::MakeModelId(IDTool::GetModelType(valid), max);
}

float ModelData::GetMaxRunSpeed(int id) const {
    return GetRunSpeed(MaxRow(id));
}

float ModelData::GetMaxAcceleration(int id) const {
    return GetAcceleration(MaxRow(id));
}

float ModelData::GetMaxShapeTime(int id) const {
    return GetShapeTime(MaxRow(id));
}

float ModelData::GetNextRunSpeed(int id) const {
    return GetRunSpeed(NextRow(id));
}

float ModelData::GetNextAcceleration(int id) const {
    return GetAcceleration(NextRow(id));
}

float ModelData::GetNextShapeTime(int id) const {
    return GetShapeTime(NextRow(id));
}

int ModelData::GetUseModelDataCount() const {
    int count = 0;
    // Relies on types numbered from 1 without gaps and five rows for each: 25 rows check types 1
    // to 5, and 23 rows only 1 to 4. A type whose level-1 row is missing counts as not offered.
    for (int type = 1; type <= DataRow / 5; ++type) {
        if (GetIsUse(IDTool::MakeModelId(type, 1))) ++count;
    }
    return count;
}

}  // namespace game
