/*
 * Pins the texts, parsing rules and screen behaviour of the queuing simulator. The first tests
 * call pure helpers and need no scene: number formatting, saturation flags, area colours,
 * free-number choice. The rest share a fixture that loads the source content, builds the whole
 * scene and points its saves at a temporary folder. They type into input fields, then call
 * SaveParameters or Run, which return an empty string on success and the error text otherwise.
 * Edits stay in the input rows until a save or a run reads them, so the order of editing, saving
 * and checking matters in each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/ContentPack.h"
#include "game/screens/queuing/ResultTexts.h"
#include "game/screens/queuing/SimulationResultsDisplays.h"
#include "game/screens/queuing/SimulatorGDScene.h"
#include "game/screens/queuing/SimulatorInputs.h"
#include "support/TempFolder.h"

namespace airport::Pellumbra::GDView {
namespace {

using engine::testing::TempFolder;

TEST(QueuingResultTextsTest, DurationsPercentagesAndSaturationFlags) {
    struct Duration {
        double seconds;
        const char* minSec;
        const char* shortForm;
    };
    const Duration durations[] = {{90, "1min30sec", "1:30"},  {119.6, "2min0sec", "2:0"}, {59, "0min59sec", "0:59"},
                                  {59.5, "1min0sec", "1:0"},  {0, "0min0sec", "0:0"},     {3600, "60min0sec", "60:0"},
                                  {std::nan(""), "", ""},     {std::numeric_limits<double>::infinity(), "", ""}};
    for (const Duration& d : durations) {
        EXPECT_EQ(ResultTexts::MinSec(d.seconds), d.minSec) << d.seconds;
        EXPECT_EQ(ResultTexts::Short(d.seconds), d.shortForm) << d.seconds;
    }
    EXPECT_EQ(ResultTexts::Percent(0.456), "46%");
    EXPECT_EQ(ResultTexts::Percent(1.0), "100%");
    // Takes a value already in percent, unlike Percent above, which takes a fraction and
    // multiplies it: 0.456 gives 46%.
    EXPECT_EQ(ResultTexts::PercentOneDecimal(100.0 / 3.0), "33.3%");
    // 2.25 has an exact binary form, so this is a real tie; rounding half to even would show 2.2.
    EXPECT_EQ(ResultTexts::OneDecimal(2.25), "2.3");  // ties away from zero
    EXPECT_EQ(ResultTexts::Percent(std::nan("")), "");

    struct Flag {
        double saturation;
        SaturationFlag flag;
    };
    // The lower limit is exclusive: 0.8 raises no flag and 0.81 does. Exactly 1.0 is still orange,
    // and NaN raises no flag.
    const Flag flags[] = {{0.8, SaturationFlag::None},
                          {0.800000011920929, SaturationFlag::None},  // the single-precision 0.8 itself is not above it
                          {0.81, SaturationFlag::Orange},
                          {1.0, SaturationFlag::Orange},
                          {1.2, SaturationFlag::Red},
                          {std::nan(""), SaturationFlag::None}};
    for (const Flag& f : flags) EXPECT_EQ(ResultTexts::FlagOf(f.saturation), f.flag) << f.saturation;
    // Null means close to zero, not equal to it: the tolerance lies somewhere between 9e-6 and
    // 2e-5.
    EXPECT_TRUE(ResultTexts::IsNull(0.0));
    EXPECT_TRUE(ResultTexts::IsNull(9e-6));
    EXPECT_FALSE(ResultTexts::IsNull(2e-5));
}

TEST(QueuingResultTextsTest, EmptyDenominatorsShowTheEmptyTextAndAFlightWithoutMissesZeroShares) {
    SimulationResults results;
    // The flight is listed on both sides with default, all-zero statistics, so the shares and
    // averages below would divide by zero.
    results.LeftPassengersDepartureData.StatsByFlights.Add("S1-3P-1H", {}, "S1-3P-1H");
    results.LeftPassengersArrivalData.StatsByFlights.Add("S1-3P-1H", {}, "S1-3P-1H");
    const std::array<std::string, 6> general = ResultTexts::General(results);
    EXPECT_EQ(general[0], "0 (In) / 0 (Out) / 0 (Airport)");
    EXPECT_EQ(general[2], "");  // nobody left: no share
    EXPECT_EQ(general[3], "");  // nor average
    EXPECT_EQ(general[4], "");
    EXPECT_EQ(general[5], "0 (dep: 0, arr: 0)");

    LeftPassengersDepartureRelevantData::StatsByFlight flight;
    // The three counts are in the order e, n, l of the row's text. The last one is 0 on purpose,
    // to reach the empty denominator in the second half.
    flight.PassengersCountDict = {2, 1, 0};
    flight.TotalQueuingDuration = 181;
    const std::array<std::string, 4> row = ResultTexts::Flight("S1-3P-1H", flight, nullptr);
    // With no missed flight at all, each share reads 0.0%, even l, which has no passengers.
    EXPECT_EQ(row[1], "0 (e: 0.0%, n: 0.0%, l: 0.0%)");
    EXPECT_EQ(row[2], "1min0sec");  // 181 / 3 = 60 in whole seconds
    EXPECT_EQ(row[3], "0min0sec");
    flight.MissFlightCount = {1, 0, 0};
    // Once somebody missed the flight, each share is divided by its own count: 1 of 2 is 50.0%, 0
    // of 1 is 0.0%, and 0 of 0 becomes a dash.
    EXPECT_EQ(ResultTexts::Flight("S1-3P-1H", flight, nullptr)[1], "1 (e: 50.0%, n: 0.0%, l: -)");

    // A period whose counts are all 0 shows only its time.
    AirportRelevantData::PeriodicData period;
    period.EndTime = 1800;
    // The three areas are present but hold default data, so the texts are empty because of their
    // zero counts and not because an area is absent.
    period.AirportAreaDataDict = {{AirportAreaType::CheckIn, {}}, {AirportAreaType::Security, {}}, {AirportAreaType::Gates, {}}};
    const std::array<std::string, 6> texts = ResultTexts::Period(period);
    EXPECT_EQ(texts[0], "1800");
    for (size_t i = 1; i < texts.size(); ++i) EXPECT_EQ(texts[i], "") << i;
    WaitingAreaRelevantData area;
    // A NaN coefficient blanks the whole cell, so no "nan" reaches the screen.
    area.AverageSaturationCoeff = std::nan("");
    for (const std::string& text : ResultTexts::WaitingAreaCell(area)) EXPECT_EQ(text, "");
}

TEST(QueuingResultTextsTest, TheColoursOfTheAreas) {
    EXPECT_EQ(Constants::ColorDict(WaitingAreaType::Security).r, Constants::ColorDict(WaitingAreaType::PoliceControl).r);
    // Channels are stored as fractions of 1, so a byte of 192 is about 0.753. The small tolerance
    // absorbs float rounding.
    EXPECT_NEAR(Constants::ColorDict(WaitingAreaType::CheckIn).g, 192.0f / 255.0f, 1e-6);
    EXPECT_NEAR(Constants::ColorDict(WaitingAreaType::BoardingGate).a, 100.0f / 255.0f, 1e-6);
}

TEST(QueuingSceneTest, NewNumbersAreTheSmallestFreeOnes) {
    struct Case {
        std::vector<int64_t> keys;
        int64_t expected;
    };
    // The result is the first gap counting up from 0, whatever the order of the keys. Duplicates
    // count once, so {0, 0} gives 1, and negative keys fill no gap, so {-1, -2, 0} also gives 1.
    // Without a gap it is one past the largest: {3, 0, 2, 1} gives 4.
    const Case cases[] = {{{}, 0}, {{0, 1, 3}, 2}, {{1, 2}, 0}, {{0, 0}, 1}, {{-1, -2, 0}, 1}, {{3, 0, 2, 1}, 4}};
    for (const Case& c : cases) EXPECT_EQ(SmallestFreeNumber(c.keys), c.expected);
    int32_t i = 0;
    EXPECT_TRUE(Numbers::Read("+12", i));
    EXPECT_EQ(i, 12);
    double d = 0;
    EXPECT_FALSE(Numbers::Read("1,5", d));  // the invariant culture: a dot
    EXPECT_FALSE(Numbers::Read("nan", d));
    EXPECT_FALSE(Numbers::Read(" 4", d));
    EXPECT_TRUE(Numbers::Read("1.5", d));
    // The float is shown in its short form; widened to double, its digits would continue as
    // 0.200000003.
    EXPECT_EQ(Numbers::Show(0.2f), "0.2");
}

// Builds a fresh scene for each test, so edits and saves never carry over. When the assets fail to
// load, the ASSERT in SetUp stops the test before its body could use the null scene_.
class QueuingSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The pack has to be loaded before the assets, because the lookup passed to them searches
        // pack_ for aircraft models.
        pack_ = ContentPack::Load(AIRPORT_SOURCE_CONTENT_DIR);
        std::string error;
        auto assets = QueuingAssets::Load(QueuingAssets::PackFolder(AIRPORT_SOURCE_CONTENT_DIR),
                                          [this](const std::string& id) { return dynamic_cast<const AircraftModel*>(pack_->Find(id)); }, error);
        ASSERT_TRUE(assets) << error;
        // The second argument is where saves go. Giving the temporary folder keeps the source
        // content untouched and lets tests check which files were written.
        scene_ = SimulatorGDScene::Create(std::move(*assets), folder_.Path().string());
    }
    WaitingAreaParametersInputHandler& CheckIn() { return *scene_->_airportInput->_checkIn; }
    std::unique_ptr<ContentPack> pack_;
    TempFolder folder_;
    SimulatorGDScene* scene_ = nullptr;
};

TEST_F(QueuingSceneFixture, TheAddDeskLabelAndTheNewSystemId) {
    // Rows returns a list by value, so it has to be asked for again after a system is added.
    std::vector<QueuingSystemParametersInputHandler*> rows = CheckIn().Rows(true);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->_idText->text(), "Queuing System 0");
    EXPECT_EQ(rows[0]->_addDeskText->text(), "Add Desks (2)");
    CheckIn().AddQueuingSystem();
    rows = CheckIn().Rows(true);
    ASSERT_EQ(rows.size(), 3u);
    QueuingSystemParametersInputHandler* added = rows[2];
    EXPECT_EQ(added->GetParameters()->Id, 2);
    // A system without desks starts with the singular wording; after a desk is added or deleted
    // the label is the plural with the new count.
    EXPECT_EQ(added->_addDeskText->text(), "Add Desk (0)");
    added->AddNewDesk();
    EXPECT_EQ(added->_addDeskText->text(), "Add Desks (1)");
    ASSERT_EQ(added->GetProcessDesks().size(), 1u);
    EXPECT_EQ(added->GetProcessDesks()[0]->_processDurationInput->text(), "60");
    added->GetProcessDesks()[0]->DeleteDesk();
    EXPECT_EQ(added->_addDeskText->text(), "Add Desks (0)");
    // A system deleted in this frame still holds its id.
    rows[0]->DeleteSystem();
    // Ids 0, 1 and 2 are all still taken. Were the deleted system's id already free, the answer
    // would be 0, and two rows could hold the same id within one frame.
    EXPECT_EQ(CheckIn().GetNewSystemId(), 3);
}

TEST_F(QueuingSceneFixture, FlightRowsTakeTheSmallestFreeNumberAndADeletedRowLeavesAtTheSave) {
    FlightScheduleInputHandler& flights = *scene_->_flights;
    ASSERT_EQ(flights.Rows(true).size(), 3u);  // 1, 2, 3
    EXPECT_EQ(flights.GetNewFlightNumber(), 0);
    flights.AddNewFlight();
    FlightInputHandler* added = flights.Rows(true).back();
    EXPECT_EQ(added->_flightNumberText->text(), "0");
    EXPECT_EQ(added->_landingField->text(), "900");
    EXPECT_EQ(added->_boardingField->text(), "1800");
    EXPECT_EQ(added->_parkingField->text(), "14400");
    EXPECT_EQ(added->_gateIdField->text(), "0");
    // The first model is selected and its passengers shown; the flight takes it when saved.
    EXPECT_EQ(added->_aircraftModelDropDown->value(), 0);
    EXPECT_EQ(added->_paxText->text(), "72");
    // Searching for the prefix at position 0 only is a starts-with test; the rest of the option's
    // text is left open.
    EXPECT_EQ(added->_aircraftModelDropDown->options[0].rfind("Regional 72 (72) ", 0), 0u);
    flights.Rows(true)[1]->DeleteFlight();  // flight 2
    // The rows hold 0, 1, 3 and the just deleted 2, so the first gap is 4.
    EXPECT_EQ(flights.GetNewFlightNumber(), 4) << "a row destroyed in this frame still counts";
    EXPECT_EQ(scene_->Assets().Flights.Value.size(), 3u) << "deleting changes nothing before a save";
    ASSERT_EQ(scene_->SaveParameters(), "");
    const std::vector<Flight>& saved = scene_->Assets().Flights.Value;
    // Three loaded, one added, one deleted: the size is the same as before the save, so the
    // numbers below are what prove that it took effect.
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[0].FlightNumber, 1);
    EXPECT_EQ(saved[1].FlightNumber, 3);
    // Saved flights follow the order of the rows and are not sorted by number, so the new flight 0
    // comes last.
    EXPECT_EQ(saved[2].FlightNumber, 0);
    EXPECT_EQ(saved[2].Aircraft.Pax, 72);
    EXPECT_EQ(saved[2].ParkingDurationSec, 14400) << "the typed duration replaces the model's";
    EXPECT_TRUE(std::filesystem::exists(folder_.Path() / QueuingAssets::kFlightsFile));
}

TEST_F(QueuingSceneFixture, ASaveReadsEveryRowFirstAndTheEditorsWriteTheirOwnAreas) {
    const std::string before = scene_->Assets().AirportText();
    // Two valid edits in other areas accompany the bad one, to show that a single unreadable field
    // holds back the whole save.
    scene_->_airportInput->_policeControl->AddQueuingSystem();
    CheckIn().Rows(true)[1]->GetProcessDesks()[0]->_processDurationInput->SetText("45");
    scene_->_airportInput->_boardingGates->Rows(true)[0]->GetProcessDesks()[0]->_processDurationInput->SetText("fast");
    const std::string error = scene_->SaveParameters();
    // The message names the area, the system and the desk and quotes the typed text, so the user
    // can find the field; the desk at index 0 appears as desk 1.
    EXPECT_NE(error.find("Boarding gates system 0 desk 1: 'fast' is not a number"), std::string::npos) << error;
    EXPECT_EQ(scene_->Assets().AirportText(), before) << "nothing saved";
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / QueuingAssets::kAirportFile));

    scene_->_airportInput->_boardingGates->Rows(true)[0]->GetProcessDesks()[0]->_processDurationInput->SetText("30");
    // The earlier police control and check-in edits are still in their rows, so correcting the one
    // bad field is enough to save all three.
    ASSERT_EQ(scene_->SaveParameters(), "");
    const Airport::Parameters& airport = scene_->Assets().Airport.Value;
    // Security and police control are two areas of the same parameters, at index 0 and 1. The
    // system added to the police editor must land in the second, and the first must keep its
    // single system, as the last check verifies.
    EXPECT_EQ(airport.SecurityParameters.WaitingAreaParameters[1].Type, WaitingAreaType::PoliceControl);
    ASSERT_EQ(airport.SecurityParameters.WaitingAreaParameters[1].QueuingSystemParameters.size(), 2u);
    EXPECT_EQ(airport.SecurityParameters.WaitingAreaParameters[1].QueuingSystemParameters[1].Id, 1);
    EXPECT_EQ(airport.CheckInParameters.WaitingAreaParameters[0].QueuingSystemParameters[1].ProcessDeskParameters[0].ProcessTime, 45.0);
    EXPECT_EQ(airport.GateAreaParameters.WaitingAreaParameters[0].QueuingSystemParameters[0].ProcessDeskParameters[0].ProcessTime, 30.0);
    EXPECT_EQ(airport.SecurityParameters.WaitingAreaParameters[0].QueuingSystemParameters.size(), 1u);
}

TEST_F(QueuingSceneFixture, ARefusedRunKeepsTheInputPanelAndThePreviousResults) {
    scene_->_parameters->_durationInput->SetText("86400");
    ASSERT_EQ(scene_->Run(), "");
    EXPECT_TRUE(scene_->_resultsUI->ActiveSelf());
    EXPECT_FALSE(scene_->_inputUI->ActiveSelf());
    EXPECT_EQ(scene_->_generalResultsDisplay->_departurePassengers->text(), "552 (In) / 552 (Out) / 0 (Airport)");
    ASSERT_TRUE(scene_->_results);
    // Remembered to compare after each refused run; the passenger text is compared as well.
    const SimulationResults* first = &*scene_->_results;
    EXPECT_EQ(scene_->_resultsByFlightsDisplay->_flightResultsContainer->ChildCount(), 3);

    scene_->GoToInputUI();
    scene_->_parameters->_deltaInput->SetText("0");
    const std::string error = scene_->Run();
    EXPECT_NE(error.find("at least 1 second"), std::string::npos) << error;
    EXPECT_TRUE(scene_->_inputUI->ActiveSelf());
    // The error is both returned to the caller and shown on the input panel.
    EXPECT_NE(scene_->_errorText->text().find("at least 1 second"), std::string::npos);
    ASSERT_TRUE(scene_->_results) << "the previous results are kept";
    scene_->GoToResultUI();
    EXPECT_EQ(&*scene_->_results, first);
    EXPECT_EQ(scene_->_generalResultsDisplay->_departurePassengers->text(), "552 (In) / 552 (Out) / 0 (Airport)");

    // An error of the model: a flight at a gate the layout lacks.
    scene_->GoToInputUI();
    // Puts back a valid step, so that the run gets past the check on the step and fails on the
    // gate instead.
    scene_->_parameters->_deltaInput->SetText("5");
    scene_->_flights->Rows(true)[0]->_gateIdField->SetText("9");
    EXPECT_NE(scene_->Run().find("There is no queuing system with the following id: 9"), std::string::npos);
    EXPECT_TRUE(scene_->_inputUI->ActiveSelf());
    EXPECT_EQ(&*scene_->_results, first);
}

TEST_F(QueuingSceneFixture, TheDetailsButtonsShowForAreasOfSeveralSystemsAndTheDetailedViewHasAColumnEach) {
    // The duration fixes the number of rows checked at the end: 7200 seconds in periods of 1800
    // give five times including 0, and the final row makes six.
    scene_->_parameters->_durationInput->SetText("7200");
    ASSERT_EQ(scene_->Run(), "");
    SimulationPeriodicResultsDisplay& periodic = *scene_->_periodicResultsDisplay;
    for (const auto& button : periodic._detailsButtons) {
        // Only check-in and the boarding gates have more than one queuing system in the source
        // content, so a layout change there alters which buttons are expected.
        const bool several = button.Type == WaitingAreaType::CheckIn || button.Type == WaitingAreaType::BoardingGate;
        EXPECT_EQ(button.Button->ActiveSelf(), several) << WaitingAreaTypeName(button.Type);
    }
    periodic.OpenDetailedResults(WaitingAreaType::BoardingGate);
    SimulationPeriodicWaitingAreaResultsDetailedDisplay& detailed = *periodic._periodicDetailedResults;
    EXPECT_TRUE(detailed.gameObject()->ActiveSelf());
    EXPECT_FALSE(periodic.gameObject()->ActiveSelf());
    // One label for each boarding gate system; the label at index 2 belongs to system 2.
    ASSERT_EQ(detailed._leftPanelContainer->ChildCount(), 3);
    EXPECT_EQ(detailed._leftPanelContainer->GetChild(2)->GetComponent<SimulationPeriodicDetailedResultsLabelDisplay>()->_IdText->text(),
              "Sys ID: 2");
    EXPECT_EQ(detailed._resultContainer->ChildCount(), 6);  // 0, 1800, 3600, 5400, 7200 and the final one
    detailed.ReturnToPeriodicResults();
    EXPECT_TRUE(periodic.gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace airport::Pellumbra::GDView
