#pragma once
// The header bar of the full-screen windows: a background strip with the header buttons of the
// open window (its own selected), the window's icon; the window container enables it and hands it
// each window shown. Beside it, the small buttons that open or leave windows and the credits
// screen with its two analytics events. Main thread only.
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Prefab.h"
#include "game/data/config/UIButtonStyle.h"
#include "game/data/orvelle/BaseButton.h"
#include "game/scene/ui/UIManager.h"
#include "rx/Disposable.h"

namespace airport {
namespace engine {
class GameObject;
class Transform;
namespace ui {
class Canvas;
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine

class HeaderButton;
class UIWindow;

class UIWindowHeader : public engine::MonoBehaviour {
public:
    engine::ui::Canvas* _canvas = nullptr;
    engine::ui::RectTransform* _backgroundRect = nullptr;
    engine::ui::Image* _currentScreenImage = nullptr;
    const UIButtonSelector* _buttonStyleSelector = nullptr;
    std::vector<HeaderButton*> _allHeaderButtons;

    void Enable(bool enable);
    bool Enabled() const;
    void UpdateHeaderForWindow(const UIWindow& window);
    // Shows the buttons of `toShow` (every other one hidden), `associated` selected; the strip is
    // on when either is given and fits the buttons left active and enabled.
    void UpdateHeaderButtons(HeaderButton* associated, const std::vector<HeaderButton*>& toShow);
    void UpdateCurrentScreenIcon(const std::string& iconPath);
    // n × w + 2 × x, x the local position of the first button's parent (the margin each side).
    void AdaptHeaderBackgroundWidth(int numberOfHeaderButtons, float headerButtonWidth);
    std::string TypeName() const override { return "UIWindowHeader"; }

protected:
    void Start() override;
    void OnDestroy() override;
};

class CloseBuilderButton : public Orvelle::BaseButton {
protected:
    void OnClick() override;
};
class QuitToHomepageButton : public Orvelle::BaseButton {
protected:
    void OnClick() override;
};
class OpenAircraftTimeSpreadButton : public Orvelle::BaseButton {
protected:
    void OnClick() override;
};
class OpenAirlinePartnershipButton : public Orvelle::BaseButton {
public:
    bool _openInNewFlow = true;

protected:
    void OnClick() override;
};
class OpenPlayerProfileScreen : public Orvelle::BaseButton {
public:
    bool _openInNewFlow = true;

protected:
    void OnClick() override;
};

// Destroys its own object when disabled.
class DestroyOnDisable : public engine::MonoBehaviour {
public:
    void OnDisable() override;
    std::string TypeName() const override { return "DestroyOnDisable"; }
};

// Each click makes a credits screen from the template under the holder ("credits_displayed"),
// which logs "credits_scrolled_to_end" the first time its auto-scroll reaches the bottom.
class OpenCreditsButton : public Orvelle::BaseButton {
public:
    engine::Prefab _gameCredits;
    engine::Transform* _holder = nullptr;
    ~OpenCreditsButton() override;
    // The last credits screen made (none before the first click).
    engine::GameObject* LastCredits() const { return last_; }

protected:
    void OnClick() override;
    void OnDestroy() override;

private:
    std::vector<rx::Disposable> scrolled_;
    engine::GameObject* last_ = nullptr;
};

class ExitCreditsButton : public Orvelle::BaseButton {
public:
    engine::GameObject* _gameCredits = nullptr;

protected:
    void OnClick() override;
};

}  // namespace airport
