/*
 * Holds one process-wide pointer to the contract settings and picks an aircraft's refuel factor
 * bounds by haul type. The pointer is borrowed: whoever calls SetConfig must keep the object alive
 * while it is set. It starts null and a runtime reset makes it null again, so readers of Config()
 * have to check it.
 */
#include "airlines/ContractGeneration.h"

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "foundation/config/AircraftModel.h"
#include "foundation/config/PAXAircraftType.h"

namespace airport {
namespace {

const ContractGenerationConfig*& Held() {
    static const ContractGenerationConfig* config = nullptr;
    return config;
}
const RuntimeReset kReset("airlines.ContractGeneration", [] { Held() = nullptr; });

double ByHaulType(const AircraftModel& aircraft, double shortHaul, double mediumHaul, double longHaul) {
    const PAXAircraftType* type = aircraft.AircraftType();
    // An aircraft without a type counts as GeneralAviation, which has no case here, so it logs the
    // error and gets 0.0 like an unlisted haul type.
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

const ContractGenerationConfig* ContractGeneration::Config() { return Held(); }
void ContractGeneration::SetConfig(const ContractGenerationConfig* config) { Held() = config; }

}  // namespace airport
