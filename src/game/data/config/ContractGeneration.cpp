/*
 * Reads and range-checks the contract-generation settings, answers lookups by haul type and time
 * slot, and holds the pointer to the published settings. Read fills the fields that the lookups
 * return, so a lookup made before it sees their zero defaults. A lookup by aircraft first finds
 * the haul type of the model's aircraft type, then takes the same path as a direct haul-type
 * lookup. Config and SetConfig work on one shared pointer, which a registered reset puts back to
 * null.
 */
#include "game/data/config/ContractGeneration.h"

#include <string>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/PAXAircraftType.h"

namespace airport {
namespace {

// Returns a reference to the pointer itself, so SetConfig and the reset can assign through it. As
// a function-local static it is ready on first use, whatever order the statics of other source
// files are initialised in.
const ContractGenerationConfig*& Held() {
    static const ContractGenerationConfig* config = nullptr;
    return config;
}
// Only the pointer is dropped here; the settings object is not deleted.
const RuntimeReset kReset("airlines.ContractGeneration", [] { Held() = nullptr; });

// The three values must be passed in the order short, medium, long: they share one type, so the
// compiler accepts swapped arguments.
double ByHaulType(HaulType haulType, double shortHaul, double mediumHaul, double longHaul) {
    switch (haulType) {
        case HaulType::ShortHaul: return shortHaul;
        case HaulType::MediumHaul: return mediumHaul;
        case HaulType::LongHaul: return longHaul;
        default: break;
    }
    // Reached by GeneralAviation and by any value without a case above.
    engine::Debug::LogError(ContractGenerationConfig::kHaulTypeNotFound);
    return 0.0;
}

// A model without an aircraft type counts as GeneralAviation, which ByHaulType has no case for, so
// it ends in the logged 0 instead of a null dereference.
HaulType HaulOf(const AircraftModel& aircraft) {
    const PAXAircraftType* type = aircraft.AircraftType();
    return type ? type->GetHaulType() : HaulType::GeneralAviation;
}

}  // namespace

// ALL is a slot with a factor of its own, not a sum or an average of the other four.
double ContractGenerationConfig::GetSlotTimeFactorOnTakeoffAndPax(airport::SlotTime slotTime) const {
    switch (slotTime) {
        case airport::SlotTime::EAM: return _eamFactorOnTakeoffAndPax;
        case airport::SlotTime::AM: return _amFactorOnTakeoffAndPax;
        case airport::SlotTime::AN: return _anFactorOnTakeoffAndPax;
        case airport::SlotTime::PM: return _pmFactorOnTakeoffAndPax;
        case airport::SlotTime::ALL: return _allFactorOnTakeoffAndPax;
        default: break;
    }
    engine::Debug::LogError(kSlotTimeNotFound);
    return 0.0;
}

double ContractGenerationConfig::GetMinimumRefuelFactorForHaulType(HaulType haulType) const {
    return ByHaulType(haulType, _shortHaulMinimumRefuelFactor, _mediumHaulMinimumRefuelFactor, _longHaulMinimumRefuelFactor);
}

double ContractGenerationConfig::GetMaximumRefuelFactorForHaulType(HaulType haulType) const {
    return ByHaulType(haulType, _shortHaulMaximumRefuelFactor, _mediumHaulMaximumRefuelFactor, _longHaulMaximumRefuelFactor);
}

double ContractGenerationConfig::GetAircraftMinimumRefuelFactor(const AircraftModel& aircraft) const {
    return GetMinimumRefuelFactorForHaulType(HaulOf(aircraft));
}

double ContractGenerationConfig::GetAircraftMaximumRefuelFactor(const AircraftModel& aircraft) const {
    return GetMaximumRefuelFactorForHaulType(HaulOf(aircraft));
}

void ContractGenerationConfig::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _mealSellPrice = reader.Int("mealSellPrice", Bound::NonNegative);
    _mealBuyPrice = reader.Int("mealBuyPrice", Bound::NonNegative);
    _refuelPriceFactor = reader.Double("refuelPriceFactor", Bound::NonNegative);
    // Both fields are assigned before the check, and a failure is reported under the minimum's
    // key. Equal values pass: 0.5 and 0.5 is accepted, 0.6 and 0.4 is not.
    const auto range = [&reader](const char* minimumKey, const char* maximumKey, double& minimum, double& maximum) {
        minimum = reader.Double(minimumKey, Bound::Fraction);
        maximum = reader.Double(maximumKey, Bound::Fraction);
        if (minimum > maximum) reader.Fail(minimumKey, std::string("is above ") + maximumKey);
    };
    range("shortHaulMinimumRefuelFactor", "shortHaulMaximumRefuelFactor", _shortHaulMinimumRefuelFactor, _shortHaulMaximumRefuelFactor);
    range("mediumHaulMinimumRefuelFactor", "mediumHaulMaximumRefuelFactor", _mediumHaulMinimumRefuelFactor, _mediumHaulMaximumRefuelFactor);
    range("longHaulMinimumRefuelFactor", "longHaulMaximumRefuelFactor", _longHaulMinimumRefuelFactor, _longHaulMaximumRefuelFactor);
    // Meals per passenger may exceed 1, so this pair is bounded only from below and cannot go
    // through the range helper, which demands fractions.
    _minimumCateringFactor = reader.Double("minimumCateringFactor", Bound::NonNegative);
    _maximumCateringFactor = reader.Double("maximumCateringFactor", Bound::NonNegative);
    if (_minimumCateringFactor > _maximumCateringFactor)
        reader.Fail("minimumCateringFactor", "is above maximumCateringFactor");
    _contractGenerationTimerInMinutes = reader.Float("contractGenerationTimerInMinutes", Bound::Positive);
    // The limit works out as 100 * 365.25 * 24 * 60 = 52,596,000 minutes; exactly that much is
    // still accepted.
    if (_contractGenerationTimerInMinutes > kLongestContractTimerInMinutes)
        reader.Fail("contractGenerationTimerInMinutes", "is longer than a hundred years");
    _contractsToGenerateOnGameStart = reader.Int("contractsToGenerateOnGameStart", Bound::NonNegative);
    _contractsToGenerate = reader.Int("contractsToGenerate", Bound::NonNegative);
    _contractsToGenerateOnAirlineUnlock = reader.Int("contractsToGenerateOnAirlineUnlock", Bound::NonNegative);
    _contractsToGenerateOnAircraftUnlock = reader.Int("contractsToGenerateOnAircraftUnlock", Bound::NonNegative);
    _regularFactorOnTakeoffAndPax = reader.Double("regularFactorOnTakeoffAndPax", Bound::NonNegative);
    _regularFactorOnSigningReward = reader.Double("regularFactorOnSigningReward", Bound::NonNegative);
    _charterFactorOnTakeoffAndPax = reader.Double("charterFactorOnTakeoffAndPax", Bound::NonNegative);
    _charterFactorOnSigningReward = reader.Double("charterFactorOnSigningReward", Bound::NonNegative);
    _eamFactorOnTakeoffAndPax = reader.Double("eamFactorOnTakeoffAndPax", Bound::NonNegative);
    _amFactorOnTakeoffAndPax = reader.Double("amFactorOnTakeoffAndPax", Bound::NonNegative);
    _anFactorOnTakeoffAndPax = reader.Double("anFactorOnTakeoffAndPax", Bound::NonNegative);
    _pmFactorOnTakeoffAndPax = reader.Double("pmFactorOnTakeoffAndPax", Bound::NonNegative);
    _allFactorOnTakeoffAndPax = reader.Double("allFactorOnTakeoffAndPax", Bound::NonNegative);
    // Only this starting chance is held to 0..1. The increase read next has no upper bound, so
    // adding steps to the base can pass 1: 0.8 plus three steps of 0.1 makes 1.1.
    _baseServiceChance = reader.Double("baseServiceChance", Bound::Fraction);
    _serviceChanceIncreasePerRelationship = reader.Double("serviceChanceIncreasePerRelationship", Bound::NonNegative);
}

const ContractGenerationConfig* ContractGeneration::Config() { return Held(); }
// Keeps the address without copying or owning the settings, so the object must stay alive while it
// is published; passing null withdraws it.
void ContractGeneration::SetConfig(const ContractGenerationConfig* config) { Held() = config; }

}  // namespace airport
