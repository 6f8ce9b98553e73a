#pragma once
// PublicSceneObject: the scene-independent input object. It reads the Back key (Esc, gamepad B)
// and passes it to its listeners (the scene's box manager); it moves a focus marker over the
// buttons of the layer that accepts touches with the arrow keys or the d-pad and clicks the
// focused button with Enter (or gamepad A); during a race the arrow keys go to the race instead.
// When the application is paused it saves the player's data.
//
// It is created on first use and kept across scene loads; its list of buttons per layer is
// emptied at every scene change.

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace engine {
class UIButton;
}

namespace game {

class UIBoxBase;
class UIModuleManager;

class PublicSceneObject : public engine::Component {
  public:
    enum class KeyOrder {
        Up = 0,
        Down = 1,
        LeftDown = 2,
        LeftUp = 3,
        RightDown = 4,
        RightUp = 5,
        Enter = 6,
        Back = 7,
        Attack = 8,
        Jump = 9
    };
    // A listener of the Back key.
    using AndroidBackKeyEventHandler = std::function<void()>;
    // What the race does with a key while racing (the HUD installs it): Up, LeftDown, LeftUp,
    // RightDown and RightUp come here.
    using RaceKeyHandler = std::function<void(KeyOrder)>;

    // The focus marker and the focused button.
    class FocusPoint {
      public:
        // The marker node (from the template "UIScene/AndroidTVPoint"), kept across scene loads.
        engine::Node* focusPointTrans = nullptr;
        engine::UIButton* curFocusItem = nullptr;

        // Focuses a button: scrolls its list to it, shows the marker on it.
        void SetCurrentFocusItem(engine::UIButton* item);
        // Forgets the focused button and hides the marker.
        void RemoveFocusItem();
        // Clicks the focused button exactly as a touch would.
        void OnClick();

      private:
        friend class PublicSceneObject;
        PublicSceneObject* owner_ = nullptr;
    };

    // The template of the focus marker.
    static constexpr const char* kFocusPointTemplate = "UIScene/AndroidTVPoint";
    // Grid cell size in screen pixels.
    static constexpr int xWidth = 30;
    static constexpr int yWidth = 30;
    // Grid size: screen width / 30 + 1 by screen height / 30 + 1, worked out once.
    static int xCount();
    static int yCount();
    // Works the grid size out again for a screen (tests; the game keeps the first one).
    static void ComputeGridSize(int screenWidth, int screenHeight);

    // The object, found in the world or created on a node "(Singleton)PublicSceneObject"; null
    // only without a world.
    static PublicSceneObject* Instance();
    // The object if it exists, without creating one.
    static PublicSceneObject* Existing();

    // The Back key is passed on only while this is true.
    bool isReceiveAndroidBackKeyEvent = true;
    FocusPoint focusPoint;
    // Seconds the focus marker stays up in a running race after Down moved the focus.
    static constexpr float kRaceFocusShowSeconds = 2.5f;
    // Every registered clickable item, by the layer mask of its box.
    std::map<int, std::vector<engine::UIButton*>> layerBtnDic;
    // The items navigable now.
    std::vector<engine::UIButton*> curSelectBtnList;
    int selectBtnIndex = 0;
    // Grid cell of the focused item.
    int x = 0;
    int y = 0;
    // Items by screen cell, [x][y].
    std::vector<std::vector<engine::UIButton*>> btnPlaceGrid;
    // The race's key handler; cleared at every scene change.
    RaceKeyHandler raceKeyHandler;

    bool IsReceiveAndroidBackKeyEvent() const { return isReceiveAndroidBackKeyEvent; }
    void SetIsReceiveAndroidBackKeyEvent(bool on) { isReceiveAndroidBackKeyEvent = on; }
    // Adds a Back-key listener; returns the handle that removes it.
    int AddAndroidBackKeyEvent(AndroidBackKeyEventHandler handler);
    void RemoveAndroidBackKeyEvent(int handle);
    // Drops every Back-key listener.
    void ClearAndroidBackKeyEvent();
    int AndroidBackKeyEventCount() const { return static_cast<int>(backListeners_.size()); }

    // Keeps the object across scene loads, sets up the device quality tier and 30 frames per
    // second (called by the loading screen).
    virtual void Init();
    // Adds a box's items under its layer mask.
    void RegisterBoxAllButton(const std::vector<engine::UIButton*>& list, int layerMask);
    // The input layer changed: focus the new layer's buttons after 0.1 s (and once their box has
    // finished coming in).
    void ChangeLayerEvent(int layerMask);
    // Adds items of another layer (the currency bar's) to the navigation set after 0.5 s.
    void AddButtonToSelectList(const std::vector<engine::UIButton*>& list);
    // A scene change: stops the pending focus placement and forgets every registered item.
    void ChangeScene();
    // While on, a change of the input layer is a return to a box below (the one above closed):
    // the focus goes back to the button that had it on that layer, when it is still there.
    void SetReturningFocus(bool returning) { returningFocus_ = returning; }

    // What a navigation key does now (tutorial hint, race or menus).
    void KeyBoardHandle(KeyOrder key);
    // Moves the focus one step on the grid (−1 / +1 on one axis).
    void SelectNextBtn(int xInc, int yInc);
    // Puts the navigable items on the grid; without `focus` the focus moves to the first
    // "first" button (or the last item placed), with it only the focused item's cell is updated.
    void PlaceBtnToGrid(bool focus);
    // Names that mark the button a box's focus starts on.
    static bool IsFirstBtn(const engine::Node* node);
    // The race scene is up and the race is neither paused nor won.
    bool IsPlayingGame() const;
    // Whether the tutorial box is up with its hint object `hintName` showing.
    bool IsGuideHintShowing(const char* hintName) const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    // Game time until which the marker shows in a running race (set by Down).
    float raceFocusShownUntil_ = -1.f;
    engine::Routine DelayShowFocusPoint(int layerMask, bool returning);
    // The top box of the scene's manager when its root is on the layer `layerMask` stands for;
    // then only its buttons (and the currency bar's) are navigable on that layer.
    static const UIBoxBase* TopBoxOnLayer(int layerMask);
    static bool BelongsWithTopBox(const engine::UIButton* item, const UIBoxBase* top);
    static bool IsManagedBox(const UIModuleManager& manager, const UIBoxBase* box);
    // Whether a box holding the layer's buttons is still animating in.
    bool BoxesComingIn(int layerMask) const;
    engine::Routine IEAddButtonToSelectList(std::vector<engine::UIButton*> list);
    void RaceKey(KeyOrder key);
    void FocusNextInList();
    void CreateFocusMarker();
    engine::UIButton* Cell(int cx, int cy) const;

    std::vector<std::pair<int, AndroidBackKeyEventHandler>> backListeners_;
    // The button focused last on each layer mask.
    std::map<int, engine::UIButton*> lastFocusByMask_;
    bool returningFocus_ = false;
    int nextBackHandle_ = 1;
    int sceneLoadedHandle_ = 0;

    static inline PublicSceneObject* instance_ = nullptr;
};

}  // namespace game
