// The placed general-aviation ramp: its snap to the taxiway's snap points and its refusals while
// it is in use.
#include "buildables/airfield/GeneralAviationRamp.h"

#include <gtest/gtest.h>

#include "buildables/airfield/support/StartingAirfield.h"
#include "engine/Transform.h"
#include "scene/UIManager.h"

namespace airport {
namespace placed_general_aviation_ramp_tests {

using PlacedGeneralAviationRamp = airport::testing::StartingAirfield;

TEST_F(PlacedGeneralAviationRamp, ItSnapsWithinThirteenUnitsOfASnapPointAndNoFurther) {
    GeneralAviationRamp& ramp = *Registry().GeneralAviationRamps().front();
    // Stops the test here if the list is empty, because calling front() on it would be undefined.
    ASSERT_FALSE(taxiway_->GetGeneralAviationSnapPoints().empty());
    // A snap point nests its data: first.first is the position, first.second the rotation in Euler
    // angles, and second tells whether the point lies on a taxilane.
    const Taxiway::SnapPoint& snap = taxiway_->GetGeneralAviationSnapPoints().front();
    const engine::Vector3 point = snap.first.first;
    struct Case {
        float offset;
        bool snaps;
    };
    // The limit itself still snaps, so the distance check must include 13.0 and refuse 13.01.
    for (const Case& c : {Case{0.0f, true}, Case{13.0f, true}, Case{13.01f, false}, Case{-13.0f, true}, Case{40.0f, false}}) {
        SCOPED_TRACE(c.offset);
        ramp.Twin().SetSnappedToTaxilane(true);  // a stale flag is cleared by every test
        // NextToTaxiway is more than a query: it also updates the ramp's current snap point and
        // the twin's taxilane flag, which the next lines read. It must therefore run first.
        EXPECT_EQ(ramp.NextToTaxiway(point + engine::Vector3(0, c.offset, 0)), c.snaps);
        // Without a snap the stored point goes back to the default vector, so the point from an
        // earlier hit doesn't linger.
        EXPECT_EQ(ramp.GetCurrentTaxiwaySnapPoint(), c.snaps ? point : engine::Vector3());
        EXPECT_EQ(ramp.Twin().IsOnTaxilane(), c.snaps && snap.second);
        if (!c.snaps) {
            EXPECT_EQ(ramp.SnapToTaxiway(), engine::Vector3());
        }
    }
    // Clears the rotation left by the snaps in the loop, so that the check below sees the effect
    // of this one call.
    ramp.transform()->SetEulerAngles(engine::Vector3(0, 0, 0));
    ASSERT_TRUE(ramp.NextToTaxiway(point + engine::Vector3(9, 0, 0)));
    EXPECT_LT(engine::Vector3::Distance(ramp.transform()->EulerAngles(), snap.first.second), 1e-3f) << "it takes the point's rotation";
}

TEST_F(PlacedGeneralAviationRamp, ItRefusesToBeMovedOrSoldWhileItsFlightsRun) {
    GeneralAviationRamp& ramp = *Registry().GeneralAviationRamps().front();
    ramp.Twin().HasFlights = true;
    // The popup is state of UIManager, outside the ramp. It is closed before each step so that a
    // popup seen afterwards comes from that step.
    UIManager::CloseGenericFeedbackPopup();
    EXPECT_FALSE(ramp.IsMovable());
    ASSERT_TRUE(UIManager::GenericFeedbackPopupIsVisible());
    EXPECT_EQ(UIManager::CurrentGenericFeedbackPopup().text, "FloatingText/Equipment/RampIsUsedError");
    UIManager::CloseGenericFeedbackPopup();
    EXPECT_FALSE(ramp.TrySell());
    EXPECT_TRUE(UIManager::GenericFeedbackPopupIsVisible());
    // The refused sale must leave the ramp registered.
    EXPECT_EQ(Registry().GeneralAviationRamps().size(), 1u);

    // Closed with its last aircraft gone (no flights, not in use), it may be moved.
    ramp.Twin().HasFlights = false;
    // Both flags are cleared, since flights and current use can each count as the ramp being in
    // use.
    ramp.Twin().SetIsCurrentlyUsed(false);
    UIManager::CloseGenericFeedbackPopup();
    // The return value is ignored because the ramp may be held back for another reason; only the
    // message about its use must not appear.
    ramp.IsMovable();
    EXPECT_FALSE(UIManager::GenericFeedbackPopupIsVisible() &&
                 UIManager::CurrentGenericFeedbackPopup().text == GeneralAviationRamp::RampIsUsedErrorKey);
}

}  // namespace placed_general_aviation_ramp_tests
}  // namespace airport
