#pragma once
// The base of scene services: the instance registers itself when it is created (Awake); nothing is
// created on demand. A second live instance logs "Multiple instances of <full type name>!!" and,
// by default, destroys its own component at once (not its game object).
//
// The base neither keeps the object across scene loads nor clears Instance when the object is
// destroyed: a destroyed instance reads as absent (null), and a later object takes its place.
// A subclass with its own creation work overrides Awake and calls Singleton<T>::Awake() first.
#include <string>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/MonoBehaviour.h"
#include "engine/Object.h"
#include "game/data/tinkerholt/TypeNames.h"

namespace Tinkerholt {

template <class T>
class Singleton : public airport::engine::MonoBehaviour {
public:
    // The registered instance; null before the first one is created and once it is destroyed.
    static T* Instance() { return InstanceRef().Get(); }

protected:
    void Awake() override {
        EnsureReset();
        auto& instance = InstanceRef();
        if (instance && instance.Get() != static_cast<T*>(this)) {
            airport::engine::Debug::LogError("Multiple instances of " + TypeNames::FullName<T>() + "!!", this);
            OnInstanceDuplicated();
            return;
        }
        instance = airport::engine::Ref<T>(static_cast<T*>(this));
    }

    virtual void OnInstanceDuplicated() { airport::engine::Object::DestroyImmediate(this); }

private:
    static airport::engine::Ref<T>& InstanceRef() {
        static airport::engine::Ref<T> instance;
        return instance;
    }
    static void EnsureReset() {
        static const airport::RuntimeReset reset("Tinkerholt.Singleton<" + TypeNames::FullName<T>() + ">",
                                                 [] { InstanceRef().Reset(); });
    }
};

}  // namespace Tinkerholt
