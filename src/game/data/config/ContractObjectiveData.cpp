/*
 * Reads a contract objective's definition, turns progress into a completion, and forwards flight,
 * text and run-time-object requests to a behaviour found by the definition's class. RegisterKind
 * enters the behaviours into one process-wide map. Each forwarding method looks its behaviour up
 * again and passes the definition along, so one behaviour can serve many definitions. A request
 * made before registration gets 0, an empty text or null.
 */
#include "game/data/config/ContractObjectiveData.h"

#include <map>
#include <typeindex>

#include "game/data/config/ConfigReader.h"

namespace airport {

void ContractObjectiveData::Read(ConfigReader& reader) {
    ObjectiveData::Read(reader);
    _variableIsPercentageOfPax = reader.Bool("variableIsPercentageOfPax", false);
}

float ContractObjectiveData::GetCompletion(float progress) const {
    const float goal = Variable();
    // A goal of 0 counts as met whatever the progress, and returning here avoids the division.
    if (goal == 0.0f) return 1.0f;
    const float quotient = progress / goal;
    // Only the top is capped: with a goal of 4, a progress of 3 gives 0.75 and 6 gives 1, while -1
    // stays negative at -0.25.
    return quotient < 1.0f ? quotient : 1.0f;
}

namespace {
// Process-wide wiring, like the configuration types: not reset between runs.
std::map<std::type_index, const ContractObjectiveKind*>& Kinds() {
    static std::map<std::type_index, const ContractObjectiveKind*> kinds;
    return kinds;
}
}  // namespace

void ContractObjectiveData::RegisterKind(const std::type_info& definitionClass, const ContractObjectiveKind* kind) {
    // The map keeps the bare pointer and never frees it, so the behaviour must outlive every
    // lookup.
    Kinds()[std::type_index(definitionClass)] = kind;
}

const ContractObjectiveKind* ContractObjectiveData::Kind() const {
    // typeid on the object gives its run-time class, and the match is exact: a derived definition
    // does not fall back to its base's behaviour and needs a registration of its own.
    const auto found = Kinds().find(std::type_index(typeid(*this)));
    return found == Kinds().end() ? nullptr : found->second;
}

// Without a registered behaviour (the definition of no kind) nothing is measured or shown.
float ContractObjectiveData::GetCompletionForFlight(const PAXFlight& flight) const {
    const ContractObjectiveKind* kind = Kind();
    return kind ? kind->CompletionForFlight(*this, flight) : 0.0f;
}
float ContractObjectiveData::GetCompletionForFlight(const FlightPerformanceRow& flight) const {
    const ContractObjectiveKind* kind = Kind();
    return kind ? kind->CompletionForFlight(*this, flight) : 0.0f;
}
float ContractObjectiveData::GetRawCompletionValue(const PAXFlight& flight) const {
    const ContractObjectiveKind* kind = Kind();
    return kind ? kind->RawCompletionValue(*this, flight) : 0.0f;
}
std::string ContractObjectiveData::GetFormattedCompletionForContract(const PlayerContractRow& contractRow, int32_t objectiveCount,
                                                                     const Airline& airline, int32_t relationship) const {
    const ContractObjectiveKind* kind = Kind();
    return kind ? kind->FormattedCompletionForContract(*this, contractRow, objectiveCount, airline, relationship) : std::string();
}
std::string ContractObjectiveData::GetFormattedCompletionForFlight(const FlightPerformanceRow& flight, int32_t objectiveCount,
                                                                   const Airline& airline, int32_t relationship) const {
    const ContractObjectiveKind* kind = Kind();
    return kind ? kind->FormattedCompletionForFlight(*this, flight, objectiveCount, airline, relationship) : std::string();
}
std::shared_ptr<ContractObjective> ContractObjectiveData::CreateRuntimeObject(const ContractInfo& contract) const {
    const ContractObjectiveKind* kind = Kind();
    return kind ? kind->CreateRuntimeObject(*this, contract) : nullptr;
}

}  // namespace airport
