/*
 * Resets the engine's and the game's static state by direct assignments and calls, then connects
 * the progress checkers and the box templates again. It touches state that running scenes read, so
 * it belongs between games and not inside one.
 */
#include "game/ProcessState.h"

#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/WallClock.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIEventSystem.h"
#include "game/activities/ActivityBoxes.h"
#include "game/activities/TurnplateBoxes.h"
#include "game/menu/CharacterDetailControllor.h"
#include "game/meta/ProgressCheckers.h"
#include "game/services/QualitySetting.h"
#include "game/ui/BoxTemplateHooks.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/PublicSceneObject.h"

namespace game {

void ResetProcessState() {
    engine::Time::Reset();
    engine::WallClock::Clear();
    engine::Screen::SetSize(1280, 720);
    engine::Input::Reset();
    engine::UIEventSystem::Instance().Reset();
    engine::Application::quitRequested = false;
    engine::Application::drawsFrames = true;
    engine::Application::framesToSpare = false;
    GlobalConst::Reset();
    QualitySetting::ClearOverride();
    QualitySetting::ClearDeviceInfo();
    QualitySetting::deviceQualityLevel = DeviceQualityLevel::High;
    // Uses the same 1280 × 720 as SetSize above; change both together, or the grid is computed for
    // a different screen.
    PublicSceneObject::ComputeGridSize(1280, 720);
    CharacterDetailControllor::ClosedEvent.Clear();
    InstallProgressCheckers();
    // The menu scene registers the boxes of the folders above it through these.
    BoxTemplateHooks::Add("Turnplate", TurnplateBoxes::RegisterTemplates);
    // Passes the function itself; no template is registered by this line.
    BoxTemplateHooks::Add("Activities", ActivityBoxes::RegisterTemplates);
}

}  // namespace game
