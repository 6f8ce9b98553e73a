#pragma once
// SharedLibrary: a library the program is not linked with, opened with dlopen when the first of
// its functions is needed (see engine/CurlLibrary.cpp, audio/MixerLibrary.cpp). Keep one in a
// function-local static, so the library opens once and on the first call only.

#include <string>

namespace engine {

class SharedLibrary {
  public:
    // Told why the library or one of its functions is missing, each time that happens.
    using Report = void (*)(const std::string& why);

    // Opens `file` (a soname); on failure `report` (when given) and failure() say why.
    explicit SharedLibrary(const char* file, Report report = nullptr);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // The library's function `name`, or null (reported when the library has no such function).
    template <class F>
    F* Function(const char* name) {
        return reinterpret_cast<F*>(Find(name));
    }
    // Why the library or one of its functions is missing (empty while all is well).
    const std::string& failure() const { return failure_; }

  private:
    void* Find(const char* name);
    void Fail(std::string why);

    const char* file_;
    Report report_;
    void* handle_ = nullptr;
    std::string failure_;
};

}  // namespace engine
