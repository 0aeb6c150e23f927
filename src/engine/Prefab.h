#pragma once
// A template for game objects. The engine has no serialized hierarchies, so a prefab is a name and
// a builder function that fills a fresh root object (components, children, field values); every
// Instantiate runs the builder again, so each copy is independent.
//
//   const engine::Prefab kCrate("Crate", [](engine::GameObject& root) {
//       root.AddComponent<CrateView>();
//   });
//   GameObject* crate = engine::Instantiate(kCrate, parentTransform);
//
// A copy is named "<prefab name>(Clone)", as the engine names instantiated copies. The builder
// runs while the new root is inactive, so no Awake/OnEnable runs before the whole hierarchy is
// built; the root is then activated unless the copy was asked inactive (in which case its
// components wake only when it is first activated, as with an inactive template).
#include <functional>
#include <memory>
#include <string>

#include "engine/Quaternion.h"
#include "engine/Vector3.h"

namespace airport::engine {

class GameObject;
class Transform;

class Prefab {
public:
    using Builder = std::function<void(GameObject& root)>;
    static constexpr const char* kCloneSuffix = "(Clone)";

    Prefab() = default;
    // A null builder gives copies that hold only their Transform.
    Prefab(std::string name, Builder build);

    const std::string& Name() const { return name_; }
    // False for a default-constructed prefab (nothing to copy).
    bool IsValid() const { return static_cast<bool>(state_); }

    // Identity: copies of a Prefab value share it, so a pool keyed by prefab finds them equal.
    friend bool operator==(const Prefab& a, const Prefab& b) { return a.state_ == b.state_; }

    // Runs the builder on `root` (what Instantiate does after creating the root).
    void Build(GameObject& root) const;

private:
    struct State;
    std::string name_;
    std::shared_ptr<const State> state_;
};

// A new copy under `parent` (a root of the active scene when null), at the local origin, active
// unless `active` is false. An exception from the builder destroys the half-built copy at once
// and is rethrown. An invalid prefab throws std::invalid_argument.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr, bool active = true);
// The same, placed at a world position and rotation.
GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr,
                        bool active = true);

}  // namespace airport::engine
