#include "shop/IAPManager.h"

#include "foundation/GameInitializationStatus.h"

namespace airport {

// The flag itself is one of the game's readiness flags.
const rx::IReadOnlyReactiveProperty<bool>& IAPManager::IsInitialized() { return GameInitializationStatus::IAPInitialized(); }

}  // namespace airport
