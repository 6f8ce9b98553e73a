/*
 * Checks how a device identifier is chosen from candidate files, or made at random and stored when
 * no candidate serves, and how FileTool sets files aside and reads them. Both work on files in a
 * temporary directory that each test creates first.
 */
#include <gtest/gtest.h>

#include <string>

#include "ProfileTestSupport.h"
#include "engine/Files.h"
#include "engine/Settings.h"
#include "game/profile/DeviceIdentifier.h"
#include "game/profile/FileTool.h"

using game::DeviceIdentifier;

TEST(DeviceIdentifier, TheMachineIdentifierWinsWhenPresent) {
    profiletest::TempDataDir dir;
    engine::Files::WriteTextAtomic(dir.Data("short-id"), "abc\n");
    engine::Files::WriteTextAtomic(dir.Data("machine-id"), "  0f1e2d3c4b5a69788796a5b4c3d2e1f0\n");
    // Candidates are tried in the order given: the absent file and the three-character one are
    // passed over, and the spaces and line end around the third are trimmed.
    EXPECT_EQ(DeviceIdentifier::Get({dir.Data("absent"), dir.Data("short-id"), dir.Data("machine-id")}),
              "0f1e2d3c4b5a69788796a5b4c3d2e1f0");
}

TEST(DeviceIdentifier, WithoutOneARandomIdentifierIsMadeOnceAndKept) {
    profiletest::TempDataDir dir;
    std::string first = DeviceIdentifier::Get({dir.Data("absent")});
    EXPECT_GE(first.size(), 8u);
    EXPECT_EQ(engine::Settings::GetString(DeviceIdentifier::kSetting), first);
    // After the reload the identifier has to come from the stored settings; a newly made random
    // one would differ from the first.
    engine::Settings::Reload();
    EXPECT_EQ(DeviceIdentifier::Get({dir.Data("absent")}), first);
}

TEST(FileTool, MoveAsideTakesTheFirstFreeName) {
    profiletest::TempDataDir dir;
    for (const char* text : {"one", "two", "three"}) {
        // MoveAside leaves no "Store" behind, so each round creates it again. Later copies get .1
        // and .2, and no earlier copy is overwritten.
        ASSERT_TRUE(game::FileTool::createORwriteFile("Store", text));
        EXPECT_TRUE(game::FileTool::MoveAside("Store", ".bad"));
    }
    EXPECT_EQ(game::FileTool::ReadFile("Store.bad", false), "one");
    EXPECT_EQ(game::FileTool::ReadFile("Store.bad.1", false), "two");
    EXPECT_EQ(game::FileTool::ReadFile("Store.bad.2", false), "three");
    EXPECT_FALSE(game::FileTool::IsFileExists("Store"));
    ASSERT_TRUE(game::FileTool::createORwriteFile("Lines", "first\r\nsecond\n"));
    // With true as second argument only the first line is returned, without its carriage return.
    EXPECT_EQ(game::FileTool::ReadFile("Lines", true), "first");
    EXPECT_FALSE(game::FileTool::ReadFile("Nothing", true));
}
