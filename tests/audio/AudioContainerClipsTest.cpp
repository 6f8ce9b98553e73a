// The game's container rendered once: every id the sound manager can ask for is there, sounds,
// is its own clip, and the ladders climb.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "DominantFrequency.h"
#include "audio/AudioSynth.h"
#include "game/sound/AudioContainer.h"
#include "game/sound/AudioManger.h"

namespace {

struct Rendered {
    std::map<std::string, std::vector<float>> clips;
};

// Rendering the bank is the expensive part, so the whole program does it once.
const Rendered& Bank() {
    // A function-local static is filled on the first call and shared by the tests after it. The
    // unqualified Bank() is this function; the game's own bank is always written with its class
    // name.
    static const Rendered rendered = [] {
        Rendered r;
        for (const engine::AudioItem& item : game::AudioContainer::Bank()->items())
            r.clips[item.id] = audio::Synthesise(item.patch, item.loop);
        return r;
    }();
    return rendered;
}

// Lists the sound names, 15 Get steps, 6 GetPower steps, three voices in two forms and two music
// ids. The step ranges are written out by hand, so a longer ladder in the game must be added here
// too.
std::vector<std::string> RequestedIds() {
    std::vector<std::string> ids;
    for (int i = 0; i < game::AudioManger::SoundNameCount; ++i)
        ids.push_back(game::AudioManger::SoundNameText(static_cast<game::AudioManger::SoundName>(i)));
    for (int s = 0; s <= 14; ++s) ids.push_back("Get" + std::to_string(s));
    for (int s = 0; s <= 5; ++s) ids.push_back("GetPower" + std::to_string(s));
    for (const char* stem : {"Fly", "SecondJump", "Exert"})
        for (const char* form : {"Female", "Male"}) ids.push_back(std::string(stem) + form);
    ids.push_back("UIBackground");
    ids.push_back("GameBackground");
    return ids;
}

}  // namespace

TEST(AudioContainerClips, EveryRequestedIdHasAnItemInItsCategory) {
    const auto bank = game::AudioContainer::Bank();
    for (const std::string& id : RequestedIds()) {
        const engine::AudioItem* item = bank->Find(id);
        // ASSERT, since the item is dereferenced just below.
        ASSERT_NE(item, nullptr) << id;
        bool music = id == "UIBackground" || id == "GameBackground";
        EXPECT_EQ(item->category, music ? "Music" : "Sound") << id;
    }
    EXPECT_TRUE(bank->HasCategory("Music"));
    EXPECT_TRUE(bank->HasCategory("Sound"));
}

TEST(AudioContainerClips, EveryClipSoundsWithoutClippingForItsLength) {
    for (const engine::AudioItem& item : game::AudioContainer::Bank()->items()) {
        const std::vector<float>& s = Bank().clips.at(item.id);
        // What the null back-end believes about the length is what the device hears.
        EXPECT_EQ(s.size(), static_cast<size_t>(std::lround(item.length * audio::kSampleRate))) << item.id;
        float peak = 0.f;
        double energy = 0.0;
        for (float v : s) {
            // std::max(peak, NaN) keeps the old peak, so a NaN sample would slip through the peak
            // limits unnoticed.
            ASSERT_TRUE(std::isfinite(v)) << item.id;
            peak = std::max(peak, std::fabs(v));
            energy += static_cast<double>(v) * v;
        }
        // The floor of 1 avoids dividing zero by zero for an empty clip, which then has an rms of
        // 0 and fails the check below.
        double rms = std::sqrt(energy / static_cast<double>(std::max<size_t>(s.size(), 1)));
        // Full scale is 1, so the upper limit leaves a little headroom and the lower one catches
        // clips that are nearly silent.
        EXPECT_GE(peak, 0.1f) << item.id;
        EXPECT_LE(peak, 0.99f) << item.id << " clips";
        EXPECT_GT(rms, 0.01) << item.id;
        if (item.category == "Music") {
            EXPECT_TRUE(item.loop) << item.id;
            EXPECT_GE(item.length, 30.f) << item.id;
        } else {
            EXPECT_GE(item.length, 0.02f) << item.id;
            EXPECT_LE(item.length, 3.f) << item.id;
        }
    }
}

TEST(AudioContainerClips, NoTwoIdsShareSamplesExceptDeclaredAliases) {
    const auto bank = game::AudioContainer::Bank();
    // The whole sample vector is the key, so two clips collide only if they have the same length
    // and equal samples throughout.
    std::map<std::vector<float>, std::string> owner;
    std::set<std::string> aliases;
    for (const engine::AudioItem& item : bank->items()) {
        // Aliases are meant to equal their target, so they are compared with it and skipped before
        // the emplace, which would report them as duplicates.
        if (!item.aliasOf.empty()) {
            aliases.insert(item.id);
            EXPECT_EQ(Bank().clips.at(item.id), Bank().clips.at(item.aliasOf)) << item.id;
            continue;
        }
        // When the samples are already there, emplace inserts nothing and returns the existing
        // entry, whose value names the twin.
        auto [it, fresh] = owner.emplace(Bank().clips.at(item.id), item.id);
        EXPECT_TRUE(fresh) << item.id << " sounds exactly like " << it->second;
    }
    // The members only ever stopped by their plain names share the first step or the male form.
    EXPECT_EQ(aliases, (std::set<std::string>{"Get", "GetPower", "Fly", "SecondJump", "Exert"}));
}

TEST(AudioContainerClips, LadderStepsRiseInPitch) {
    struct Ladder {
        std::string prefix;
        int steps;
    };
    for (const Ladder& ladder : {Ladder{"Get", 15}, Ladder{"GetPower", 6}}) {
        double previous = 0.0;
        for (int s = 0; s < ladder.steps; ++s) {
            std::string id = ladder.prefix + std::to_string(s);
            double hz = audiotest::DominantFrequency(Bank().clips.at(id), audio::kSampleRate);
            // Step 0 is compared with 0, so it only needs a frequency above zero. After that each
            // step must be more than 3% higher: following 500 Hz, the next has to exceed 515. A
            // semitone is about 6%, so even steps that small pass.
            EXPECT_GT(hz, previous * 1.03) << id << " is not higher than the step before";
            previous = hz;
        }
    }
}

TEST(AudioContainerClips, CountdownBeepIsLowerThanGo) {
    double beep = audiotest::DominantFrequency(Bank().clips.at("CountDown"), audio::kSampleRate);
    double go = audiotest::DominantFrequency(Bank().clips.at("StartGo"), audio::kSampleRate);
    EXPECT_NEAR(beep, 880.0, 10.0);
    // With the beep between 870 and 890 Hz, the go signal has to lie above roughly 1320 Hz.
    EXPECT_GT(go, beep * 1.5);
}
