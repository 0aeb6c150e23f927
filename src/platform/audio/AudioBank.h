#pragma once
// A sound bank of the content pack (data/audio/NAME.bank.json), as the audio layer reads it: the
// buses, VCAs and global parameters it declares and its events, each with its id, path, VCA,
// local parameters, fade-out and a sound described as layers of tones, noise and notes under
// envelopes. The sound is synthesised into samples when the bank loads (nothing recorded from
// elsewhere).
//
// Format:
//   {"bank": "Master", "buses": ["bus:/"], "vcas": ["Music", ...],
//    "parameters": [{"name": "Zoom", "min": 0, "max": 1, "default": 0}],
//    "events": [{"id": [w0, w1, w2, w3], "path": "event:/...", "vca": "Music", "loop": true,
//                "gain": 0.5, "fadeOut": 0.5, "length": 2.0,
//                "localParameters": [{"name": "State", "min": 0, "max": 6}],
//                "modulations": [{"parameter": "State", "points": [[value, gain, pitch], ...]}],
//                "layers": [{"wave": "sine|square|saw|triangle|noise", "frequency": 220, "gain": 1,
//                            "start": 0, "duration": 1, "attack": 0.01, "decay": 0.1,
//                            "sustain": 0.8, "release": 0.2, "vibrato": 0,
//                            "notes": [[frequency, seconds], ...]}]}]}
// "length" is the loop's period or the one-shot's length (default: the end of its last layer).
#include <atomic>
#include <string>
#include <vector>

#include "platform/audio/AudioTypes.h"

namespace airport::audio {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

struct SoundLayer {
    Wave wave = Wave::Sine;
    float frequency = 440;
    float gain = 1;
    float start = 0;     // seconds into the sound
    float duration = 1;  // seconds (each note's, for a note sequence)
    float attack = 0.01f, decay = 0.05f, sustain = 1, release = 0.05f;
    float vibrato = 0;  // depth in semitones at 5 Hz
    std::vector<std::pair<float, float>> notes;  // (frequency, seconds), played one after another; 0 Hz a rest
};

struct Modulation {
    std::string parameter;
    struct Point {
        float value, gain, pitch;
    };
    std::vector<Point> points;  // sorted by value; between points linear, outside the ends held
};

struct EventDescription {
    AudioGuid id;
    std::string path;
    std::string vca;  // empty: only the master bus
    bool loop = false;
    float gain = 1;
    float fadeOut = 0.2f;
    float length = 0;
    std::vector<ParameterDescription> localParameters;
    std::vector<Modulation> modulations;
    std::vector<SoundLayer> layers;
    std::vector<float> samples;  // mono, at the layer's rate, filled at load
    // How many samples the sound has: known once the bank is read, before the samples are made.
    size_t sampleCount = 0;
};

struct BankData {
    std::string name;
    std::vector<std::string> buses;
    std::vector<std::string> vcas;
    std::vector<ParameterDescription> parameters;
    std::vector<EventDescription> events;
};

// Reads a bank's text. Refuses (false, with the reason naming the field) what it cannot use.
// `knownVcas` and `knownParameters` are those already declared by banks loaded before; the
// bank's own count too.
bool ParseBank(const std::string& text, const std::vector<std::string>& knownVcas,
               const std::vector<ParameterDescription>& knownParameters, BankData& out, std::string& error);

// The number of samples of an event's sound at `sampleRate` (at least one).
size_t SampleCount(const EventDescription& event, int sampleRate);
// Renders an event's sound into mono samples at `sampleRate` (its period when it loops). With
// `stop`, a raised flag ends the rendering within a few thousand samples and returns false: the
// samples are then cut short and must not be played (the caller is discarding the bank).
bool SynthesiseEvent(EventDescription& event, int sampleRate, const std::atomic<bool>* stop = nullptr);

}  // namespace airport::audio
