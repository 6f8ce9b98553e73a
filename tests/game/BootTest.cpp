#include <gtest/gtest.h>

#include <string>

#include "GameTestSupport.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "game/services/AndroidPackage.h"

namespace {

// The menu scene's boot: the log is kept to the editor, and the leaderboard service starts by
// registering a new player, or by reporting the start of play when a login token is stored.
TEST(BootTest, TheMenuSceneKeepsTheLogToTheEditorAndStartsTheLeaderboardService) {
    struct Case {
        bool editor;
        std::string token;
        std::string call;
    };
    const Case cases[] = {{false, "", "f=r&"}, {true, "", "f=r&"}, {false, "tok123", "f=spg&"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.editor ? "editor" : "player") + (c.token.empty() ? "" : " with a token"));
        gametest::GameWorld game;
        if (!c.token.empty()) engine::Settings::SetString(game::AndroidPackage::kTokenKey, c.token);
        engine::Application::isEditor = c.editor;
        engine::LogCapture log;
        game.Boot();
        EXPECT_EQ(engine::Log::Enabled(), c.editor);
        EXPECT_TRUE(log.Contains("===> call url:")) << "the service was not started";
        EXPECT_TRUE(log.Contains(c.call));
        engine::Application::isEditor = false;
        engine::Log::SetEnabled(true);
    }
}

}  // namespace
