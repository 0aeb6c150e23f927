#pragma once
// A shared reactive buildable: the builder window and its cards hold one as the catalogue model
// last chosen on a card. Its asset form reads "useInitialValue" only (a buildable has no JSON
// value; the initial value is none).
#include <nlohmann/json_fwd.hpp>

#include "game/data/tinkerholt/ReactiveVariable.h"

namespace airport {
class Buildable;
}

namespace Tinkerholt {
template <>
void ReactiveVariable<airport::Buildable*>::FromJson(const nlohmann::json& data);
}  // namespace Tinkerholt

namespace airport {

class BuildableReactiveVariable : public Tinkerholt::ReactiveVariable<Buildable*> {
public:
    std::string TypeName() const override { return "BuildableReactiveVariable"; }
};

}  // namespace airport
