#pragma once
// The scene object of a passenger: it walks its simulation twin over the navigation mesh with a
// navigation agent on the same object, and steps the twin once a frame with the position reached.
// It lists itself in GameEngine::Passengers while active. The passenger generator makes one for
// every twin that enters the world and destroys it once its twin has left.
//
// The look (model, clothes), drawing the thought bubbles, selection and the removal particles are
// presentation that comes with the passenger visuals.
#include <memory>

#include "engine/MonoBehaviour.h"
#include "engine/Vector3.h"

namespace airport {

class EnginePassenger;
struct PassengerThoughtViewInfo;
namespace engine {
class NavMeshAgent;
}

class Passenger : public engine::MonoBehaviour {
public:
    // A new scene object at the twin's position, with its agent; null without a twin.
    static Passenger* CreateFor(EnginePassenger* enginePassenger);

    EnginePassenger* GetEnginePassenger() const { return enginePassenger_; }
    engine::NavMeshAgent* Agent() const { return agent_; }

    // The agent runs at the passenger's speed × the game speed, its acceleration × the square of
    // it and its angular speed × it.
    virtual void UpdateAgentSpeed();
    // Takes the twin out of the world (when it is still there) and destroys the object.
    virtual void RemoveFromSimulationAndDestroyPassenger();
    // Its twin has left the world: it is no longer stepped.
    void MarkTwinGone() { twinGone_ = true; }

    // The thought bubble over the passenger: shown for `seconds` of unscaled frame time, replacing
    // any bubble shown. The bubble is headless state until the passenger visuals draw it.
    void ShowThought(const PassengerThoughtViewInfo& thought, float seconds);
    // The bubble shown now, or none once its time is up.
    const PassengerThoughtViewInfo* ShownThought() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void MoveTowardsCachedPathStart();
    // Puts the agent there, or, off the mesh, the object (it then walks the apron).
    void PlaceAt(engine::Vector3 position);
    void LeaveMesh();
    void WalkApron(engine::Vector3 destination);

    EnginePassenger* enginePassenger_ = nullptr;
    engine::NavMeshAgent* agent_ = nullptr;
    bool twinGone_ = false;
    std::shared_ptr<PassengerThoughtViewInfo> thought_;
    double thoughtHiddenAt_ = 0.0;
    bool onApron_ = false;
};

}  // namespace airport
