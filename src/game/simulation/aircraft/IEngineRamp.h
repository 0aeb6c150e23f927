#pragma once
// A ramp, passenger or general aviation, as the aircraft, the vehicles and the taxiway hold it:
// its geometry (parking and pushback curves, fuel hook), its links into the taxiway graph, its
// paving upgrades and wear, and the equipment's use (one aircraft at a time, last freed time).
// EngineGenericRamp<T> implements it; the buildable side (UID, closing) is IEngineBuildable's.
#include <cstdint>
#include <vector>

#include "engine/BezierCurve.h"
#include "engine/Quaternion.h"
#include "engine/Vector3.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "game/simulation/core/IEngineBuildable.h"

namespace airport {

class EngineEquipmentAsphalt;
class EngineEquipmentWearReduction;
class TaxiwayLink;
class WearType;

class IEngineRamp : public virtual IEngineBuildable {
public:
    // The taxiway link at the ramp's entry point and the ramp's own link; null until linked.
    virtual TaxiwayLink* EntryTaxiwayLink() const = 0;
    virtual TaxiwayLink* CenterTaxiwayLink() const = 0;
    // The ramp's upgrades of its current level; null without their configuration.
    virtual EngineEquipmentAsphalt* Asphalt() const = 0;
    virtual EngineEquipmentWearReduction* WearReduction() const = 0;
    virtual void InitTaxiwayLink(TaxiwayLink* centerTaxiwayLink) = 0;
    // One wear type per wear event (see EngineEquipment::IncreaseWearIfNeeded).
    virtual void IncreaseWearIfNeeded(std::vector<WearType*>& wearTypes, bool instantSave) = 0;
    // From the entry to the parking position, and the path followed backwards when pushed back.
    virtual const engine::BezierCurve& AircraftPathCurve() const = 0;
    virtual const engine::BezierCurve& PushbackCurve() const = 0;
    virtual engine::Vector3 FuelHookPoint() const = 0;
    virtual bool IsOnTaxilane() const = 0;

    // The equipment's own, through the ramp.
    virtual engine::Vector3 Position() const = 0;
    virtual engine::Quaternion Rotation() const = 0;
    virtual rx::IReadOnlyReactiveProperty<bool> IsCurrentlyUsed() const = 0;
    virtual void SetIsCurrentlyUsed(bool currentlyUsed) = 0;
    virtual void SetLastFreedTime(int64_t lastFreedTime) = 0;
    virtual int64_t GetLastFreedTime() const = 0;
};

}  // namespace airport
