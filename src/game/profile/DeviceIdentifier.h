#pragma once
// A stable identifier of this device, the source of the profile's key text. On desktop it is the
// machine identifier of the system; without one, a random identifier made once and kept in the
// stored settings.

#include <string>
#include <vector>

namespace game {

class DeviceIdentifier {
  public:
    // Stored setting holding the random identifier of a machine without a system one.
    static constexpr const char* kSetting = "DeviceUniqueIdentifier";

    // The identifier (at least 8 characters), from the system files or the stored setting.
    static std::string Get();
    // The same, looking at the given files in order (for tests).
    static std::string Get(const std::vector<std::string>& machineIdFiles);
};

}  // namespace game
