// The starting airport's terminal, built from the default content pack: one twin per entry, desk,
// passenger service, shop and seat package of the default set, registered while the terminal
// lives, active from the start, with its catalogue entry's settings and its authored points in
// world space.
#include "game/simulation/equipment/StartingTerminal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/config/BuilderConfigInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/DefaultBuildables.h"
#include "game/data/config/EngineSeatPackageInfo.h"
#include "game/data/config/QueueInfo.h"
#include "game/data/config/ShopInfo.h"
#include "game/data/config/support/TestPack.h"
#include "platform/crashreport/CrashReporter.h"
#include "game/simulation/core/EngineShop.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/equipment/EngineCheckInDesk.h"
#include "game/simulation/equipment/EngineEntry.h"
#include "game/simulation/equipment/EnginePAXService.h"
#include "game/simulation/equipment/EnginePoliceControl.h"
#include "game/simulation/equipment/EngineSeatPackage.h"
#include "game/simulation/equipment/EngineSecurityGate.h"
#include "game/simulation/equipment/QueueEstimateSettings.h"

namespace airport {
namespace {

using airport::testing::TestPack;
using engine::Vector3;
using nlohmann::json;
using Kind = BuildableTemplateKind;

// A fixed time well away from 0, so an activation date that was left at zero can't pass for this
// one.
constexpr int64_t kStart = 1'700'000'000;

// Compares axis by axis within a thousandth, because a quarter turn worked out in floats leaves
// small remainders where the exact answer is 0. The messages print both whole vectors, since one
// wrong axis rarely shows which turn went wrong.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << actual.ToString() << " vs " << expected.ToString();
}

// The terminal owns its twins through unique_ptr while the registry lists plain pointers. This
// gives the same addresses in the same order, so comparing the two vectors checks identity and
// order of registration at once.
template <class T>
std::vector<T*> Raw(const std::vector<std::unique_ptr<T>>& owned) {
    std::vector<T*> out;
    for (const auto& item : owned) out.push_back(item.get());
    return out;
}

class StartingTerminalTest : public ::testing::Test {
protected:
    // Loads the pack (edited first when asked) and builds its terminal.
    void Build(const TestPack* edited = nullptr) {
        pack_ = ContentPack::Load(edited ? edited->Root() : testing::DefaultContentRoot().string());
        // Comes before the terminal is built, so that averages the desks work out on entering the
        // simulation rest on this pack's passenger speed and not on one left by an earlier test.
        QueueEstimateSettings::LoadConfiguration(*pack_);
        // Borrowed from the pack, so it is valid just as long as pack_ holds that pack.
        set_ = pack_->Get<BuilderConfigInfo>()->DefaultBuildables();
        terminal_ = StartingTerminal::Build(*set_, kStart);
    }
    // The first item of a kind, in the order of the set. A kind missing from the set makes at()
    // throw, which ends the test with an error in place of a bad read.
    const DefaultBuildable& One(Kind kind) const { return *set_->OfKind(kind).at(0); }

    // The order of these members matters: they are destroyed from the bottom up, so the terminal
    // goes while the set and the pack it was built from still exist.
    std::unique_ptr<ContentPack> pack_;
    const DefaultBuildables* set_ = nullptr;
    std::unique_ptr<StartingTerminal> terminal_;
};

TEST_F(StartingTerminalTest, EveryTerminalKindOfTheSetIsRegisteredActiveAndOpenUntilTheTerminalGoes) {
    Build();
    // Sizes are compared with the set and not with fixed numbers, so adding a desk or a shop to
    // the default pack does not break this test.
    ASSERT_EQ(terminal_->Entries().size(), set_->OfKind(Kind::Entry).size());
    ASSERT_EQ(terminal_->CheckInDesks().size(), set_->OfKind(Kind::CheckInDesk).size());
    ASSERT_EQ(terminal_->SecurityGates().size(), set_->OfKind(Kind::SecurityGate).size());
    ASSERT_EQ(terminal_->PoliceControls().size(), set_->OfKind(Kind::PoliceControl).size());
    ASSERT_EQ(terminal_->PAXServices().size(), set_->OfKind(Kind::PAXService).size());
    ASSERT_EQ(terminal_->Shops().size(), set_->OfKind(Kind::Shop).size());
    ASSERT_EQ(terminal_->SeatPackages().size(), set_->OfKind(Kind::SeatPackage).size());
    // The comparisons above would also hold at 0 against 0. This one makes sure that there is a
    // desk to look at below.
    ASSERT_FALSE(terminal_->CheckInDesks().empty());

    EXPECT_EQ(SimulationEngine::EngineEntries(), Raw(terminal_->Entries()));
    EXPECT_EQ(SimulationEngine::EngineCheckInDesks(), Raw(terminal_->CheckInDesks()));
    EXPECT_EQ(SimulationEngine::EngineSecurityGates(), Raw(terminal_->SecurityGates()));
    EXPECT_EQ(SimulationEngine::EnginePoliceControls(), Raw(terminal_->PoliceControls()));
    EXPECT_EQ(SimulationEngine::EnginePAXServices(), Raw(terminal_->PAXServices()));
    EXPECT_EQ(SimulationEngine::EngineShops(), Raw(terminal_->Shops()));
    EXPECT_EQ(SimulationEngine::EngineSeatPackages(), Raw(terminal_->SeatPackages()));
    // Boarding desks come with their ramps.
    EXPECT_TRUE(SimulationEngine::EngineBoardingDesks().empty());

    // Numbered by their catalogue id and place in the set, as the airside's twins.
    const EngineCheckInDesk& desk = *terminal_->CheckInDesks()[0];
    EXPECT_EQ(desk.UID(), set_->Uid(One(Kind::CheckInDesk)));
    // Searching backwards from position 0 can match at the very start alone, so this asks whether
    // the id begins with the prefix.
    EXPECT_EQ(desk.UID().rfind("checkin_desk_", 0), 0u) << desk.UID();
    EXPECT_EQ(desk.ActivationDate, kStart);
    EXPECT_EQ(terminal_->Entries()[0]->ActivationDate, kStart);
    EXPECT_EQ(terminal_->Shops()[0]->ActivationDate, kStart);
    EXPECT_FALSE(desk.Closed().Value());
    EXPECT_FALSE(terminal_->SeatPackages()[0]->Closed().Value());
    // Entered the simulation with its averages and its speed upgrade at level 0.
    EXPECT_GT(desk.AverageProcessWithoutEntryPointTime(), 0);
    // The full time adds the walk from the entry point to the waiting point. Being strictly
    // greater means that this walk still counts after the times are turned into whole seconds.
    EXPECT_GT(desk.AverageFullProcessTime(), desk.AverageProcessWithoutEntryPointTime());
    ASSERT_NE(desk.EngineEquipmentPAXSpeed(), nullptr);

    const std::string line = terminal_->Describe();
    EXPECT_NE(line.find("check-in desks: " + desk.UID()), std::string::npos) << line;
    EXPECT_NE(line.find("seat packages: " + terminal_->SeatPackages()[0]->UID() + " with 4 seats"), std::string::npos) << line;

    // Destroys the twins, so desk and its like must not be used from here on; the checks that
    // follow read the static registry alone. The last one asks the common list, which would show a
    // twin of another kind left behind.
    terminal_.reset();
    EXPECT_TRUE(SimulationEngine::EngineEntries().empty());
    EXPECT_TRUE(SimulationEngine::EngineBuildables().empty());
}

// The check-in desk turned a quarter about y: a local (x, y, z) lands at position + (z, y, -x).
TEST_F(StartingTerminalTest, ADesksPointsAreTheTemplatesPlacedAtItsPositionAndRotation) {
    TestPack pack;
    // Turns the check-in desk alone. The file is edited before loading, so the rotation takes the
    // same way into the terminal as an authored one.
    pack.Edit("builder/default_buildables.json", [](json& set) {
        for (json& item : set["defaultBuildables"])
            if (item["buildableConfiguration"] == "checkin_desk") item["defaultRotation"] = {0, 90, 0};
    });
    Build(&pack);
    const DefaultBuildable& placed = One(Kind::CheckInDesk);
    const Vector3 at = placed.DefaultPosition();
    const QueuedEquipmentPoints& local = *placed.Template().QueuedEquipment();
    // Works the turn out without the code under test. A local point (1.5, 0, 4) lands at the
    // position plus (4, 0, -1.5): what was ahead is now along x, and what was to the right is now
    // along negative z.
    auto byHand = [&](Vector3 p) { return Vector3(at.x + p.z, at.y + p.y, at.z - p.x); };

    const EngineCheckInDesk& desk = *terminal_->CheckInDesks().at(0);
    ExpectNear(desk.Position(), at);
    // The same turn seen as a direction: forward (0, 0, 1) becomes (1, 0, 0), which is right.
    ExpectNear(desk.Rotation() * Vector3::forward(), Vector3::right());
    ExpectNear(desk.WaitingPoint().Position(), byHand(local._waitingPoint));
    ASSERT_EQ(desk.ActionPoints().size(), local._actionPoints.size());
    for (size_t i = 0; i < local._actionPoints.size(); ++i) {
        ExpectNear(desk.ActionPoints()[i].Position(), byHand(local._actionPoints[i].Position));
        // Authored facing back (180), turned a quarter more: facing -x.
        ExpectNear(desk.ActionPoints()[i].Rotation() * Vector3::forward(), Vector3::left());
        EXPECT_FALSE(desk.ActionPoints()[i].IsOccupied());
    }
    // Exit and entry points are handed out as pointers and may be null, so the test stops here
    // before reading through them.
    ASSERT_NE(desk.ExitPoint(), nullptr);
    ExpectNear(desk.ExitPoint()->Position(), byHand(*local._exitPoint));
    ASSERT_NE(desk.EntryPoint(), nullptr);
    ExpectNear(desk.EntryPoint()->Position(), byHand(*local._entryPoint));

    // The seats stand on the floor at their places.
    const DefaultBuildable& seats = One(Kind::SeatPackage);
    const EngineSeatPackage& package = *terminal_->SeatPackages().at(0);
    ASSERT_EQ(package.EngineWaitingPoints().size(), seats.Template().SeatPackage()->_seats.size());
    const Vector3 first = seats.LocalToWorld(seats.Template().SeatPackage()->_seats[0].Position);
    // The height is replaced by 0 and not taken from the transformed point, so a seat authored
    // above the floor still gives a waiting point on it.
    ExpectNear(package.EngineWaitingPoints()[0]->Position(), Vector3(first.x, 0, first.z));
    EXPECT_EQ(package.EngineWaitingPoints()[0]->SeatPackageId(), package.SeatPackageInfo()->Id());
}

TEST_F(StartingTerminalTest, EachTwinServesWithTheSettingsItsCatalogueEntryNames) {
    TestPack pack;
    pack.Edit("equipment/checkin_desk_info.json", [](json& info) { info["authorizedHauls"] = {"LongHaul"}; });
    // MediumHaul is written ahead of ShortHaul, so the check below also shows that the list keeps
    // the order of the file and is not sorted.
    pack.Edit("equipment/police_control_info.json", [](json& info) { info["authorizedHauls"] = {"MediumHaul", "ShortHaul"}; });
    Build(&pack);

    const EngineCheckInDesk& desk = *terminal_->CheckInDesks().at(0);
    const QueuedEquipmentPoints& authored = *One(Kind::CheckInDesk).Template().QueuedEquipment();
    // Compares addresses: the twin uses the catalogue's own settings object and not a copy of it.
    // The pack must therefore outlive the terminal.
    EXPECT_EQ(desk.Info(), authored.Info);
    EXPECT_EQ(desk.AuthorizedHauls(), std::vector<HaulType>{HaulType::LongHaul});
    EXPECT_EQ(terminal_->PoliceControls().at(0)->AuthorizedHauls(), (std::vector<HaulType>{HaulType::MediumHaul, HaulType::ShortHaul}));
    ASSERT_NE(desk.GetQueueInfo(), nullptr);
    EXPECT_EQ(desk.GetQueueInfo(), authored.Queue);
    EXPECT_GT(desk.GetQueueInfo()->QueueCapacity(), 0);
    // The level-0 speed of its speed settings sets the service time.
    const float speed = desk.PAXSpeed(kStart);
    EXPECT_GT(speed, 0.0f);
    // The speed is a number of passengers per minute, so its inverse times 60 is the seconds for
    // one. A speed of 2 gives 30; a speed of 7 gives 8.57, and the cast cuts it down to 8.
    EXPECT_EQ(desk.TimeAtActionPoint(kStart), static_cast<int32_t>(1.0f / speed * 60.0f));
    EXPECT_GT(desk.DailyCost(), 0);

    const EngineShop& shop = *terminal_->Shops().at(0);
    ASSERT_NE(shop.Info(), nullptr);
    EXPECT_EQ(shop.Info(), One(Kind::Shop).Template().QueuedEquipment()->Info);
    EXPECT_GT(shop.IncomeByPaxAmount(), 0);
    // The rent is worked out from the shop's size, the number of tiles times a fixed rate per
    // tile, so resizing a shop changes its earnings.
    EXPECT_EQ(shop.RentEarnings(), shop.Info()->TilesCount() * ShopInfo::RentEarningPerTile);
    EXPECT_FALSE(shop.QueueIsAlreadyFull());
    const EnginePAXService& service = *terminal_->PAXServices().at(0);
    EXPECT_GT(service.PaxLimit(), 0);
    EXPECT_FALSE(service.PaxServices().empty());
    const EngineSeatPackage& package = *terminal_->SeatPackages().at(0);
    ASSERT_NE(package.SeatPackageInfo(), nullptr);
    EXPECT_GT(package.SecondsToSit(), 0);
    // A seat takes its waiting time from its package, so the two have to agree.
    EXPECT_EQ(package.EngineWaitingPoints().at(0)->SecondsToWait(), package.SecondsToSit());
    ASSERT_NE(terminal_->Entries().at(0)->EquipmentInfo(), nullptr);
    EXPECT_EQ(terminal_->Entries().at(0)->TotalDailyCost(), 0) << "an entrance books no cost";
}

TEST_F(StartingTerminalTest, ASetBuiltWithoutSettingsLeavesThatTwinOutAndSaysSo) {
    // Loads and builds by hand, because the settings have to be taken away between the two steps
    // and Build() does both at once.
    pack_ = ContentPack::Load(testing::DefaultContentRoot().string());
    set_ = pack_->Get<BuilderConfigInfo>()->DefaultBuildables();
    // Stands for a set made in code: the desk's template has lost its settings.
    auto& points = const_cast<QueuedEquipmentPoints&>(*One(Kind::CheckInDesk).Template().QueuedEquipment());
    points.Info = nullptr;
    terminal_ = StartingTerminal::Build(*set_, kStart);
    EXPECT_TRUE(terminal_->CheckInDesks().empty());
    // The desk must be missing from the registry as well as from the terminal, so the simulation
    // never meets a desk without settings.
    EXPECT_TRUE(SimulationEngine::EngineCheckInDesks().empty());
    // Leaving one twin out does not stop the build: the security gate of the same set is still
    // there.
    EXPECT_EQ(terminal_->SecurityGates().size(), 1u);
    // Exactly one report: the loss is told once, and the other twins give no cause for another.
    ASSERT_EQ(platform::CrashReporter::Reports().size(), 1u);
    // Looks for the reason inside the message, which may hold more text around it. The reason is
    // built from the desk's id, so the report has to name the twin that was left out.
    EXPECT_NE(platform::CrashReporter::Reports()[0].message.find(
                  StartingTerminalCustomException::Reason(set_->Uid(One(Kind::CheckInDesk)), "equipment settings of its kind")),
              std::string::npos)
        << platform::CrashReporter::Reports()[0].message;
}

}  // namespace
}  // namespace airport
