#pragma once
// A component that can be enabled and disabled.
#include "engine/Component.h"

namespace airport::engine {

class Behaviour : public Component {
public:
    // The enabled flag (the engine's `enabled`); true by default.
    bool Enabled() const { return enabled_; }
    // Changing it runs OnEnable/OnDisable on a MonoBehaviour whose object is active. Disabling
    // does not stop the behaviour's routines (deactivating its object does).
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const;

protected:
    Behaviour() = default;

private:
    bool enabled_ = true;
};

}  // namespace airport::engine
