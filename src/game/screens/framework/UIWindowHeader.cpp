/*
 * Fits the header strip to the window being shown and gives the small buttons their click actions.
 * UpdateHeaderForWindow drives the strip: button visibility and selection first, then a layout
 * pass, then the strip's width, and the icon last. The navigation buttons hand their clicks to
 * UIManager, while the credits button instantiates a prefab and keeps a subscription to its
 * scrolling until the button goes.
 */
#include "game/screens/framework/UIWindowHeader.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/framework/NavigationButtons.h"
#include "game/screens/framework/UIWindow.h"
#include "game/screens/framework/UIWindowContainer.h"
#include "game/screens/kit/AutoScroll.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/AnalyticsEvents.h"

namespace airport {

void UIWindowHeader::Start() {
    for (HeaderButton* button : _allHeaderButtons)
        if (button) button->InitializeButtonStyles(_buttonStyleSelector);
}

void UIWindowHeader::OnDestroy() {
    // The cast gives null when there is no container or it is of another kind. The comparison
    // keeps a header set later from being detached by an older one.
    if (auto* container = dynamic_cast<UIWindowContainer*>(UIManager::UIWindowContainer()); container && container->Header() == this)
        container->SetHeader(nullptr);
}

void UIWindowHeader::Enable(bool enable) {
    // Only the canvas is switched, so the header's object and its buttons stay active while it is
    // not drawn.
    if (_canvas) _canvas->SetEnabled(enable);
}

bool UIWindowHeader::Enabled() const { return _canvas && _canvas->Enabled(); }

void UIWindowHeader::UpdateHeaderForWindow(const UIWindow& window) {
    UpdateHeaderButtons(window.AssociatedButton, window.RelatedHeaderButtons);
    UpdateCurrentScreenIcon(window.IconName);
}

void UIWindowHeader::UpdateHeaderButtons(HeaderButton* associated, const std::vector<HeaderButton*>& toShow) {
    if (_backgroundRect) _backgroundRect->gameObject()->SetActive(associated != nullptr || !toShow.empty());
    for (HeaderButton* button : _allHeaderButtons) {
        if (!button) continue;
        button->SetEnabled(std::find(toShow.begin(), toShow.end(), button) != toShow.end());
        // Null entries were skipped above, so a null associated button leaves every button
        // unselected.
        button->SetSelected(button == associated);
    }
    // A row laid out by a layout group places the buttons now shown at once, so that they stand
    // where they are drawn before the next frame's layout pass (taps and tests read them first).
    if (!_allHeaderButtons.empty() && _allHeaderButtons.front())
        if (engine::Transform* row = _allHeaderButtons.front()->transform()->Parent())
            if (auto* layout = row->gameObject()->GetComponent<engine::ui::HorizontalOrVerticalLayoutGroup>(); layout && layout->Enabled()) {
                // The input pass must come first: SetLayoutHorizontal places the children from the
                // sizes it gathers.
                layout->CalculateLayoutInputHorizontal();
                layout->SetLayoutHorizontal();
            }
    std::vector<HeaderButton*> shown;
    for (HeaderButton* button : toShow)
        if (button && button->gameObject()->ActiveSelf() && button->Enabled()) shown.push_back(button);
    // The first shown button's width stands for all of them, so the row is expected to be uniform.
    // With no button shown the strip keeps its previous width.
    if (!shown.empty()) AdaptHeaderBackgroundWidth(static_cast<int>(shown.size()), shown.front()->GetButtonWidth());
}

void UIWindowHeader::UpdateCurrentScreenIcon(const std::string& iconPath) {
    if (!_currentScreenImage) return;
    _currentScreenImage->sprite = iconPath;
    // A window without an icon shows none (not the image's bare rectangle).
    _currentScreenImage->SetEnabled(!iconPath.empty());
}

void UIWindowHeader::AdaptHeaderBackgroundWidth(int numberOfHeaderButtons, float headerButtonWidth) {
    if (!_backgroundRect || _allHeaderButtons.empty() || !_allHeaderButtons.front()) return;
    engine::Transform* parent = _allHeaderButtons.front()->transform()->Parent();
    float margin = 0;
    if (parent) {
        const auto* rect = parent->gameObject()->GetComponent<engine::ui::RectTransform>();
        // A row without a RectTransform gives its local x instead, and a missing parent leaves the
        // margin at 0.
        margin = rect ? rect->anchoredPosition.x : parent->LocalPosition().x;
    }
    // For example, 3 buttons of width 80 in a row at x = 10 give 3 × 80 + 2 × 10 = 260.
    _backgroundRect->sizeDelta.x = static_cast<float>(numberOfHeaderButtons) * headerButtonWidth + 2 * margin;
}

// The builder's window can stay outside the container's composite, so closing the windows alone
// would not reach it; hence both calls.
void CloseBuilderButton::OnClick() {
    UIManager::CloseBuilderScreen();
    if (IUIWindowContainer* windows = UIManager::UIWindowContainer()) windows->Close();
}
void QuitToHomepageButton::OnClick() { UIManager::QuitScreenToHomepage(); }
void OpenAircraftTimeSpreadButton::OnClick() { UIManager::OpenAircraftTimeSpreadScreen(); }
void OpenAirlinePartnershipButton::OnClick() { UIManager::OpenAirlinePartnershipScreen(_openInNewFlow); }
void OpenPlayerProfileScreen::OnClick() { UIManager::OpenProfileScreen(_openInNewFlow); }

void DestroyOnDisable::OnDisable() { engine::Object::Destroy(gameObject()); }

OpenCreditsButton::~OpenCreditsButton() {
    for (rx::Disposable& d : scrolled_) d.Dispose();
}

void OpenCreditsButton::OnDestroy() {
    // Ends the subscription of every copy made, so a credits screen that outlives this button no
    // longer logs its end event.
    for (rx::Disposable& d : scrolled_) d.Dispose();
    scrolled_.clear();
    Orvelle::BaseButton::OnDestroy();
}

void OpenCreditsButton::OnClick() {
    // Logged before the prefab check, so the event counts clicks, not the copies made.
    Analytics::LogEvent(CreditsDisplayedEvent());
    if (!_gameCredits.IsValid()) return;
    engine::GameObject* credits = engine::Instantiate(_gameCredits, _holder);
    credits->transform()->SetLocalPosition({0, 0, 0});
    // Lets whoever closes the copy simply deactivate it: the object then destroys itself and
    // closed copies do not pile up under the holder.
    credits->AddComponent<DestroyOnDisable>();
    last_ = credits;
    AutoScroll* scroll = credits->GetComponentInChildren<AutoScroll>();
    if (!scroll) return;
    // One event a screen: the first time its credits reach the end.
    auto logged = std::make_shared<bool>(false);
    // The flag is held by shared pointer because the callback outlives this call. Each copy has
    // its own, so scrolling up and back down logs nothing more, while a new copy can log again.
    scrolled_.push_back(scroll->ScrolledToBottom().Subscribe([logged](const bool& atEnd) {
        if (!atEnd || *logged) return;
        *logged = true;
        Analytics::LogEvent(CreditsScrolledToEndEvent());
    }));
}

void ExitCreditsButton::OnClick() {
    // Deactivating is all that is done here; an object carrying DestroyOnDisable is destroyed as a
    // result.
    if (_gameCredits) _gameCredits->SetActive(false);
}

}  // namespace airport
