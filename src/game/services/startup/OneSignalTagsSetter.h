#pragma once
// Once the game is ready, keeps the player's tags on the push-notification service up to date:
// "PlayerId" (the backend id, never empty), "PlayerLevel", "GlobalSatisfaction", and one tag
// "Playfab_" + id for each backend segment of the player, reconciled once a run with what the
// device carries (stale segment tags deleted, missing ones added with the value 1). A failed
// service call ends the reconciliation at that step, without retry.
#include <string>
#include <vector>

#include "game/data/core/GameReadyComponent.h"
#include "rx/CompositeDisposable.h"

namespace airport {

class OneSignalTagsSetter : public GameReadyComponent {
public:
    static constexpr const char* PlayfabPrepend = "Playfab_";
    static void SetTag(const std::string& tagTitle, const std::string& tagValue);
    static void ResetPlayfabTags(const std::vector<std::string>& playfabSegments);

protected:
    void OnGameReady() override;
    void OnDestroy() override;

private:
    rx::CompositeDisposable tied_;
};

// The shared log channels of the maker's log builder.
struct VeilmarkLogs {
    static const char* const kCdnUploadResult;
    static const char* const kCdnUploadVerbose;
    static const char* const kWordOfTheDay;
};

}  // namespace airport
