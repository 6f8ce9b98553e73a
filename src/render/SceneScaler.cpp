/*
 * Redirects 3D drawing into a private colour texture and depth buffer, then draws that texture
 * over the caller's framebuffer with one screen-filling triangle. Init has to succeed first, as
 * Begin returns false until then, and End belongs only after a Begin that returned true, because
 * it uses the framebuffer ids and texture Begin left behind. The target is kept between frames and
 * rebuilt when the requested size changes.
 */
#include "render/SceneScaler.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "render/Shaders.h"

namespace render {
namespace {

const char* const kCopyFragment = R"(
in vec2 vUv;
uniform sampler2D uSource;
layout(location = 0) out vec4 fragColor;
void main() {
    fragColor = vec4(texture(uSource, vUv).rgb, 1.0);
}
)";

GLuint Bound(GLenum what) {
    GLint v = 0;
    glGetIntegerv(what, &v);
    return static_cast<GLuint>(v);
}

}  // namespace

SceneScaler::~SceneScaler() {
    Release();
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool SceneScaler::Init(bool gles, std::string* error) {
    if (!copy_.Build("scene scale", shaders::kScreenVertex, kCopyFragment, gles, error)) return false;
    sourceU_ = copy_.Uniform("uSource");
    if (!vao_) glGenVertexArrays(1, &vao_);
    ready_ = true;
    return true;
}

void SceneScaler::ScaledSize(int width, int height, float scale, int* scaledWidth, int* scaledHeight) {
    // NaN and infinity count as full size, since clamping would let NaN through. A 1281-pixel
    // width at 0.3 is clamped to 0.5, giving 640.5, which rounds to 641.
    const float s = std::isfinite(scale) ? std::clamp(scale, kMinScale, 1.f) : 1.f;
    *scaledWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * s)));
    *scaledHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * s)));
}

// Zeroing the ids and size makes a second call harmless and forces the next Begin to build a new
// target.
void SceneScaler::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (texture_) glDeleteTextures(1, &texture_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = texture_ = depth_ = 0;
    width_ = height_ = 0;
}

bool SceneScaler::Begin(int scaledWidth, int scaledHeight) {
    if (!ready_ || scaledWidth < 1 || scaledHeight < 1) return false;
    // Draw and read bindings may differ, so each is saved, and before GL_FRAMEBUFFER below
    // replaces both.
    frameDraw_ = Bound(GL_DRAW_FRAMEBUFFER_BINDING);
    frameRead_ = Bound(GL_READ_FRAMEBUFFER_BINDING);
    if (!framebuffer_ || width_ != scaledWidth || height_ != scaledHeight) {
        Release();
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, scaledWidth, scaledHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        // The texture has a single level, and the default minifying filter expects mipmaps,
        // without which it could not be sampled.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, scaledWidth, scaledHeight);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // The size is back to zero here, so the next Begin tries again, while the warning is
            // logged once.
            Release();
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frameDraw_);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, frameRead_);
            if (!warned_)
                engine::Log::Warning(
                    "Renderer: the driver refused the smaller 3D view; it is drawn at full size");
            warned_ = true;
            return false;
        }
        width_ = scaledWidth;
        height_ = scaledHeight;
    }
    // A reused target still holds the previous picture; the caller clears it.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
    return true;
}

void SceneScaler::End(int width, int height) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frameDraw_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frameRead_);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    // The triangle winds counter-clockwise, which the scene's clockwise front-face setting would
    // cull.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_FALSE);
    copy_.Use();
    glUniform1i(sourceU_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_);
    // Vertex ids 0, 1 and 2 give texture corners (0,0), (2,0) and (0,2), so the part inside the
    // screen spans exactly 0 to 1.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

}  // namespace render
