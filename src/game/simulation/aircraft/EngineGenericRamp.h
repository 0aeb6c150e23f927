#pragma once
// What every ramp twin has (T: its GenericRampInfo): the curves aircraft follow while parking and
// pushing back, the fuel hook, its links into the taxiway graph, the asphalt and wear-reduction
// upgrades, and the saved flight rows handed over once at load.
//
// Set-up by the placed ramp (or the starting airside): SetInfo, SetGeometry, SetEntryPoint,
// InitializeUpgrades (RestoreUpgrades when loaded), InitTaxiwayLink with its own link, then
// registration in SimulationEngine.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/BezierCurve.h"
#include "game/data/config/AsphaltInfo.h"
#include "game/data/config/GenericRampInfo.h"
#include "game/simulation/equipment/UpgradeFactory.h"
#include "game/data/config/WearReductionInfo.h"
#include "game/save/rows/FlightRow.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/aircraft/IEngineRamp.h"
#include "game/simulation/equipment/EngineEquipment.h"
#include "game/simulation/equipment/EngineEquipmentAsphalt.h"
#include "game/simulation/equipment/EngineEquipmentShared.h"
#include "game/simulation/equipment/EngineEquipmentWearReduction.h"

namespace airport {

class TaxiwayLink;

template <class T>
class EngineGenericRamp : public EngineEquipment<T>, public IEngineRamp {
    static_assert(std::is_base_of_v<GenericRampInfo, T>, "a ramp's configuration is a GenericRampInfo");

public:
    using AsphaltFactory = UpgradeFactory<EngineEquipmentAsphalt, AsphaltInfo, AsphaltUpgradeLevel>;
    using WearReductionFactory = UpgradeFactory<EngineEquipmentWearReduction, WearReductionInfo, WearReductionUpgradeLevel>;

    // The equipment's own, through both bases.
    const std::string& UID() const override { return EngineEquipment<T>::UID(); }
    engine::Vector3 Position() const override { return EngineEquipment<T>::Position(); }
    engine::Quaternion Rotation() const override { return EngineEquipment<T>::Rotation(); }
    rx::IReadOnlyReactiveProperty<bool> IsCurrentlyUsed() const override { return EngineEquipment<T>::IsCurrentlyUsed(); }
    void SetIsCurrentlyUsed(bool currentlyUsed) override { EngineEquipment<T>::SetIsCurrentlyUsed(currentlyUsed); }
    void SetLastFreedTime(int64_t lastFreedTime) override { EngineEquipment<T>::SetLastFreedTime(lastFreedTime); }
    int64_t GetLastFreedTime() const override { return EngineEquipment<T>::GetLastFreedTime(); }
    void IncreaseWearIfNeeded(std::vector<WearType*>& wearTypes, bool instantSave) override {
        EngineEquipment<T>::IncreaseWearIfNeeded(wearTypes, instantSave);
    }
    // The placed ramp writes the wear; without a game engine or a placed ramp there is nowhere to
    // write it, and that is no fault.
    void SaveCurrentWear() override {
        if (GameEngine::Instance() && this->HasWearSaveHooks()) EngineEquipment<T>::SaveCurrentWear();
    }
    void SaveCurrentWearResistance() override {
        if (GameEngine::Instance() && this->HasWearSaveHooks()) EngineEquipment<T>::SaveCurrentWearResistance();
    }

    // Geometry, in world space (the placed ramp gives its transforms and curves).
    void SetGeometry(engine::BezierCurve aircraftPathCurve, engine::BezierCurve pushbackCurve, engine::Vector3 fuelHookPoint) {
        _aircraftPathCurve = aircraftPathCurve;
        _pushbackCurve = pushbackCurve;
        _fuelHookPoint = fuelHookPoint;
    }
    const engine::BezierCurve& AircraftPathCurve() const override { return _aircraftPathCurve; }
    const engine::BezierCurve& PushbackCurve() const override { return _pushbackCurve; }
    engine::Vector3 FuelHookPoint() const override { return _fuelHookPoint; }
    bool IsOnTaxilane() const override { return _isOnTaxilane; }
    void SetSnappedToTaxilane(bool value) { _isOnTaxilane = value; }

    // The entry point and the taxiway link placed on it (null when the entry has none).
    void SetEntryPoint(EnginePoint* entryPoint, TaxiwayLink* linkAtEntryPoint) {
        EngineEquipment<T>::SetEntryPoint(entryPoint);
        _linkAtEntryPoint = linkAtEntryPoint;
    }
    // The ramp's own link, and the link at its entry point.
    void InitTaxiwayLink(TaxiwayLink* centerTaxiwayLink) override {
        _centerTaxiwayLink = centerTaxiwayLink;
        _entryTaxiwayLink = this->EntryPoint() ? _linkAtEntryPoint : nullptr;
    }
    TaxiwayLink* EntryTaxiwayLink() const override { return _entryTaxiwayLink; }
    TaxiwayLink* CenterTaxiwayLink() const override { return _centerTaxiwayLink; }

    EngineEquipmentAsphalt* Asphalt() const override { return _asphaltUpgradeFactory.UpgradeInstance(this->UID()); }
    EngineEquipmentWearReduction* WearReduction() const override { return _wearReductionUpgradeFactory.UpgradeInstance(this->UID()); }
    float WearReductionValue() const override { return EngineEquipmentShared::WearReductionOf(WearReduction()); }
    int32_t GetMaxWearResistance() const override {
        return EngineEquipmentShared::ResistanceWithAsphalt(EngineEquipment<T>::GetMaxWearResistance(), Asphalt(), GameEngine::GetTime());
    }
    void InitializeUpgrades(std::function<void(int32_t)> upgradeCallback) override {
        EngineEquipment<T>::InitializeUpgrades(upgradeCallback);
        if (!this->Config()) return;
        if (this->Config()->GetAsphaltInfo()) _asphaltUpgradeFactory.Initialize(this->Config()->GetAsphaltInfo(), this->UID());
        if (this->Config()->GetWearReductionInfo())
            _wearReductionUpgradeFactory.Initialize(this->Config()->GetWearReductionInfo(), this->UID());
    }
    void RestoreUpgrades(const std::vector<EquipmentUpgradeRow>& row) override {
        EngineEquipment<T>::RestoreUpgrades(row);
        if (!this->Config()) return;
        if (const AsphaltInfo* asphalt = this->Config()->GetAsphaltInfo())
            _asphaltUpgradeFactory.SetUpgradeTimes(this->SavedTimesOf(row, asphalt->Id()));
        if (const WearReductionInfo* wearReduction = this->Config()->GetWearReductionInfo())
            _wearReductionUpgradeFactory.SetUpgradeTimes(this->SavedTimesOf(row, wearReduction->Id()));
    }
    int32_t UpgradeDailyCosts() const override {
        int32_t sum = 0;
        if (const EngineEquipmentAsphalt* asphalt = Asphalt()) sum = UpgradeTexts::SaturatedAdd32(sum, asphalt->GetAdditionalDailyCosts());
        if (const EngineEquipmentWearReduction* wearReduction = WearReduction())
            sum = UpgradeTexts::SaturatedAdd32(sum, wearReduction->GetAdditionalDailyCosts());
        return sum;
    }

    // The ramp's saved flight rows, handed over at load and consumed once.
    void SetFlightSavesList(std::vector<FlightRow> rows) { FlightSaves = std::move(rows); }

    std::vector<FlightRow> FlightSaves;

protected:
    EngineGenericRamp() = default;

    engine::BezierCurve _aircraftPathCurve;
    engine::BezierCurve _pushbackCurve;
    engine::Vector3 _fuelHookPoint;
    mutable AsphaltFactory _asphaltUpgradeFactory;
    mutable WearReductionFactory _wearReductionUpgradeFactory;
    bool _isOnTaxilane = false;
    TaxiwayLink* _entryTaxiwayLink = nullptr;
    TaxiwayLink* _centerTaxiwayLink = nullptr;

private:
    TaxiwayLink* _linkAtEntryPoint = nullptr;
};

}  // namespace airport
