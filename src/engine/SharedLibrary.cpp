/*
 * Opens the library in the constructor and looks up functions by name, with failures of both going
 * through Fail, which keeps the latest reason and passes it on.
 */
#include "engine/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* file, Report report) : file_(file), report_(report) {
    handle_ = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = dlerror();
        Fail(std::string("cannot load ") + file + ": " + (why ? why : "unknown error"));
    }
}

void* SharedLibrary::Find(const char* name) {
    // The constructor has already reported the failed open, so lookups stay quiet.
    if (!handle_) return nullptr;
    void* symbol = dlsym(handle_, name);
    if (!symbol) Fail(std::string(file_) + " has no " + name);
    return symbol;
}

void SharedLibrary::Fail(std::string why) {
    failure_ = std::move(why);
    if (report_) report_(failure_);
}

}  // namespace engine
