#pragma once
// The tutorial's dialog panel: what a tutorial character says, page by page. The character's
// picture slides in from the left with its name and job title; each page's text fades in and the
// page ends on a tap, after a wait, or on either, as the page says; a blinking arrow invites the
// tap once the text is shown. The overlay (FTUEController) owns it: it initialises it (hidden),
// shows it for the show-dialog action and hides it for the hide-dialog action and the funnel's end.
//
// Three components: FTUEDialogPanel (the page logic, on the object named "FTUEDialogPanel" whose
// button is the tap-to-pass area), FTUEDialogPanelAnimation (opening and closing) and UIDialog
// (the text player, over the framework's TextFadeDisplayEffect). Main thread.
#include <cstdint>

#include "engine/Color.h"
#include "engine/MonoBehaviour.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "rx/Disposable.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/Observable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "rx/Unit.h"

#include <memory>

namespace airport {
namespace engine::ui {
class Button;
class Canvas;
class Image;
class Text;
}  // namespace engine::ui
namespace platform {
class Tween;
}

class FTUEDialog;
class FTUEDialogPage;
class FunnelBlock;
class TextFadeDisplayEffect;

// Plays one page's text with the fade effect on its own object; the page counts as read when the
// text is in.
class UIDialog : public engine::MonoBehaviour {
public:
    static constexpr const char* kNoEffectError = "No TypeWriterEffect detected: can't play text!";
    static constexpr const char* kMissingTextError = "Dialog text could not be found!! Displaying raw key";

    void StartDialogPlay(FTUEDialogPage& dialogPage);
    void Reset();
    TextFadeDisplayEffect* Effect() const { return _fadeDisplayTextEffect; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void DropListener();
    TextFadeDisplayEffect* _fadeDisplayTextEffect = nullptr;
    int _listener = 0;
};

class FTUEDialogPanelAnimation : public engine::MonoBehaviour {
public:
    static constexpr float kAnimationDuration = 0.6f;
    static constexpr float kArrowPulseAlpha = 0.25f;
    static constexpr float kArrowPulseDuration = 1.0f;

    struct Parts {
        engine::ui::Canvas* ftueCanvas = nullptr;
        engine::ui::Image* characterImage = nullptr;
        engine::ui::Image* backgroundFadeImage = nullptr;
        engine::ui::Image* arrowImage = nullptr;
        engine::ui::Image* ftueMainBackgroundImage = nullptr;
        engine::ui::Image* ftueCharacterBackgroundImage = nullptr;
        engine::ui::Text* ftueMainText = nullptr;
        engine::ui::Text* ftueCharacterNameText = nullptr;
        engine::ui::Text* ftueCharacterJobText = nullptr;
    };
    explicit FTUEDialogPanelAnimation(const Parts& parts) : _parts(parts) {}

    // Editor values and their defaults.
    engine::Color _transparentColor{1, 1, 1, 0};
    engine::Vector3 _resetScaleVector{0.25f, 1, 1};
    engine::Color _ftueCharacterNameTextColor{1, 0.8313f, 0, 1};
    engine::Color _ftueCharacterJobTextColor{1, 1, 1, 1};
    engine::Color _hideArrowColor{1, 0.86f, 0, 1};

    void OpenAnimation();
    void CloseAnimation();
    void ResetFtuePanelAnimation();
    void OpenFtuePanel();
    void CloseFtuePanel();
    void ShowSkipArrow();
    void HideSkipArrow();
    rx::ReactiveProperty<bool>& OpenAnimationCompleted() { return _openAnimationCompleted; }
    engine::Vector2 AnchoredOutPos() const { return _anchoredOutPos; }
    engine::Vector2 AnchoredInPos() const { return _anchoredInPos; }
    const Parts& GetParts() const { return _parts; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StopArrow();
    void KillOpening();
    Parts _parts;
    engine::Vector2 _anchoredOutPos{0, 150};
    engine::Vector2 _anchoredInPos{0, 150};
    rx::ReactiveProperty<bool> _openAnimationCompleted{false};
    std::shared_ptr<platform::Tween> _arrowTween;
};

class FTUEDialogPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* kObjectName = "FTUEDialogPanel";
    static constexpr const char* kMissingCharacter = "*Missing character!*";

    struct Parts {
        UIDialog* dialog = nullptr;
        engine::ui::Image* image = nullptr;
        engine::ui::Image* fadeImage = nullptr;
        engine::ui::Text* name = nullptr;
        engine::ui::Text* jobTitle = nullptr;
        engine::ui::Image* jobIcon = nullptr;
        FTUEDialogPanelAnimation* animation = nullptr;
    };
    explicit FTUEDialogPanel(const Parts& parts) : _parts(parts) {}
    ~FTUEDialogPanel() override;

    // Takes the button of the panel's own object (taps pass only while a page is current) and hides.
    void Initialize();
    void Show(FunnelBlock& block, FTUEDialog& dialog);
    void Hide();
    void OnTapEvent();
    void ShowNextPage(int32_t pageIndex);
    void GoToNextPage();
    void ShowPage(FTUEDialogPage& dialogPage);

    const rx::IReadOnlyReactiveProperty<bool>& Displayed() const { return _displayed; }
    // Each time the panel moves past a page (the dialog's page sound plays on it).
    rx::Observable<rx::Unit> OnNextPage() const { return _onNextPage; }
    int32_t CurrentPageIndex() const { return _currentPageIndex; }
    FTUEDialogPage* CurrentPage() const { return _currentPage; }
    FTUEDialog* CurrentDialog() const { return _currentDialog; }
    engine::ui::Button* TapToPassButton() const { return _tapToPassButton; }
    const Parts& GetParts() const { return _parts; }

protected:
    void OnDestroy() override;

private:
    void ShowCharacterOf(const FTUEDialogPage& page);
    Parts _parts;
    engine::ui::Button* _tapToPassButton = nullptr;
    int _tapListener = 0;
    FTUEDialog* _currentDialog = nullptr;
    FTUEDialogPage* _currentPage = nullptr;
    int32_t _currentPageIndex = 0;
    rx::ReactiveProperty<bool> _displayed{false};
    rx::Subject<rx::Unit> _onNextPage;
    rx::Disposable _pageReadDisposable;
    rx::Disposable _pageCompletionDisposable;
    rx::Disposable _openDisposable;
    rx::Disposable _blockDisposable;
    rx::Disposable _closeDisposable;
};

}  // namespace airport
