// The mixer back-end on SDL's dummy driver: no card needed, nothing is heard, but the mixer runs
// its channels for real.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "audio/SdlAudioBackend.h"
#include "engine/AudioBank.h"
#include "game/sound/AudioContainer.h"

namespace {

engine::AudioItem Beep(float seconds, bool loop = false) {
    engine::AudioItem item;
    item.id = loop ? "hum" : "beep";
    item.category = "Sound";
    item.loop = loop;
    engine::AudioTone t;
    t.length = seconds;
    item.patch.Add(t);
    item.length = item.patch.Length();
    return item;
}

// Waits (real time, bounded) until the voice has ended.
bool EndsWithin(audio::SdlAudioBackend& b, int voice, int ms) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < deadline) {
        if (!b.IsPlaying(voice)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return !b.IsPlaying(voice);
}

}  // namespace

TEST(SdlAudioBackend, PlaysPausesAndStopsOnTheDummyDriver) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto b = audio::SdlAudioBackend::Open();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->IsDummy());
    EXPECT_NE(b->Name().find("dummy"), std::string::npos);

    engine::AudioItem hum = Beep(0.2f, true);
    int voice = b->Start(hum, 0.5f);
    ASSERT_NE(voice, 0);
    EXPECT_TRUE(b->IsPlaying(voice));
    b->SetPaused(voice, true);
    EXPECT_TRUE(b->IsPlaying(voice));  // paused still counts as playing
    b->SetPaused(voice, false);
    b->SetVolume(voice, 0.1f);
    b->Stop(voice, 0.f);
    EXPECT_FALSE(b->IsPlaying(voice));

    engine::AudioItem beep = Beep(0.05f);
    int once = b->Start(beep, 1.f);
    ASSERT_NE(once, 0);
    EXPECT_TRUE(EndsWithin(*b, once, 5000)) << "a one-shot clip never ended";
}

TEST(SdlAudioBackend, ManyVoicesAtOnceGetTheirOwnChannels) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto b = audio::SdlAudioBackend::Open();
    ASSERT_NE(b, nullptr);
    engine::AudioItem hum = Beep(0.2f, true);
    std::vector<int> voices;
    for (int i = 0; i < audio::SdlAudioBackend::kStartChannels + 10; ++i)
        voices.push_back(b->Start(hum, 0.2f));
    for (int v : voices) {
        ASSERT_NE(v, 0);
        EXPECT_TRUE(b->IsPlaying(v));
    }
    b->Stop(voices.front(), 0.f);
    EXPECT_FALSE(b->IsPlaying(voices.front()));
    EXPECT_TRUE(b->IsPlaying(voices.back()));
}

TEST(SdlAudioBackend, MissingDriverFallsBackToTheDummyOne) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto b = audio::SdlAudioBackend::Open();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->IsDummy());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST(SdlAudioBackend, TheSwitchToTheDummyDriverEndsBeforeTheFirstSound) {
    // The switch starts beside the bank's preload, or on the spot when a sound comes first;
    // either way the first sound plays, and a back-end closed mid-switch waits for it.
    for (const bool preload : {true, false}) {
        SCOPED_TRACE(preload ? "after a preload" : "without a preload");
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        auto b = audio::SdlAudioBackend::Open();
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->IsDummy());
        engine::AudioBank bank;
        bank.AddCategory("Sound", 1.f);
        ASSERT_TRUE(bank.AddItem(Beep(0.05f)));
        if (preload) b->Preload(bank);
        const int voice = b->Start(*bank.Find("beep"), 1.f);
        EXPECT_NE(voice, 0);
        EXPECT_NE(b->Name().find("dummy"), std::string::npos) << b->Name();
        EXPECT_TRUE(EndsWithin(*b, voice, 5000)) << "the clip never ended";
        auto closedMidSwitch = audio::SdlAudioBackend::Open();
        ASSERT_NE(closedMidSwitch, nullptr);
        closedMidSwitch->Preload(bank);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST(SdlAudioBackend, PreloadRendersInTheBackgroundAndEveryClipStillPlays) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The game's whole bank: the worker is still rendering when the first clips are asked for,
    // and when the back-end closes.
    std::shared_ptr<const engine::AudioBank> bank = game::AudioContainer::Bank();
    {
        auto b = audio::SdlAudioBackend::Open();
        ASSERT_NE(b, nullptr);
        b->Preload(*bank);
        int played = 0;
        for (const engine::AudioItem& item : bank->items()) {
            int voice = b->Start(item, 0.f);
            if (voice != 0) {
                ++played;
                b->Stop(voice, 0.f);
            }
        }
        EXPECT_EQ(played, static_cast<int>(bank->items().size()));
    }
    auto b = audio::SdlAudioBackend::Open();
    ASSERT_NE(b, nullptr);
    b->Preload(*bank);
    // Closed at once: the worker stops early and nothing leaks or hangs.
}
