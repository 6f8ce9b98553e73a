/*
 * Lays a radial blur over a drawn frame, growing stronger away from a chosen centre. Apply copies
 * the bound frame into a reduced texture, blurs it back and forth between two small targets, and
 * blends the result over the frame. Init has to succeed first; the targets are made on first use
 * and rebuilt when their size or format changes. A failed buffer or copy makes Apply return false
 * before anything is drawn into the frame, with the framebuffer bindings put back.
 */
#include "render/PostEffect.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "render/Shaders.h"

namespace render {
namespace {

// Ten taps along the line through the centre, spread over `uSampleDist` of the way there,
// nearer ones weighing more.
const char* const kRadialBlurFragment = R"(
in vec2 vUv;
uniform sampler2D uSource;
uniform float uSampleDist;
uniform vec2 uCenter;
layout(location = 0) out vec4 fragColor;
void main() {
    vec2 toCenter = uCenter - vUv;
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int i = 0; i < 10; ++i) {
        float t = float(i) / 9.0 - 0.35;
        float w = 1.0 - 0.6 * abs(t);
        sum += texture(uSource, vUv + toCenter * (t * uSampleDist)) * w;
        total += w;
    }
    fragColor = vec4(sum.rgb / total, 1.0);
}
)";

// The blurred copy over the frame: none of it within a small circle about the centre, then more
// with the distance (in picture heights), all of it towards the edges.
const char* const kBlurCompositeFragment = R"(
in vec2 vUv;
uniform sampler2D uSource;
uniform float uStrength;
uniform vec2 uCenter;
uniform float uAspect;
layout(location = 0) out vec4 fragColor;
void main() {
    float dist = length((vUv - uCenter) * vec2(uAspect, 1.0));
    float w = clamp((dist - 0.15) * uStrength * 1.5, 0.0, 1.0);
    fragColor = vec4(texture(uSource, vUv).rgb, w);
}
)";

// Starts at 0 because a query that GL rejects writes nothing.
GLint Bound(GLenum what) {
    GLint v = 0;
    glGetIntegerv(what, &v);
    return v;
}

}  // namespace

// Leaves `frame` bound for reading; Apply binds what it needs afterwards. Only the alpha size is
// queried: alpha bits give GL_RGBA8, none gives GL_RGB8.
unsigned int PostEffect::FrameFormat(unsigned int frame) const {
    // The window's own buffer is named by its side; an offscreen one by its attachment.
    const GLenum attachment = frame != 0 ? GL_COLOR_ATTACHMENT0 : (gles_ ? GL_BACK : GL_BACK_LEFT);
    GLint alpha = 0;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame);
    glGetFramebufferAttachmentParameteriv(GL_READ_FRAMEBUFFER, attachment,
                                          GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alpha);
    return alpha > 0 ? GL_RGBA8 : GL_RGB8;
}

// The GL context that owns these objects must still be current here.
PostEffect::~PostEffect() {
    Release(small_[0]);
    Release(small_[1]);
    Release(resolve_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool PostEffect::Init(bool gles, std::string* error) {
    gles_ = gles;
    if (!blur_.Build("radial blur", shaders::kScreenVertex, kRadialBlurFragment, gles, error)) return false;
    if (!composite_.Build("blur composite", shaders::kScreenVertex, kBlurCompositeFragment, gles, error))
        return false;
    blurU_ = {blur_.Uniform("uSource"), blur_.Uniform("uSampleDist"), blur_.Uniform("uCenter")};
    compositeU_ = {composite_.Uniform("uSource"), composite_.Uniform("uStrength"),
                   composite_.Uniform("uCenter"), composite_.Uniform("uAspect")};
    // No attributes are set on it, since the passes use no vertex buffer, but a core profile does
    // not draw without a bound vertex array.
    if (!vao_) glGenVertexArrays(1, &vao_);
    ready_ = true;
    return true;
}

// Zero strength gives the blur no weight anywhere, and zero distance makes every tap read the same
// point, so either one skips the whole effect.
bool PostEffect::Wanted(const engine::Camera& camera) {
    return camera.postEffect && camera.blurStrength != 0.f && camera.blurSampleDist != 0.f;
}

// Resetting the target also clears its recorded size, so the next Make call builds it afresh.
void PostEffect::Release(Target& t) {
    if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
    if (t.texture) glDeleteTextures(1, &t.texture);
    if (t.renderbuffer) glDeleteRenderbuffers(1, &t.renderbuffer);
    t = Target{};
}

// Cheap to call every frame: a target of the right size is kept. A rebuild changes the framebuffer
// binding, which the caller has to restore.
bool PostEffect::MakeTexture(Target& t, int width, int height) {
    if (t.framebuffer && t.width == width && t.height == height) return true;
    Release(t);
    glGenTextures(1, &t.texture);
    glBindTexture(GL_TEXTURE_2D, t.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps; without them the texture would be incomplete
    // and could not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Some taps lie outwards from their pixel and can leave the picture; clamping repeats the edge
    // instead of fetching the opposite side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!ok) {
        Release(t);
        return false;
    }
    t.width = width;
    t.height = height;
    return true;
}

// A renderbuffer is enough here, as the resolved frame is only copied from and never sampled. The
// format counts in the comparison, so a frame with a different one forces a rebuild.
bool PostEffect::MakeRenderbuffer(Target& t, int width, int height, unsigned int format) {
    if (t.framebuffer && t.width == width && t.height == height && t.format == format) return true;
    Release(t);
    glGenRenderbuffers(1, &t.renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, t.renderbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.renderbuffer);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!ok) {
        Release(t);
        return false;
    }
    t.width = width;
    t.height = height;
    t.format = format;
    return true;
}

// Expects `blur_` in use, the vertex array bound and texture unit 0 active. `from` and `to` must
// differ, since sampling a texture while drawing into it is undefined. The taps run from −0.35 to
// 0.65 of `sampleDist` towards the centre: at 0.2, from 7% of the way outwards to 13% inwards.
void PostEffect::Pass(const Target& from, const Target& to, float sampleDist, const engine::Camera& camera,
                      FrameStats& stats) {
    glBindFramebuffer(GL_FRAMEBUFFER, to.framebuffer);
    glViewport(0, 0, to.width, to.height);
    glBindTexture(GL_TEXTURE_2D, from.texture);
    glUniform1f(blurU_.sampleDist, sampleDist);
    glUniform2f(blurU_.center, camera.blurCenter.x, camera.blurCenter.y);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    stats.triangles += 1;
}

bool PostEffect::Apply(const engine::Camera& camera, int width, int height, FrameStats& stats) {
    if (!ready_ || !Wanted(camera) || width < 1 || height < 1) return false;
    // Both bindings are read before the Make calls change them, and separately because they may
    // differ.
    const auto frame = static_cast<GLuint>(Bound(GL_DRAW_FRAMEBUFFER_BINDING));
    const auto reading = static_cast<GLuint>(Bound(GL_READ_FRAMEBUFFER_BINDING));
    // This describes the framebuffer bound for drawing, so it has to be asked while the frame is
    // still bound.
    const bool multisampled = Bound(GL_SAMPLE_BUFFERS) > 0;
    // The lower limit of 1 matters for tiny frames, where the integer division can give 0.
    const int sw = std::max(width / kDownscale, 1), sh = std::max(height / kDownscale, 1);
    // Warns only the first time, so a failure repeated every frame does not fill the log.
    auto giveUp = [&](const char* why) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, reading);
        if (!warned_) engine::Log::Warning(std::string("Post effect: ") + why + "; the speed-up blur is off");
        warned_ = true;
        return false;
    };
    // Earlier errors are not the copy's (a lost context keeps answering, so only a few).
    for (int i = 0; i < 8 && glGetError() != GL_NO_ERROR; ++i) {
    }
    bool ok = MakeTexture(small_[0], sw, sh) && MakeTexture(small_[1], sw, sh);
    // A multisampled frame resolves only into a buffer of its own colour format.
    if (ok && multisampled) ok = MakeRenderbuffer(resolve_, width, height, FrameFormat(frame));
    if (!ok) return giveUp("the driver refused the blur's buffers");

    // The copy: straight from the frame, or through a full-size resolve of a multisampled one.
    GLuint source = frame;
    // A blit from a multisampled buffer cannot change size, so the samples are resolved at full
    // size first and the shrinking is left to the second blit.
    if (multisampled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, frame);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolve_.framebuffer);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        source = resolve_.framebuffer;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, small_[0].framebuffer);
    glBlitFramebuffer(0, 0, width, height, 0, 0, sw, sh, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    if (glGetError() != GL_NO_ERROR) return giveUp("the frame could not be copied");
    stats.postCopies += multisampled ? 2 : 1;
    stats.postWidth = sw;
    stats.postHeight = sh;

    // The passes replace every pixel of their target, so nothing may be rejected by depth or mixed
    // with old contents.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glBindVertexArray(vao_);
    glActiveTexture(GL_TEXTURE0);
    const float aspect = static_cast<float>(width) / static_cast<float>(height);

    // Two passes: the long streak, then a short one that smooths the gaps between its taps.
    blur_.Use();
    glUniform1i(blurU_.source, 0);
    Pass(small_[0], small_[1], camera.blurSampleDist, camera, stats);
    // Neighbouring taps of the first pass lie a ninth (0.11) of its distance apart, so a second
    // pass spanning 0.2 of it bridges each gap. Two passes also bring the result back to
    // small_[0], which the composite samples.
    Pass(small_[1], small_[0], camera.blurSampleDist * 0.2f, camera, stats);

    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glViewport(0, 0, width, height);
    composite_.Use();
    glUniform1i(compositeU_.source, 0);
    // With strength 1 and the centre in the middle, the top edge is 0.5 picture heights away and
    // gets (0.5 − 0.15) × 1.5 = 0.525 of the blur.
    glUniform1f(compositeU_.strength, camera.blurStrength);
    glUniform2f(compositeU_.center, camera.blurCenter.x, camera.blurCenter.y);
    glUniform1f(compositeU_.aspect, aspect);
    glBindTexture(GL_TEXTURE_2D, small_[0].texture);
    glEnable(GL_BLEND);
    // The shader's alpha is the blur's share: 0.25 leaves three quarters of the sharp frame. The
    // frame's own alpha is kept.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    stats.triangles += 1;

    // These are fixed values, not those found on entry: callers get blending off, and depth
    // writes, depth test and culling on.
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reading);
    return true;
}

}  // namespace render
