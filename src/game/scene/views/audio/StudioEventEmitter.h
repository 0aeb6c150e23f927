#pragma once
// The audio emitter of a scene object over the game's audio layer (platform/audio): it holds one
// event reference and plays it as an instance of its own (start, stop with or without fade-out,
// is playing, play only once, local parameters kept for the next instance too). An event is named
// by its 128-bit id; the all-zero id is no event. The emitter stops and releases its instance
// when its object goes.
#include <string>
#include <utility>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "platform/audio/AudioTypes.h"

namespace airport {

struct EventReference {
    audio::AudioGuid Guid;

    bool IsNull() const { return Guid.IsNull(); }
    friend bool operator==(const EventReference&, const EventReference&) = default;
    static EventReference FromWords(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { return EventReference{{{a, b, c, d}}}; }
    // The id of an event path in the loaded banks; the null reference (with a warning) when none
    // has it, so a wrong path plays nothing.
    static EventReference Find(const std::string& path);
};

class StudioEventEmitter : public engine::MonoBehaviour {
public:
    EventReference eventReference;
    bool TriggerOnce = false;  // once played, later Play requests do nothing
    bool AllowFadeout = true;  // Stop lets the event fade out

    void Play();
    void Stop();
    bool IsPlaying() const;
    // Resolves the held event again (after the reference changed); a reference that no loaded
    // bank has warns once and plays nothing.
    void Lookup();
    // Sets a local parameter of the playing instance and keeps it for the instances to come.
    void SetParameter(const std::string& name, float value);
    audio::InstanceHandle EventInstance() const { return instance_; }
    // The events this emitter was asked to start, in order (whether or not a loaded bank had them).
    const std::vector<EventReference>& Played() const { return played_; }
    // Whether it was playing when its object went (its components' OnDestroy run one after another,
    // so a neighbour may look after this one stopped).
    bool PlayingAtDestroy() const { return playingAtDestroy_; }

protected:
    void OnDestroy() override;

private:
    audio::InstanceHandle instance_ = 0;
    bool hasTriggered_ = false;
    bool resolved_ = false;
    bool loop_ = false;
    bool playingAtDestroy_ = false;
    EventReference warnedFor_;
    std::vector<std::pair<std::string, float>> params_;
    std::vector<EventReference> played_;
};

class StudioEventEmitterExtensions {
public:
    // Plays the event on the emitter: nothing for no emitter or the null event; an emitter that
    // holds another event is switched to it first (which stops what it played).
    static void Play(StudioEventEmitter* emitter, const EventReference& audioEvent);
    // Makes the emitter hold the new event: sets it, stops the emitter and resolves it again.
    static void ChangeEvent(StudioEventEmitter* emitter, const EventReference& newEvent);
};

}  // namespace airport
