// The audio layer's mixer: 32 playing voices (looping tones, half of them fading out, under two
// VCAs and the master bus) mixed into 1,024-frame stereo buffers at 48 kHz, against a plain loop
// summing the same 32 voices' samples into the same buffer in the same run. Reports ns a buffer
// for both, their ratio, and the mix's share of a buffer's 21.3 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"

namespace {

namespace fs = std::filesystem;
using airport::audio::AudioSystem;

constexpr int kVoices = 32;
constexpr size_t kFrames = 1024;

std::string Bank() {
    std::string events;
    for (int i = 0; i < kVoices; ++i) {
        if (i) events += ",";
        events += R"({"id": [5, 0, 0, )" + std::to_string(i + 1) + R"(], "path": "event:/Bench/)" + std::to_string(i) + R"(", "vca": ")" +
                  (i % 2 ? "Music" : "GUI") + R"(", "loop": true, "fadeOut": 8, "length": 1.0, "layers": [{"wave": "saw", "frequency": )" +
                  std::to_string(110 + 7 * i) + R"(, "duration": 1.0}]})";
    }
    return R"({"bank": "Bench", "buses": ["bus:/"], "vcas": ["Music", "GUI"], "events": [)" + events + "]}";
}

void BM_AudioMix(benchmark::State& state) {
    AudioSystem& system = AudioSystem::Get();
    system.Reset();
    const fs::path folder = fs::temp_directory_path() / "airport-bench-audio";
    fs::create_directories(folder);
    std::ofstream(folder / "Bench.bank.json") << Bank();
    std::string error;
    if (system.LoadBank(folder.string(), "Bench", error) != airport::audio::AudioResult::Ok) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<airport::audio::InstanceHandle> voices(kVoices);
    std::vector<const std::vector<float>*> samples(kVoices);
    for (int i = 0; i < kVoices; ++i) {
        const auto id = system.Lookup("event:/Bench/" + std::to_string(i));
        system.CreateInstance(id, voices[i]);
        system.Start(voices[i]);
        samples[i] = &system.FindEvent(id)->samples;
    }
    system.SetVcaVolume("vca:/Music", 0.7f);
    system.SetVcaVolume("vca:/GUI", 0.4f);
    std::vector<float> out(kFrames * 2), plain(kFrames * 2);
    size_t plainPos = 0;
    double mixNs = 0, plainNs = 0;
    int64_t buffers = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        // Half the voices fade out over the run, started again once gone.
        if (buffers % 64 == 0)
            for (int i = 0; i < kVoices; i += 2) {
                if (system.GetPlaybackState(voices[i]) == airport::audio::PlaybackState::Stopped) system.Start(voices[i]);
                system.Stop(voices[i], airport::audio::StopMode::AllowFadeout);
            }
        const auto a = Clock::now();
        system.Mix(out.data(), kFrames);
        const auto b = Clock::now();
        std::fill(plain.begin(), plain.end(), 0.0f);
        for (int v = 0; v < kVoices; ++v) {
            const float* s = samples[v]->data() + plainPos;
            for (size_t k = 0; k < kFrames; ++k) {
                plain[2 * k] += s[k];
                plain[2 * k + 1] += s[k];
            }
        }
        plainPos = (plainPos + kFrames) % (samples[0]->size() - kFrames);
        const auto c = Clock::now();
        benchmark::DoNotOptimize(out.data());
        benchmark::DoNotOptimize(plain.data());
        mixNs += std::chrono::duration<double, std::nano>(b - a).count();
        plainNs += std::chrono::duration<double, std::nano>(c - b).count();
        ++buffers;
    }
    const double perBuffer = mixNs / static_cast<double>(buffers);
    state.counters["mix_ns_per_buffer"] = perBuffer;
    state.counters["plain_ns_per_buffer"] = plainNs / static_cast<double>(buffers);
    state.counters["ratio"] = mixNs / plainNs;
    state.counters["percent_of_buffer"] = 100.0 * perBuffer / (1e9 * static_cast<double>(kFrames) / AudioSystem::kSampleRate);
    system.Reset();
    fs::remove_all(folder);
}
BENCHMARK(BM_AudioMix)->Unit(benchmark::kMicrosecond);

}  // namespace
