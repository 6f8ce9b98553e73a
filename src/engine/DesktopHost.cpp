#include "engine/DesktopHost.h"

#include <exception>

#include "engine/Application.h"
#include "engine/Log.h"

namespace engine {
namespace {

std::string Joined(const std::vector<std::string>& args) {
    std::string out;
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0) out += ", ";
        out += args[i];
    }
    return out;
}

std::optional<std::string> NoAnswer(const std::vector<std::string>&) {
    return std::string();
}

}  // namespace

DesktopHost::DesktopHost() {
    handlers_["OnExitGame"] = [](const std::vector<std::string>&) -> std::optional<std::string> {
        // A phone would show its own exit dialog; a desktop window just closes.
        Application::Quit();
        return std::string();
    };
    handlers_["GetPhoneInfoJsonData"] = [](const std::vector<std::string>&) -> std::optional<std::string> {
        return std::string(kDeviceInfoJson);
    };
    // No store or about page on the desktop, and no analytics service to tell.
    for (const char* method : {"OnMoreGame", "OnAboutInfo", "StartLevel", "FailLevel", "FinishLevel"})
        handlers_[method] = NoAnswer;
}

std::optional<std::string> DesktopHost::CallStatic(const std::string& method,
                                                   const std::vector<std::string>& args) {
    Log::Info("host call " + method + "(" + Joined(args) + ")");
    auto it = handlers_.find(method);
    if (it == handlers_.end()) {
        Log::Warning("host has no method " + method);
        return std::nullopt;
    }
    // Copy: a handler may replace handlers.
    Handler handler = it->second;
    try {
        return handler(args);
    } catch (const std::exception& e) {
        Log::Error("host call " + method + " failed: " + e.what());
        return std::nullopt;
    }
}

void DesktopHost::SetHandler(const std::string& method, Handler handler) {
    if (!handler) {
        handlers_.erase(method);
        return;
    }
    handlers_[method] = std::move(handler);
}

}  // namespace engine
