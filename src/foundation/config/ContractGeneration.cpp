/*
 * Loads the refuel, meal and catering settings and picks a model's lowest or highest refuel factor
 * by its haul type. Read fills the fields and reports a minimum above its maximum. Both refuel
 * getters go through one shared switch, so they treat a missing or unsupported haul type alike. A
 * single shared pointer, set through SetConfig and returned by Config, says which settings are in
 * force.
 */
#include "foundation/config/ContractGeneration.h"

#include <string>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "foundation/config/ConfigReader.h"
#include "foundation/config/AircraftModel.h"
#include "foundation/config/PAXAircraftType.h"

namespace airport {
namespace {

// The static sits inside the function so that it is initialised on the first call, whichever
// file's static initialisers run first. The pointer does not own the settings, which must outlive
// its use.
const ContractGenerationConfig*& Held() {
    static const ContractGenerationConfig* config = nullptr;
    return config;
}
const RuntimeReset kReset("airlines.ContractGeneration", [] { Held() = nullptr; });

double ByHaulType(const AircraftModel& aircraft, double shortHaul, double mediumHaul, double longHaul) {
    // A model without an aircraft type counts as GeneralAviation, which has no case below, so it
    // is logged and gives 0. Given 0.2, 0.4 and 0.6, a medium-haul model gets 0.4.
    const PAXAircraftType* type = aircraft.AircraftType();
    switch (type ? type->GetHaulType() : HaulType::GeneralAviation) {
        case HaulType::ShortHaul: return shortHaul;
        case HaulType::MediumHaul: return mediumHaul;
        case HaulType::LongHaul: return longHaul;
        default: break;
    }
    engine::Debug::LogError(ContractGenerationConfig::kHaulTypeNotFound);
    return 0.0;
}

}  // namespace

double ContractGenerationConfig::GetAircraftMinimumRefuelFactor(const AircraftModel& aircraft) const {
    return ByHaulType(aircraft, _shortHaulMinimumRefuelFactor, _mediumHaulMinimumRefuelFactor, _longHaulMinimumRefuelFactor);
}

double ContractGenerationConfig::GetAircraftMaximumRefuelFactor(const AircraftModel& aircraft) const {
    return ByHaulType(aircraft, _shortHaulMaximumRefuelFactor, _mediumHaulMaximumRefuelFactor, _longHaulMaximumRefuelFactor);
}

void ContractGenerationConfig::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _mealSellPrice = reader.Int("mealSellPrice", Bound::NonNegative);
    _mealBuyPrice = reader.Int("mealBuyPrice", Bound::NonNegative);
    _refuelPriceFactor = reader.Double("refuelPriceFactor", Bound::NonNegative);
    const auto range = [&reader](const char* minimumKey, const char* maximumKey, double& minimum, double& maximum) {
        minimum = reader.Double(minimumKey, Bound::Fraction);
        maximum = reader.Double(maximumKey, Bound::Fraction);
        // Equal bounds pass: 0.5 and 0.5 is accepted, while 0.7 and 0.4 is reported under the
        // minimum's key.
        if (minimum > maximum) reader.Fail(minimumKey, std::string("is above ") + maximumKey);
    };
    range("shortHaulMinimumRefuelFactor", "shortHaulMaximumRefuelFactor", _shortHaulMinimumRefuelFactor, _shortHaulMaximumRefuelFactor);
    range("mediumHaulMinimumRefuelFactor", "mediumHaulMaximumRefuelFactor", _mediumHaulMinimumRefuelFactor, _mediumHaulMaximumRefuelFactor);
    range("longHaulMinimumRefuelFactor", "longHaulMaximumRefuelFactor", _longHaulMinimumRefuelFactor, _longHaulMaximumRefuelFactor);
    // Not limited to a share, unlike the refuel factors: 1.5 meals per passenger is accepted.
    _minimumCateringFactor = reader.Double("minimumCateringFactor", Bound::NonNegative);
    _maximumCateringFactor = reader.Double("maximumCateringFactor", Bound::NonNegative);
    if (_minimumCateringFactor > _maximumCateringFactor)
        reader.Fail("minimumCateringFactor", "is above maximumCateringFactor");
}

const ContractGenerationConfig* ContractGeneration::Config() { return Held(); }
void ContractGeneration::SetConfig(const ContractGenerationConfig* config) { Held() = config; }

}  // namespace airport
