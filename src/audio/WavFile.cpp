/*
 * Converts float samples to 16-bit PCM and wraps them in a mono WAV image built in memory, which
 * is either returned or written to disk. Both encoders end in EncodePcmWav, so the header is laid
 * out in one place. Bytes are split by shifts, low byte first, whatever the host's byte order.
 */
#include "audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "engine/Log.h"

namespace audio {
namespace {

// 0x1234 goes out as 34 12.
void Put16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

void Put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

}  // namespace

std::vector<int16_t> ToPcm16(const std::vector<float>& samples) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        // Rounds half away from zero, as lround would, without its call per sample.
        const float scaled = std::clamp(samples[i], -1.f, 1.f) * 32767.f;
        // The cast cuts towards zero, so the added half does the rounding: 0.5 gives 16383.5, then
        // 16384; −0.5 gives −16384. Full scale is ±32767.
        pcm[i] = static_cast<int16_t>(scaled + (scaled < 0.f ? -0.5f : 0.5f));
    }
    return pcm;
}

std::string EncodeWav(const std::vector<float>& samples, int sampleRate) {
    return EncodePcmWav(ToPcm16(samples), sampleRate);
}

std::string EncodePcmWav(const std::vector<int16_t>& pcm, int sampleRate) {
    const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own tag and size field: the header's 44 bytes less 8, plus the
    // samples.
    Put32(out, 36 + dataBytes);
    out += "WAVE";
    out += "fmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<uint32_t>(sampleRate));
    // Bytes per second, at two bytes per mono sample: 44100 Hz gives 88200.
    Put32(out, static_cast<uint32_t>(sampleRate) * 2);
    Put16(out, 2);
    Put16(out, 16);
    out += "data";
    Put32(out, dataBytes);
    const size_t head = out.size();
    // Grow first, then take the pointer, since resizing may move the buffer.
    out.resize(head + dataBytes);
    char* dst = out.data() + head;
    for (int16_t sample : pcm) {
        const auto v = static_cast<uint16_t>(sample);
        *dst++ = static_cast<char>(v & 0xff);
        *dst++ = static_cast<char>(v >> 8);
    }
    return out;
}

bool WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    std::string bytes = EncodeWav(samples, sampleRate);
    if (file) file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Catches a failed open, for which the write was skipped, as well as an error during the
    // write.
    if (!file) {
        engine::Log::Error("Audio: cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace audio
