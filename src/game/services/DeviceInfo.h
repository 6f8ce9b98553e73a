#pragma once

#include <string>

namespace game {

// What the front end knows about the graphics device and the machine.
struct DeviceInfo {
    // The graphics API's version text ("OpenGL ES 3.0 …", "3.3 (Core Profile) Mesa …").
    std::string graphicsDeviceVersion;
    // The API is OpenGL ES 3 or counts as its class (a desktop 3.3+ core context).
    bool graphicsApiIsGLES3Class = false;
    // Megabytes of graphics and system memory; processors.
    int graphicsMemorySize = 0;
    int systemMemorySize = 0;
    int processorCount = 0;
};

}  // namespace game
