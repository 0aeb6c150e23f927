// The placed queue equipment of the starting terminal: the speed shown to the player, a used
// equipment (current passengers) neither moved nor sold, the last open check-in desk neither sold
// nor stashed, and the speed upgrade rows saved under the equipment's uid so
// that a restore finds them; their agents at work.
#include "game/scene/buildables/terminal/QueuedTerminalEquipment.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/StringUtils.h"
#include "game/scene/buildables/airfield/support/StartingAirfield.h"
#include "game/scene/buildables/terminal/CheckInDesk.h"
#include "game/scene/buildables/terminal/PoliceControl.h"
#include "game/scene/buildables/terminal/SecurityGate.h"
#include "game/scene/views/passengers/AirportAgentAnimator.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/scene/buildables/core/EquipmentShared.h"
#include "platform/localization/Localization.h"
#include "game/scene/ui/UIManager.h"

namespace airport {
namespace queued_terminal_equipment_tests {

using airport::testing::Rows;
using StartingTerminal = airport::testing::StartingAirfield;

// An empty string means no popup is up. The tests close the popup before each refused action, so
// that a text left from the previous refusal cannot satisfy the next check.
std::string ShownFeedback() { return UIManager::GenericFeedbackPopupIsVisible() ? UIManager::CurrentGenericFeedbackPopup().text : std::string(); }

// The speed is multiplied by the action points and by 60 minutes: 0.5 * 3 * 60 = 90. A speed of
// zero still gives a full text with 0 in it, not an empty one.
TEST(QueuedSpeedText, IsPassengersAnHourOverEveryActionPointWithThePassengerSprite) {
    EXPECT_EQ(QueuedTerminalEquipment<EngineCheckInDesk>::FormattedSpeed(0.5f, 3), "90 <sprite=11 tint=1>/h");
    EXPECT_EQ(QueuedTerminalEquipment<EngineCheckInDesk>::FormattedSpeed(0.0f, 3), "0 <sprite=11 tint=1>/h");
}

// The refusals are checked one cause at a time: first a desk in use, then, with the passenger
// gone, the last open desk, and at the end the same desk closed.
TEST_F(StartingTerminal, AUsedDeskIsNeitherMovedNorSoldAndTheLastOpenDeskNeitherSoldNorStashed) {
    CheckInDesk& desk = *std::as_const(Registry().CheckInDesks())[0];
    EXPECT_TRUE(desk.IsLast(false)) << "the only desk of every model";

    // Current passengers make it used; the popup says so.
    int passenger = 0;
    // The pointer is really the address of a local int, so the desk may only keep and compare it.
    // Code on this path that reads the passenger would make the test undefined.
    desk.Twin().AddCurrentPassenger(reinterpret_cast<EnginePassenger*>(&passenger));
    EXPECT_TRUE(desk.IsUsed());
    UIManager::CloseGenericFeedbackPopup();
    EXPECT_FALSE(desk.IsMovable());
    EXPECT_EQ(ShownFeedback(), platform::Localization::Translate(EquipmentShared::CloseUsedEquipmentKey));
    UIManager::CloseGenericFeedbackPopup();
    EXPECT_FALSE(desk.TrySell());
    EXPECT_EQ(ShownFeedback(), platform::Localization::Translate(EquipmentShared::CloseUsedEquipmentKey));
    // The passenger has to go before the next checks, or the refusals below could come from the
    // desk being used. It also takes the local's address out of the desk before the test ends.
    desk.Twin().RemoveCurrentPassenger(reinterpret_cast<EnginePassenger*>(&passenger));
    EXPECT_FALSE(desk.IsUsed());

    // The last open desk of a kind that keeps one open.
    UIManager::CloseGenericFeedbackPopup();
    EXPECT_FALSE(desk.CanStash());
    // The expected text is the translated template with its placeholder replaced by this desk's
    // name, so a popup that showed the raw template would fail.
    const std::string lastOpen = StringUtils::Replace(platform::Localization::Translate(EquipmentShared::LastEquipmentErrorCloseKey),
                                                      EquipmentShared::EquipmentPlaceholder, desk.BuildableName());
    EXPECT_EQ(ShownFeedback(), lastOpen);
    UIManager::CloseGenericFeedbackPopup();
    EXPECT_FALSE(desk.TrySell());
    EXPECT_FALSE(ShownFeedback().empty()) << "the last open desk, or open where the kind asks to close first";
    // The bubble text follows the closed state: the formatted speed while the desk is open,
    // nothing once it is closed.
    EXPECT_EQ(desk.GetGreyModeBubbleInfoText(), desk.GetFormattedSpeed());
    desk.Twin().Closed().SetValue(true);
    EXPECT_EQ(desk.GetGreyModeBubbleInfoText(), "");
    // Counted by the templates' active desks: a closed desk counts only when the closed ones do.
    EXPECT_FALSE(desk.IsLast(false));
    EXPECT_TRUE(desk.IsLast(true));
}

TEST_F(StartingTerminal, TheDesksAgentTypesAndTheSecurityAgentsCheck) {
    // Each missing part returns its own text instead of a trigger, so a failed comparison tells
    // whether the agent or its animator was absent.
    auto agentTrigger = [](Buildable& equipment) -> std::string {
        engine::Transform* agent = equipment.transform()->Find("Agent");
        if (!agent || !agent->gameObject()->GetComponent<AirportAgentAnimator>()) return "no agent";
        auto* animator = agent->gameObject()->GetComponent<engine::Animator>();
        return animator ? std::string(animator->LastTrigger()) : "no animator";
    };
    // These must be assertions that stop the test, because the first element of both lists is
    // dereferenced below.
    ASSERT_FALSE(Registry().SecurityGates().empty());
    ASSERT_FALSE(Registry().PoliceControls().empty());
    EXPECT_EQ(agentTrigger(*std::as_const(Registry().CheckInDesks())[0]), "Typing");
    EXPECT_EQ(agentTrigger(*Registry().SecurityGates()[0]), "Security");
    EXPECT_EQ(agentTrigger(*Registry().PoliceControls()[0]), "Security");
}

TEST_F(StartingTerminal, SpeedUpgradeRowsCarryTheEquipmentsUidSoARestoreFindsThem) {
    CheckInDesk& desk = *std::as_const(Registry().CheckInDesks())[0];
    // The call both writes the rows to the save and returns them, which lets the test compare the
    // returned rows with the table.
    const std::vector<EquipmentUpgradeRow> rows = desk.SaveUpgrades();
    ASSERT_FALSE(rows.empty());
    for (const EquipmentUpgradeRow& row : rows) EXPECT_EQ(row.BuildableUid(), desk.UID());
    // The count must equal the returned rows exactly, so a row missing from the table or a
    // duplicate under the same uid both fail.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM equipment_upgrade WHERE buildable_uid = '" + desk.UID() + "';"),
              (Rows{{std::to_string(rows.size())}}));
    SecurityGate& gate = *Registry().SecurityGates().front();
    // The qualified call gets the plain buildable's refund, to which the gate adds the refund of
    // its speed upgrade.
    EXPECT_EQ(gate.GetRefundValue(), gate.Buildable::GetRefundValue() + gate.GetEquipmentPAXSpeed()->GetRefundValue());

    // After the restart the desk is looked up in the registry again instead of going through the
    // old reference. The rows are the test's own vector, so their count can still be compared.
    Restart();
    CheckInDesk& restored = *std::as_const(Registry().CheckInDesks())[0];
    EXPECT_EQ(restored.SaveUpgrades().size(), rows.size());
    EXPECT_GT(restored.PAXSpeed(airport::testing::kStart), 0.0f);
}

}  // namespace queued_terminal_equipment_tests
}  // namespace airport
