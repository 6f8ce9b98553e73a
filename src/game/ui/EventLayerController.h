#pragma once
// EventLayerController: sets which UI layer accepts touches, as the raycast mask of the UI
// camera on its own node and of the dialog cameras "DialogCamera1" and "DialogCamera2". Every
// change also tells PublicSceneObject, which moves the focus to the new layer's buttons.

#include "engine/Component.h"
#include "game/ui/EventLayer.h"
#include "game/ui/UISceneModuleType.h"

namespace engine {
class UICamera;
}

namespace game {

class EventLayerController : public engine::Component {
  public:
    // The controller of the running scene; null when none is up.
    static inline EventLayerController* Instance = nullptr;

    engine::UICamera* UICamera = nullptr;
    engine::UICamera* DialogCamera1 = nullptr;
    engine::UICamera* DialogCamera2 = nullptr;

    // Finds the cameras.
    void Init();
    // The input layer the box table gives `boxType` ("unchanged" leaves it as it is).
    void SetEventLayer(UISceneModuleType boxType);
    // Sets the layer mask on every camera found.
    void SetEventLayer(EventLayer layer);
    // The mask the cameras have now (the UI camera's; 0 without one).
    int CurrentMask() const;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
