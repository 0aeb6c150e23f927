#include "game/services/shop/VeilmarkAdManager.h"

#include "base/RuntimeRegistry.h"
#include "game/data/core/VeilmarkPlayerPrefs.h"

namespace airport {

void VeilmarkAdManager::ClearPlayerPrefs() { VeilmarkPlayerPrefs::DeleteAdPlayerPrefs(); }

namespace {
rx::ReactiveProperty<bool>& AdPlayingFlag() {
    static rx::ReactiveProperty<bool> flag(false);
    return flag;
}
const RuntimeReset kAdPlayingReset("shop.VeilmarkAdManager.AdPlaying", [] { AdPlayingFlag().SetValue(false); });
}  // namespace

rx::ReactiveProperty<bool>& VeilmarkAdManager::AdPlaying() { return AdPlayingFlag(); }

}  // namespace airport
