#pragma once
// The simulation twin of a placed buildable, as far as the world registry and the offline replay
// use it. The buildables' own simulation (desks, ramps, runways, shops, ...) derives from it and
// names its kind, by which the registry files it.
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
    const std::string& UID() const { return _uid; }
    void SetUID(std::string uid) { _uid = std::move(uid); }
    rx::ReactiveProperty<bool>& Closed() { return _closed; }
    const rx::ReactiveProperty<bool>& Closed() const { return _closed; }
    int64_t ClosedToggleDate() const { return _closedToggleDate; }
    void SetClosedToggleDate(int64_t date) { _closedToggleDate = date; }
    // Back to the initial simulation state before a replay run.
    virtual void Reset() {}
    // Prepares the twin for an offline chunk.
    virtual void SetupForSimulation() {}

private:
    std::string _uid;
    rx::ReactiveProperty<bool> _closed{false};
    int64_t _closedToggleDate = 0;
};

}  // namespace airport
