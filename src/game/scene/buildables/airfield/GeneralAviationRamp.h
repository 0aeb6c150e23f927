#pragma once
// A general-aviation ramp: its twin, its row hooks on its table and its place among the equipment
// of its kind; it snaps to the taxiway's general-aviation snap points, refuses to be moved or
// sold while it is in use, keeps its twin's flight chain going (every flight its twin makes is
// scheduled to land and joins the simulation's flights), restores the flights of the last two
// weeks, and bends its twin's paths to the side of the taxiway it stands on.
//
// Missing here: the selection tap on a parked aircraft waiting for its fee and the tap-to-leave
// hiding on a sale (both need the aircraft's scene tap and the HUD element, which come with the
// aircraft views), and the snap-point visuals of a move (designer assets).
#include <cstdint>
#include <memory>
#include <vector>

#include "game/scene/buildables/KindSaveHooks.h"
#include "game/scene/buildables/core/Equipment.h"
#include "engine/Object.h"
#include "rx/CompositeDisposable.h"
#include "game/save/rows/BuildableKindRows.h"
#include "game/simulation/aircraft/EngineGeneralAviationRamp.h"

namespace airport {

class EnginePoint;
class Taxiway;

// Instantiated once, in GeneralAviationRamp.cpp.
extern template class BuildableWithEngineEquivalent<EngineGeneralAviationRamp>;
extern template class Equipment<EngineGeneralAviationRamp>;

class GeneralAviationRamp : public Equipment<EngineGeneralAviationRamp> {
public:
    AIRPORT_EQUIPMENT_SAVE_HOOKS(GeneralAviationRampRow, DatabaseUserSave::GeneralAviationRampTable, GeneralAviationRampRow(*this))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
    // Its twin takes its settings, geometry and taxiway links from its template where it stands;
    // it takes the taxiway's wear look.
    void InitializeFromSave(BuilderStatus status) override;

    static constexpr const char* RampIsUsedErrorKey = "FloatingText/Equipment/RampIsUsedError";
    // How near a snap point the cursor must come, in world units (the bound included).
    static constexpr float SnapDistance = 13.0f;
    // Beyond this z the default path is kept as authored (the far side of the taxiway).
    static constexpr float FarSideZ = 350.0f;
    // The flights restored at load: those starting at most this many seconds before now (14 days).
    static constexpr int64_t RestoredFlightsSpan = 1'209'600;

    // Snaps to the first of the first taxiway's snap points within SnapDistance of the cursor:
    // the ramp takes its rotation and the twin its taxilane flag. False (no point, flag off) when
    // none is near.
    bool NextToTaxiway(engine::Vector3 cursorPosition);
    // The snap point, on the exterior grid's coordinates; the zero vector when it sits on none.
    engine::Vector3 SnapToTaxiway() const;
    engine::Vector3 GetCurrentTaxiwaySnapPoint() const { return _nextToTaxiwaySnapPoint; }
    // True: the ramp takes the taxiway's wear look; false changes nothing.
    void EnableTaxiwayOverlap(bool enable);
    // Refused with the ramp-in-use popup while an aircraft uses it or its flights run.
    bool IsMovable() override;
    // Refused with the ramp-in-use popup while its flights run.
    bool TrySell() override;

    // Activated and open, its twin makes its first flight at once.
    void Activate() override;
    // Reopened while idle with every flight gone (or none), its twin makes a flight at once.
    void SetClosed(bool closed, int64_t closedToggleDate) override;
    // Put down, it takes the taxiway's wear look and its default path, and the aircraft-flux path
    // when that expansion stands.
    void PlaceBuildable() override;
    // The equipment's restore, then the flights of the last RestoredFlightsSpan seconds are
    // handed to the twin, which rebuilds those not flown.
    void RestoreInfoFromSave(const BuildableRow& buildableRow) override;
    // The base refund plus the asphalt and wear-reduction refunds.
    int64_t GetRefundValue() const override;
    // Asphalt then wear-reduction rows, each under this ramp's uid.
    std::vector<EquipmentUpgradeRow> SaveUpgrades() const override;
    int32_t GetFlightsCount() const { return static_cast<int32_t>(Twin().Flights.Count()); }

    // The twin's entry point and curves bent to the side of the taxiway it stands on (the
    // taxiway's twin also calls these when its default links are laid or the aircraft-flux links
    // are added). A perpendicular ramp is never bent by the aircraft-flux step; a ramp beyond
    // FarSideZ keeps its default path.
    void AdaptAircraftPathForDefault();
    void AdaptAircraftPathForAircraftFluxExpansion();

protected:
    // The creation step, then each flight added to the twin is scheduled and joins the
    // simulation's flights.
    void Awake() override;
    void OnDestroy() override;

private:
    Taxiway* FirstTaxiway() const;
    void RegisterPathHooks();
    // The entry point's new local x after the side rule (mirrored when the yaw is past 90 degrees).
    float SideRuleEntryX(float localX) const;

    std::vector<std::unique_ptr<EnginePoint>> points_;
    bool twinSetUp_ = false;
    engine::Vector3 _nextToTaxiwaySnapPoint;
    engine::Ref<Taxiway> hookedTaxiway_;
    int32_t pathHooksHandle_ = 0;
};

}  // namespace airport
