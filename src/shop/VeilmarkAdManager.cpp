/*
 * Clears the ad preferences by passing the request to VeilmarkPlayerPrefs.
 */
#include "shop/VeilmarkAdManager.h"

#include "foundation/VeilmarkPlayerPrefs.h"

namespace airport {

void VeilmarkAdManager::ClearPlayerPrefs() { VeilmarkPlayerPrefs::DeleteAdPlayerPrefs(); }

}  // namespace airport
