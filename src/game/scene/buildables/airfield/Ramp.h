#pragma once
// A passenger ramp: its twin with the geometry and points authored on its template, the boarding
// desks linked to it (the twin boards through their twins), its name "A" and its index on two
// digits, the refusals that keep a ramp with planned flights or the last open ramp from being
// sold, closed or moved, the stash of its desks when it is stashed, sold or moved, the mirrored
// path of the aircraft-flux taxiway, and its upgrades saved with its row.
//
// Its boarding-desk zones in the gate area (by haul: the simple desk's, then the double desk's)
// stand while it is active; its two 3D name texts follow its name, and its boarding-gate text
// follows the boarding of the aircraft parked at it.
//
// Restored from the save, it rebuilds its planning from its saved flights since Monday 00:00 of
// the week before the current game date's (flown and cancelled ones too, for the planning's past
// days) and schedules those still to land.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/scene/buildables/KindSaveHooks.h"
#include "game/scene/buildables/core/Equipment.h"
#include "engine/Object.h"
#include "engine/Vector3.h"
#include "game/data/core/HaulType.h"
#include "rx/ReactiveProperty.h"
#include "game/save/rows/BuildableKindRows.h"
#include "game/simulation/aircraft/EngineRamp.h"

namespace airport {

class Aircraft;
class BoardingDesk;
class BoardingGateReactiveText;
class EnginePoint;
class RampReactiveText;

// Instantiated once, in Ramp.cpp.
extern template class BuildableWithEngineEquivalent<EngineRamp>;
extern template class Equipment<EngineRamp>;

class Ramp : public Equipment<EngineRamp> {
public:
    static constexpr const char* BoardingDeskSimpleId = "boarding_desk_simple";
    static constexpr const char* BoardingDeskDoubleId = "boarding_desk_double";
    static constexpr const char* RampIsUsedErrorKey = "FloatingText/Equipment/RampIsUsedError";
    static constexpr const char* MoveRampActiveFlightsErrorKey = "FloatingText/Equipment/MoveRampActiveFlightsError";
    static constexpr const char* MoveRampBoardingDeskInConstructionKey = "FloatingText/Equipment/MoveRampBoardingDeskInConstruction";
    static constexpr const char* RampHasActiveFlightsErrorKey = "FloatingText/Equipment/RampHasActiveFlightsError";
    static constexpr const char* LastRampErrorKey = "FloatingText/Equipment/LastRampError";
    static constexpr const char* MoveRampBoardingDesksStashedKey = "FloatingText/Equipment/MoveRampBoardingDesksStashed";

    AIRPORT_EQUIPMENT_SAVE_HOOKS(RampRow, DatabaseUserSave::RampTable, RampRow(*this, Twin().HaulType()))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
    // Its twin takes its settings, geometry and taxiway links from its template where it stands.
    void InitializeFromSave(BuilderStatus status) override;
    // The localized name, a blank and the ramp's name.
    std::string BuildableName() const override;
    // Activated, its name follows its index.
    void Activate() override;
    // Registered, its twin serves the taxilane and its name follows its index.
    void AddToGameEngine() override;
    // A linked desk makes it operative.
    bool IsOperative() const override { return !boardingDesks_.empty(); }
    // Refused while a planned flight is active or a linked desk is being built.
    bool IsMovable() override;
    // Refused while a planned flight is active or it is the last open ramp.
    bool TrySell() override;
    void Sell() override;
    void Stash() override;
    // Closing is refused as selling is; opening never.
    bool ToggleClose(bool closed, int64_t closedToggleDate) override;
    // The base refund plus the asphalt and wear-reduction refunds.
    int64_t GetRefundValue() const override;
    // Asphalt then wear-reduction rows, each under this ramp's uid.
    std::vector<EquipmentUpgradeRow> SaveUpgrades() const override;

    // "A" and the index on at least two digits: 3 gives "A03", 100 "A100".
    static std::string FormattedName(int32_t index);
    const rx::ReactiveProperty<std::string>& RampName() const { return rampName_; }
    HaulType RampHaul() const { return Twin().HaulType(); }
    // A ramp holds its own haul type and every shorter one.
    bool CanHoldFlight(HaulType aircraftHaulType) const;
    // A planned flight takes off at or after the current game time.
    bool HasActiveFlights() const;
    int32_t GetFlightsCount() const { return static_cast<int32_t>(Twin().RampPlanning.Flights().size()); }

    // The boarding desks linked to the ramp, in link order.
    const std::vector<BoardingDesk*>& BoardingDesks() const { return boardingDesks_; }
    // The desk joins the ramp and its twin the ramp's twin (once); the ramp is then active.
    void AddBoardingDesk(BoardingDesk* desk);
    // The desk and its twin leave the ramp; "Boarding Desk Unlinked By Player" tells who listens.
    void RemoveBoardingDesk(BoardingDesk* desk);
    // Each desk, last first, leaves the ramp, closed and stashed; one popup and one message for all.
    void StashAllBoardingDesks();
    // Once more mirrored along the ramp's x: the entry point and the aircraft path.
    void AdaptAircraftPathForAircraftFluxExpansion();

    // ---- Its planned flights from the save ----
    // The equipment's restore, then its flights from the save rebuilt as its planning (their
    // actions scheduled when still to land) and, restored active, its zones stand again.
    void RestoreInfoFromSave(const BuildableRow& row) override;
    // Hands the saved rows to the twin, which the restore then plans once.
    void SetFlightsFromSave(std::vector<FlightRow> flightRows) { Twin().SetFlightSavesList(std::move(flightRows)); }
    // Monday 00:00 of the Monday-to-Sunday week before the one holding the game time, in game
    // seconds: seven days back from a Monday, thirteen from a Sunday.
    static int64_t RestoredFlightsMinimumDate(int64_t gameTime);

    // ---- Boarding-desk zones, 3D texts and the camera ----
    // Removed from the engine, its zones leave the gate area.
    void RemoveFromGameEngine() override;
    // The zone objects, children of the ramp placed as its template says; element i takes the
    // i-th desk template of its haul.
    std::vector<engine::GameObject*> BoardingDeskBuildableZones() const;
    // The world position of the first zone object (the ramp's own without one).
    engine::Vector3 GetCenterOfBuildableZone() const;
    void MoveCameraToRampBuildableZone() const;
    // After an active ramp moved: its zones leave the gate area and stand again where it is now.
    void UpdateBuildableZoneAfterRampMoved();
    RampReactiveText* RampInteriorReactiveText() const { return rampInteriorReactiveText_.Get(); }
    RampReactiveText* RampExteriorReactiveText() const { return rampExteriorReactiveText_.Get(); }
    // The boarding-gate text follows the boarding of the aircraft given its place at this ramp.
    void InitBoardingGateText(Aircraft& aircraft);
    BoardingGateReactiveText* BoardingGateText() const { return boardingGateReactiveText_.Get(); }

protected:
    void Start() override;

private:
    bool CheckCanSellOrClose() const;
    void SetFormattedName();
    // The desk templates its haul takes, as placed objects, into the gate area's zones; a haul of
    // no passenger ramp, or a missing template, is reported and adds no zone.
    void InitBuildableZone();
    void InitRampReactiveTexts();
    void CreateZonesAndTexts();
    void RestorePlannedFlights();
    void InitRampPlanningFromSave();
    void AddFlightActionsToGameEngine();

    std::vector<engine::Ref<engine::GameObject>> _boardingDeskBuildableZones;
    engine::Ref<RampReactiveText> rampInteriorReactiveText_;
    engine::Ref<RampReactiveText> rampExteriorReactiveText_;
    engine::Ref<BoardingGateReactiveText> boardingGateReactiveText_;

    std::vector<BoardingDesk*> boardingDesks_;
    std::vector<std::unique_ptr<EnginePoint>> points_;
    rx::ReactiveProperty<std::string> rampName_{std::string()};
    bool twinSetUp_ = false;
};

}  // namespace airport
