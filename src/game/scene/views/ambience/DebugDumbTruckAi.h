#pragma once
// Decorative service trucks that drive in and out of a catering building or a fuel station on
// randomised loops of tween sequences. They have no simulation twin and take part in nothing else;
// they are shown in player builds too.
//
// Catering: each truck loops between its own refill spot (truck i at spot i, its light i busy while
// it stands there) and a randomly chosen road end. Fuel station: trucks come from one road end,
// turn in at a turning spot, stop at refill spot 0, and leave by the other end; each finished
// refill hands over to a random idle truck. One truck at a time runs unless both turning arrays
// hold at least two spots, when a second one starts too.
//
// Positions and rotations are local to the trucks' parent (kept unturned); the road runs along x,
// a lane is a road end's z plus or minus RoadOffset. Delays and durations come from the
// component's own generator, never the shared one the simulation draws from, so that seeded runs
// of the game stay the same with or without trucks.
//
// A truck runs at most one sequence: starting one kills the truck's running one first, and the
// hand-over only picks an idle truck. The turning spot is drawn below the shorter array's length,
// so that the paired index is valid in both.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/MonoBehaviour.h"
#include "engine/Random.h"
#include "engine/Vector3.h"

namespace airport {
namespace engine {
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace engine
namespace platform {
class Sequence;
}

enum class DumbTruckAiType { None = 0, Catering = 1, FuelStation = 2 };

class DebugDumbTruckAi : public engine::MonoBehaviour {
public:
    static constexpr float RoadOffset = 4.0f;
    static constexpr float TurnDuration = 1.5f;
    static constexpr float DriveDuration = 5.0f;

    DumbTruckAiType _dumbTruckAiType = DumbTruckAiType::None;
    std::vector<engine::GameObject*> dumbTrucks;
    engine::Transform* entryPoint = nullptr;
    engine::Transform* exitPoint = nullptr;
    std::vector<engine::Transform*> refillSpots;
    std::vector<engine::MeshRenderer*> cateringLights;  // same index as dumbTrucks
    std::vector<engine::Transform*> turningEntrySpots;
    std::vector<engine::Transform*> turningExitSpots;
    // The lights' two looks: the colour each light's first material takes.
    engine::Color busySpotMaterial{1.0f, 0.25f, 0.2f, 1.0f};
    engine::Color freeSpotMaterial{0.3f, 0.9f, 0.35f, 1.0f};

    DebugDumbTruckAi();
    ~DebugDumbTruckAi() override;

    // The generator the loops draw from (tests seed it; by default freshly seeded).
    void SetRandom(engine::RandomGenerator random) { random_ = random; }

    void NewDumbTruckAction(int truck);
    void LoadTruck(int truck);
    void LeaveCatering(int truck);
    void RefillFuel(int truck);
    void LeaveFuelStation(int truck, bool cameFromEntry, int turningSpot);

    // Whether the truck's sequence is playing.
    bool Running(int truck) const;
    int RunningCount() const;
    // Whether the truck's light shows the busy look.
    bool LightBusy(int truck) const;
    int64_t SequencesStarted() const { return sequencesStarted_; }

    // Every truck of every live component, and the sequences they started (the state dump's line).
    static int AmbientTruckCount();
    static int64_t TotalSequencesStarted();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    float Lane(float roadZ);
    void Play(int truck, std::shared_ptr<platform::Sequence> sequence);
    void SetLight(int truck, bool busy);
    void Show(int truck, bool shown);

    engine::RandomGenerator random_;
    engine::Vector3 _entryPointLocalPosition;
    engine::Vector3 _exitPointLocalPosition;
    std::vector<std::shared_ptr<platform::Sequence>> sequences_;  // one slot a truck
    std::vector<bool> lightBusy_;
    int64_t sequencesStarted_ = 0;
    bool started_ = false;
};

}  // namespace airport
