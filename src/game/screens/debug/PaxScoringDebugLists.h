#pragma once
// The debug panel's scoring lists: for the selected passenger and its flight-mates (or every
// passenger when another object is selected), the service rolls with their scores and the terminal
// scoring by area (pathfinding, speed, density). The satisfaction model keeps plain values, so the
// watches read them once a frame, at the end of the frame, and report a change at most once a
// frame; a combination equal to the last one reported is dropped.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "game/data/core/Area.h"
#include "rx/CompositeDisposable.h"
#include "game/simulation/passengers/PAXSatisfaction.h"

namespace airport {

class FocusableObject;
class GameEngine;
class PAXFlight;
class Passenger;

struct PaxSatisfactionServiceScoringDebugInfo {
    int32_t PassengerUniqueId = -1;
    std::vector<PAXSatisfaction::RollPtr> RollList;
    std::string PassengerText() const { return "Passenger index=" + std::to_string(PassengerUniqueId); }
};

struct PaxSatisfactionEquipmentScoringDebugInfo {
    int32_t PassengerUniqueId = -1;
    engine::Ref<Passenger> passenger;  // found once; none when absent
    std::vector<Area> EquipmentView;
    std::string PassengerText() const { return "Passenger index=" + std::to_string(PassengerUniqueId); }
    // (value, satisfaction) of the area, or none (no entry, or the passenger gone). Speed: the
    // waiting time in whole minutes taken upward.
    std::optional<std::pair<int32_t, float>> PathfindingSatisfaction(Area area) const;
    std::optional<std::pair<int32_t, float>> SpeedSatisfaction(Area area) const;
    std::optional<std::pair<int32_t, float>> DensitySatisfaction(Area area) const;
};

// A roll's (score, state, building id), reported when it differs from the last one reported.
class PaxRollWatch {
public:
    explicit PaxRollWatch(PAXSatisfaction::RollPtr roll) : roll_(std::move(roll)) {}
    // Once a frame; true when the roll changed since the last report (the first call reports).
    bool Poll();
    const PAXSatisfactionRoll& Roll() const { return *roll_; }
    int Reports() const { return reports_; }

private:
    PAXSatisfaction::RollPtr roll_;
    std::optional<std::tuple<float, int, std::string>> last_;
    int reports_ = 0;
};

class PaxSatisfactionScoringListenerDebug {
public:
    static const std::vector<PaxSatisfactionServiceScoringDebugInfo>& ServiceScoringInfos();
    static const std::vector<PaxSatisfactionEquipmentScoringDebugInfo>& EquipmentScoringInfos();

    // The target first, then the others; within each by spawn time; stable.
    static std::vector<Passenger*> OrderPassengers(std::vector<Passenger*> passengers, const Passenger* target);
    static std::vector<Passenger*> SelectPassengerInSameFlight(const std::vector<Passenger*>& all, const PAXFlight* flight, const Passenger* target);
    static void AddDebugInfo(Passenger* passenger, const std::vector<Area>& equipmentViews);
    static void OnRemovePassenger(const Passenger* passenger);
    static void Clear();

    PaxSatisfactionScoringListenerDebug() = default;
    PaxSatisfactionScoringListenerDebug(const PaxSatisfactionScoringListenerDebug&) = delete;
    PaxSatisfactionScoringListenerDebug& operator=(const PaxSatisfactionScoringListenerDebug&) = delete;
    // A running feed ends with its listener: its subscriptions would reach a freed one.
    ~PaxSatisfactionScoringListenerDebug() {
        if (running_) Stop();
    }
    // Follows the selection and the passengers leaving; Stop ends it and empties the lists.
    void Start(GameEngine& engine);
    void Stop();
    bool Running() const { return running_; }
    // A selection: both lists emptied, then filled for it (none: left empty).
    void OnSelected(GameEngine& engine, const FocusableObject* selected);
    // End of frame: each roll's watch read once; the number of rolls that changed.
    int PollRolls();

    std::vector<Area> _equipmentViews{Area::CheckIn, Area::Security, Area::Gate, Area::Boarding, Area::PoliceControl};

private:
    rx::CompositeDisposable _disposable;
    std::vector<PaxRollWatch> watches_;
    bool running_ = false;
};

// _text + " of Airline=" + id + ", Flight=" + game id; "All " + _text with no passenger selected.
std::string PaxSatisfactionDebugFlightIdTitle(const std::string& text, const FocusableObject* selected);

}  // namespace airport
