#pragma once
// Mono 16-bit PCM WAV files from rendered samples: the form the mixer loads clips in, and what
// `--wav-dir` writes for a person to listen to.

#include <string>
#include <vector>

namespace audio {

// The bytes of a WAV file holding `samples` (−1 … 1) at `sampleRate`.
std::string EncodeWav(const std::vector<float>& samples, int sampleRate);

// Writes the samples as a WAV file; false with a log line when the file cannot be written.
bool WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate);

}  // namespace audio
