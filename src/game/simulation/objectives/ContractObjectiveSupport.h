#pragma once
// What the kinds' behaviours share: their texts' pieces and the reads of stored flights.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/config/ContractObjectiveData.h"

namespace airport {

class Airline;
class FlightPerformanceRow;
class PlayerContractRow;

namespace contract_objective_support {

inline float AtMostOne(float value) { return value < 1.0f ? value : 1.0f; }
// min(goal / value, 1); a value of 0 or less (nothing measured late or crowded) gives 1.
float GoalOver(float goal, float value);
// R(x): rounded half to even, in a float's default text form.
std::string Rounded(float value);
// P(x): the percentage text of a fraction.
std::string Percent(float fraction);
std::string Translate(const char* key);

// The colour tag of a completion among the caller's objectives.
struct Colour {
    int32_t objectiveCount;
    const Airline& airline;
    int32_t relationship;
    std::string operator()(float completion) const {
        return ContractObjectiveData::GetCompletionColorCode(completion, objectiveCount, airline, relationship);
    }
};

// The contract's stored flights with their objective entries (none without an open save).
std::vector<FlightPerformanceRow> StoredFlights(const std::string& contractId);
// The completion of the contract record's run-time objective of this definition (0 without one).
float ContractCompletion(const PlayerContractRow& contractRow, const ContractObjectiveData& data);

// A behaviour over the definitions of class D with run-time objectives of class R.
template <class D, class R>
class KindOf : public ContractObjectiveKind {
public:
    float CompletionForFlight(const ContractObjectiveData& data, const PAXFlight& flight) const final {
        return Completion(static_cast<const D&>(data), flight);
    }
    float CompletionForFlight(const ContractObjectiveData& data, const FlightPerformanceRow& flight) const final {
        return Stored(static_cast<const D&>(data), flight);
    }
    float RawCompletionValue(const ContractObjectiveData& data, const PAXFlight& flight) const final {
        return Raw(static_cast<const D&>(data), flight);
    }
    std::string FormattedCompletionForContract(const ContractObjectiveData& data, const PlayerContractRow& contractRow,
                                               int32_t objectiveCount, const Airline& airline, int32_t relationship) const final {
        return ContractText(static_cast<const D&>(data), contractRow, Colour{objectiveCount, airline, relationship});
    }
    std::string FormattedCompletionForFlight(const ContractObjectiveData& data, const FlightPerformanceRow& flight, int32_t objectiveCount,
                                             const Airline& airline, int32_t relationship) const final {
        return FlightText(static_cast<const D&>(data), flight, Colour{objectiveCount, airline, relationship});
    }
    std::shared_ptr<ContractObjective> CreateRuntimeObject(const ContractObjectiveData& data, const ContractInfo& contract) const final {
        return std::make_shared<R>(&data, &contract);
    }

protected:
    virtual float Completion(const D& data, const PAXFlight& flight) const = 0;
    virtual float Stored(const D& data, const FlightPerformanceRow& flight) const = 0;
    virtual float Raw(const D& data, const PAXFlight& flight) const = 0;
    virtual std::string ContractText(const D& data, const PlayerContractRow& contractRow, const Colour& colour) const = 0;
    virtual std::string FlightText(const D& data, const FlightPerformanceRow& flight, const Colour& colour) const = 0;
};

}  // namespace contract_objective_support
}  // namespace airport
