/*
 * Checks which messages become permanent when a PermanentMessengers component is added, and what
 * that means for their listeners. The marking goes into the static Messenger as the component is
 * created, so both tests add it first. One then compares the whole list, the other sends a
 * permanent and an ordinary message after a cleanup.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/PermanentMessengers.h"
#include "platform/messenger/Messenger.h"

namespace airport {
namespace {

using platform::Messenger;

TEST(PermanentMessengersTest, MarksExactlyTheTwentySixMessagesPermanentAtCreation) {
    std::vector<std::string> expected = {
        "PAX Boarded", "PAX Checked In", "Flight Took Off", "Check-in Speed Updated",
        "Airline Relationship Changed", "Contract Completed", "Global Satisfaction Changed",
        "Contract Wear Changed", "Take-off Delay Updated", "Landing Delay Updated",
        "Disembarkation Duration Updated", "Saturation Marker Cliked", "Buildable Constructed By Player",
        "Buildable Activated By Player", "Equipment Upgraded By Player", "Flight Landed", "PAX Changed Stage",
        "Fuel Capacity Changed", "Meals Capacity Changed", "Duty Free Rent Earned", "Taxiway Expanded By Player",
        "Equipment Repaired By Player", "Truck Assigned", "Truck Unassigned", "Boarding Desk Placed By Player",
        "Contract Break"};
    // The comparison is by position and the list above is not in alphabetical order, so it is
    // sorted to match what PermanentMessages returns.
    std::sort(expected.begin(), expected.end());
    // Without an empty start, marks left from earlier could hide one that the component fails to
    // make.
    ASSERT_TRUE(Messenger::PermanentMessages().empty());

    engine::GameObject::Create("Messengers")->AddComponent<PermanentMessengers>();

    EXPECT_EQ(Messenger::PermanentMessages(), expected);
}

TEST(PermanentMessengersTest, ListenersOfPermanentMessagesSurviveTheCleanupAndOthersDoNot) {
    engine::GameObject::Create("Messengers")->AddComponent<PermanentMessengers>();
    std::vector<std::string> heard;
    Messenger::AddListener<std::string>(BroadcastEvents::ContractBreak,
                                        [&](const std::string& id) { heard.push_back("break " + id); });
    Messenger::AddListener<>(BroadcastEvents::SwitchView, [&] { heard.push_back("view"); });

    // Must come after both subscriptions and before both broadcasts; it is what removes the
    // SwitchView listener.
    Messenger::Cleanup();
    Messenger::Broadcast<std::string>(BroadcastEvents::ContractBreak, "C-1");
    Messenger::Broadcast(BroadcastEvents::SwitchView);

    EXPECT_EQ(heard, (std::vector<std::string>{"break C-1"}));
}

}  // namespace
}  // namespace airport
