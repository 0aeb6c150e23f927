// How late an aircraft's step started, when that is notable, the delay marker and its log line.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/data/config/AircraftFlowInfo.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/simulation/aircraft/AircraftFlowDelay.h"
#include "game/simulation/aircraft/support/AircraftTestSupport.h"
#include "game/scene/hud/WorldElements.h"
#include "game/scene/ui/UIElementsDisplayer.h"

namespace airport {
namespace {

using testing::Airside;
using S = AircraftStatus;

// Turns a status into its enumerator name, so a failed expectation inside a loop tells which case
// it was.
std::string Name(AircraftStatus status) { return Tinkerholt::Extensions::EnumNames<AircraftStatus>::Name(status); }

// Fixture with one aircraft on one flight. SetUp makes each step late by a different amount, and
// LateBy then moves a single step to the delay a test needs.
class AircraftFlowDelayTest : public ::testing::Test {
protected:
    // Every step of the aircraft starts late by its own amount, so each status shows which
    // pair of times it compares.
    void SetUp() override {
        aircraft_ = airside_.MakeProbe();
        const PAXFlight& f = *airside_.flight;
        // The offsets 3, 5, 8, 9, 10, 12, 14, 15, 16 and 19 are all different, so a delay computed
        // from the wrong pair of times gives a wrong number and cannot pass by chance.
        aircraft_->SetLandingStartTime(f.TheoreticalLandingStartTime() + 3);
        aircraft_->SetTaxiwayInStartTime(f.TheoreticalTaxiwayInStartTime() + 5);
        aircraft_->SetDisembarkationStartTime(f.TheoreticalDisembarkationStartTime() + 8);
        aircraft_->SetInspectionStartTime(f.TheoreticalInspectionStartTime() + 9);
        aircraft_->SetWaitingStartTime(f.TheoreticalWaitingStartTime() + 10);
        aircraft_->SetBoardingStartTime(f.TheoreticalBoardingTime() + 12);
        // Pushback is measured against the planned start of the taxiway out. Its offset of 14
        // against 15 for the taxiway out tells which real start time was read.
        aircraft_->SetPushbackStartTime(f.TheoreticalTaxiwayOutStartTime() + 14);
        aircraft_->SetTaxiwayOutStartTime(f.TheoreticalTaxiwayOutStartTime() + 15);
        aircraft_->SetTakeOffStartTime(f.TheoreticalTakeOffStartTime() + 16);
        // The end of the take-off is kept on the flight and not on the aircraft.
        airside_.flight->SetRealTakeOffEndTime(f.TheoreticalTakeOffEndTime() + 19);
    }
    // Makes the current step of `status` start `delay` seconds late.
    void LateBy(AircraftStatus status, int64_t delay) {
        // The status is set first, then the start time belonging to it, replacing the offset from
        // SetUp. The other steps keep theirs.
        aircraft_->Status().SetValue(status);
        const PAXFlight& f = *airside_.flight;
        switch (status) {
            // Parking has no start time of its own here: its delay is that of the taxiway in.
            case S::Parking: aircraft_->SetTaxiwayInStartTime(f.TheoreticalTaxiwayInStartTime() + delay); break;
            case S::Disembarking: aircraft_->SetDisembarkationStartTime(f.TheoreticalDisembarkationStartTime() + delay); break;
            case S::BeingInspected: aircraft_->SetInspectionStartTime(f.TheoreticalInspectionStartTime() + delay); break;
            case S::Boarding: aircraft_->SetBoardingStartTime(f.TheoreticalBoardingTime() + delay); break;
            case S::Pushback: aircraft_->SetPushbackStartTime(f.TheoreticalTaxiwayOutStartTime() + delay); break;
            case S::TaxiwayOut: aircraft_->SetTaxiwayOutStartTime(f.TheoreticalTaxiwayOutStartTime() + delay); break;
            case S::Landing: aircraft_->SetLandingStartTime(f.TheoreticalLandingStartTime() + delay); break;
            case S::TakingOff: aircraft_->SetTakeOffStartTime(f.TheoreticalTakeOffStartTime() + delay); break;
            case S::Gone: airside_.flight->SetRealTakeOffEndTime(f.TheoreticalTakeOffEndTime() + delay); break;
            // FAIL marks the test as failed and returns from this helper alone; the calling test
            // goes on.
            default: FAIL() << "no step time for " << Name(status);
        }
    }

    // Declared before the aircraft, so it is destroyed after it.
    Airside airside_;
    std::unique_ptr<testing::ProbeAircraft> aircraft_;
};

TEST_F(AircraftFlowDelayTest, TheDelayComparesTheStartOfTheCurrentStepWithItsPlannedStart) {
    // Approaches and stair-truck waits expect 0 although all steps are late. Some statuses share a
    // start: WaitingForPushback still reports the 12 of boarding, and Climbing already reports the
    // 19 of the take-off's end.
    const std::vector<std::pair<AircraftStatus, int64_t>> cases{
        {S::Approaching, 0}, {S::FinalApproaching, 0}, {S::WaitingForDisembarkation, 0}, {S::WaitingForBoarding, 0},
        {S::Landing, 3},     {S::LandingOnRunway, 3},  {S::TaxiwayIn, 5},              {S::Parking, 5},
        {S::Disembarking, 8}, {S::BeingInspected, 9},  {S::Waiting, 10},               {S::Boarding, 12},
        {S::WaitingForPushback, 12}, {S::Pushback, 14}, {S::TaxiwayOut, 15},           {S::TakingOffOnRunway, 16},
        {S::TakingOff, 16},  {S::Climbing, 19},        {S::Gone, 19},
    };
    for (const auto& [status, delay] : cases) {
        aircraft_->Status().SetValue(status);
        EXPECT_EQ(AircraftFlowDelay::GetCurrentDelay(*aircraft_), delay) << Name(status);
        // The aircraft's own method must agree with the static function for each status.
        EXPECT_EQ(aircraft_->GetCurrentDelay(), delay) << Name(status);
    }
    aircraft_->Status().SetValue(S::None);
    // A status without a step has no pair of times to compare, and this is reported by an
    // exception rather than a delay of 0.
    EXPECT_THROW(AircraftFlowDelay::GetCurrentDelay(*aircraft_), std::out_of_range);
}

TEST_F(AircraftFlowDelayTest, ADelayIsNotableAboveAMinuteOnlyWhereThePlayerCanActOnIt) {
    struct Case {
        AircraftStatus status;
        int64_t delay;
        bool notable;
    };
    // The limit is strict: 60 seconds is not notable, 61 is. Pushback, landing, take-off and
    // departure stay unnotable even at 10,000 seconds, so the status decides before the amount
    // does.
    const std::vector<Case> cases{
        {S::Parking, 60, false},       {S::Parking, 61, true},     {S::Disembarking, 61, true},
        {S::BeingInspected, 61, true}, {S::Boarding, 61, true},    {S::TaxiwayOut, 61, true},
        {S::Pushback, 10'000, false},  {S::Landing, 10'000, false}, {S::TakingOff, 10'000, false},
        {S::Gone, 10'000, false},
    };
    for (const Case& c : cases) {
        LateBy(c.status, c.delay);
        EXPECT_EQ(AircraftFlowDelay::DelayIsNotable(*aircraft_), c.notable) << Name(c.status) << " " << c.delay;
    }
}

TEST_F(AircraftFlowDelayTest, TheMarkerShowsFromTheConfiguredDelayInTheStepsWithAMarker) {
    // The marker's templates and the ready state are put in place before the first marker is
    // requested.
    WorldElementTemplates::CreateInScene(0);
    GameInitializationStatus::TagGameAsReady();
    const int64_t threshold = AircraftConfigData::GetAircraftFlowInfo()->MinimumSecondsToShowDelayWarning();
    // With a threshold of 0 the ten-fold delays would also be 0 and those cases would prove
    // nothing.
    ASSERT_GT(threshold, 0);
    struct Case {
        AircraftStatus status;
        int64_t delay;
        bool shown;
    };
    // The bound is inclusive: the threshold itself shows the marker, one second less does not.
    // Pushback has a marker here although its delay is never notable above, so the two rules are
    // separate.
    const std::vector<Case> cases{
        {S::Pushback, threshold, true},       {S::Pushback, threshold - 1, false}, {S::Parking, threshold, true},
        {S::Disembarking, threshold, true},   {S::BeingInspected, threshold, true}, {S::Boarding, threshold, true},
        {S::TaxiwayOut, threshold, true},     {S::Landing, threshold * 10, false}, {S::TakingOff, threshold * 10, false},
    };
    // All cases use the same aircraft, so their order matters: the second one finds the marker of
    // the first still shown and checks that it is taken away.
    for (const Case& c : cases) {
        LateBy(c.status, c.delay);
        AircraftFlowDelay::ShowDelayWarningIfNeeded(*aircraft_);
        // An empty optional means no marker for this aircraft; otherwise it holds the seconds
        // shown.
        const std::optional<int64_t> shown = UIElementsDisplayer::AircraftDelayShown(aircraft_.get());
        EXPECT_EQ(shown.has_value(), c.shown) << Name(c.status) << " " << c.delay;
        if (shown) {
            EXPECT_EQ(*shown, c.delay);
        }
    }
    // Shown from a status change, the tag stands over its aircraft at once, not at the corner
    // until the next frame.
    engine::ui::Screen::SetResolution(1280, 720);
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    // The tag is what makes this the main camera.
    eye->SetTag(engine::Camera::kMainCameraTag);
    auto* camera = eye->AddComponent<engine::Camera>();
    // From 50 up and 50 back, a downward pitch of 45 degrees aims the camera at the origin.
    eye->transform()->SetPosition({0, 50, -50});
    eye->transform()->SetEulerAngles({45, 0, 0});
    // Clears any earlier marker, so the next call has to show and place one anew.
    AircraftFlowDelay::RemoveDelayWarning(*aircraft_);
    LateBy(S::Pushback, threshold);
    AircraftFlowDelay::ShowDelayWarningIfNeeded(*aircraft_);
    // Computed with the test's own camera. No frame is stepped between showing the marker and
    // reading its position, so a placement left to the next update would be caught.
    const engine::Vector3 expected = camera->WorldToScreenPoint(aircraft_->Position());
    const engine::Vector3 placed = UIElementsDisplayer::Pool(UIElementsDisplayer::UiElementType::AircraftDelay)[0]
                                       ->GetBehavior<UIScreenAircraftDelay>()->transform()->Position();
    EXPECT_NEAR(placed.x, expected.x, 1e-3f);
    EXPECT_NEAR(placed.y, expected.y, 1e-3f);
    // Guards the comparison above: if the expected point were itself at the corner, an unplaced
    // tag would match it.
    EXPECT_GT(placed.x, 1.0f) << "not left at the screen's corner";
    AircraftFlowDelay::RemoveDelayWarning(*aircraft_);
    EXPECT_FALSE(UIElementsDisplayer::AircraftDelayShown(aircraft_.get()));

    // A fresh aircraft has no step to be late on: hidden, no error.
    const auto fresh = airside_.MakeProbe();
    EXPECT_NO_THROW(AircraftFlowDelay::ShowDelayWarningIfNeeded(*fresh));
    EXPECT_FALSE(UIElementsDisplayer::AircraftDelayShown(fresh.get()));
}

TEST_F(AircraftFlowDelayTest, TheDelayLineGivesSecondsAndMinutes) {
    engine::LogCapture logs;
    // Takes the status and the seconds directly, without an aircraft; the call below derives both
    // from the aircraft's current step.
    AircraftFlowDelay::PrintDelay(S::Boarding, 90);
    LateBy(S::TaxiwayOut, 600);
    AircraftFlowDelay::PrintCurrentDelay(*aircraft_);
    // The minutes are the seconds divided by 60, with the fraction kept: 90 gives 1.5, while 600
    // gives 10 without decimals. The exact list also shows one line per call.
    EXPECT_EQ(logs.Messages(engine::LogType::Log),
              (std::vector<std::string>{"[Aircraft Flow Delay] Aircraft Boarding process started 90 seconds (= 1.5 minutes) late",
                                        "[Aircraft Flow Delay] Aircraft TaxiwayOut process started 600 seconds (= 10 minutes) late"}));
}

}  // namespace
}  // namespace airport
