#pragma once
// The block under every service building's content in the information popup: how many buildings
// of the kind the airport has, and how many vehicles are assigned to this building (the General,
// Upgrades and Parking tabs) or to the whole service (the Details tab). One binding at a time;
// between bindings it keeps its last texts.
#include <string>

#include "engine/MonoBehaviour.h"
#include "engine/Object.h"
#include "game/data/core/BuildableInfoPopupTab.h"
#include "rx/CompositeDisposable.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace airport {
namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class Buildable;
class IServiceEquipment;

class ServiceEquipmentPopupInfoCommon : public engine::MonoBehaviour {
public:
    engine::GameObject* _serviceInfoParent = nullptr;
    engine::GameObject* _buildableInfoParent = nullptr;
    engine::ui::Text* _serviceEquipmentCount = nullptr;
    engine::GameObject* _assignedVehicleParent = nullptr;
    engine::ui::Image* _assignedVehicleImage = nullptr;
    std::string _equipmentVehicleSprite = "Icons/SP_Icon_Truck";
    std::string _serviceVehicleSprite = "Icons/SP_Icon_Service";
    engine::ui::Text* _assignedVehicleCount = nullptr;
    engine::ui::Text* _airportEquipmentCountTitle = nullptr;

    ~ServiceEquipmentPopupInfoCommon() override { _disposables.Dispose(); }

    void Refresh(Buildable* buildable, IServiceEquipment* serviceEquipment,
                 const rx::IReadOnlyReactiveProperty<BuildableInfoPopupTab>& currentTab);
    void HideAllServiceRelatedDetails();
    // Ends the binding and keeps the texts (the popup hides).
    void EndBinding() { _disposables.Dispose(); }
    void SetEquipmentCountTitle(const std::string& text);
    void ShowServiceDetails();
    void HideServiceDetails();
    void ShowServiceVehicleDetails();
    void HideServiceVehicleDetails();
    void SetServiceEquipmentGrade() {}
    std::string TypeName() const override { return "ServiceEquipmentPopupInfoCommon"; }

protected:
    void OnDestroy() override { _disposables.Dispose(); }

private:
    void OnPopupTabChanged(BuildableInfoPopupTab tab);
    void SetServiceEquipmentCount();
    void SetTotalAssignedVehicleCount();
    void SetEquipmentAssignedVehicleCount();

    engine::Ref<Buildable> _buildable;
    IServiceEquipment* _serviceEquipment = nullptr;
    rx::CompositeDisposable _disposables;
};

}  // namespace airport
