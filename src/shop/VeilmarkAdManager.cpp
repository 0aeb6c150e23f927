#include "shop/VeilmarkAdManager.h"

#include "engine/PlayerPrefs.h"
#include "foundation/VeilmarkPlayerPrefs.h"
#include "foundation/AdOrigin.h"

namespace airport {

void VeilmarkAdManager::ClearPlayerPrefs() {
    using engine::PlayerPrefs;
    PlayerPrefs::DeleteKey(VeilmarkPlayerPrefs::FuelAdCurrentCountKey);
    PlayerPrefs::DeleteKey(VeilmarkPlayerPrefs::FuelAdNextRefreshKey);
    PlayerPrefs::DeleteKey(VeilmarkPlayerPrefs::BuildableAdCurrentCountKey);
    PlayerPrefs::DeleteKey(VeilmarkPlayerPrefs::BuildableAdNextRefreshKey);
    for (const auto& [name, origin] : Tinkerholt::Extensions::EnumNames<AdOrigin>::Members()) {
        PlayerPrefs::DeleteKey(VeilmarkPlayerPrefs::GetAdPlayedCountPrefKey(origin));
        PlayerPrefs::DeleteKey(VeilmarkPlayerPrefs::GetAdRefreshTimePrefKey(origin));
    }
}

}  // namespace airport
