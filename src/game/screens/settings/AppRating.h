#pragma once
// The one-time app-rating popup and what opens it. The trigger, once the game is ready and unless
// "rate_my_app" is already 1, follows the player's level rises made outside a tutorial funnel
// (each a frame late, so the level-up popup it opens is visible by then) and opens the popup on
// the AlwaysOnTop layer the first time the latest level is at least MinLevel while the level-up
// popup is hidden; a level reached under the level-up popup waits for it to close. The popup asks
// for a rating (yes: the store page) and then for the community server (yes: its invitation,
// later), and publishes its result on RateMyAppAnswers as it closes: once from its button and
// once more as it becomes hidden (the analytics take the second).
#include <cstdint>
#include <memory>
#include <string>

#include "game/data/core/GameReadyComponent.h"
#include "game/services/analytics/RateMyAppAnswers.h"
#include "rx/CompositeDisposable.h"
#include "rx/Disposable.h"
#include "rx/Subject.h"

namespace airport {
namespace engine {
class Transform;
namespace ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace ui
}  // namespace engine
namespace Orvelle {
class ScreenElement;
}
class AppRatingTriggerSettings;

class UIAppRatingTrigger : public GameReadyComponent {
public:
    static constexpr const char* kPrefKey = "rate_my_app";
    // No level-up element: the level-up popup's own, looked up when the game is ready.
    UIAppRatingTrigger(const AppRatingTriggerSettings* settings, Orvelle::ScreenElement* appRatingPopupElement,
                       Orvelle::ScreenElement* levelUpPopupElement = nullptr)
        : _settings(settings), _appRatingPopupElement(appRatingPopupElement), _levelUpPopupElement(levelUpPopupElement) {}
    // The process's reset at exit frees the scene without OnDestroy: the subscription ends here too.
    ~UIAppRatingTrigger() override { tied_.Dispose(); }
    int32_t MinLevel() const;
    // Opens the popup on AlwaysOnTop and records that it was shown.
    void Trigger();
    static void WriteToPlayerPrefs();
    static bool AlreadyShown();

protected:
    void OnGameReady() override;
    void OnDestroy() override;

private:
    const AppRatingTriggerSettings* _settings;
    Orvelle::ScreenElement* _appRatingPopupElement;
    Orvelle::ScreenElement* _levelUpPopupElement;
    rx::CompositeDisposable tied_;
};

class UIAppRating : public engine::MonoBehaviour {
public:
    using Result = RateMyAppResult;
    struct Parts {
        Orvelle::ScreenElement* screenElement = nullptr;
        engine::ui::CanvasGroup* ratingLayout = nullptr;
        engine::ui::CanvasGroup* discordLayout = nullptr;
        engine::ui::Button* confirmButton = nullptr;
        engine::ui::Button* cancelButton = nullptr;
    };
    explicit UIAppRating(Parts parts) : parts_(parts) {}
    ~UIAppRating() override {
        visibility_.Dispose();
        Dispose();
    }
    static rx::Subject<Result>& OnResult() { return RateMyAppAnswers::Stream(); }

    // The first click of each button (a new subscription takes the next one).
    rx::Observable<rx::Unit> ObserveConfirm() const;
    rx::Observable<rx::Unit> ObserveCancel() const;
    void Open();
    // Closes the element, publishes the current result and drops the button subscriptions.
    void Close();
    void Dispose();
    void SwitchToDiscordLayout();
    Result CurrentResult() const { return _result; }
    const Parts& GetParts() const { return parts_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetLabels(const char* confirmKey, const char* cancelKey);
    Parts parts_;
    Result _result = Result::ManuallyClosed;
    rx::Disposable _confirmDisposable;
    rx::Disposable _cancelDisposable;
    rx::Disposable visibility_;
};

// The popup's stand-in scene objects (a centred panel, the two layouts' texts and the two
// buttons, in UI pixels of a 1280 by 720 screen) and its trigger.
struct AppRatingUi {
    static constexpr float kPanelWidth = 520.0f;
    static constexpr float kPanelHeight = 260.0f;
    static constexpr float kButtonWidth = 180.0f;
    static constexpr float kButtonHeight = 48.0f;
    static constexpr float kButtonTop = 180.0f;  // inside the panel
    static void CreateInScene(engine::Transform* parent, const AppRatingTriggerSettings* settings);
    static UIAppRating* Popup();
    static UIAppRatingTrigger* Trigger();
    static Orvelle::ScreenElement& Element();
};

}  // namespace airport
