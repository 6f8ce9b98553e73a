// The prize-exchange store: kept like the profile (enciphered file, template on first run), its
// prizes read and written back, and the server side switched off.
#include <gtest/gtest.h>

#include <string>

#include "engine/Files.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "game/profile/CipherJsonFile.h"
#include "game/services/ExchangeActivityData.h"
#include "profile/ProfileTestSupport.h"

using game::ExchangeActivityData;

namespace {

class ExchangeActivityDataTest : public ::testing::Test {
  protected:
    // The store is a singleton, so it is dropped before and after a test; a store left by an
    // earlier test would answer from memory. `dir` is a member: it is built before SetUp and
    // destroyed after TearDown, by which time the store has been dropped.
    void SetUp() override { ExchangeActivityData::ResetInstance(); }
    void TearDown() override { ExchangeActivityData::ResetInstance(); }
    profiletest::TempDataDir dir;
};

}  // namespace

TEST_F(ExchangeActivityDataTest, FirstRunCopiesTheTemplateAndChangesSurviveARestart) {
    ExchangeActivityData& store = ExchangeActivityData::Instance();
    auto items = store.GetItemList();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].awardId, 1);
    EXPECT_EQ(items[0].price, 10);
    EXPECT_EQ(items[0].award, "1*500");
    EXPECT_FALSE(items[0].isTrueGift);
    EXPECT_TRUE(items[3].isTrueGift);
    EXPECT_EQ(store.GetTimeString(), "Open all season");

    // A copy: items[3] keeps the old count and serves as the baseline after the restart.
    ExchangeActivityData::DataStruct claimed = items[3];
    claimed.rest -= 1;
    claimed.isGet = true;
    ASSERT_TRUE(store.SetItemData(claimed));
    ASSERT_TRUE(store.SaveData());
    // Stored enciphered, like the profile.
    auto file = engine::Files::ReadText(dir.Data("ExchangeActivityData"));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->find("Phone credit"), std::string::npos);

    // Drops the store in memory, so the next Instance() has to take the claimed prize from what
    // SaveData wrote.
    ExchangeActivityData::ResetInstance();
    auto again = ExchangeActivityData::Instance().GetItemList();
    ASSERT_EQ(again.size(), 4u);
    EXPECT_EQ(again[3].rest, items[3].rest - 1);
    EXPECT_TRUE(again[3].isGet);
    // Section names count from 1, so list index 3 is Item4; the flag is kept as the text True.
    EXPECT_EQ(ExchangeActivityData::Instance().GetProperty("Item4", "IsGet").ToText(), "True");
}

TEST_F(ExchangeActivityDataTest, BadPrizeTextReadsAsZeroAndAnUnknownPrizeIsNotWritten) {
    ExchangeActivityData& store = ExchangeActivityData::Instance();
    // Item2 is items[1]. Unreadable text costs that one field: the price reads 0 and the list
    // still has four prizes.
    store.SetProperty("Item2", "Price", game::JsonValue("fifteen"));
    engine::LogCapture log;
    auto items = store.GetItemList();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[1].price, 0);
    EXPECT_TRUE(log.Contains("Item2/Price \"fifteen\" is not a whole number; reading 0"));

    ExchangeActivityData::DataStruct unknown;
    // SetItemData finds the prize by award id; 99 matches none, so it returns false and logs.
    unknown.awardId = 99;
    EXPECT_FALSE(store.SetItemData(unknown));
    EXPECT_TRUE(log.Contains("no prize has the award id 99"));
}

TEST_F(ExchangeActivityDataTest, TheServerSideIsSwitchedOff) {
    ExchangeActivityData& store = ExchangeActivityData::Instance();
    engine::LogCapture log;
    store.InitFromServer();
    EXPECT_TRUE(log.Contains("Disable InitFromServer"));
    EXPECT_FALSE(store.GetActivityEnable());
    EXPECT_EQ(store.GetUrl(ExchangeActivityData::UrlType::PostAwardInfoUrl), "");
    EXPECT_EQ(store.GetServerProbability(0), 0);
    EXPECT_EQ(store.GetProbability(), 0.f);

    // A claimed prize is answered locally: nothing goes on the wire.
    store.bSaveAwardSuccessful = true;
    store.SendAwardInfo(4);
    EXPECT_EQ(engine::Http::PendingCount(), 0);
    EXPECT_FALSE(store.bSaveAwardSuccessful);
    // The JSON is still built for the prize even though no request is queued.
    EXPECT_NE(store.awardInfoJson.find("\"AwardID\":4"), std::string::npos);
    EXPECT_NE(store.awardInfoJson.find("\"IMEI\""), std::string::npos);
}
