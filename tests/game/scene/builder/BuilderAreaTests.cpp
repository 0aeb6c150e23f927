// Builder areas: snapping onto a zone's line and slots, the zones offered to a buildable being
// placed, and the boarding-desk slots a ramp adds.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "game/scene/buildables/core/support/BuildableTestSupport.h"
#include "game/scene/buildables/management/Worksite.h"
#include "game/scene/buildables/terminal/BoardingDesk.h"
#include "game/scene/buildables/terminal/CheckInDesk.h"
#include "game/scene/buildables/terminal/SelfCheckInKiosk.h"
#include "game/scene/builder/BuilderArea.h"
#include "game/scene/builder/GridManager.h"
#include "game/scene/builder/TerminalGrid.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace airport {
namespace builder_area_tests {

using engine::Vector3;
using Zone = BuilderArea::BuildableZoneType;

// The scale is the zone's size around `at`: a scale of 6 in x at x = 10 covers 7 to 13.
engine::GameObject* ZoneObject(Vector3 at, Vector3 scale) {
    engine::GameObject* object = engine::GameObject::Create("Zone");
    object->transform()->SetPosition(at);
    object->transform()->SetLocalScale(scale);
    return object;
}

// `slots` sets just the number of slot points; their positions stay at the default until
// SetSlotPoints is called. The snap point is set last, once the object, the wall and the slots are
// in place.
BuildableZone SceneZone(engine::GameObject* object, BuilderArea::WallOrientation wall, size_t slots = 0) {
    BuildableZone zone;
    zone.BuildableZoneObject = object;
    zone.WallOrientation = wall;
    zone.SlotDimensions = engine::Vector2(2, 2);
    zone.SlotPoints.resize(slots);
    zone.SetSnapPoint();
    return zone;
}

TEST(BuilderAreas, ARayOfFourUnitsSnapsOntoTheFirstZoneItCrosses) {
    auto* area = engine::GameObject::Create("Area")->AddComponent<BuilderArea>();
    area->BuildableZones().push_back(SceneZone(ZoneObject({10, 0, 5}, {6, 1, 1}), BuilderArea::WallOrientation::Back));
    area->BuildableZones().push_back(SceneZone(ZoneObject({10, 0, 6}, {6, 1, 1}), BuilderArea::WallOrientation::Left));
    // Both lines are within four units of z = 3: the first at z = 5 after 2 units, the second at z
    // = 6 after 3. The result keeps the ray's x = 9, takes z = 5 from the first zone and gets its
    // turn of 180 about y from that zone's Back wall.
    const auto [at, angles] = area->SnapInArea({Ray{{9, 0, 3}, {0, 0, 1}}});
    EXPECT_EQ(at, Vector3(9, 0, 5));
    EXPECT_EQ(angles, Vector3(0, 180, 0));
    // Stopping short of the line: no snap.
    EXPECT_EQ(area->SnapInArea({Ray{{9, 0, 0}, {0, 0, 1}}}), std::make_pair(Vector3(), Vector3()));
    // The orientation lookup is static and needs neither an area nor a zone.
    EXPECT_EQ(BuilderArea::GetWallOrientation(BuilderArea::WallOrientation::Right), Vector3(0, -90, 0));
}

TEST(BuilderAreas, InAHardSlotsAreaTheSnapLandsOnTheNearestSlot) {
    engine::GameObject* object = engine::GameObject::Create("Area");
    auto* area = object->AddComponent<BuilderArea>();
    area->SetHardSnap(true, true);
    // The zone is 6 wide around x = 10, so it starts at 7. With three slots of width 2 the middles
    // fall at 7 + 1 = 8, then 10 and 12.
    BuildableZone zone = SceneZone(ZoneObject({10, 0, 5}, {6, 1, 1}), BuilderArea::WallOrientation::None, 3);
    zone.SetSlotPoints();
    // Half a slot in from the low end, one slot apart.
    EXPECT_EQ(zone.SlotPoints, (std::vector<Vector3>{{8, 0, 5}, {10, 0, 5}, {12, 0, 5}}));
    // The area gets a copy, so the slot points must be filled in before this line. The local
    // `zone` stays usable for the direct lookups below.
    area->BuildableZones().push_back(zone);
    // The ray meets the line at x = 9.6, which is 0.4 from the slot at 10 and 1.6 from the one at
    // 8. A zone without hard slots would have kept the ray's own x, as in the test above.
    EXPECT_EQ(area->SnapInArea({Ray{{9.6f, 0, 3}, {0, 0, 1}}}).first, Vector3(10, 0, 5));
    EXPECT_EQ(BuilderArea::GetClosestSlotPosition(zone, {9, 0, 5}), Vector3(8, 0, 5));  // a tie: the first
    // A zone with no slots hands the asked position back unchanged.
    EXPECT_EQ(BuilderArea::GetClosestSlotPosition(BuildableZone{}, {9, 0, 5}), Vector3(9, 0, 5));
}

TEST(BuilderAreas, ZonesAreOfferedByExactClassAndNotOverTakenCells) {
    testing::BuildableRig rig;
    // Every buildable spawned here points at this one configuration without owning it, so it is
    // kept in a local for the whole test.
    auto configuration = rig.Configuration({{"width", 4}, {"depth", 3}});
    // T appears nowhere in the parameters and cannot be deduced, which is why the calls below
    // spell out `spawn.operator()<T>(...)`.
    auto spawn = [&]<class T>(Vector3 at) {
        auto* b = engine::GameObject::Create("B")->AddComponent<T>();
        b->SetConfiguration(configuration.get());
        b->transform()->SetPosition(at);
        return b;
    };
    // 40 by 20 cells, one unit apart, which covers the three zones at x = 5, 15 and 25.
    TerminalGrid::GridPoints points;
    for (int x = 0; x < 40; ++x)
        for (int z = 0; z < 20; ++z) points.emplace_back(Vector3(static_cast<float>(x), 0, static_cast<float>(z)), AreaType::Checkin);
    TerminalGrid grid(points, 0.0f, 1);
    // The manager is given the address of a local grid, so it has to be cleared before this test
    // returns.
    GridManager::SetTerminalGrid(&grid);
    auto* area = engine::GameObject::Create("Area")->AddComponent<BuilderArea>();
    // The templates stand at x = z = 100, outside the 40 by 20 grid, so they cover none of the
    // cells under the zones.
    CheckInDesk* deskTemplate = spawn.operator()<CheckInDesk>(Vector3(100, 0, 100));
    BoardingDesk* boardingTemplate = spawn.operator()<BoardingDesk>(Vector3(100, 0, 100));
    engine::GameObject* free = ZoneObject({5, 0, 5}, {4, 1, 3});
    engine::GameObject* taken = ZoneObject({15, 0, 5}, {4, 1, 3});
    engine::GameObject* worksite = ZoneObject({25, 0, 5}, {4, 1, 3});
    // The two lists run in parallel: the zone at index i allows the buildable at index i. The
    // zones keep this order, which the indices 1 and 2 used below rely on.
    area->AddBuildableZones(Zone::EquipmentOfTheArea, {free, taken, worksite}, {deskTemplate, deskTemplate, deskTemplate});
    area->AddBuildableZones(Zone::EquipmentOfTheArea, {free}, {boardingTemplate});  // known: not added again
    ASSERT_EQ(area->BuildableZones().size(), 3u);
    // Lets the second zone take boarding desks as well, so that when it is refused to one further
    // down, its taken cells are the reason and not its class list.
    area->BuildableZones()[1].AllowedBuildables.push_back(boardingTemplate);
    Buildable* stand = spawn.operator()<CheckInDesk>(Vector3(15, 0, 5));
    grid.AddBuildableToGrid(stand, false, 4, 3);
    // The third zone has a worksite on its cells, where the second has an ordinary desk. The two
    // are judged differently below.
    Buildable* site = spawn.operator()<Worksite>(Vector3(25, 0, 5));
    grid.AddBuildableToGrid(site, false, 4, 3);

    area->ShowBuildableZones(Zone::EquipmentOfTheArea, spawn.operator()<CheckInDesk>(Vector3()));
    EXPECT_TRUE(free->ActiveSelf());
    EXPECT_TRUE(taken->ActiveSelf());  // a terminal cell taken only matters to a boarding desk
    EXPECT_FALSE(worksite->ActiveSelf());
    // The two refusals have different causes: the free zone does not list boarding desks, because
    // the repeated add above did not extend its list, and the taken one lists them but has a desk
    // on its cells.
    area->ShowBuildableZones(Zone::EquipmentOfTheArea, spawn.operator()<BoardingDesk>(Vector3()));
    EXPECT_FALSE(free->ActiveSelf());  // allows check-in desks only
    EXPECT_FALSE(taken->ActiveSelf());
    // A kind that is not exactly the allowed class is offered nothing.
    area->ShowBuildableZones(Zone::EquipmentOfTheArea, rig.Spawn());
    EXPECT_FALSE(free->ActiveSelf());
    // Shown again first, so that hiding another zone type has a visible zone to leave alone.
    area->ShowBuildableZones(Zone::EquipmentOfTheArea, spawn.operator()<CheckInDesk>(Vector3()));
    area->HideBuildableZones(Zone::Ornament);
    EXPECT_TRUE(free->ActiveSelf());  // other type: left as it was
    area->HideBuildableZones(Zone::EquipmentOfTheArea);
    EXPECT_FALSE(free->ActiveSelf());
    // A self check-in kiosk, and a kind derived from it, is offered a zone on a worksite.
    struct BrandedKiosk : SelfCheckInKiosk {};
    SelfCheckInKiosk* kioskTemplate = spawn.operator()<SelfCheckInKiosk>(Vector3(100, 0, 100));
    BrandedKiosk* brandedTemplate = spawn.operator()<BrandedKiosk>(Vector3(100, 0, 100));
    // Index 2 is the worksite zone. The derived kiosk needs a template of its own, since the match
    // is by exact class and the base kiosk's template would not admit it.
    area->BuildableZones()[2].AllowedBuildables = {deskTemplate, kioskTemplate, brandedTemplate};
    area->ShowBuildableZones(Zone::EquipmentOfTheArea, spawn.operator()<SelfCheckInKiosk>(Vector3()));
    EXPECT_TRUE(worksite->ActiveSelf());
    area->ShowBuildableZones(Zone::EquipmentOfTheArea, spawn.operator()<BrandedKiosk>(Vector3()));
    EXPECT_TRUE(worksite->ActiveSelf());
    // The check-in desk is in this zone's list too, yet it is still refused: the worksite is
    // overlooked for the kiosks, not for the zone as a whole.
    area->ShowBuildableZones(Zone::EquipmentOfTheArea, spawn.operator()<CheckInDesk>(Vector3()));
    EXPECT_FALSE(worksite->ActiveSelf());
    // Zones are removed by their scene object, so the caller needs no index.
    area->RemoveBuildableZones({taken});
    EXPECT_EQ(area->BuildableZones().size(), 2u);
    GridManager::SetTerminalGrid(nullptr);
}

}  // namespace builder_area_tests
}  // namespace airport
