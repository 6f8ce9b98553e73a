#pragma once
// UiRenderer: the UI pass. It draws every visible widget of the world over the finished 3D frame,
// back to front as UIDrawOrder lists them: sprites as vector shapes by signed distance, labels
// from the glyph atlas, clipped sprites with their fill, scroll views inside their clip. One
// vertex buffer holds the frame's quads; a draw call is issued per run of quads that share a
// scissor rectangle and a program variant. Mesh renderers that live in the UI are drawn after
// the widgets of the UI camera that draws them (UiModels), so a higher camera's widgets cover them.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "render/FrameStats.h"
#include "render/ShaderProgram.h"
#include "render/TextAtlas.h"
#include "render/UiBatch.h"
#include "render/UiModels.h"
#include "render/UiPainter.h"
#include "render/UiShaders.h"

namespace engine {
class World;
}

namespace render {

// What the last UI pass drew.
struct UiStats {
    // Widgets listed for drawing, quads and glyph quads sent, draw calls and triangles.
    int widgets = 0;
    int quads = 0;
    int glyphs = 0;
    int drawCalls = 0;
    int triangles = 0;
    // Mesh renderers drawn as UI models (once per camera drawing them).
    int models = 0;
};

class UiRenderer {
  public:
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Builds the shader and buffers for the current context; false with the reason in `error`.
    bool Init(bool gles, std::string* error);
    // Draws the world's UI into the bound framebuffer of `width` × `height` pixels and adds its
    // draw calls and triangles to `stats`.
    void Draw(const engine::World& world, int width, int height, FrameStats& stats);
    const UiStats& lastStats() const { return stats_; }
    // The quads of the last pass (for tests and tools).
    const UiBatch& batch() const { return batch_; }
    // The UI models of the last pass.
    const UiModels& models() const { return models_; }

  private:
    void UploadAtlas();
    void UploadVertices();
    // Draws the batch's runs over the bound framebuffer, with the UI models between them.
    void Submit(int width, int height);
    // The GL state the quads are drawn with.
    void BindQuadState(int width, int height);
    // Draws the models of the cameras whose widgets end at or before quad `quad`.
    void DrawModelsUpTo(int quad, size_t& next);

    // Where one UI camera's widgets end in the batch: its models are drawn there.
    struct ModelBreak {
        int quad = 0;
        size_t camera = 0;
    };

    struct Variant {
        ShaderProgram program;
        int viewport = -1;
        int atlas = -1;
        int atlasSize = -1;
    };

    bool ready_ = false;
    std::array<Variant, shaders::kUiProgramCount> variants_;
    unsigned int vao_ = 0;
    unsigned int vbo_ = 0;
    unsigned int ebo_ = 0;
    unsigned int atlasTexture_ = 0;
    int atlasHeight_ = 0;
    // Quads the index buffer holds indices for.
    int indexedQuads_ = 0;
    TextAtlas atlas_;
    UiBatch batch_;
    UiPainter painter_;
    UiModels models_;
    std::vector<ModelBreak> breaks_;
    UiStats stats_;
};

}  // namespace render
