// The stream of new flight-performance records: the flight scoring publishes into it, the
// contract objectives and missions follow it; and the airport's average passenger satisfaction,
// kept after each record. Kept apart from the contract records' own state.
#include <memory>

#include "base/RuntimeRegistry.h"
#include "game/data/config/Airline.h"
#include "game/data/config/AirlinePaxSatisfaction.h"
#include "game/save/rows/FlightPerformanceRow.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"

namespace airport {
namespace {

constexpr float kNoFlightSatisfaction = 0.5f;

struct Performances {
    rx::Subject<std::shared_ptr<FlightPerformanceRow>> stream;
    rx::ReactiveProperty<float> average{kNoFlightSatisfaction};
    rx::Disposable following;
    // Subscribed first, so that the stream's other followers read the average with the record in.
    void Follow() {
        following = stream.Subscribe([](const std::shared_ptr<FlightPerformanceRow>&) { PlayerContractData::UpdateAveragePaxSatisfaction(); });
    }
};
// Reset in place: callers may hold the stream across a reset.
Performances& P() {
    static Performances performances;
    static const bool following = (performances.Follow(), true);
    (void)following;
    return performances;
}
const RuntimeReset kReset("save.PlayerContractFlightPerformances", [] {
    Performances& p = P();
    p.following.Dispose();
    p.stream = rx::Subject<std::shared_ptr<FlightPerformanceRow>>{};
    p.average.SetValue(kNoFlightSatisfaction);
    p.Follow();
});

}  // namespace

rx::Subject<std::shared_ptr<FlightPerformanceRow>>& PlayerContractData::OnNewFlightPerformance() { return P().stream; }

const rx::IReadOnlyReactiveProperty<float>& PlayerContractData::AveragePaxSatisfaction() { return P().average; }

void PlayerContractData::UpdateAveragePaxSatisfaction() {
    float weighted = 0.0f;
    float flights = 0.0f;
    bool scored = false;
    for (const auto& record : PlayerAirlinesData::Airlines()) {
        if (!record || record->AirlineTotalFlights() < 1) continue;
        const Airline* airline = record->Airline();
        const AirlinePaxSatisfaction* settings = airline ? airline->PaxSatisfaction() : nullptr;
        // An airline without satisfaction points has no scale to read its average on: it is
        // left out rather than dividing by zero.
        if (!settings || settings->TotalPoints() <= 0) continue;
        const float count = static_cast<float>(record->AirlineTotalFlights());
        weighted += record->AveragePaxSatisfaction() / static_cast<float>(settings->TotalPoints()) * count;
        flights += count;
        scored = true;
    }
    P().average.SetValue(scored ? weighted / flights : kNoFlightSatisfaction);
}

}  // namespace airport
