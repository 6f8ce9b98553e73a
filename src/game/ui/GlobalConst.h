#pragma once
// GlobalConst: the process-wide run flags that tie the two scenes together, and the shared
// on-screen and off-screen box positions.

#include <array>

#include "engine/Math.h"
#include "game/ui/SceneType.h"
#include "game/ui/UISceneModuleType.h"

namespace game {

class GlobalConst {
  public:
    // The application has not yet run its first-entry boot.
    static inline bool FirstIn = true;
    // Today's sign-in has been claimed (set by the sign-in box).
    static inline bool IsSignIn = false;
    // The box to open when the menu scene has loaded.
    static inline UISceneModuleType ShowModuleType = UISceneModuleType::MainInterface;
    // The scene that is loaded or being loaded.
    static inline SceneType SceneName = SceneType::UIScene;
    static inline float PlayTime = 0.4f;
    // The shared on-screen and off-screen positions.
    static inline engine::Vec3 ShowPos{0.f, 0.f, 0.f};
    static inline engine::Vec3 LeftHidePos{-1000.f, 0.f, 0.f};
    static inline engine::Vec3 RightHidePos{1000.f, 0.f, 0.f};
    static inline engine::Vec3 TopHidePos{0.f, 1000.f, 0.f};
    static inline engine::Vec3 BottomHidePos{0.f, -1000.f, 0.f};
    // The scene's controller has started / the scene's first boxes exist.
    static inline bool IsReady = false;
    static inline bool IsUIReady = false;
    // Lane positions (no operation reads them).
    static inline std::array<float, 5> lanes{-0.74f, -0.37f, 0.f, 0.37f, 0.74f};
    // The race being started or run is a test drive of a lent hero (level info sets it, the
    // endless start clears it); the player's own hero, which the menu gives back afterwards.
    static inline bool IsTestDrive = false;
    static inline int TestDriveOwnModel = 0;

    // The number of levels in the level table.
    static int MaxLevel();
    // The level the player must reach before the endless mode opens: 8, or 1 in the build
    // variants ShenHe, DodezUru and GuangDian.
    static int UnlockWujinLevel();
    // The new-player state is on and the current challenge level is 1.
    static bool StartGameGuideEnabled();
    // Today's sign-in is behind the player: claimed (IsSignIn), or this game has no sign-in box to
    // claim it in, so the tutorial's steps that wait for it need not wait.
    static bool SignInSettled();
    // Signed in today, challenge level 3, and the character-detail tutorial step still to show.
    static bool CharaterDetailGuideEnabled();
    // The left-role tutorial step still to show and challenge level 4.
    static bool LeftRoleGuideEnabled();

    // Back to the start-up values (tests, a fresh run in the same process).
    static void Reset();
};

}  // namespace game
