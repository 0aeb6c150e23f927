/*
 * Supplies the inputs of a contract grade, each small enough for a test to work out the expected
 * score by hand. A test usually makes an airline first, then a ScoredContract that enters the
 * contract and the player's rows in the shared static stores, and then flights carrying that
 * contract's id. The configurations are built separately and handed to the computers. Most objects
 * are linked by raw pointers, so the airline must outlive its contract and a service configuration
 * the master built on it. Because the stores are static, what one test enters is visible to any
 * code that reads them.
 */
#pragma once
// The contract scoring's test fixtures: score configurations built without a content pack, an
// airline with chosen factors, a registered contract with its player record, and flight records
// with chosen measures.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "engine/ScriptableObject.h"
#include "game/data/config/Airline.h"
#include "game/data/config/ContractScoreInfo.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/save/rows/FlightPerformanceRow.h"
#include "game/save/rows/PlayerContractRow.h"

namespace airport {

// Writes the fields directly instead of parsing JSON, so a field that isn't assigned here keeps
// the default of its class.
struct ScoreConfigTestAccess {
    // The relationship effect is the relationship at which a penalty is fully waived: with 1000, a
    // relationship of 250 takes off a quarter. An effect of 0 switches the influence off.
    static std::unique_ptr<ObjectiveComputerInfo> Objective(int32_t max, int32_t relationshipEffect = 1000) {
        auto c = engine::ScriptableObject::CreateInstance<ObjectiveComputerInfo>();
        c->_id = "objective";
        c->_relationshipEffect = relationshipEffect;
        c->_objectiveCompletionScore = max;
        return c;
    }
    static std::unique_ptr<ServiceComputerInfo> Service(int32_t max, int32_t relationshipEffect = 1000) {
        auto c = engine::ScriptableObject::CreateInstance<ServiceComputerInfo>();
        c->_id = "service";
        c->_relationshipEffect = relationshipEffect;
        c->_serviceCompletionScore = max;
        return c;
    }
    // A maximum of 0 takes comfort out of the grade, which lets a test look at another category
    // alone.
    static std::unique_ptr<ComfortComputerInfo> Comfort(int32_t max, int32_t equipmentTypes, float wearAdjustment,
                                                        int32_t relationshipEffect = 1000) {
        auto c = engine::ScriptableObject::CreateInstance<ComfortComputerInfo>();
        c->_id = "comfort";
        c->_relationshipEffect = relationshipEffect;
        c->_comfortCompletionScore = max;
        c->_equipmentTypes = equipmentTypes;
        c->_wearAdjustment = wearAdjustment;
        return c;
    }
    // Scores landing, parking, take-off, passengers out, check-in, security, boarding; maximum
    // times landing, parking, take-off.
    static std::unique_ptr<TimelinessComputerInfo> Timeliness(std::vector<int32_t> scores, std::vector<int32_t> maxTimes,
                                                              int32_t relationshipEffect = 1000) {
        auto c = engine::ScriptableObject::CreateInstance<TimelinessComputerInfo>();
        c->_id = "timeliness";
        c->_relationshipEffect = relationshipEffect;
        // The scores are read by position, so the order matters. at() throws on a list that is too
        // short, which fails the test at once instead of reading past the end; surplus entries are
        // ignored.
        c->_landingScore = scores.at(0);
        c->_parkingScore = scores.at(1);
        c->_takeOffScore = scores.at(2);
        c->_paxOutScore = scores.at(3);
        c->_checkInScore = scores.at(4);
        c->_securityScore = scores.at(5);
        c->_boardingScore = scores.at(6);
        // A second list with its own order, three entries for the aircraft's steps only; the
        // passenger steps have no maximum time here.
        c->_maxLandingTime = maxTimes.at(0);
        c->_maxParkingTime = maxTimes.at(1);
        c->_maxTakeoffTime = maxTimes.at(2);
        return c;
    }
    // The maximum includes the service share, which is taken off for a contract that needs no
    // services. The service may be null when nothing is scored; otherwise keep it alive for as
    // long as the returned config.
    static std::unique_ptr<MasterContractScoreInfo> Master(int32_t max, const ServiceComputerInfo* service,
                                                           int32_t relationshipEffect = 1000) {
        auto c = engine::ScriptableObject::CreateInstance<MasterContractScoreInfo>();
        c->_id = "master";
        c->_relationshipEffect = relationshipEffect;
        c->_contractCompletionScore = max;
        c->SetServiceComputer(service);
        return c;
    }
    // Danger, warning, unsatisfying, needs-to-be-improved.
    static std::unique_ptr<FlightPenaltyInfo> Penalty(const ObjectiveComputerInfo* objective, const ServiceComputerInfo* service,
                                                      const TimelinessComputerInfo* timeliness, const ComfortComputerInfo* comfort,
                                                      std::vector<double> thresholds, int32_t relationshipEffect = 1000) {
        auto c = engine::ScriptableObject::CreateInstance<FlightPenaltyInfo>();
        c->_id = "penalty";
        c->_relationshipEffect = relationshipEffect;
        // The four categories are passed as raw pointers and stay the caller's property.
        c->SetCategories(objective, service, timeliness, comfort);
        // Four thresholds in this order, each read with at(), so a shorter list throws.
        c->_dangerValue = thresholds.at(0);
        c->_warningValue = thresholds.at(1);
        c->_unsatisfyingValue = thresholds.at(2);
        c->_needsToBeImprovedValue = thresholds.at(3);
        return c;
    }
};

namespace scoring_testing {

// An airline with the given base factors (no relationship rules are loaded, so the relationship
// adds nothing) and perfect-contract threshold.
inline std::unique_ptr<Airline> MakeAirline(double satisfactionFactor, double penaltyFactor, double perfectThreshold,
                                            const std::string& id = "scoring_airline") {
    auto airline = engine::ScriptableObject::CreateInstance<Airline>();
    // The satisfaction factor sets the expected level as a share of the maximum: 0.5 of 1000 is
    // 500. The penalty factor works the same way, 0.4 giving 400. Pass another id when a test
    // needs a second airline.
    airline->FromJson({{"id", id},
                       {"name", "Scoring Air"},
                       {"satisfactionFactor", satisfactionFactor},
                       {"penaltyFactor", penaltyFactor},
                       {"perfectContractThreshold", perfectThreshold}});
    return airline;
}

// A contract of the airline in the registry, with the player's record of it (and of the airline,
// at the given relationship) signed.
class ScoredContract {
public:
    // The same relationship goes into the airline's row and the contract's record, and a test may
    // change one of them later. The airline must not be null, as it is dereferenced at once.
    ScoredContract(Airline* airline, std::vector<std::string> services = {}, int32_t relationship = 0,
                   const std::string& id = "scored_contract")
        : info_(id, nullptr, airline->ToString(), 100, 1.0, 10, airline) {
        info_.SetNecessaryServicesIds(std::move(services));
        // The registry is given the address of a member, so this object must stay where it is
        // while it is registered. The services are set beforehand, so the terms are complete on
        // entry.
        ContractManager::Register(&info_);
        // Appended at the end, which is why a test can reach this row with back() right after
        // construction.
        PlayerAirlinesData::Airlines().push_back(std::make_shared<PlayerAirlineRow>(airline->Id(), true, relationship));
        auto record = std::make_shared<PlayerContractRow>(info_, relationship);
        PlayerContractData::SignedContracts().Add(info_.Id(), record);
        // The store shares ownership of the record; this is only a shortcut to it and is valid
        // while the store keeps the entry.
        record_ = record.get();
    }
    // Withdraws the registry's entry before info_, to which it was pointed, is destroyed.
    ~ScoredContract() { ContractManager::Unregister(info_.Id()); }

    ContractInfo& Info() { return info_; }
    PlayerContractRow& Record() { return *record_; }

private:
    ContractInfo info_;
    PlayerContractRow* record_ = nullptr;
};

// A finished flight of the contract, every measure perfect (no wear, no delay, every passenger
// through every desk, every service delivered, one objective complete).
inline FlightPerformanceRow PerfectFlight(const std::string& contractId, int32_t number = 1) {
    FlightPerformanceRow row;
    // The number makes the id unique within a contract, for example scored_contract_flight_1. Two
    // flights with the same number would get the same id.
    row._flightId = contractId + "_flight_" + std::to_string(number);
    row._contractId = contractId;
    row._flightNumber = number;
    // A flight with this status scores in full; a test changes it to Cancelled to make the flight
    // count 0.
    row._completionStatus = "Incomplete";
    row._fuelPercentage = row._cateringPercentage = row._inspectionPercentage = 1.0f;
    // Equal counts at all four desks mean that no passenger is lost between the stages. Lower one
    // of them to spoil a single measure.
    row._debarkedPAX = row._checkInDeskedPAX = row._securityGatedPAX = row._boardingDeskedPAX = 100;
    row.UpdateObjectiveCompletion("objective", 1.0f, 1.0f);
    return row;
}

}  // namespace scoring_testing
}  // namespace airport
