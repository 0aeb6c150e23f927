#pragma once
// At which rank of its airline's pass a buildable, its blueprint or a skin unlocks, and whether
// the player has reached it. Items of no airline are never pass-locked.
#include <cstdint>
#include <optional>

namespace airport {

class BuildableConfiguration;
class BuildableSkin;

class AirlinePassUtils {
public:
    // 0 when the skin has no airline; else the rank of its reward in the airline's pass (0 when
    // the pass has none).
    static std::optional<int32_t> GetUnlockRank(const BuildableSkin& skin);
    // None when the buildable has no airline or no blueprint, or when the airline's pass does not
    // reward its blueprint; else that reward's rank.
    static std::optional<int32_t> GetBlueprintUnlockRank(const BuildableConfiguration& buildable);
    // None when the buildable has no airline; else the rank of its reward in the airline's pass
    // (0 when the pass has none).
    static std::optional<int32_t> GetUnlockRank(const BuildableConfiguration& buildable);
    // True with no airline; false while the airline is locked; true when the buildable needs a
    // blueprint (the blueprint gates it instead); else whether the player's pass rank with the
    // airline reaches the buildable's rank.
    static bool HasReachedUnlockRank(const BuildableConfiguration& buildable);
};

}  // namespace airport
