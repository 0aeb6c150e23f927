#pragma once
// The 3D text over a ramp's boarding gate: while a passenger aircraft stands at the ramp it shows
// that flight's boarding: the boarding time before anyone boarded, the boarded passengers over
// the seats while boarding, completed once every seat is taken (and, once in ten thousand
// updates, one of two fixed messages). Bound when the aircraft takes its ramp; once the aircraft's
// object is disabled or gone the text is empty. Headless, the text is plain state the renderer
// and tests read.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Random.h"
#include "rx/SerialDisposable.h"

namespace airport {

class Aircraft;
class PAXFlight;

class BoardingGateReactiveText : public engine::MonoBehaviour {
public:
    // Ends the binding even when the text goes without its OnDestroy (a scene torn down at exit):
    // the aircraft's disable trigger then finds it ended.
    ~BoardingGateReactiveText() override;
    static constexpr const char* BoardingCompletedKey = "Prefabs/Ramp/BoardingCompleted";
    static constexpr const char* BoardingAtKey = "Prefabs/Ramp/BoardingAt";
    static constexpr const char* BoardingOpenKey = "Prefabs/Ramp/BoardingOpen";

    // Follows the boarded count of the aircraft's passenger flight until the aircraft's object is
    // disabled; a second call follows the new aircraft only. An aircraft of no passenger flight
    // leaves the text empty.
    void Init(Aircraft& aircraft);
    const std::string& Text() const { return text_; }
    const PAXFlight* Flight() const { return flight_; }
    const std::vector<std::string>& ImportantMessages() const { return _importantMessages; }
    // The rare messages' draws come from a generator of the text's own (never the shared one,
    // which the simulation's sequence depends on); a seed makes them reproducible.
    void SeedMessages(int32_t seed) { random_.InitState(seed); }

protected:
    void OnDestroy() override;

private:
    void UpdateComponent(int32_t boarded);

    std::vector<std::string> _importantMessages{"Save the Earth", "Veritas Vincit"};
    PAXFlight* flight_ = nullptr;
    std::string text_;
    rx::SerialDisposable subscription_;
    engine::RandomGenerator random_;
};

}  // namespace airport
