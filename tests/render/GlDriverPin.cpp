// Keeps the OpenGL driver's libraries loaded until the test program exits. SDL unloads EGL (and
// with it Mesa's driver) whenever its video subsystem stops; the driver keeps a few allocations for
// good, and LeakSanitizer can only match them against tests/lsan.supp while the library that made
// them is still mapped at exit.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <string>
#include <vector>

#include "render/GlWindow.h"

namespace {

bool IsDriverLibrary(const std::string& path) {
    for (const char* part : {"_dri.so", "libEGL", "libGLX", "libGLdispatch", "libglapi", "libgallium",
                             "libLLVM", "libGLESv2", "libGL.so"}) {
        if (path.find(part) != std::string::npos) return true;
    }
    return false;
}

class DriverPin : public ::testing::Environment {
  public:
    void SetUp() override {
        render::GlWindowOptions o;
        o.width = o.height = 8;
        o.hidden = true;
        o.vsync = false;
        std::string error;
        // Without a context there is nothing to pin; the tests themselves report why.
        auto window = render::GlWindow::Create(o, &error);
        if (!window) return;
        std::vector<std::string> loaded;
        dl_iterate_phdr(
            [](dl_phdr_info* info, size_t, void* out) {
                if (info->dlpi_name && IsDriverLibrary(info->dlpi_name))
                    static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
                return 0;
            },
            &loaded);
        // RTLD_NOLOAD takes the library already mapped and marks it never to be unloaded.
        for (const std::string& path : loaded) dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
};

const auto* const kPin = ::testing::AddGlobalTestEnvironment(new DriverPin);

}  // namespace
