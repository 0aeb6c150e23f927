/*
 * Connects tutorial actions to the overlay that carries them out. The registered dialog handlers
 * look the overlay up through Instance() each time they run, so they do nothing while there is
 * none. The funnel manager's in-progress flag drives Toggle, which shows the overlay or empties it
 * through Clear. Highlights and arrow frames are made by the template functions in _parts and kept
 * in two lists, and the close methods act only on what those lists hold. Moving hints live apart,
 * under the root of the hooked screen, with their state stored on the action itself.
 */
#include "game/screens/tutorial/FTUEController.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/data/config/tutorial/TutorialDialogKinds.h"
#include "game/data/config/tutorial/TutorialUIElementActions.h"
#include "engine/Debug.h"
#include "platform/tweening/Tween.h"
#include "platform/tweening/Tweening.h"
#include "game/screens/tutorial/FTUEDialogPanel.h"
#include "game/screens/tutorial/FTUEOverlay.h"
#include "game/screens/kit/UserInterfaceUtils.h"
#include "engine/ui/RectTransform.h"
#include <algorithm>
#include "game/services/tutorial/ActionLifetimes.h"
#include "game/services/tutorial/Funnel.h"
#include "game/services/tutorial/FunnelManager.h"
#include "game/services/tutorial/UIElementActionKinds.h"

namespace airport {
namespace {

// The initializer runs the registration during this file's static initialization, so no overlay
// object is needed for it. The constructor names the constant so that it counts as used.
const bool kKinds = [] {
    FTUEController::RegisterKinds();
    return true;
}();

}  // namespace

void FTUEController::RegisterKinds() {
    UIElementActionKinds::Register();
    FunnelUIComponentAbstract::HintBehaviourFactory() = [](engine::GameObject& object, ShowHintBehaviourType type) -> IFunnelHintBehaviour* {
        const FTUEBehaviourComponents::Factory make = FTUEBehaviourComponents::ComponentOf(type);
        return make ? make(object) : nullptr;
    };
    // Handlers are keyed by typeid and the static_cast is unchecked, so the key and the cast must
    // name the same action type. The callbacks keep a reference to the funnel and a raw dialog
    // pointer; both have to outlive them.
    TutorialKinds::RegisterAction(typeid(FTUEShowDialogAction), [](FTUEAction& action, Funnel& funnel) {
        FunnelDialogInfo* dialog = static_cast<FTUEShowDialogAction&>(action).Dialog();
        FTUEActionLifetime::FunnelScoped(
            funnel,
            [&funnel, dialog] {
                // A replay passing a completed block does not bring its dialog back.
                if (FTUEActionLifetime::CurrentBlockIsCompleted(funnel) || !dialog) return;
                if (FTUEController* overlay = FTUEController::Instance()) overlay->StartDialog(*funnel.CurrentBlock(), dialog->Dialog());
            },
            [] {
                if (FTUEController* overlay = FTUEController::Instance()) overlay->CloseDialog();
            });
    });
    TutorialKinds::RegisterAction(typeid(FTUEMoveHintBetweenComponents), [](FTUEAction& action, Funnel& funnel) {
        // Both callbacks get the same action object, because StartHintMovement leaves the running
        // hint in it and EndHintMovement finds it there.
        auto* move = &static_cast<FTUEMoveHintBetweenComponents&>(action);
        FTUEActionLifetime::BlockScoped(
            funnel, [move] { StartHintMovement(*move); }, [move] { EndHintMovement(*move); });
    });
    TutorialKinds::RegisterAction(typeid(FTUEHideDialogAction), [](FTUEAction&, Funnel&) {
        if (FTUEController* overlay = FTUEController::Instance()) overlay->CloseDialog();
    });
}

FTUEController::FTUEController(const Parts& parts) : _parts(parts) { (void)kKinds; }

// The subscription's callback captures `this`, so it is disposed here as well as in OnDestroy; a
// later flag change would otherwise call Toggle on a destroyed overlay.
FTUEController::~FTUEController() { _inProgress.Dispose(); }

void FTUEController::Awake() {
    Singleton<FTUEController>::Awake();
    // A second overlay stops here without a subscription, so only the one Instance() returns
    // follows the funnel flag.
    if (Instance() != this) return;
    if (_parts.dialog) _parts.dialog->Initialize();
    StopRadarWaves();
    if (FunnelManager* funnels = FunnelManager::Instance())
        _inProgress = rx::Observable<bool>(funnels->AFunnelIsInProgress()).Subscribe([this](const bool& inProgress) { Toggle(inProgress); });
    Show();
}

void FTUEController::OnDestroy() { _inProgress.Dispose(); }

void FTUEController::StartDialog(FunnelBlock& block, FTUEDialog& dialog) {
    if (_parts.dialog) _parts.dialog->Show(block, dialog);
}

void FTUEController::CloseDialog() {
    if (_parts.dialog) _parts.dialog->Hide();
}

// The result is for handing back to CloseHighlight. Clear may destroy the highlight first, so a
// holder must not dereference it once the funnel has ended.
FTUEHighlight* FTUEController::Highlight(engine::ui::RectTransform* target, bool animate, bool focus) {
    if (!target || !target->gameObject()->ActiveInHierarchy() || !_parts.highlightTemplate) return nullptr;
    FTUEHighlight* highlight = _parts.highlightTemplate(_parts.highlightContainer ? _parts.highlightContainer : transform());
    if (!highlight) return nullptr;
    highlight->Initialize();
    highlight->OpenHighlight(target, animate, focus);
    // Just above the target's own screen: the canvas whose order draws it. A canvas nested in a
    // screen draws with its screen (its own order is not looked at), so a label's canvas inside a
    // button would put the highlight under the very screen it lights.
    const engine::ui::Canvas* canvas = target->GetComponentInParent<engine::ui::Canvas>();
    if (const engine::ui::Canvas* root = canvas ? canvas->RootCanvas() : nullptr) canvas = root;
    // A target on a nested canvas of order 2 inside a root canvas of order 10 gives 11; with no
    // canvas above the target the result is 1.
    highlight->SetSortingOrder((canvas ? canvas->sortingOrder : 0) + 1);
    _highlights.push_back(highlight);
    return highlight;
}

void FTUEController::CloseHighlight(FTUEHighlight* highlight) {
    if (!highlight) return;
    // The search compares addresses and comes before the first dereference, so a highlight that
    // was already closed is simply not found.
    auto found = std::find(_highlights.begin(), _highlights.end(), highlight);
    if (found == _highlights.end()) return;
    _highlights.erase(found);
    engine::Object::DestroyImmediate(highlight->gameObject());
}

void FTUEController::CloseAllHighlights() {
    // CloseHighlight erases from _highlights, which would invalidate a loop running over that
    // list, so the loop walks a copy.
    const std::vector<FTUEHighlight*> open = _highlights;
    for (FTUEHighlight* highlight : open) CloseHighlight(highlight);
}

// Unlike Highlight, this accepts an inactive target and parents the frame directly to the overlay.
FTUEArrowFrame* FTUEController::ShowArrow(engine::ui::RectTransform* target, Direction direction) {
    if (!target || !_parts.arrowFrameTemplate) return nullptr;
    FTUEArrowFrame* frame = _parts.arrowFrameTemplate(transform());
    if (!frame) return nullptr;
    frame->Initialize();
    frame->SetTarget(target);
    frame->SetDirection(direction);
    _arrowFrames.push_back(frame);
    return frame;
}

void FTUEController::CloseArrowFrame(FTUEArrowFrame* arrowFrame) {
    if (!arrowFrame) return;
    auto found = std::find(_arrowFrames.begin(), _arrowFrames.end(), arrowFrame);
    if (found == _arrowFrames.end()) return;
    _arrowFrames.erase(found);
    engine::Object::DestroyImmediate(arrowFrame->gameObject());
}

void FTUEController::CloseAllArrowFrames() {
    const std::vector<FTUEArrowFrame*> open = _arrowFrames;
    for (FTUEArrowFrame* frame : open) CloseArrowFrame(frame);
}

void FTUEController::StartRadarWaves(engine::ui::RectTransform* target) {
    if (!_parts.radarWaves || !target) return;
    // Over the target, drawn in the overlay (see FTUEArrowFrame::SetTarget).
    if (auto* follower = _parts.radarWaves->GetComponent<RectFollower>()) follower->followed = engine::Ref<engine::ui::RectTransform>(target);
    RectFollower::Cover(_parts.radarWaves->GetComponent<engine::ui::RectTransform>(), target);
    // Activated last, so the waves do not appear for a moment at the place of an earlier target.
    _parts.radarWaves->SetActive(true);
}

void FTUEController::StopRadarWaves() {
    if (!_parts.radarWaves) return;
    if (auto* follower = _parts.radarWaves->GetComponent<RectFollower>()) follower->followed = {};
    _parts.radarWaves->SetActive(false);
}

bool FTUEController::RadarWavesShown() const { return _parts.radarWaves && _parts.radarWaves->ActiveSelf(); }

namespace {
// Stored in the action's _running and cast back in EndHintMovement, so both sides must agree on
// this type. The hint is held by a Ref because it sits under another screen's root and can be
// destroyed along with it.
struct MovingHint {
    engine::Ref<engine::GameObject> hint;
    std::shared_ptr<platform::Sequence> sequence;
};
}  // namespace

void FTUEController::StartHintMovement(FTUEMoveHintBetweenComponents& action) {
    // Ends a run already stored on this action; replacing _running below would otherwise lose the
    // handle to the old hint.
    EndHintMovement(action);
    // The live hooks of the route's references, in the order the scene lists them.
    std::vector<FunnelUIComponentAbstract*> hooks;
    for (FunnelUIComponentAbstract* hook : engine::Object::FindObjectsOfType<FunnelUIComponentAbstract>()) {
        const FunnelUIComponentReference* reference = hook ? hook->GetComponentReference() : nullptr;
        if (!reference) continue;
        for (const FunnelUIComponentReference* step : action._elementsRoute)
            if (step && step->Id() == reference->Id()) {
                hooks.push_back(hook);
                // One match is enough: a hook named twice in the route gives one stop, while two
                // live hooks with the same Id give two.
                break;
            }
    }
    if (hooks.empty()) {
        engine::Debug::LogError("[Funnel] Could not find any corresponding elements!");
        return;
    }
    FTUEController* overlay = Instance();
    // The first hook only supplies the root to place the hint under; moves are appended from the
    // second on. Three hooks with _timeBetweenEachMove at 0.5 give two moves of 0.5, and a single
    // hook gives an empty sequence.
    engine::Transform* root = hooks.front()->transform()->Root();
    engine::GameObject* hint = overlay && overlay->_parts.moveHintTemplate ? overlay->_parts.moveHintTemplate(action._hintTemplate, root) : nullptr;
    if (!hint) {
        engine::Debug::LogError("[Funnel] No hint template named " + action._hintTemplate);
        return;
    }
    auto running = std::make_shared<MovingHint>();
    running->hint = engine::Ref<engine::GameObject>(hint);
    running->sequence = platform::Tweening::CreateSequence();
    // The root spans the screen: the hint's place there is a screen point.
    if (auto* rect = hint->GetComponent<engine::ui::RectTransform>())
        for (size_t i = 1; i < hooks.size(); ++i) {
            auto* target = hooks[i]->GetComponent<engine::ui::RectTransform>();
            if (!target) continue;
            running->sequence->Append(platform::Tweening::AnchorPos(rect, target->ScreenRect().center(), action._timeBetweenEachMove));
        }
    running->sequence->SetLoops(action._loopCount);
    running->sequence->SetDelay(action._delayAfterEachMove);
    action._running = running;
}

void FTUEController::EndHintMovement(FTUEMoveHintBetweenComponents& action) {
    auto running = std::static_pointer_cast<MovingHint>(action._running);
    // The state leaves the action before it is torn down, so a repeated call, or the one that
    // opens StartHintMovement, finds nothing and returns.
    action._running.reset();
    if (!running) return;
    if (engine::GameObject* hint = running->hint.Get()) engine::Object::DestroyImmediate(hint);
    if (running->sequence) running->sequence->Kill(false);
}

void FTUEController::Toggle(bool inProgress) {
    if (inProgress)
        Show();
    else
        Clear();
}

void FTUEController::Show() {
    if (!_parts.canvasGroup) return;
    _parts.canvasGroup->alpha = 1.0f;
    _parts.canvasGroup->interactable = true;
    _parts.canvasGroup->blocksRaycasts = true;
}

// Only the canvas group changes. The object is not deactivated, and the subscription from Awake
// stays, so the next funnel can call Show again.
void FTUEController::Hide() {
    if (!_parts.canvasGroup) return;
    _parts.canvasGroup->alpha = 0.0f;
    _parts.canvasGroup->interactable = false;
    _parts.canvasGroup->blocksRaycasts = false;
}

// Removes the content as well as hiding it, so the next Show starts from an empty overlay. Moving
// hints are not touched here; they end through the callback registered with their action.
void FTUEController::Clear() {
    CloseDialog();
    StopRadarWaves();
    CloseAllHighlights();
    CloseAllArrowFrames();
    Hide();
}

}  // namespace airport
