#pragma once
// A part attached to a game object. Components are created only by GameObject::AddComponent (a
// component constructed any other way throws std::logic_error), and are owned by their object;
// gameObject() is already set inside the deriving class's constructor.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"

namespace airport::engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    // A component's name and tag are its game object's.
    const std::string& Name() const override;
    void SetName(std::string name) override;
    const std::string& Tag() const;
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const;

    // Forwarders to the game object (defined in GameObject.h, which this header includes).
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component();

private:
    friend class GameObject;
    friend class detail::Lifecycle;
    GameObject* gameObject_ = nullptr;
};

}  // namespace airport::engine

#include "engine/GameObject.h"
