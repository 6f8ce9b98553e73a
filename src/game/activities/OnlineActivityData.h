#pragma once
// OnlineActivityData: the addresses of the prize-activity requests, a JSON object read once from
// the asset "Data/OnlineActivity": one text member per UrlType, named after it. The addresses are
// settings; an empty one means that request is always answered on the device.

#include <string>
#include <string_view>

#include "game/data/LazyInstance.h"

namespace game {

class OnlineActivityData : public LazyInstance<OnlineActivityData> {
  public:
    // The asset's name under the asset folder (".json" is added when it is read).
    static constexpr const char* kFileName = "OnlineActivity";

    // The requests, by the member name that keys their address.
    enum class UrlType : int {
        PostPhoneInfoUrl = 0,
        GetDataStateInfoUrl = 1,
        GetUserStateUrl = 2,
        PostAwardInfoUrl = 3,
        PostUserInfoUrl = 4,
    };
    static std::string UrlTypeName(UrlType type);

    // Loads the shipped asset.
    OnlineActivityData();
    // Reads `text` instead (tests); `source` names it in log lines.
    OnlineActivityData(std::string_view text, std::string source);

    // The address of `type`'s request ("" when the asset has none).
    std::string GetUrl(UrlType type) const;

  private:
    void Parse(std::string_view text);

    std::string urls_[5];
    std::string source_;
};

}  // namespace game
