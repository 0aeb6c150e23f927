#include "game/data/core/FTUEPlayerPref.h"

#include "engine/PlayerPrefs.h"

namespace airport {

void FTUEPlayerPref::ResetCurrentFunnelPlayerPrefs() {
    engine::PlayerPrefs::DeleteKey(CurrentFunnelKey);
    engine::PlayerPrefs::DeleteKey(CurrentBlockKey);
}

}  // namespace airport
