#pragma once
// TranslucentUIMaskManager: the backdrop behind boxes: a plain dark sheet and a decorated
// picture, faded, layered and ordered to the look the box table gives the top box. The picture
// is made for a 5:3 screen and scaled up to cover any other; behind LevelInfo and
// CharacterDetail it is mirrored.

#include "engine/Component.h"
#include "game/ui/UISceneModuleType.h"

namespace engine {
class UIPanel;
class UISprite;
}  // namespace engine

namespace game {

class TranslucentUIMaskManager : public engine::Component {
  public:
    enum class MaskType { BlackBG = 0, ImageBG = 1, Both = 2 };

    // The backdrop of the running scene; null before one is created.
    static inline TranslucentUIMaskManager* Instance = nullptr;
    // Sprite names of the two sheets.
    static constexpr const char* kBlackSprite = "ui_mask_dark";
    static constexpr const char* kImageSprite = "ui_mask_picture";

    // The dark sheet and the picture, and the renderers (panels) that order them.
    engine::UISprite* blackBg = nullptr;
    engine::UISprite* imgBG = nullptr;
    engine::UIPanel* blackBgRenderer = nullptr;
    engine::UIPanel* imgBGRenderer = nullptr;
    MaskType maskType = MaskType::ImageBG;
    // Render layer and sorting order the sheets are put on.
    int layer = 0;
    int sortingOrder = 0;
    // Colour the fade goes to.
    engine::Vec4 color{1.f, 1.f, 1.f, 0.f};
    engine::Vec4 hideColor{1.f, 1.f, 1.f, 0.f};
    engine::Vec4 showColor{0.5f, 0.5f, 0.5f, 1.f};
    engine::Vec3 leftScale{1.f};
    engine::Vec3 rightScale{-1.f, 1.f, 1.f};
    // Scale that makes the 5:3 picture cover the screen.
    float diffScreenScale = 1.f;

    // The scale for a screen of aspect ratio `aspect` (width / height).
    static float DiffScreenScaleFor(float aspect);

    // Takes Instance, shows itself with both sheets hidden, finds the renderers, moves to the
    // origin and works out diffScreenScale for the current screen.
    void Init();
    // Gives the backdrop the look of `dialogType`, fading over `showTime` seconds.
    void Show(UISceneModuleType dialogType, float showTime);
    // Puts the dark sheet on a render layer.
    void SetLayer(int renderLayer);

    void OnDestroy() override;

  private:
    void FadeTo(engine::UISprite* sheet, const char* tweenId, float showTime);
};

}  // namespace game
