/*
 * Loads sound banks, keeps the event instances and mixes those that play into interleaved stereo
 * frames. LoadBank checks a bank, takes it over and leaves its samples to a worker. Update then
 * calls Advance on the instances, through Mix into the ring while an output is open, or with no
 * buffer and by elapsed time otherwise. Instances and the event table hold bare pointers into the
 * banks, so the banks must outlive both. A worker writes into its bank until it is joined, which
 * Mix waits for before it reads a sample.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <fstream>
#include <sstream>
#include <thread>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"

namespace airport::audio {

namespace {

constexpr size_t kMaxRequests = 512;
// The ring holds a fifth of a second; the mixer keeps it about a tenth ahead of the device.
constexpr size_t kRingFrames = AudioSystem::kSampleRate / 5;
constexpr size_t kLeadFrames = AudioSystem::kSampleRate / 10;
constexpr size_t kMaxBankBytes = 4u << 20;

AudioSystem& TheSystem() {
    static AudioSystem system;
    return system;
}

const RuntimeReset kReset("platform.AudioSystem", [] { TheSystem().Reset(); });

// Gives the key of the VCA table: "vca:/Music" becomes "Music". A path without the prefix gives an
// empty name.
std::string VcaName(const std::string& path) {
    const std::string prefix = AudioSystem::kVcaPrefix;
    return path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : std::string();
}

std::string Number(float v) {
    std::ostringstream text;
    text << v;
    return text.str();
}

}  // namespace

// One bank's samples made on a worker: the worker writes only the events' `samples`, which the
// main thread reads only after joining it. A stop (unloading, the process's end) is seen within a
// few thousand samples, even inside a long sound, so quitting does not wait for sounds nobody will hear.
struct AudioSystem::Synthesis {
    std::atomic<bool> stop{false};
    std::exception_ptr failure;
    std::thread worker;

    explicit Synthesis(BankData& bank) {
        // The thread keeps `this` and a reference to the bank, so neither may move or go while it
        // runs: both live behind a unique_ptr, and the workers are joined before the banks are
        // cleared. Starting it in the body means the members exist before the worker reads them.
        worker = std::thread([this, &bank] {
            try {
                for (EventDescription& event : bank.events) {
                    if (stop.load(std::memory_order_relaxed) || !SynthesiseEvent(event, kSampleRate, &stop)) return;
                }
            } catch (...) {
                // An exception that leaves a thread's function ends the process, so it is kept
                // here and WaitForAllSampleLoading throws it again on the main thread.
                failure = std::current_exception();
            }
        });
    }
    ~Synthesis() {
        if (worker.joinable()) worker.join();
    }
};

AudioSystem& AudioSystem::Get() { return TheSystem(); }

AudioSystem::AudioSystem() : ring_(kRingFrames) { scratch_.resize(kMixBlock * 2); }

AudioSystem::~AudioSystem() {
    StopSynthesis();
    DetachOutput();
}

void AudioSystem::StartSynthesis() const {
    for (BankData* bank : unsynthesised_) synthesis_.push_back(std::make_unique<Synthesis>(*bank));
    unsynthesised_.clear();
}

// Flags the workers before joining the first, so they wind down side by side and the wait is about
// that of the slowest, not the sum.
void AudioSystem::StopSynthesis() {
    unsynthesised_.clear();
    for (auto& pending : synthesis_) pending->stop = true;
    synthesis_.clear();  // joins
}

void AudioSystem::WaitForAllSampleLoading() const {
    StartSynthesis();
    if (synthesis_.empty()) return;
    std::exception_ptr failure;
    // The others are joined even when one has failed, and the first failure is kept. The list is
    // cleared before the throw, so a later call does not join a finished thread a second time,
    // which std::thread refuses with an exception.
    for (auto& pending : synthesis_) {
        pending->worker.join();
        if (pending->failure && !failure) failure = pending->failure;
    }
    synthesis_.clear();
    // Only running out of memory fails a synthesis; it fails the caller as a load did before.
    if (failure) std::rethrow_exception(failure);
}

// The order matters: workers write into the banks, and instances and events point into them, so
// those go before banks_. The output is detached before the ring is drained, because the ring
// allows one consumer and the loop below reads from this thread.
void AudioSystem::Reset() {
    StopSynthesis();
    DetachOutput();
    instances_.clear();
    events_.clear();
    banks_.clear();
    buses_.clear();
    vcas_.clear();
    parameters_.clear();
    parameterValues_.clear();
    requests_.clear();
    nextHandle_ = 1;
    std::vector<float> drain(kMixBlock * 2);
    while (ring_.Available() > 0) ring_.Read(drain.data(), kMixBlock);
}

void AudioSystem::Record(std::string request) {
    if (requests_.size() >= kMaxRequests) requests_.pop_front();
    requests_.push_back(std::move(request));
}

// The checks that can refuse a bank come before the first change to the system, so a refused bank
// leaves volumes, parameters and events as they were. `error` is written on a refusal and left
// alone on success.
AudioResult AudioSystem::LoadBank(const std::string& folder, const std::string& name, std::string& error) {
    if (IsBankLoaded(name)) return AudioResult::Ok;
    const std::string file = folder + "/" + name + ".bank.json";
    bool safeName = !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos && name != "..";
    if (!safeName) {
        error = "the bank name \"" + name + "\" is not a plain file name";
        return AudioResult::BankNotLoaded;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "the sound bank " + file + " cannot be read";
        return AudioResult::BankNotLoaded;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.size() > kMaxBankBytes) {
        error = "the sound bank " + file + " is larger than 4 MiB";
        return AudioResult::BankNotLoaded;
    }
    std::vector<std::string> knownVcas;
    for (const auto& [vca, volume] : vcas_) knownVcas.push_back(vca);
    auto bank = std::make_unique<BankData>();
    std::string reason;
    if (!ParseBank(text, knownVcas, parameters_, *bank, reason)) {
        error = "the sound bank " + file + " is refused: " + reason;
        return AudioResult::BankNotLoaded;
    }
    // Ids are the keys of one table shared by the banks; a duplicate would redirect an id to
    // another bank's event.
    for (const EventDescription& event : bank->events)
        if (events_.contains(event.id)) {
            error = "the sound bank " + file + " is refused: the event id of " + event.path + " is already loaded";
            return AudioResult::BankNotLoaded;
        }
    for (EventDescription& event : bank->events) event.sampleCount = SampleCount(event, kSampleRate);
    // try_emplace leaves an existing entry alone: a bus already set to 0.3 stays at 0.3 when a
    // second bank declares it, while a new one starts at 1.
    for (const std::string& bus : bank->buses) buses_.try_emplace(bus, 1.0f);
    for (const std::string& vca : bank->vcas) vcas_.try_emplace(vca, 1.0f);
    for (const ParameterDescription& p : bank->parameters) {
        if (std::none_of(parameters_.begin(), parameters_.end(), [&](auto& d) { return d.name == p.name; })) parameters_.push_back(p);
        parameterValues_.try_emplace(p.name, p.defaultValue);
    }
    // These pointers stay good because moving the unique_ptr into banks_ below does not move the
    // BankData. The bank's list of events must not grow or be reordered from here on.
    for (const EventDescription& event : bank->events) events_[event.id] = &event;
    Record("load bank " + bank->name);
    size_t bytes = 0;
    for (const EventDescription& event : bank->events) bytes += event.sampleCount * sizeof(float);
    engine::Debug::Log("[Audio] Loaded the bank " + file + ": " + std::to_string(bank->events.size()) + " events, " +
                       std::to_string(bytes / 1024) + " KiB of samples");
    if (bank->name != name) engine::Debug::LogWarning("[Audio] The bank file " + file + " calls itself \"" + bank->name + "\"");
    banks_.push_back(std::move(bank));
    unsynthesised_.push_back(banks_.back().get());
    if (outputOpen_) StartSynthesis();
    return AudioResult::Ok;
}

bool AudioSystem::IsBankLoaded(const std::string& name) const {
    return std::any_of(banks_.begin(), banks_.end(), [&](const auto& b) { return b->name == name; });
}

size_t AudioSystem::SampleBytes() const {
    size_t bytes = 0;
    for (const auto& bank : banks_)
        for (const EventDescription& e : bank->events) bytes += e.sampleCount * sizeof(float);
    return bytes;
}

const EventDescription* AudioSystem::FindEvent(const AudioGuid& id) const {
    auto it = events_.find(id);
    return it == events_.end() ? nullptr : it->second;
}

AudioGuid AudioSystem::Lookup(const std::string& path) const {
    for (const auto& [id, event] : events_)
        if (event->path == path) return id;
    return {};
}

AudioResult AudioSystem::CreateInstance(const AudioGuid& id, InstanceHandle& out) {
    out = 0;
    const EventDescription* event = FindEvent(id);
    if (!event) return AudioResult::EventNotFound;
    Instance instance;
    instance.event = event;
    // Kept in the order of the event's localParameters, because SetInstanceParameter uses one
    // index for both lists.
    for (const ParameterDescription& p : event->localParameters) instance.locals.emplace_back(p.name, p.defaultValue);
    out = nextHandle_++;
    // After 4294967295 the counter wraps to 0, which means no instance, so it skips to 1.
    if (nextHandle_ == 0) nextHandle_ = 1;
    instances_.emplace(out, std::move(instance));
    return AudioResult::Ok;
}

// Also restarts an instance that is playing or fading. Position and fade go back to their
// beginning, and a lastGain of -1 makes the next block begin at its target gain instead of ramping
// from an old one.
AudioResult AudioSystem::Start(InstanceHandle handle) {
    auto it = instances_.find(handle);
    if (it == instances_.end()) return AudioResult::InvalidHandle;
    Instance& i = it->second;
    i.state = PlaybackState::Playing;
    i.position = 0;
    i.fade = 1;
    i.lastGain = -1;
    Record("start " + i.event->path);
    return AudioResult::Ok;
}

AudioResult AudioSystem::Stop(InstanceHandle handle, StopMode mode) {
    auto it = instances_.find(handle);
    if (it == instances_.end()) return AudioResult::InvalidHandle;
    Instance& i = it->second;
    if (i.state == PlaybackState::Stopped) return AudioResult::Ok;
    // Advance divides by fadeOut while an instance is Stopping, and that state is set nowhere
    // else, so the test for a fade above 0 also keeps the division valid.
    const bool fade = mode == StopMode::AllowFadeout && i.event->fadeOut > 0;
    i.state = fade ? PlaybackState::Stopping : PlaybackState::Stopped;
    Record(std::string("stop ") + i.event->path + (fade ? " with fade-out" : " at once"));
    if (!fade && i.released) instances_.erase(it);
    return AudioResult::Ok;
}

// A released instance that still sounds plays on and keeps its handle until it has stopped; a
// looping one needs a Stop for that.
AudioResult AudioSystem::Release(InstanceHandle handle) {
    auto it = instances_.find(handle);
    if (it == instances_.end()) return AudioResult::InvalidHandle;
    it->second.released = true;
    if (it->second.state == PlaybackState::Stopped) instances_.erase(it);
    return AudioResult::Ok;
}

PlaybackState AudioSystem::GetPlaybackState(InstanceHandle handle) const {
    auto it = instances_.find(handle);
    return it == instances_.end() ? PlaybackState::Stopped : it->second.state;
}

size_t AudioSystem::PlayingCount() const {
    return static_cast<size_t>(std::count_if(instances_.begin(), instances_.end(),
                                             [](const auto& e) { return e.second.state != PlaybackState::Stopped; }));
}

const EventDescription* AudioSystem::InstanceEvent(InstanceHandle handle) const {
    auto it = instances_.find(handle);
    return it == instances_.end() ? nullptr : it->second.event;
}

// Reaches the instance's own parameters, not a global of the same name. The value is clamped: 12
// in a range of 0 to 10 is stored and logged as 10.
AudioResult AudioSystem::SetInstanceParameter(InstanceHandle handle, const std::string& name, float value) {
    auto it = instances_.find(handle);
    if (it == instances_.end()) return AudioResult::InvalidHandle;
    Instance& i = it->second;
    for (size_t k = 0; k < i.locals.size(); ++k)
        if (i.locals[k].first == name) {
            const ParameterDescription& d = i.event->localParameters[k];
            const float clamped = std::clamp(value, d.minimum, d.maximum);
            if (clamped != i.locals[k].second) Record("parameter " + i.event->path + " " + name + " " + Number(clamped));
            i.locals[k].second = clamped;
            return AudioResult::Ok;
        }
    return AudioResult::EventNotFound;
}

AudioResult AudioSystem::GetInstanceParameter(InstanceHandle handle, const std::string& name, float& value) const {
    auto it = instances_.find(handle);
    if (it == instances_.end()) return AudioResult::InvalidHandle;
    for (const auto& [local, v] : it->second.locals)
        if (local == name) {
            value = v;
            return AudioResult::Ok;
        }
    return AudioResult::EventNotFound;
}

AudioResult AudioSystem::SetBusVolume(const std::string& path, float volume) {
    auto it = buses_.find(path);
    if (it == buses_.end()) return AudioResult::EventNotFound;
    // Tested before the clamp, because std::max(0.0f, NaN) gives 0 and would mute the bus without
    // a word.
    if (!std::isfinite(volume)) return AudioResult::InvalidParam;
    volume = std::max(0.0f, volume);
    if (it->second != volume) Record("volume " + path + " " + Number(volume));
    it->second = volume;
    return AudioResult::Ok;
}

AudioResult AudioSystem::GetBusVolume(const std::string& path, float& volume) const {
    auto it = buses_.find(path);
    if (it == buses_.end()) return AudioResult::EventNotFound;
    volume = it->second;
    return AudioResult::Ok;
}

AudioResult AudioSystem::SetVcaVolume(const std::string& path, float volume) {
    auto it = vcas_.find(VcaName(path));
    if (it == vcas_.end()) return AudioResult::EventNotFound;
    if (!std::isfinite(volume)) return AudioResult::InvalidParam;
    volume = std::max(0.0f, volume);
    if (it->second != volume) Record("volume " + path + " " + Number(volume));
    it->second = volume;
    return AudioResult::Ok;
}

AudioResult AudioSystem::GetVcaVolume(const std::string& path, float& volume) const {
    auto it = vcas_.find(VcaName(path));
    if (it == vcas_.end()) return AudioResult::EventNotFound;
    volume = it->second;
    return AudioResult::Ok;
}

AudioResult AudioSystem::SetParameterByName(const std::string& name, float value, bool) {
    ParameterDescription d;
    if (GetParameterDescriptionByName(name, d) != AudioResult::Ok) return AudioResult::EventNotFound;
    if (!std::isfinite(value)) return AudioResult::InvalidParam;
    const float clamped = std::clamp(value, d.minimum, d.maximum);
    float& current = parameterValues_[name];
    if (current != clamped) Record("parameter " + name + " " + Number(clamped));
    current = clamped;
    return AudioResult::Ok;
}

AudioResult AudioSystem::GetParameterByName(const std::string& name, float& value) const {
    auto it = parameterValues_.find(name);
    if (it == parameterValues_.end()) return AudioResult::EventNotFound;
    value = it->second;
    return AudioResult::Ok;
}

AudioResult AudioSystem::GetParameterDescriptionByName(const std::string& name, ParameterDescription& out) const {
    for (const ParameterDescription& d : parameters_)
        if (d.name == name) {
            out = d;
            return AudioResult::Ok;
        }
    return AudioResult::EventNotFound;
}

// An instance's own parameter hides the global of the same name. With neither present the
// modulation is read at 0.
float AudioSystem::ParameterValue(const Instance& instance, const std::string& name) const {
    for (const auto& [local, v] : instance.locals)
        if (local == name) return v;
    auto it = parameterValues_.find(name);
    return it == parameterValues_.end() ? 0.0f : it->second;
}

namespace {

// The (gain, pitch) of a modulation at a value: linear between points, held beyond the ends.
std::pair<float, float> Evaluate(const Modulation& m, float value) {
    // The points must be non-empty and ascending in value, since front and back are read
    // unchecked.
    const auto& p = m.points;
    if (value <= p.front().value) return {p.front().gain, p.front().pitch};
    if (value >= p.back().value) return {p.back().gain, p.back().pitch};
    for (size_t i = 1; i < p.size(); ++i)
        if (value <= p[i].value) {
            // With gain 0 at value 0 and gain 1 at value 10, a value of 2.5 gives t = 0.25 and a
            // gain of 0.25. The divisor cannot be 0, as the value lies above the previous point
            // and not above this one.
            const float t = (value - p[i - 1].value) / (p[i].value - p[i - 1].value);
            return {p[i - 1].gain + (p[i].gain - p[i - 1].gain) * t, p[i - 1].pitch + (p[i].pitch - p[i - 1].pitch) * t};
        }
    // Reached when the value is NaN, for which the comparisons above are false.
    return {p.back().gain, p.back().pitch};
}

}  // namespace

// The factors multiply: an event gain of 0.8, a modulation of 0.5, a VCA at 0.5 and the master at
// 1 give 0.2. An undeclared VCA leaves the product as it is.
float AudioSystem::Gain(const Instance& instance) const {
    float gain = instance.event->gain;
    for (const Modulation& m : instance.event->modulations) gain *= Evaluate(m, ParameterValue(instance, m.parameter)).first;
    if (!instance.event->vca.empty())
        if (auto it = vcas_.find(instance.event->vca); it != vcas_.end()) gain *= it->second;
    if (auto it = buses_.find(kMasterBus); it != buses_.end()) gain *= it->second;
    return gain;
}

float AudioSystem::Pitch(const Instance& instance) const {
    float pitch = 1;
    for (const Modulation& m : instance.event->modulations) pitch *= Evaluate(m, ParameterValue(instance, m.parameter)).second;
    return pitch;
}

void AudioSystem::Advance(Instance& instance, float* out, size_t frames) {
    if (instance.state == PlaybackState::Stopped) return;
    const EventDescription& event = *instance.event;
    const std::vector<float>& samples = event.samples;  // read only when mixing into `out`
    const double size = static_cast<double>(event.sampleCount);
    const float fadeStart = instance.fade;
    // While stopping, the fade falls by the block's share of the fade-out: 1024 frames of a 0.5
    // second fade are 1024 / 24000, which takes it from 1 to about 0.957.
    float fadeEnd = fadeStart;
    if (instance.state == PlaybackState::Stopping)
        fadeEnd = std::max(0.0f, fadeStart - static_cast<float>(frames) / (event.fadeOut * static_cast<float>(kSampleRate)));
    const float target = Gain(instance);
    const double step = Pitch(instance);
    size_t done = frames;
    if (out) {
        // lastGain is stored without the fade, so multiplying it by fadeStart gives the level the
        // last block ended on. The ramp from g0 to g1 spreads a volume change over the block; a
        // sudden step would be heard as a click.
        const float g0 = (instance.lastGain < 0 ? target : instance.lastGain) * fadeStart;
        const float g1 = target * fadeEnd;
        const float dg = (g1 - g0) / static_cast<float>(frames);
        float g = g0;
        size_t i = 0;
        // After a pitch change the position can have a fraction, and the instance then stays on
        // the interpolating path even once its pitch is back at 1.
        if (step == 1.0 && instance.position == std::floor(instance.position)) {
            // The common case: no pitch change, the samples summed straight with a gain ramp.
            size_t pos = static_cast<size_t>(instance.position);
            while (i < frames) {
                if (pos >= samples.size()) {
                    if (!event.loop) break;
                    pos = 0;
                }
                // A run ends with the block or with the last sample, whichever comes first. With
                // 500 samples left of a long loop, 1024 frames are made of runs of 500 and 524.
                const size_t run = std::min(frames - i, samples.size() - pos);
                const float* s = samples.data() + pos;
                float* o = out + 2 * i;
                for (size_t k = 0; k < run; ++k) {
                    const float v = s[k] * g;
                    o[2 * k] += v;
                    o[2 * k + 1] += v;
                    g += dg;
                }
                i += run;
                pos += run;
            }
            instance.position = static_cast<double>(pos);
        } else {
            double pos = instance.position;
            for (; i < frames; ++i) {
                if (pos >= size) {
                    if (!event.loop) break;
                    pos = std::fmod(pos, size);
                }
                const size_t a = static_cast<size_t>(pos);
                // The neighbour of the last sample is the first one in a loop and the sample
                // itself in a one-shot, so the read stays inside the vector.
                const size_t b = a + 1 < samples.size() ? a + 1 : (event.loop ? 0 : a);
                const float t = static_cast<float>(pos - static_cast<double>(a));
                const float v = (samples[a] + (samples[b] - samples[a]) * t) * g;
                out[2 * i] += v;
                out[2 * i + 1] += v;
                g += dg;
                pos += step;
            }
            instance.position = pos;
        }
        done = i;
    } else {
        instance.position += step * static_cast<double>(frames);
        // A one-shot past its end reports no frames done, which the test below turns into Stopped.
        if (event.loop) instance.position = std::fmod(instance.position, size);
        else if (instance.position >= size) done = 0;
    }
    instance.lastGain = target;
    instance.fade = fadeEnd;
    // Falling short of the block means a one-shot ran out. When mixed, one that ends exactly on a
    // block's last frame stops in the next block.
    if (done < frames || (instance.state == PlaybackState::Stopping && fadeEnd <= 0)) instance.state = PlaybackState::Stopped;
}

// Kept apart from the loops that call Advance, since erasing there would invalidate their
// iterator. Unreleased instances stay after stopping and can be started again.
void AudioSystem::Sweep() {
    for (auto it = instances_.begin(); it != instances_.end();)
        if (it->second.released && it->second.state == PlaybackState::Stopped) it = instances_.erase(it);
        else ++it;
}

void AudioSystem::Mix(float* out, size_t frames) {
    WaitForAllSampleLoading();
    std::fill(out, out + frames * 2, 0.0f);
    for (auto& [handle, instance] : instances_) Advance(instance, out, frames);
    Sweep();
}

void AudioSystem::Update(double deltaSeconds) {
    if (outputOpen_) {
        // The device sets the pace here, not deltaSeconds. An empty ring that nobody drains
        // meanwhile gets four blocks of 1024 and one of 704, which makes 4800.
        while (ring_.Available() < kLeadFrames && ring_.Space() > 0) {
            // The unsigned subtraction cannot wrap: after the loop's test the device's thread can
            // lower Available but not raise it.
            const size_t frames = std::min({kMixBlock, ring_.Space(), kLeadFrames - ring_.Available()});
            Mix(scratch_.data(), frames);
            ring_.Write(scratch_.data(), frames);
        }
        return;
    }
    if (!(deltaSeconds > 0)) return;
    // 0.25 seconds are 12000 frames. A longer pause counts as 10 seconds at most, and a fraction
    // of a frame is dropped.
    const size_t frames = static_cast<size_t>(std::min(deltaSeconds, 10.0) * kSampleRate);
    if (frames == 0) return;
    for (auto& [handle, instance] : instances_) Advance(instance, nullptr, frames);
    Sweep();
}

// An empty reason means success. After a failure `close` is neither kept nor called, and Update
// goes on moving the instances by elapsed time.
std::string AudioSystem::AttachOutput(const OutputOpener& open, std::function<void()> close) {
    DetachOutput();
    format_ = engine::AudioFormat{};
    format_.sampleRate = kSampleRate;
    std::string reason = open ? open(&ring_, format_) : "no audio device";
    if (!reason.empty()) {
        engine::Debug::LogWarning("[Audio] No audio device (" + reason + "): the game plays silently");
        return reason;
    }
    outputOpen_ = true;
    closeOutput_ = std::move(close);
    StartSynthesis();  // the device will ask for them soon
    engine::Debug::Log("[Audio] Playing on the audio device (" + std::to_string(format_.sampleRate) + " Hz, " +
                       std::to_string(format_.deviceBufferFrames) + " frames a buffer)");
    return {};
}

// A second call does nothing, since the first forgets the callback. Frames still in the ring stay
// there.
void AudioSystem::DetachOutput() {
    if (outputOpen_ && closeOutput_) closeOutput_();
    outputOpen_ = false;
    closeOutput_ = nullptr;
}

}  // namespace airport::audio
