#pragma once
// The plain types of the game's audio layer: an event's 128-bit id, the results of requests,
// an instance's playback state and a parameter's authored range.
#include <array>
#include <cstdint>
#include <string>

namespace airport::audio {

// An authored event's id: four 32-bit words; all zero is no event.
struct AudioGuid {
    std::array<uint32_t, 4> words{0, 0, 0, 0};
    bool IsNull() const { return words[0] == 0 && words[1] == 0 && words[2] == 0 && words[3] == 0; }
    friend bool operator==(const AudioGuid&, const AudioGuid&) = default;
    // "xxxxxxxx-xxxxxxxx-xxxxxxxx-xxxxxxxx" (hex words), for logs.
    std::string ToString() const;
};

struct AudioGuidHash {
    size_t operator()(const AudioGuid& id) const {
        uint64_t h = 1469598103934665603ull;
        for (uint32_t w : id.words) h = (h ^ w) * 1099511628211ull;
        return static_cast<size_t>(h);
    }
};

// What a request to the audio layer gives back.
enum class AudioResult { Ok = 0, EventNotFound = 1, InvalidParam = 2, InvalidHandle = 3, BankNotLoaded = 4 };
const char* AudioResultName(AudioResult result);

using InstanceHandle = uint32_t;  // an event instance; 0: none

enum class PlaybackState { Playing = 0, Sustaining = 1, Stopped = 2, Starting = 3, Stopping = 4 };

enum class StopMode { AllowFadeout = 0, Immediate = 1 };

// A parameter's authored description: its name and range.
struct ParameterDescription {
    std::string name;
    float minimum = 0;
    float maximum = 1;
    float defaultValue = 0;
};

}  // namespace airport::audio
