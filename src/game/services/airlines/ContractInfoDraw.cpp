// The draw of a new contract offer from its airline's configuration, and the money of an offer:
// the payments, the service prices per flight and the total profit.
#include <algorithm>
#include <cmath>
#include <limits>

#include "game/services/airlines/AircraftModelExtensions.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "base/Guid.h"
#include "base/Rounding.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "game/data/core/GameData.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/AirlineRelationshipInfo.h"
#include "game/data/config/ContractGeneration.h"
#include "game/data/config/ContractObjectiveData.h"
#include "game/data/config/ContractPrerequisite.h"
#include "game/data/config/FuelService.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/data/config/Service.h"
#include "game/services/liveops/AirlinePassDataRetriever.h"

namespace airport {
namespace {

// Both ends stay 0 when there is no relationship info; the reward formulas then see an empty range
// and pay the minimum reward before factors.
struct RelationshipBounds {
    int32_t min = 0;
    int32_t max = 0;
};

RelationshipBounds Bounds() {
    const AirlineRelationshipInfo* info = PlayerAirlinesData::RelationshipInfo();
    return info ? RelationshipBounds{info->MinRelationship(), info->MaxRelationship()} : RelationshipBounds{};
}

// An airline the player has no record for counts as relationship 0.
int32_t RelationshipOf(const PlayerAirlineRow* record) { return record ? record->Relationship() : 0; }

// The rank comes from the airline pass, separately from the relationship. Prerequisites and
// objectives are filtered by rank, while their variables are read at the relationship.
int32_t CurrentRank(const Airline& airline) { return AirlinePassDataRetriever::CurrentRank(airline.Id()); }

// A float rounded half to even, as a 32-bit integer that neither wraps nor turns into the
// smallest integer.
int32_t RoundedInt(float value) { return Rounding::SaturateToInt32(static_cast<double>(Rounding::Round(value))); }
// Takes an amount already rounded to whole hundreds and scales it back: 18.0 becomes 1800.
// Saturating keeps a huge product at the 32-bit limit.
int32_t Hundreds(double rounded) {
    const double value = rounded * 100.0;
    return Rounding::SaturateToInt32(value);
}

// The first entry whose running sum reaches the drawn fraction; `fallback` when none does.
template <class Entry, class Value>
Value Cumulative(const std::vector<Entry>& entries, float fraction, Value fallback, Value (Entry::*value)() const) {
    // With probabilities 0.2, 0.5 and 0.3, a fraction of 0.6 fails against 0.2, passes against 0.7
    // and takes the second entry. The probabilities are not normalised, so when they add up to
    // less than 1 the remainder goes to the fallback.
    float sum = 0.0f;
    for (const Entry& entry : entries) {
        if (fraction <= sum + entry.Probability()) return (entry.*value)();
        sum += entry.Probability();
    }
    return fallback;
}

// Each element gets its own random fraction (drawn in list order) and the elements are sorted by
// ascending key, ties keeping list order.
template <class T>
std::vector<T> RandomOrder(const std::vector<T>& items, engine::RandomGenerator& random) {
    // Each key carries the index of its element, so sorting moves only the small pairs and the
    // elements are copied once, in their final order.
    std::vector<std::pair<float, size_t>> keys;
    keys.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) keys.emplace_back(random.value(), i);
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T> ordered;
    ordered.reserve(items.size());
    for (const auto& key : keys) ordered.push_back(items[key.second]);
    return ordered;
}

// Gives each unlocked record the same chance. No random number is used when the list is empty, and
// the caller must handle the null result.
Airline* DrawAirline(engine::RandomGenerator& random) {
    // The records' active flag joins with the airline records; until then every unlocked record counts.
    std::vector<PlayerAirlineRow*> records;
    for (const auto& record : PlayerAirlinesData::Airlines())
        if (record && record->isUnlocked.Value()) records.push_back(record.get());
    if (records.empty()) return nullptr;
    const PlayerAirlineRow* record = records[static_cast<size_t>(random.Range(0, static_cast<int32_t>(records.size())))];
    return GameData::GetAirline(record->AirlineId());
}

}  // namespace

std::unique_ptr<ContractInfo> ContractInfo::Generate(const ContractGenerationConfig& config, Airline* airline, AircraftModel* aircraftModel) {
    return Generate(config, airline, aircraftModel, engine::Random::Shared());
}

// The order of the draws is part of the result: airline if none is given, slot, model if none is
// given, contract type, sign and delta, services, prerequisites, objectives, game id. Moving,
// adding or skipping a draw changes what a given seed produces from that point on. Null is
// returned only when no airline can be found; an offer without a model is still returned.
std::unique_ptr<ContractInfo> ContractInfo::Generate(const ContractGenerationConfig& config, Airline* airline, AircraftModel* aircraftModel,
                                                     engine::RandomGenerator& random) {
    auto contract = std::make_unique<ContractInfo>();
    if (!airline) airline = DrawAirline(random);
    if (!airline) {
        engine::Debug::LogError("[Contracts] No unlocked airline to draw an offer for");
        return nullptr;
    }
    contract->SetAirline(airline);
    // The Guid call is not handed `random`, so do not count on this id repeating for a repeated
    // seed.
    contract->_id = Guid::NewGuid().ToString();
    const PlayerAirlineRow* record = PlayerAirlinesData::GetAirlinePlayerData(airline);
    const int32_t relationship = RelationshipOf(record);

    contract->_slotTime = Cumulative(airline->SlotTimeProbabilities(), random.value(), airport::SlotTime::EAM,
                                     &AirlineSlotTimeProbability::SlotTime);

    // Must run before the model is drawn below: once the pointer is filled in, a drawn model could
    // no longer be told from one the caller passed.
    contract->_isNewModel = aircraftModel != nullptr;
    contract->_showToolTip.SetValue(contract->_isNewModel);
    if (!aircraftModel) aircraftModel = GetContractAircraftModel(*airline, random);
    contract->_aircraftModel = aircraftModel;

    contract->_contractType = Cumulative(airline->AirlineContractTypeProbability(), random.value(), airport::ContractType::Charter,
                                         &AirlineContractTypeProbability::ContractType);

    // Sign and size are separate draws. The integer Range leaves out its upper bound, so a
    // configured delta of 5 gives sizes 0 to 4 and a shift from -4 to 4.
    const int32_t sign = random.value() < 0.5f ? -1 : 1;
    if (contract->ContractIsRegular()) {
        const int32_t delta = sign * random.Range(0, airline->FlightCountDeltaRegular());
        // For a Regular contract the airline's flight limits serve as days: at one flight a day,
        // the duration equals the total number of flights.
        contract->_duration = GetContractDuration(airline->MaxFlightsPerContractRegular(), airline->MinFlightsPerContractRegular(), relationship, delta);
        contract->_flightCount = 1;
    } else {
        const int32_t delta = sign * random.Range(0, airline->FlightCountDeltaCharter());
        contract->_duration = 1;
        // For a Charter the same interpolation gives the flights themselves, and the duration of 1
        // is only a placeholder.
        contract->_flightCount = GetContractDuration(airline->MaxFlightsPerContractCharter(), airline->MinFlightsPerContractCharter(), relationship, delta);
    }

    std::vector<std::string> services;
    for (const AirlineServiceUnlockValue& entry : airline->AirlineServiceUnlockValues()) {
        // Drawn before the null check, so an entry without a service still uses up its number and
        // later draws keep their place in the sequence.
        const float drawn = random.value();
        if (!entry.Service()) continue;
        const double chance = GetServiceChance(*airline, relationship, entry.Service()->Id(), config);
        // The test against 0 matters when the drawn number is exactly 0: a service still locked at
        // this relationship has chance 0 and would otherwise pass the second comparison.
        if (chance > 0.0 && chance >= drawn) services.push_back(entry.Service()->Id());
    }
    contract->SetNecessaryServicesIds(std::move(services));

    Prerequisites prerequisites;
    // The + 1 makes the configured maximum reachable, since the integer Range excludes its upper
    // bound.
    int32_t count = random.Range(airline->MinContractPrerequisites(), airline->MaxContractPrerequisites() + 1);
    std::vector<const AirlineContractPrerequisiteParameters*> candidates;
    const int32_t rank = CurrentRank(*airline);
    // Filtering comes before the shuffle, so the places are shared out among usable entries only.
    // A variable below 1 at this relationship rules the entry out.
    for (const auto& parameters : airline->AirlineContractPrerequisiteParameters())
        if (parameters.GetContractPrerequisite() && parameters.GetVariable(relationship) >= 1 && parameters.MinimumAirlineRank() <= rank)
            candidates.push_back(&parameters);
    // Shuffling and then taking the first entries picks without repetition and with equal chances.
    // One number is used per candidate, even when the count is 0.
    candidates = RandomOrder(candidates, random);
    // A drawn count of 3 with 2 candidates gives 2 prerequisites; without the cap the loop would
    // read past the end of the list.
    count = std::min(count, static_cast<int32_t>(candidates.size()));
    for (int32_t i = 0; i < count; ++i)
        prerequisites.push_back(CreatePrerequisite(*candidates[static_cast<size_t>(i)]->GetContractPrerequisite(),
                                                   candidates[static_cast<size_t>(i)]->GetVariable(relationship)));
    contract->SetContractPrerequisites(std::move(prerequisites));

    GenerateObjectives(*airline, record, *contract, random);

    // Slot, contract type and flight count must be set by now, because the factors and the signing
    // payment read them. Without a model the three payments keep their initial 0.
    if (aircraftModel) {
        const double airlineFactor = airline->RewardPerTakeoffAndPaxFactor();
        const double typeFactor = config.GetContractTypeFactorOnTakeoffAndPax(contract->ContractIsRegular());
        const double slotFactor = config.GetSlotTimeFactorOnTakeoffAndPax(contract->_slotTime);
        contract->_paymentPerPax = GetPAXReward(*aircraftModel, relationship, airlineFactor, typeFactor, slotFactor);
        contract->_paymentPerTakeOff = GetFlightReward(*aircraftModel, relationship, airlineFactor, typeFactor, slotFactor);
        // Comes last of the payments because it is built from the two just stored.
        contract->_paymentAtContractSigning =
            GetPaymentAtContractSigning(contract->GetTotalFlightCount(), *aircraftModel, contract->_paymentPerTakeOff, contract->_paymentPerPax,
                                        airline->RewardOnSignFactor(), config.GetContractTypeFactorOnSigningReward(contract->ContractIsRegular()));
    } else {
        engine::Debug::LogError("[Contracts] The airline " + airline->Id() + " has no aircraft model to fly: the offer pays nothing");
    }

    contract->_difficulty = 1;
    contract->_gameId = GenerateContractGameId(*airline, random);
    return contract;
}

// Weighted draw among the airline's unlocked models. When none is unlocked, a second draw picks a
// default model with equal chances; null is returned if there are no defaults either. The first
// number is used up in both cases.
AircraftModel* ContractInfo::GetContractAircraftModel(const Airline& airline, engine::RandomGenerator& random) {
    const float fraction = random.value();
    std::vector<const PAXAircraftModelProbability*> candidates;
    for (const auto& entry : airline.AircraftModelProbabilities())
        if (entry.Model() && AircraftModelExtensions::IsUnlocked(*entry.Model(), airline)) candidates.push_back(&entry);
    if (candidates.empty()) {
        const auto& defaults = airline.DefaultAircraftModels();
        if (defaults.empty()) return nullptr;
        return defaults[static_cast<size_t>(random.Range(0, static_cast<int32_t>(defaults.size())))];
    }
    // Locked models drop out, so the remaining weights are rescaled to add up to 1. With 0.5, 0.3
    // and 0.2 and the second locked, the total is 0.7 and the shares are about 0.71 and 0.29; a
    // fraction of 0.8 takes the third model.
    float total = 0.0f;
    for (const auto* candidate : candidates) total += candidate->Probability();
    float sum = 0.0f;
    for (const auto* candidate : candidates) {
        sum += candidate->Probability() / total;
        if (fraction <= sum) return candidate->Model();
    }
    // Float sums can end just below a fraction of 1: the last candidate then takes it, so an
    // offer always has a model.
    return candidates.back()->Model();
}

// Replaces the contract's objectives with a random selection in which entries marked as always
// selected come first. The count still limits those: with two of them and a count of 1, only one
// is used, whichever drew the lower key.
void ContractInfo::GenerateObjectives(const Airline& airline, const PlayerAirlineRow* airlineData, ContractInfo& contract,
                                      engine::RandomGenerator& random) {
    contract._objectives.clear();
    const int32_t rank = CurrentRank(airline);
    std::vector<const AirlineContractObjectiveParameters*> candidates;
    for (const auto& parameters : airline.AirlineContractObjectiveParameters())
        if (parameters.Objective() && parameters.RequiredRank() <= rank) candidates.push_back(&parameters);
    // Only these pairs are sorted; `candidates` keeps its order, so a sorted place leads to its
    // candidate through the stored index.
    std::vector<std::pair<float, size_t>> keys;
    for (size_t i = 0; i < candidates.size(); ++i) keys.emplace_back(random.value(), i);
    std::stable_sort(keys.begin(), keys.end(), [&candidates](const auto& a, const auto& b) {
        const bool alwaysA = candidates[a.second]->IsAlwaysSelected();
        const bool alwaysB = candidates[b.second]->IsAlwaysSelected();
        if (alwaysA != alwaysB) return alwaysA;
        return a.first < b.first;
    });
    // Drawn after the keys, whereas the prerequisites draw their count first; swapping the order
    // changes the offers of a seed.
    int32_t count = random.Range(airline.MinContractObjectives(), airline.MaxContractObjectives() + 1);
    count = std::min(count, static_cast<int32_t>(candidates.size()));
    const int32_t relationship = RelationshipOf(airlineData);
    for (int32_t i = 0; i < count; ++i) {
        const AirlineContractObjectiveParameters* candidate = candidates[keys[static_cast<size_t>(i)].second];
        contract._objectives.push_back(CreateObjective(*candidate->Objective(), candidate->GetVariable(relationship)));
    }
}

double ContractInfo::GetServiceChance(const Airline& airline, int32_t relationship, const std::string& serviceId,
                                      const ContractGenerationConfig& config) {
    const auto& entries = airline.AirlineServiceUnlockValues();
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&serviceId](const AirlineServiceUnlockValue& entry) { return entry.Service() && entry.Service()->Id() == serviceId; });
    if (found == entries.end() || relationship < found->MinRelationship()) return 0.0;
    return std::min(config.BaseServiceChance() + config.ServiceChanceIncreasePerRelationship() * (relationship - found->MinRelationship()), 1.0);
}

// The result is not limited to 0..1 here, so the methods that interpolate with it clamp it
// themselves.
float ContractInfo::GetRelationshipLerp(int32_t currentRelationship) { return RelationshipPosition(currentRelationship); }

// Moves from the minimum to the maximum with the relationship, then shifts by the delta. Limits 10
// and 30, halfway, with delta -3 give 10 + 10 - 3 = 17; at the top, a delta of 4 gives 34, cut
// back to 30.
int32_t ContractInfo::GetContractDuration(int32_t maxFlights, int32_t minFlights, int32_t currentRelationship, int32_t durationDelta) {
    const float t = std::clamp(GetRelationshipLerp(currentRelationship), 0.0f, 1.0f);
    float x = static_cast<float>(minFlights) + static_cast<float>(maxFlights - minFlights) * t + static_cast<float>(durationDelta);
    // std::clamp needs its lower bound not to exceed the upper one; the inner max ensures that,
    // and a maximum set below the minimum yields the minimum.
    x = std::clamp(x, static_cast<float>(minFlights), static_cast<float>(std::max(minFlights, maxFlights)));
    return RoundedInt(x);
}

// Interpolates the passenger reward, applies the factors and cuts to a tenth. In a range of 0 to
// 100, relationship 50 with rewards 2 to 4 gives 3.0; factors 1.1, 1 and 1.05 make 3.465, which is
// cut to 3.4.
double ContractInfo::GetPAXReward(const AircraftModel& aircraft, int32_t relationship, double airlineFactor, double flightTypeFactor,
                                  double slotTimeFactor) {
    const RelationshipBounds bounds = Bounds();
    const int32_t clamped = std::clamp(relationship, 0, std::max(bounds.max, 0));
    const int32_t span = bounds.max - bounds.min;
    // An empty relationship range counts the fraction as 0 (a division by it gives inf or NaN).
    const float fraction = span == 0 ? 0.0f : static_cast<float>(clamped) / static_cast<float>(span);
    const float perPax = aircraft.MinRewardPerPax() + (aircraft.MaxRewardPerPax() - aircraft.MinRewardPerPax()) * fraction;
    return Rounding::Truncate(static_cast<double>(perPax) * airlineFactor * flightTypeFactor * slotTimeFactor * 10.0) / 10.0;
}

int32_t ContractInfo::GetFlightReward(const AircraftModel& aircraft, int32_t relationship, double airlineFactor, double flightTypeFactor,
                                      double slotTimeFactor) {
    const RelationshipBounds bounds = Bounds();
    // Held in 64 bits so that the reward difference times the relationship does not overflow
    // before the division.
    const int64_t clamped = std::clamp(relationship, 0, std::max(bounds.max, 0));
    const int64_t span = static_cast<int64_t>(bounds.max) - bounds.min;
    // An empty relationship range counts the fraction as 0 (the integer division would fault).
    const int64_t base = aircraft.MinRewardPerTakeOff() +
                         (span == 0 ? 0 : (static_cast<int64_t>(aircraft.MaxRewardPerTakeOff() - aircraft.MinRewardPerTakeOff()) * clamped) / span);
    return Hundreds(Rounding::Round(static_cast<double>(base) * airlineFactor * flightTypeFactor * slotTimeFactor / 100.0));
}

// A share of the contract's income with all seats filled, rounded to the nearest hundred. A
// take-off payment of 1800 plus 150 seats at 3.4 is 2310 per flight; ten flights with a factor of
// 0.25 give 5775, paid as 5800.
int32_t ContractInfo::GetPaymentAtContractSigning(int32_t flightCount, const AircraftModel& aircraft, int32_t paymentPerTakeoff, double paymentPerPax,
                                                  double airlineFactor, double flightTypeFactor) {
    const double raw = (paymentPerTakeoff + aircraft.Pax() * paymentPerPax) * flightCount * airlineFactor * flightTypeFactor;
    return Hundreds(Rounding::Round(raw / 100.0));
}

// The refuelled share of the tank moves between two configured factors. Capacity 200 with factors
// 0.2 and 0.8, halfway, gives 100 units; at 3 per drop and a price factor of 1.5 that is 450.
int32_t ContractInfo::GetFuelPricePerFlight(const AircraftModel& aircraft, int32_t relationship, const ContractGenerationConfig& config) {
    const float t = std::clamp(GetRelationshipLerp(relationship), 0.0f, 1.0f);
    const float low = static_cast<float>(aircraft.FuelCapacity() * config.GetAircraftMinimumRefuelFactor(aircraft));
    const float high = static_cast<float>(aircraft.FuelCapacity() * config.GetAircraftMaximumRefuelFactor(aircraft));
    // Units are rounded before pricing, so a flight is charged for whole units.
    const int32_t units = RoundedInt(low + (high - low) * t);
    const float price = static_cast<float>(static_cast<int64_t>(FuelService::FuelPricePerDrop()) * units) * static_cast<float>(config.RefuelPriceFactor());
    return RoundedInt(price);
}

// Meals per seat move between two configured factors, and only the final price is rounded. Factors
// 0.5 and 0.9, halfway, give 0.7; with 150 seats and a meal price of 4 that is 420.
int32_t ContractInfo::GetCateringPricePerFlight(const AircraftModel& aircraft, int32_t relationship, const ContractGenerationConfig& config) {
    const float t = std::clamp(GetRelationshipLerp(relationship), 0.0f, 1.0f);
    const float minimum = static_cast<float>(config.MinCateringCountFactor());
    const float maximum = static_cast<float>(config.MaxCateringCountFactor());
    const float price = (minimum + (maximum - minimum) * t) * static_cast<float>(aircraft.Pax()) * static_cast<float>(config.MealSellPrice());
    return RoundedInt(price);
}

// Depends on the aircraft type alone, so the total profit can count it even without a
// configuration.
int32_t ContractInfo::GetInspectionPricePerFlight(const AircraftModel& aircraft) {
    const PAXAircraftType* type = aircraft.AircraftType();
    return type ? type->InspectionPrice() : 0;
}

// Leaves out the signing payment and prices only three services. With 1800 per take-off, 150 seats
// at 3.4 and catering at 420, a flight brings 2730; seven flights make 19110, shown as 19100.
int32_t ContractInfo::GetTotalProfitRounded() const {
    double services = 0.0;
    const auto has = [this](const char* id) {
        return std::find(NecessaryServicesIds().begin(), NecessaryServicesIds().end(), id) != NecessaryServicesIds().end();
    };
    const ContractGenerationConfig* config = ContractGeneration::Config();
    const int32_t relationship = _airline ? PlayerAirlinesData::GetAirlineRelationship(_airline) : 0;
    if (_aircraftModel) {
        // Assigns where the next two lines add, so catering has to stay first or it would
        // overwrite the other prices.
        if (config && has("catering")) services = GetCateringPricePerFlight(*_aircraftModel, relationship, *config);
        if (config && has("fuel")) services += GetFuelPricePerFlight(*_aircraftModel, relationship, *config);
        if (has("inspection")) services += GetInspectionPricePerFlight(*_aircraftModel);
    }
    const int32_t seats = _aircraftModel ? _aircraftModel->Pax() : 0;
    const double total = (_paymentPerTakeOff + _paymentPerPax * seats + services) * GetTotalFlightCount();
    return Hundreds(Rounding::Truncate(total / 100.0));
}

}  // namespace airport
