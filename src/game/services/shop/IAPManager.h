#pragma once
// The in-app purchase package, as far as the foundation needs it: its initialised flag. The store
// initialisation (Init, pending transactions, configuration) is missing; until the shop's start-up
// runs it, the package is never initialised and the flag stays false.
#include "rx/IReadOnlyReactiveProperty.h"

namespace airport {

class IAPManager {
public:
    // True once the store is initialised.
    static const rx::IReadOnlyReactiveProperty<bool>& IsInitialized();
};

}  // namespace airport
