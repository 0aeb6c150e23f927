#pragma once
// Components bound to a reactive property (or a collection's count): each value goes to
// UpdateComponent, delivered at once unless a scheduler is given. They subscribe when made (or
// each time enabled, with the enable-to-disable lifetime) unless DelaySubscription, in which case
// a caller subscribes. Text displays take the text label of their own object.
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/Scheduler.h"
#include "rx/SerialDisposable.h"
#include "rx/TimeOperators.h"

namespace airport::Orvelle {

enum class SubscriptionLifetime { CreationToDestruction = 0, EnableToDisable = 1 };

template <class T>
class ComponentWithReactiveProperty : public engine::MonoBehaviour {
public:
    bool DelaySubscription = false;
    ~ComponentWithReactiveProperty() override { subscription_.Dispose(); }

    void Subscribe(std::function<void()> doOnSubscribe = nullptr, std::function<void()> doOnUnsubscribe = nullptr,
                   rx::Scheduler* scheduler = nullptr) {
        rx::Observable<T> source = PropertyToObserve();
        if (scheduler) source = source.ObserveOn(*scheduler);
        if (doOnSubscribe) doOnSubscribe();
        auto inner = source.Subscribe([this](const T& value) { UpdateComponent(value); });
        subscription_.Set(rx::Disposable::Create([inner, doOnUnsubscribe]() mutable {
            inner.Dispose();
            if (doOnUnsubscribe) doOnUnsubscribe();
        }));
    }

protected:
    virtual SubscriptionLifetime DisposeLifecycle() const { return SubscriptionLifetime::CreationToDestruction; }
    virtual rx::Observable<T> PropertyToObserve() = 0;
    virtual void UpdateComponent(const T& value) = 0;

    void Awake() override {
        if (DisposeLifecycle() == SubscriptionLifetime::CreationToDestruction && !DelaySubscription) Subscribe();
    }
    void OnEnable() override {
        if (DisposeLifecycle() == SubscriptionLifetime::EnableToDisable && !DelaySubscription) Subscribe();
    }
    void OnDisable() override {
        if (DisposeLifecycle() == SubscriptionLifetime::EnableToDisable) subscription_.Clear();
    }
    void OnDestroy() override { subscription_.Dispose(); }

private:
    rx::SerialDisposable subscription_;
};

// A UI text label showing a value. The label is written only when the text changes.
template <class T>
class Text2DDisplayWithReactiveProperty : public ComponentWithReactiveProperty<T> {
public:
    engine::ui::Text* Text() const { return text_; }

protected:
    // The text the value shows.
    virtual std::string FormatValue(const T& value) = 0;
    void UpdateComponent(const T& value) override {
        if (!text_) return;
        const std::string text = FormatValue(value);
        if (text != text_->text()) text_->SetText(text);
    }
    void Awake() override {
        text_ = this->gameObject()->template GetComponent<engine::ui::Text>();
        ComponentWithReactiveProperty<T>::Awake();
    }

private:
    engine::ui::Text* text_ = nullptr;
};

// Enables the canvas of its object with each true value, disables it with each false one.
class CanvasEnabler : public ComponentWithReactiveProperty<bool> {
protected:
    void UpdateComponent(const bool& value) override {
        if (canvas_) canvas_->SetEnabled(value);
    }
    void Awake() override {
        canvas_ = gameObject()->GetComponent<engine::ui::Canvas>();
        ComponentWithReactiveProperty<bool>::Awake();
    }

private:
    engine::ui::Canvas* canvas_ = nullptr;
};

}  // namespace airport::Orvelle
