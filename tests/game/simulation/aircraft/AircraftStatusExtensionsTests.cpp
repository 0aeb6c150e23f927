// The status texts shown to the player.
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "platform/localization/Localization.h"
#include "game/simulation/aircraft/AircraftStatusExtensions.h"

namespace airport {
namespace {

// Loads a small table of its own, so the expected texts do not depend on the game's real
// translations. BeingInspected is left out of it on purpose for the last check.
TEST(AircraftStatusExtensionsTest, EachStatusShowsTheTranslationOfItsKey) {
    // The nested object and its entry are joined by a slash to form a key, as in
    // AircraftStatus/Gone.
    platform::Localization::LoadFromJson("English", R"({"AircraftStatus": {
        "Approaching": "Approaching", "Landing": "Landing", "Gone": "Gone", "Climbing": "Climbing",
        "WatingForStairTruck": "Waiting for the stair truck", "TakingOffOnRunway": "Taking off"}})");
    platform::Localization::SetLanguage("English");
    EXPECT_EQ(AircraftStatusExtensions::StatusToString(AircraftStatus::Approaching), "Approaching");
    EXPECT_EQ(AircraftStatusExtensions::StatusToString(AircraftStatus::TakingOffOnRunway), "Taking off");
    EXPECT_EQ(AircraftStatusExtensions::StatusToString(AircraftStatus::Gone), "Gone");
    // Both stair-truck waits share one text.
    EXPECT_EQ(AircraftStatusExtensions::StatusToString(AircraftStatus::WaitingForDisembarkation), "Waiting for the stair truck");
    // The two statuses differ, but both lead to the same entry of the table.
    EXPECT_EQ(AircraftStatusExtensions::StatusToString(AircraftStatus::WaitingForBoarding), "Waiting for the stair truck");
    // A key without translation shows the key.
    EXPECT_EQ(AircraftStatusExtensions::StatusToString(AircraftStatus::BeingInspected), "AircraftStatus/BeingInspected");
}

TEST(AircraftStatusExtensionsTest, AStatusWithoutTextIsLoggedAndShowsNothing) {
    engine::LogCapture logs;
    EXPECT_EQ(AircraftStatusExtensions::StatusToString(AircraftStatus::None), "");
    // The cast passes a number that has no status text, which must end like None: an empty result
    // and no exception.
    EXPECT_EQ(AircraftStatusExtensions::StatusToString(static_cast<AircraftStatus>(42)), "");
    // One error per call, so a repeated failure is logged again and not swallowed.
    EXPECT_EQ(logs.Messages(engine::LogType::Error),
              (std::vector<std::string>{"Aircraft status not found!", "Aircraft status not found!"}));
}

}  // namespace
}  // namespace airport
