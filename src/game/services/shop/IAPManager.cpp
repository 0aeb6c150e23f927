#include "game/services/shop/IAPManager.h"

#include "game/data/core/GameInitializationStatus.h"

namespace airport {

// The flag itself is one of the game's readiness flags.
const rx::IReadOnlyReactiveProperty<bool>& IAPManager::IsInitialized() { return GameInitializationStatus::IAPInitialized(); }

}  // namespace airport
