#pragma once
// A contract objective's definition. Per flight it turns a finished (or cancelled) flight into a
// completion between 0 and 1 and a raw measured value, which the flight's performance record
// stores; per contract its run-time object (CreateRuntimeObject, save/objectives/ContractObjective.h)
// keeps a running progress over the contract's flights.
//
// Each contract owns copies of the game-data definitions (ContractInfo::CreateObjective, through
// Clone), each with the contract's own goal in Variable; everything else in a copy is the
// designer's value.
//
// This base is also the definition of no kind (content packs may name "ContractObjectiveData"
// itself): it measures nothing (completions and raw values 0, no texts) and has no run-time
// object. The kinds' definitions (ContractObjectiveKinds.h) are content; what they measure of
// flights, saves and screens reads the higher tiers, so each kind's behaviour is a
// ContractObjectiveKind that the simulation tier registers for the definition's class
// (simulation/objectives/ContractObjectiveKindsInstall.cpp): the flight and text operations below
// ask the registered behaviour and, without one, measure nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

#include "game/data/config/ObjectiveData.h"

namespace airport {

class Airline;
class ContractInfo;
class ContractObjective;
class FlightPerformanceRow;
class PAXFlight;
class PlayerContractRow;

class ContractObjectiveData;

// What one kind of contract objective measures and shows; one instance a kind, registered for
// the definition class it serves and living for the whole process.
class ContractObjectiveKind {
public:
    virtual ~ContractObjectiveKind() = default;
    virtual float CompletionForFlight(const ContractObjectiveData& data, const PAXFlight& flight) const = 0;
    virtual float CompletionForFlight(const ContractObjectiveData& data, const FlightPerformanceRow& flight) const = 0;
    virtual float RawCompletionValue(const ContractObjectiveData& data, const PAXFlight& flight) const = 0;
    virtual std::string FormattedCompletionForContract(const ContractObjectiveData& data, const PlayerContractRow& contractRow,
                                                       int32_t objectiveCount, const Airline& airline, int32_t relationship) const = 0;
    virtual std::string FormattedCompletionForFlight(const ContractObjectiveData& data, const FlightPerformanceRow& flight,
                                                     int32_t objectiveCount, const Airline& airline, int32_t relationship) const = 0;
    virtual std::shared_ptr<ContractObjective> CreateRuntimeObject(const ContractObjectiveData& data,
                                                                   const ContractInfo& contract) const = 0;
};

class ContractObjectiveData : public ObjectiveData {
public:
    // The base's fields, then "variableIsPercentageOfPax" (optional).
    void Read(ConfigReader& reader) override;

    // min(progress / goal, 1): no factor 100; a quotient not below 1 (a goal of 0 included) counts as 1.
    float GetCompletion(float progress) const override;

    // The completion of a flight that has just ended, from the live flight and its passengers.
    virtual float GetCompletionForFlight(const PAXFlight& flight) const;
    // The completion of a stored flight, for the screens.
    virtual float GetCompletionForFlight(const FlightPerformanceRow& flight) const;
    // The measured value of a flight that has just ended (minutes of delay, passengers, ...).
    virtual float GetRawCompletionValue(const PAXFlight& flight) const;
    // The coloured rich text of the objective over the whole contract, and over one stored flight.
    virtual std::string GetFormattedCompletionForContract(const PlayerContractRow& contractRow, int32_t objectiveCount,
                                                          const Airline& airline, int32_t relationship) const;
    virtual std::string GetFormattedCompletionForFlight(const FlightPerformanceRow& flight, int32_t objectiveCount,
                                                        const Airline& airline, int32_t relationship) const;
    // A new run-time objective of the matching kind over this definition and the contract
    // (progress 0, not completed, not listening yet); none for a definition of no kind.
    virtual std::shared_ptr<ContractObjective> CreateRuntimeObject(const ContractInfo& contract) const;

    // The behaviour of the definitions of exactly that class (a later one replaces it); none
    // registered leaves them measuring nothing.
    static void RegisterKind(const std::type_info& definitionClass, const ContractObjectiveKind* kind);
    // This definition's registered behaviour, or none.
    const ContractObjectiveKind* Kind() const;

    // The goal is a share of the aircraft's passenger capacity.
    bool VariableIsPercentageOfPax() const { return _variableIsPercentageOfPax; }
    void SetVariableIsPercentageOfPax(bool value) { _variableIsPercentageOfPax = value; }

    // The stored raw value of this objective in the flight's record (0 when it has no entry for
    // it), times the passenger capacity of the aircraft model of the flight's contract when the
    // goal is a share of it. Reads the contract registry: defined with the contract objectives
    // (save/objectives/ContractObjective.cpp).
    float GetRawCompletionValue(const FlightPerformanceRow& flight) const;

    // The opening rich-text colour tag of a completion: "<color=#RRGGBB>" of the warning colour of
    // the single-objective grade of the completion among objectiveCount objectives. Grades with the
    // scoring: defined there (simulation/scoring/ObjectiveCompletionColor.cpp).
    static std::string GetCompletionColorCode(float completion, int32_t objectiveCount, const Airline& airline, int32_t relationship);

    // A new definition of the same kind with the designer's values, Variable 0; a kind with fields
    // of its own copies them too.
    virtual std::unique_ptr<ContractObjectiveData> Clone() const {
        auto copy = engine::ScriptableObject::CreateInstance<ContractObjectiveData>();
        copy->CopyContractObjectiveFields(*this);
        return copy;
    }

protected:
    void CopyContractObjectiveFields(const ContractObjectiveData& from) {
        CopyObjectiveFields(from);
        _variableIsPercentageOfPax = from._variableIsPercentageOfPax;
    }

private:
    bool _variableIsPercentageOfPax = false;
};

}  // namespace airport
