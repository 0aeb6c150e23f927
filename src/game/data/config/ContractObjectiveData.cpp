#include "game/data/config/ContractObjectiveData.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void ContractObjectiveData::Read(ConfigReader& reader) {
    ObjectiveData::Read(reader);
    _variableIsPercentageOfPax = reader.Bool("variableIsPercentageOfPax", false);
}

float ContractObjectiveData::GetCompletion(float progress) const {
    const float goal = Variable();
    if (goal == 0.0f) return 1.0f;
    const float quotient = progress / goal;
    return quotient < 1.0f ? quotient : 1.0f;
}

// The definition of no kind measures nothing and shows nothing.
float ContractObjectiveData::GetCompletionForFlight(const PAXFlight&) const { return 0.0f; }
float ContractObjectiveData::GetCompletionForFlight(const FlightPerformanceRow&) const { return 0.0f; }
float ContractObjectiveData::GetRawCompletionValue(const PAXFlight&) const { return 0.0f; }
std::string ContractObjectiveData::GetFormattedCompletionForContract(const PlayerContractRow&, int32_t, const Airline&, int32_t) const {
    return {};
}
std::string ContractObjectiveData::GetFormattedCompletionForFlight(const FlightPerformanceRow&, int32_t, const Airline&, int32_t) const {
    return {};
}
std::shared_ptr<ContractObjective> ContractObjectiveData::CreateRuntimeObject(const ContractInfo&) const { return nullptr; }

}  // namespace airport
