/*
 * Finds the switch object for an interaction kind and reads its flag. The lookup runs at every
 * call: the current content pack's asset if there is one, else a switch held by this process, so a
 * change of pack shows at the next read. The bool getters sample the flag once, while the contract
 * sort hands out the property itself, which stays bound to the switch found at that call.
 */
#include "game/services/tutorial/GameInteractions.h"

#include <memory>

#include "base/RuntimeRegistry.h"
#include "game/data/config/ContentPack.h"

namespace airport {
namespace {

template <class Kind>
Kind& Fallback() {
    static const std::unique_ptr<Kind> own = std::make_unique<Kind>();
    // Registered on the first use of a kind, after its switch exists; the type name keeps the
    // kinds' keys apart. The reset sets the flag back to true and keeps the object, so references
    // handed out earlier stay valid.
    static const RuntimeReset reset(std::string("tutorial.GameInteractions.") + typeid(Kind).name(), [] { own->Authorized().SetValue(true); });
    return *own;
}

template <class Kind>
GameInteraction& Of() {
    // A pack that lacks this kind falls through just as having no pack does.
    if (const ContentPack* pack = ContentPack::Current())
        if (Kind* asset = pack->Get<Kind>()) return *asset;
    return Fallback<Kind>();
}

}  // namespace

GameInteraction& GameInteractions::CameraControlInteraction() { return Of<airport::CameraControlInteraction>(); }
GameInteraction& GameInteractions::EquipmentDeselectionInteraction() { return Of<airport::EquipmentDeselectionInteraction>(); }
GameInteraction& GameInteractions::BuildableSelectionInteraction() { return Of<airport::BuildableSelectionInteraction>(); }
GameInteraction& GameInteractions::AircraftSelectionInteraction() { return Of<airport::AircraftSelectionInteraction>(); }
GameInteraction& GameInteractions::TruckSelectionInteraction() { return Of<airport::TruckSelectionInteraction>(); }
GameInteraction& GameInteractions::PlanningHoldFlightInteraction() { return Of<airport::PlanningHoldFlightInteraction>(); }
GameInteraction& GameInteractions::ContractSortInteraction() { return Of<airport::ContractSortInteraction>(); }

bool GameInteractions::CameraControlAuthorized() { return CameraControlInteraction().Authorized().Value(); }
bool GameInteractions::EquipmentDeselectionAuthorized() { return EquipmentDeselectionInteraction().Authorized().Value(); }
bool GameInteractions::BuildableSelectionAuthorized() { return BuildableSelectionInteraction().Authorized().Value(); }
bool GameInteractions::AircraftSelectionAuthorized() { return AircraftSelectionInteraction().Authorized().Value(); }
bool GameInteractions::TruckSelectionAuthorized() { return TruckSelectionInteraction().Authorized().Value(); }
bool GameInteractions::PlanningHoldFlightAuthorized() { return PlanningHoldFlightInteraction().Authorized().Value(); }
rx::Observable<bool> GameInteractions::ContractSortAuthorizedObservable() { return ContractSortInteraction().Authorized(); }

}  // namespace airport
