#pragma once
// Image: RGBA pixels, 8 bits each, rows from the top; what a frame reads back as and what a
// screenshot saves.

#include <cstdint>
#include <string>
#include <vector>

namespace render {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct Image {
    int width = 0;
    int height = 0;
    // width × height × 4 bytes, row 0 at the top.
    std::vector<uint8_t> pixels;

    bool empty() const { return width <= 0 || height <= 0; }
    // The pixel at column x, row y from the top (clamped to the image).
    Rgba At(int x, int y) const;
    // Writes a PNG (the old file stays whole when writing fails); false with a log line on failure.
    bool WritePng(const std::string& path) const;
};

}  // namespace render
