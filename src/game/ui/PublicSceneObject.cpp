/*
 * Turns keys, the gamepad and the back key into focus moves, clicks and race input. Boxes register
 * their buttons under a layer mask; ChangeLayerEvent starts a delayed routine that filters the
 * buttons of that mask into curSelectBtnList, and PlaceBtnToGrid sorts them into screen cells.
 * Update feeds KeyBoardHandle, which steps from cell to cell, clicks, or passes the key to the
 * race handler. The grid, the cell x, y and the focused button belong together and have to change
 * together. The lists hold raw button pointers, so these are tested with Exists before use, and
 * ChangeScene empties the lists.
 */
#include "game/ui/PublicSceneObject.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/Application.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PrefabRegistry.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITextInput.h"
#include "game/profile/PlayerData.h"
#include "game/race/GameData.h"
#include "game/services/ExchangeActivityData.h"
#include "game/services/QualitySetting.h"
#include "game/ui/FocusNavigation.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/UIBoxBase.h"
#include "game/ui/UIModuleInfo.h"
#include "game/ui/UIModuleManager.h"

namespace game {
namespace {

using engine::Input;
using engine::KeyCode;
using GamepadButton = engine::GamepadButton;

// The one routine slot of the pending focus placement.
constexpr const char* kFocusRoutine = "curShowFocusPointIe";
constexpr int kFrameRate = 30;
constexpr const char* kFocusSprite = "ui_focus_point";
// Longest wait for a box's show animation before its buttons are put on the grid.
constexpr float kMaxSettleSeconds = 1.f;

struct GridSize {
    int x = 0;
    int y = 0;
};

// Worked out on first use and then kept, so a later change of screen size reaches the grid only
// through ComputeGridSize. The added 1 covers the remainder: 1280 pixels with cells of 100 would
// give 12 + 1 = 13 columns.
GridSize& Grid() {
    static GridSize grid;
    if (grid.x == 0) {
        grid.x = engine::Screen::width / PublicSceneObject::xWidth + 1;
        grid.y = engine::Screen::height / PublicSceneObject::yWidth + 1;
    }
    return grid;
}

// UIButton::Exists is asked first, so IsDestroyed is called only on a pointer it has accepted.
bool Exists(const engine::UIButton* item) {
    return engine::UIButton::Exists(item) && !item->IsDestroyed();
}

}  // namespace

int PublicSceneObject::xCount() {
    return Grid().x;
}

int PublicSceneObject::yCount() {
    return Grid().y;
}

void PublicSceneObject::ComputeGridSize(int screenWidth, int screenHeight) {
    Grid().x = std::max(screenWidth, 1) / xWidth + 1;
    Grid().y = std::max(screenHeight, 1) / yWidth + 1;
}

PublicSceneObject* PublicSceneObject::Existing() {
    return instance_;
}

PublicSceneObject* PublicSceneObject::Instance() {
    if (instance_) return instance_;
    engine::World* w = engine::World::Current();
    if (!w) {
        engine::Log::Error("PublicSceneObject: no world to create the input object in");
        return nullptr;
    }
    if (auto* found = w->FindObjectOfType<PublicSceneObject>(true)) return found;
    engine::Node* n = w->CreateNode("(Singleton)PublicSceneObject");
    n->DontDestroyOnLoad();
    return n->AddComponent<PublicSceneObject>();
}

// The first object to wake keeps the role. A second one leaves before it subscribes to scene
// loads, and its OnDestroy does nothing because instance_ is not itself.
void PublicSceneObject::Awake() {
    if (instance_ && instance_ != this) {
        engine::Log::Warning("PublicSceneObject: a second input object was created; it is removed");
        engine::Destroy(this);
        return;
    }
    instance_ = this;
    focusPoint.owner_ = this;
    if (engine::World* w = world())
        sceneLoadedHandle_ = w->scenes().AddSceneLoaded([this](const std::string&) { ChangeScene(); });
}

void PublicSceneObject::Start() {
    CreateFocusMarker();
}

void PublicSceneObject::OnDestroy() {
    if (instance_ != this) return;
    instance_ = nullptr;
    if (engine::World* w = world(); w && sceneLoadedHandle_)
        w->scenes().RemoveSceneLoaded(sceneLoadedHandle_);
    sceneLoadedHandle_ = 0;
}

// Uses the registered template, or a plain sprite when there is none or it builds nothing. The
// marker stays hidden until a button gets the focus.
void PublicSceneObject::CreateFocusMarker() {
    if (focusPoint.focusPointTrans) return;
    engine::World* w = world();
    engine::Node* marker = nullptr;
    if (engine::PrefabRegistry::Instance().Has(kFocusPointTemplate))
        marker = engine::PrefabRegistry::Instance().Build(kFocusPointTemplate, *w);
    if (!marker) {
        marker = w->CreateNode("AndroidTVPoint");
        marker->AddComponent<engine::UISprite>(kFocusSprite);
    }
    if (marker->parent()) marker->SetParent(nullptr, false);
    marker->DontDestroyOnLoad();
    marker->SetActive(false);
    focusPoint.focusPointTrans = marker;
}

void PublicSceneObject::Init() {
    node()->DontDestroyOnLoad();
    // The desktop has no screen sleep to hold off; the device tier and the frame rate are set here.
    QualitySetting::Init();
    engine::Application::targetFrameRate = kFrameRate;
    Grid();
}

int PublicSceneObject::AddAndroidBackKeyEvent(AndroidBackKeyEventHandler handler) {
    int handle = nextBackHandle_++;
    backListeners_.emplace_back(handle, std::move(handler));
    return handle;
}

void PublicSceneObject::RemoveAndroidBackKeyEvent(int handle) {
    std::erase_if(backListeners_, [handle](const auto& l) { return l.first == handle; });
}

void PublicSceneObject::ClearAndroidBackKeyEvent() {
    backListeners_.clear();
}

// Adds to what the mask already has, without looking for duplicates. Destroyed buttons are not
// taken out here, so readers of the list have to filter with Exists.
void PublicSceneObject::RegisterBoxAllButton(const std::vector<engine::UIButton*>& list, int layerMask) {
    auto& items = layerBtnDic[layerMask];
    items.insert(items.end(), list.begin(), list.end());
}

// Stopping the routine first keeps a placement for the previous layer from landing after the
// change. A mask of 0 or of all bits (-1 as an int) fails the test below and just takes the focus
// away. returningFocus_ is passed by value, so the pending routine keeps the answer of this
// moment.
void PublicSceneObject::ChangeLayerEvent(int layerMask) {
    StopRoutine(kFocusRoutine);
    if (layerMask > 0 && layerBtnDic.count(layerMask)) {
        focusPoint.RemoveFocusItem();
        StartRoutine(kFocusRoutine, DelayShowFocusPoint(layerMask, returningFocus_));
    } else {
        focusPoint.RemoveFocusItem();
    }
}

// Asks whether the node of the box around each active button is being tweened; buttons outside a
// box do not hold the focus back.
bool PublicSceneObject::BoxesComingIn(int layerMask) const {
    engine::World* w = world();
    auto it = layerBtnDic.find(layerMask);
    if (!w || it == layerBtnDic.end()) return false;
    for (const engine::UIButton* item : it->second) {
        if (!Exists(item) || !item->node()->activeInHierarchy()) continue;
        const UIBoxBase* box = item->node()->GetComponentInParent<UIBoxBase>();
        if (box && w->tweens().IsTweening(box->node())) return true;
    }
    return false;
}

// Null means that no live box is on top or that it sits on another layer; the caller then skips
// the covered-button filter. A box on layer 11 has the mask 1 << 11 = 0x800.
const UIBoxBase* PublicSceneObject::TopBoxOnLayer(int layerMask) {
    const UIModuleManager* manager = UIModuleManager::Current();
    const UIBoxBase* top = manager ? manager->GetBox(manager->curBoxType) : nullptr;
    if (!top || top->IsDestroyed() || !top->node()->activeInHierarchy()) return nullptr;
    return static_cast<int>(1u << top->node()->layer()) == layerMask ? top : nullptr;
}

// The item must exist, which the caller tests first. A button in no box, or in a box the manager
// does not hold, is accepted.
bool PublicSceneObject::BelongsWithTopBox(const engine::UIButton* item, const UIBoxBase* top) {
    const UIBoxBase* box = item->node()->GetComponentInParent<UIBoxBase>();
    if (!box || box == top) return true;
    // The currency bar lies over every box; its buttons go with whichever is on top.
    const UIModuleManager* manager = UIModuleManager::Current();
    if (manager && box == manager->GetBox(UISceneModuleType::PropertyDisplay)) return true;
    // Another box of the same layer still up below the top one (the main menu under the level
    // map): its buttons are covered, so the focus keeps off them.
    return !(manager && IsManagedBox(*manager, box));
}

bool PublicSceneObject::IsManagedBox(const UIModuleManager& manager, const UIBoxBase* box) {
    for (const UIModuleInfo& row : AllUIModuleInfo())
        if (manager.GetBox(row.type) == box) return true;
    return false;
}

// Gathers the usable buttons of the mask, places them and picks the focus. The button list is read
// only after the last wait, so buttons registered or destroyed in the meantime are taken into
// account.
engine::Routine PublicSceneObject::DelayShowFocusPoint(int layerMask, bool returning) {
    co_await engine::WaitSeconds{0.1f};
    // A box still sliding or growing in would put its buttons in the wrong cells (or off the
    // grid): wait for it to settle, a short while at most.
    const float settleBy = engine::Time::time + kMaxSettleSeconds;
    while (BoxesComingIn(layerMask) && engine::Time::time < settleBy) co_await engine::NextFrame{};
    curSelectBtnList.clear();
    const UIBoxBase* top = TopBoxOnLayer(layerMask);
    for (engine::UIButton* item : layerBtnDic[layerMask])
        if (Exists(item) && item->node()->activeInHierarchy() && (!top || BelongsWithTopBox(item, top)))
            curSelectBtnList.push_back(item);
    if (curSelectBtnList.empty()) {
        focusPoint.RemoveFocusItem();
        // Finds the lowest set bit for the log: mask 0x800 gives layer 11.
        int layer = 0;
        while (layer < engine::Layers::kCount && !((static_cast<unsigned>(layerMask) >> layer) & 1u)) ++layer;
        engine::Log::Error(engine::Layers::LayerToName(layer) +
                           " Layer hasn't any button, please check again!");
        co_return;
    }
    // Back from a dialog: the focus is where it was before the dialog opened.
    auto last = lastFocusByMask_.find(layerMask);
    // Has to be read before PlaceBtnToGrid(false), which sets a focus and so overwrites the button
    // remembered for this layer. The pointer may be stale, so it is used only if the freshly
    // filtered list contains it.
    engine::UIButton* before = returning && last != lastFocusByMask_.end() ? last->second : nullptr;
    PlaceBtnToGrid(false);
    if (before && before != focusPoint.curFocusItem &&
        std::find(curSelectBtnList.begin(), curSelectBtnList.end(), before) != curSelectBtnList.end()) {
        focusPoint.SetCurrentFocusItem(before);
        // Moves x, y to the restored button's cell; otherwise the next step would start from the
        // button chosen above.
        PlaceBtnToGrid(true);
    }
}

void PublicSceneObject::AddButtonToSelectList(const std::vector<engine::UIButton*>& list) {
    StartRoutine(kFocusRoutine, IEAddButtonToSelectList(list));
}

// Takes the list by value because the routine resumes half a second later, when the caller's
// vector may be gone.
engine::Routine PublicSceneObject::IEAddButtonToSelectList(std::vector<engine::UIButton*> list) {
    co_await engine::WaitSeconds{0.5f};
    curSelectBtnList.insert(curSelectBtnList.end(), list.begin(), list.end());
    if (curSelectBtnList.empty())
        focusPoint.RemoveFocusItem();
    else
        PlaceBtnToGrid(false);
}

// Drops the button pointers held here, the remembered focus of each layer included, so none
// outlives its scene. Back-key listeners are not touched.
void PublicSceneObject::ChangeScene() {
    StopRoutine(kFocusRoutine);
    layerBtnDic.clear();
    lastFocusByMask_.clear();
    curSelectBtnList.clear();
    btnPlaceGrid.clear();
    focusPoint.RemoveFocusItem();
    raceKeyHandler = nullptr;
}

// Matches anywhere in the lower-cased name, so "RestartBtn" counts through "start". The unsigned
// char matters: tolower is undefined for most negative values.
bool PublicSceneObject::IsFirstBtn(const engine::Node* node) {
    if (!node) return false;
    std::string name = node->name();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* word : {"sure", "enter", "start", "buy", "yellow", "reborn", "classic", "zaohuan",
                             "levelgame", "continue", "pause"})
        if (name.find(word) != std::string::npos) return true;
    return false;
}

// Rebuilds the grid from curSelectBtnList. With `focus` true the focused button stays and x, y
// follow it to its cell. With false the choice moves along the list up to the first name
// IsFirstBtn accepts: of A, BuyBtn and C, BuyBtn gets the focus. Without such a name it is the
// last button placed. Buttons off the grid are left out.
void PublicSceneObject::PlaceBtnToGrid(bool focus) {
    const int w = engine::Screen::width;
    const int h = engine::Screen::height;
    btnPlaceGrid.assign(static_cast<size_t>(xCount()),
                        std::vector<engine::UIButton*>(static_cast<size_t>(yCount()), nullptr));
    engine::UIButton* focused = nullptr;
    bool firstMet = false;
    for (engine::UIButton* item : curSelectBtnList) {
        if (!Exists(item)) continue;
        engine::Vec3 p = item->node()->position();
        // Tested before the casts below, because converting a float that does not fit into an int
        // is undefined.
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::abs(p.x) > 1e8f || std::abs(p.y) > 1e8f) {
            engine::Log::Error("PlaceBtnToGrid error: " + item->node()->name() + " is at no usable position");
            focusPoint.RemoveFocusItem();
            return;
        }
        // Half the screen is added to count from the left and bottom edges instead of the centre:
        // at width 1280 with cells of 100, x = -100.5 would become -101 + 640 = 539, column 5.
        int col = (static_cast<int>(std::floor(p.x)) + w / 2) / xWidth;
        int row = (static_cast<int>(std::floor(p.y)) + h / 2) / yWidth;
        if (col < 0 || col >= xCount() || row < 0 || row >= yCount()) continue;
        // When two buttons fall into one cell, the later one in the list takes it.
        btnPlaceGrid[static_cast<size_t>(col)][static_cast<size_t>(row)] = item;
        if (focus) {
            if (item == focusPoint.curFocusItem) x = col, y = row;
        } else if (!firstMet) {
            focused = item;
            x = col;
            y = row;
            firstMet = IsFirstBtn(item->node());
        }
    }
    // Done after the loop because focusing a row of a scroll view calls PlaceBtnToGrid(true),
    // which rebuilds this grid. That inner call sets no focus, so the nesting ends there.
    if (!focus && focused) focusPoint.SetCurrentFocusItem(focused);
}

// Cells outside the grid, and buttons that are gone or have no click handler, count as empty, so a
// step passes over them.
engine::UIButton* PublicSceneObject::Cell(int cx, int cy) const {
    if (cx < 0 || cy < 0 || cx >= static_cast<int>(btnPlaceGrid.size())) return nullptr;
    const auto& column = btnPlaceGrid[static_cast<size_t>(cx)];
    if (cy >= static_cast<int>(column.size())) return nullptr;
    engine::UIButton* item = column[static_cast<size_t>(cy)];
    return Exists(item) && item->HasClickHandler() ? item : nullptr;
}

// Scans ahead in the current line, then in further lines from the same starting offset until one
// has a button. Right with nothing ahead goes on in the row below, Left in the row above; Up goes
// on in the column to the right, Down in the one to the left.
void PublicSceneObject::SelectNextBtn(int xInc, int yInc) {
    if (FocusNavigation* box = FocusNavigation::Current;
        box && box->SelectNext(focusPoint.curFocusItem, xInc, yInc))
        return;
    if (btnPlaceGrid.empty()) return;
    const int ox = x, oy = y;
    const int xc = xCount(), yc = yCount();
    engine::UIButton* found = nullptr;
    int fx = x, fy = y;
    if (xInc != 0) {
        const int startX = x;
        for (int i = 0; i < yc && !found; ++i) {
            for (int cx = startX + xInc; cx >= 0 && cx < xc; cx += xInc) {
                if ((found = Cell(cx, y))) {
                    fx = cx, fy = y;
                    break;
                }
            }
            // Wraps round the edge; yc is added because % keeps a negative sign. With yc = 8, y =
            // 0 and xInc = 1 this gives (-1 + 8) % 8 = 7.
            if (!found) y = ((y - xInc) % yc + yc) % yc;
        }
    } else if (yInc != 0) {
        const int startY = y;
        for (int i = 0; i < xc && !found; ++i) {
            for (int cy = startY + yInc; cy >= 0 && cy < yc; cy += yInc) {
                if ((found = Cell(x, cy))) {
                    fx = x, fy = cy;
                    break;
                }
            }
            if (!found) x = ((x + yInc) % xc + xc) % xc;
        }
    }
    // The search has moved x or y, so a failed step puts the old cell back.
    if (!found) {
        x = ox, y = oy;
        return;
    }
    // Set before the focus call, which may scroll a list and write the button's new cell into x,
    // y; the other order would bring back the cell from before the scroll.
    x = fx, y = fy;
    focusPoint.SetCurrentFocusItem(found);
}

bool PublicSceneObject::IsPlayingGame() const {
    if (GlobalConst::SceneName != SceneType::GameScene) return false;
    const GameData* data = GameData::Instance;
    return data && !data->IsPause() && !data->IsWin;
}

bool PublicSceneObject::IsGuideHintShowing(const char* hintName) const {
    const UIModuleManager* manager = UIModuleManager::Current();
    engine::Node* guide = manager ? manager->GetBoxRoot(UISceneModuleType::UIGuide) : nullptr;
    if (!guide || !guide->activeInHierarchy()) return false;
    const engine::Node* hint = guide->FindDeep(hintName);
    return hint && hint->activeInHierarchy();
}

// Calls a copy, so a handler whose work clears or replaces raceKeyHandler is not destroyed while
// it runs.
void PublicSceneObject::RaceKey(KeyOrder key) {
    if (raceKeyHandler) {
        auto handler = raceKeyHandler;
        handler(key);
    }
}

// Steps by list order rather than by cells, from the last button back to the first; a focus that
// is not in the list stays put.
void PublicSceneObject::FocusNextInList() {
    const auto& list = curSelectBtnList;
    auto it = std::find(list.begin(), list.end(), focusPoint.curFocusItem);
    if (!focusPoint.curFocusItem || it == list.end()) return;
    ++it;
    focusPoint.SetCurrentFocusItem(it == list.end() ? list.front() : *it);
}

// A guide hint is tested before the race, so while it shows, the hinted key clicks the focused
// button instead of steering. Releases of Left and Right count only in a race.
void PublicSceneObject::KeyBoardHandle(KeyOrder key) {
    switch (key) {
        case KeyOrder::Up:
            if (IsGuideHintShowing("UseCurPropGO"))
                focusPoint.OnClick();
            else if (IsPlayingGame())
                RaceKey(key);
            else
                SelectNextBtn(0, 1);
            break;
        case KeyOrder::Down:
            if (IsPlayingGame())
                FocusNextInList();
            else
                SelectNextBtn(0, -1);
            break;
        case KeyOrder::LeftDown:
            if (IsGuideHintShowing("GamePlayerUILeftGuideGO"))
                focusPoint.OnClick();
            else if (IsPlayingGame())
                RaceKey(key);
            else
                SelectNextBtn(-1, 0);
            break;
        case KeyOrder::RightDown:
            if (IsGuideHintShowing("GamePlayerUIRightGuideGO"))
                focusPoint.OnClick();
            else if (IsPlayingGame())
                RaceKey(key);
            else
                SelectNextBtn(1, 0);
            break;
        case KeyOrder::LeftUp:
        case KeyOrder::RightUp:
            if (IsPlayingGame()) RaceKey(key);
            break;
        case KeyOrder::Enter:
            focusPoint.OnClick();
            break;
        case KeyOrder::Back:
        case KeyOrder::Attack:
        case KeyOrder::Jump:
            break;
    }
}

// Back is read before the text-field test, so it still reaches its listeners while a field is
// being typed in.
void PublicSceneObject::Update() {
    // Read before the navigation below resets the axes (in a race Up fires, Down moves the focus).
    if (Input::GetKeyDown(KeyCode::DownArrow) || Input::GetButtonDown(GamepadButton::DPadDown))
        raceFocusShownUntil_ = engine::Time::time + kRaceFocusShowSeconds;
    if (Input::GetKeyDown(KeyCode::Escape) || Input::GetButtonDown(GamepadButton::B)) {
        // While the loading screen is up not even the other keys are read.
        if (!isReceiveAndroidBackKeyEvent) return;
        // Iterates over a copy, since a listener may add or remove listeners; one removed during
        // the loop is still called for this press.
        auto listeners = backListeners_;
        for (auto& [handle, fn] : listeners)
            if (fn) fn();
    }
    // Keys typed into a text field are not navigation.
    if (engine::UITextInput::Selection()) return;
    if (Input::GetKeyDown(KeyCode::Return)) KeyBoardHandle(KeyOrder::Enter);
    if (Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetButtonDown(GamepadButton::DPadLeft))
        KeyBoardHandle(KeyOrder::LeftDown);
    if (Input::GetKeyUp(KeyCode::LeftArrow) || Input::GetButtonUp(GamepadButton::DPadLeft))
        KeyBoardHandle(KeyOrder::LeftUp);
    if (Input::GetKeyDown(KeyCode::RightArrow) || Input::GetButtonDown(GamepadButton::DPadRight))
        KeyBoardHandle(KeyOrder::RightDown);
    if (Input::GetKeyUp(KeyCode::RightArrow) || Input::GetButtonUp(GamepadButton::DPadRight))
        KeyBoardHandle(KeyOrder::RightUp);
    if (Input::GetKeyDown(KeyCode::UpArrow) || Input::GetButtonDown(GamepadButton::DPadUp)) {
        KeyBoardHandle(KeyOrder::Up);
        Input::ResetInputAxes();
    }
    if (Input::GetKeyDown(KeyCode::DownArrow) || Input::GetButtonDown(GamepadButton::DPadDown)) {
        KeyBoardHandle(KeyOrder::Down);
        Input::ResetInputAxes();
    }
    if (Input::GetButtonDown(GamepadButton::A)) KeyBoardHandle(KeyOrder::Enter);
    // While the race runs the keys drive the car rather than the focus, so the marker keeps off
    // the HUD except for a moment after Down moved it; it is back on the focused button
    // whenever the race stops (pause, end boxes).
    if (engine::Node* marker = focusPoint.focusPointTrans; marker && !marker->IsDestroyed()) {
        const bool show = focusPoint.curFocusItem != nullptr &&
                          (!IsPlayingGame() || engine::Time::time < raceFocusShownUntil_);
        if (marker->activeSelf() != show) marker->SetActive(show);
    }
}

void PublicSceneObject::OnApplicationPause(bool paused) {
    if (paused) {
        engine::Application::targetFrameRate = 0;
        PlayerData::Instance().SaveData();
        ExchangeActivityData::Instance().SaveData();
    } else {
        engine::Application::targetFrameRate = kFrameRate;
    }
}

void PublicSceneObject::OnDisable() {
    // The application is closing (or the object going): what the player has is written out.
    PlayerData::Instance().SaveData();
}

// Keeps the focused button, its layer's memory, the scroll position and the marker in step.
// curFocusItem is set before the scroll because PlaceBtnToGrid(true) looks for it to update x, y.
// The marker is placed last, from the position the button has after the scroll.
void PublicSceneObject::FocusPoint::SetCurrentFocusItem(engine::UIButton* item) {
    if (!Exists(item)) {
        RemoveFocusItem();
        return;
    }
    curFocusItem = item;
    engine::Node* itemNode = item->node();
    if (owner_) owner_->lastFocusByMask_[static_cast<int>(1u << itemNode->layer())] = item;
    // A focused row of a list is scrolled into the middle of the list.
    if (auto* scroll = itemNode->GetComponentInParent<engine::UIScrollView>();
        scroll && scroll->IsActiveAndEnabled() && scroll->content && itemNode->IsChildOf(scroll->content)) {
        scroll->CenterOn(itemNode);
        if (owner_) owner_->PlaceBtnToGrid(true);
    }
    if (!focusPointTrans) return;
    focusPointTrans->SetActive(true);
    focusPointTrans->SetLayerRecursively(itemNode->layer());
    engine::Vec3 offset =
        GlobalConst::SceneName == SceneType::GameScene ? engine::Vec3(0.f, 0.f, 1.f) : engine::Vec3(0.f);
    focusPointTrans->SetPosition(itemNode->position() + offset);
    float s = engine::UIRoot::Scale();
    focusPointTrans->SetLocalScale(engine::Vec3(s, s, 1.f));
    // The marker's pointer leans towards the middle of the screen, so it stays on screen for
    // buttons at either edge.
    if (engine::Node* pointer = focusPointTrans->Find("Pointer")) {
        engine::Vec3 at = pointer->localPosition();
        bool rightHalf = itemNode->position().x > 0.f;  // UI world space is centred on the screen
        // Taking abs first gives the same result however often this runs: an offset of 30 becomes
        // -30 for a button in the right half and 30 again in the left.
        at.x = rightHalf ? -std::abs(at.x) : std::abs(at.x);
        pointer->SetLocalPosition(at);
        pointer->SetLocalScale(engine::Vec3(rightHalf ? -1.f : 1.f, 1.f, 1.f));
    }
}

// lastFocusByMask_ is kept, so the focus can come back to this button when its layer is on top
// again.
void PublicSceneObject::FocusPoint::RemoveFocusItem() {
    curFocusItem = nullptr;
    if (focusPointTrans && !focusPointTrans->IsDestroyed()) focusPointTrans->SetActive(false);
}

void PublicSceneObject::FocusPoint::OnClick() {
    // A button destroyed since it was focused is forgotten instead of clicked.
    if (!Exists(curFocusItem)) {
        curFocusItem = nullptr;
        return;
    }
    curFocusItem->Click();
}

}  // namespace game
