// The local level file: created with its header, read like a table, re-read on demand.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Files.h"
#include "engine/Log.h"
#include "game/data/SelfLocalGameLevelData.h"

namespace game {
namespace {

class SelfLocalGameLevelDataTest : public ::testing::Test {
  protected:
    // The previous data directory is saved before the switch so that TearDown can restore it for
    // other tests. The folder carries the test's name, and leftovers of an earlier run are deleted
    // first.
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("mr-local-level-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        previous_ = engine::Files::DataDirectory();
        engine::Files::SetDataDirectory(dir_.string());
        // Resolved after the switch, so that the path lies in the temporary directory.
        path_ = engine::Files::DataPath(SelfLocalGameLevelData::kFileName);
    }
    void TearDown() override {
        engine::Files::SetDataDirectory(previous_);
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path dir_;
    std::string previous_;
    std::string path_;
};

TEST_F(SelfLocalGameLevelDataTest, MissingFileIsCreatedWithTheHeaderOnly) {
    SelfLocalGameLevelData& data = SelfLocalGameLevelData::Instance();
    // The instance is shared by the tests in this process, so each test must call this to load
    // from its own directory.
    data.CheckAndInitData();
    // The "?" makes a file that cannot be read fail the comparison. The header is written without
    // a line end.
    EXPECT_EQ(engine::Files::ReadText(path_).value_or("?"),
              "Id,Note,Content,UseTime,CircleCount,OpponentList,GameLevelModel,SceneType,RoadModelName,"
              "RoadPointID");
    EXPECT_EQ(data.GetDataRow(), 0);
}

TEST_F(SelfLocalGameLevelDataTest, ReadsRowsSilentlyAndRereadsOnDemand) {
    std::string header(SelfLocalGameLevelData::kHeader);
    // Row 3 has an empty Content cell, a blank line follows it, and row 4 holds words where
    // UseTime and CircleCount need numbers.
    ASSERT_TRUE(engine::Files::WriteTextAtomic(
        path_, header + "\r\n3,quick test,,45,2,201|301,Rank,SceneSnowyPass,RoadSnow,3\r\n\r\n"
                        "4,bad numbers,1|2,soon,two,201,Rank,SceneSnowyPass,RoadSnow,3\r\n"));
    SelfLocalGameLevelData& data = SelfLocalGameLevelData::Instance();
    data.CheckAndInitData();
    EXPECT_EQ(data.GetDataRow(), 2);
    EXPECT_EQ(data.GetUseTime(3), 45);
    EXPECT_EQ(data.GetCircleCount(3), 2);
    EXPECT_EQ(data.GetNode(3), "quick test");
    // Row 3 can be read, yet IsIDExist denies it. Of the two rows, only row 4 has anything in
    // Content.
    EXPECT_FALSE(data.IsIDExist(3));
    EXPECT_TRUE(data.IsIDExist(4));
    EXPECT_EQ(data.GetStrOpponent(3), "201|301");
    EXPECT_EQ(data.GetGameLevelModel(3), "Rank");
    EXPECT_EQ(data.GetRoadPointID(3), "3");
    {
        engine::LogCapture log;
        // An absent row gives empty text and logs nothing, unlike the missing-key line of the
        // other tables.
        EXPECT_EQ(data.GetSceneType(9), "");
        EXPECT_TRUE(log.Lines().empty());
        EXPECT_EQ(data.GetUseTime(4), 0);
        EXPECT_EQ(data.GetCircleCount(4), 0);
        // Each unreadable number falls back to 0 with a line of its own, hence two.
        EXPECT_EQ(log.Count("not a whole number"), 2);
    }

    ASSERT_TRUE(engine::Files::WriteTextAtomic(path_, header + "\r\n3,edited,7,90,4,201,Rank,S,R,1\r\n"));
    // The second call replaces the loaded rows and does not merge them, so row 4 is gone
    // afterwards.
    data.CheckAndInitData();
    EXPECT_EQ(data.GetDataRow(), 1);
    EXPECT_EQ(data.GetUseTime(3), 90);
    EXPECT_EQ(data.GetNode(3), "edited");
    EXPECT_FALSE(data.IsIDExist(4));
}

}  // namespace
}  // namespace game
