#include "render/UiModels.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/Light.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"

namespace render {
namespace {

using engine::Mat4;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// How often (in frames) GPU copies of meshes that no longer exist are freed.
constexpr int kSweepInterval = 120;

// Walks from the node itself upwards and returns the nearest listed root, or null when the node is
// not part of the UI.
const engine::Node* RootAbove(const engine::Node* n, const std::vector<const engine::Node*>& roots) {
    for (; n; n = n->parent())
        if (std::find(roots.begin(), roots.end(), n) != roots.end()) return n;
    return nullptr;
}

// The canvas scales x and y by the screen's pixels per design unit but leaves z alone; depth is
// scaled to match so a model keeps its proportions (and its lighting) at every screen size.
Mat4 DepthToPixels(const engine::Node& root) {
    const Mat4& m = root.localToWorld();
    const float across = glm::length(Vec3(m[0]));
    const float deep = glm::length(Vec3(m[2]));
    Mat4 d(1.f);
    // With x scaled by 0.5 and z by 1, depth is multiplied by 0.5 as well. A root with a collapsed
    // axis keeps the identity, which avoids dividing by zero.
    if (deep > 1e-6f && across > 1e-6f) d[2][2] = across / deep;
    return d;
}

// The scissor of the clipping panels above `n`, in framebuffer pixels.
bool ClipAbove(const engine::Node* n, Vec2 scale, engine::UIRect* out) {
    bool clipped = false;
    engine::UIRect r;
    // Nested panels narrow the rectangle one by one, so a model shows only where all of them
    // overlap. `out` is left untouched when no panel clips.
    for (; n; n = n->parent()) {
        const engine::UIPanel* p = n->GetComponent<engine::UIPanel>();
        if (!p || !p->clipping) continue;
        engine::UIRect pr = p->ScreenClipRect();
        r = clipped ? r.Intersect(pr) : pr;
        clipped = true;
    }
    if (clipped) *out = engine::UIRect{r.min * scale, r.max * scale};
    return clipped;
}

// The states models draw in: depth tested and written, no scissor, and the same faces culled as in
// the 3D pass (UI space is left-handed like the world and the projection keeps the on-screen
// winding).
void ModelStates() {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
}

// The see-through models: colour blends by alpha, the framebuffer's own alpha stays as it is, and
// depth is tested but not written.
void SeeThroughStates() {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
}

// What the models leave: blending, depth testing, culling and the scissor off, depth written.
void EndStates() {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace

bool UiModels::Init(bool gles, std::string* error) {
    if (!lit_.Build("ui model", gles, error)) return false;
    ready_ = true;
    return true;
}

// The origin stays in the middle of the screen: at a width of 1920, x = 960 lands on 1. Depth from
// -4000 to 4000 fills -1 to 1, and what lies outside is cut off. A size of zero counts as one
// pixel.
Mat4 UiModels::Projection(int screenWidth, int screenHeight) {
    Mat4 p(1.f);
    p[0][0] = 2.f / static_cast<float>(std::max(screenWidth, 1));
    p[1][1] = 2.f / static_cast<float>(std::max(screenHeight, 1));
    p[2][2] = 1.f / kUiModelDepthRange;
    return p;
}

const std::vector<UiModelItem>& UiModels::Group(size_t index) const {
    // Static, so the reference returned for an index out of range stays valid.
    static const std::vector<UiModelItem> kNone;
    return index < groups_.size() ? groups_[index] : kNone;
}

void UiModels::Collect(const engine::World& world, const std::vector<engine::UICamera*>& cameras, int width,
                       int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    count_ = 0;
    // The groups are replaced before the early returns, so a frame without cameras or roots leaves
    // no old models behind.
    groups_.assign(cameras.size(), {});
    if (cameras.empty()) return;
    std::vector<const engine::Node*> roots;
    for (const engine::UIRoot* r : world.FindObjectsOfType<engine::UIRoot>())
        if (r->enabled()) roots.push_back(r->node());
    if (roots.empty()) return;
    const Vec2 scale(static_cast<float>(width_) / static_cast<float>(std::max(engine::Screen::width, 1)),
                     static_cast<float>(height_) / static_cast<float>(std::max(engine::Screen::height, 1)));
    for (engine::MeshRenderer* r : world.FindObjectsOfType<engine::MeshRenderer>()) {
        if (!r->enabled() || !r->mesh || r->mesh->empty() || r->material.color.a <= 0.f) continue;
        const engine::Node* n = r->node();
        bool drawn = false;
        for (const engine::UICamera* c : cameras) drawn = drawn || c->Draws(n->layer());
        if (!drawn) continue;
        const engine::Node* root = RootAbove(n, roots);
        if (!root) continue;
        UiModelItem item;
        item.renderer = r;
        // The depth factor goes on the left, so it acts on z in UI space, after the node's own
        // rotation and scale.
        item.model = DepthToPixels(*root) * n->localToWorld();
        const engine::Aabb local = r->mesh->bounds();
        item.depth = Vec3(item.model * Vec4((local.min + local.max) * 0.5f, 1.f)).z;
        item.clipped = ClipAbove(n, scale, &item.clip);
        // A model clipped away completely is dropped here and costs no draw call.
        if (item.clipped && item.clip.Empty()) continue;
        // A model seen by two cameras is put in both groups and counted twice.
        for (size_t i = 0; i < cameras.size(); ++i) {
            if (!cameras[i]->Draws(n->layer())) continue;
            groups_[i].push_back(item);
            ++count_;
        }
    }
    for (std::vector<UiModelItem>& group : groups_) {
        // Opaque first (by sorting order, then grouped by mesh); transparent after them, farthest first.
        std::stable_sort(group.begin(), group.end(), [](const UiModelItem& a, const UiModelItem& b) {
            const bool at = a.renderer->IsTransparent(), bt = b.renderer->IsTransparent();
            // Draw turns blending on at the first transparent item and leaves it on, so no opaque
            // item may follow one.
            if (at != bt) return !at;
            if (a.renderer->sortingOrder != b.renderer->sortingOrder)
                return a.renderer->sortingOrder < b.renderer->sortingOrder;
            if (at) return a.depth > b.depth;
            // Equal meshes end up side by side, which lets Draw skip binding the same vertex array
            // again.
            return a.renderer->mesh->id() < b.renderer->mesh->id();
        });
    }
    // Lit by the scene's sun, as the 3D cameras light it.
    const engine::Light* sun = nullptr;
    // The first enabled light found is used; without one, From receives null.
    for (const engine::Light* l : world.FindObjectsOfType<engine::Light>()) {
        if (l->enabled()) {
            sun = l;
            break;
        }
    }
    lighting_ = Lighting::From(sun);
}

void UiModels::Draw(size_t index, FrameStats& stats) {
    if (!ready_ || !Has(index)) return;
    glViewport(0, 0, width_, height_);
    ModelStates();
    glClear(GL_DEPTH_BUFFER_BIT);

    // No fog in the UI.
    lit_.Begin(Projection(engine::Screen::width, engine::Screen::height), Vec3(0.f, 0.f, -kUiModelDepthRange),
               lighting_, Vec3(0.f), Vec3(0.f, 1.f, 0.f));
    const GpuMesh* bound = nullptr;
    bool blending = false;
    for (const UiModelItem& item : groups_[index]) {
        const GpuMesh* gpu = meshes_.Prepare(item.renderer->mesh);
        if (!gpu) continue;
        if (gpu != bound) {
            glBindVertexArray(gpu->vao);
            bound = gpu;
        }
        if (item.renderer->IsTransparent() && !blending) {
            blending = true;
            SeeThroughStates();
        }
        if (item.clipped) {
            const GLint x = static_cast<GLint>(std::floor(item.clip.min.x));
            const GLint y = static_cast<GLint>(std::floor(item.clip.min.y));
            const GLint x1 = static_cast<GLint>(std::ceil(item.clip.max.x));
            const GLint y1 = static_cast<GLint>(std::ceil(item.clip.max.y));
            glEnable(GL_SCISSOR_TEST);
            glScissor(x, y, std::max(x1 - x, 0), std::max(y1 - y, 0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        lit_.SetMesh(item.model, item.renderer->material);
        glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
        ++stats.drawCalls;
        stats.triangles += gpu->indexCount / 3;
    }
    EndStates();
}

void UiModels::WarmUp() {
    warm_ = true;
    if (!point_) {
        point_ = std::make_shared<engine::Mesh>("UiModelWarmUp");
        const uint32_t a = point_->AddVertex(Vec3(0.f), Vec3(0.f, 0.f, -1.f), engine::Vec4(1.f));
        point_->AddTriangle(a, a, a);
    }
    const GpuMesh* gpu = meshes_.Prepare(point_);
    if (!gpu) return;
    // The states of Draw: opaque, then see-through.
    ModelStates();
    glDisable(GL_BLEND);
    lit_.Begin(Projection(width_, height_), Vec3(0.f, 0.f, -kUiModelDepthRange), lighting_, Vec3(0.f),
               Vec3(0.f, 1.f, 0.f));
    lit_.SetMesh(Mat4(1.f), engine::Material{});
    glBindVertexArray(gpu->vao);
    glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    SeeThroughStates();
    glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    EndStates();
}

void UiModels::EndFrame(FrameStats& stats) {
    if (ready_ && !warm_ && engine::Application::framesToSpare) WarmUp();
    stats.meshUploads += meshes_.TakeUploadCount();
    if (++frame_ % kSweepInterval == 0) meshes_.Sweep();
}

}  // namespace render
