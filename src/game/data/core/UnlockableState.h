/*
 * Carries a yes or no answer together with an optional reason for a no.
 */
#pragma once
// Whether a worksite can be unlocked and, when not, why (the builder asks).
#include <optional>
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

enum class WorksiteUnavailableReason { LevelTooLow = 0, PrerequisiteWorksiteStillExists = 1, IsExteriorWorksite = 2 };

class UnlockableState {
public:
    // Explicit, so a plain bool never turns into a state unnoticed. Passing false here leaves the
    // reason empty.
    explicit UnlockableState(bool unlockableValue) : unlockable(unlockableValue) {}
    // The two values are stored as given; keeping a reason to the locked case is up to the caller.
    UnlockableState(bool unlockableValue, WorksiteUnavailableReason reasonValue)
        : unlockable(unlockableValue), reason(reasonValue) {}
    // Unlockable, with no reason.
    static UnlockableState Unlockable() { return UnlockableState(true); }

    bool unlockable = false;
    // May be empty even when unlockable is false, so test it before reading.
    std::optional<WorksiteUnavailableReason> reason;
};

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::WorksiteUnavailableReason> {
    using E = airport::WorksiteUnavailableReason;
    static constexpr std::pair<std::string_view, E> kMembers[] = {{"LevelTooLow", E::LevelTooLow},
                                                                  {"PrerequisiteWorksiteStillExists", E::PrerequisiteWorksiteStillExists},
                                                                  {"IsExteriorWorksite", E::IsExteriorWorksite}};
};
