#pragma once
// TutorialGuide: what the road triggers, the race boxes and the menus ask of the tutorial guide
// (the UIGuide box, in the tutorial folder at the top of the game). The guide box registers itself
// as Current when it is created and clears it when it goes; without it (a race started from the
// command line, a run without the tutorial) Current is null: no step shows, no trigger acts and
// the HUD shows every button.

#include "game/profile/UIGuideType.h"

namespace game {

class TutorialGuide {
  public:
    // The guide of the scene on screen; null when the run has no tutorial.
    static inline TutorialGuide* Current = nullptr;

    // How a step is shown besides its copy and hand: the bubble (0: none), the render layer the
    // backdrop's dark sheet moves to (0: where the box table puts it) and the hero camera's depth
    // (0: unchanged), for the steps that let the hero models show through.
    struct Look {
        int bubble = 0;
        int backdropLayer = 0;
        float heroCameraDepth = 0.f;
    };

    virtual ~TutorialGuide() = default;
    // Raises the guide over everything on step `type`.
    virtual void ShowStep(UIGuideType type, Look look) = 0;
    // A race step (8 to 13): the race is paused first, then the step shows with its bubble.
    virtual void ShowRaceStep(UIGuideType type, int bubble) = 0;
    // Whether a step shows now, and which.
    virtual bool IsShowing() const = 0;
    virtual UIGuideType ShownStep() const = 0;

    // Shortcut: Current, when a guide is there.
    static bool On() { return Current != nullptr; }
};

}  // namespace game
