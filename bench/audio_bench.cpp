// Start-up cost of the synthesised sound: rendering the clip set and converting it for the mixer.
#include <benchmark/benchmark.h>

#include <variant>

#include "content/audio/GameSounds.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/ClipBank.h"
#include "engine/audio/Synthesizer.h"

using namespace lw;

namespace {
std::vector<float> Render(const std::string& name) {
    const ClipRecipe& recipe = *ClipBank::Find(name);
    if (const auto* s = std::get_if<NoteSequence>(&recipe)) return Synthesizer::Render(*s, name);
    return Synthesizer::Render(std::get<SoundRecipe>(recipe));
}

void RenderAll(benchmark::State& state, const std::vector<std::string>& names) {
    double seconds = 0;
    for (auto _ : state) {
        seconds = 0;
        for (const auto& name : names) {
            auto samples = Render(name);
            seconds += static_cast<double>(samples.size()) / Synthesizer::kSampleRate;
            benchmark::DoNotOptimize(samples.data());
        }
    }
    state.counters["audio_s"] = seconds;
}

// What the game makes before its first frame: effects, voices and the home theme.
void BM_SynthesiseStartupClips(benchmark::State& state) {
    GameSounds::Register();
    RenderAll(state, GameSounds::StartupClips());
}
BENCHMARK(BM_SynthesiseStartupClips)->Unit(benchmark::kMillisecond);

// Every clip, the five battle themes included.
void BM_SynthesiseAllClips(benchmark::State& state) {
    GameSounds::Register();
    RenderAll(state, ClipBank::Names());
}
BENCHMARK(BM_SynthesiseAllClips)->Unit(benchmark::kMillisecond);

// One battle theme: the wait when a battle first asks for its music.
void BM_SynthesiseBattleTheme(benchmark::State& state) {
    GameSounds::Register();
    RenderAll(state, {"clipGame_4"});
}
BENCHMARK(BM_SynthesiseBattleTheme)->Unit(benchmark::kMillisecond);

// Start-up as the game does it on the dummy device: synthesis plus conversion into mixer chunks.
void BM_PrepareStartupChunks(benchmark::State& state) {
    GameSounds::Register();
    if (!AudioDevice::Open()) {
        state.SkipWithError("no audio device (set SDL_AUDIODRIVER=dummy)");
        return;
    }
    for (auto _ : state) {
        ClipBank::ReleaseChunks();
        benchmark::DoNotOptimize(ClipBank::Prepare(GameSounds::StartupClips()));
    }
    AudioDevice::Close();
}
BENCHMARK(BM_PrepareStartupChunks)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
