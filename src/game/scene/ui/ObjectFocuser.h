#pragma once
// World object selection: the one selected passenger, aircraft or vehicle for the whole game. A
// selectable object carries a FocusableObject (its outline and camera framing). Selection is
// refused while a tutorial funnel runs or when the object is not selectable now, and dropped when
// the object stops being selectable, a funnel starts or ends, hygiene mode or the exterior view
// comes in, or a window opens.
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Vector2.h"
#include "rx/CompositeDisposable.h"
#include "rx/ReactiveProperty.h"

namespace airport::engine {
class Transform;
}

namespace airport {

class FocusableObject : public engine::MonoBehaviour {
public:
    engine::GameObject* _selectionMesh = nullptr;
    engine::Vector2 _viewportPosition{0.5f, 0.5f};
    float _targetZoomDistance = 100.0f;

    const rx::IReadOnlyReactiveProperty<bool>& IsSelectable() const { return _isSelectable; }
    const rx::IReadOnlyReactiveProperty<bool>& FadingFollowSelectable() const { return _fadingFollowSelectable; }
    engine::Vector2 ViewportPosition() const { return _viewportPosition; }
    float TargetZoomDistance() const { return _targetZoomDistance; }

    void ShowSelectionMesh(bool enable);
    void SetIsSelectable(bool isSelectable) { _isSelectable.SetValue(isSelectable); }
    void FadeSelectable();

protected:
    void OnDisable() override { _fadingFollowSelectable.SetValue(false); }
    void OnDestroy() override;

private:
    rx::ReactiveProperty<bool> _isSelectable{false};
    rx::ReactiveProperty<bool> _fadingFollowSelectable{false};
};

// One entry of a ray-cast hit buffer.
struct RaycastHit {
    engine::Transform* transform = nullptr;
    float distance = 0.0f;
};

class ObjectFocuser : public engine::MonoBehaviour {
public:
    ~ObjectFocuser() override { _subscriptions.Dispose(); }

    static const rx::IReadOnlyReactiveProperty<FocusableObject*>& ObjectSelected();
    static void SetObjectSelected(FocusableObject* value);
    static void ClearSelection(bool forceNotify);
    static FocusableObject* FindClosestSelectableToClick(const std::vector<RaycastHit>& raycastHits, int currentCount);

protected:
    void Awake() override;
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    rx::CompositeDisposable _subscriptions;
};

}  // namespace airport
