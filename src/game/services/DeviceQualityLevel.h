#pragma once
// The device's quality tier, decided once at start-up; animations and some effects run only on High.

#include <string>

namespace game {

enum class DeviceQualityLevel { High = 0, Middle = 1, Low = 2 };

// "High", "Middle" or "Low" (the number as text for any other value).
inline std::string DeviceQualityLevelName(DeviceQualityLevel level) {
    switch (level) {
        case DeviceQualityLevel::High:
            return "High";
        case DeviceQualityLevel::Middle:
            return "Middle";
        case DeviceQualityLevel::Low:
            return "Low";
    }
    return std::to_string(static_cast<int>(level));
}

}  // namespace game
