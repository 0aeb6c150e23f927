#include "game/data/tinkerholt/Variable.h"

#include <nlohmann/json.hpp>

#include "engine/Resources.h"
#include "game/data/tinkerholt/AssetValue.h"

namespace Tinkerholt::Variables {

template <class T>
void Variable<T>::FromJson(const nlohmann::json& data) {
    if (!data.is_object()) throw std::invalid_argument("a variable asset must be a JSON object");
    if (auto it = data.find(kJsonValueField); it != data.end())
        _value = Tinkerholt::detail::ReadAssetValue<T>(*it, kJsonValueField);
}

template class Variable<std::string>;
template class Variable<bool>;

namespace {
const airport::engine::AssetTypeRegistration<StringVariable> kString("StringVariable");
// The game has a BoolVariable of its own; this one is registered under its full name.
const airport::engine::AssetTypeRegistration<BoolVariable> kBool("Tinkerholt.Variables.BoolVariable");
}  // namespace

}  // namespace Tinkerholt::Variables
