#pragma once
// Tracks the open window: every window's element is a member of one composite element; when it
// becomes visible the first open member is the current window and IsScreenOpened turns true; when
// it is hidden the last window has closed: the header goes off, the homepage comes back and
// UIManager::QuitToHomepage is set. The header (when one is set) is enabled by the window's flag
// and updated for each window shown.
#include <memory>

#include "engine/MonoBehaviour.h"
#include "game/data/orvelle/ScreenElement.h"
#include "rx/Disposable.h"
#include "game/scene/ui/UIManager.h"

namespace airport {

class UIWindow;
class UIWindowHeader;

class UIWindowContainer : public engine::MonoBehaviour, public IUIWindowContainer {
public:
    // Windows' elements on the manager's stack; `background` may be null.
    explicit UIWindowContainer(std::vector<Orvelle::ScreenElement*> windowElements = {}, engine::GameObject* background = nullptr);
    ~UIWindowContainer() override;

    const rx::IReadOnlyReactiveProperty<bool>& IsScreenOpened() const override { return isScreenOpened_; }
    rx::ReactiveProperty<UIWindow*>& CurrentWindow() { return currentWindow_; }
    Orvelle::CompositeScreenElement& Windows() { return *windows_; }
    // A full-screen window's element joins when the window is made and leaves when it goes, so
    // leaving for the homepage closes it and the header follows it.
    void AddWindow(Orvelle::ScreenElement* element) { windows_->AddMember(element); }
    void RemoveWindow(const Orvelle::ScreenElement* element);
    Orvelle::ScreenElement* CurrentWindowElement() const { return currentElement_; }

    void EnableHeader(bool display, UIWindow* window);
    bool HeaderEnabled() const { return headerEnabled_; }
    UIWindow* HeaderWindow() const { return headerWindow_; }
    void SetHeader(UIWindowHeader* header) { header_ = header; }
    UIWindowHeader* Header() const { return header_; }
    void EnableBackground(bool enable);
    bool BackgroundEnabled() const { return backgroundEnabled_; }

    void Close() override;
    void HideCurrentUiWindow();

    static constexpr const char* kQuitToHomepage = "[UIWindowContainer] Quit to homepage";

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnVisibilityChanged(bool visible);

    std::unique_ptr<Orvelle::CompositeScreenElement> windows_;
    engine::GameObject* background_;
    rx::ReactiveProperty<bool> isScreenOpened_{false};
    rx::ReactiveProperty<UIWindow*> currentWindow_{nullptr};
    Orvelle::ScreenElement* currentElement_ = nullptr;
    bool headerEnabled_ = false;
    UIWindow* headerWindow_ = nullptr;
    UIWindowHeader* header_ = nullptr;
    bool backgroundEnabled_ = false;
    rx::Disposable visibility_;
};

}  // namespace airport
