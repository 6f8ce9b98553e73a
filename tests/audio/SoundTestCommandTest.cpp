/*
 * Runs audio::RunSoundTest over a bank of two 0.1-second tones and checks its return code and the
 * files it leaves: 0 once clips are written, 2 for an id the bank lacks, 1 when only the dummy
 * audio driver is there. The WAV files go to a temporary directory named after the process id, so
 * parallel runs do not share one.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "audio/SoundTest.h"
#include "engine/AudioBank.h"

namespace fs = std::filesystem;

namespace {

engine::AudioBank SmallBank() {
    engine::AudioBank bank;
    bank.AddCategory("Sound", 1.f);
    for (const char* id : {"one", "two"}) {
        engine::AudioItem item;
        item.id = id;
        item.category = "Sound";
        engine::AudioTone t;
        t.length = 0.1f;
        item.patch.Add(t);
        bank.AddItem(item);
    }
    return bank;
}

}  // namespace

TEST(SoundTestCommand, WritesOneOrEveryClipAsWav) {
    fs::path dir = fs::temp_directory_path() / ("mr-wav-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    engine::AudioBank bank = SmallBank();
    EXPECT_EQ(audio::RunSoundTest(bank, "two", dir.string()), 0);
    // Has to be checked before the second run, which writes one.wav as well.
    EXPECT_FALSE(fs::exists(dir / "one.wav"));
    ASSERT_TRUE(fs::exists(dir / "two.wav"));
    // A 44-byte WAV header plus 0.1 s at 44100 Hz: 4410 mono samples of 2 bytes, 8864 bytes in
    // all.
    EXPECT_EQ(fs::file_size(dir / "two.wav"), 44u + 2u * 4410u);
    EXPECT_EQ(audio::RunSoundTest(bank, "", dir.string()), 0);
    EXPECT_TRUE(fs::exists(dir / "one.wav"));
    fs::remove_all(dir);
}

TEST(SoundTestCommand, UnknownIdIsRefused) {
    engine::AudioBank bank = SmallBank();
    EXPECT_EQ(audio::RunSoundTest(bank, "three", "/nonexistent-dir-never-made"), 2);
    EXPECT_FALSE(fs::exists("/nonexistent-dir-never-made"));
}

TEST(SoundTestCommand, WithoutASoundDeviceNothingIsPlayedForNothing) {
    // SDL's silent stand-in is all there is: the test says so and ends at once.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::AudioBank bank = SmallBank();
    EXPECT_EQ(audio::RunSoundTest(bank, "", ""), 1);
    unsetenv("SDL_AUDIODRIVER");
}
