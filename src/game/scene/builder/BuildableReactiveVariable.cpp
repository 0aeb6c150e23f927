/*
 * Loads the variable from its JSON asset: the flag is optional and keeps its value when absent,
 * while a non-object, or an initial value field of whatever content, even null, throws
 * std::invalid_argument.
 */
#include "game/scene/builder/BuildableReactiveVariable.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "game/data/tinkerholt/AssetValue.h"

namespace Tinkerholt {

template <>
void ReactiveVariable<airport::Buildable*>::FromJson(const nlohmann::json& data) {
    if (!data.is_object()) throw std::invalid_argument("a reactive variable asset must be a JSON object");
    if (auto it = data.find(kUseInitialValueField); it != data.end()) _useInitialValue = detail::ReadAssetValue<bool>(*it, kUseInitialValueField);
    if (data.contains(kInitialValueField)) throw std::invalid_argument("a buildable reactive variable has no initial value");
}

}  // namespace Tinkerholt
