// What the aircraft reads of its ramp, and the wear it meets there.
#include "game/simulation/aircraft/GenericEngineAircraft.h"

#include "game/data/config/AircraftModel.h"
#include "game/data/config/GeneralAviationAircraftModel.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/simulation/core/GeneralAviationFlight.h"
#include "game/simulation/core/IEngineEquipment.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/aircraft/IEngineRamp.h"
#include "game/simulation/passengers/EnginePoint.h"

namespace airport {
namespace {

// Every ramp twin is an equipment: its entry point and wear are the equipment's.
const IEngineEquipment* AsEquipment(const IEngineRamp* ramp) { return dynamic_cast<const IEngineEquipment*>(ramp); }

}  // namespace

// The entry point is read from the ramp's equipment side. With no ramp, no equipment or no entry
// point the result is false and position keeps the caller's value; InitTaxiwayInLinks then aims
// for the runway end instead.
template <class TFlight, class TAircraftModel>
bool GenericEngineAircraft<TFlight, TAircraftModel>::RampEntryPosition(engine::Vector3& position) const {
    // A null ramp needs no check of its own, as dynamic_cast on a null pointer gives null.
    const IEngineEquipment* equipment = AsEquipment(_engineRamp);
    const EnginePoint* entry = equipment ? equipment->EntryPoint() : nullptr;
    if (!entry) return false;
    position = entry->Position();
    return true;
}

// On false, position is left untouched. InitTaxiwayOutLinks relies on this: it fills the vector
// with the aircraft's own position first and ignores the result.
template <class TFlight, class TAircraftModel>
bool GenericEngineAircraft<TFlight, TAircraftModel>::RampPosition(engine::Vector3& position) const {
    if (!_engineRamp) return false;
    position = _engineRamp->Position();
    return true;
}

template <class TFlight, class TAircraftModel>
TaxiwayLink* GenericEngineAircraft<TFlight, TAircraftModel>::RampEntryTaxiwayLink() const {
    return _engineRamp ? _engineRamp->EntryTaxiwayLink() : nullptr;
}

// Without a ramp the answer is false, so RampIsUsedAndTooClose does not hold the aircraft.
template <class TFlight, class TAircraftModel>
bool GenericEngineAircraft<TFlight, TAircraftModel>::RampIsCurrentlyUsed() const {
    return _engineRamp && _engineRamp->IsCurrentlyUsed().Value();
}

template <class TFlight, class TAircraftModel>
bool GenericEngineAircraft<TFlight, TAircraftModel>::RampIsOnTaxilane() const {
    return _engineRamp && _engineRamp->IsOnTaxilane();
}

template <class TFlight, class TAircraftModel>
std::string GenericEngineAircraft<TFlight, TAircraftModel>::RampUID() const {
    return _engineRamp ? _engineRamp->UID() : std::string();
}

// StartGoToRunway calls this as the aircraft leaves for the runway. The ramp's wear is copied to
// the flight before IncreaseWearIfNeeded runs, so the flight records what it met and not what its
// own passage adds.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::OnRampPassed(bool instantSave) {
    if (!_engineRamp) return;
    // A ramp that cannot wear out has no wear (its wear is not even readable).
    if (const IEngineEquipment* equipment = AsEquipment(_engineRamp))
        _flight->SetRampWear(equipment->CanWearOut() ? equipment->WearPercentage().Value() : 0.0f);
    // This must come after SetRampWear, since the save is handed the flight that carries the new
    // value. With no user save the write is skipped, and the ramp still gets its wear.
    if (instantSave)
        if (DatabaseUserSave* save = UserSaveManager::UserSave()) save->UpdateWears(*_flight);
    // The list has exactly one entry, which is null when the aircraft has no model.
    std::vector<WearType*> wearTypes{_aircraftModel ? _aircraftModel->GetWearType() : nullptr};
    _engineRamp->IncreaseWearIfNeeded(wearTypes, instantSave);
}

// Only the members defined here: the class itself is instantiated once, in GenericEngineAircraft.cpp.
#define AIRPORT_RAMP_MEMBERS(F, M)                                                         \
    template bool GenericEngineAircraft<F, M>::RampEntryPosition(engine::Vector3&) const;  \
    template bool GenericEngineAircraft<F, M>::RampPosition(engine::Vector3&) const;       \
    template TaxiwayLink* GenericEngineAircraft<F, M>::RampEntryTaxiwayLink() const;       \
    template bool GenericEngineAircraft<F, M>::RampIsCurrentlyUsed() const;                \
    template bool GenericEngineAircraft<F, M>::RampIsOnTaxilane() const;                   \
    template std::string GenericEngineAircraft<F, M>::RampUID() const;                     \
    template void GenericEngineAircraft<F, M>::OnRampPassed(bool);
// The list is expanded for both flight kinds, each paired with its own model class. A member added
// to this file needs its own line in the macro, or callers in other translation units may not
// link.
AIRPORT_RAMP_MEMBERS(PAXFlight, AircraftModel)
AIRPORT_RAMP_MEMBERS(GeneralAviationFlight, GeneralAviationAircraftModel)
#undef AIRPORT_RAMP_MEMBERS

}  // namespace airport
