#pragma once
// The UI-utilities base of components bound to a reactive property: at creation (unless
// DelaySubscription, when a caller subscribes) it follows PropertyToObserve() for the life of its
// object and hands every value to UpdateComponent. Text displays write their label only when the
// value changes.
#include <optional>

#include "engine/MonoBehaviour.h"
#include "rx/Disposable.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/Observable.h"
#include "ui/navigation/UIControls.h"

namespace airport {

template <class T>
class ComponentWithReactiveProperty : public engine::MonoBehaviour {
public:
    bool DelaySubscription() const { return _delaySubscription; }
    void SetDelaySubscription(bool delay) { _delaySubscription = delay; }

    void Subscribe() {
        _subscription.Dispose();
        _subscription = rx::Observable<T>(PropertyToObserve()).Subscribe([this](const T& value) { UpdateComponent(value); });
    }

protected:
    void Awake() override {
        if (!_delaySubscription) Subscribe();
    }
    void OnDestroy() override { _subscription.Dispose(); }

    virtual const rx::IReadOnlyReactiveProperty<T>& PropertyToObserve() = 0;
    virtual void UpdateComponent(const T& value) = 0;

private:
    bool _delaySubscription = false;
    rx::Disposable _subscription;
};

// A display of the value in a UI text label on the same object.
template <class T>
class Text2DDisplayWithReactiveProperty : public ComponentWithReactiveProperty<T> {
public:
    TextLabel* Text() const { return _text; }

protected:
    void Awake() override {
        _text = this->template GetComponent<TextLabel>();
        ComponentWithReactiveProperty<T>::Awake();
    }
    // Writes the label when the text differs from what it shows.
    void Show(const std::string& text) {
        if (_text && _text->text() != text) _text->SetText(text);
    }

private:
    TextLabel* _text = nullptr;
};

}  // namespace airport
