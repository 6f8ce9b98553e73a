// The toolkit's bookkeeping on the null back-end: objects play for their clip's length on the game
// clock, stop, pause, follow their category's volume, and leave with their node.
#include <gtest/gtest.h>

#include <memory>

#include "engine/AudioBackend.h"
#include "engine/AudioController.h"
#include "engine/AudioNullBackend.h"
#include "engine/AudioObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;

namespace {

// The patch holds a single tone, whose length in seconds becomes the length of the clip.
AudioItem Item(const std::string& id, const std::string& category, float seconds, bool loop = false) {
    AudioItem item;
    item.id = id;
    item.category = category;
    item.loop = loop;
    AudioTone t;
    t.length = seconds;
    item.patch.Add(t);
    return item;
}

// The volumes differ on purpose, 0.5 for Music, 1 for Sound and 0.5 for "boom", so a factor left
// out of the product shows up in the volume test.
std::shared_ptr<const AudioBank> TestBank() {
    auto bank = std::make_shared<AudioBank>();
    bank->AddCategory("Music", 0.5f);
    bank->AddCategory("Sound", 1.f);
    bank->AddItem(Item("beep", "Sound", 0.5f));
    AudioItem quiet = Item("boom", "Sound", 2.f);
    quiet.volume = 0.5f;
    bank->AddItem(quiet);
    bank->AddItem(Item("menu", "Music", 30.f, true));
    bank->AddItem(Item("race", "Music", 30.f, true));
    return bank;
}

class AudioControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto null = std::make_unique<AudioNullBackend>();
        // The raw pointer is taken before the move, which hands ownership to AudioBackend and
        // leaves `null` empty. The tests use it to look at voices.
        backend = null.get();
        AudioBackend::Install(std::move(null));
        node = world.CreateNode("container");
        audio = node->AddComponent<AudioController>(TestBank());
    }
    // TearDown runs before the fixture's members are destroyed, so the world and its audio
    // components go after the back-end has been shut down.
    void TearDown() override { AudioBackend::Shutdown(); }
    // Runs frames until `seconds` of game time have passed.
    void Run(float seconds) {
        // The small slack absorbs float rounding in the sum of steps. Run(0.4f) should take 8
        // steps, and a sum that lands just under 0.4 would otherwise add a ninth.
        for (float t = 0.f; t < seconds - 1e-4f; t += 0.05f) world.Step(0.05f);
    }

    World world;
    AudioNullBackend* backend = nullptr;
    Node* node = nullptr;
    AudioController* audio = nullptr;
};

}  // namespace

// The clip lasts 0.5 s, so it is still playing after 0.4 s and gone after 0.6 s.
TEST_F(AudioControllerTest, ObjectPlaysForItsClipLengthOnTheGameClock) {
    AudioObject* o = audio->Play("beep");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->id(), "beep");
    EXPECT_EQ(o->category(), "Sound");
    EXPECT_FALSE(o->IsPaused());
    EXPECT_EQ(audio->CountPlaying("beep"), 1);
    Run(0.4f);
    EXPECT_EQ(audio->CountPlaying("beep"), 1);
    Run(0.2f);
    EXPECT_EQ(audio->CountPlaying("beep"), 0);
    EXPECT_TRUE(audio->GetPlayingAudioObjects().empty());
}

// The beep plays for 0.3 s, and the 5 s in pause are not counted. It is therefore at 0.45 s of its
// 0.5 s at the first check after resuming and past its end at the second.
TEST_F(AudioControllerTest, PausedTimeDoesNotCountAndLoopsNeverEnd) {
    AudioObject* beep = audio->Play("beep");
    audio->Play("menu");
    Run(0.3f);
    beep->Pause();
    Run(5.f);
    ASSERT_EQ(audio->CountPlaying("beep"), 1);
    EXPECT_TRUE(beep->IsPaused());
    beep->Unpause();
    Run(0.15f);
    EXPECT_EQ(audio->CountPlaying("beep"), 1);
    Run(0.15f);
    EXPECT_EQ(audio->CountPlaying("beep"), 0);
    EXPECT_EQ(audio->CountPlaying("menu"), 1);
}

TEST_F(AudioControllerTest, StopEndsEveryCopyOfOneIdOnly) {
    audio->Play("beep");
    audio->Play("beep");
    audio->Play("boom");
    // Stop returns how many objects it ended, here both copies of the id.
    EXPECT_EQ(audio->Stop("beep"), 2);
    EXPECT_EQ(audio->CountPlaying("beep"), 0);
    EXPECT_EQ(audio->CountPlaying("boom"), 1);
    audio->StopAll();
    EXPECT_TRUE(audio->GetPlayingAudioObjects().empty());
    // Counting voices as well shows that stopping reaches the back-end and not just the
    // controller's own list.
    EXPECT_EQ(backend->VoiceCount(), 0);
}

TEST_F(AudioControllerTest, MusicIsOneAndReplacesThePrevious) {
    AudioObject* menu = audio->PlayMusic("menu");
    ASSERT_EQ(audio->currentMusic(), menu);
    AudioObject* race = audio->PlayMusic("race");
    EXPECT_EQ(audio->currentMusic(), race);
    EXPECT_EQ(audio->CountPlaying("menu"), 0);
    audio->PauseMusic();
    EXPECT_TRUE(audio->IsMusicPaused());
    EXPECT_TRUE(race->IsPaused());
    audio->UnpauseMusic();
    EXPECT_FALSE(audio->IsMusicPaused());
    EXPECT_FALSE(race->IsPaused());
    audio->StopMusic();
    EXPECT_EQ(audio->currentMusic(), nullptr);
    EXPECT_EQ(audio->CountPlaying("race"), 0);
}

// A voice's volume is the play volume times the item's times the category's. For "boom" that is
// 0.8 * 0.5 * 1 = 0.4, then 0.8 * 0.5 * 0.3 = 0.12 once the category changes, while the music
// stays at 0.5.
TEST_F(AudioControllerTest, CategoryVolumeReachesPlayingObjectsAtOnce) {
    AudioObject* boom = audio->Play("boom", nullptr, 0.8f);
    AudioObject* menu = audio->PlayMusic("menu");
    EXPECT_FLOAT_EQ(backend->VoiceVolume(boom->voice()), 0.8f * 0.5f);
    EXPECT_FLOAT_EQ(backend->VoiceVolume(menu->voice()), 0.5f);
    audio->SetCategoryVolume("Sound", 0.3f);
    EXPECT_FLOAT_EQ(audio->GetCategoryVolume("Sound"), 0.3f);
    EXPECT_FLOAT_EQ(backend->VoiceVolume(boom->voice()), 0.8f * 0.5f * 0.3f);
    EXPECT_FLOAT_EQ(backend->VoiceVolume(menu->voice()), 0.5f);
    // Values above 1 are clamped to 1 rather than refused.
    audio->SetCategoryVolume("Sound", 7.f);
    EXPECT_FLOAT_EQ(audio->GetCategoryVolume("Sound"), 1.f);
}

TEST_F(AudioControllerTest, UnknownIdPlaysNothingWithALogLine) {
    LogCapture log;
    EXPECT_EQ(audio->Play("nope"), nullptr);
    EXPECT_EQ(audio->PlayMusic("nope"), nullptr);
    EXPECT_TRUE(log.Contains("\"nope\""));
    EXPECT_TRUE(audio->GetPlayingAudioObjects().empty());
}

TEST_F(AudioControllerTest, ObjectLeavesWithTheNodeItIsAttachedTo) {
    Node* car = world.CreateNode("car");
    audio->Play("boom", car);
    audio->Play("boom");
    world.Destroy(car);
    // Both copies last 2 s, so after a step of 0.01 s only the loss of its node can have ended one
    // of them.
    world.Step(0.01f);
    EXPECT_EQ(audio->CountPlaying("boom"), 1);
    EXPECT_EQ(backend->VoiceCount(), 1);
}

TEST_F(AudioControllerTest, ObjectsOutliveTheirControllerSafely) {
    Node* car = world.CreateNode("car");
    // Attached to the car and not to the controller's node, so the object still exists, and `o`
    // stays valid, when that node is destroyed below.
    AudioObject* o = audio->Play("boom", car);
    world.Destroy(node);
    world.Step(0.01f);
    EXPECT_EQ(AudioController::Instance(), nullptr);
    EXPECT_FALSE(o->IsPlaying());
    EXPECT_EQ(o->id(), "boom");
    // Pausing and stopping must still be possible without a controller, on an object that is no
    // longer playing.
    o->Pause();
    o->Stop();
    EXPECT_EQ(backend->VoiceCount(), 0);
}

TEST_F(AudioControllerTest, ReplacedBackEndEndsWhatWasPlaying) {
    audio->Play("boom");
    // Installing a new back-end drops the old one together with its voices. The fixture's
    // `backend` pointer refers to the old one, so it is not used after this.
    AudioBackend::Install(std::make_unique<AudioNullBackend>());
    EXPECT_TRUE(audio->GetPlayingAudioObjects().empty());
    EXPECT_NE(audio->Play("boom"), nullptr);
}

// A plain TEST without the fixture, so no back-end has been installed for it. The Shutdown at the
// start clears what earlier tests may have left, and the log capture must exist before the first
// Current(), which is the call that falls back to the null back-end.
TEST(AudioBackendDefault, WithoutADeviceTheNullBackEndPlaysWithALogLine) {
    AudioBackend::Shutdown();
    LogCapture log;
    EXPECT_EQ(AudioBackend::Current().Name(), "null");
    EXPECT_TRUE(log.Contains("null back-end"));
    // Repeated calls must return the same object, not a new fallback each time.
    EXPECT_EQ(&AudioBackend::Current(), &AudioBackend::Current());
    AudioBackend::Shutdown();
}
