/*
 * Sets logging before it looks for the leaderboard service, so the warning about a missing service
 * already comes under the editor-only setting.
 */
#include "game/ui/MarvoMain.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "game/services/AndroidPackage.h"

namespace game {

void MarvoMain::Awake() {
    engine::Log::SetEnabled(engine::Application::isEditor);
    if (AndroidPackage* services = AndroidPackage::instance) {
        services->ProcessFirstTimeEnterGame();
    } else {
        engine::Log::Warning("MarvoMain: no leaderboard service in the scene; it is not started");
    }
}

}  // namespace game
