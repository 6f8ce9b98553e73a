#pragma once
// The size of the picture the game is shown on, in pixels. The front end sets it (the window's
// drawable size, or the headless run's nominal size); UI layout and hit testing read it.

namespace engine {

struct Screen {
    // Width and height in pixels; 1280 × 720 until a front end says otherwise.
    static inline int width = 1280;
    static inline int height = 720;

    // Width over height (1 when the height is not positive).
    static float aspect() {
        return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.f;
    }
    // Sets both; values below 1 are raised to 1 so nothing divides by zero.
    static void SetSize(int w, int h) {
        width = w > 0 ? w : 1;
        height = h > 0 ? h : 1;
    }
};

}  // namespace engine
