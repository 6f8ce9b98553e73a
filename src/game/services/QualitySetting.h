#pragma once
// QualitySetting: the device's quality tier, decided once at start-up. Box and backdrop
// animations run only on High; on Low some particle effects are skipped.
//
// The tier comes from the graphics device: a version text naming OpenGL ES 2, or an API that is
// not of the OpenGL ES 3 class, is Low; otherwise High needs more than 180 MB of graphics memory,
// more than 1024 MB of system memory and at least two processors, else Middle. A desktop OpenGL
// 3.3 (or later) core context counts as the OpenGL ES 3 class. Runs without a graphics device
// (headless) are High, so every animation plays the same way there. The program may fix the tier
// (--quality high|middle|low) with SetOverride.

#include <optional>
#include <string>
#include <string_view>

#include "game/services/DeviceInfo.h"
#include "game/services/DeviceQualityLevel.h"

namespace game {

class QualitySetting {
  public:
    // The tier of this device (High until Init decides).
    static inline DeviceQualityLevel deviceQualityLevel = DeviceQualityLevel::High;
    // True for High only.
    static bool IsHighQuality() { return deviceQualityLevel == DeviceQualityLevel::High; }

    // Decides the tier: the override if one is set, else from the device information, else
    // (no graphics device) High. Logs the outcome.
    static void Init();
    // The tier the rules give for a device.
    static DeviceQualityLevel Classify(const DeviceInfo& info);
    // Whether a version text names OpenGL ES 3 or later, or desktop OpenGL 3.3 or later.
    static bool IsOpenGLES3Class(std::string_view versionText);

    // The front end's description of the device (a window with a GL context); cleared: none.
    static void SetDeviceInfo(const DeviceInfo& info);
    static void ClearDeviceInfo();
    // Fixes the tier, now and for every later Init; ClearOverride lets Init decide again.
    static void SetOverride(DeviceQualityLevel level);
    static void ClearOverride();
    // "high", "middle" or "low" (any letter case); false for anything else.
    static bool ParseLevel(std::string_view text, DeviceQualityLevel* out);

  private:
    static std::optional<DeviceInfo>& Info();
    static std::optional<DeviceQualityLevel>& Override();
};

}  // namespace game
