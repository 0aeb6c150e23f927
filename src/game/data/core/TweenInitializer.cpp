/*
 * Holds three independent components that each do their whole work in Awake.
 */
#include "game/data/core/TweenInitializer.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "platform/tweening/Tweening.h"

namespace airport {

void TweenInitializer::Awake() {
    // Init comes first, so the library has its settings before the capacity is set.
    platform::Tweening::Init(true, true, true);
    platform::Tweening::SetTweensCapacity(kTweenCapacity, kSequenceCapacity);
}

void IosOnlyObject::Awake() {
    // Destroys the scene object, not just this component.
    if (engine::Application::Platform() != engine::RuntimePlatform::IPhonePlayer) engine::Object::DestroyImmediate(gameObject());
}

void PersistentSceneObject::Awake() { engine::Object::DontDestroyOnLoad(gameObject()); }

}  // namespace airport
