// How long the sound device's start-up synthesis of the whole clip bank takes (the budget is
// well under 200 ms), and the parts of it.
#include <benchmark/benchmark.h>

#include "audio/AudioSynth.h"
#include "game/sound/AudioContainer.h"

namespace {

// Every clip a device renders at start-up (aliases share their source's clip).
void BM_AudioSynthWholeBank(benchmark::State& state) {
    auto bank = game::AudioContainer::Bank();
    size_t samples = 0;
    for (auto _ : state) {
        samples = 0;
        for (const engine::AudioItem& item : bank->items()) {
            if (!item.aliasOf.empty()) continue;
            auto clip = audio::Synthesise(item.patch, item.loop);
            samples += clip.size();
            benchmark::DoNotOptimize(clip.data());
        }
    }
    state.counters["samples"] = static_cast<double>(samples);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * samples));
}
BENCHMARK(BM_AudioSynthWholeBank)->Unit(benchmark::kMillisecond);

// The two music loops alone (most of the bank's samples).
void BM_AudioSynthMusic(benchmark::State& state) {
    auto bank = game::AudioContainer::Bank();
    for (auto _ : state) {
        for (const char* id : {"UIBackground", "GameBackground"}) {
            const engine::AudioItem* item = bank->Find(id);
            auto clip = audio::Synthesise(item->patch, item->loop);
            benchmark::DoNotOptimize(clip.data());
        }
    }
}
BENCHMARK(BM_AudioSynthMusic)->Unit(benchmark::kMillisecond);

}  // namespace
