#pragma once
// The two scenes; a scene is loaded by its member's name.

#include <string>

namespace game {

enum class SceneType { UIScene = 0, GameScene = 1 };

// "UIScene" or "GameScene" (the number as text for any other value).
inline std::string SceneTypeName(SceneType type) {
    switch (type) {
        case SceneType::UIScene:
            return "UIScene";
        case SceneType::GameScene:
            return "GameScene";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace game
