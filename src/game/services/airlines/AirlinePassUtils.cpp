/*
 * Looks up pass ranks by building a short-lived retriever for the item's airline, and combines
 * them with the airline's lock state to gate buildables.
 */
#include "game/services/airlines/AirlinePassUtils.h"

#include "game/services/airlines/AirlineExtensions.h"
#include "game/data/config/Blueprint.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableSkin.h"
#include "game/services/liveops/AirlinePassDataRetriever.h"

namespace airport {

std::optional<int32_t> AirlinePassUtils::GetUnlockRank(const BuildableSkin& skin) {
    // A skin without an airline gets rank 0, while a buildable without one gets no rank, so
    // callers must treat the two results differently.
    if (!skin.Airline()) return 0;
    return AirlinePassDataRetriever(*skin.Airline()).GetUnlockRank(skin);
}

std::optional<int32_t> AirlinePassUtils::GetBlueprintUnlockRank(const BuildableConfiguration& buildable) {
    if (!buildable.Airline() || !buildable.Blueprint()) return std::nullopt;
    return AirlinePassDataRetriever(*buildable.Airline()).GetUnlockRank(*buildable.Blueprint());
}

std::optional<int32_t> AirlinePassUtils::GetUnlockRank(const BuildableConfiguration& buildable) {
    if (!buildable.Airline()) return std::nullopt;
    return AirlinePassDataRetriever(*buildable.Airline()).GetUnlockRank(buildable);
}

bool AirlinePassUtils::HasReachedUnlockRank(const BuildableConfiguration& buildable) {
    const Airline* airline = buildable.Airline();
    if (!airline) return true;
    if (!AirlineExtensions::IsUnlocked(airline)) return false;
    // This comes after the lock check, so a buildable that needs a blueprint still fails while its
    // airline is locked.
    if (buildable.NeedsBlueprint()) return true;
    return AirlinePassDataRetriever(*airline).HasReachedRank(GetUnlockRank(buildable).value_or(0));
}

}  // namespace airport
