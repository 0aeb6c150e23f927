// The placed boarding desk of the starting airport: the only desk of a ramp with an active flight
// does not move, the last open desk of an open ramp does not close (it does once the ramp is
// closed), a stash leaves the ramp with its link cleared in the save, and a desk put down again in
// its own ramp's zone is back in the ramp's lists once.
#include "game/scene/buildables/terminal/BoardingDesk.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/scene/buildables/airfield/Ramp.h"
#include "game/scene/buildables/airfield/support/StartingAirfield.h"
#include "game/data/core/BroadcastEvents.h"
#include "platform/localization/Localization.h"
#include "platform/messenger/Messenger.h"
#include "game/scene/ui/UIManager.h"
#include "game/simulation/core/DefaultContract.h"
#include "game/simulation/core/PAXFlight.h"

namespace airport {
namespace placed_boarding_desk_tests {

using airport::testing::kStart;
using airport::testing::Rows;
using PlacedBoardingDesk = airport::testing::StartingAirfield;

int unlinked = 0;
void CountUnlinked(Ramp*) { ++unlinked; }

std::string Shown() { return UIManager::GenericFeedbackPopupIsVisible() ? UIManager::CurrentGenericFeedbackPopup().text : std::string(); }

TEST_F(PlacedBoardingDesk, TheOnlyDeskOfABusyRampStaysAndTheLastOpenDeskOfAnOpenRampStaysOpen) {
    Ramp& ramp = *std::as_const(Registry().Ramps())[0];
    BoardingDesk& desk = *std::as_const(Registry().BoardingDesks())[0];
    ASSERT_EQ(desk.LinkedRamp(), &ramp);
    ContractInfo* contract = DefaultContract::Create(*ContentPack::Current(), 1);
    ASSERT_NE(contract, nullptr);
    ASSERT_EQ(DefaultContract::PlanFlights(*contract, ramp.Twin(), {kStart + 3600}), 1);
    desk.Twin().Closed().SetValue(true);  // a move asks for a closed desk first
    UIManager::CloseGenericFeedbackPopup();
    EXPECT_FALSE(desk.IsMovable());
    EXPECT_EQ(Shown(), platform::Localization::Translate(BoardingDesk::MoveErrorKey));
    desk.Twin().Closed().SetValue(false);

    UIManager::CloseGenericFeedbackPopup();
    EXPECT_FALSE(desk.ToggleClose(true, kStart));
    EXPECT_EQ(Shown(), platform::Localization::Translate(BoardingDesk::DeskRampIsActiveErrorKey));
    EXPECT_FALSE(desk.Twin().Closed().Value());
    ramp.Twin().Closed().SetValue(true);
    EXPECT_TRUE(desk.ToggleClose(true, kStart));
    EXPECT_TRUE(desk.Twin().Closed().Value());
}

TEST_F(PlacedBoardingDesk, AStashLeavesTheRampAndADeskPutDownAgainInItsOwnRampIsBackOnce) {
    Ramp& ramp = *std::as_const(Registry().Ramps())[0];
    BoardingDesk& desk = *std::as_const(Registry().BoardingDesks())[0];
    // Moved and put down again in its own ramp's zone: the placer took it out of the ramp first.
    ramp.RemoveBoardingDesk(&desk);
    EXPECT_TRUE(ramp.Twin().BoardingDesks.empty());
    desk.LinkToNewRamp(&ramp);
    desk.LinkToNewRamp(&ramp);
    EXPECT_EQ(ramp.BoardingDesks(), (std::vector<BoardingDesk*>{&desk}));
    EXPECT_EQ(ramp.Twin().BoardingDesks, (std::vector<EngineBoardingDesk*>{&desk.Twin()}));

    unlinked = 0;
    platform::Messenger::AddListener<Ramp*>(BroadcastEvents::BoardingDeskUnlinked, &CountUnlinked);
    desk.Stash();
    EXPECT_EQ(desk.LinkedRamp(), nullptr);
    EXPECT_TRUE(ramp.BoardingDesks().empty());
    EXPECT_EQ(unlinked, 1);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM boarding_desk WHERE ramp_uid IS NULL AND buildable_uid = '" + desk.UID() + "';"), (Rows{{"1"}}));
    platform::Messenger::RemoveListener<Ramp*>(BroadcastEvents::BoardingDeskUnlinked, &CountUnlinked);
}

}  // namespace placed_boarding_desk_tests
}  // namespace airport
