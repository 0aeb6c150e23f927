/*
 * Compiles ReactiveVariable's members for five value types and registers the asset classes built
 * on them during static initialisation.
 */
#include "game/data/tinkerholt/ReactiveVariable.h"

#include "engine/Resources.h"
#include "game/data/tinkerholt/ReactiveVariableJson.h"

namespace Tinkerholt {

// The header declares these instantiations extern, so other code that relies on them links against
// the ones here; FromJson's body comes from ReactiveVariableJson.h.
template class ReactiveVariable<bool>;
template class ReactiveVariable<float>;
template class ReactiveVariable<int>;
template class ReactiveVariable<std::int64_t>;
template class ReactiveVariable<std::string>;

namespace {
// Each string equals its class's TypeName().
const airport::engine::AssetTypeRegistration<BooleanReactiveVariable> kBoolean("BooleanReactiveVariable");
const airport::engine::AssetTypeRegistration<FloatReactiveVariable> kFloat("FloatReactiveVariable");
const airport::engine::AssetTypeRegistration<IntReactiveVariable> kInt("IntReactiveVariable");
const airport::engine::AssetTypeRegistration<LongReactiveVariable> kLong("LongReactiveVariable");
const airport::engine::AssetTypeRegistration<StringReactiveVariable> kString("StringReactiveVariable");
}  // namespace

}  // namespace Tinkerholt
