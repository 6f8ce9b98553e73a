#include "render/ParticleRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "render/ParticleShaders.h"

namespace render {

ParticleRenderer::~ParticleRenderer() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
}

bool ParticleRenderer::Init(bool gles, std::string* error) {
    gles_ = gles;
    for (Shape& shape : shapes_) {
        shape.built = shape.ok = shape.warm = false;
        shape.pass = -1;
    }
    // The programs are built when their shape is first drawn; the cloud's, the most involved,
    // is built now so that a driver that refuses the shaders says so at the start.
    if (!Program(static_cast<int>(engine::ParticleShape::Puff), error)) return false;
    if (!vao_) glGenVertexArrays(1, &vao_);
    if (!vbo_) glGenBuffers(1, &vbo_);
    if (!ibo_) glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Room for the most particles drawn at once; each frame's vertices are written into it.
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(sizeof(ParticleVertex)) * 4 * ParticleBatch::kMaxParticles, nullptr,
                 GL_STREAM_DRAW);
    // Every quad is the same two triangles: one index pattern for the most quads drawn at once.
    std::vector<uint16_t> indices;
    indices.reserve(static_cast<size_t>(ParticleBatch::kMaxParticles) * 6);
    for (int q = 0; q < ParticleBatch::kMaxParticles; ++q) {
        const auto b = static_cast<uint16_t>(q * 4);
        for (uint16_t i : {uint16_t(0), uint16_t(1), uint16_t(2), uint16_t(0), uint16_t(2), uint16_t(3)})
            indices.push_back(static_cast<uint16_t>(b + i));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(ParticleVertex));
    auto attribute = [&](GLuint location, GLint size, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(ParticleVertex, x));
    attribute(1, 2, offsetof(ParticleVertex, u));
    attribute(2, 4, offsetof(ParticleVertex, r));
    attribute(3, 2, offsetof(ParticleVertex, shape));
    glBindVertexArray(0);
    ready_ = true;
    return true;
}

namespace {

// The shape a quad of the batch draws (every corner carries it).
int ShapeOf(const ParticleVertex& v) {
    const int shape = static_cast<int>(v.shape + 0.5f);
    return shape >= 0 && shape < shaders::kParticleShapes ? shape : shaders::kParticleShapes - 1;
}

}  // namespace

ParticleRenderer::Shape* ParticleRenderer::Program(int index, std::string* error) {
    Shape& shape = shapes_[static_cast<size_t>(index)];
    if (!shape.built) {
        shape.built = true;
        std::string why;
        const std::string fragment = shaders::ParticleFragmentSource(index);
        shape.ok = shape.program.Build("particles " + std::to_string(index), shaders::kParticleVertex,
                                       fragment.c_str(), gles_, &why);
        if (shape.ok) {
            ShaderProgram& p = shape.program;
            shape.u = {p.Uniform("uViewProjection"), p.Uniform("uCameraPosition"), p.Uniform("uFog"),
                       p.Uniform("uFogColor"),       p.Uniform("uAdditive"),       p.Uniform("uViewport")};
        } else if (error) {
            *error = why;
        } else {
            engine::Log::Error("Particles: " + why + "; that shape is not drawn");
        }
    }
    return shape.ok ? &shape : nullptr;
}

int ParticleRenderer::NextToWarm() const {
    for (int i = 0; i < shaders::kParticleShapes; ++i)
        if (!shapes_[static_cast<size_t>(i)].warm) return i;
    return -1;
}

void ParticleRenderer::WarmUp(int shape, const engine::Camera& camera, int width, int height) {
    // A quad of four equal corners covers no pixel, but the driver readies the program for these
    // states on it: a software rasteriser compiles a program for each set of states at its first
    // draw, and that would otherwise land on the frame in which an effect first shows.
    shapes_[static_cast<size_t>(shape)].warm = true;
    const int slot = ParticleBatch::kMaxParticles - 1;
    const ParticleVertex corner{0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, static_cast<float>(shape), 0.f};
    const ParticleVertex quad[4] = {corner, corner, corner, corner};
    glBufferSubData(GL_ARRAY_BUFFER,
                    static_cast<GLintptr>(slot) * 4 * static_cast<GLintptr>(sizeof(ParticleVertex)),
                    static_cast<GLsizeiptr>(sizeof(quad)), quad);
    // Not part of the frame's figures.
    FrameStats unseen;
    Submit(shape, slot, 1, false, camera, width, height, unseen);
    Submit(shape, slot, 1, true, camera, width, height, unseen);
}

void ParticleRenderer::Submit(int shape, int firstQuad, int quads, bool additive,
                              const engine::Camera& camera, int width, int height, FrameStats& stats) {
    if (quads == 0) return;
    Shape* program = Program(shape, nullptr);
    if (!program) return;
    Shape& s = *program;
    s.program.Use();
    if (s.pass != pass_) {
        // The camera's uniforms, once a frame for each program that draws.
        s.pass = pass_;
        glUniformMatrix4fv(s.u.viewProjection, 1, GL_FALSE, glm::value_ptr(camera.viewProjectionMatrix()));
        glUniform3fv(s.u.cameraPosition, 1, glm::value_ptr(camera.node()->position()));
        glUniform3f(s.u.fog, camera.fogStart, camera.fogEnd, camera.fog ? 1.f : 0.f);
        glUniform3fv(s.u.fogColor, 1, glm::value_ptr(engine::Vec3(camera.fogColor)));
        glUniform2f(s.u.viewport, static_cast<float>(width), static_cast<float>(height));
    }
    glUniform1f(s.u.additive, additive ? 1.f : 0.f);
    // Colour adds or blends by alpha; the framebuffer's own alpha stays opaque.
    if (additive) {
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    }
    // Quad q is drawn by indices 6q … 6q + 5, which name its own four vertices.
    const auto offset = static_cast<size_t>(firstQuad) * 6 * sizeof(uint16_t);
    glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_SHORT, reinterpret_cast<const void*>(offset));
    ++stats.drawCalls;
    stats.triangles += quads * 2;
}

void ParticleRenderer::Draw(const engine::World& world, const engine::Camera& camera, int width, int height,
                            FrameStats& stats) {
    if (!ready_) return;
    batch_.Build(world, camera);
    stats.particles += batch_.particles;
    // The quad slot a warming draw uses is the last one, free unless the batch is full.
    const int warming = batch_.particles < ParticleBatch::kMaxParticles ? NextToWarm() : -1;
    if (batch_.particles == 0 && warming < 0) return;
    // Several cameras may draw particles in one frame: each call sets its own uniforms.
    ++pass_;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The light that adds, grouped by shape: each shape's quads in the order they came.
    const std::vector<ParticleVertex>& light = batch_.additive;
    std::array<int, shaders::kParticleShapes> counts{};
    for (size_t v = 0; v < light.size(); v += 4) ++counts[static_cast<size_t>(ShapeOf(light[v]))];
    std::array<int, shaders::kParticleShapes> starts{};
    for (int i = 1; i < shaders::kParticleShapes; ++i)
        starts[static_cast<size_t>(i)] =
            starts[static_cast<size_t>(i - 1)] + counts[static_cast<size_t>(i - 1)];
    additiveByShape_.resize(light.size());
    std::array<int, shaders::kParticleShapes> next = starts;
    for (size_t v = 0; v < light.size(); v += 4) {
        const int at = next[static_cast<size_t>(ShapeOf(light[v]))]++;
        std::copy(light.begin() + static_cast<std::ptrdiff_t>(v),
                  light.begin() + static_cast<std::ptrdiff_t>(v + 4),
                  additiveByShape_.begin() + static_cast<std::ptrdiff_t>(at) * 4);
    }
    // One upload: the clouds, then the light. Clouds draw first, so the light of flames and sparks
    // adds on top of the smoke around it.
    const std::vector<ParticleVertex>& clouds = batch_.blended;
    const auto blended = static_cast<int>(clouds.size() / 4);
    const size_t bytes = sizeof(ParticleVertex);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(clouds.size() * bytes), clouds.data());
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(clouds.size() * bytes),
                    static_cast<GLsizeiptr>(additiveByShape_.size() * bytes), additiveByShape_.data());
    // Clouds keep their back-to-front order: a draw for each run of one shape.
    for (int first = 0; first < blended;) {
        const int shape = ShapeOf(clouds[static_cast<size_t>(first) * 4]);
        int end = first + 1;
        while (end < blended && ShapeOf(clouds[static_cast<size_t>(end) * 4]) == shape) ++end;
        Submit(shape, first, end - first, false, camera, width, height, stats);
        first = end;
    }
    for (int i = 0; i < shaders::kParticleShapes; ++i)
        Submit(i, blended + starts[static_cast<size_t>(i)], counts[static_cast<size_t>(i)], true, camera,
               width, height, stats);
    if (warming >= 0) WarmUp(warming, camera, width, height);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

}  // namespace render
