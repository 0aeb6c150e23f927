#pragma once
// The simulation twin of a placed buildable, as the world registry, the offline replay and the
// terminal hygiene grid hold it. EngineBuildable<T> implements it; each concrete twin names its
// kind, by which the registry files it.
#include <cstdint>
#include <string>

#include "rx/ReactiveProperty.h"

namespace airport {

// The engine kinds, in the order in which the registry files a new buildable.
enum class EngineBuildableKind {
    None = 0,
    CheckInDesk,
    SecurityGate,
    PoliceControl,
    BoardingDesk,
    Ramp,
    Runway,
    Taxiway,
    SeatPackage,
    Shop,
    FuelStation,
    CateringBuilding,
    AdministrativeBuilding,
    GeneralAviationRamp,
    FuelDepot,
    ATC,
    VehicleDepot,
    Worksite,
    InspectionBuilding,
    PAXService,
    PlaneHangar,
};
constexpr int kEngineBuildableKindCount = 21;

class IEngineBuildable {
public:
    virtual ~IEngineBuildable() = default;
    virtual EngineBuildableKind Kind() const = 0;
    // The class name used in the registry's error texts.
    virtual std::string TypeName() const = 0;

    virtual const std::string& UID() const = 0;
    // An implementation that changes its uid calls NoteUidChanged, so that a lookup by uid may
    // keep its answer until then.
    virtual void SetUID(std::string uid) = 0;
    // How often any buildable's uid changed (only grows; game thread).
    static uint64_t UidChanges();
    virtual rx::ReactiveProperty<bool>& Closed() = 0;
    virtual const rx::ReactiveProperty<bool>& Closed() const = 0;
    virtual int64_t ClosedToggleDate() const = 0;
    virtual void SetClosedToggleDate(int64_t date) = 0;
    virtual bool HygieneUnderneath() const = 0;
    virtual bool HygieneEffect() const = 0;
    virtual int32_t HygieneValue() const = 0;
    virtual int32_t HygieneAoeWidth() const = 0;
    virtual int32_t HygieneAoeDepth() const = 0;
    // Prepares the twin for an offline run.
    virtual void SetupForSimulation() = 0;
    // Back to the initial per-run state before a replay run.
    virtual void Reset() = 0;

protected:
    static void NoteUidChanged();
};

// A scene object paired with a simulation twin.
class IHasEngineEquivalent {
public:
    virtual ~IHasEngineEquivalent() = default;
    virtual IEngineBuildable* GetEngineObject() = 0;
};

}  // namespace airport
