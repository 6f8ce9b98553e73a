/*
 * Draws the frame's UI: widgets and UI particle systems become one batch of quads, with the 3D
 * models of the UI cameras drawn between them. Draw collects the items in draw order, has the
 * painter fill the batch, uploads atlas and vertices, and lets Submit issue one draw call per
 * non-empty run. Where a camera's models belong is noted during painting as a quad count, which
 * Submit later compares with the start of each run. Draw does nothing until Init has succeeded,
 * and both need a current GL context.
 */
#include "render/UiRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/World.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDrawOrder.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIWidget.h"
#include "render/UiShaders.h"

namespace render {
namespace {

// The shader's attributes: fourteen vec4s, in the order UiVertex lays them out.
constexpr int kAttributes = 14;
constexpr int kAtlasUnit = 0;

}  // namespace

// The painter keeps references to this object's batch and atlas, so the quads it adds land
// directly in the runs that Submit walks.
UiRenderer::UiRenderer() : painter_(batch_, atlas_) {}

UiRenderer::~UiRenderer() {
    if (atlasTexture_) glDeleteTextures(1, &atlasTexture_);
    if (ebo_) glDeleteBuffers(1, &ebo_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

// Can be called again: GL objects are generated only while their name is zero. It stops at the
// first program that fails to build.
bool UiRenderer::Init(bool gles, std::string* error) {
    for (int i = 0; i < shaders::kUiProgramCount; ++i) {
        Variant& v = variants_[static_cast<size_t>(i)];
        const std::string fragment = shaders::UiFragmentSource(i);
        if (!v.program.Build("ui " + std::to_string(i), shaders::kUiVertex, fragment.c_str(), gles, error))
            return false;
        v.viewport = v.program.Uniform("uViewport");
        v.atlas = v.program.Uniform("uAtlas");
        v.atlasSize = v.program.Uniform("uAtlasSize");
    }
    if (!vao_) glGenVertexArrays(1, &vao_);
    if (!vbo_) glGenBuffers(1, &vbo_);
    if (!ebo_) glGenBuffers(1, &ebo_);
    if (!atlasTexture_) glGenTextures(1, &atlasTexture_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    for (int i = 0; i < kAttributes; ++i) {
        // Attribute i starts at byte i * 16, so attribute 3 is at byte 48. UiVertex must therefore
        // begin with 56 tightly packed floats.
        glEnableVertexAttribArray(static_cast<GLuint>(i));
        glVertexAttribPointer(static_cast<GLuint>(i), 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                              reinterpret_cast<const void*>(static_cast<uintptr_t>(i * 4 * sizeof(float))));
    }
    // The vertex array records this binding, so it has to be made while vao_ is bound. The indices
    // themselves come later, from UploadVertices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    // The texture has a single level; the default minifying filter expects mipmaps and would leave
    // it incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (!models_.Init(gles, error)) return false;
    // Zeroing both sizes makes the next upload allocate the texture and fill the index buffer from
    // scratch.
    atlasHeight_ = 0;
    indexedQuads_ = 0;
    ready_ = true;
    return true;
}

void UiRenderer::Draw(const engine::World& world, int width, int height, FrameStats& stats) {
    // Reset before the early return, so a skipped frame reports zeros and not the previous frame's
    // counts.
    stats_ = UiStats{};
    if (!ready_ || width < 1 || height < 1) return;
    // Collecting only reads the world; it takes it non-const because hit testing shares it.
    engine::World& scene = const_cast<engine::World&>(world);
    std::vector<engine::UIDrawItem> items = engine::UIDrawOrder::Collect(scene);
    // The cameras in the order the draw list goes through them (lowest depth first).
    std::vector<engine::UICamera*> cameras = engine::UIEventSystem::Instance().Cameras(scene);
    std::reverse(cameras.begin(), cameras.end());
    models_.Collect(world, cameras, width, height);
    stats_.widgets = static_cast<int>(items.size());
    stats_.models = models_.count();
    if (items.empty() && stats_.models == 0) {
        models_.EndFrame(stats);
        return;
    }

    const bool text = atlas_.Sync();
    batch_.Begin(width, height);
    painter_.Begin(width, height, text);
    breaks_.clear();
    // Clip rectangles come in Screen units and are scaled to framebuffer pixels. With a Screen
    // width of 800 and a framebuffer 1600 wide, a clip from 100 to 300 becomes 200 to 600.
    const engine::Vec2 scale(
        static_cast<float>(width) / static_cast<float>(std::max(engine::Screen::width, 1)),
        static_cast<float>(height) / static_cast<float>(std::max(engine::Screen::height, 1)));
    auto paint = [&](const engine::UIDrawItem& item) {
        if (!item.widget && !item.particles) return;
        if (item.clipped) {
            engine::UIRect clip{item.clip.min * scale, item.clip.max * scale};
            if (clip.Empty()) return;
            batch_.SetClip(true, clip);
        } else {
            batch_.SetClip(false, engine::UIRect{});
        }
        if (item.widget)
            painter_.Paint(*item.widget);
        else
            painter_.PaintParticles(*item.particles);
    };
    // Items and cameras are merged in a single pass, which relies on both being in the same order.
    // An item whose camera matches none of the remaining ones stops the walk, and it and
    // everything after it are painted by the last loop.
    size_t next = 0;
    for (size_t c = 0; c < cameras.size(); ++c) {
        for (; next < items.size() && items[next].camera == cameras[c]; ++next) paint(items[next]);
        if (!models_.Has(c)) continue;
        // Submit looks at breaks only where a run starts, so no run may span this point; hence the
        // cut. With 12 quads painted so far, the models go before the run that starts at quad 12.
        breaks_.push_back(ModelBreak{batch_.quadCount(), c});
        batch_.Cut();
    }
    for (; next < items.size(); ++next) paint(items[next]);
    stats_.quads = batch_.quadCount();
    stats_.glyphs = painter_.glyphs();
    // Without quads the uploads are skipped and atlas changes stay pending, but Submit still runs
    // because there may be models to draw.
    if (stats_.quads > 0) {
        UploadAtlas();
        UploadVertices();
    }
    Submit(width, height);
    models_.EndFrame(stats);
    stats.drawCalls += stats_.drawCalls;
    stats.triangles += stats_.triangles;
}

// Sets what the quads need from GL. Submit calls it again after drawing models, since their
// drawing can leave other state bound.
void UiRenderer::BindQuadState(int width, int height) {
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Colour blends by alpha; the framebuffer's own alpha stays as the 3D pass left it.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glActiveTexture(GL_TEXTURE0 + kAtlasUnit);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glBindVertexArray(vao_);
}

// Draws the models of each break at or before `quad`. The caller's cursor advances with it, so no
// break is drawn twice; breaks are stored with rising quad counts, so the loop can stop at the
// first later one.
void UiRenderer::DrawModelsUpTo(int quad, size_t& next) {
    for (; next < breaks_.size() && breaks_[next].quad <= quad; ++next) {
        FrameStats drawn;
        models_.Draw(breaks_[next].camera, drawn);
        stats_.drawCalls += drawn.drawCalls;
        stats_.triangles += drawn.triangles;
    }
}

void UiRenderer::Submit(int width, int height) {
    BindQuadState(width, height);
    // Every variant gets this frame's uniforms once, before the runs switch between them.
    for (Variant& v : variants_) {
        v.program.Use();
        glUniform2f(v.viewport, static_cast<float>(width), static_cast<float>(height));
        glUniform1i(v.atlas, kAtlasUnit);
        glUniform2f(v.atlasSize, static_cast<float>(atlas_.width()),
                    static_cast<float>(std::max(atlas_.height(), 1)));
    }
    int current = -1;
    size_t nextBreak = 0;
    for (const UiBatch::Run& run : batch_.runs()) {
        if (run.quadCount == 0) continue;
        if (nextBreak < breaks_.size() && breaks_[nextBreak].quad <= run.firstQuad) {
            DrawModelsUpTo(run.firstQuad, nextBreak);
            BindQuadState(width, height);
            // Forces the next run to select its program again, even if it is the one used before
            // the models.
            current = -1;
        }
        if (run.program != current) {
            current = run.program;
            variants_[static_cast<size_t>(current)].program.Use();
        }
        if (run.clipped) {
            // Rounded outwards so partly covered pixels are kept: 10.4 to 20.2 gives x = 10 and
            // width 11. The width and height are held at zero or more because glScissor rejects
            // negative sizes.
            GLint x = static_cast<GLint>(std::floor(run.clip.min.x));
            GLint y = static_cast<GLint>(std::floor(run.clip.min.y));
            GLint x1 = static_cast<GLint>(std::ceil(run.clip.max.x));
            GLint y1 = static_cast<GLint>(std::ceil(run.clip.max.y));
            glEnable(GL_SCISSOR_TEST);
            glScissor(x, y, std::max(x1 - x, 0), std::max(y1 - y, 0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // The offset is in bytes, at six 32-bit indices per quad: a run starting at quad 10 begins
        // at index 60, byte 240.
        glDrawElements(
            GL_TRIANGLES, run.quadCount * 6, GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(static_cast<uintptr_t>(run.firstQuad) * 6 * sizeof(uint32_t)));
        ++stats_.drawCalls;
        stats_.triangles += run.quadCount * 2;
    }
    glDisable(GL_SCISSOR_TEST);
    // The models of the last cameras, after every quad.
    DrawModelsUpTo(batch_.quadCount(), nextBreak);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_BLEND);
    // Depth writes must come back on, because glClear also obeys the depth mask.
    glDepthMask(GL_TRUE);
}

void UiRenderer::UploadAtlas() {
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    // Rows are one byte per pixel and may have any width; the default alignment of 4 would assume
    // padded rows.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (atlas_.NeedsFullUpload() || atlasHeight_ != atlas_.height()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas_.width(), atlas_.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     atlas_.pixels().data());
        atlasHeight_ = atlas_.height();
    } else if (!atlas_.changed().empty()) {
        // A rectangle's rows lie a full atlas width apart in memory. In an atlas 512 wide, one at
        // (8, 2) starts at byte 2 * 512 + 8 = 1032.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, atlas_.width());
        for (const AtlasRect& r : atlas_.changed())
            glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.width, r.height, GL_RED, GL_UNSIGNED_BYTE,
                            atlas_.pixels().data() + static_cast<size_t>(r.y) * atlas_.width() + r.x);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    atlas_.MarkUploaded();
}

// Replaces all vertices each frame, while the index buffer is rewritten only when the quads
// outgrow it. Its pattern never depends on the frame, so a larger buffer serves smaller frames
// too.
void UiRenderer::UploadVertices() {
    const std::vector<UiVertex>& vertices = batch_.vertices();
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    const int quads = batch_.quadCount();
    if (quads <= indexedQuads_) return;
    // Doubling keeps rebuilds rare: 600 quads take the room from 256 through 512 to 1024.
    int room = std::max(indexedQuads_, 256);
    while (room < quads) room *= 2;
    std::vector<uint32_t> indices(static_cast<size_t>(room) * 6);
    for (int q = 0; q < room; ++q) {
        // Each quad owns four consecutive vertices, split into two triangles along the diagonal
        // from the first to the third. Quad 2 uses vertices 8 to 11, as 8, 9, 10 and 8, 10, 11.
        const uint32_t b = static_cast<uint32_t>(q) * 4;
        const uint32_t quad[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
        std::copy(quad, quad + 6, indices.begin() + static_cast<ptrdiff_t>(q) * 6);
    }
    // The element buffer belongs to the vertex array, so it is bound through it.
    glBindVertexArray(vao_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    indexedQuads_ = room;
}

}  // namespace render
