/*
 * Holds the player's segment list as an observable value and answers whether that player falls
 * within an offer's included and excluded segments. Refresh replaces the whole list, and Ids()
 * gives the plain ids that the static filter takes as its first argument.
 */
#include "game/services/backend/PlayerSegments.h"

#include <algorithm>
#include <memory>

#include "base/RuntimeRegistry.h"

namespace airport {
namespace {

std::unique_ptr<PlayerSegments>& AssetRef() {
    static std::unique_ptr<PlayerSegments> asset;
    return asset;
}
// The reset destroys the asset, so a reference obtained from Asset() must not be kept across it;
// the next Asset() call makes an empty one.
const RuntimeReset kReset("services.PlayerSegments", [] { AssetRef().reset(); });

}  // namespace

PlayerSegments& PlayerSegments::Asset() {
    if (!AssetRef()) AssetRef() = std::make_unique<PlayerSegments>();
    return *AssetRef();
}

void PlayerSegments::Refresh(const std::vector<platform::BackendSegment>& segmentResults) {
    std::vector<PlayerSegment> list;
    for (const auto& segment : segmentResults) list.push_back({segment.name, segment.id});
    // An empty result still sets a list, which observers can tell from the absent one before the
    // first load; Ids() returns an empty vector for both.
    _list.SetValue(std::move(list));
}

std::vector<std::string> PlayerSegments::Ids() const {
    std::vector<std::string> ids;
    if (_list.Value())
        for (const PlayerSegment& segment : *_list.Value()) ids.push_back(segment.Id);
    return ids;
}

bool PlayerSegments::SegmentIntersects(const std::vector<std::string>& list1, const std::vector<std::string>& list2) {
    return std::any_of(list1.begin(), list1.end(), [&list2](const std::string& id) { return std::find(list2.begin(), list2.end(), id) != list2.end(); });
}

bool PlayerSegments::IsPlayerInSegmentation(const std::vector<std::string>& playerSegments, const std::vector<std::string>& excludedSegmentIds,
                                            const std::vector<std::string>& includedSegmentIds) {
    // Exclusion wins: a player in {a, b} with b excluded and a included gets false.
    if (SegmentIntersects(playerSegments, excludedSegmentIds)) return false;
    if (includedSegmentIds.empty()) return true;
    return SegmentIntersects(playerSegments, includedSegmentIds);
}

}  // namespace airport
