#pragma once
// The typed window and popup bases: a screen with its configuration (a WindowConfig or a
// PopupConfig, or a subclass) raises the configuration's open events when shown and its close
// events when hidden, after the base's own steps; a typed window also becomes the container's
// current window on Display. (Named apart from UIWindow and UIPopup: a class and a template
// cannot share a name.)
#include <type_traits>

#include "game/data/config/ScreenConfig.h"
#include "game/screens/framework/UIPopup.h"
#include "game/screens/framework/UIWindow.h"
#include "game/screens/framework/UIWindowContainer.h"
#include "game/screens/kit/GameEvent.h"

namespace airport {
namespace screen_events {

inline void RaiseOpen(const ScreenConfig* config) {
    if (!config) return;
    if (GameEvent* e = config->OpenEvent()) e->Raise();
    if (ScreenEvent* e = config->ScreenOpenEvent()) e->Raise(config);
}

inline void RaiseClose(const ScreenConfig* config) {
    if (!config) return;
    if (GameEvent* e = config->CloseEvent()) e->Raise();
    if (ScreenEvent* e = config->ScreenCloseEvent()) e->Raise(config);
}

}  // namespace screen_events

template <class T>
class TypedUIWindow : public UIWindow {
    static_assert(std::is_base_of_v<WindowConfig, T>, "a typed window takes a WindowConfig");

public:
    TypedUIWindow(Orvelle::ScreenElement* element, const T* config, ScreenLayer layer = ScreenLayer::WindowWithHeader,
                  ShowMethod showMethod = ShowMethod::Open)
        : UIWindow(element, layer, showMethod), config_(config) {}

    const T* Config() const { return config_; }
    const ScreenConfig* GetScreenConfig() const { return config_; }

    void Display(bool inNewFlow) override {
        UIWindow::Display(inNewFlow);
        if (UIWindowContainer* container = Container()) container->CurrentWindow().SetValue(this);
    }

protected:
    void CustomOnEnable() override {
        UIWindow::CustomOnEnable();
        screen_events::RaiseOpen(config_);
    }
    void CustomOnDisable() override {
        UIWindow::CustomOnDisable();
        screen_events::RaiseClose(config_);
    }

private:
    const T* config_;
};

template <class T>
class TypedUIPopup : public UIPopup {
    static_assert(std::is_base_of_v<PopupConfig, T>, "a typed popup takes a PopupConfig");

public:
    TypedUIPopup(Orvelle::ScreenElement* element, const T* config, ScreenLayer layer = ScreenLayer::Popup,
                 ShowMethod showMethod = ShowMethod::Open)
        : UIPopup(element, layer, showMethod), config_(config) {}

    const T* Config() const { return config_; }
    const ScreenConfig* GetScreenConfig() const { return config_; }

protected:
    void CustomOnEnable() override {
        UIPopup::CustomOnEnable();
        screen_events::RaiseOpen(config_);
    }
    void CustomOnDisable() override {
        UIPopup::CustomOnDisable();
        screen_events::RaiseClose(config_);
    }

private:
    const T* config_;
};

}  // namespace airport
