// The sound manager's rules on the null back-end: ladders, the copy cap, voice forms, the drift
// guard, pausing, switches and volumes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/AudioBackend.h"
#include "engine/AudioController.h"
#include "engine/AudioNullBackend.h"
#include "engine/AudioObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/profile/PlayerData.h"
#include "game/sound/AudioManger.h"

using game::AudioManger;
using game::JsonValue;
using game::PlayerData;
using Sound = game::AudioManger::SoundName;
using Music = game::AudioManger::MusicName;

namespace {

// Runs each test against a null back-end, a profile with both switches on and full volumes, and a
// fresh world. The manager is fetched last because the profile, back-end, world and clock it works
// with must already be in place.
class AudioMangerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto null = std::make_unique<engine::AudioNullBackend>();
        // The raw pointer is taken before the move, since Install receives the ownership; the
        // volume test reads voice volumes through it.
        backend = null.get();
        engine::AudioBackend::Install(std::move(null));
        JsonValue profile = JsonValue::MakeObject();
        profile.Set("SoundState", true);
        profile.Set("MusicState", true);
        profile.Set("SelectedModel", 101);
        profile.Set("SoundVolume", 1.f);
        profile.Set("MusicVolume", 1.f);
        PlayerData::ResetInstance(std::make_unique<PlayerData>(profile, JsonValue::MakeObject()));
        // Dropping the old world first matters because a plain assignment would build the new
        // world while the old one still existed.
        world.reset();
        world = std::make_unique<engine::World>();
        // The clock is global and keeps the value an earlier test left, so it is set back to 1
        // here.
        engine::Time::time = 1.f;
        audio = AudioManger::Instance();
        ASSERT_NE(audio, nullptr);
        toolkit = AudioManger::AudioPool->GetComponent<engine::AudioController>();
        ASSERT_NE(toolkit, nullptr);
    }
    void TearDown() override {
        // The world goes first, while the profile and the back-end are still installed.
        world.reset();
        PlayerData::ResetInstance();
        engine::AudioBackend::Shutdown();
    }

    // The ids of the objects that `action` starts.
    std::vector<std::string> Started(const std::function<void()>& action) {
        // Finds new sounds by comparing object pointers before and after the action, so another
        // copy of an id that is already playing still counts as started. A sound that starts and
        // ends inside the action is not seen.
        auto before = toolkit->GetPlayingAudioObjects();
        std::set<engine::AudioObject*> old(before.begin(), before.end());
        action();
        std::vector<std::string> ids;
        for (engine::AudioObject* o : toolkit->GetPlayingAudioObjects())
            if (!old.count(o)) ids.push_back(o->id());
        return ids;
    }
    // The id one request starts at game second `t` ("" when it starts nothing).
    std::string PlayAt(float t, Sound name) {
        // The clock is set, not advanced, and the world is not stepped, so the time value is all
        // that changes between two requests.
        engine::Time::time = t;
        auto ids = Started([&] { audio->PlaySound(name); });
        EXPECT_LE(ids.size(), 1u);
        return ids.empty() ? "" : ids.front();
    }
    // Gives the first match in the toolkit's list when several copies play, and null when none
    // does.
    engine::AudioObject* Playing(const std::string& id) {
        for (engine::AudioObject* o : toolkit->GetPlayingAudioObjects())
            if (o->id() == id) return o;
        return nullptr;
    }
    void SetSelectedModel(int id) { PlayerData::Instance().SetSelectedModel(id); }

    std::unique_ptr<engine::World> world;
    // These three pointers own nothing. The toolkit sits on the pool node and goes with the world,
    // so after world.reset() the pointers into it must be fetched again before use.
    engine::AudioNullBackend* backend = nullptr;
    AudioManger* audio = nullptr;
    engine::AudioController* toolkit = nullptr;
};

using Timeline = std::vector<std::pair<float, std::string>>;

}  // namespace

// Destroying the scene's nodes must spare the container because it is persistent; the same manager
// pointer afterwards shows that it was kept and not rebuilt.
TEST_F(AudioMangerTest, InstanceIsOneContainerThatSurvivesSceneChanges) {
    EXPECT_EQ(AudioManger::Instance(), audio);
    ASSERT_NE(AudioManger::AudioPool, nullptr);
    EXPECT_EQ(AudioManger::AudioPool->name(), "AudioContainer");
    EXPECT_TRUE(AudioManger::AudioPool->persistent());
    EXPECT_TRUE(AudioManger::AudioPool->activeInHierarchy());
    world->DestroySceneNodes();
    EXPECT_EQ(AudioManger::Instance(), audio);
}

TEST_F(AudioMangerTest, CoinLadderFollowsThePickupTiming) {
    struct Case {
        const char* what;
        Timeline timeline;
    };
    Timeline quick;
    // Pickup i comes at 1 + 0.2 * i seconds: Get0 at 1.0, Get14 at 3.8, and the last two, at 4.0
    // and 4.2, repeat Get14.
    for (int i = 0; i < 17; ++i) quick.push_back({1.f + 0.2f * i, "Get" + std::to_string(std::min(i, 14))});
    // In the second timeline 2.0 comes 0.75 s after 1.25 and starts over. The pickup at 9.0 still
    // gives Get1 despite a gap of 7 s, because after a restart the timing begins again with the
    // next pickup. The gap from 9.25 to 9.75 is exactly 0.5 s, which pins the limit as a restart.
    const std::vector<Case> cases = {
        {"quick pickups climb to step 14 and stay there", quick},
        {"a pause of 0.5 s or more starts over; the clock waits for the next pickup",
         {{1.f, "Get0"},
          {1.25f, "Get1"},
          {2.f, "Get0"},
          {9.f, "Get1"},
          {9.25f, "Get2"},
          {9.75f, "Get0"},
          {10.f, "Get1"}}},
        {"two pickups in one frame give one sound",
         {{1.f, "Get0"}, {1.25f, "Get1"}, {1.25f, ""}, {1.5f, "Get2"}}},
        {"even the first two of a run", {{1.f, "Get0"}, {1.f, ""}, {1.25f, "Get1"}}},
    };
    for (const Case& c : cases) {
        // Each timeline starts from a fresh run.
        TearDown();
        // Builds a new manager, which puts the ladder back at step 0, and replaces the pointers
        // that TearDown left dangling.
        SetUp();
        for (const auto& [t, id] : c.timeline) EXPECT_EQ(PlayAt(t, Sound::Get), id) << c.what << " at " << t;
    }
}

TEST_F(AudioMangerTest, PowerLadderStopsAtStepFiveAndRunsApartFromCoins) {
    // Eight pickups run from 1.0 to 2.4 s; step 5 is reached at 2.0 and the last two repeat it.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(PlayAt(1.f + 0.2f * i, Sound::GetPower), "GetPower" + std::to_string(std::min(i, 5)));
    // The coin run begins at Get0 although the power run stands at step 5. At 2.7 the power gap is
    // 0.3 s, so its run goes on, and the coin in between has not disturbed it. A step or clock
    // shared by the two would fail here.
    EXPECT_EQ(PlayAt(2.6f, Sound::Get), "Get0");
    EXPECT_EQ(PlayAt(2.7f, Sound::GetPower), "GetPower5");
    EXPECT_EQ(PlayAt(2.8f, Sound::Get), "Get1");
}

TEST_F(AudioMangerTest, AtMostThreeCopiesOfOneIdPlayAtOnce) {
    std::vector<std::string> ids;
    // All four requests fall on the same second. The first three start, so the rule of one coin
    // sound per frame does not apply to this id, and the fourth meets the cap.
    for (int i = 0; i < 4; ++i) ids.push_back(PlayAt(1.f, Sound::Bang));
    EXPECT_EQ(ids, (std::vector<std::string>{"Bang", "Bang", "Bang", ""}));
    // The cap counts by id, so three playing copies of Bang do not hold back Jump.
    EXPECT_EQ(PlayAt(1.f, Sound::Jump), "Jump");
    // Moving the clock just past the clip's length frees the places; no world step is needed for
    // finished copies to stop counting.
    float bangLength = toolkit->bank().Find("Bang")->length;
    EXPECT_EQ(PlayAt(1.f + bangLength + 0.01f, Sound::Bang), "Bang");
}

TEST_F(AudioMangerTest, VoiceFormFollowsTheSelectedModel) {
    struct Case {
        int model;
        const char* form;
    };
    // The female form covers 500 to 599 inclusive; 499 and 600 sit just outside and give the male
    // form.
    for (Case c : {Case{503, "Female"}, Case{500, "Female"}, Case{599, "Female"}, Case{499, "Male"},
                   Case{600, "Male"}, Case{101, "Male"}}) {
        SetSelectedModel(c.model);
        float t = 1.f;
        for (auto [member, stem] : {std::pair{Sound::Fly, "Fly"}, std::pair{Sound::SecondJump, "SecondJump"},
                                    std::pair{Sound::Exert, "Exert"}}) {
            EXPECT_EQ(PlayAt(t, member), std::string(stem) + c.form) << c.model;
        }
        // Ends this model's sounds before the next case, since the clock stays at 1 and copies of
        // one id would otherwise pile up towards the cap of three.
        toolkit->StopAll(0.f);
    }
}

TEST_F(AudioMangerTest, DriftSoundStartsOnceAndStaysSilentAfterAPlainStop) {
    audio->PlayDriftSound(Sound::Drifting);
    audio->PlayDriftSound(Sound::Drifting);
    EXPECT_EQ(toolkit->CountPlaying("Drifting"), 1);
    // A plain stop ends the sound but leaves the guard set, so the next drift request stays
    // silent.
    audio->StopSound(Sound::Drifting);
    EXPECT_EQ(toolkit->CountPlaying("Drifting"), 0);
    audio->PlayDriftSound(Sound::Drifting);
    EXPECT_EQ(toolkit->CountPlaying("Drifting"), 0);
    // Nothing is playing at this point, yet the call still clears the guard, and the request after
    // it is heard.
    audio->StopDriftSound(Sound::Drifting);
    audio->PlayDriftSound(Sound::Drifting);
    EXPECT_EQ(toolkit->CountPlaying("Drifting"), 1);
    EXPECT_TRUE(audio->isPlayDriftSound);
}

TEST_F(AudioMangerTest, PausingSoundLeavesTheMusicAlone) {
    audio->PlayMusic(Music::GameBackground);
    audio->PlaySound(Sound::Engine_Middle);
    engine::AudioObject* music = toolkit->currentMusic();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->id(), "GameBackground");
    engine::AudioObject* engineHum = Playing("Engine_Middle");
    ASSERT_NE(engineHum, nullptr);

    // Sound and music are paused and resumed in overlapping order, so that each call is checked
    // while the other group is in the opposite state.
    audio->PauseSound();
    EXPECT_TRUE(engineHum->IsPaused());
    EXPECT_FALSE(music->IsPaused());
    audio->PauseMusic();
    EXPECT_TRUE(music->IsPaused());
    audio->UnPauseSound();
    EXPECT_FALSE(engineHum->IsPaused());
    EXPECT_TRUE(music->IsPaused());
    audio->UnPauseMusic();
    EXPECT_FALSE(music->IsPaused());
}

TEST_F(AudioMangerTest, UnPauseMusicNeedsTheToolkitsPausedState) {
    audio->PlayMusic(Music::UIBackground);
    engine::AudioObject* music = toolkit->currentMusic();
    // UnPauseMusic goes by the toolkit's own paused state. Pausing the object directly does not
    // set that state, so the call below leaves the music paused.
    music->Pause();  // paused behind the toolkit's back
    audio->UnPauseMusic();
    EXPECT_TRUE(music->IsPaused());
}

TEST_F(AudioMangerTest, NewMusicReplacesTheOldAndStopAllEndsEverything) {
    audio->PlayMusic(Music::UIBackground);
    audio->PlayMusic(Music::GameBackground);
    // The old track is gone from the count straight away, with no clock change or world step.
    EXPECT_EQ(toolkit->CountPlaying("UIBackground"), 0);
    EXPECT_EQ(toolkit->currentMusic()->id(), "GameBackground");
    audio->PlaySound(Sound::Shield);
    audio->StopAll();
    EXPECT_EQ(toolkit->currentMusic(), nullptr);
    EXPECT_TRUE(toolkit->GetPlayingAudioObjects().empty());
    audio->StopMusic();  // nothing left to stop
}

TEST_F(AudioMangerTest, VolumesReachPlayingObjectsAndTheProfile) {
    audio->PlayMusic(Music::GameBackground);
    audio->PlaySound(Sound::Bang);
    engine::AudioObject* bang = Playing("Bang");
    engine::AudioObject* music = toolkit->currentMusic();
    // A music voice plays at the music volume times the item's own volume from the bank, so the
    // expected value further down is 0.6 times this one.
    const float musicItem = toolkit->bank().Find("GameBackground")->volume;
    const float musicBefore = backend->VoiceVolume(music->voice());

    audio->SetSoundVolume(0.3f);
    EXPECT_FLOAT_EQ(audio->SoundVolume(), 0.3f);
    EXPECT_FLOAT_EQ(backend->VoiceVolume(bang->voice()), 0.3f);
    EXPECT_FLOAT_EQ(backend->VoiceVolume(music->voice()), musicBefore);
    EXPECT_FLOAT_EQ(PlayerData::Instance().GetSoundVolume(), 0.3f);

    audio->SetMusicVolume(0.6f);
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.6f);
    EXPECT_FLOAT_EQ(backend->VoiceVolume(music->voice()), 0.6f * musicItem);
    EXPECT_FLOAT_EQ(PlayerData::Instance().GetMusicVolume(), 0.6f);
}

TEST_F(AudioMangerTest, HostMessageSwitchesBothVolumes) {
    engine::LogCapture log;
    EXPECT_TRUE(audio->SetGameMusicEnable("False"));
    EXPECT_TRUE(log.Contains("GameMusicEnable: False"));
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.f);
    EXPECT_FLOAT_EQ(audio->SoundVolume(), 0.f);
    EXPECT_FLOAT_EQ(PlayerData::Instance().GetMusicVolume(), 0.f);
    EXPECT_FLOAT_EQ(PlayerData::Instance().GetSoundVolume(), 0.f);

    EXPECT_TRUE(audio->SetGameMusicEnable("TRUE"));
    EXPECT_TRUE(log.Contains("GameMusicEnable: True"));
    EXPECT_FLOAT_EQ(audio->SoundVolume(), 1.f);
    EXPECT_FLOAT_EQ(PlayerData::Instance().GetMusicVolume(), 1.f);

    // An unknown word returns false, changes no volume and writes no log line, which is why the
    // count below stays at 2.
    EXPECT_FALSE(audio->SetGameMusicEnable("yes"));
    EXPECT_FLOAT_EQ(audio->SoundVolume(), 1.f);
    EXPECT_EQ(log.Count("GameMusicEnable: "), 2);
}

TEST_F(AudioMangerTest, StoredVolumesHoldFromTheStart) {
    struct Case {
        float music, sound;
        float wantMusic, wantSound;
    };
    // Out of range is clamped.
    for (const Case& c :
         {Case{0.25f, 0.5f, 0.25f, 0.5f}, Case{0.f, 1.f, 0.f, 1.f}, Case{3.f, -1.f, 1.f, 0.f}}) {
        // The manager has to be built anew for each case, because the test is about volumes taken
        // from the profile without a setter call. The pool pointer must be null once the world is
        // gone, or Instance() could hand back the old manager.
        world.reset();
        ASSERT_EQ(AudioManger::AudioPool, nullptr);
        JsonValue profile = JsonValue::MakeObject();
        profile.Set("MusicVolume", c.music);
        profile.Set("SoundVolume", c.sound);
        PlayerData::ResetInstance(std::make_unique<PlayerData>(profile, JsonValue::MakeObject()));
        world = std::make_unique<engine::World>();
        audio = AudioManger::Instance();
        ASSERT_NE(audio, nullptr);
        EXPECT_FLOAT_EQ(audio->MusicVolume(), c.wantMusic);
        EXPECT_FLOAT_EQ(audio->SoundVolume(), c.wantSound);
    }
    // The toolkit fetched in SetUp went with the first world.
    toolkit = AudioManger::AudioPool->GetComponent<engine::AudioController>();
}

TEST_F(AudioMangerTest, HostMessageIgnoresBlanksAroundTheWord) {
    EXPECT_TRUE(audio->SetGameMusicEnable(" false "));
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.f);
    EXPECT_FLOAT_EQ(audio->SoundVolume(), 0.f);
    EXPECT_TRUE(audio->SetGameMusicEnable("\tTrue\n"));
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 1.f);
    // Blanks are dropped at the ends, tabs and line breaks included, but one inside the word makes
    // it unknown.
    EXPECT_FALSE(audio->SetGameMusicEnable("tr ue"));
}

TEST_F(AudioMangerTest, UnknownNameLogsAnErrorAndPlaysNothing) {
    engine::LogCapture log;
    // Names are matched by case: Bang exists, bang does not.
    auto ids = Started([&] { EXPECT_FALSE(audio->PlaySoundByName("bang")); });
    EXPECT_TRUE(ids.empty());
    bool error = std::any_of(log.Lines().begin(), log.Lines().end(), [](const engine::LogCapture::Line& l) {
        return l.level == engine::LogLevel::Error && l.text.find("\"bang\"") != std::string::npos;
    });
    EXPECT_TRUE(error);
    EXPECT_EQ(Started([&] { EXPECT_TRUE(audio->PlaySoundByName("KestranOrvane")); }),
              (std::vector<std::string>{"KestranOrvane"}));
}

TEST_F(AudioMangerTest, SwitchesOffSilencePlaysAndSoundStops) {
    audio->PlaySound(Sound::Shield);
    audio->PlayMusic(Music::UIBackground);
    PlayerData::Instance().SetSoundState(false);
    PlayerData::Instance().SetMusicState(false);
    EXPECT_EQ(PlayAt(1.f, Sound::Bang), "");
    // With the sound switch off a stop request is ignored too, so the Shield started earlier keeps
    // playing. Music differs: new music is refused, but StopMusic below still works.
    audio->StopSound(Sound::Shield);
    EXPECT_EQ(toolkit->CountPlaying("Shield"), 1);
    audio->PlayMusic(Music::GameBackground);
    EXPECT_EQ(toolkit->currentMusic()->id(), "UIBackground");
    audio->StopMusic();
    EXPECT_EQ(toolkit->currentMusic(), nullptr);
}

TEST_F(AudioMangerTest, EveryMemberAndMusicHasSomethingToPlay) {
    // Walks the enum by number, which relies on its values running from 0 to SoundNameCount - 1
    // without gaps. Each member must start exactly one object, and its text must parse back to the
    // same member.
    for (int i = 0; i < AudioManger::SoundNameCount; ++i) {
        auto member = static_cast<Sound>(i);
        auto ids = Started([&] { audio->PlaySound(member); });
        EXPECT_EQ(ids.size(), 1u) << AudioManger::SoundNameText(member);
        AudioManger::SoundName parsed;
        ASSERT_TRUE(AudioManger::ParseSoundName(AudioManger::SoundNameText(member), &parsed));
        EXPECT_EQ(parsed, member);
        // Moves on a second so that no request shares its moment with the one before.
        engine::Time::time += 1.f;
    }
    for (Music m : {Music::UIBackground, Music::GameBackground}) {
        audio->PlayMusic(m);
        ASSERT_NE(toolkit->currentMusic(), nullptr);
        EXPECT_EQ(toolkit->currentMusic()->id(), AudioManger::MusicNameText(m));
    }
}

TEST_F(AudioMangerTest, VoiceSetPrefixByModelType) {
    struct Case {
        int type;
        const char* prefix;
    };
    for (Case c :
         {Case{1, "WuKong"}, Case{2, "BaJie"}, Case{3, "BaiGu"}, Case{4, ""}, Case{0, ""}, Case{-1, ""}})
        EXPECT_EQ(AudioManger::GetKestManName(c.type), c.prefix) << c.type;
    // Without an argument the type is worked out from the selected model; 205 gives the prefix of
    // type 2.
    SetSelectedModel(205);
    EXPECT_EQ(AudioManger::GetKestManName(), "BaJie");
}
