// The hours of each time slot come from the content pack's texts; a value outside the slots is
// logged and shows nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "game/data/core/StateOfTheDayMethods.h"

namespace airport::state_of_the_day_tests {

// Compares the hours returned for five slot values with the texts expected from the source content
// folder, then casts a number to a slot to reach the unknown case. The content path has to be set
// before the first lookup. One log capture spans both halves, so the check for an empty log must
// stay ahead of the bad value.
TEST(StateOfTheDayHours, EachSlotShowsItsHoursAndAnUnknownOneNothing) {
    engine::Application::SetContentPath(std::filesystem::path(AIRPORT_SOURCE_CONTENT_DIR).string());
    const std::vector<std::pair<SlotTime, std::string>> cases = {{SlotTime::EAM, "00:00 - 06:00"},
                                                                 {SlotTime::AM, "06:00 - 12:00"},
                                                                 {SlotTime::AN, "12:00 - 18:00"},
                                                                 {SlotTime::PM, "18:00 - 24:00"},
                                                                 {SlotTime::ALL, "All day"}};
    engine::LogCapture log;
    for (const auto& [slot, hours] : cases) EXPECT_EQ(StateOfTheDayMethods::GetHours(slot), hours);
    EXPECT_TRUE(log.Messages(engine::LogType::Error).empty());
    // The cast gives a slot that no row above uses. The comparison below takes the whole error
    // list, so a second logged line would fail it too.
    EXPECT_EQ(StateOfTheDayMethods::GetHours(static_cast<SlotTime>(9)), "");
    EXPECT_EQ(log.Messages(engine::LogType::Error), std::vector<std::string>{"Could not find state of the day!"});
}

}  // namespace airport::state_of_the_day_tests
