#include "game/data/config/FinancialOperationConfig.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void FinancialOperationConfig::Read(ConfigReader& reader, std::string_view key, Bound valueBound) {
    ConfigReader operation = reader.Child(key);
    ReadEntry(operation, valueBound);
}

void FinancialOperationConfig::ReadEntry(ConfigReader& operation, Bound valueBound) {
    _id = operation.Enum<FinancialOperationId>("id");
    // Then the currency and amount, which also refuses any field nothing read.
    ReadObject(operation, valueBound);
}

}  // namespace airport
