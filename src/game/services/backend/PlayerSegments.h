#pragma once
// The player's backend segments (the groups the backend's rules put the player in), shared by the
// backend client, the segment loader, the store and the news: absent until the first load
// succeeds, then the latest loaded list. And the segment filter of offers and news.
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/BackendTypes.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/ReactiveProperty.h"

namespace airport {

struct PlayerSegment {
    std::string Name;
    std::string Id;
    bool operator==(const PlayerSegment&) const = default;
};

class PlayerSegments {
public:
    using List = std::optional<std::vector<PlayerSegment>>;
    // The run's one asset (reset with the runtime).
    static PlayerSegments& Asset();

    const rx::IReadOnlyReactiveProperty<List>& ListProperty() const { return _list; }
    void Refresh(const std::vector<platform::BackendSegment>& segmentResults);
    std::vector<std::string> Ids() const;

    // False when any of the player's ids is excluded; otherwise true when nothing is included,
    // else whether any of the player's ids is included.
    static bool IsPlayerInSegmentation(const std::vector<std::string>& playerSegments, const std::vector<std::string>& excludedSegmentIds,
                                       const std::vector<std::string>& includedSegmentIds);
    static bool SegmentIntersects(const std::vector<std::string>& list1, const std::vector<std::string>& list2);

private:
    rx::ReactiveProperty<List> _list{List()};
};

}  // namespace airport
