#pragma once
// ShaderProgram: a linked vertex + fragment shader pair. The sources are written in the subset
// GLSL 3.30 and GLSL ES 3.00 share; the version line is chosen for the context at run time.

#include <string>
#include <unordered_map>

namespace render {

class ShaderProgram {
  public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Compiles and links; false with the driver's log in `error` on failure.
    bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource, bool gles,
               std::string* error);
    bool valid() const { return program_ != 0; }
    void Use() const;
    // The location of a uniform (−1 when the program has none of that name).
    int Uniform(const char* name);
    // The line(s) every shader starts with for this kind of context.
    static std::string Preamble(bool gles);

  private:
    unsigned int program_ = 0;
    std::unordered_map<std::string, int> uniforms_;
};

}  // namespace render
