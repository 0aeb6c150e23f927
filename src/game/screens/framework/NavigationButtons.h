#pragma once
// The designer-placed buttons that open or close windows, canvases and links through the UI
// manager, and the window header's buttons. "flow" is whether the window opens in a new flow.
#include <functional>
#include <string>

#include "engine/Object.h"
#include "game/data/config/UIButtonStyle.h"
#include "game/data/orvelle/BaseButton.h"
#include "game/scene/ui/UIManager.h"

namespace airport {
namespace engine::ui {
class Button;
class Canvas;
class RectTransform;
class Text;
}  // namespace engine::ui

class Ramp;
class UIWindow;
class UIWindowHeaderNotification;

// A button that displays a named window through the manager.
class OpenWindowButton : public Orvelle::BaseButton {
public:
    OpenWindowButton(UIWindowId window, bool openInNewFlow) : flow(openInNewFlow), window_(window) {}
    bool flow;

protected:
    void OnClick() override;

private:
    UIWindowId window_;
};

class OpenMissionsButton : public OpenWindowButton {
public:
    explicit OpenMissionsButton(bool flow = true) : OpenWindowButton(UIWindowId::Missions, flow) {}
};
class OpenDailyMissionsButton : public OpenWindowButton {
public:
    explicit OpenDailyMissionsButton(bool flow = false) : OpenWindowButton(UIWindowId::DailyMissions, flow) {}
};
class OpenEventMissionsButton : public OpenWindowButton {
public:
    explicit OpenEventMissionsButton(bool flow = false) : OpenWindowButton(UIWindowId::EventMissions, flow) {}
};
class OpenPaxDensityButton : public OpenWindowButton {
public:
    explicit OpenPaxDensityButton(bool flow = true) : OpenWindowButton(UIWindowId::PaxDensity, flow) {}
};
class OpenProfileButton : public OpenWindowButton {
public:
    explicit OpenProfileButton(bool flow = true) : OpenWindowButton(UIWindowId::Profile, flow) {}
};
class OpenSettingsButton : public OpenWindowButton {
public:
    OpenSettingsButton() : OpenWindowButton(UIWindowId::Settings, false) {}
};
class OpenAirlinesUnlockButton : public OpenWindowButton {
public:
    explicit OpenAirlinesUnlockButton(bool flow = true) : OpenWindowButton(UIWindowId::AirlineUnlock, flow) {}
};
class OpenContractsButton : public OpenWindowButton {
public:
    explicit OpenContractsButton(bool flow = true) : OpenWindowButton(UIWindowId::ContractShop, flow) {}
};
class OpenPaxOverviewButton : public OpenWindowButton {
public:
    explicit OpenPaxOverviewButton(bool flow = false) : OpenWindowButton(UIWindowId::PaxOverview, flow) {}
};
class OpenTrackRecordButton : public OpenWindowButton {
public:
    explicit OpenTrackRecordButton(bool flow = true) : OpenWindowButton(UIWindowId::TrackRecord, flow) {}
};
// Through OpenPlanningScreen (whether it comes from the contract shop).
class OpenPlanningButton : public OpenWindowButton {
public:
    explicit OpenPlanningButton(bool flow = true) : OpenWindowButton(UIWindowId::Planning, flow) {}

protected:
    void OnClick() override { UIManager::OpenPlanningScreen(flow); }
};

// The homepage's hygiene-mode button: nothing while a window is current or in the exterior view;
// otherwise the hygiene-mode element takes the place of the current flow's background entry. On
// the desktop the Y key presses it while it is shown.
class OpenHygieneModeButton : public Orvelle::BaseButton {
protected:
    void OnClick() override;
    void Update() override;
};

// Takes the player to a ramp's boarding-desk zone in the terminal: nothing in the exterior view;
// otherwise the builder window goes if shown, every window closes and the camera flies to the
// zone. A ramp destroyed since it was set is not followed.
class OpenBuilderAndMoveToRampButton : public Orvelle::BaseButton {
public:
    void SetRamp(Ramp* ramp);
    Ramp* GetRamp() const { return ramp_.Get(); }

protected:
    void OnClick() override;

private:
    engine::Ref<Ramp> ramp_;
};

class CloseUiWindow : public Orvelle::BaseButton {
public:
    explicit CloseUiWindow(UIWindow* window) : window_(window) {}

protected:
    void OnClick() override;

private:
    UIWindow* window_;
};

// Hides a canvas through the canvases' handler.
class CloseCanvasButton : public Orvelle::BaseButton {
public:
    explicit CloseCanvasButton(engine::ui::Canvas* canvas) : canvas_(canvas) {}

protected:
    void OnClick() override;

private:
    engine::ui::Canvas* canvas_;
};
class HideCanvasOnBackgroundClickButton : public CloseCanvasButton {
public:
    using CloseCanvasButton::CloseCanvasButton;
};

// Opens its link in the system (engine::Application::OpenURL: the desktop's opener while the
// window is up, logged headless); an empty link does nothing.
class ExternalLinkButton : public Orvelle::BaseButton {
public:
    explicit ExternalLinkButton(std::string link) : link_(std::move(link)) {}

protected:
    void OnClick() override;

private:
    std::string link_;
};

// A button of the window header: its styles (its own selector wins over the header's), its badge.
class HeaderButton : public engine::MonoBehaviour {
public:
    explicit HeaderButton(UIWindowHeaderNotification* badge = nullptr, const UIButtonSelector* ownSelector = nullptr)
        : badge_(badge), ownSelector_(ownSelector) {}
    void InitializeButtonStyles(const UIButtonSelector* selector);
    float GetButtonWidth() const;
    void SetEnabled(bool enable);
    void SetSelected(bool selected);
    // Every click listener goes (its own too) and the action is the only one.
    void OverrideButtonAction(std::function<void()> action);
    engine::ui::Button* Button() const { return button_; }
    bool Selected() const { return selected_; }

protected:
    void Awake() override;

private:
    void Apply(const UIButtonStyle& style);
    UIWindowHeaderNotification* badge_;
    const UIButtonSelector* ownSelector_;
    engine::ui::RectTransform* rect_ = nullptr;
    engine::ui::Button* button_ = nullptr;
    engine::ui::Text* text_ = nullptr;
    UIButtonStyle selectedStyle_, defaultStyle_, lockedStyle_;
    bool selected_ = false;
};

}  // namespace airport
