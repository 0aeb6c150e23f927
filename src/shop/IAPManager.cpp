#include "shop/IAPManager.h"

#include "base/RuntimeRegistry.h"
#include "rx/ReactiveProperty.h"

namespace airport {
namespace {

rx::ReactiveProperty<bool>& Initialized() {
    static rx::ReactiveProperty<bool> initialized(false);
    return initialized;
}
const RuntimeReset kReset("shop.IAPManager", [] { Initialized() = rx::ReactiveProperty<bool>(false); });

}  // namespace

const rx::IReadOnlyReactiveProperty<bool>& IAPManager::IsInitialized() { return Initialized(); }

}  // namespace airport
