/*
 * Reads single pixels from an RGBA picture with four bytes each, and encodes the picture as a PNG
 * file.
 */
#include "render/Image.h"

#include <stb/stb_image_write.h>

#include <algorithm>

#include "engine/Files.h"
#include "engine/Log.h"

namespace render {

Rgba Image::At(int x, int y) const {
    if (empty()) return {};
    x = std::clamp(x, 0, width - 1);
    // Coordinates outside stick to the nearest edge: in a picture 4 wide, (9, 1) reads x = 3, at
    // byte (1 * 4 + 3) * 4 = 28.
    y = std::clamp(y, 0, height - 1);
    const uint8_t* p =
        &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

bool Image::WritePng(const std::string& path) const {
    if (empty() || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        engine::Log::Error("Screenshot: no picture to write to " + path);
        return false;
    }
    // Encoded in memory first, so a failed encoding leaves the file at `path` untouched.
    std::string png;
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &png, width, height, 4, pixels.data(), width * 4) || png.empty()) {
        engine::Log::Error("Screenshot: could not encode the PNG for " + path);
        return false;
    }
    return engine::Files::WriteTextAtomic(path, png);
}

}  // namespace render
