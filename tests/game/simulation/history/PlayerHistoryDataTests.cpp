// The player-history log: its three roads, its texts and its save rows.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/history/HistoryEvent.h"
#include "game/simulation/history/PlayerHistoryData.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/data/ledgerwick/Database.h"
#include "game/save/support/TempFolder.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/SimulationResult.h"

namespace airport {
namespace {

using Filter = UIHistoryFilterButton::HistoryFilterType;

// Checks where a history record goes in each phase of a game. Before the save is loaded a record
// waits in a list of its own, and SaveAfterLoadingRecords writes it later; once SaveFileLoaded is
// raised a record is listed and written at once; while LightSimulation runs it is listed and added
// to the simulation result, but does not reach the save at that point. HoldSaveWrites puts the
// writing off until WriteHeldRecords. These phases are global state, so the order of the Raise,
// SetValue and record calls decides what a test sees.
class HistoryLog : public ::testing::Test {
protected:
    // The clock stands still, so a record's ExpirationDate can be compared with kNow exactly
    // instead of with a moving time.
    void SetUp() override { engine::Clock::SetManual(DateTime(2030, 1, 1, 12, 0, 0, DateTimeKind::Utc)); }
    static constexpr int64_t kNow = 1893499200;  // 2030-01-01 12:00 UTC
};

TEST_F(HistoryLog, BeforeTheSaveIsLoadedRecordsWaitWithoutWarningFlag) {
    PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::FlightLanded, "Save created", 600, true);
    ASSERT_EQ(PlayerHistoryData::RecordsToSaveAfterLoading().size(), 1u);
    // The checks through this reference come before SaveAfterLoadingRecords, which empties the
    // list it points into. The record was made with a warning flag of true and an expiration of
    // 600, yet it holds false and the current time.
    const HistoryRecord& waiting = PlayerHistoryData::RecordsToSaveAfterLoading()[0];
    EXPECT_FALSE(waiting.IsWarning);
    EXPECT_EQ(waiting.ExpirationDate, kNow);
    EXPECT_EQ(waiting.RecordId, HistoryRecordId::FlightLanded);
    EXPECT_TRUE(PlayerHistoryData::HistoryRecords().empty());
    PlayerHistoryData::SaveAfterLoadingRecords();
    EXPECT_TRUE(PlayerHistoryData::RecordsToSaveAfterLoading().empty());
    EXPECT_TRUE(PlayerHistoryData::HistoryRecords().empty());  // written, not listed
}

TEST_F(HistoryLog, LiveRecordsAreListedAndReplayRecordsAlsoGoToTheResult) {
    GameInitializationStatus::SaveFileLoaded().Raise();
    PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::FlightTookOff, "Game loaded", 600, true);
    ASSERT_EQ(PlayerHistoryData::HistoryRecords().size(), 1u);
    EXPECT_TRUE(PlayerHistoryData::HistoryRecords()[0].IsWarning);
    EXPECT_TRUE(PlayerHistoryData::RecordsToSaveAfterLoading().empty());

    // The result is set before the running flag goes up, because from then on a record is also
    // added to its NewHistoryRecords. "Game loaded" came earlier and is not copied there, so the
    // result holds one record while the list holds two.
    LightSimulation::SetSimulationResult(std::make_unique<SimulationResult>(0));
    LightSimulation::SimulationIsRunning().SetValue(true);
    PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::FlightLanded, "AF12 Landed in simulation", 1000, false);
    EXPECT_EQ(PlayerHistoryData::HistoryRecords().size(), 2u);
    ASSERT_EQ(LightSimulation::GetSimulationResult()->NewHistoryRecords.size(), 1u);
    EXPECT_EQ(LightSimulation::GetSimulationResult()->NewHistoryRecords[0].Description, "AF12 Landed in simulation");
}

TEST_F(HistoryLog, RecordsReachTheSaveAtOnceInPlayAndAfterLoadingButNotDuringTheReplay) {
    testing::TempFolder folder;
    engine::Application::SetPersistentDataPath(folder.Path().string());
    DatabaseUserSave& save = UserSaveManager::OpenUserSave();
    // Sorting by rowid returns the texts in the order they were inserted, so the comparison below
    // checks the order of writing as well as the content.
    auto descriptions = [&save] { return save.Database().Read<std::string>("SELECT description FROM history ORDER BY rowid;"); };
    PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::FlightLanded, "Save created", 0, false);
    EXPECT_TRUE(descriptions().empty());  // waits for the loading
    GameInitializationStatus::SaveFileLoaded().Raise();
    // Writes "Save created", which was made before SaveFileLoaded and is still waiting. It comes
    // before the next record, so the older text gets the lower rowid.
    PlayerHistoryData::SaveAfterLoadingRecords();
    PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::FlightTookOff, "Game loaded", 0, false);
    LightSimulation::SetSimulationResult(std::make_unique<SimulationResult>(0));
    LightSimulation::SimulationIsRunning().SetValue(true);
    PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::FlightLanded, "In the replay", 0, false);
    // "In the replay" is absent because it was recorded while the simulation was running.
    EXPECT_EQ(descriptions(), (std::vector<std::string>{"Save created", "Game loaded"}));
}

// The load's records wait while held and land together, once, in the order made; closing and
// reopening the save (a normal stop and the next start) finds each of them exactly once.
TEST_F(HistoryLog, HeldRecordsLandOnceInOrderAndOutlastTheSavesClose) {
    testing::TempFolder folder;
    engine::Application::SetPersistentDataPath(folder.Path().string());
    // Asks for the current save on each call instead of keeping a reference to it, since the test
    // closes and reopens the save between two reads.
    auto descriptions = [] {
        return UserSaveManager::UserSave()->Database().Read<std::string>("SELECT description FROM history ORDER BY rowid;");
    };
    UserSaveManager::OpenUserSave();
    PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::FlightLanded, "Save created", 0, false);
    GameInitializationStatus::SaveFileLoaded().Raise();
    // The hold starts before SaveAfterLoadingRecords, so even the record that waited for the
    // loading is held and stays ahead of the three that follow.
    PlayerHistoryData::HoldSaveWrites();
    PlayerHistoryData::SaveAfterLoadingRecords();
    for (const char* text : {"Game loaded", "Init game date", "Run simulation after loading"})
        PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::FinancialReportAvailable, text, 0, false);
    EXPECT_TRUE(descriptions().empty());
    PlayerHistoryData::WriteHeldRecords();
    PlayerHistoryData::WriteHeldRecords();  // nothing more held
    // Made after WriteHeldRecords, this record is written without another call, which shows that
    // the hold has ended.
    PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::FlightTookOff, "In play", 0, false);
    const std::vector<std::string> expected{"Save created", "Game loaded", "Init game date", "Run simulation after loading", "In play"};
    EXPECT_EQ(descriptions(), expected);
    UserSaveManager::OpenUserSave();  // closes the save, then opens the same file again
    EXPECT_EQ(descriptions(), expected);
}

TEST_F(HistoryLog, TheExpirationArgumentHasNoEffectAndTheEmptyEntryPointRecordsNothing) {
    GameInitializationStatus::SaveFileLoaded().Raise();
    // The save counts as loaded here, so the empty list means that RecordHistoryItem drops the
    // record, not that it is waiting.
    PlayerHistoryData::RecordHistoryItem(HistoryRecordId::NoFuel, "nothing", 600, true);
    EXPECT_TRUE(PlayerHistoryData::HistoryRecords().empty());
    PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::NoFuel, "same", 600, false);
    // The same kind and text as the record before, with a different expiration. Both are kept, as
    // equal records are not merged, and both end with the clock's time, neither 600 nor 99999
    // seconds playing a part.
    PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::NoFuel, "same", 99999, false);
    const auto& records = PlayerHistoryData::HistoryRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].ExpirationDate, records[1].ExpirationDate);
    EXPECT_EQ(HistoryRecordRow(records[0]).ExpirationDate(), kNow);
}

TEST(HistoryEvents, KeysFiltersAndIcons) {
    EXPECT_EQ(HistoryEvent::RecordIdToLocalizationKey(HistoryRecordId::CateringDelivered), "HistoryEvent/FuelDelivered");
    EXPECT_EQ(HistoryEvent::RecordIdToLocalizationKey(HistoryRecordId::FinancialReportAvailable),
              "HistoryEvent/FinancialReportAvailable");
    // A kind without a text gives an empty optional, so callers have to check before they use the
    // key.
    EXPECT_FALSE(HistoryEvent::RecordIdToLocalizationKey(HistoryRecordId::ContractBreak).has_value());
    const std::pair<HistoryRecordId, Filter> filters[] = {
        {HistoryRecordId::BuildableDelivered, Filter::Terminal}, {HistoryRecordId::FlightCancelled, Filter::Flights},
        {HistoryRecordId::CateringDelivered, Filter::Services},  {HistoryRecordId::FinancialReportAvailable, Filter::Finance},
        {HistoryRecordId::ContractBreakDanger, Filter::Airlines}, {HistoryRecordId::WearAlert, Filter::Infrastructure},
        {HistoryRecordId::TooFewCateringTrucks, Filter::Services}};
    for (const auto& [id, filter] : filters) EXPECT_EQ(HistoryEvent::RecordIdToFilterType(id), filter);
    // A kind without a filter throws instead of falling back to a default, while RecordIdToSprite
    // below still answers for InspectionDone with the "no icon" sprite.
    EXPECT_THROW(HistoryEvent::RecordIdToFilterType(HistoryRecordId::InspectionDone), std::out_of_range);
    EXPECT_THROW(HistoryEvent::RecordIdToFilterType(HistoryRecordId::TooFewInspectionCars), std::out_of_range);
    EXPECT_EQ(HistoryEvent::RecordIdToSprite(HistoryRecordId::FlightLanded), "Icons/SP_Icon_NoIcon");
    EXPECT_EQ(HistoryEvent::RecordIdToSprite(HistoryRecordId::InspectionDone), "Icons/SP_Icon_NoIcon");
}

TEST(HistoryRecords, RoundTripThroughTheirSaveRowAndPrint) {
    HistoryRecordRow row("flightlanded", "AF12", 1748851200, 0, true);  // the kind is read without regard to case
    const HistoryRecord record = row.ToRecord();
    EXPECT_EQ(record.RecordId, HistoryRecordId::FlightLanded);
    EXPECT_EQ(record.AssociatedHistoryFilterType(), Filter::Flights);
    // Going back to a row writes the kind in its own spelling, so "flightlanded" comes back as
    // "FlightLanded", while the game date and the warning flag are unchanged.
    const HistoryRecordRow saved(record);
    EXPECT_EQ(saved.HistoryRecordIdText(), "FlightLanded");
    EXPECT_EQ(saved.GameDate(), 1748851200);
    EXPECT_TRUE(saved.IsWarning());
    EXPECT_EQ(record.ToString(), "History record {FlightLanded} : AF12 (expires on 01/01/1970 00:00:00)");
    // Restoring the same row twice keeps two records: nothing is dropped as a duplicate on the way
    // in or out.
    PlayerHistoryData::Restore({row, row});
    EXPECT_EQ(PlayerHistoryData::Save().size(), 2u);
}

}  // namespace
}  // namespace airport
