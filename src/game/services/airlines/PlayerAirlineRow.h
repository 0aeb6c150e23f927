#pragma once
// The player's record of one airline, also the row of "player_airline": the relationship and its
// all-time high, the active, unlocked and favourite flags, the contract counts, the passenger
// totals and average satisfaction, the airline-pass experience, and the run-time objectives that
// gate the unlock (with the unlockable flag they give). Records live as shared objects in
// PlayerAirlinesData; their subscriptions to the objectives hold `this`, so a record stays where it
// was made.
//
// The writes of a change go through AirlineRecording (the save tier); the row mapping, the
// restore from the save and the contract-end members are defined with the tiers they use
// (save/AirlineTables.cpp, simulation/AirlineContractEnd.cpp) and called only from there.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rx/CompositeDisposable.h"
#include "rx/ReactiveProperty.h"

namespace Ledgerwick {
template <class Row>
class RowMap;
}  // namespace Ledgerwick

namespace airport {

class Airline;
class AirlineObjective;
class DatabaseUserSave;
class FlightPerformanceRow;
class PlayerContractRow;
class AirlinePassDataRetriever;

class PlayerAirlineRow {
public:
    static constexpr const char* PlayerPrefsLastRelationshipKey = "AirlineRelationship_";
    static constexpr const char* AirlineContractCompletionEvent = "airlines_contract_completed";

    // A row as the save reads it: reactive members made, active.
    PlayerAirlineRow() = default;
    // A new record of the airline: unlocked and active when it is a default airline, its unlock
    // objectives created.
    explicit PlayerAirlineRow(const Airline& airline);
    // A bare record for lookups (id, unlocked flag, relationship), without configuration.
    PlayerAirlineRow(std::string airlineId, bool unlocked, int32_t relationship)
        : _airlineId(std::move(airlineId)), isUnlocked(unlocked), _relationship(relationship) {}
    ~PlayerAirlineRow();
    // Not copied: a copy would share the objectives and their followers, which hold `this`.
    PlayerAirlineRow(const PlayerAirlineRow&) = delete;
    PlayerAirlineRow& operator=(const PlayerAirlineRow&) = delete;
    PlayerAirlineRow(PlayerAirlineRow&&) = default;
    PlayerAirlineRow& operator=(PlayerAirlineRow&&) = default;

    // A plain copy of the stored columns (new reactive members, no objectives), for the save's writes.
    PlayerAirlineRow Snapshot() const;

    const std::string& AirlineId() const { return _airlineId; }
    int32_t Relationship() const { return _relationship.Value(); }
    const rx::IReadOnlyReactiveProperty<int32_t>& RelationshipProperty() const { return _relationship; }
    // Sets the value as it is (tests and the save's read); a change in play goes through AddRelationship.
    void SetRelationship(int32_t relationship) { _relationship.SetValue(relationship); }
    int32_t RelationshipAllTimeHigh() const { return _relationshipAllTimeHigh; }
    bool IsActive() const { return _isActive; }
    bool IsUnlocked() const { return isUnlocked.Value(); }
    bool IsUnlockable() const { return _isUnlockable.Value(); }
    const rx::IReadOnlyReactiveProperty<bool>& IsUnlockableProperty() const { return _isUnlockable; }
    int32_t ContractCount() const { return _contractCount; }
    int32_t SuccessfulContractCount() const { return _successfulContractCount; }
    int32_t FailedContractCount() const { return _failedContractCount; }
    int64_t PassExperience() const { return _passExperience.Value(); }
    const rx::IReadOnlyReactiveProperty<int64_t>& PassExperienceProperty() const { return _passExperience; }
    int64_t AirlineTotalPax() const { return _airlineTotalPax; }
    float AveragePaxSatisfaction() const { return _averagePaxSatisfaction; }
    int32_t AirlineTotalFlights() const { return _airlineTotalFlights; }
    bool FavoriteAirline() const { return _favoriteAirline.Value(); }
    const std::vector<std::shared_ptr<AirlineObjective>>& Objectives() const { return _objectives; }
    const airport::Airline* Airline() const { return _airline; }
    // (unlocked, unlockable).
    std::pair<bool, bool> Deconstruct() const { return {IsUnlocked(), IsUnlockable()}; }
    std::string ToString() const;

    // For each unlock condition of the airline, in order: its run-time objective, followed.
    void InitializeUnlockObjective();
    void SetActive(bool active);
    // Unlockable when every objective is completed (or there is none).
    void UpdateUnlockableStatus();
    void UpdateLastRelationshipSeenInUI();
    int32_t LastRelationshipSeenInUI() const;
    // Only for an unlocked, farmable airline; written once the save is loaded and outside the
    // offline replay (whose batch save writes the whole row).
    void UpdatePassExperience(int64_t experience);
    // The first contract grants the airline's first-contract experience; every one counts.
    void LogNewContract(const airport::Airline& airline);
    void OnUnlock();
    void SetFavorite(bool favorite);
    // Clamped into the relationship bounds; the rise pays the thresholds not paid before; then
    // "Airline Relationship Changed". A change of 0 does nothing. Nothing is written here.
    void AddRelationship(int32_t change);
    void AddFlightToCount() { ++_airlineTotalFlights; }
    // factor × the airline's base value, the factor from the worth curve truncated to a whole number.
    int64_t CurrentAirlineWorth(float airlineWorthVariance) const;

    // simulation/AirlineContractEnd.cpp: the contract-end bookkeeping and the contract's status.
    void CompleteContract(PlayerContractRow& contract, int32_t relationshipChange, bool isBroken,
                          const std::vector<FlightPerformanceRow>& flights);
    void CalculateCompletionStatus(PlayerContractRow& contract, const std::vector<FlightPerformanceRow>& flights);
    // save/AirlineTables.cpp: the passenger-weighted average satisfaction with the flight's
    // passengers added (a total of no passenger keeps the average as it was);
    void UpdatePaxInformation(int32_t flightPax, const FlightPerformanceRow& performance);
    // the configuration, then the unlock objectives restored from the save.
    void Restore(DatabaseUserSave& save);
    // The airline's pass as this record reads it (its experience and unlocked flag); made on first
    // use and again after a move or when the airline's pass changed (RewardsCollected counted from
    // the save then).
    AirlinePassDataRetriever& PassData() const;
    static void DescribeColumns(Ledgerwick::RowMap<PlayerAirlineRow>& map);
    // The experience a finished contract's reward grants: its saved flights' earnings times the
    // money-to-experience factor (times the poor-or-worse multiplier after a break-down or a Poor
    // or VeryPoor grade), rounded up.
    static int32_t CalculateExperienceReward(const PlayerContractRow& contract);
    // The collect button of a finished contract: its experience, the collected flag written, the
    // airline's pass experience. A contract already collected is left as it is.
    static void CollectReward(PlayerContractRow& contract);

    std::string _airlineId;
    rx::ReactiveProperty<bool> isUnlocked{false};  // column "unlocked"
    rx::ReactiveProperty<int32_t> _relationship{0};
    int32_t _relationshipAllTimeHigh = 0;
    bool _isActive = true;
    int32_t _contractCount = 0;
    int32_t _successfulContractCount = 0;
    int32_t _failedContractCount = 0;
    rx::ReactiveProperty<int64_t> _passExperience{0};
    int64_t _airlineTotalPax = 0;
    float _averagePaxSatisfaction = 0.0f;
    int32_t _airlineTotalFlights = 0;
    rx::ReactiveProperty<bool> _favoriteAirline{false};

private:
    mutable std::shared_ptr<AirlinePassDataRetriever> _passData;
    mutable const PlayerAirlineRow* _passDataOwner = nullptr;
    void ProcessRelationshipThresholdRewards();
    void FollowObjective(const std::shared_ptr<AirlineObjective>& objective);

    std::vector<std::shared_ptr<AirlineObjective>> _objectives;
    rx::ReactiveProperty<bool> _isUnlockable{false};
    const airport::Airline* _airline = nullptr;
    std::shared_ptr<rx::CompositeDisposable> subscriptions_;  // made with the first objective followed
};

}  // namespace airport
