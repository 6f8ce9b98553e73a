/*
 * Draws a camera's particles from one vertex buffer and one fixed index buffer in at most two draw
 * calls. Init has to succeed first: it builds the program, reserves the vertex storage and fills
 * the indices. Draw then has the batch rebuilt, uploads covering quads followed by additive ones,
 * and calls Submit for each range with its own blend mode. The batch's particle limit sizes both
 * buffers, so the limit and the buffers must change together. Draw leaves fixed GL state behind
 * and does not put back the caller's.
 */
#include "render/ParticleRenderer.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/Camera.h"
#include "engine/Node.h"
#include "render/ParticleShaders.h"

namespace render {

ParticleRenderer::~ParticleRenderer() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
}

bool ParticleRenderer::Init(bool gles, std::string* error) {
    if (!program_.Build("particles", shaders::kParticleVertex, shaders::kParticleFragment, gles, error))
        return false;
    u_ = {program_.Uniform("uViewProjection"),
          program_.Uniform("uCameraPosition"),
          program_.Uniform("uFog"),
          program_.Uniform("uFogColor"),
          program_.Uniform("uAdditive"),
          program_.Uniform("uViewport")};
    // Names are created only when missing, so a repeated Init reuses them.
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
        // 16 bits are enough: the last quad starts at 2999 × 4 = 11996 and its highest index is
        // 11999. A limit above 16384 quads would need wider indices.
        const auto b = static_cast<uint16_t>(q * 4);
        for (uint16_t i : {uint16_t(0), uint16_t(1), uint16_t(2), uint16_t(0), uint16_t(2), uint16_t(3)})
            indices.push_back(static_cast<uint16_t>(b + i));
    }
    // Bound while the vertex array is, so the vertex array remembers it and Draw need not bind it
    // again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(ParticleVertex));
    auto attribute = [&](GLuint location, GLint size, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset));
    };
    // Locations 0 to 3 must match the vertex shader's layout. Each call covers neighbouring
    // floats, so the order of ParticleVertex's fields matters: the last one reads shape and
    // variant as a pair.
    attribute(0, 3, offsetof(ParticleVertex, x));
    attribute(1, 2, offsetof(ParticleVertex, u));
    attribute(2, 4, offsetof(ParticleVertex, r));
    attribute(3, 2, offsetof(ParticleVertex, shape));
    glBindVertexArray(0);
    // Set last, so Draw does nothing until the program and buffers exist.
    ready_ = true;
    return true;
}

void ParticleRenderer::Submit(int firstQuad, int quads, bool additive, FrameStats& stats) {
    // An empty range returns before it can touch the blend state or count a draw call.
    if (quads == 0) return;
    glUniform1f(u_.additive, additive ? 1.f : 0.f);
    // Colour adds or blends by alpha; the framebuffer's own alpha stays opaque.
    if (additive) {
        // The source factor is one because the shader has already multiplied the colour by alpha.
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        // Here the shader leaves the colour unmultiplied, so alpha is applied by the blend.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    }
    // Quad q is drawn by indices 6q … 6q + 5, which name its own four vertices.
    const auto offset = static_cast<size_t>(firstQuad) * 6 * sizeof(uint16_t);
    // The last argument is a byte offset into the bound index buffer: quad 10 starts at 10 × 6 × 2
    // = 120.
    glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_SHORT, reinterpret_cast<const void*>(offset));
    ++stats.drawCalls;
    stats.triangles += quads * 2;
}

void ParticleRenderer::Draw(const engine::World& world, const engine::Camera& camera, int width, int height,
                            FrameStats& stats) {
    if (!ready_) return;
    // Uses the default limit, which is the one the buffers were sized for.
    batch_.Build(world, camera);
    stats.particles += batch_.particles;
    // Leaves before any GL state has changed.
    if (batch_.particles == 0) return;
    program_.Use();
    glUniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, glm::value_ptr(camera.viewProjectionMatrix()));
    glUniform3fv(u_.cameraPosition, 1, glm::value_ptr(camera.node()->position()));
    glUniform3f(u_.fog, camera.fogStart, camera.fogEnd, camera.fog ? 1.f : 0.f);
    glUniform3fv(u_.fogColor, 1, glm::value_ptr(engine::Vec3(camera.fogColor)));
    glUniform2f(u_.viewport, static_cast<float>(width), static_cast<float>(height));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Particles are tested against the scene but leave no depth, or a near quad's clear corners
    // would hide particles drawn after it.
    glDepthMask(GL_FALSE);
    // Horizontal quads can be seen from below and a streak's facing varies, so both sides are
    // drawn.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // One upload: the clouds, then the light. Clouds draw first, so the light of flames and sparks
    // adds on top of the smoke around it.
    const auto blended = static_cast<int>(batch_.blended.size() / 4);
    const auto additive = static_cast<int>(batch_.additive.size() / 4);
    const size_t bytes = sizeof(ParticleVertex);
    // Both lists together hold at most the limit's worth of quads, so the two writes fit the
    // storage reserved in Init.
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(batch_.blended.size() * bytes),
                    batch_.blended.data());
    // Starts where the clouds end: two cloud quads are 8 vertices of 44 bytes, so the light begins
    // at byte 352.
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(batch_.blended.size() * bytes),
                    static_cast<GLsizeiptr>(batch_.additive.size() * bytes), batch_.additive.data());
    Submit(0, blended, false, stats);
    // The additive quads follow the clouds in the buffer, so their first quad is the number of
    // cloud quads.
    Submit(blended, additive, true, stats);
    glBindVertexArray(0);
    // Blending off, depth writes and culling on is the state left for whatever is drawn next.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

}  // namespace render
