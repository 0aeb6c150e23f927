#pragma once
// The scene object of a ground vehicle. Each frame while enabled and while no offline simulation
// runs it steps its simulation twin, then takes the twin's position and rotation when they
// differ. From its first frame its animator manager (of its kind, on the same object) follows the
// twin's status one frame late. TInfo is the kind's configuration, TEngine its twin, owned by
// whoever built the vehicle (a vehicle depot, or the start-up for the airport's built-in truck).
#include <string>

#include "base/StringUtils.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Physics.h"
#include "engine/Transform.h"
#include "platform/localization/Localization.h"
#include "rx/CompositeDisposable.h"
#include "game/scene/ui/ObjectFocuser.h"
#include "game/scene/ui/UIElementsDisplayer.h"
#include "game/scene/ui/UIManager.h"
#include "game/scene/views/StandInModels.h"
#include "game/scene/views/vehicles/IVehicle.h"
#include "game/scene/views/vehicles/VehicleAnimationFollower.h"
#include "game/scene/views/vehicles/VehicleAnimatorManager.h"
#include "game/simulation/core/LightSimulation.h"

namespace airport {

template <class TInfo, class TEngine, class TInterface = IVehicle>
class Vehicle : public engine::MonoBehaviour, public TInterface {
public:
    TEngine* EngineVehicle() const { return engineVehicle_; }
    // The object stays where it is until the next step: a depot's truck takes its parking place
    // from its object.
    virtual void SetEngineVehicle(TEngine* engineVehicle) { engineVehicle_ = engineVehicle; }
    VehicleAnimatorManager* AnimatorManager() const { return _vehicleAnimatorManager; }

    // ---- IVehicle ----
    IEngineVehicle* GetIEngineVehicle() const override { return engineVehicle_; }
    airport::VehicleType VehicleType() const override {
        const auto* info = engineVehicle_ ? engineVehicle_->GetVehicleInfo() : nullptr;
        return info ? info->GetVehicleType() : airport::VehicleType::None;
    }
    std::string GetLevelInfo() const override {
        return StringUtils::Replace(platform::Localization::Translate(IVehicle::VehicleLevelKey), "#LEVEL",
                                    std::to_string(engineVehicle_ ? engineVehicle_->GetVehicleLevel() : 0));
    }
    bool TwinPosition(engine::Vector3& position) const override {
        if (!engineVehicle_) return false;
        position = engineVehicle_->Position();
        return true;
    }
    void VehicleSelected() override {
        UIElementsDisplayer::ShowVehicleBubbleInfo(this, this->GetFormattedCurrentLoadBubbleInfo(), this->GetBubbleInfoGaugeFill());
    }
    bool CanBeSold() override { return !owner_ || owner_->CanSellVehicle(*this); }
    void Sell() override {
        if (owner_) owner_->SellVehicle(*this);
    }
    void SetVisible(bool visible) override { gameObject()->SetActive(visible); }
    void SetVehicleOwner(IVehicleOwner* owner) override { owner_ = owner; }
    const std::string& VehicleId() const override { return vehicleId_; }
    int32_t VehicleIndex() const override { return vehicleIndex_; }
    airport::VehicleDepot* AssociatedVehicleDepot() const override { return depot_; }
    engine::Transform* ParkingSpot() const override { return parkingSpot_.Get(); }
    void SetVehicleDepot(airport::VehicleDepot* depot, int32_t vehicleIndex) override {
        depot_ = depot;
        vehicleIndex_ = vehicleIndex;
    }
    void InitVehicleId(const std::string& vehicleId) override { vehicleId_ = vehicleId; }
    void SetParkingSpot(engine::Transform* spot) override { parkingSpot_ = engine::Ref<engine::Transform>(spot); }
    FocusableObject* Selectable() const { return _selectable; }

    void Update() override {
        if (!engineVehicle_ || !Enabled() || LightSimulation::SimulationIsRunning().Value()) return;
        engineVehicle_->InGameSimulation();
        FollowTwin();
    }

protected:
    // The kind's parts (VehicleParts), before the manager is looked up.
    virtual void AddParts() = 0;
    // The service whose shape the vehicle takes (its twin is not known yet when it wakes).
    virtual airport::VehicleType ModelKind() const { return airport::VehicleType::None; }
    void Awake() override {
        AddParts();
        StandInModels::ForVehicle(*gameObject(), ModelKind());
        _vehicleAnimatorManager = GetComponent<VehicleAnimatorManager>();
        // Tapped through its sphere, which covers its body.
        _selectable = GetComponent<FocusableObject>();
        if (!_selectable) _selectable = gameObject()->template AddComponent<FocusableObject>();
        if (!GetComponent<engine::SphereCollider>()) {
            auto* sphere = gameObject()->template AddComponent<engine::SphereCollider>();
            sphere->SetIsTrigger(true);
            sphere->SetCenter({0.0f, 1.0f, 0.0f});
            sphere->SetRadius(StandInModels::kVehicleRadius);
        }
    }
    void Start() override {
        if (engineVehicle_ && _vehicleAnimatorManager) animation_.Follow(*engineVehicle_, *_vehicleAnimatorManager);
        // Selectable in the airfield view only; selected, it shows its bubble.
        selection_.Add(UIManager::IsExteriorView().Subscribe([this](const bool& exterior) { _selectable->SetIsSelectable(exterior); }));
        selection_.Add(ObjectFocuser::ObjectSelected().Subscribe([this](FocusableObject* const& selected) {
            if (selected && selected == _selectable) VehicleSelected();
        }));
    }
    void OnDestroy() override {
        selection_.Clear();
        animation_.Stop();
    }

    void FollowTwin() {
        if (!engineVehicle_) return;
        engine::Transform* own = transform();
        if (own->Position() != engineVehicle_->Position()) own->SetPosition(engineVehicle_->Position());
        if (own->Rotation() != engineVehicle_->Rotation()) own->SetRotation(engineVehicle_->Rotation());
    }

    VehicleAnimatorManager* _vehicleAnimatorManager = nullptr;
    FocusableObject* _selectable = nullptr;
    VehicleAnimationFollower animation_;

private:
    TEngine* engineVehicle_ = nullptr;
    IVehicleOwner* owner_ = nullptr;
    std::string vehicleId_;
    int32_t vehicleIndex_ = 0;
    airport::VehicleDepot* depot_ = nullptr;
    engine::Ref<engine::Transform> parkingSpot_;
    rx::CompositeDisposable selection_;
};

}  // namespace airport
