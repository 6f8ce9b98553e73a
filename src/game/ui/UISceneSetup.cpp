/*
 * Builds the node tree that box creation relies on, and the templates for the pieces the framework
 * makes itself. Build registers the templates first, then creates the cameras, the canvases and
 * the manager, and hands the canvases to the manager last. Render layers tie these together: a
 * node is drawn by the camera whose culling mask holds its layer, and camera depth decides which
 * group lies over which. Moving a layer therefore means changing the canvas or box and the camera
 * mask together.
 */
#include "game/ui/UISceneSetup.h"

#include "engine/Node.h"
#include "engine/PrefabRegistry.h"
#include "engine/World.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "game/ui/DialogBox.h"
#include "game/ui/EventLayer.h"
#include "game/ui/EventLayerController.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/PublicSceneObject.h"
#include "game/ui/TranslucentUIMaskManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

constexpr int kUiLayer = 5;
// The layer of the 3D models shown inside boxes (the hero on the score screen, a first-dialog box).
constexpr int kUiModelLayer = 15;
// The layer of the hero carousels' models (main menu, level info, character box).
constexpr int kHeroModelLayer = 16;

// The result is a mask, so layers are joined with | when one camera draws several.
int Bit(EventLayer l) {
    return EventLayerMask(l);
}

engine::Node* BuildBackdrop(engine::World& world) {
    engine::Node* root = world.CreateNode(UIModuleManager::kBackdropTemplate);
    root->SetLayer(kUiLayer);
    // Must sit on the template's root, as CreateBackdrop looks for it there and drops the backdrop
    // when it finds none.
    auto* mask = root->AddComponent<TranslucentUIMaskManager>();
    engine::Node* dark = world.CreateNode("BlackBg", root);
    // The dark sheet and the picture each have a panel of their own, so the mask can order them
    // separately.
    mask->blackBgRenderer = dark->AddComponent<engine::UIPanel>();
    mask->blackBg = dark->AddComponent<engine::UISprite>(TranslucentUIMaskManager::kBlackSprite);
    // Wide enough to cover the visible canvas of any screen shape.
    mask->blackBg->size = engine::Vec2(4096.f, 4096.f);
    engine::Node* picture = world.CreateNode("ImgBG", root);
    mask->imgBGRenderer = picture->AddComponent<engine::UIPanel>();
    mask->imgBG = picture->AddComponent<engine::UISprite>(TranslucentUIMaskManager::kImageSprite);
    mask->imgBG->size = engine::Vec2(engine::UIRoot::kArtWidth, engine::UIRoot::kDesignHeight);
    return root;
}

engine::Node* BuildDialogBox(engine::World& world) {
    engine::Node* root = world.CreateNode(GameUIManager::kDialogBoxTemplate);
    root->SetLayer(kUiLayer);
    // Above the other boxes of the base canvas.
    root->AddComponent<engine::UIPanel>()->sortingOrder = 90;
    auto* panel = root->AddComponent<engine::UISprite>(UISceneSetup::kDialogPanelSprite);
    panel->size = engine::Vec2(640.f, 110.f);
    // Sprite, collider and button share the root, which makes the whole message panel clickable
    // and not just its text.
    root->AddComponent<engine::UIBoxCollider>();
    auto* dialog = root->AddComponent<DialogBox>();
    auto* button = root->AddComponent<engine::UIButton>();
    // The raw pointer holds because the button and the dialog are components of the same node and
    // go away together.
    button->onClick.push_back([dialog] { dialog->OnButtonClick(); });
    engine::Node* text = world.CreateNode("TextInfo", root);
    text->SetLayer(kUiLayer);
    dialog->TextInfo = text->AddComponent<engine::UILabel>();
    dialog->TextInfo->fontSize = 28.f;
    // Narrower than the 640 wide panel, so a full line leaves 40 units free for the margins.
    dialog->TextInfo->maxWidth = 600.f;
    dialog->TextInfo->depth = 1;
    return root;
}

engine::Node* BuildFocusPoint(engine::World& world) {
    engine::Node* root = world.CreateNode("AndroidTVPoint");
    // Well over the box panels, whose orders end at 101 in PanelOrderFor, and over the message
    // panel's 90.
    root->AddComponent<engine::UIPanel>()->sortingOrder = 1000;
    // The pointer's tip sits below and right of the button's centre, clear of its caption.
    engine::Node* look = world.CreateNode("Pointer", root);
    // The offset is on the child, so the root itself can be placed exactly on the button's centre.
    look->SetLocalPosition(engine::Vec3(67.f, -57.f, 0.f));
    auto* sprite = look->AddComponent<engine::UISprite>(UISceneSetup::kFocusPointSprite);
    sprite->size = engine::Vec2(64.f, 64.f);
    return root;
}

engine::UICamera* AddCamera(engine::World& world, engine::Node* parent, const char* name, float depth,
                            int culling) {
    engine::Node* n = world.CreateNode(name, parent);
    n->SetLayer(kUiLayer);
    auto* camera = n->AddComponent<engine::UICamera>();
    // Cameras with a lower depth draw first, so a higher one lies on top whatever the panel orders
    // within each are.
    camera->depth = depth;
    camera->cullingMask = culling;
    return camera;
}

engine::Node* AddCanvas(engine::World& world, engine::Node* parent, const char* name, int layer) {
    engine::Node* n = world.CreateNode(name, parent);
    n->SetLayer(layer);
    return n;
}

}  // namespace

void UISceneSetup::RegisterFrameworkTemplates() {
    DefineUILayerNames();
    engine::PrefabRegistry& prefabs = engine::PrefabRegistry::Instance();
    // A template registered earlier under the same name wins, so a game's own version has to be
    // registered before this runs. The check also makes repeated calls harmless, which matters
    // because Build calls this for each scene.
    if (!prefabs.Has(UIModuleManager::kBackdropTemplate))
        prefabs.Register(UIModuleManager::kBackdropTemplate, BuildBackdrop);
    if (!prefabs.Has(GameUIManager::kDialogBoxTemplate))
        prefabs.Register(GameUIManager::kDialogBoxTemplate, BuildDialogBox);
    if (!prefabs.Has(PublicSceneObject::kFocusPointTemplate))
        prefabs.Register(PublicSceneObject::kFocusPointTemplate, BuildFocusPoint);
}

UIModuleManager* UISceneSetup::Build(engine::World& world, SceneType scene) {
    // Comes first because the manager creates its backdrop from these templates and goes without
    // one if the name is unknown.
    RegisterFrameworkTemplates();
    engine::Node* root = world.CreateNode("UIRoot");
    root->SetLayer(kUiLayer);
    root->AddComponent<engine::UIRoot>();
    // Depth 0 puts the base canvas under the dialog cameras at 1 and 2.
    engine::UICamera* camera = AddCamera(world, root, "Camera", 0.f, Bit(EventLayer::UI));
    camera->node()->AddComponent<EventLayerController>();
    // Also draws layer 15, so models shown inside first and second dialog boxes appear together
    // with them.
    AddCamera(world, root, "DialogCamera1", 1.f,
              Bit(EventLayer::FirstDialog) | Bit(EventLayer::SecondDialog) | (1 << kUiModelLayer));
    // The hero carousels' models, over the first and second dialog layers and under the third.
    AddCamera(world, root, "HeroCamera", 1.5f, 1 << kHeroModelLayer);
    // The fourth and guide layers have no canvas of their own. A box can still be on them through
    // the render layer PrepareBoxRoot gives it, and this camera draws it whichever canvas is its
    // parent.
    AddCamera(world, root, "DialogCamera2", 2.f,
              Bit(EventLayer::ThirdDialog) | Bit(EventLayer::FourthDialog) | Bit(EventLayer::Guide));
    engine::Node* base = AddCanvas(world, root, "UICanvas", EventLayerRenderLayer(EventLayer::UI));
    engine::Node* first =
        AddCanvas(world, root, "FirstCanvas", EventLayerRenderLayer(EventLayer::FirstDialog));
    engine::Node* second =
        AddCanvas(world, root, "SecondCanvas", EventLayerRenderLayer(EventLayer::SecondDialog));
    engine::Node* third =
        AddCanvas(world, root, "ThirdCanvas", EventLayerRenderLayer(EventLayer::ThirdDialog));
    engine::Node* managerNode =
        world.CreateNode(scene == SceneType::UIScene ? "UIManager" : "GameUIManager", root);
    managerNode->SetLayer(kUiLayer);
    UIModuleManager* manager = nullptr;
    // The scene type chooses the class; values other than UIScene get the race manager.
    if (scene == SceneType::UIScene)
        manager = managerNode->AddComponent<UIManager>();
    else
        manager = managerNode->AddComponent<GameUIManager>();
    // Filled in after AddComponent returns, so code the manager runs while being added still finds
    // these null. Boxes must not be created before this point, or CanvasFor would put them under
    // the manager's node.
    manager->UICanvas = base;
    manager->FirstCanvas = first;
    manager->SecondCanvas = second;
    manager->ThirdCanvas = third;
    return manager;
}

}  // namespace game
