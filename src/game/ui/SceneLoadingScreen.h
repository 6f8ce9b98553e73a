#pragma once
// SceneLoadingScreen: what the box managers' first-entry boot asks of the loading screen built
// from the template "UIScene/LoadingPage" (the loading page implements it next to Component).

namespace game {

class SceneLoadingScreen {
  public:
    virtual ~SceneLoadingScreen() = default;
    // The first-entry boot of the loading screen, once per application run.
    virtual void InitScene() = 0;
};

}  // namespace game
