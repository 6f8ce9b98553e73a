#pragma once
// The tutorial steps; each member name is also the key of the step's state in the profile.

#include <string>

namespace game {

enum class UIGuideType {
    LevelInfoGuide = 1,
    MainInterfaceUpgradeGuide = 2,
    MainInterfaceStartGameGuide = 3,
    CharaterDetailGuide = 4,
    GameRebornGuide = 5,
    GameEndingScoreNextGuide = 6,
    GameEndingScoreCloseGuide = 7,
    GamePlayerUILeftGuide = 8,
    GamePlayerUIRightGuide = 9,
    GamePlayerUIUseCurPropGuide = 10,
    GamePlayerUIUseFlyBmobGuide = 11,
    GamePlayerUIUseSpeedupGuide = 12,
    GamePlayerUIShowTextGuide = 13,
    LeftRoleGuide = 14,
};

// The member name of a step, or its number as text when it is no member.
inline std::string UIGuideTypeName(UIGuideType type) {
    static const char* const names[] = {"",
                                        "LevelInfoGuide",
                                        "MainInterfaceUpgradeGuide",
                                        "MainInterfaceStartGameGuide",
                                        "CharaterDetailGuide",
                                        "GameRebornGuide",
                                        "GameEndingScoreNextGuide",
                                        "GameEndingScoreCloseGuide",
                                        "GamePlayerUILeftGuide",
                                        "GamePlayerUIRightGuide",
                                        "GamePlayerUIUseCurPropGuide",
                                        "GamePlayerUIUseFlyBmobGuide",
                                        "GamePlayerUIUseSpeedupGuide",
                                        "GamePlayerUIShowTextGuide",
                                        "LeftRoleGuide"};
    int value = static_cast<int>(type);
    if (value < 1 || value > 14) return std::to_string(value);
    return names[value];
}

}  // namespace game
