#pragma once
// The in-app purchase package, as far as the foundation needs it: its initialised flag. The store
// initialisation itself (Init, pending transactions, configuration) comes with the shop; until
// then the package is never initialised and the flag stays false.
#include "rx/IReadOnlyReactiveProperty.h"

namespace airport {

class IAPManager {
public:
    // True once the store is initialised.
    static const rx::IReadOnlyReactiveProperty<bool>& IsInitialized();
};

}  // namespace airport
