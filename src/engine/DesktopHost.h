#pragma once
// DesktopHost: the host bridge when the game runs as a desktop program. There is no host
// application to ask, so every call is logged ("host call Method(args)") and answered here: the
// exit request quits the program, the device information is a fixed local JSON text, the page
// and analytics calls have nothing to show and answer with no text.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/HostBridge.h"

namespace engine {

class DesktopHost : public HostBridge {
  public:
    // Answers one call from its arguments; no answer means the call failed.
    using Handler = std::function<std::optional<std::string>(const std::vector<std::string>&)>;

    // The device information the desktop reports, a JSON object of text values.
    static constexpr const char* kDeviceInfoJson =
        R"({"IMEI":"000000000000000","IMSI":"000000000000000","MAC":"00:00:00:00:00:00",)"
        R"("versionCode":"1","channelid":"0","device":"desktop"})";

    // A host with the local answers above.
    DesktopHost();

    std::optional<std::string> CallStatic(const std::string& method,
                                          const std::vector<std::string>& args = {}) override;

    // Adds or replaces the local answer of `method` (the front end's own pages, tests); a null
    // handler removes it.
    void SetHandler(const std::string& method, Handler handler);
    bool HasMethod(const std::string& method) const { return handlers_.count(method) > 0; }

  private:
    std::map<std::string, Handler> handlers_;
};

}  // namespace engine
