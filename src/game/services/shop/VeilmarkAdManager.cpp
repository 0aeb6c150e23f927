#include "game/services/shop/VeilmarkAdManager.h"

#include "game/data/core/VeilmarkPlayerPrefs.h"

namespace airport {

void VeilmarkAdManager::ClearPlayerPrefs() { VeilmarkPlayerPrefs::DeleteAdPlayerPrefs(); }

}  // namespace airport
