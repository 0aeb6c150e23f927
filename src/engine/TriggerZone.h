#pragma once
// A trigger zone: the colliders on its object (set as triggers) report the other colliders that
// come into them and leave them, once a fixed step, filtered by a layer mask. Overlap is tested
// on world boxes. A collider destroyed or switched off inside counts as leaving, so nothing stays
// counted inside for ever. The callbacks stand in for the engine's trigger messages.
#include <functional>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Object.h"
#include "engine/Physics.h"
#include "rx/Disposable.h"

namespace airport::engine {

class TriggerZone : public MonoBehaviour {
public:
    int32_t layerMask = Physics::kAllLayers;
    // The collider and its object's layer (taken when it came in); a collider gone meanwhile
    // leaves as null with the layer it had.
    std::function<void(Collider*, int layer)> onEnter;
    std::function<void(Collider*, int layer)> onExit;

    // One fixed step's check (tests call it directly).
    void Check();
    int InsideCount() const { return static_cast<int>(inside_.size()); }
    std::string TypeName() const override { return "TriggerZone"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Inside {
        Ref<Collider> collider;
        int layer = 0;
    };
    std::vector<Inside> inside_;
    rx::Disposable steps_;
};

}  // namespace airport::engine
