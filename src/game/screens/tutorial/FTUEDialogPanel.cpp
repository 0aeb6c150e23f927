/*
 * Plays a tutorial dialog page by page through three cooperating parts. FTUEDialogPanel chooses
 * the page and moves on, UIDialog plays its text and marks it read once the text is fully
 * displayed, and FTUEDialogPanelAnimation opens and closes the frame and pulses the arrow. Show on
 * a closed panel starts the opening and waits for its completed flag before the first page. A page
 * then goes from read, through its completion observable, to GoToNextPage. Subscriptions and
 * tweens outlast the calls that start them, so page changes and Hide drop the pending ones first.
 */
#include "game/screens/tutorial/FTUEDialogPanel.h"

#include <cmath>
#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/tutorial/TutorialConfig.h"
#include "game/screens/framework/TextFadeDisplayEffect.h"
#include "game/services/tutorial/Funnel.h"
#include "platform/localization/Localization.h"
#include "platform/tweening/Tween.h"
#include "platform/tweening/Tweening.h"

namespace airport {
namespace {

// These helpers accept null, so a panel with some graphics left unassigned can still open and
// close.
void SetColor(engine::ui::Graphic* graphic, engine::Color color) {
    if (graphic) graphic->color = color;
}
void SetScale(engine::ui::Graphic* graphic, engine::Vector3 scale) {
    if (graphic) graphic->transform()->SetLocalScale(scale);
}
void SetObjectActive(engine::ui::Graphic* graphic, bool active) {
    if (graphic) graphic->gameObject()->SetActive(active);
}

}  // namespace

// ---- text player ----

void UIDialog::Awake() { _fadeDisplayTextEffect = GetComponent<TextFadeDisplayEffect>(); }

void UIDialog::OnDestroy() { DropListener(); }

// Zero in _listener means nothing is registered, which makes repeated calls harmless: playing,
// resetting, destruction and the callback itself all come through here.
void UIDialog::DropListener() {
    if (_fadeDisplayTextEffect && _listener) _fadeDisplayTextEffect->TextFullyDisplayed.RemoveListener(_listener);
    _listener = 0;
}

// The page's Read flag is what lets the panel move on. Without a text effect that flag is left
// alone, and a tap on a skippable page remains as the way to set it.
void UIDialog::StartDialogPlay(FTUEDialogPage& dialogPage) {
    if (!_fadeDisplayTextEffect) {
        engine::Debug::LogError(kNoEffectError, this);
        return;
    }
    // Once: the page is read when its text is in.
    DropListener();
    FTUEDialogPage* page = &dialogPage;
    // Added before PlayTextEffect, so a text that finishes at once is still noticed. The callback
    // holds a raw page pointer, so the page must live until the listener is dropped.
    _listener = _fadeDisplayTextEffect->TextFullyDisplayed.AddListener([this, page] {
        DropListener();
        page->Read().SetValue(true);
    });
    std::string text;
    if (platform::Localization::HasKey(dialogPage.Text())) {
        text = platform::Localization::Translate(dialogPage.Text());
    } else {
        engine::Debug::LogError(kMissingTextError, this);
        // A missing key does not stop the dialog: the key itself is played as the text, and the
        // page can still be read and passed.
        text = dialogPage.Text();
    }
    _fadeDisplayTextEffect->PlayTextEffect(text);
}

void UIDialog::Reset() {
    // Dropped before the effect is reset, so the reset cannot mark an interrupted page as read.
    DropListener();
    if (_fadeDisplayTextEffect) _fadeDisplayTextEffect->Reset();
}

// ---- opening and closing ----

void FTUEDialogPanelAnimation::Awake() {
    // Off the screen's left edge, whatever its width.
    const float halfWidth = std::floor(static_cast<float>(engine::ui::Screen::width()) / 2.0f);
    // A width of 1081 gives a half of 540 after rounding down, so the picture waits at x = -1080.
    // Both positions share y = 150, which makes the slide purely horizontal.
    _anchoredOutPos = {-2.0f * halfWidth, 150.0f};
    _anchoredInPos = {0.0f, 150.0f};
}

void FTUEDialogPanelAnimation::OnDestroy() {
    StopArrow();
    KillOpening();
}

void FTUEDialogPanelAnimation::StopArrow() {
    if (_arrowTween) _arrowTween->Kill();
    _arrowTween.reset();
}

// Tweens are killed by target, and the targets must match those in OpenAnimation: the graphic for
// the fade, the rect for the slide and the transform for the scaling. A tween added there on
// another target needs its own kill here.
void FTUEDialogPanelAnimation::KillOpening() {
    for (engine::ui::Graphic* graphic : {static_cast<engine::ui::Graphic*>(_parts.backgroundFadeImage), static_cast<engine::ui::Graphic*>(_parts.characterImage)})
        if (graphic) {
            platform::Tweening::Kill(graphic);
            if (auto* rect = graphic->GetComponent<engine::ui::RectTransform>()) platform::Tweening::Kill(rect);
        }
    for (engine::ui::Graphic* graphic : {_parts.ftueMainBackgroundImage, _parts.ftueCharacterBackgroundImage})
        if (graphic) platform::Tweening::Kill(graphic->transform());
}

void FTUEDialogPanelAnimation::ResetFtuePanelAnimation() {
    // Killed first, because a tween still running would overwrite the position, colours and scales
    // set below. The two backgrounds are then switched on again, since CloseAnimation leaves them
    // inactive.
    KillOpening();
    SetObjectActive(_parts.ftueMainBackgroundImage, true);
    SetObjectActive(_parts.ftueCharacterBackgroundImage, true);
    if (_parts.characterImage)
        if (auto* rect = _parts.characterImage->GetComponent<engine::ui::RectTransform>()) rect->anchoredPosition = _anchoredOutPos;
    StopArrow();
    SetColor(_parts.backgroundFadeImage, _transparentColor);
    SetColor(_parts.arrowImage, _transparentColor);
    SetColor(_parts.ftueMainText, _transparentColor);
    SetColor(_parts.ftueCharacterNameText, _transparentColor);
    SetColor(_parts.ftueCharacterJobText, _transparentColor);
    SetScale(_parts.ftueMainBackgroundImage, _resetScaleVector);
    SetScale(_parts.ftueCharacterBackgroundImage, _resetScaleVector);
}

// Expects ResetFtuePanelAnimation to have run, as the tweens start from the current values and a
// panel already in place would show no movement. The texts do not fade: they stay transparent
// until the opening completes, then take their colours in one step.
void FTUEDialogPanelAnimation::OpenAnimation() {
    if (_parts.ftueCanvas) _parts.ftueCanvas->SetEnabled(true);
    if (_parts.backgroundFadeImage) platform::Tweening::Fade(_parts.backgroundFadeImage, 1.0f, kAnimationDuration);
    // The callback can run after the component is destroyed; the Ref is then empty, where a
    // captured `this` would dangle.
    engine::Ref<FTUEDialogPanelAnimation> self(this);
    const auto opened = [self] {
        FTUEDialogPanelAnimation* animation = self.Get();
        if (!animation) return;
        SetColor(animation->_parts.ftueCharacterNameText, animation->_ftueCharacterNameTextColor);
        SetColor(animation->_parts.ftueCharacterJobText, animation->_ftueCharacterJobTextColor);
        SetColor(animation->_parts.ftueMainText, engine::Color{1, 1, 1, 1});
        animation->_openAnimationCompleted.SetValue(true);
    };
    // The scaling of the main background decides when the opening is complete. Without that image
    // nothing would report the end and Show would wait forever for its first page, so the callback
    // runs directly.
    if (_parts.ftueMainBackgroundImage)
        platform::Tweening::Scale(_parts.ftueMainBackgroundImage->transform(), engine::Vector3::one(), kAnimationDuration)->OnComplete(opened);
    else
        opened();
    if (_parts.ftueCharacterBackgroundImage)
        platform::Tweening::Scale(_parts.ftueCharacterBackgroundImage->transform(), engine::Vector3::one(), kAnimationDuration);
    if (_parts.characterImage)
        if (auto* rect = _parts.characterImage->GetComponent<engine::ui::RectTransform>())
            platform::Tweening::AnchorPos(rect, _anchoredInPos, kAnimationDuration)->SetEase(platform::Ease::OutQuint);
}

// Closing is immediate, with no tween. The backgrounds are switched off after the reset because
// the reset switches them on. The flag turning false is what the subscription made in
// FTUEDialogPanel::Hide looks for.
void FTUEDialogPanelAnimation::CloseAnimation() {
    ResetFtuePanelAnimation();
    SetObjectActive(_parts.ftueMainBackgroundImage, false);
    SetObjectActive(_parts.ftueCharacterBackgroundImage, false);
    _openAnimationCompleted.SetValue(false);
    if (_parts.ftueCanvas) _parts.ftueCanvas->SetEnabled(false);
}

void FTUEDialogPanelAnimation::OpenFtuePanel() {
    ResetFtuePanelAnimation();
    OpenAnimation();
}

void FTUEDialogPanelAnimation::CloseFtuePanel() { CloseAnimation(); }

void FTUEDialogPanelAnimation::ShowSkipArrow() {
    if (!_parts.arrowImage) return;
    // Stops an earlier pulse so that two tweens never drive the same image; the new one swings
    // back and forth until StopArrow kills it.
    StopArrow();
    _parts.arrowImage->color = _hideArrowColor;
    _arrowTween = platform::Tweening::Fade(_parts.arrowImage, kArrowPulseAlpha, kArrowPulseDuration);
    _arrowTween->SetLoops(-1, platform::LoopType::Yoyo);
}

void FTUEDialogPanelAnimation::HideSkipArrow() {
    // The pulse stops before the colour is set, or its next step would make the arrow visible
    // again.
    StopArrow();
    SetColor(_parts.arrowImage, _transparentColor);
}

// ---- the panel ----

FTUEDialogPanel::~FTUEDialogPanel() = default;

void FTUEDialogPanel::OnDestroy() {
    if (_tapToPassButton && _tapListener) _tapToPassButton->onClick.RemoveListener(_tapListener);
    _tapListener = 0;
    // The callbacks capture `this` or raw pointers to the panel's parts, so none may stay
    // subscribed past this point.
    for (rx::Disposable* d : {&_pageReadDisposable, &_pageCompletionDisposable, &_openDisposable, &_blockDisposable, &_closeDisposable}) d->Dispose();
}

void FTUEDialogPanel::Initialize() {
    // The guard keeps a repeated call from adding a second listener, which would handle each tap
    // twice.
    if (!_tapToPassButton) {
        _tapToPassButton = GetComponent<engine::ui::Button>();
        if (_tapToPassButton)
            _tapListener = _tapToPassButton->onClick.AddListener([this] {
                if (_currentPage) OnTapEvent();
            });
    }
    Hide();
}

// A missing character gives a placeholder name and an empty job. ShowPage skips this call for such
// pages, so the placeholder can appear only on the page a dialog opens with; later pages keep the
// previous name and job.
void FTUEDialogPanel::ShowCharacterOf(const FTUEDialogPage& page) {
    const CharacterInfo* character = page.Character();
    if (_parts.name) _parts.name->SetText(character ? platform::Localization::Translate(character->NameTerm()) : kMissingCharacter);
    if (_parts.jobTitle) _parts.jobTitle->SetText(character && !character->JobTitleTerm().empty() ? platform::Localization::Translate(character->JobTitleTerm()) : "");
    if (_parts.jobIcon) {
        _parts.jobIcon->sprite = character ? character->JobIcon() : std::string();
        _parts.jobIcon->SetEnabled(character && !character->JobIcon().empty());
    }
}

// The dialog is kept by pointer and must outlive its display. A panel already on screen switches
// to the new dialog in place, without a second opening; a closed one is filled from the first
// page, opened, and starts its text when the opening ends.
void FTUEDialogPanel::Show(FunnelBlock& block, FTUEDialog& dialog) {
    _currentDialog = &dialog;
    if (dialog.Pages().empty()) {
        // Nothing to say: the panel stays as it is rather than index past the pages.
        engine::Debug::LogError("[Funnel] A dialog without pages cannot be shown", this);
        return;
    }
    if (_displayed.Value()) {
        _blockDisposable.Dispose();
        // Once the block is completed the wait for the arrow is dropped, so a text that ends later
        // no longer brings the arrow up.
        _blockDisposable = rx::Observable<bool>(block.BlockIsCompleted())
                               .Where([](const bool& done) { return done; })
                               .Subscribe([this](const bool&) { _pageReadDisposable.Dispose(); });
        ShowNextPage(0);
        return;
    }
    const FTUEDialogPage& first = *dialog.Pages().front();
    const CharacterInfo* character = first.Character();
    const bool picture = character && !first.HideAvatar();
    // Picture, name and job are set before the opening, so what slides in already belongs to the
    // first page. ShowPage sets them again afterwards.
    if (_parts.image) {
        _parts.image->sprite = character ? character->Avatar() : std::string();
        _parts.image->SetEnabled(picture);
    }
    if (_parts.fadeImage) _parts.fadeImage->SetEnabled(picture);
    ShowCharacterOf(first);
    _displayed.SetValue(true);
    FTUEDialogPanelAnimation* animation = _parts.animation;
    if (!animation) {
        ShowNextPage(0);
        return;
    }
    animation->ResetFtuePanelAnimation();
    animation->OpenAnimation();
    _openDisposable.Dispose();
    // Take(1) ends the wait with this opening; without it, a later one would start page 0 through
    // this subscription too.
    _openDisposable = rx::Observable<bool>(animation->OpenAnimationCompleted())
                          .Where([](const bool& open) { return open; })
                          .Take(1)
                          .Subscribe([this](const bool&) { ShowNextPage(0); });
}

void FTUEDialogPanel::ShowPage(FTUEDialogPage& dialogPage) {
    // Without a character there is no picture to show.
    const bool picture = dialogPage.Character() && !dialogPage.HideAvatar();
    if (_parts.image) {
        _parts.image->sprite = dialogPage.Character() ? dialogPage.Character()->Avatar() : std::string();
        _parts.image->SetEnabled(picture);
    }
    if (_parts.fadeImage) _parts.fadeImage->SetEnabled(picture);
    if (dialogPage.Character()) ShowCharacterOf(dialogPage);
    if (_parts.dialog) _parts.dialog->StartDialogPlay(dialogPage);
}

void FTUEDialogPanel::ShowNextPage(int32_t pageIndex) {
    // A bad index returns before anything changes, leaving the current page and its subscriptions
    // as they are.
    if (!_currentDialog || pageIndex < 0 || static_cast<size_t>(pageIndex) >= _currentDialog->Pages().size()) return;
    _currentPageIndex = pageIndex;
    _currentPage = _currentDialog->Pages()[static_cast<size_t>(pageIndex)].get();
    FTUEDialogPage* page = _currentPage;
    ShowPage(*page);
    // The end of this page only: a wait or tap still pending from an earlier page (or an earlier
    // dialog) must not move the panel past this one.
    _pageCompletionDisposable.Dispose();
    // The completion observable is requested only when Read turns true, so a page's wait begins
    // after its text is in. The second Take(1) allows one advance per page, even if that
    // observable emits again.
    _pageCompletionDisposable = rx::Observable<bool>(page->Read())
                                    .Where([](const bool& read) { return read; })
                                    .Take(1)
                                    .Select([page](const bool&) { return page->GetCompletionObservable(); })
                                    .Switch()
                                    .Take(1)
                                    .Subscribe([this](const rx::Unit&) { GoToNextPage(); });
    // The arrow has its own watch on Read. Dropping the old one keeps an earlier page from showing
    // the arrow over this page.
    _pageReadDisposable.Dispose();
    FTUEDialogPanelAnimation* animation = _parts.animation;
    _pageReadDisposable = rx::Observable<bool>(page->Read())
                              .Where([](const bool& read) { return read; })
                              .Take(1)
                              .Subscribe([animation](const bool&) {
                                  if (animation) animation->ShowSkipArrow();
                              });
}

void FTUEDialogPanel::OnTapEvent() {
    if (!_currentPage) return;
    // Setting Read can complete the page at once and replace _currentPage, so the local pointer
    // makes sure the tap goes to the page that was tapped. Read comes first so that the completion
    // wait is already listening when TapEvent runs.
    FTUEDialogPage* page = _currentPage;
    if (page->Skippable()) page->Read().SetValue(true);
    page->TapEvent();
}

// With two pages the index goes from 0 to 1 and the second page is shown; the next call makes it
// 2, which is past the end. The panel then stays open on its last page until Hide is called.
void FTUEDialogPanel::GoToNextPage() {
    _currentPageIndex += 1;
    if (_parts.animation) _parts.animation->HideSkipArrow();
    // Sent after the last page too. Listeners run with the index already advanced but _currentPage
    // still on the page that ended.
    _onNextPage.OnNext(rx::Unit{});
    if (_currentDialog && static_cast<size_t>(_currentPageIndex) < _currentDialog->Pages().size()) ShowNextPage(_currentPageIndex);
}

void FTUEDialogPanel::Hide() {
    _displayed.SetValue(false);
    // An opening still under way must not show its first page after the close, nor a page's wait
    // move a hidden panel on.
    _openDisposable.Dispose();
    _pageCompletionDisposable.Dispose();
    _pageReadDisposable.Dispose();
    if (_parts.animation) {
        _parts.animation->CloseAnimation();
        UIDialog* dialog = _parts.dialog;
        _closeDisposable.Dispose();
        // There is no Take(1), so the subscription stays until the next Hide or OnDestroy. It
        // captures the text player rather than the panel.
        _closeDisposable = rx::Observable<bool>(_parts.animation->OpenAnimationCompleted())
                               .Where([](const bool& open) { return !open; })
                               .Subscribe([dialog](const bool&) {
                                   if (dialog) dialog->Reset();
                               });
    } else if (_parts.dialog) {
        // Without an animation there is no flag to watch, so the text is reset directly.
        _parts.dialog->Reset();
    }
}

}  // namespace airport
