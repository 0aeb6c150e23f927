// The relationship threshold rewards and the other small model types: reservations, worksite
// unlock states, temporary workers and the density screen's data.
#include <gtest/gtest.h>

#include "base/DateTime.h"
#include "game/data/core/PaxDensityData.h"
#include "game/data/core/RelationshipThresholdRewardList.h"
#include "game/data/core/SimulationReservation.h"
#include "game/data/core/UnlockableState.h"
#include "game/data/core/Worker.h"

namespace airport {
namespace {

// Ten items with thresholds 50, 100 up to 500 and rewards 10, 20 up to 100, so the item at index i
// is worth 10 * (i + 1).
RelationshipThresholdRewardList Valued() {
    RelationshipThresholdRewardList list;
    std::vector<RelationshipThresholdRewardList::KeyValue> items;
    for (int32_t i = 0; i < 10; ++i) items.push_back({50 * (i + 1), 10 * (i + 1)});
    list.SetItems(items);
    return list;
}

// The default list already has its ten thresholds, 50 apart. A value counts once it reaches a
// threshold: 99 is still at index 0, 120 has passed 100 and gives 1, and 900 stays at the last
// index, 9. Below 50, or with no items, the index is -1.
TEST(RelationshipThresholdRewards, IndexOfTheHighestThresholdReached) {
    const RelationshipThresholdRewardList list;
    struct Case {
        int32_t relationship;
        int32_t index;
    };
    for (const Case& c : {Case{-5, -1}, Case{49, -1}, Case{50, 0}, Case{99, 0}, Case{120, 1}, Case{499, 8}, Case{500, 9}, Case{900, 9}})
        EXPECT_EQ(list.GetThresholdIndex(c.relationship), c.index) << c.relationship;
    RelationshipThresholdRewardList empty;
    empty.SetItems({});
    EXPECT_EQ(empty.GetThresholdIndex(300), -1);
}

TEST(RelationshipThresholdRewards, ANewHighGrantsTheItemsPassed) {
    const RelationshipThresholdRewardList list = Valued();
    // 120 -> 260: the items for 150, 200 and 250.
    const int32_t from = list.GetThresholdIndex(120);
    const int32_t to = list.GetThresholdIndex(260);
    int32_t granted = 0;
    // Starts one past the old index so that a reward already granted is not paid twice. Here 120
    // gives index 1 and 260 gives index 4, so items 2, 3 and 4 are added. An old index of -1 would
    // start at item 0.
    for (int32_t i = from + 1; i <= to; ++i) granted += list.Item(static_cast<size_t>(i));
    EXPECT_EQ(granted, 30 + 40 + 50);
    EXPECT_EQ(RelationshipThresholdRewardList().Item(4), 0);
}

TEST(RelationshipThresholdRewards, RefreshRebuildsOnlyAListOfAnotherLength) {
    RelationshipThresholdRewardList full = Valued();
    full.Refresh();
    EXPECT_EQ(full.Item(9), 100);

    RelationshipThresholdRewardList shorter;
    // Three items are not the expected ten, so Refresh rebuilds the list and carries rewards over
    // by threshold: 100 lands at index 1 and 300 at index 5. 999 matches no threshold and is
    // dropped, and the gaps get 0.
    shorter.SetItems({{100, 7}, {300, 9}, {999, 4}});
    shorter.Refresh();
    ASSERT_EQ(shorter.Items().size(), 10u);
    EXPECT_EQ(shorter.Item(0), 0);
    EXPECT_EQ(shorter.Item(1), 7);
    EXPECT_EQ(shorter.Item(5), 9);
    EXPECT_EQ(shorter.Items()[9].key, 500);

    RelationshipThresholdRewardList restored;
    RelationshipThresholdRewardList other;
    other.SetItems({{200, 3}, {200, 8}});
    restored.Restore(other);
    EXPECT_EQ(restored.Item(3), 3);  // the first item of that threshold
}

TEST(SmallModelTypes, ReservationsStatesWorkersAndDensityData) {
    SimulationReservation reservation(1000, 1600, ReservationReason::FuelTruck, "F1");
    // The end is counted from the start of the reservation, not from its old end: 1000 + 0, then
    // 1000 + 90, with the original 1600 playing no part.
    reservation.UpdateDuration(0);
    EXPECT_EQ(reservation.ToTime, 1000);
    reservation.UpdateDuration(90);
    EXPECT_EQ(reservation.ToTime, 1090);

    const UnlockableState open = UnlockableState::Unlockable();
    EXPECT_TRUE(open.unlockable);
    EXPECT_FALSE(open.reason.has_value());
    const UnlockableState closed(false, WorksiteUnavailableReason::IsExteriorWorksite);
    EXPECT_FALSE(closed.unlockable);
    EXPECT_EQ(closed.reason, WorksiteUnavailableReason::IsExteriorWorksite);

    const Worker worker(WorkerType::TemporaryExterior, DateTime(2024, 3, 9, 16, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(worker.WorkerType, WorkerType::TemporaryExterior);
    // The date is stored as Unix seconds in UTC, not as a DateTime.
    EXPECT_EQ(worker.ExpirationDate, 1'710'000'000);

    const PaxDensityData data;
    EXPECT_TRUE(data.maps.empty());
    EXPECT_TRUE(data.paxPerHaulType.empty());
    EXPECT_TRUE(data.flightsPerHaulType.empty());
    EXPECT_EQ(data.paxCapacity, 0);
}

}  // namespace
}  // namespace airport
