#pragma once
// ReactiveVariable<T>::FromJson, for the .cpp that instantiates a ReactiveVariable of its own T
// (the game's reactive variables of configuration references read their ids differently and
// override FromJson instead).
#include <nlohmann/json.hpp>

#include "game/data/tinkerholt/AssetValue.h"
#include "game/data/tinkerholt/ReactiveVariable.h"

namespace Tinkerholt {

template <class T>
void ReactiveVariable<T>::FromJson(const nlohmann::json& data) {
    if (!data.is_object()) throw std::invalid_argument("a reactive variable asset must be a JSON object");
    if (auto it = data.find(kUseInitialValueField); it != data.end())
        _useInitialValue = detail::ReadAssetValue<bool>(*it, kUseInitialValueField);
    if (auto it = data.find(kInitialValueField); it != data.end())
        _initialValue = detail::ReadAssetValue<T>(*it, kInitialValueField);
}

}  // namespace Tinkerholt
