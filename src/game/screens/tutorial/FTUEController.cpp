#include "game/screens/tutorial/FTUEController.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/data/config/tutorial/TutorialDialogKinds.h"
#include "game/screens/tutorial/FTUEDialogPanel.h"
#include "game/screens/tutorial/FTUEOverlay.h"
#include "game/screens/kit/UserInterfaceUtils.h"
#include "engine/ui/RectTransform.h"
#include <algorithm>
#include "game/services/tutorial/ActionLifetimes.h"
#include "game/services/tutorial/Funnel.h"
#include "game/services/tutorial/FunnelManager.h"

namespace airport {
namespace {

const bool kKinds = [] {
    FTUEController::RegisterKinds();
    return true;
}();

}  // namespace

void FTUEController::RegisterKinds() {
    FunnelUIComponentAbstract::HintBehaviourFactory() = [](engine::GameObject& object, ShowHintBehaviourType type) -> IFunnelHintBehaviour* {
        const FTUEBehaviourComponents::Factory make = FTUEBehaviourComponents::ComponentOf(type);
        return make ? make(object) : nullptr;
    };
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
    TutorialKinds::RegisterAction(typeid(FTUEHideDialogAction), [](FTUEAction&, Funnel&) {
        if (FTUEController* overlay = FTUEController::Instance()) overlay->CloseDialog();
    });
}

FTUEController::FTUEController(const Parts& parts) : _parts(parts) { (void)kKinds; }

FTUEController::~FTUEController() { _inProgress.Dispose(); }

void FTUEController::Awake() {
    Singleton<FTUEController>::Awake();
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

FTUEHighlight* FTUEController::Highlight(engine::ui::RectTransform* target, bool animate, bool focus) {
    if (!target || !target->gameObject()->ActiveInHierarchy() || !_parts.highlightTemplate) return nullptr;
    FTUEHighlight* highlight = _parts.highlightTemplate(_parts.highlightContainer ? _parts.highlightContainer : transform());
    if (!highlight) return nullptr;
    highlight->Initialize();
    highlight->OpenHighlight(target, animate, focus);
    // Just above the target's own screen.
    const engine::ui::Canvas* canvas = target->GetComponentInParent<engine::ui::Canvas>();
    highlight->SetSortingOrder((canvas ? canvas->sortingOrder : 0) + 1);
    _highlights.push_back(highlight);
    return highlight;
}

void FTUEController::CloseHighlight(FTUEHighlight* highlight) {
    if (!highlight) return;
    auto found = std::find(_highlights.begin(), _highlights.end(), highlight);
    if (found == _highlights.end()) return;
    _highlights.erase(found);
    engine::Object::DestroyImmediate(highlight->gameObject());
}

void FTUEController::CloseAllHighlights() {
    const std::vector<FTUEHighlight*> open = _highlights;
    for (FTUEHighlight* highlight : open) CloseHighlight(highlight);
}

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
    _parts.radarWaves->SetActive(true);
}

void FTUEController::StopRadarWaves() {
    if (!_parts.radarWaves) return;
    if (auto* follower = _parts.radarWaves->GetComponent<RectFollower>()) follower->followed = {};
    _parts.radarWaves->SetActive(false);
}

bool FTUEController::RadarWavesShown() const { return _parts.radarWaves && _parts.radarWaves->ActiveSelf(); }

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

void FTUEController::Hide() {
    if (!_parts.canvasGroup) return;
    _parts.canvasGroup->alpha = 0.0f;
    _parts.canvasGroup->interactable = false;
    _parts.canvasGroup->blocksRaycasts = false;
}

void FTUEController::Clear() {
    CloseDialog();
    StopRadarWaves();
    CloseAllHighlights();
    CloseAllArrowFrames();
    Hide();
}

}  // namespace airport
