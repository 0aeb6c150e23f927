/*
 * Fills the block that service building popups share: the building count, the vehicle count with
 * its icon, and which of two parent objects shows. Refresh binds it to one building and drops the
 * earlier subscriptions; after that, tab changes and assigned-count changes drive the texts. The
 * tab picks the figure: Details sums the vehicles over buildings of the same service, the other
 * tabs show the bound building's own. The building is held through a Ref and the equipment
 * interface through a raw pointer, and both are set before anything is subscribed.
 */
#include "game/screens/buildables/ServiceEquipmentPopupInfoCommon.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/data/config/Service.h"
#include "game/save/usersave/IEquipment.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/scene/buildables/services/IServiceEquipment.h"
#include "game/simulation/core/GameEngine.h"

namespace airport {
namespace {

// Tolerates a null object, and skips the call when the object's own flag already matches, so
// repeated tab events cause no redundant activation.
void SetActive(engine::GameObject* object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}
const Service* ServiceOf(const Buildable* buildable) {
    // dynamic_cast passes null through, so a building that is gone and one that is not an
    // IEquipment both end as null.
    const auto* equipment = dynamic_cast<const IEquipment*>(buildable);
    return equipment ? equipment->Service() : nullptr;
}

}  // namespace

void ServiceEquipmentPopupInfoCommon::Refresh(Buildable* buildable, IServiceEquipment* serviceEquipment,
                                              const rx::IReadOnlyReactiveProperty<BuildableInfoPopupTab>& currentTab) {
    _disposables.Dispose();
    // A disposed CompositeDisposable disposes whatever is added to it, so a new one is needed
    // before subscribing again.
    _disposables = rx::CompositeDisposable();
    _buildable = buildable;
    _serviceEquipment = serviceEquipment;
    ShowServiceVehicleDetails();
    // Subscribing delivers the current tab at once, so the handler runs here and already needs the
    // two pointers assigned above.
    _disposables.Add(currentTab.Subscribe([this](const BuildableInfoPopupTab& tab) { OnPopupTabChanged(tab); }));
    if (serviceEquipment)
        _disposables.Add(serviceEquipment->ObserveAssignedVehicleCount().Subscribe([this](const int&) { SetEquipmentAssignedVehicleCount(); }));
    SetServiceEquipmentCount();
}

void ServiceEquipmentPopupInfoCommon::HideAllServiceRelatedDetails() {
    SetActive(_serviceInfoParent, false);
    SetActive(_buildableInfoParent, true);
    SetActive(_assignedVehicleParent, false);
    _disposables.Dispose();
}

void ServiceEquipmentPopupInfoCommon::SetEquipmentCountTitle(const std::string& text) {
    if (_airportEquipmentCountTitle) _airportEquipmentCountTitle->SetText(text);
}

void ServiceEquipmentPopupInfoCommon::ShowServiceDetails() {
    SetActive(_serviceInfoParent, true);
    SetActive(_buildableInfoParent, false);
}

void ServiceEquipmentPopupInfoCommon::HideServiceDetails() {
    SetActive(_serviceInfoParent, false);
    SetActive(_buildableInfoParent, true);
}

void ServiceEquipmentPopupInfoCommon::ShowServiceVehicleDetails() { SetActive(_assignedVehicleParent, true); }
void ServiceEquipmentPopupInfoCommon::HideServiceVehicleDetails() { SetActive(_assignedVehicleParent, false); }

void ServiceEquipmentPopupInfoCommon::OnPopupTabChanged(BuildableInfoPopupTab tab) {
    if (tab == BuildableInfoPopupTab::Details) {
        SetTotalAssignedVehicleCount();
        ShowServiceDetails();
    } else {
        SetEquipmentAssignedVehicleCount();
        HideServiceDetails();
    }
}

void ServiceEquipmentPopupInfoCommon::SetServiceEquipmentCount() {
    const Buildable* buildable = _buildable.Get();
    if (!buildable || !_serviceEquipmentCount) return;
    _serviceEquipmentCount->SetText(std::to_string(GameEngine::GetActiveBuildableCount(buildable->BuildableId(), true)));
}

void ServiceEquipmentPopupInfoCommon::SetTotalAssignedVehicleCount() {
    const Service* service = ServiceOf(_buildable.Get());
    int64_t total = 0;
    GameEngine* engine = GameEngine::Instance();
    if (service && engine && engine->BuildableManager())
        for (Buildable* other : std::as_const(engine->BuildableManager()->Buildables())) {
            const auto* serviceEquipment = dynamic_cast<const IServiceEquipment*>(other);
            const Service* otherService = ServiceOf(other);
            // Matches by service Id: two buildings of one service with 2 and 3 vehicles give 5.
            // Without a service or an engine the loop is skipped and 0 is shown.
            if (serviceEquipment && otherService && otherService->Id() == service->Id()) total += serviceEquipment->AssignedVehicleCount();
        }
    if (_assignedVehicleCount) _assignedVehicleCount->SetText(std::to_string(total));
    if (_assignedVehicleImage) _assignedVehicleImage->sprite = _serviceVehicleSprite;
}

void ServiceEquipmentPopupInfoCommon::SetEquipmentAssignedVehicleCount() {
    // The raw interface pointer cannot tell whether its object still exists, so the Ref to the
    // building is tested first.
    if (!_buildable.Get() || !_serviceEquipment) return;
    if (_assignedVehicleCount) _assignedVehicleCount->SetText(std::to_string(_serviceEquipment->AssignedVehicleCount()));
    if (_assignedVehicleImage) _assignedVehicleImage->sprite = _equipmentVehicleSprite;
}

}  // namespace airport
