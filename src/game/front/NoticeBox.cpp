/*
 * Builds a notice panel with its own camera and layer, then feeds it from the engine's notice
 * queue. The string kept by Show doubles as the busy flag: Update takes nothing from the queue
 * while it holds text, and Close empties it so that a later Update can fetch the next notice.
 */
#include "game/front/NoticeBox.h"

#include "engine/Layers.h"
#include "engine/Node.h"
#include "engine/Notices.h"
#include "engine/World.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "game/ui/UISceneSetup.h"

namespace game {
namespace {

// Above every camera and panel of the game's own UI.
constexpr float kCameraDepth = 100.f;
constexpr int kSortingOrder = 2000;
const engine::Vec2 kPanelSize{820.f, 190.f};
// Near the top edge of the design canvas.
constexpr float kPanelY = 230.f;

}  // namespace

NoticeBox* NoticeBox::Create(engine::World& world) {
    int layer = engine::Layers::Define("DataNotice");
    if (layer < 0) layer = 5;
    engine::Node* root = world.CreateNode(kNodeName);
    root->DontDestroyOnLoad();
    root->AddComponent<engine::UIRoot>();
    auto* box = root->AddComponent<NoticeBox>();
    engine::Node* camera = world.CreateNode("Camera", root);
    auto* cam = camera->AddComponent<engine::UICamera>();
    cam->depth = kCameraDepth;
    // One bit for the chosen layer, so this camera draws the notice nodes and not the game's other
    // layers; with the fallback layer 5 the mask is 32.
    cam->cullingMask = 1 << layer;

    engine::Node* panel = world.CreateNode("Panel", root);
    panel->SetLocalPosition(engine::Vec3(0.f, kPanelY, 0.f));
    panel->AddComponent<engine::UIPanel>()->sortingOrder = kSortingOrder;
    panel->AddComponent<engine::UISprite>(game::UISceneSetup::kDialogPanelSprite)->size = kPanelSize;
    panel->AddComponent<engine::UIBoxCollider>();
    panel->AddComponent<engine::UIButton>()->onClick.push_back([box] { box->Close(); });
    engine::Node* text = world.CreateNode("Text", panel);
    text->SetLocalPosition(engine::Vec3(0.f, 18.f, 0.f));
    box->text_ = text->AddComponent<engine::UILabel>();
    box->text_->fontSize = 24.f;
    box->text_->maxWidth = kPanelSize.x - 60.f;
    box->text_->depth = 1;
    engine::Node* hint = world.CreateNode("Hint", panel);
    // Measured from the panel's centre: -190 / 2 + 24 = -71, which is 24 units above the bottom
    // edge.
    hint->SetLocalPosition(engine::Vec3(0.f, -kPanelSize.y / 2.f + 24.f, 0.f));
    auto* hintText = hint->AddComponent<engine::UILabel>("Click to close");
    hintText->fontSize = 18.f;
    hintText->color = engine::Vec4(0.85f, 0.85f, 0.85f, 1.f);
    hintText->depth = 1;
    // Must follow the creation of the child nodes: one added later would miss the layer the
    // camera's mask selects.
    root->SetLayerRecursively(layer);
    box->panel_ = panel;
    // Only the panel is hidden. The component sits on the root, which stays active, so Update
    // keeps polling.
    panel->SetActive(false);
    return box;
}

void NoticeBox::Show(const std::string& text) {
    shown_ = text;
    // The texts are log lines too; on screen they start as a sentence.
    std::string sentence = text;
    // Only a plain a to z is raised; an empty text or another first character passes unchanged,
    // and shown_ keeps the original spelling.
    if (!sentence.empty() && sentence[0] >= 'a' && sentence[0] <= 'z')
        sentence[0] = static_cast<char>(sentence[0] - 'a' + 'A');
    if (text_) text_->SetText(sentence);
    if (panel_) panel_->SetActive(true);
}

void NoticeBox::Close() {
    shown_.clear();
    if (panel_) panel_->SetActive(false);
}

void NoticeBox::Update() {
    if (!shown_.empty()) return;
    if (std::optional<std::string> next = engine::Notices::TakeNext()) Show(*next);
}

}  // namespace game
