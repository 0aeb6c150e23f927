#pragma once
// The game's audio middleware, its own: sound banks from the content pack (AudioBank.h), event
// instances made from an event's id (start, stop with or without fade-out, release, local
// parameters), the master bus "bus:/" and the VCAs "vca:/NAME" with their volumes, global
// parameters by name within their authored range, and the mixer that turns the playing
// instances into stereo frames.
//
// Everything here runs on the main thread, but for the synthesis of a loaded bank's samples: a
// worker of its own per bank, started once an output opens (or something waits for the samples),
// which the main thread waits for before the first mix that reads them (headless the mixer only
// counts samples, so no sample is made and nothing waits). With an output attached (the window's audio device),
// Update mixes ahead of the device and hands the frames over through a single-producer,
// single-consumer ring (engine/AudioRing.h), which the device's own thread drains. Headless and in
// tests nothing is opened: Update only moves the instances on in time (fades end, one-shots
// finish) and the layer records what it was asked (Requests).
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/AudioRing.h"
#include "platform/audio/AudioBank.h"
#include "platform/audio/AudioTypes.h"

namespace airport::audio {

class AudioSystem {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr size_t kMixBlock = 1024;
    static constexpr const char* kMasterBus = "bus:/";
    static constexpr const char* kVcaPrefix = "vca:/";

    // The one system of the process (reset between tests).
    static AudioSystem& Get();

    // Banks. Loads "<folder>/<name>.bank.json"; the synthesis of its sample data runs off the
    // main thread once an output is open (an event's `sampleCount` is known at once, its
    // `samples` once WaitForAllSampleLoading returned, which starts what has not started). Refuses a missing or bad bank with the file and field
    // named; a bank loaded already is not loaded again.
    AudioResult LoadBank(const std::string& folder, const std::string& name, std::string& error);
    bool IsBankLoaded(const std::string& name) const;
    // Blocks until every loaded bank's sample data is in (Mix does so itself).
    void WaitForAllSampleLoading() const;
    size_t SampleBytes() const;

    const EventDescription* FindEvent(const AudioGuid& id) const;
    // The id of an event path; the null id when no loaded bank has it.
    AudioGuid Lookup(const std::string& path) const;

    // Instances.
    AudioResult CreateInstance(const AudioGuid& id, InstanceHandle& out);
    AudioResult Start(InstanceHandle instance);
    AudioResult Stop(InstanceHandle instance, StopMode mode);
    // The instance goes once it has stopped (at once when it is not playing).
    AudioResult Release(InstanceHandle instance);
    bool IsValid(InstanceHandle instance) const { return instances_.contains(instance); }
    PlaybackState GetPlaybackState(InstanceHandle instance) const;
    AudioResult SetInstanceParameter(InstanceHandle instance, const std::string& name, float value);
    AudioResult GetInstanceParameter(InstanceHandle instance, const std::string& name, float& value) const;
    const EventDescription* InstanceEvent(InstanceHandle instance) const;
    size_t InstanceCount() const { return instances_.size(); }
    size_t PlayingCount() const;

    // Buses ("bus:/") and VCAs ("vca:/NAME"), declared by the loaded banks; volumes from 0.
    AudioResult SetBusVolume(const std::string& path, float volume);
    AudioResult GetBusVolume(const std::string& path, float& volume) const;
    AudioResult SetVcaVolume(const std::string& path, float volume);
    AudioResult GetVcaVolume(const std::string& path, float& volume) const;

    // Global parameters, kept within their authored range.
    AudioResult SetParameterByName(const std::string& name, float value, bool ignoreSeekSpeed = false);
    AudioResult GetParameterByName(const std::string& name, float& value) const;
    AudioResult GetParameterDescriptionByName(const std::string& name, ParameterDescription& out) const;

    // Mixes the playing instances into `frames` interleaved stereo frames (overwriting `out`)
    // and moves them on by as much.
    void Mix(float* out, size_t frames);
    // Once a frame: tops the output's ring up, or, with none, moves the instances on by
    // `deltaSeconds` of real time.
    void Update(double deltaSeconds);

    // Opens an output through `open` (the window's device), which drains the ring from its own
    // thread. On failure logs one warning and plays silently; gives the reason.
    using OutputOpener = std::function<std::string(engine::AudioRing* ring, engine::AudioFormat& format)>;
    std::string AttachOutput(const OutputOpener& open, std::function<void()> close);
    void DetachOutput();
    bool HasOutput() const { return outputOpen_; }
    engine::AudioRing& Ring() { return ring_; }

    // The latest requests, oldest first ("load bank Master", "start event:/Music/Main", ...).
    const std::deque<std::string>& Requests() const { return requests_; }
    void ClearRequests() { requests_.clear(); }

    // Unloads everything and detaches the output (a fresh start).
    void Reset();

    AudioSystem();
    ~AudioSystem();

private:
    struct Instance {
        const EventDescription* event = nullptr;
        PlaybackState state = PlaybackState::Stopped;
        bool released = false;
        double position = 0;  // in samples of the event
        float fade = 1;       // 1 while playing, down to 0 while stopping
        float lastGain = -1;  // the gain the last block ended on (-1: none yet)
        std::vector<std::pair<std::string, float>> locals;
    };
    void Record(std::string request);
    float Gain(const Instance& instance) const;
    float Pitch(const Instance& instance) const;
    float ParameterValue(const Instance& instance, const std::string& name) const;
    // Moves one instance on by `frames`, adding its sound to `out` when given.
    void Advance(Instance& instance, float* out, size_t frames);
    void Sweep();

    std::vector<std::unique_ptr<BankData>> banks_;
    std::unordered_map<AudioGuid, const EventDescription*, AudioGuidHash> events_;
    std::unordered_map<std::string, float> buses_;
    std::unordered_map<std::string, float> vcas_;  // by name (without "vca:/")
    std::vector<ParameterDescription> parameters_;
    std::unordered_map<std::string, float> parameterValues_;
    std::unordered_map<InstanceHandle, Instance> instances_;
    InstanceHandle nextHandle_ = 1;
    std::deque<std::string> requests_;
    engine::AudioRing ring_;
    engine::AudioFormat format_;
    bool outputOpen_ = false;
    std::function<void()> closeOutput_;
    std::vector<float> scratch_;
    // The banks whose samples a worker is still making (AudioSystem.cpp).
    struct Synthesis;
    mutable std::vector<std::unique_ptr<Synthesis>> synthesis_;
    // Loaded banks whose samples nobody has needed yet: made once an output opens or a mix waits
    // for them, so a run without an audio device (headless) never spends the time.
    mutable std::vector<BankData*> unsynthesised_;
    void StartSynthesis() const;
    void StopSynthesis();
};

}  // namespace airport::audio
