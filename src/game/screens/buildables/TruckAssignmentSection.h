#pragma once
// The truck-assignment part of a service building's General page: the counter of the vehicles
// assigned to the building, bounded by the free vehicles of its kind and the service's maximum,
// each change moved through the building (SetAssignedTruckCount: saved a vehicle at a time) and
// reported by the kind's analytics event; a refused step down (no assigned vehicle Available)
// shows the kind's feedback; closing the building releases its vehicles and locks the counter,
// reopening sets it up again. Opening moves and reports nothing.
//
// A popup holds one section and binds it at each display (Bind, with one of the Of(...)
// descriptions); Unbind, or the next Bind, ends the bindings. Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Object.h"
#include "game/data/core/VehicleType.h"
#include "game/services/analytics/Analytics.h"
#include "rx/CompositeDisposable.h"
#include "rx/Observable.h"

namespace airport {

class AssignCounter;
class Buildable;
class CateringBuilding;
class FuelStation;
class IServiceEquipment;
class InspectionBuilding;

// What the section needs of a building and of its kind.
struct TruckSectionBuilding {
    // How the kind's handler reacts to a new count.
    enum class Rules {
        Catering,     // always moves, sets up again, reports when the count changed
        FuelStation,  // an equal count stops; else moves, sets up again and reports
        Inspection,   // an equal count stops; else moves and reports (no new set-up)
    };
    Rules rules = Rules::Catering;
    engine::Ref<Buildable> buildable;
    IServiceEquipment* service = nullptr;
    std::function<int32_t()> maxTrucks;
    std::function<int32_t()> assigned;
    std::function<bool()> hasUnusedVehicles;
    std::function<bool()> closed;
    std::function<void(int32_t)> setAssignedTruckCount;
    rx::Observable<bool> closedFlag;  // delivers its current value at once
    std::string cannotReduceKey;
    // With {0} uid, {1} assigned, {2} maximum; empty: the kind logs none (the inspection building).
    std::string overMaximumLog;
    std::string eventName;
    std::function<std::vector<AnalyticsParameter>(int32_t count)> eventParameters;

    static TruckSectionBuilding Of(CateringBuilding& building);
    static TruckSectionBuilding Of(FuelStation& building);
    static TruckSectionBuilding Of(InspectionBuilding& building);

    // Vehicles of the kind over every placed vehicle depot: unassigned ones, or with `building`
    // also those assigned to it.
    static int32_t CountFreeVehicles(VehicleType type, const IServiceEquipment* alsoAssignedTo = nullptr);
    static int32_t CountVehicles(VehicleType type);
};

class TruckAssignmentSection : public engine::MonoBehaviour {
public:
    static constexpr const char* kCateringOverMaximum =
        "Too many trucks are being added to catering building {0} ! (count {1} should be lower), max trucks : {2}";
    static constexpr const char* kFuelStationOverMaximum =
        "Too many trucks are being added to fuel station {0} ! (count {1} should be lower), max trucks : {2}";

    AssignCounter* _trucksAssignCount = nullptr;

    ~TruckAssignmentSection() override { _disposables.Dispose(); }

    // Binds the counter to the building: set-up, then the closed flag and the counter's value
    // (both deliver their current value at once: nothing moves, nothing is reported).
    // `refreshTexts` runs after each change and set-up (the popup's vehicle lines).
    void Bind(TruckSectionBuilding building, std::function<void()> refreshTexts = nullptr);
    void Unbind();

    // The counter set-up: closed (0, 0, min(assigned, max)); else (0, min(free + own, max),
    // assigned) with the step-down test and its feedback.
    void SetUpCounter();
    // Over the maximum: the kind's error logged, true (nothing is set up).
    bool LogIfOverMaximum() const;
    // A new value of the counter, rounded halves to even (the kind's rules).
    void OnCountChanged(int32_t count);
    const TruckSectionBuilding& Building() const { return _building; }
    std::string TypeName() const override { return "TruckAssignmentSection"; }

protected:
    void OnDestroy() override { _disposables.Dispose(); }

private:
    void OnClosedChanged(bool closed);
    void Apply(int32_t count, int32_t before);
    void Report(int32_t count) const;

    TruckSectionBuilding _building;
    std::function<void()> _refreshTexts;
    rx::CompositeDisposable _disposables;
    bool _bound = false;
};

}  // namespace airport
