#pragma once
// A removable wall piece of the terminal: drawn and blocking the navigation mesh only while no
// equipment stands in it. A trigger contact with a collider tagged "Equipment" hides its renderer
// and disables its obstacle (again each frame the contact lasts); the end of the contact with the
// equipment it remembers (by object name) shows and enables them again, as does that
// equipment's leaving the world ("Equipment Destroyed By The Game"). Other colliders are ignored.
#include <string>

#include "engine/MonoBehaviour.h"
#include "engine/TriggerContacts.h"
#include "platform/messenger/Messenger.h"

namespace airport {
namespace engine {
class Collider;
class MeshRenderer;
class NavMeshObstacle;
}  // namespace engine

class BuilderGhostWall : public engine::MonoBehaviour, public engine::ITriggerContactListener {
public:
    static constexpr const char* kEquipmentTag = "Equipment";
    BuilderGhostWall(engine::MeshRenderer* renderer, engine::NavMeshObstacle* obstacle)
        : ghostWallMeshRenderer(renderer), ghostWallObstacle(obstacle) {}
    ~BuilderGhostWall() override;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    // What the end of a contact with that collider does.
    void CheckIfStillColliding(engine::Collider* collider);
    const std::string& CurrentCollidingEquipment() const { return _currentCollidingEquipment; }

    engine::MeshRenderer* ghostWallMeshRenderer;
    engine::NavMeshObstacle* ghostWallObstacle;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Open();
    std::string _currentCollidingEquipment;
    platform::ListenerId _listener = platform::ListenerId::None;
};

}  // namespace airport
