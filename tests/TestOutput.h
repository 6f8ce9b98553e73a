#pragma once
// Where tests write what a person may want to look at afterwards (pictures of the game): a
// folder "pictures" beside the test program, inside the build tree, never the shared temporary
// directory.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace testoutput {

inline std::filesystem::path PictureDirectory() {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::filesystem::path dir = (ec ? std::filesystem::current_path() : self.parent_path()) / "pictures";
    std::filesystem::create_directories(dir, ec);
    return dir;
}

}  // namespace testoutput
