/*
 * Sorts the device into a quality tier and keeps the result in one static level. Two stored
 * optionals feed the decision, a device description and a fixed tier, and Init reads them in the
 * order fixed tier, description, neither. Storing a description changes nothing by itself, so it
 * must happen before Init to count, while fixing a tier takes effect at once.
 */
#include "game/services/QualitySetting.h"

#include <algorithm>
#include <cctype>

#include "engine/Log.h"

namespace game {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char above 127 can be.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The first "major.minor" number at or after `from`; false when there is none.
bool ReadVersion(const std::string& text, size_t from, int* major, int* minor) {
    for (size_t i = from; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) continue;
        size_t j = i;
        int ma = 0;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])))
            ma = ma * 10 + (text[j++] - '0');
        int mi = 0;
        // A dot counts only with a digit after it, so "3." reads as 3.0. The minor part is a whole
        // number: "3.10" gives 10, not 1.
        if (j + 1 < text.size() && text[j] == '.' && std::isdigit(static_cast<unsigned char>(text[j + 1]))) {
            ++j;
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])))
                mi = mi * 10 + (text[j++] - '0');
        }
        *major = ma;
        *minor = mi;
        return true;
    }
    return false;
}

}  // namespace

// The local static is built on first use, and the returned reference lets callers assign or reset
// it.
std::optional<DeviceInfo>& QualitySetting::Info() {
    static std::optional<DeviceInfo> info;
    return info;
}

std::optional<DeviceQualityLevel>& QualitySetting::Override() {
    static std::optional<DeviceQualityLevel> level;
    return level;
}

DeviceQualityLevel QualitySetting::Classify(const DeviceInfo& info) {
    // Tested before the API flag, so a text naming ES 2 is Low even when the flag is set.
    if (Lower(info.graphicsDeviceVersion).find("opengl es 2") != std::string::npos)
        return DeviceQualityLevel::Low;
    if (!info.graphicsApiIsGLES3Class) return DeviceQualityLevel::Low;
    // Both memory limits are strict: exactly 180 MB of graphics memory gives Middle.
    if (info.graphicsMemorySize > 180 && info.systemMemorySize > 1024 && info.processorCount >= 2)
        return DeviceQualityLevel::High;
    return DeviceQualityLevel::Middle;
}

bool QualitySetting::IsOpenGLES3Class(std::string_view versionText) {
    std::string text = Lower(versionText);
    int major = 0, minor = 0;
    size_t es = text.find("opengl es");
    // ES texts return here because the desktop rule would reject "OpenGL ES 3.0" for its minor 0.
    if (es != std::string::npos) return ReadVersion(text, es, &major, &minor) && major >= 3;
    if (!ReadVersion(text, 0, &major, &minor)) return false;
    return major > 3 || (major == 3 && minor >= 3);
}

void QualitySetting::Init() {
    if (Override()) {
        deviceQualityLevel = *Override();
        engine::Log::Info("Device quality: " + DeviceQualityLevelName(deviceQualityLevel) +
                          " (set by the command line)");
    } else if (Info()) {
        deviceQualityLevel = Classify(*Info());
        engine::Log::Info("Device quality: " + DeviceQualityLevelName(deviceQualityLevel) + " (" +
                          Info()->graphicsDeviceVersion + ")");
    } else {
        deviceQualityLevel = DeviceQualityLevel::High;
        engine::Log::Info("Device quality: High (no graphics device)");
    }
}

void QualitySetting::SetDeviceInfo(const DeviceInfo& info) {
    Info() = info;
}

void QualitySetting::ClearDeviceInfo() {
    Info().reset();
}

void QualitySetting::SetOverride(DeviceQualityLevel level) {
    Override() = level;
    deviceQualityLevel = level;
}

void QualitySetting::ClearOverride() {
    // The current tier stays as it was until Init runs again.
    Override().reset();
}

bool QualitySetting::ParseLevel(std::string_view text, DeviceQualityLevel* out) {
    std::string t = Lower(text);
    DeviceQualityLevel level;
    if (t == "high")
        level = DeviceQualityLevel::High;
    else if (t == "middle")
        level = DeviceQualityLevel::Middle;
    else if (t == "low")
        level = DeviceQualityLevel::Low;
    else
        return false;
    // A null `out` just checks the text; on failure `out` is left untouched.
    if (out) *out = level;
    return true;
}

}  // namespace game
