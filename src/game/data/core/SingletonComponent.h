#pragma once
// A scene singleton found or created on first use, initialised once, and kept across scene loads.
//
// Instance (GetOrCreateInstance): when no live instance is recorded, the first active T of the
// loaded scenes is recorded, or a new game object named after T's short name is created with a T
// (whose Awake runs while nothing is recorded yet). The recorded instance's Initialize then runs
// once per object, before the first caller gets it. A later T whose Awake finds a live recorded
// instance removes its whole game object at once, without a message.
#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Object.h"
#include "game/data/tinkerholt/TypeNames.h"

namespace airport {

template <class T>
class SingletonComponent : public engine::MonoBehaviour {
public:
    static T* Instance() { return GetOrCreateInstance(); }

    static T* GetOrCreateInstance() {
        EnsureReset();
        auto& recorded = InstanceRef();
        if (!recorded) {
            T* found = engine::Object::FindObjectOfType<T>();
            if (!found) found = CreateInstance();
            recorded = engine::Ref<T>(found);
        }
        T* instance = recorded.Get();
        if (instance) {
            auto* base = static_cast<SingletonComponent<T>*>(instance);
            if (!base->initialized) {
                base->Initialize();
                base->initialized = true;
            }
        }
        return instance;
    }

    static T* CreateInstance() {
        engine::GameObject* object = engine::GameObject::Create(Tinkerholt::TypeNames::ShortName<T>());
        return object->AddComponent<T>();
    }

protected:
    void Awake() override {
        EnsureReset();
        if (engine::Application::IsPlaying()) engine::Object::DontDestroyOnLoad(gameObject());
        const auto& recorded = InstanceRef();
        if (recorded && recorded.Get() != static_cast<T*>(this)) engine::Object::DestroyImmediate(gameObject());
    }

    // Runs once per object, before its first caller gets it. Empty in the base.
    virtual void Initialize() {}

    bool initialized = false;

private:
    static engine::Ref<T>& InstanceRef() {
        static engine::Ref<T> instance;
        return instance;
    }
    static void EnsureReset() {
        static const RuntimeReset reset("foundation.SingletonComponent<" + Tinkerholt::TypeNames::FullName<T>() + ">",
                                        [] { InstanceRef().Reset(); });
    }
};

}  // namespace airport
