#pragma once
// A throw-away data directory (and, when asked, asset directory) for profile tests, with the
// profile and its progress trackers dropped before and after each test.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Files.h"
#include "engine/Settings.h"
#include "game/data/AchievementData.h"
#include "game/data/DailyMissionData.h"
#include "game/meta/AchievementCheckManager.h"
#include "game/meta/DailyMissionCheckManager.h"
#include "game/meta/ProgressCheckers.h"
#include "game/profile/PlayerData.h"

namespace profiletest {

class TempDataDir {
  public:
    explicit TempDataDir(const std::string& keyText = "TestKey1") : assets_(engine::Files::AssetDirectory()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "mr-profile-XXXXXX").string();
        char* made = mkdtemp(pattern.data());
        dir_ = made ? made : pattern;
        engine::Files::SetDataDirectory(dir_ + "/data");
        engine::Settings::Reload();
        // The profile reports progress to the checkers, as in the game.
        game::InstallProgressCheckers();
        if (!keyText.empty()) engine::Settings::SetString("KeyString", keyText);
        game::PlayerData::ResetInstance();
    }
    ~TempDataDir() {
        game::PlayerData::ResetInstance();
        engine::Files::SetAssetDirectory(assets_);
        // Tables read while the assets pointed here must not outlive the test.
        game::AchievementData::ResetInstance();
        game::DailyMissionData::ResetInstance();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    // Path of a file in the data directory.
    std::string Data(const std::string& name) const { return dir_ + "/data/" + name; }
    // Makes the assets a directory holding only this profile template.
    void UseTemplate(const std::string& json) {
        engine::Files::SetAssetDirectory(dir_ + "/assets");
        engine::Files::WriteTextAtomic(dir_ + "/assets/Data/PlayerData.json", json);
    }

  private:
    std::string dir_;
    std::string assets_;
};

}  // namespace profiletest
