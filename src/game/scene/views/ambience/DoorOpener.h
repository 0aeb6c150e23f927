#pragma once
// An automatic door: open while passenger colliders (layer 8) stand in its trigger zone (the
// engine's TriggerZone on the same object), closed when the last one has left.
#include "engine/MonoBehaviour.h"

namespace airport::engine {
class Animator;
class Collider;
}  // namespace airport::engine

namespace airport {

class DoorOpener : public engine::MonoBehaviour {
public:
    static constexpr int kPassengerLayer = 8;
    static constexpr const char* kOpen = "Open";
    static constexpr const char* kClose = "Close";

    engine::Animator* _doorAnimator = nullptr;

    // A collider of that layer came into the zone or left it (only the passengers' layer counts).
    void OnTriggerEnter(int layer);
    void OnTriggerExit(int layer);
    int PassengerCount() const { return _passengerCount; }
    bool Closed() const { return _closed; }

protected:
    void Awake() override;

private:
    int _passengerCount = 0;
    bool _closed = true;
};

}  // namespace airport
