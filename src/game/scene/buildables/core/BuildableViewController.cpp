/*
 * Swaps the model shown under a buildable and connects the new view to the state it displays. A
 * switch instantiates the model, catches the view that announces itself meanwhile, drops the old
 * model and only then initialises the new view. Subscriptions are tied to the view's object, so
 * replacing the model also ends them. Wear and grey mode updates later reach the parts through
 * View().
 */
#include "game/scene/buildables/core/BuildableViewController.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/core/BuildableView.h"
#include "game/scene/buildables/core/BuildableWearView.h"
#include "game/scene/buildables/core/EquipmentStateManager.h"
#include "game/scene/buildables/core/GreyScaleRenderer.h"
#include "game/save/usersave/IEquipment.h"
#include "game/scene/builder/HeldBuildable.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/tinkerholt/ObservableDestroyTrigger.h"
#include "game/scene/ui/UIManager.h"

namespace airport {

void BuildableViewController::SetViewTemplate(const std::string& skinId, engine::Prefab viewTemplate) {
    _viewTemplates[skinId] = std::move(viewTemplate);
}

void BuildableViewController::SwitchView(BuildableSkin* skin) {
    if (!skin) return;
    // Lowered before anything changes, so observers stop relying on the old view while it is being
    // replaced.
    SkinReady.SetValue(false);
    // Opens the window in which OnViewLoaded accepts a view. It must be set before Instantiate,
    // because the model's view wakes inside that call.
    _loading = true;
    _loadingView = nullptr;
    engine::GameObject* model = nullptr;
    const auto found = _viewTemplates.find(skin->Id());
    if (found == _viewTemplates.end() || !found->second.IsValid()) {
        // insert reports true only for an id not seen before, which limits the warning to one per
        // skin on this controller.
        if (_warnedSkins.insert(skin->Id()).second)
            engine::Debug::LogWarning("No view template for the skin " + skin->Id() + " of " + Name() + ": its model is empty");
        model = engine::GameObject::Create(skin->Id(), transform());
    } else {
        // The headless engine builds the whole model during Instantiate, so it is loaded here.
        model = engine::Instantiate(found->second, transform());
    }
    _loading = false;
    // The old model goes only after the new one exists. This call also clears _viewObject and
    // _view, so both must be assigned after it.
    DestroyCurrentView();
    _viewObject = model;
    // Stays null when the model has no BuildableView, as with the empty model. InitializeView is
    // then skipped, yet SkinReady still becomes true.
    _view = _loadingView;
    _loadingView = nullptr;
    if (_view) InitializeView(_view);
    SkinReady.SetValue(true);
}

void BuildableViewController::SetView(BuildableView* view) {
    if (!view) return;
    // Adopting a view on the object already shown must not destroy that object, hence the
    // comparison.
    if (_viewObject && _viewObject.Get() != view->gameObject()) DestroyCurrentView();
    _viewObject = view->gameObject();
    _view = view;
    InitializeView(view);
    SkinReady.SetValue(true);
}

void BuildableViewController::DestroyCurrentView() {
    if (_viewObject) engine::Object::Destroy(_viewObject.Get());
    _viewObject = nullptr;
    _view = nullptr;
}

void BuildableViewController::OnViewLoaded(BuildableView* view) {
    // A view that wakes outside a switch is ignored. If several wake during one, the last to
    // announce itself wins.
    if (_loading) _loadingView = view;
}

void BuildableViewController::InitializeView(BuildableView* view) {
    if (!view) return;
    // Looked up on the same object on first need, unless SetBuildable has already supplied it.
    if (!_buildable) _buildable = GetComponent<Buildable>();
    engine::GameObject* viewObject = view->gameObject();
    if (GreyScaleRenderer* grey = view->GreyScaleRenderer()) grey->Initialize(_buildable);
    EquipmentStateManager* stateManager = view->EquipmentStateManager();
    // Only equipment has a twin that closes; its Closed flag drives the state display.
    if (auto* equipment = dynamic_cast<IEquipment*>(_buildable); equipment && stateManager) {
        // The meshes are collected before subscribing, since the subscription delivers the current
        // Closed value at once and the display should cover them.
        stateManager->AddMesh(view);
        // The callback holds a Ref and tests it, so a manager that no longer exists is not called.
        engine::Ref<EquipmentStateManager> manager(stateManager);
        Tinkerholt::AddTo(equipment->ClosedState().Subscribe([manager](bool closed) {
                              if (manager) manager->SetBuildableStateVisual(closed);
                          }),
                          viewObject);
    }
    Tinkerholt::AddTo(UIManager::IsGreyMode().Subscribe([this](bool isGreyMode) { OnGreyModeChanged(isGreyMode); }), viewObject);
}

void BuildableViewController::OnGreyModeChanged(bool isGreyMode) {
    const Buildable* moved = HeldBuildable::Get();
    // Compares ids rather than objects, so the held buildable and the others with its id all
    // react, while the rest return here.
    if (!moved || !_buildable || moved->BuildableId() != _buildable->BuildableId()) return;
    BuildableView* view = View();
    if (GreyScaleRenderer* grey = view ? view->GreyScaleRenderer() : nullptr) grey->CounterGreyMode(isGreyMode);
}

void BuildableViewController::UpdateWearViews(float wearPercentage) {
    const std::string uid = _buildable ? _buildable->UID() : std::string();
    BuildableView* view = View();
    if (!view) {
        DebugUtils::ReportIssue(BuildableWearViewCustomException(
            DebugUtils::CreateDebugMessage(BuildableWearViewCustomException::ViewNullReason(_buildable ? _buildable->Name() : Name()))));
        return;
    }
    for (BuildableWearView* wearView : view->WearViews()) {
        if (!wearView->UpdateWearMaterial(wearPercentage))
            DebugUtils::ReportIssue(BuildableWearViewCustomException(DebugUtils::CreateDebugMessage(
                BuildableWearViewCustomException::WearRendererNullReason(uid, wearView->Name()))));
    }
}

}  // namespace airport
