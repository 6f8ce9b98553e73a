#pragma once
// Tells the game about the graphics device once a front end has an OpenGL context, so that the
// quality tier is decided from the real device when the menu scene boots.

namespace game {
struct DeviceInfo;
}
namespace render {
struct GpuInfo;
}

namespace app {

// The game's description of the device: the version text, its API class, graphics memory, and
// the machine's memory and processors.
game::DeviceInfo DeviceInfoFor(const render::GpuInfo& gpu, int systemMemoryMB, int processors);
// Hands the device of the current context (and this machine's figures) to the quality setting.
void DescribeGraphicsDevice(const render::GpuInfo& gpu);

}  // namespace app
