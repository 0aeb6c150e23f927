/*
 * Turns the JSON text of a sound bank into BankData and renders each event's layers into mono
 * samples. ParseBank checks every field it reads through small readers that throw a Refusal naming
 * the field, and it alone catches them, so callers see only false and a reason. SynthesiseEvent
 * works on a parsed event: it sizes the buffer from the event's length, mixes each layer or note
 * in through RenderTone, Oscillator and Envelope, then clamps the sum. The renderer relies on
 * ranges the parser has checked, such as finite times and a length of at most a minute.
 */
#include "platform/audio/AudioBank.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace airport::audio {

namespace {

using nlohmann::json;

// Hostile or mistaken banks are refused before they cost memory: a sound is at most a minute,
// a bank holds at most this many events, layers and notes.
constexpr float kMaxSeconds = 60;
// Layers are counted per event, notes per layer and points per modulation.
constexpr size_t kMaxEvents = 4096, kMaxLayers = 32, kMaxNotes = 4096, kMaxPoints = 64;

// Not derived from std::exception, so ParseBank can tell a refused field from an error thrown by
// the JSON library.
struct Refusal {
    std::string text;
};

[[noreturn]] void Refuse(const std::string& field, const std::string& why) { throw Refusal{field + ": " + why}; }

// An absent key gives the fallback as it is, without the range check, so callers must pass a
// usable one. The bounds are inclusive and are checked on the double, before it is narrowed to
// float.
float Number(const json& object, const char* key, float fallback, float lo, float hi, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) Refuse(where + "." + key, "not a number");
    const double v = it->get<double>();
    if (!std::isfinite(v) || v < lo || v > hi) Refuse(where + "." + key, "outside " + std::to_string(lo) + ".." + std::to_string(hi));
    return static_cast<float>(v);
}

// "Required" only means the key is there: an empty text passes, and callers that cannot use one
// check for it themselves.
std::string Text(const json& object, const char* key, const std::string& where, bool required) {
    auto it = object.find(key);
    if (it == object.end()) {
        if (required) Refuse(where + "." + key, "missing");
        return {};
    }
    if (!it->is_string()) Refuse(where + "." + key, "not a text");
    return it->get<std::string>();
}

// An absent list reads as an empty one. The result is a reference, either to the static empty
// array or into `object`, so it must not outlive the parsed document.
const json& Array(const json& object, const char* key, const std::string& where, size_t max) {
    static const json empty = json::array();
    auto it = object.find(key);
    if (it == object.end()) return empty;
    if (!it->is_array()) Refuse(where + "." + key, "not a list");
    if (it->size() > max) Refuse(where + "." + key, "more than " + std::to_string(max) + " entries");
    return *it;
}

ParameterDescription ReadParameter(const json& p, const std::string& where) {
    if (!p.is_object()) Refuse(where, "not an object");
    ParameterDescription d;
    d.name = Text(p, "name", where, true);
    if (d.name.empty()) Refuse(where + ".name", "empty");
    d.minimum = Number(p, "min", 0, -1e6f, 1e6f, where);
    d.maximum = Number(p, "max", 1, -1e6f, 1e6f, where);
    // This also catches a default that does not fit: "min" 5 without "max" leaves the maximum at 1
    // and is refused. Past this line the range is not empty, so the minimum can serve as the
    // fallback for "default".
    if (!(d.maximum > d.minimum)) Refuse(where + ".max", "not above min");
    d.defaultValue = Number(p, "default", d.minimum, d.minimum, d.maximum, where);
    return d;
}

Wave ReadWave(const std::string& name, const std::string& where) {
    // An absent "wave" arrives here as an empty text and becomes a sine.
    if (name == "sine" || name.empty()) return Wave::Sine;
    if (name == "square") return Wave::Square;
    if (name == "saw") return Wave::Saw;
    if (name == "triangle") return Wave::Triangle;
    if (name == "noise") return Wave::Noise;
    Refuse(where + ".wave", "unknown wave \"" + name + "\"");
}

bool Known(const std::vector<ParameterDescription>& list, const std::string& name) {
    return std::any_of(list.begin(), list.end(), [&](const ParameterDescription& d) { return d.name == name; });
}

}  // namespace

bool ParseBank(const std::string& text, const std::vector<std::string>& knownVcas,
               const std::vector<ParameterDescription>& knownParameters, BankData& out, std::string& error) {
    try {
        const json root = json::parse(text);
        if (!root.is_object()) Refuse("(top)", "not an object");
        // Built up in a local and moved to `out` only at the end, so a refusal halfway leaves the
        // caller's data untouched.
        BankData bank;
        bank.name = Text(root, "bank", "bank", true);
        for (const json& b : Array(root, "buses", "buses", 64)) {
            if (!b.is_string() || b.get<std::string>().rfind("bus:/", 0) != 0) Refuse("buses", "a bus is a text starting with \"bus:/\"");
            bank.buses.push_back(b.get<std::string>());
        }
        // Names from earlier banks and from this one are merged here for lookup, while bank.vcas
        // keeps only this bank's own. Parameters below are handled the same way, and both must be
        // read before the events that refer to them.
        std::vector<std::string> vcas = knownVcas;
        for (const json& v : Array(root, "vcas", "vcas", 64)) {
            if (!v.is_string() || v.get<std::string>().empty()) Refuse("vcas", "a VCA is a non-empty name");
            bank.vcas.push_back(v.get<std::string>());
            vcas.push_back(v.get<std::string>());
        }
        std::vector<ParameterDescription> parameters = knownParameters;
        const json& ps = Array(root, "parameters", "parameters", 256);
        for (size_t i = 0; i < ps.size(); ++i) {
            bank.parameters.push_back(ReadParameter(ps[i], "parameters[" + std::to_string(i) + "]"));
            parameters.push_back(bank.parameters.back());
        }
        const json& events = Array(root, "events", "events", kMaxEvents);
        for (size_t i = 0; i < events.size(); ++i) {
            const std::string where = "events[" + std::to_string(i) + "]";
            const json& e = events[i];
            if (!e.is_object()) Refuse(where, "not an object");
            EventDescription ev;
            const json& id = Array(e, "id", where, 4);
            if (id.size() != 4) Refuse(where + ".id", "not four 32-bit words");
            for (size_t w = 0; w < 4; ++w) {
                // The JSON library marks only non-negative integers as unsigned, so -1 and 1.5 are
                // both refused before the 32-bit limit is tested.
                if (!id[w].is_number_unsigned() || id[w].get<uint64_t>() > 0xffffffffull) Refuse(where + ".id", "not four 32-bit words");
                ev.id.words[w] = static_cast<uint32_t>(id[w].get<uint64_t>());
            }
            if (ev.id.IsNull()) Refuse(where + ".id", "all zero (that is no event)");
            ev.path = Text(e, "path", where, true);
            if (ev.path.rfind("event:/", 0) != 0) Refuse(where + ".path", "does not start with \"event:/\"");
            ev.vca = Text(e, "vca", where, false);
            if (!ev.vca.empty() && std::find(vcas.begin(), vcas.end(), ev.vca) == vcas.end())
                Refuse(where + ".vca", "unknown VCA \"" + ev.vca + "\"");
            if (auto it = e.find("loop"); it != e.end()) {
                if (!it->is_boolean()) Refuse(where + ".loop", "not true or false");
                ev.loop = it->get<bool>();
            }
            ev.gain = Number(e, "gain", 1, 0, 4, where);
            ev.fadeOut = Number(e, "fadeOut", 0.2f, 0, 10, where);
            ev.length = Number(e, "length", 0, 0, kMaxSeconds, where);
            const json& locals = Array(e, "localParameters", where, 16);
            for (size_t p = 0; p < locals.size(); ++p)
                ev.localParameters.push_back(ReadParameter(locals[p], where + ".localParameters[" + std::to_string(p) + "]"));
            const json& mods = Array(e, "modulations", where, 8);
            for (size_t m = 0; m < mods.size(); ++m) {
                const std::string mw = where + ".modulations[" + std::to_string(m) + "]";
                if (!mods[m].is_object()) Refuse(mw, "not an object");
                Modulation mod;
                mod.parameter = Text(mods[m], "parameter", mw, true);
                // A modulation may follow one of the event's own parameters or a global one; local
                // parameters are therefore read before the modulations.
                if (!Known(ev.localParameters, mod.parameter) && !Known(parameters, mod.parameter))
                    Refuse(mw + ".parameter", "unknown parameter \"" + mod.parameter + "\"");
                for (const json& pt : Array(mods[m], "points", mw, kMaxPoints)) {
                    if (!pt.is_array() || pt.size() != 3 || !pt[0].is_number() || !pt[1].is_number() || !pt[2].is_number())
                        Refuse(mw + ".points", "a point is [value, gain, pitch]");
                    const float v = pt[0].get<float>(), g = pt[1].get<float>(), p = pt[2].get<float>();
                    // The ranges are tested as "not inside", which refuses NaN as well, since
                    // every comparison with NaN is false. The value itself has only to be finite.
                    if (!std::isfinite(v) || !(g >= 0 && g <= 4) || !(p >= 0.25f && p <= 4)) Refuse(mw + ".points", "gain 0..4, pitch 0.25..4");
                    mod.points.push_back({v, g, p});
                }
                if (mod.points.empty()) Refuse(mw + ".points", "empty");
                // The file may list points in any order. The sort is not stable, so the order of
                // two points with the same value is unspecified.
                std::sort(mod.points.begin(), mod.points.end(), [](auto& a, auto& b) { return a.value < b.value; });
                ev.modulations.push_back(std::move(mod));
            }
            const json& layers = Array(e, "layers", where, kMaxLayers);
            if (layers.empty()) Refuse(where + ".layers", "no sound");
            float end = 0;
            for (size_t l = 0; l < layers.size(); ++l) {
                const std::string lw = where + ".layers[" + std::to_string(l) + "]";
                const json& j = layers[l];
                if (!j.is_object()) Refuse(lw, "not an object");
                SoundLayer layer;
                layer.wave = ReadWave(Text(j, "wave", lw, false), lw);
                layer.frequency = Number(j, "frequency", 440, 0, 20000, lw);
                layer.gain = Number(j, "gain", 1, 0, 4, lw);
                layer.start = Number(j, "start", 0, 0, kMaxSeconds, lw);
                layer.duration = Number(j, "duration", 1, 0.001f, kMaxSeconds, lw);
                layer.attack = Number(j, "attack", 0.01f, 0, 10, lw);
                layer.decay = Number(j, "decay", 0.05f, 0, 10, lw);
                layer.sustain = Number(j, "sustain", 1, 0, 1, lw);
                layer.release = Number(j, "release", 0.05f, 0, 10, lw);
                layer.vibrato = Number(j, "vibrato", 0, 0, 12, lw);
                float seconds = 0;
                for (const json& n : Array(j, "notes", lw, kMaxNotes)) {
                    if (!n.is_array() || n.size() != 2 || !n[0].is_number() || !n[1].is_number())
                        Refuse(lw + ".notes", "a note is [frequency, seconds]");
                    const float f = n[0].get<float>(), s = n[1].get<float>();
                    if (!(f >= 0 && f <= 20000) || !(s > 0 && s <= kMaxSeconds)) Refuse(lw + ".notes", "frequency 0..20000, seconds above 0");
                    layer.notes.emplace_back(f, s);
                    seconds += s;
                }
                // Notes already summed their own seconds, and their release adds nothing to that.
                // A single tone lasts its duration plus its release, except in a loop, where the
                // tail must not lengthen the period. A one-shot with start 0.5, duration 1 and
                // release 0.05 ends at 1.55 s.
                if (layer.notes.empty()) seconds = layer.duration + (ev.loop ? 0 : layer.release);
                end = std::max(end, layer.start + seconds);
                ev.layers.push_back(std::move(layer));
            }
            // An absent or zero "length" takes the end of the layer that finishes last, not of the
            // last one listed.
            if (ev.length <= 0) ev.length = end;
            // Still needed after the per-field limits, because a derived length adds them up:
            // start 50 plus duration 20 gives 70 s.
            if (ev.length > kMaxSeconds) Refuse(where + ".length", "longer than a minute");
            // Compares only with events of this bank; a clash with another bank's events is not
            // seen here.
            for (const EventDescription& other : bank.events)
                if (other.id == ev.id || other.path == ev.path) Refuse(where, "the id or path of " + other.path + " again");
            bank.events.push_back(std::move(ev));
        }
        out = std::move(bank);
        return true;
    } catch (const Refusal& r) {
        error = r.text;
    } catch (const std::exception& e) {
        error = std::string("not a bank: ") + e.what();
    }
    return false;
}

namespace {

// Phase counts cycles, not radians, and only its fraction matters. A triangle goes from -1 at 0
// through 0 at 0.25 to 1 at 0.5 and back. Square and saw peak at 0.6 and noise at 0.5, while sine
// and triangle reach 1. Noise ignores the phase and advances the caller's state by one step per
// sample.
float Oscillator(Wave wave, double phase, uint32_t& noise) {
    const double frac = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine: return static_cast<float>(std::sin(frac * 6.283185307179586));
    case Wave::Square: return frac < 0.5 ? 0.6f : -0.6f;
    case Wave::Saw: return static_cast<float>(2 * frac - 1) * 0.6f;
    case Wave::Triangle: return static_cast<float>(frac < 0.5 ? 4 * frac - 1 : 3 - 4 * frac);
    case Wave::Noise:
        noise = noise * 1664525u + 1013904223u;
        return static_cast<float>(static_cast<int32_t>(noise)) / 2147483648.0f * 0.5f;
    }
    return 0;
}

// Attack, decay, sustain over `held` seconds, then release.
float Envelope(const SoundLayer& l, float t, float held) {
    if (t < 0) return 0;
    float level;
    // The strict comparisons keep a zero attack or decay from dividing by zero, as that stage is
    // then never entered. With attack 0.1, decay 0.1 and sustain 0.5, t = 0.15 gives 1 - 0.5 *
    // 0.05 / 0.1 = 0.75.
    if (t < l.attack) level = t / l.attack;
    else if (t < l.attack + l.decay) level = 1 - (1 - l.sustain) * (t - l.attack) / l.decay;
    else level = l.sustain;
    // The release scales whatever level the stages above give at t, so a tone let go during its
    // attack does not jump to the sustain level. Held 1 s with release 0.2, it is at half that
    // level at 1.1 s.
    if (t > held) {
        if (l.release <= 0) return 0;
        const float r = (t - held) / l.release;
        return r >= 1 ? 0 : level * (1 - r);
    }
    return level;
}

// How many samples are made between two looks at the stop flag (under a tenth of a second of sound).
constexpr size_t kStopCheckSamples = 4096;

// A null pointer means rendering cannot be stopped. Relaxed order is enough because the flag is
// only polled and no other data is read on the strength of it.
bool Stopped(const std::atomic<bool>* stop) { return stop && stop->load(std::memory_order_relaxed); }

// False when `stop` rose before the tone was whole.
bool RenderTone(const SoundLayer& l, float frequency, float start, float held, bool loopTone, std::vector<float>& out, int rate,
                uint32_t& noise, const std::atomic<bool>* stop) {
    const size_t first = static_cast<size_t>(start * rate);
    const size_t count = static_cast<size_t>((held + (loopTone ? 0 : l.release)) * rate);
    // Whatever runs past the buffer is cut off, and a tone starting beyond its end renders nothing
    // and still counts as whole.
    const size_t end = first < out.size() ? std::min(count, out.size() - first) : 0;
    double phase = 0;
    // In blocks, the flag looked at before each: the samples are made as in one loop.
    for (size_t block = 0; block < end; block += kStopCheckSamples) {
        if (Stopped(stop)) return false;
        const size_t blockEnd = std::min(end, block + kStopCheckSamples);
        for (size_t i = block; i < blockEnd; ++i) {
            // Time runs from the tone's own start, not the event's, so each note gets a fresh
            // envelope and vibrato.
            const float t = static_cast<float>(i) / static_cast<float>(rate);
            const float env = loopTone ? 1.0f : Envelope(l, t, held);
            double f = frequency;
            if (l.vibrato > 0) f *= std::pow(2.0, l.vibrato / 12.0 * std::sin(t * 6.283185307 * 5));
            // Added, not assigned: layers and overlapping notes mix in the same buffer, which has
            // to be zeroed beforehand.
            out[first + i] += Oscillator(l.wave, phase, noise) * env * l.gain;
            // Adding up the phase step by step keeps the wave continuous while vibrato changes f;
            // computing it as f * t would make it jump.
            phase += f / rate;
        }
    }
    return true;
}

}  // namespace

// Rounds up, so a fraction of a sample still gets a place: 0.5 s at 44100 Hz gives 22050, and a
// length of zero gives 1.
size_t SampleCount(const EventDescription& event, int sampleRate) {
    const size_t total = static_cast<size_t>(std::ceil(event.length * static_cast<float>(sampleRate)));
    return std::max<size_t>(total, 1);
}

bool SynthesiseEvent(EventDescription& event, int sampleRate, const std::atomic<bool>* stop) {
    event.samples.assign(SampleCount(event, sampleRate), 0.0f);
    // Seeded from the event's id, so the same event renders the same noise each time. The state
    // carries on from layer to layer, so reordering noise layers changes the samples.
    uint32_t noise = event.id.words[0] ^ 0x9e3779b9u;
    for (const SoundLayer& layer : event.layers) {
        if (layer.notes.empty()) {
            // A looping tone fills its period at full level, with a whole number of cycles so the
            // loop has no click.
            const bool loopTone = event.loop && layer.start == 0 && layer.duration >= event.length;
            float frequency = layer.frequency;
            // Rounds to whole cycles per period: 220.3 Hz over 2 s is 440.6 cycles, made 441, so
            // 220.5 Hz is played. At least one cycle is kept, as rounding a very low tone to zero
            // would silence it.
            if (loopTone && frequency > 0 && event.length > 0)
                frequency = std::max(1.0f, std::round(frequency * event.length)) / event.length;
            if (!RenderTone(layer, frequency, layer.start, loopTone ? event.length : layer.duration, loopTone, event.samples,
                            sampleRate, noise, stop))
                return false;
            continue;
        }
        float at = layer.start;
        for (const auto& [frequency, seconds] : layer.notes) {
            // The hold is shortened by the release so that the note fades out within its own time:
            // 0.5 s with release 0.05 is held for 0.45 s. A release longer than the note leaves no
            // hold, and its tail runs into the next note. A rest renders nothing, even on a noise
            // layer, but still moves the time on below.
            if (frequency > 0 &&
                !RenderTone(layer, frequency, at, std::max(0.0f, seconds - layer.release), false, event.samples, sampleRate, noise, stop))
                return false;
            at += seconds;
        }
    }
    // Clamped once, after all the layers are summed; clamping each layer by itself would not keep
    // the mix in range. The event's own gain and modulations are not part of these samples.
    for (float& s : event.samples) s = std::clamp(s, -1.0f, 1.0f);
    return true;
}

const char* AudioResultName(AudioResult result) {
    switch (result) {
    case AudioResult::Ok: return "OK";
    case AudioResult::EventNotFound: return "ERR_EVENT_NOTFOUND";
    case AudioResult::InvalidParam: return "ERR_INVALID_PARAM";
    case AudioResult::InvalidHandle: return "ERR_INVALID_HANDLE";
    case AudioResult::BankNotLoaded: return "ERR_BANK_NOT_LOADED";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "ERR_UNKNOWN";
}

std::string AudioGuid::ToString() const {
    char text[40];
    // Four groups of eight hex digits with three dashes and the terminator take 36 characters,
    // which fits. The groups are the id's words in order, not the usual 8-4-4-4-12 GUID layout.
    std::snprintf(text, sizeof text, "%08x-%08x-%08x-%08x", words[0], words[1], words[2], words[3]);
    return text;
}

}  // namespace airport::audio
