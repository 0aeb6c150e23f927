/*
 * Keeps the game's single selection in static state, so selecting and clearing work without an
 * ObjectFocuser instance. SetObjectSelected filters the request, moves the selection mesh over and
 * watches the new object's selectable flag. The component's Awake adds the outside events that
 * drop a selection, and these go through ClearSelection, as does the destruction of the selected
 * object. FindClosestSelectableToClick only picks a candidate from the hits; selecting it is left
 * to the caller.
 */
#include "game/scene/ui/ObjectFocuser.h"

#include <limits>

#include "base/RuntimeRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/data/core/FunnelProgressSource.h"
#include "rx/SerialDisposable.h"
#include "game/scene/ui/UIManager.h"

namespace airport {
namespace {

struct State {
    rx::ReactiveProperty<FocusableObject*> objectSelected{nullptr};
    rx::Disposable objectIsSelectable;
};
State& S() {
    static State state;
    return state;
}
// The watch ends before the state is replaced, so the old selection's callback cannot act on the
// fresh one.
const RuntimeReset kReset("ui.ObjectFocuser", [] {
    S().objectIsSelectable.Dispose();
    S() = State{};
});

bool FunnelInProgress() {
    const auto* flag = FunnelProgressSource::Current();
    return flag && flag->Value();
}

}  // namespace

void FocusableObject::ShowSelectionMesh(bool enable) {
    if (_selectionMesh) _selectionMesh->SetActive(enable);
}

void FocusableObject::FadeSelectable() {
    if (_isSelectable.Value()) _fadingFollowSelectable.SetValue(true);
}

void FocusableObject::OnDestroy() {
    // A selection never outlives its object.
    if (S().objectSelected.Value() == this) ObjectFocuser::ClearSelection(false);
}

const rx::IReadOnlyReactiveProperty<FocusableObject*>& ObjectFocuser::ObjectSelected() { return S().objectSelected; }

// A refused or null value does not keep the earlier selection: it clears it.
void ObjectFocuser::SetObjectSelected(FocusableObject* value) {
    State& s = S();
    FocusableObject* target = nullptr;
    if (!FunnelInProgress() && value && value->IsSelectable().Value()) target = value;
    // Hidden before the target's mesh is shown, so selecting the same object again ends with its
    // mesh on.
    if (FocusableObject* current = s.objectSelected.Value()) current->ShowSelectionMesh(false);
    s.objectIsSelectable.Dispose();
    if (!target) {
        s.objectSelected.SetValue(nullptr);
        return;
    }
    target->ShowSelectionMesh(true);
    s.objectIsSelectable = target->IsSelectable().Subscribe([](const bool& selectable) {
        if (!selectable) ClearSelection(false);
    });
    // Forced, so that choosing the already selected object again still reaches the subscribers; a
    // plain SetValue stays silent on an equal value.
    s.objectSelected.SetValueAndForceNotify(target);
}

void ObjectFocuser::ClearSelection(bool forceNotify) {
    State& s = S();
    if (FocusableObject* current = s.objectSelected.Value()) current->ShowSelectionMesh(false);
    s.objectIsSelectable.Dispose();
    if (forceNotify)
        s.objectSelected.SetValueAndForceNotify(nullptr);
    else
        s.objectSelected.SetValue(nullptr);
}

FocusableObject* ObjectFocuser::FindClosestSelectableToClick(const std::vector<RaycastHit>& raycastHits, int currentCount) {
    if (currentCount < 1) return nullptr;
    FocusableObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    // Reads no further than the buffer holds: a count of 5 with 3 entries looks at 3.
    const int count = std::min(currentCount, static_cast<int>(raycastHits.size()));
    for (int i = 0; i < count; ++i) {
        engine::Transform* t = raycastHits[i].transform;
        if (!t || !t->Parent()) continue;
        // Searches the hit object and its children first, then its direct parent, but no higher.
        FocusableObject* candidate = t->gameObject()->GetComponentInChildren<FocusableObject>();
        if (!candidate) candidate = t->Parent()->gameObject()->GetComponent<FocusableObject>();
        // Strictly nearer wins, so a tie keeps the earlier hit: distances 12, 7, 7 give the
        // second.
        if (candidate && raycastHits[i].distance < bestDistance) {
            best = candidate;
            bestDistance = raycastHits[i].distance;
        }
    }
    return best;
}

void ObjectFocuser::Awake() {
    if (const auto* funnel = FunnelProgressSource::Current())
        _subscriptions.Add(funnel->Skip(1).Subscribe([](const bool&) { ClearSelection(false); }));
    // No Skip here, unlike the funnel and exterior view: a homepage already in hygiene mode clears
    // the selection at once.
    _subscriptions.Add(UIManager::CurrentHomepageMode().Subscribe([](const HomepageMode& mode) {
        if (mode == HomepageMode::Hygiene) ClearSelection(false);
    }));
    _subscriptions.Add(UIManager::IsExteriorView().Skip(1).Subscribe([](const bool& exterior) {
        if (exterior) ClearSelection(false);
    }));
    if (IUIWindowContainer* windows = UIManager::UIWindowContainer())
        _subscriptions.Add(windows->IsScreenOpened().Subscribe([](const bool& opened) {
            if (opened) ClearSelection(false);
        }));
}

}  // namespace airport
