/*
 * Turns a pair of GLSL sources into a linked program and remembers its uniform locations by name.
 * Build replaces the held program only after linking succeeds, so a failed rebuild leaves the
 * earlier one and its cached locations usable. Locations belong to one link, so callers that store
 * them must ask Uniform again after a successful Build.
 */
#include "render/ShaderProgram.h"

#include <epoxy/gl.h>

#include <vector>

namespace render {
namespace {

// The reported length includes the terminating null. With no log, the one zeroed byte still yields
// an empty string.
std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

// Returns a shader the caller must delete, or 0 after deleting the failed one and storing its log
// with the stage's name in front.
GLuint Compile(GLenum stage, const std::string& source, std::string* error) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        if (error)
            *error = (stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") +
                     InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

// The version line has to come before any other GLSL, so sources must not carry their own. ES
// fragment shaders have no default float precision, hence the extra lines.
std::string ShaderProgram::Preamble(bool gles) {
    return gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
}

bool ShaderProgram::Build(const std::string& name, const char* vertexSource, const char* fragmentSource,
                          bool gles, std::string* error) {
    std::string why;
    GLuint vs = Compile(GL_VERTEX_SHADER, Preamble(gles) + vertexSource, &why);
    // Skipped when the vertex stage failed, so its message stays in `why`.
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, Preamble(gles) + fragmentSource, &why) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (error) *error = name + " " + why;
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // A shader still attached lives as long as its program, with everything the compiler kept
    // of it; the linked program needs neither once linking is done.
    glDetachShader(program, vs);
    glDetachShader(program, fs);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        if (error) *error = name + " link: " + InfoLog(program, true);
        glDeleteProgram(program);
        return false;
    }
    if (program_) glDeleteProgram(program_);
    program_ = program;
    uniforms_.clear();
    return true;
}

void ShaderProgram::Use() const {
    glUseProgram(program_);
}

// A missing name is cached as −1 too, so the driver is asked once per name until the next
// successful Build.
int ShaderProgram::Uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    int location = glGetUniformLocation(program_, name);
    uniforms_.emplace(name, location);
    return location;
}

}  // namespace render
