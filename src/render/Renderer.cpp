#include "render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/Camera.h"
#include "engine/Light.h"
#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/World.h"
#include "render/Shaders.h"
#include "render/UiRenderer.h"

namespace render {
namespace {

using engine::Mat4;
using engine::Vec3;
using engine::Vec4;

// How often (in frames) GPU copies of meshes that no longer exist are freed.
constexpr int kSweepInterval = 120;

// Packs the fog as start, end and an on switch. The shader multiplies its fog amount by the third
// value, so 0 turns fog off without a second shader.
void SetFog(int location, const engine::Camera& camera) {
    glUniform3f(location, camera.fogStart, camera.fogEnd, camera.fog ? 1.f : 0.f);
}

}  // namespace

Renderer::Renderer() = default;

// Deletes GL objects, so the context they were made in must still be current here.
Renderer::~Renderer() {
    meshes_.Clear();
    if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

bool Renderer::Init(bool gles, std::string* error) {
    if (!lit_.Build("lit", gles, error)) return false;
    if (!sky_.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment, gles, error)) return false;
    if (!blob_.Build("blob", shaders::kBlobVertex, shaders::kBlobFragment, gles, error)) return false;
    skyU_ = {sky_.Uniform("uInverseViewProjection"), sky_.Uniform("uSkyTop"), sky_.Uniform("uSkyHorizon")};
    blobU_ = {blob_.Uniform("uViewProjection"), blob_.Uniform("uModel"), blob_.Uniform("uStrength"),
              blob_.Uniform("uCameraPosition"), blob_.Uniform("uFog")};
    if (!emptyVao_) glGenVertexArrays(1, &emptyVao_);
    blobQuad_ = std::make_shared<engine::Mesh>("BlobShadow");
    blobQuad_->AddPlane(Mat4(1.f), engine::Vec2(1.f), 1, 1, Vec4(1.f));
    if (!particles_.Init(gles, error) || !post_.Init(gles, error) || !scaler_.Init(gles, error)) return false;
    if (!ui_) ui_ = std::make_unique<UiRenderer>();
    if (!ui_->Init(gles, error)) return false;
    ready_ = true;
    return true;
}

void Renderer::Count(int triangles) {
    ++stats_.drawCalls;
    stats_.triangles += triangles;
}

FrameStats Renderer::Render(const engine::World& world, int width, int height) {
    stats_ = FrameStats{};
    width = std::max(width, 1);
    height = std::max(height, 1);
    stats_.width = width;
    stats_.height = height;
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!ready_) return stats_;

    std::vector<engine::Camera*> cameras;
    for (engine::Camera* c : world.FindObjectsOfType<engine::Camera>())
        if (c->enabled()) cameras.push_back(c);
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const engine::Camera* a, const engine::Camera* b) { return a->depth < b->depth; });
    const engine::Light* light = nullptr;
    for (engine::Light* l : world.FindObjectsOfType<engine::Light>()) {
        if (l->enabled()) {
            light = l;
            break;
        }
    }
    // The 3D view at its own size: the picture's, or a share of it stretched over the picture.
    int sceneWidth = width, sceneHeight = height;
    SceneScaler::ScaledSize(width, height, sceneScale_, &sceneWidth, &sceneHeight);
    const bool scaled = (sceneWidth != width || sceneHeight != height) && !cameras.empty() &&
                        scaler_.Begin(sceneWidth, sceneHeight);
    if (scaled) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        sceneWidth = width;
        sceneHeight = height;
    }
    stats_.sceneWidth = sceneWidth;
    stats_.sceneHeight = sceneHeight;
    bool first = true;
    for (engine::Camera* camera : cameras) {
        // The picture's size, not the 3D view's: points on screen are UI points (coins flying to
        // the counter), and the shape of the view is the same.
        camera->SetPixelSize(width, height);
        DrawCamera(world, *camera, light, first);
        first = false;
        ++stats_.cameras;
    }
    // The speed-up blur works on the finished 3D frame, before anything is drawn over it.
    for (engine::Camera* camera : cameras)
        if (post_.Apply(*camera, sceneWidth, sceneHeight, stats_)) break;
    if (scaled) {
        scaler_.End(width, height);
        Count(1);
    }
    // The UI goes over everything, the post effects included.
    ui_->Draw(world, width, height, stats_);
    if (++frame_ % kSweepInterval == 0) meshes_.Sweep();
    stats_.meshUploads += meshes_.TakeUploadCount();
    return stats_;
}

void Renderer::DrawCamera(const engine::World& world, engine::Camera& camera, const engine::Light* light,
                          bool first) {
    switch (camera.clearFlags) {
        case engine::CameraClearFlags::Sky:
            // The sky is drawn after the opaque parts, only where they left the background.
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case engine::CameraClearFlags::SolidColor: {
            Vec4 c = camera.backgroundColor;
            glClearColor(c.r, c.g, c.b, 1.f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case engine::CameraClearFlags::DepthOnly:
            if (!first) glClear(GL_DEPTH_BUFFER_BIT);
            break;
    }

    list_.Build(world, camera);
    stats_.culled += list_.culled;

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Front faces wind clockwise in the world frame, and the projection keeps the on-screen
    // winding, so clockwise on screen is the front.
    glFrontFace(GL_CW);

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawItems(list_.opaque, camera, light);
    if (camera.clearFlags == engine::CameraClearFlags::Sky) DrawSky(camera);

    glEnable(GL_BLEND);
    // Colour blends by alpha; the framebuffer's own alpha stays opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    DrawShadows(camera);
    DrawItems(list_.transparent, camera, light);
    particles_.Draw(world, camera, stats_.sceneWidth, stats_.sceneHeight, stats_);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void Renderer::DrawSky(const engine::Camera& camera) {
    // Only the camera's turn matters for the sky: take the position out of the view.
    Mat4 view = camera.worldToCameraMatrix();
    view[3] = Vec4(0.f, 0.f, 0.f, 1.f);
    Mat4 inverse = glm::inverse(camera.projectionMatrix() * view);
    // The screen-filling triangle lies on the far plane, at the cleared depth: it fills only the
    // pixels the opaque parts did not cover, so a pixel behind the road or a hill is not shaded
    // twice. It winds counter-clockwise: not a face to cull.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    sky_.Use();
    glUniformMatrix4fv(skyU_.inverseViewProjection, 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3fv(skyU_.top, 1, glm::value_ptr(Vec3(camera.skyTopColor)));
    glUniform3fv(skyU_.horizon, 1, glm::value_ptr(Vec3(camera.skyHorizonColor)));
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Count(1);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
}

// Draws in the order given, which matters for the transparent list. An item whose mesh yields no
// GPU copy is skipped and not counted.
void Renderer::DrawItems(const std::vector<DrawItem>& items, const engine::Camera& camera,
                         const engine::Light* light) {
    if (items.empty()) return;
    lit_.Begin(camera.viewProjectionMatrix(), camera.node()->position(), Lighting::From(light),
               Vec3(camera.fogColor), Vec3(camera.fogStart, camera.fogEnd, camera.fog ? 1.f : 0.f));
    // Neighbouring items that share a mesh bind its vertex array once; starting from null makes
    // the first item bind.
    const GpuMesh* bound = nullptr;
    for (const DrawItem& item : items) {
        const GpuMesh* gpu = meshes_.Prepare(item.renderer->mesh);
        if (!gpu) continue;
        if (gpu != bound) {
            glBindVertexArray(gpu->vao);
            bound = gpu;
        }
        lit_.SetMesh(item.model, item.renderer->material);
        glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
        // Three indices make a triangle, so 36 indices count as 12.
        Count(gpu->indexCount / 3);
    }
}

// Draws every shadow with the same quad, changing just its matrix and strength. Blending on and
// depth writes off come from DrawCamera.
void Renderer::DrawShadows(const engine::Camera& camera) {
    if (list_.shadows.empty()) return;
    const GpuMesh* quad = meshes_.Prepare(blobQuad_);
    if (!quad) return;
    blob_.Use();
    glUniformMatrix4fv(blobU_.viewProjection, 1, GL_FALSE, glm::value_ptr(camera.viewProjectionMatrix()));
    glUniform3fv(blobU_.cameraPosition, 1, glm::value_ptr(camera.node()->position()));
    SetFog(blobU_.fog, camera);
    glBindVertexArray(quad->vao);
    // Pulled towards the camera a little more so the ground under it never shows through.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.f, -2.f);
    for (const ShadowItem& s : list_.shadows) {
        glUniformMatrix4fv(blobU_.model, 1, GL_FALSE, glm::value_ptr(s.model));
        glUniform1f(blobU_.strength, s.strength);
        glDrawElements(GL_TRIANGLES, quad->indexCount, GL_UNSIGNED_INT, nullptr);
        Count(quad->indexCount / 3);
    }
    // The offset would otherwise also shift the depth of the transparent items drawn next.
    glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace render
