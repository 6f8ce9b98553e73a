#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Input.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "game/data/ModelData.h"
#include "game/menu/ExitGameControllor.h"
#include "game/menu/HeroCarousel.h"
#include "game/menu/MainInterfaceControllor.h"
#include "game/menu/SettingControllor.h"
#include "game/services/PlatformSetting.h"
#include "game/sound/AudioManger.h"
#include "game/ui/PublicSceneObject.h"
#include "menu/MenuTestSupport.h"

using game::MainInterfaceControllor;
using game::SettingControllor;
using T = game::UISceneModuleType;

namespace {

class MainMenuTest : public menutest::MenuScene {
  protected:
    MainInterfaceControllor* menu() const { return MainInterfaceControllor::Instance; }
    engine::Node* Find(const char* name) const { return menu()->node()->FindDeep(name); }
    void Press(const char* name) {
        engine::Node* n = Find(name);
        ASSERT_NE(n, nullptr) << name;
        n->GetComponent<engine::UIButton>()->Click();
        game.Frames(2);
    }
    void PressKey(engine::KeyCode key) {
        engine::Input::PushKey(key, true);
        game.Frames();
        engine::Input::PushKey(key, false);
        game.Frames(15);
    }
};

TEST_F(MainMenuTest, EndlessOpensTheLockTipBelowTheUnlockLevelAndTheEndlessRaceAtIt) {
    profile().SetCurrentChallengeLevel(7);
    Boot();
    ASSERT_EQ(game::GlobalConst::UnlockWujinLevel(), 8);
    ASSERT_EQ(boxes()->curBoxType, T::MainInterface);
    Press("ClassicGameButton");
    EXPECT_EQ(boxes()->curBoxType, T::LockTip);
    EXPECT_EQ(game::GlobalConst::SceneName, game::SceneType::UIScene);

    boxes()->GetBox(T::LockTip)->Back();
    game.Frames(10);
    profile().SetCurrentChallengeLevel(8);
    Press("ClassicGameButton");
    EXPECT_EQ(profile().GetGameMode(), "WuJin");
    EXPECT_EQ(profile().GetSelectedModel(), menu()->FrontModelId());
    EXPECT_EQ(game::GlobalConst::SceneName, game::SceneType::GameScene);
    EXPECT_TRUE(game.Loading()->IsShowing());
}

TEST_F(MainMenuTest, AHeroNotOwnedOpensTheSummonBoxFromBothPlayButtons) {
    Boot();
    ASSERT_GE(menu()->modelCount, 2);
    menu()->SetModelIndex(1);  // the second hero: a fresh profile owns only the first
    ASSERT_EQ(menu()->modelLevel, 0);
    EXPECT_EQ(Find("CoinTypeBtnText")->GetComponent<engine::UILabel>()->text, "Buy");
    for (const char* button : {"LevelGameButton", "ClassicGameButton"}) {
        Press(button);
        EXPECT_EQ(boxes()->curBoxType, T::KestranZhaohuan) << button;
        boxes()->GetBox(T::KestranZhaohuan)->Back();
        game.Frames(10);
        EXPECT_EQ(boxes()->curBoxType, T::MainInterface);
    }
    // An owned hero goes to the level map, with level info aimed at the same hero.
    menu()->SetModelIndex(0);
    Press("LevelGameButton");
    EXPECT_EQ(boxes()->curBoxType, T::LevelSelect);
    EXPECT_EQ(info()->modelIndex, 0);
}

TEST_F(MainMenuTest, NameLevelAndTheDescriptionByLines) {
    EXPECT_EQ(MainInterfaceControllor::DescriptionLines("Fast|Tough|Loud"), "Fast\nTough\nLoud");
    EXPECT_EQ(MainInterfaceControllor::DescriptionLines("One line"), "One line");
    Boot();
    const int id = menu()->FrontModelId();
    const game::ModelData& models = game::ModelData::Instance();
    EXPECT_EQ(menu()->NameText->text, models.GetName(id) + " Lvl" + std::to_string(id % 100));
    const std::string desc = models.GetDesc(id);
    EXPECT_EQ(menu()->DescText->text, MainInterfaceControllor::DescriptionLines(desc));
    EXPECT_EQ(std::count(menu()->DescText->text.begin(), menu()->DescText->text.end(), '\n'),
              std::count(desc.begin(), desc.end(), '|'));
    EXPECT_EQ(Find("CoinTypeBtnText")->GetComponent<engine::UILabel>()->text, "Up");
}

TEST_F(MainMenuTest, RedDotsCountAndHideAtZero) {
    Boot();
    struct Case {
        int count;
        bool shown;
        const char* text;
    };
    for (const Case& c :
         {Case{100, true, "99+"}, Case{99, true, "99"}, Case{1, true, "1"}, Case{0, false, "0"}}) {
        menu()->SetTurnplateCount(c.count);
        EXPECT_EQ(menu()->TurnplateCountText->text, c.text);
        EXPECT_EQ(menu()->TurnplateCountText->node()->parent()->activeSelf(), c.shown) << c.count;
    }
    menu()->SetAchievementCount(100);
    EXPECT_EQ(menu()->AchievementCountText->text, "100");  // only the wheel's badge is capped
    menu()->SetTaskCount(-3);
    EXPECT_FALSE(menu()->TaskCountText->node()->parent()->activeSelf());
}

TEST_F(MainMenuTest, ButtonsOfMissingBoxesAreHiddenAndShowModuleOfOneChangesNothing) {
    Boot();
    for (const char* hidden :
         {"SignInButton", "TurnplateButton", "AchieveButton", "MissionButton", "ConversionButton",
          "ActivityButton", "ExchangeActivityButton", "SmashEggButton"})
        EXPECT_FALSE(Find(hidden)->activeSelf()) << hidden;
    for (const char* shown : {"SettingButton", "CharactersButton", "LevelGameButton", "ClassicGameButton"})
        EXPECT_TRUE(Find(shown)->activeInHierarchy()) << shown;
    // The shown ones close up from the left end of the row.
    EXPECT_FLOAT_EQ(Find("CharactersButton")->localPosition().x, 0.f);
    EXPECT_GT(Find("SettingButton")->localPosition().x, 0.f);
    EXPECT_LT(Find("SettingButton")->localPosition().x, 120.f);

    engine::LogCapture log;
    menu()->SmashEggOnClick();
    menu()->SignInOnclick();
    game.Frames(5);
    EXPECT_EQ(boxes()->curBoxType, T::MainInterface);
    EXPECT_EQ(log.Count("ShowModule: no box"), 2);
    // The menu still answers: Back opens the exit box.
    PressKey(engine::KeyCode::Escape);
    EXPECT_EQ(boxes()->curBoxType, T::ExitGame);
}

TEST_F(MainMenuTest, EscOpensTheExitBoxAndQuitSavesFirst) {
    Boot();
    game::PublicSceneObject* input = game::PublicSceneObject::Instance();
    // The keyboard starts on Race.
    ASSERT_TRUE(input->focusPoint.curFocusItem);
    EXPECT_EQ(input->focusPoint.curFocusItem->node()->name(), "LevelGameButton");
    PressKey(engine::KeyCode::Escape);
    EXPECT_EQ(boxes()->curBoxType, T::ExitGame);
    ASSERT_TRUE(input->focusPoint.curFocusItem);
    EXPECT_EQ(input->focusPoint.curFocusItem->node()->name(), "ExitSureBtn");
    PressKey(engine::KeyCode::Escape);
    EXPECT_EQ(boxes()->curBoxType, T::MainInterface);
    EXPECT_FALSE(engine::Application::quitRequested);

    PressKey(engine::KeyCode::Escape);
    profile().SetItemNum(menutest::Item::Coin, 4321);
    std::filesystem::remove(game.data.Data("PlayerData"));
    PressKey(engine::KeyCode::Return);  // on "Quit"
    EXPECT_TRUE(engine::Application::quitRequested);
    ASSERT_TRUE(std::filesystem::exists(game.data.Data("PlayerData")));
    game::PlayerData::ResetInstance();
    EXPECT_EQ(game::PlayerData::Instance().GetItemNum(menutest::Item::Coin), 4321);
}

TEST_F(MainMenuTest, TheMusicSliderNeverGoesBelowAThousandth) {
    Boot();
    Press("SettingButton");
    ASSERT_EQ(boxes()->curBoxType, T::Setting);
    SettingControllor* settings = SettingControllor::Instance;
    game::AudioManger* audio = game::AudioManger::Instance();
    settings->MusicVolumeBtDown();
    settings->MusicValueBar->SetValue(0.f);
    game.Frames();
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.001f);
    EXPECT_FLOAT_EQ(profile().GetMusicVolume(), 0.001f);
    settings->MusicValueBar->SetValue(0.6f);
    game.Frames();
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.6f);
    settings->MusicVolumeBtUp();
    settings->MusicValueBar->SetValue(0.2f);  // no longer dragged: nothing follows
    game.Frames();
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.6f);
    // The keyboard's steps, down to the floor.
    for (int i = 0; i < 4; ++i) settings->MusicStep(-1);
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.001f);
    // The sound goes all the way to 0 and is kept under "SoundVolume".
    settings->SoundVolumeBtDown();
    settings->SoundValueBar->SetValue(0.f);
    game.Frames();
    settings->SoundVolumeBtUp();
    EXPECT_FLOAT_EQ(audio->SoundVolume(), 0.f);
    EXPECT_FLOAT_EQ(profile().GetSoundVolume(), 0.f);
    // Closing keeps both in the profile file.
    PressKey(engine::KeyCode::Escape);
    EXPECT_EQ(boxes()->curBoxType, T::MainInterface);
    game::PlayerData::ResetInstance();
    EXPECT_FLOAT_EQ(game::PlayerData::Instance().GetMusicVolume(), 0.001f);
    EXPECT_FLOAT_EQ(game::PlayerData::Instance().GetSoundVolume(), 0.f);
}

TEST_F(MainMenuTest, AboutAndMoreGamesShowByTheBuildConfiguration) {
    Boot();
    game::PlatformSetting* platform = game::PlatformSetting::Instance();
    struct Case {
        bool more, about;
        float contentY, moreX, aboutX;
    };
    for (const Case& c : {Case{false, false, 0.f, 0.f, 0.f}, Case{true, false, 20.f, 0.f, 0.f},
                          Case{true, true, 20.f, 80.f, -80.f}}) {
        platform->showMoreGame = c.more;
        platform->showAboutInfo = c.about;
        boxes()->ShowModule(T::Setting);
        SettingControllor* s = SettingControllor::Instance;
        EXPECT_EQ(s->goMoreButton->activeSelf(), c.more);
        EXPECT_EQ(s->goAboutButton->activeSelf(), c.about);
        EXPECT_FLOAT_EQ(s->ContentTran->localPosition().y, c.contentY);
        EXPECT_FLOAT_EQ(s->BottomTran->localPosition().y, -200.f);
        if (c.more) {
            EXPECT_FLOAT_EQ(s->goMoreButton->localPosition().x, c.moreX);
        }
        if (c.about) {
            EXPECT_FLOAT_EQ(s->goAboutButton->localPosition().x, c.aboutX);
        }
        s->CloseOnClick();
        game.Frames(10);
    }
}

}  // namespace
