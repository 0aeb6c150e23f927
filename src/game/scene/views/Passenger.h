#pragma once
// The scene object of a passenger, taken from its pool for a twin that entered the world and given
// back in the frame the twin leaves: it walks its twin over the navigation mesh with the agent on
// its object, and PassengersEngine steps it (the twin then takes the position reached). It is
// listed in GameEngine::Passengers while active.
//
// Enabled, it wears a model and an outfit drawn after reseeding the shared generator from its twin
// ("Model", then "Clothes"), so that the same passenger always looks the same; a departing
// passenger can be selected until it passes its boarding desk.
#include <memory>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Prefab.h"
#include "engine/Vector3.h"
#include "rx/CompositeDisposable.h"

namespace airport {

class EnginePassenger;
class FocusableObject;
class PassengerAnimator;
class PassengerParticles;
class PassengerVisual;
struct PassengerThoughtViewInfo;
namespace engine {
class NavMeshAgent;
}

class Passenger : public engine::MonoBehaviour {
public:
    static constexpr const char* ModelSeedKey = "Model";
    static constexpr const char* ClothesSeedKey = "Clothes";

    // Designer data (PassengerTemplates): index 0 the male model, the others female ones.
    std::vector<engine::Prefab> _passengerModels;
    PassengerParticles* _passengerParticles = nullptr;
    FocusableObject* _selectableObject = nullptr;

    // The twin it shows from its next activation.
    void Init(EnginePassenger* enginePassenger);
    EnginePassenger* GetEnginePassenger() const { return enginePassenger_; }
    engine::NavMeshAgent* Agent() const { return agent_; }
    FocusableObject* Selectable() const { return _selectableObject; }
    bool GenderMale() const { return genderMale_; }
    PassengerVisual* Visual() const { return _passengerVisual; }
    PassengerAnimator* Animator() const { return _passengerAnimator; }

    // One simulation step (PassengersEngine): nothing at game speed 0.
    void InGameSimulation();
    // The agent runs at the passenger's speed × the game speed, its acceleration × the square of
    // it and its angular speed × it.
    virtual void UpdateAgentSpeed();
    void SetCurrentSpeed(float speed);
    // Onto the mesh near there (within 1, 10, then 50 units); off it, the object stays there and
    // walks the apron until a warp brings it back.
    void WarpTo(engine::Vector3 position);
    // Takes the twin out of the world (when it is still there), then DestroyPassenger.
    virtual void RemoveFromSimulationAndDestroyPassenger();
    // Its twin has left: the missed-flight effect (maybe), the model and the object back to their
    // pools, the thought bubble hidden, the selection cleared when it was this passenger.
    void DestroyPassenger();

    // The thought bubble over the passenger: shown for `seconds` of unscaled frame time, replacing
    // any bubble shown, through the HUD's thought element (UIElementsDisplayer).
    void ShowThought(const PassengerThoughtViewInfo& thought, float seconds);
    // The bubble shown now, or none once its time is up.
    const PassengerThoughtViewInfo* ShownThought() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void GeneratePassengerVisual();
    void MoveTowardsCachedPathStart();
    void LeaveMesh();
    void WalkApron(engine::Vector3 destination);

    EnginePassenger* enginePassenger_ = nullptr;
    engine::NavMeshAgent* agent_ = nullptr;
    engine::GameObject* model_ = nullptr;
    PassengerVisual* _passengerVisual = nullptr;
    PassengerAnimator* _passengerAnimator = nullptr;
    bool genderMale_ = false;
    float _currentSpeed = 0.0f;
    bool onApron_ = false;
    std::shared_ptr<PassengerThoughtViewInfo> thought_;
    double thoughtHiddenAt_ = 0.0;
    rx::CompositeDisposable subscriptions_;
};

}  // namespace airport
