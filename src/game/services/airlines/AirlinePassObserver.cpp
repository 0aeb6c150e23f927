/*
 * Turns pass experience and collected counts into streams of rewards still waiting, per record or
 * merged over the farmable airlines.
 */
#include "game/services/airlines/AirlinePassObserver.h"

#include <algorithm>
#include <vector>

#include "game/data/config/Airline.h"
#include "game/data/core/GameData.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/services/liveops/AirlinePassDataRetriever.h"

namespace airport {

rx::Observable<int> AirlinePassObserver::ObserveCollectingReward(const PlayerAirlineRow& record) {
    const PlayerAirlineRow* row = &record;
    // The experience value serves only as a trigger; the rank is computed afresh from the record.
    // The lambda holds a raw pointer, so the record must outlive the stream.
    rx::Observable<int> rank = rx::Observable<int64_t>(record._passExperience).Select([row](const int64_t&) { return row->PassData().GetCurrentRank(); });
    rx::Observable<int> collected = rx::Observable<int32_t>(record.PassData().RewardsCollected()).Select([](const int32_t& count) { return int(count); });
    // At rank 5 with 3 rewards collected, the stream gives 2.
    return rx::CombineLatest(rank, collected, [](int current, int done) { return current - done; });
}

rx::Observable<std::pair<std::shared_ptr<PlayerAirlineRow>, int>> AirlinePassObserver::OnRewardCollected() {
    const std::vector<Airline*> farmable = GameData::FarmableAirlines();
    std::vector<rx::Observable<std::pair<std::shared_ptr<PlayerAirlineRow>, int>>> streams;
    for (const std::shared_ptr<PlayerAirlineRow>& row : PlayerAirlinesData::Airlines()) {
        if (!row) continue;
        const bool listed = std::any_of(farmable.begin(), farmable.end(), [&row](const Airline* airline) { return airline && airline->Id() == row->AirlineId(); });
        if (!listed) continue;
        // The copy captured below shares ownership of the record, which keeps it alive for the raw
        // pointer inside its stream while the pair is also being built from it.
        std::shared_ptr<PlayerAirlineRow> held = row;
        streams.push_back(ObserveCollectingReward(*row).Select([held](const int& count) { return std::make_pair(held, count); }));
    }
    return rx::Merge(streams);
}

}  // namespace airport
