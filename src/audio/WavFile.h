#pragma once
// Mono 16-bit PCM WAV files from rendered samples: the form the mixer loads clips in, and what
// `--wav-dir` writes for a person to listen to.

#include <cstdint>
#include <string>
#include <vector>

namespace audio {

// The samples (−1 … 1) as 16-bit PCM, the values a WAV file of them holds.
std::vector<int16_t> ToPcm16(const std::vector<float>& samples);

// The bytes of a WAV file holding `samples` (−1 … 1), or 16-bit PCM, at `sampleRate`.
std::string EncodeWav(const std::vector<float>& samples, int sampleRate);
std::string EncodePcmWav(const std::vector<int16_t>& pcm, int sampleRate);

// Writes the samples as a WAV file; false with a log line when the file cannot be written.
bool WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate);

}  // namespace audio
