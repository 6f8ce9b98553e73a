#pragma once
// `mecharally --sound-test [ID]` and `--wav-dir DIR`: lets a person hear the clips. One id, or
// every id in turn (its name printed first), plays through the sound device; with a WAV
// directory the clips are written there as files instead.

#include <string>

namespace engine {
class AudioBank;
}

namespace audio {

// Plays (or writes) `id`, or every item of the bank when `id` is empty. Returns the program's
// exit code: 0 done, 1 a file or the device failed, 2 no item has that id.
int RunSoundTest(const engine::AudioBank& bank, const std::string& id, const std::string& wavDir);

}  // namespace audio
