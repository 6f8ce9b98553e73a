/*
 * Gathers the renderer's GPU figures and SDL's machine figures into one description, logs it and
 * hands it to the game. DeviceInfoFor takes memory and processor count as arguments, so it can be
 * run with made-up figures. The windowed and screenshot runs call DescribeGraphicsDevice from
 * their context hook, just before Boot.
 */
#include "app/GraphicsDevice.h"

#include <SDL.h>

#include "engine/Log.h"
#include "game/front/GameFront.h"
#include "render/GlWindow.h"

namespace app {

game::DeviceInfo DeviceInfoFor(const render::GpuInfo& gpu, int systemMemoryMB, int processors) {
    game::DeviceInfo info;
    info.graphicsDeviceVersion = gpu.version;
    // An ES context names itself ("OpenGL ES 3.2 …"); a desktop one counts from 3.3 core.
    info.graphicsApiIsGLES3Class = game::GameFront::IsOpenGLES3Class(gpu.version);
    info.graphicsMemorySize = gpu.memoryMB;
    info.systemMemorySize = systemMemoryMB;
    info.processorCount = processors;
    return info;
}

void DescribeGraphicsDevice(const render::GpuInfo& gpu) {
    const game::DeviceInfo info = DeviceInfoFor(gpu, SDL_GetSystemRAM(), SDL_GetCPUCount());
    // A graphics memory size of 0 or less is logged as unknown, yet reaches the game unchanged.
    engine::Log::Info("Graphics device: " + gpu.renderer + ", " + gpu.version + ", " +
                      (info.graphicsMemorySize > 0 ? std::to_string(info.graphicsMemorySize) + " MB"
                                                   : std::string("memory unknown")) +
                      "; " + std::to_string(info.systemMemorySize) + " MB system memory, " +
                      std::to_string(info.processorCount) + " processors");
    game::GameFront::DescribeDevice(info);
}

}  // namespace app
