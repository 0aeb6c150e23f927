#pragma once
// The audio emitter of a scene object, headless: it keeps the events it was asked to play, in
// order, which is what a sound back end would receive. An event is named by its path in the
// audio project; an empty path is no event.
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"

namespace airport {

struct EventReference {
    std::string Path;
    bool IsNull() const { return Path.empty(); }
};

class StudioEventEmitter : public engine::MonoBehaviour {
public:
    void Play(const EventReference& event) { played_.push_back(event.Path); }
    const std::vector<std::string>& Played() const { return played_; }

private:
    std::vector<std::string> played_;
};

class StudioEventEmitterExtensions {
public:
    // Plays the event on the emitter; nothing for no emitter or the empty event.
    static void Play(StudioEventEmitter* emitter, const EventReference& event) {
        if (emitter && !event.IsNull()) emitter->Play(event);
    }
};

}  // namespace airport
