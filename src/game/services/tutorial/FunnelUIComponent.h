#pragma once
// The tutorial's hooks on live widgets. Steps never hold widgets: they name reference assets, and
// the live element carries a hook naming the same asset. The hook follows the asset's flags: while
// its Hint is up the element shows the hint (a red and black blink of its image, or the overlay's
// hint behaviours the asset lists), a deactivatable element follows Interactable, and a selectable
// one raises the asset's ButtonClicked when pressed.
//
// A hook under an item of a repeated list (a maintenance row, a builder card) knows the item's
// position, handed over by UserInterfaceUtils::InitializeFunnelInfoIfNeeded: when the asset
// addresses a list element, only the hook at the asset's position answers.
//
// The generic levels live here; the widget kinds (buttons, toggles, scroll views, ...) are the
// screens' (screens/tutorial/FunnelUIHooks.h). The overlay's hint behaviours come through
// HintBehaviourFactory, which the overlay sets. Main thread.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/data/config/tutorial/TutorialConfig.h"
#include "rx/Disposable.h"
#include "rx/Observable.h"
#include "rx/Unit.h"

namespace airport {

class FunnelUIComponentAbstract;

// One hint behaviour the overlay adds to a hooked element while its hint shows.
class IFunnelHintBehaviour {
public:
    virtual ~IFunnelHintBehaviour() = default;
    virtual void Bind(const ActionBehaviourInfo& info) = 0;
    virtual void Trigger(FunnelUIComponentAbstract* target) = 0;
    // Ends itself (nothing when already gone).
    virtual void Kill() = 0;
    virtual engine::Object* AsObject() = 0;
};

class IFunnelUIComponent {
public:
    virtual ~IFunnelUIComponent() = default;
    virtual void SetPositionInList(int32_t position) = 0;
    virtual int32_t PositionInList() const = 0;
    virtual FunnelUIComponentReference* GetComponentReference() const = 0;
};

class FunnelUIComponentAbstract : public engine::MonoBehaviour, public IFunnelUIComponent {
public:
    static constexpr int32_t kNotInList = -1;
    static constexpr float kBlinkPeriod = 0.1f;
    void SetPositionInList(int32_t position) override { positionInList_ = position; }
    int32_t PositionInList() const override { return positionInList_; }
    FunnelUIComponentReference* GetComponentReference() const override = 0;

    // Adds the overlay's behaviour component of that type to the object; null for none (set by
    // the overlay; without it, hints with behaviours show nothing).
    using HintFactory = std::function<IFunnelHintBehaviour*(engine::GameObject&, ShowHintBehaviourType)>;
    static HintFactory& HintBehaviourFactory();

    // True when the reference is not a list element, or addresses this hook's position.
    bool IsValidElement() const;
    void ToggleHint(bool enable);
    void ShowHint();
    void RemoveHint();
    void TriggerBehaviours();
    void ClearBehaviours();
    bool BlinkingHint() const { return _blinking; }
    size_t BehaviourCount() const { return _behaviourInstances.size(); }

protected:
    FunnelUIComponentAbstract() = default;
    // The creation step: the first image among the children; the listeners when a reference is set.
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    virtual void RegisterHintListeners();
    void DisposeListeners();

    engine::ui::Image* _image = nullptr;
    engine::Color _imageOriginalColor;
    rx::Disposable _hintDisposable;

private:
    int32_t positionInList_ = kNotInList;
    bool _blinking = false;
    float _blinkClock = 0;
    std::vector<engine::Ref<engine::Object>> _behaviourInstances;
    std::vector<IFunnelHintBehaviour*> _behaviours;
};

// A hook with its widget (the first TComponent among the object's children) and its reference.
template <class TComponent, class TComponentReference>
class FunnelUIComponent : public FunnelUIComponentAbstract {
public:
    explicit FunnelUIComponent(TComponentReference* reference = nullptr) : _funnelComponent(reference) {}
    TComponentReference* GetComponentReference() const override { return _funnelComponent; }
    // A hook made at run time gets its reference here; the listeners are registered again.
    void SetReference(TComponentReference* reference) {
        _funnelComponent = reference;
        if (_funnelComponent && _awake) RegisterHintListeners();
    }
    TComponent* Widget() const { return _UIComponent; }

protected:
    void Awake() override {
        _UIComponent = gameObject()->template GetComponentInChildren<TComponent>(true);
        _awake = true;
        FunnelUIComponentAbstract::Awake();
    }

    TComponentReference* _funnelComponent = nullptr;
    TComponent* _UIComponent = nullptr;
    bool _awake = false;
};

// A widget that can be switched off: it follows the reference's Interactable.
template <class TComponent, class TComponentReference>
class FunnelDeactivatableUIComponent : public FunnelUIComponent<TComponent, TComponentReference> {
public:
    using FunnelUIComponent<TComponent, TComponentReference>::FunnelUIComponent;
    virtual bool IsInteractable() const = 0;
    virtual void EnableComponent() = 0;
    virtual void DisableComponent() = 0;

protected:
    void RegisterHintListeners() override {
        FunnelUIComponent<TComponent, TComponentReference>::RegisterHintListeners();
        TComponentReference* reference = this->_funnelComponent;
        _interactableDisposable.Dispose();
        if (!reference) return;
        // A widget off when its hook registers lowers the shared flag.
        reference->Interactable.SetValue(IsInteractable() && reference->Interactable.Value());
        engine::Ref<FunnelDeactivatableUIComponent> self(this);
        _interactableDisposable = rx::Observable<bool>(reference->Interactable)
                                      .Where([self](const bool&) { return self && self->IsValidElement(); })
                                      .Subscribe([self](const bool& on) {
                                          if (!self) return;
                                          if (on)
                                              self->EnableComponent();
                                          else
                                              self->DisableComponent();
                                      });
    }
    void OnDestroy() override {
        _interactableDisposable.Dispose();
        FunnelUIComponent<TComponent, TComponentReference>::OnDestroy();
    }
    rx::Disposable _interactableDisposable;
};

// A clickable widget: its presses raise the reference's ButtonClicked.
template <class TSelectable>
class FunnelUISelectable : public FunnelDeactivatableUIComponent<TSelectable, FunnelUISelectableReference> {
public:
    using Base = FunnelDeactivatableUIComponent<TSelectable, FunnelUISelectableReference>;
    using Base::Base;
    bool IsInteractable() const override { return this->_UIComponent && this->_UIComponent->interactable; }
    void EnableComponent() override {
        if (this->_UIComponent) this->_UIComponent->interactable = true;
    }
    void DisableComponent() override {
        if (this->_UIComponent) this->_UIComponent->interactable = false;
    }
    virtual rx::Observable<rx::Unit> OnClickListener() = 0;

protected:
    void RegisterHintListeners() override {
        Base::RegisterHintListeners();
        FunnelUISelectableReference* reference = this->_funnelComponent;
        _onClickDisposable.Dispose();
        if (!reference) return;
        engine::Ref<FunnelUISelectable> self(this);
        _onClickDisposable = OnClickListener()
                                 .Where([self](const rx::Unit&) { return self && self->IsValidElement(); })
                                 .Subscribe([reference](const rx::Unit&) { reference->ButtonClicked.OnNext(rx::Unit{}); });
    }
    void OnDestroy() override {
        _onClickDisposable.Dispose();
        Base::OnDestroy();
    }
    rx::Disposable _onClickDisposable;
};

// The hook of a plain rectangle (a whole list item, say).
class FunnelUIRectTransform : public FunnelUIComponent<engine::ui::RectTransform, FunnelUIComponentReference> {
public:
    using FunnelUIComponent::FunnelUIComponent;
    std::string TypeName() const override { return "FunnelUIRectTransform"; }
};

}  // namespace airport
