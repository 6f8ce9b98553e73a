#pragma once
// UIModuleManager: what the menu scene's UIManager and the race scene's GameUIManager share.
// It creates the scene's boxes from their templates in the pool "UIModulesPool" (only the boxes
// whose template exists), switches the top box by id, records in each shown box the box it was
// opened over, keeps the input layer and the backdrop in step with the top box, and routes the
// Back key to the top box.

#include <map>
#include <string>

#include "engine/Component.h"
#include "game/ui/SceneType.h"
#include "game/ui/UIModuleInfo.h"
#include "game/ui/UISceneModuleType.h"

namespace engine {
class SpawnPool;
}

namespace game {

class UIBoxBase;

class UIModuleManager : public engine::Component {
  public:
    // The pool the box templates are taken from.
    static constexpr const char* kPoolName = "UIModulesPool";
    // The backdrop's template.
    static constexpr const char* kBackdropTemplate = "TranslucentUIMask";

    // The parent nodes of boxes, drawn in this order.
    engine::Node* UICanvas = nullptr;
    engine::Node* FirstCanvas = nullptr;
    engine::Node* SecondCanvas = nullptr;
    engine::Node* ThirdCanvas = nullptr;
    // The backdrop's node, once created.
    engine::Node* TranslucentUIMask = nullptr;
    // The pool of UI boxes, taken when box creation starts.
    engine::SpawnPool* pool = nullptr;
    // The box on top.
    UISceneModuleType curBoxType = UISceneModuleType::MainInterface;

    // The scene this manager belongs to.
    virtual SceneType sceneType() const = 0;
    // The manager of the scene now loaded or loading (by GlobalConst::SceneName), or null.
    static UIModuleManager* Current();

    // Makes `boxType` the top box and shows it (PropertyDisplay is only shown). An id this
    // manager holds no box for logs one line and changes nothing, so a missing box never leaves
    // the scene with a top box that cannot be closed.
    void ShowModule(UISceneModuleType boxType);
    // Called by a box from its own Hide(): the top box goes back to the one before it.
    void HideModule(UISceneModuleType boxType);
    // Takes an instance of the named template from the pool, parents it under `parent` and
    // deactivates it; null when there is no such template.
    virtual engine::Node* CreateUIBox(const std::string& name, engine::Node* parent);
    // The Back key: the top box's Back(), when this manager holds it.
    void AndroidBackOnClick();

    // The box of an id and its root node; null when this manager holds none.
    UIBoxBase* GetBox(UISceneModuleType type) const;
    engine::Node* GetBoxRoot(UISceneModuleType type) const;
    bool HoldsBox(UISceneModuleType type) const { return GetBox(type) != nullptr; }
    // Boxes created so far.
    int BoxCount() const { return static_cast<int>(boxes_.size()); }
    // Whether a box of `type` can exist in `scene` in this game and build: the box table gives it
    // a canvas there and its template is registered. Buttons that open a box that cannot are
    // hidden (see UIBoxLink).
    static bool BoxAvailable(UISceneModuleType type, SceneType scene);
    // The canvas node of a slot.
    engine::Node* CanvasFor(UICanvasSlot slot) const;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // The first-entry boot of the application (once per run): the build configuration, the
    // loading screen, the scene name; then the scene-independent input object.
    void RunFirstEntryBoot();
    // Takes the pool, starts UIBoxInit and readies the input-layer cameras.
    void BeginBoxCreation();
    // Creates the boxes, one per frame.
    virtual engine::Routine UIBoxInit() = 0;
    // Creates the backdrop under this node and initialises it.
    void CreateBackdrop();
    // Creates the box of `type` under its canvas of this scene and calls its Init; false when
    // the template does not exist (or holds no box).
    bool CreateModule(UISceneModuleType type);
    // Gives a new box root a render layer (its input layer's, when the template set none) and
    // a panel ordered above the backdrop of its level.
    void PrepareBoxRoot(engine::Node* root, UISceneModuleType type) const;

  private:
    void ApplyLayerAndBackdrop();

    std::map<UISceneModuleType, UIBoxBase*> boxes_;
    std::map<UISceneModuleType, engine::Node*> roots_;
    int backHandle_ = 0;
    bool hidingPropertyDisplay_ = false;
};

}  // namespace game
