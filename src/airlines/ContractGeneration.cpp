#include "airlines/ContractGeneration.h"

#include "base/RuntimeRegistry.h"

namespace airport {
namespace {

const ContractGenerationConfig*& Held() {
    static const ContractGenerationConfig* config = nullptr;
    return config;
}
const RuntimeReset kReset("airlines.ContractGeneration", [] { Held() = nullptr; });

}  // namespace

const ContractGenerationConfig* ContractGeneration::Config() { return Held(); }
void ContractGeneration::SetConfig(const ContractGenerationConfig* config) { Held() = config; }

}  // namespace airport
