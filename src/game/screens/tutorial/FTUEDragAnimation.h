#pragma once
// The drag hint on a screen: the controller shows its target while the shared handle runs (and
// stops the handle when no funnel is in progress); the animated component, inside the target,
// advances the handle each frame and lays the hand between its start and end points, hiding it
// during the pause and, when the handle asks, while the player's finger is down.
#include "engine/MonoBehaviour.h"
#include "rx/Disposable.h"

namespace airport {
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class FTUEAnimationHandle;

class FTUEDragAnimationController : public engine::MonoBehaviour {
public:
    FTUEDragAnimationController(engine::GameObject* animationTarget, FTUEAnimationHandle* handle)
        : _animationTarget(animationTarget), _handle(handle) {}
    FTUEAnimationHandle* Handle() const { return _handle; }
    void StartAnimation();
    void EndAnimation();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::GameObject* _animationTarget;
    FTUEAnimationHandle* _handle;
    rx::Disposable _running;
    rx::Disposable _funnel;
};

class DragAnimationComponent : public engine::MonoBehaviour {
public:
    DragAnimationComponent(engine::Transform* startAnimation, engine::Transform* endAnimation, engine::GameObject* view)
        : _startAnimation(startAnimation), _endAnimation(endAnimation), _view(view) {}
    void ResetTransform();
    FTUEDragAnimationController* Controller() const { return _controller; }
    // Whether the primary pointer (a touch, or the left mouse button) is held; tests may replace it.
    static bool PointerHeld();

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Transform* _startAnimation;
    engine::Transform* _endAnimation;
    engine::GameObject* _view;
    FTUEDragAnimationController* _controller = nullptr;
};

}  // namespace airport
