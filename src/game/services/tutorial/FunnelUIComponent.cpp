/*
 * Shows and removes a tutorial hint on a game object as the hint flag of its component reference
 * changes. The hint is either a blinking image, driven by Update, or, when the reference lists
 * behaviours, the objects the factory makes for them. Listening starts in Awake and ends in
 * OnDestroy.
 */
#include "game/services/tutorial/FunnelUIComponent.h"

#include "engine/Time.h"

namespace airport {
namespace {
const engine::Color kBlinkOn{1, 0, 0, 1};
const engine::Color kBlinkOff{0, 0, 0, 1};
}  // namespace

// Shared by all components and empty until set; without it, a reference that lists behaviours
// shows nothing.
FunnelUIComponentAbstract::HintFactory& FunnelUIComponentAbstract::HintBehaviourFactory() {
    static HintFactory factory;
    return factory;
}

bool FunnelUIComponentAbstract::IsValidElement() const {
    const FunnelUIComponentReference* reference = GetComponentReference();
    if (!reference || !reference->IsAListElement) return true;
    // Of a list's elements only the one at the wanted position reacts: with PositionInList 2, the
    // component whose own position is 2. This is tested at each hint change, not once at
    // registration.
    return positionInList_ == reference->PositionInList;
}

void FunnelUIComponentAbstract::Awake() {
    _image = gameObject()->GetComponentInChildren<engine::ui::Image>(true);
    if (GetComponentReference()) RegisterHintListeners();
}

void FunnelUIComponentAbstract::OnDestroy() {
    DisposeListeners();
    _behaviourInstances.clear();
    _behaviours.clear();
}

void FunnelUIComponentAbstract::DisposeListeners() { _hintDisposable.Dispose(); }

void FunnelUIComponentAbstract::RegisterHintListeners() {
    // Drops any earlier subscription, so calling this again does not toggle the hint twice per
    // change.
    _hintDisposable.Dispose();
    FunnelUIComponentReference* reference = GetComponentReference();
    if (!reference) return;
    engine::Ref<FunnelUIComponentAbstract> self(this);
    // Only the later changes: a hook made while a hint is already up waits for the next one.
    _hintDisposable = rx::Observable<bool>(reference->Hint)
                          .Skip(1)
                          .Where([self](const bool&) { return self && self->IsValidElement(); })
                          .Subscribe([self](const bool& hint) {
                              if (self) self->ToggleHint(hint);
                          });
}

void FunnelUIComponentAbstract::ToggleHint(bool enable) {
    const FunnelUIComponentReference* reference = GetComponentReference();
    if (enable) {
        if (!reference || reference->Behaviours.empty())
            ShowHint();
        else
            TriggerBehaviours();
        return;
    }
    // Both kinds are taken down without asking which was shown; each call does nothing when its
    // kind is not up.
    RemoveHint();
    ClearBehaviours();
}

void FunnelUIComponentAbstract::ShowHint() {
    // A second show during the blinking must stop here, or the blink colour would be saved as the
    // original one.
    if (!_image || _blinking) return;
    _imageOriginalColor = _image->color;
    _blinking = true;
    _blinkClock = 0;
    _image->color = kBlinkOn;
}

void FunnelUIComponentAbstract::RemoveHint() {
    if (!_blinking) return;
    _blinking = false;
    if (_image) _image->color = _imageOriginalColor;
}

void FunnelUIComponentAbstract::Update() {
    if (!_blinking || !_image) return;
    // Red, 0.1 s, black, 0.1 s, and so on.
    _blinkClock += engine::Time::DeltaTime();
    // With the 0.1 s period, a clock of 0.15 gives phase 1, black, and 0.25 gives phase 2, red.
    const int phase = static_cast<int>(_blinkClock / kBlinkPeriod);
    _image->color = phase % 2 == 0 ? kBlinkOn : kBlinkOff;
}

void FunnelUIComponentAbstract::TriggerBehaviours() {
    const FunnelUIComponentReference* reference = GetComponentReference();
    const HintFactory& factory = HintBehaviourFactory();
    if (!reference || !factory) return;
    for (const ActionBehaviourInfo& info : reference->Behaviours) {
        IFunnelHintBehaviour* behaviour = factory(*gameObject(), info.Type());
        // Skipped before either list grows, so that index i means the same behaviour in both.
        if (!behaviour) continue;
        behaviour->Bind(info);
        _behaviourInstances.emplace_back(behaviour->AsObject());
        _behaviours.push_back(behaviour);
        behaviour->Trigger(this);
    }
}

void FunnelUIComponentAbstract::ClearBehaviours() {
    // The lists are emptied before the first Kill, so a Kill that leads back here finds nothing to
    // end twice.
    const auto instances = std::move(_behaviourInstances);
    const auto behaviours = std::move(_behaviours);
    _behaviourInstances.clear();
    _behaviours.clear();
    for (size_t i = 0; i < behaviours.size(); ++i)
        if (instances[i]) behaviours[i]->Kill();
}

}  // namespace airport
