// The building mission kinds' texts: the description of a kind that names buildables shows the
// display name of the first one in place of "#BUILDABLE", with the goal in place of "#VARIABLE".
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/data/config/ContentPack.h"
#include "game/data/config/MissionKinds.h"
#include "game/data/config/support/TestPack.h"
#include "platform/localization/Localization.h"

namespace airport::building_mission_kinds_tests {

// Both mission classes go through the same steps, so a kind that lost the substitution would fail
// under its own id in the trace.
TEST(BuildingMissionKinds, TheDescriptionNamesTheFirstAcceptedBuildable) {
    testing::TestPack pack;
    for (const char* kind : {"BuildElementMissionData", "PlaceBuildableMissionData"}) {
        // File name and id are both built from the class name, which keeps the two assets apart
        // and gives the ids looked up below, such as "m_BuildElementMissionData".
        const std::string id = std::string("m_") + kind;
        pack.Write("missions/" + id + ".json", {{"$type", kind},
                                                {"id", id},
                                                {"type", "Main"},
                                                {"variable", 2},
                                                {"descriptionKey", "Missions/m/Description"},
                                                {"acceptedBuildables", {"checkin_desk", "seat_package"}}});
    }
    const auto loaded = ContentPack::Load(pack.Root());
    // The nesting follows the slashes of descriptionKey, and a buildable's name sits under its id.
    // "#BUILDABLE" stands twice in the text, so replacing just its first occurrence would fail the
    // test.
    platform::Localization::LoadFromJson(
        "English", R"json({"Missions": {"m": {"Description": "Build #VARIABLE #BUILDABLE (#BUILDABLE)"}},
                           "Buildables": {"checkin_desk": {"Name": "check-in desk"}, "seat_package": {"Name": "seats"}}})json");
    for (const char* id : {"m_BuildElementMissionData", "m_PlaceBuildableMissionData"}) {
        SCOPED_TRACE(id);
        const auto* mission = dynamic_cast<const MissionData*>(loaded->Find(id));
        ASSERT_NE(mission, nullptr);
        // The goal 2 replaces "#VARIABLE" and "checkin_desk" becomes "check-in desk" in both
        // places; "seats", the second buildable's name, must not appear.
        EXPECT_EQ(mission->Description(""), std::optional<std::string>("Build 2 check-in desk (check-in desk)"));
    }
}

}  // namespace airport::building_mission_kinds_tests
