#pragma once
// Starts the tweening library when created: finished tweens recycled, safe mode on, verbose logs,
// and room for 500 tweens and 70 sequences playing at once.
#include "engine/MonoBehaviour.h"

namespace airport {

class TweenInitializer : public engine::MonoBehaviour {
public:
    static constexpr int kTweenCapacity = 500;
    static constexpr int kSequenceCapacity = 70;

protected:
    void Awake() override;
};

// Destroys its whole scene object at creation on any platform but iOS: iOS-only objects never
// appear elsewhere.
class IosOnlyObject : public engine::MonoBehaviour {
protected:
    void Awake() override;
};

// Keeps its scene object across scene loads.
class PersistentSceneObject : public engine::MonoBehaviour {
protected:
    void Awake() override;
};

}  // namespace airport
