// The templates of the terminal's equipment carry what their twins need: settings of the kind's
// class, queue settings for the desks, a waiting point and service positions, and seat settings;
// an entry without any of them is refused with the file, the field and the reason.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableTemplate.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/EngineSeatPackageInfo.h"
#include "game/data/config/EquipmentInfo.h"
#include "game/data/config/QueueInfo.h"
#include "game/data/config/ShopInfo.h"
#include "game/data/config/support/TestPack.h"

namespace airport {
namespace {

using airport::testing::TestPack;
using nlohmann::json;

// Follows each kind of terminal equipment from its id in the pack to the settings its template
// resolved, so a reference lost in the shipped data shows up here.
TEST(TerminalTemplates, TheDefaultPacksTerminalEquipmentNamesItsSettings) {
    const auto pack = ContentPack::Load(testing::DefaultContentRoot().string());
    // Gives null both for an unknown id and for an object of another class. A lambda that returns
    // a value cannot use ASSERT, so it only records the failure and the callers assert on the
    // pointer before they follow it.
    auto queued = [&](const char* id) {
        const auto* configuration = dynamic_cast<BuildableConfiguration*>(pack->Find(id));
        EXPECT_NE(configuration, nullptr) << id;
        return configuration ? configuration->Template().QueuedEquipment() : nullptr;
    };
    // These four share one set of demands: speed settings, at least one authorized haul and a
    // queue. The shop and the passenger service are checked apart, because their settings must be
    // of a more special class.
    for (const char* desk : {"checkin_desk", "security_gate", "police_control", "boarding_desk_simple"}) {
        const QueuedEquipmentPoints* points = queued(desk);
        ASSERT_NE(points, nullptr) << desk;
        ASSERT_NE(points->Info, nullptr) << desk;
        EXPECT_NE(points->Info->GetSpeedInfo(), nullptr) << desk;
        EXPECT_FALSE(points->Info->AuthorizedHauls().empty()) << desk;
        EXPECT_NE(points->Queue, nullptr) << desk;
    }
    ASSERT_NE(queued("shop"), nullptr);
    // Info is declared as a more general type, so the cast is what proves the class. Settings of
    // the wrong class would be non-null and still fail here.
    EXPECT_NE(dynamic_cast<const ShopInfo*>(queued("shop")->Info), nullptr);
    EXPECT_EQ(queued("shop")->Queue, nullptr) << "a shop's queue is never full";
    ASSERT_NE(queued("pax_service"), nullptr);
    EXPECT_NE(dynamic_cast<const PAXServiceInfo*>(queued("pax_service")->Info), nullptr);

    // Seats and the entry are not queued equipment, and each has its own accessor on the template,
    // which is null checked before Info is read.
    const auto* seats = dynamic_cast<BuildableConfiguration*>(pack->Find("seat_package"));
    ASSERT_NE(seats, nullptr);
    ASSERT_NE(seats->Template().SeatPackage(), nullptr);
    EXPECT_NE(seats->Template().SeatPackage()->Info, nullptr);
    const auto* entry = dynamic_cast<BuildableConfiguration*>(pack->Find("entry"));
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->Template().Entry(), nullptr);
    EXPECT_NE(entry->Template().Entry()->Info, nullptr);
    EXPECT_TRUE(entry->Template().EntryPoint().has_value());
}

// One way to spoil a shipped template, with the refusal it must cause. The keys used by breakIt
// are relative to the template object, while field is the path from the top of the file, as in
// "template.queueInfo".
struct BrokenTemplate {
    const char* name;
    const char* file;  // under buildables/
    std::function<void(json&)> breakIt;
    std::string field;
    std::string reason;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of BrokenTemplate.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const BrokenTemplate& c, std::ostream* out) { *out << c.name; }

// Adds nothing but the parameter type. The instantiation below must use this same name for its
// cases to reach the test.
class BrokenTerminalTemplate : public ::testing::TestWithParam<BrokenTemplate> {};

TEST_P(BrokenTerminalTemplate, IsRefusedWithFileFieldAndReason) {
    const BrokenTemplate& c = GetParam();
    TestPack pack;
    // Only the "template" object is handed on, so a case cannot touch the rest of the file.
    pack.Edit(std::string("buildables/") + c.file, [&](json& j) { c.breakIt(j["template"]); });
    // The expected file starts with "config/", whereas Edit takes the path below that folder.
    pack.ExpectRefused(c.field, c.reason, std::string("config/buildables/") + c.file);
}

// Keeps only the pointer to the key, which is fine for string literals. Erasing a key that is not
// there does nothing in nlohmann::json, so a misspelled key leaves the template whole and the
// expected refusal does not come.
auto Erase(const char* key) {
    return [key](json& t) { t.erase(key); };
}
// The value is captured by copy, so the returned function does not depend on the caller's
// argument. Assigning replaces an existing key and would add one that is absent.
auto Set(const char* key, json value) {
    return [key, value](json& t) { t[key] = value; };
}

// The cases fall into four groups: a required key removed, a reference to an object of the wrong
// class, a reference to an id that does not exist, and a value of the wrong JSON type. For
// example, "checkin_desk_info" is a known id, so naming it as queueInfo fails on its class and not
// as an unknown reference. The shop and service cases also expect the message to say which kind of
// equipment needs the class. The names become part of the test names, so they must be unique and
// use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTerminalTemplate,
    ::testing::Values(
        BrokenTemplate{"DeskWithoutSettings", "checkin_desk.json", Erase("equipmentInfo"), "template.equipmentInfo", "missing"},
        BrokenTemplate{"DeskWithoutQueue", "security_gate.json", Erase("queueInfo"), "template.queueInfo", "missing"},
        BrokenTemplate{"DeskWithoutWaitingPoint", "police_control.json", Erase("waitingPoint"), "template.waitingPoint", "missing"},
        BrokenTemplate{"DeskWithoutActionPoints", "checkin_desk.json", Erase("actionPoints"), "template.actionPoints", "missing"},
        BrokenTemplate{"DeskSettingsOfAnotherClass", "checkin_desk.json", Set("equipmentInfo", "desk_queue"), "template.equipmentInfo",
                       "is not a EquipmentInfo"},
        BrokenTemplate{"QueueOfAnotherClass", "checkin_desk.json", Set("queueInfo", "checkin_desk_info"), "template.queueInfo",
                       "is not a QueueInfo"},
        BrokenTemplate{"UnknownSettings", "police_control.json", Set("equipmentInfo", "police_control_nowhere"), "template.equipmentInfo",
                       "unknown reference 'police_control_nowhere'"},
        BrokenTemplate{"ShopWithDeskSettings", "shop.json", Set("equipmentInfo", "checkin_desk_info"), "template.equipmentInfo",
                       "is not a ShopInfo, which a Shop needs"},
        BrokenTemplate{"ServiceWithDeskSettings", "pax_service.json", Set("equipmentInfo", "checkin_desk_info"), "template.equipmentInfo",
                       "is not a PAXServiceInfo, which a PAXService needs"},
        BrokenTemplate{"WarpFlagNotABoolean", "pax_service.json", Set("warpToActionPoint", "yes"), "template.warpToActionPoint",
                       "expected true or false"},
        BrokenTemplate{"SeatsWithoutSettings", "seat_package.json", Erase("equipmentInfo"), "template.equipmentInfo", "missing"},
        BrokenTemplate{"SeatsWithDeskSettings", "seat_package.json", Set("equipmentInfo", "checkin_desk_info"), "template.equipmentInfo",
                       "is not a EngineSeatPackageInfo"},
        BrokenTemplate{"EntryWithoutSettings", "entry.json", Erase("equipmentInfo"), "template.equipmentInfo", "missing"}),
    [](const ::testing::TestParamInfo<BrokenTemplate>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace airport
