/*
 * Converts between screen pixels, UI world space, design units and node frames, and keeps the root
 * node scaled to fit the screen. World space differs from screen space only by half the screen
 * size, and design units differ from world space only by Scale(). Each conversion reads the
 * current Screen size, so results are valid only until the screen is resized.
 */
#include "engine/ui/UIRoot.h"

#include <cmath>

#include "engine/Node.h"
#include "engine/ui/Screen.h"

namespace engine {

float UIRoot::ScaleFor(int width, int height) {
    // An empty screen gets scale 1, which also keeps VisibleSizeFor from dividing by zero.
    if (width <= 0 || height <= 0) return 1.f;
    float a = static_cast<float>(width) / static_cast<float>(height);
    // 1920 × 1080 (1.78) gives 1080 / 720 = 1.5; 1024 × 768 (1.33) gives 1024 / 1200 = 0.853, so
    // 900 units of height are visible.
    return a >= kArtAspect ? static_cast<float>(height) / kDesignHeight
                           : static_cast<float>(width) / kArtWidth;
}

float UIRoot::Scale() {
    return ScaleFor(Screen::width, Screen::height);
}

Vec2 UIRoot::VisibleSizeFor(int width, int height) {
    float s = ScaleFor(width, height);
    return Vec2(static_cast<float>(width) / s, static_cast<float>(height) / s);
}

Vec2 UIRoot::VisibleSize() {
    return VisibleSizeFor(Screen::width, Screen::height);
}

Vec2 UIRoot::ScreenToWorld(const Vec2& screen) {
    return screen - Vec2(static_cast<float>(Screen::width), static_cast<float>(Screen::height)) * 0.5f;
}

Vec2 UIRoot::WorldToScreen(const Vec2& world) {
    return world + Vec2(static_cast<float>(Screen::width), static_cast<float>(Screen::height)) * 0.5f;
}

Vec2 UIRoot::ScreenToDesign(const Vec2& screen) {
    return ScreenToWorld(screen) / Scale();
}

Vec2 UIRoot::DesignToScreen(const Vec2& design) {
    return WorldToScreen(design * Scale());
}

bool UIRoot::WorldToLocal(const Node* node, const Vec2& world, Vec2* local) {
    if (!node) {
        *local = world;
        return true;
    }
    // The UI lives in the x-y plane; invert the 2D part of the transform only, so a flat (zero z)
    // scale does not make the whole inverse singular.
    const Mat4& m = node->localToWorld();
    float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
    float det = a * d - b * c;
    // On failure `local` is left unwritten, so callers must check the result before using it.
    if (std::abs(det) < 1e-8f || !std::isfinite(det)) return false;
    // Matrices are indexed column first: m[3] holds the translation, which is removed before the 2
    // × 2 inverse is applied.
    Vec2 p = world - Vec2(m[3][0], m[3][1]);
    *local = Vec2((d * p.x - b * p.y) / det, (-c * p.x + a * p.y) / det);
    return true;
}

bool UIRoot::Contains(const Node* node) {
    for (const Node* n = node; n; n = n->parent())
        if (n->GetComponent<UIRoot>()) return true;
    return false;
}

Vec2 UIRoot::LocalToWorld(const Node* node, const Vec2& local) {
    if (!node) return local;
    Vec3 w = node->TransformPoint(Vec3(local, 0.f));
    return Vec2(w.x, w.y);
}

void UIRoot::Awake() {
    Apply();
}

void UIRoot::Update() {
    Apply();
}

void UIRoot::Apply() {
    float s = Scale();
    Vec3 scale(s, s, 1.f);
    // Writing only on a difference leaves the node untouched in frames where the screen has not
    // changed.
    if (node()->localScale() != scale) node()->SetLocalScale(scale);
    if (node()->localPosition() != Vec3(0.f)) node()->SetLocalPosition(Vec3(0.f));
}

}  // namespace engine
