// The gate area: the weighted shop choice, the admission at a shop's entry, the search and its
// give-up time, the scoring of successive uses, the exclusion of a shop that turned the passenger
// away, seats against preferred shops, a whole visit of a shop and of a seat, closures and
// removals while in use, the end of shopping, and the random walk over the gate cells.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/simulation/core/EngineTerminalGrid.h"
#include "engine/NavMesh.h"
#include "engine/Random.h"
#include "game/data/config/AirlinePaxSatisfaction.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/DefaultBuildables.h"
#include "game/data/config/EngineSeatPackageInfo.h"
#include "game/data/config/GridInfo.h"
#include "game/data/config/PaxServiceConfig.h"
#include "game/data/config/ShopInfo.h"
#include "game/simulation/core/EngineShop.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/core/SimulationUtils.h"
#include "game/simulation/equipment/EngineBoardingDesk.h"
#include "game/simulation/equipment/EnginePAXService.h"
#include "game/simulation/equipment/EngineSeatPackage.h"
#include "game/simulation/support/FixtureTerminal.h"

namespace airport {
namespace {

using engine::Vector3;
using testing::FixtureTerminal;
using Status = PAXSatisfaction::TerminalStatus;
using Event = PAXSatisfactionEvent::SatisfactionEvent;
using RollState = PAXSatisfactionRoll::RollState;
using Json = nlohmann::json;

// Counts the events of one kind over the passenger's whole history, so a test can show that
// something happened once, or not at all. The passenger must have a satisfaction object, which is
// what Spawn expects of it.
size_t CountEvents(const EnginePassenger& p, Event kind) {
    size_t count = 0;
    for (const auto& event : p.Satisfaction()->EventsHistory())
        if (event->Event == kind) ++count;
    return count;
}

// Keeps overwriting the result while walking the history, so the last match remains. It is null
// when no such event was recorded, and also when the last match is not a service event, because of
// the dynamic_cast. The tests read through the result directly, so they ask only for kinds the
// preceding steps have recorded.
const PAXSatisfactionEventService* LastEvent(const EnginePassenger& p, Event kind) {
    const PAXSatisfactionEventService* last = nullptr;
    for (const auto& event : p.Satisfaction()->EventsHistory())
        if (event->Event == kind) last = dynamic_cast<const PAXSatisfactionEventService*>(event.get());
    return last;
}

// A terminal whose airline's passengers want food three times (and nothing else), with food
// counting 1 then 0.5 for repeated uses of one buildable type; `edit` changes the airline's
// satisfaction settings further. Shops, passenger services and seats are made in code and offer
// food; the gate area has no cells unless a test gives some.
class GateRig {
public:
    // The callback given to the terminal holds `edit` by reference, so it is usable only while
    // this constructor runs.
    explicit GateRig(const std::function<void(Json&)>& edit = {})
        : terminal([&](testing::TestPack& pack) {
              // The test's own `edit` runs after the defaults below, so it can override each of
              // them. It works on this one JSON document, not on the food service's file changed
              // further down.
              pack.Edit("airlines/pax_satisfaction/pax_satisfaction_default.json", [&](Json& j) {
                  j["expectationsVariance"] = 0;
                  j["maximumSameRollsInARow"] = 5;
                  // Hygiene and comfort get no rolls and food gets three, so a passenger's
                  // ServiceRolls() are three food rolls, at indices 0 to 2, which many tests
                  // address directly. The order of the entries matters as well: a test that wants
                  // comfort rolls edits index 2 of this array.
                  j["expectations"] = Json::array({{{"paxService", "hygiene_pax_service"}, {"ratio", 0.2}, {"maximumRolls", 0}},
                                                   {{"paxService", "food_pax_service"}, {"ratio", 0.5}, {"maximumRolls", 3}},
                                                   {{"paxService", "comfort_pax_service"}, {"ratio", 0.3}, {"maximumRolls", 0}}});
                  if (edit) edit(j);
              });
              // The first use of a buildable type counts fully and the second half. A third use
              // has no entry of its own and stays at 0.5, as the score tests check.
              pack.Edit("pax_services/food_pax_service.json", [](Json& j) { j["diminishingReturnsPerSameBuildableUsed"] = {1, 0.5}; });
          }) {
        flight = &terminal.NewFlight("GA1");
    }
    // Takes the equipment out of the simulation and withdraws the grid while all of it still
    // exists. The members are destroyed after this body, and by then the engine must hold no
    // pointer to them.
    ~GateRig() {
        for (EngineShop* shop : registeredShops_) SimulationEngine::RemoveEquipment(shop);
        for (EnginePAXService* service : registeredServices_) SimulationEngine::RemoveEquipment(service);
        for (EngineSeatPackage* package : registeredSeats_) SimulationEngine::RemoveEquipment(package);
        SimulationEngine::SetEngineTerminalGrid(nullptr);
    }

    // A terminal grid of one row of `types.size()` cells from `origin`, published for the passengers.
    EngineTerminalGrid& Grid(Vector3 origin, const std::vector<AreaType>& types, int32_t cellSize) {
        // One row, so a cell is identified by its x index alone. The grid belongs to the rig; the
        // engine gets a plain pointer, which the destructor clears.
        grid_ = std::make_unique<EngineTerminalGrid>(origin, static_cast<int32_t>(types.size()), 1, cellSize);
        for (size_t x = 0; x < types.size(); ++x) {
            grid_->AddCell(static_cast<int32_t>(x), 0, Vector3(static_cast<float>(x), 0, 0));
            grid_->Cell(static_cast<int32_t>(x), 0)->SetAreaType(types[x]);
        }
        // Comes after the loop because the centre depends on which cells are gate cells: with gate
        // cells at x 0, 1, 3 and 4 it is at x 2.
        grid_->SetGateAreaCenter();
        SimulationEngine::SetEngineTerminalGrid(grid_.get());
        return *grid_;
    }

    static int64_t Now() { return GameEngine::GetTime(); }

    // A departing passenger whose boarding starts `boardingIn` from now, in the gate area.
    EnginePassenger& Enter(int32_t index = 0, int64_t boardingIn = 4 * 3600) {
        // Beginning the gate process searches at once. A passenger made here before any shop
        // exists therefore finds nothing and waits for its next check; a test that wants an
        // immediate choice calls Spawn, adds the equipment and then begins the process itself.
        EnginePassenger& p = Spawn(index, boardingIn);
        p.BeginGateProcess();
        return p;
    }
    EnginePassenger& Spawn(int32_t index = 0, int64_t boardingIn = 4 * 3600) {
        EnginePassenger& p = terminal.Spawn(*flight, index);
        EXPECT_NE(p.Satisfaction(), nullptr);
        // Set before the gate process begins, since that process decides from it whether any
        // shopping is left. The default of four hours leaves room for searches and visits, while
        // 100 s leaves none.
        p.SetBoardingTheoreticalStartTime(Now() + boardingIn);
        return p;
    }
    // The service wanted by the first roll. Equipment built with this same pointer offers what the
    // passenger looks for, which is why the tests spawn a passenger before adding shops.
    PaxServiceConfig* Food(const EnginePassenger& p) const { return p.Satisfaction()->ServiceRolls().at(0)->TargetPaxService; }

    // A shop of type `type` at x: entry (x,0,0), waiting point (x,0,1), one action point `queue`
    // units further, an exit point beside it when asked. Registered, open.
    EngineShop& AddShop(PaxServiceConfig* food, const std::string& type = "shop_info", float x = 10.0f, float attractiveness = 1.0f,
                        int32_t paxLimit = 6, float queue = 1.0f, bool exit = true, const std::string& uid = {}) {
        auto info = engine::ScriptableObject::CreateInstance<ShopInfo>();
        info->SetId(type);
        // The 25 is the amount a completed visit adds to the passenger's spendings.
        info->SetShop(attractiveness, FinancialOperationConfig(FinancialOperationId::ShopSales, nullptr, 25), 4, 0, 0);
        info->SetService(paxLimit, {food}, 5);
        // Held through a pointer so that the returned reference stays valid when later shops make
        // the vector grow.
        shops_.push_back(std::make_unique<EngineShop>());
        EngineShop& shop = *shops_.back();
        SetUp(shop, info.get(), uid.empty() ? type + "_" + std::to_string(shops_.size()) : uid, x, queue, exit);
        // Moving the owner does not move the object, so the pointer the shop received from SetUp
        // stays valid.
        shopInfos_.push_back(std::move(info));
        // Registered last, when the info, the points and the entry are set, so the simulation does
        // not meet a half-built shop.
        SimulationEngine::AddNewEngineBuildable(&shop);
        registeredShops_.push_back(&shop);
        return shop;
    }
    // Same layout and registration as a shop, but with a plain service info, so there is no
    // attractiveness and no sale. Every service here gets an exit point and a queue of one unit.
    EnginePAXService& AddService(PaxServiceConfig* food, const std::string& type, float x) {
        auto info = engine::ScriptableObject::CreateInstance<PAXServiceInfo>();
        info->SetId(type);
        info->SetService(4, {food}, 5);
        services_.push_back(std::make_unique<EnginePAXService>());
        EnginePAXService& service = *services_.back();
        SetUp(service, info.get(), type + "_" + std::to_string(services_.size()), x, 1.0f, true);
        serviceInfos_.push_back(std::move(info));
        SimulationEngine::AddNewEngineBuildable(&service);
        registeredServices_.push_back(&service);
        return service;
    }
    EngineSeatPackage& AddSeats(PaxServiceConfig* food, const std::vector<Vector3>& seats, const std::string& type = "bench_info") {
        auto info = engine::ScriptableObject::CreateInstance<EngineSeatPackageInfo>();
        info->SetId(type);
        // The 300 is the time in seconds a passenger sits before its roll succeeds.
        info->SetSeats({food}, 300, 1, 5);
        packages_.push_back(std::make_unique<EngineSeatPackage>());
        EngineSeatPackage& package = *packages_.back();
        package.SetUID(type + "_" + std::to_string(packages_.size()));
        package.SetInfo(info.get());
        // Seats keep the order of the argument, so EngineWaitingPoints()[i] is seats[i]. A seat
        // package does not go through SetUp: it has no entry, queue or action point, and the
        // passenger walks straight to the seat.
        for (Vector3 seat : seats) package.AddSeat(seat, engine::Quaternion::Euler(0, 90, 0));
        seatInfos_.push_back(std::move(info));
        SimulationEngine::AddNewEngineBuildable(&package);
        registeredSeats_.push_back(&package);
        return package;
    }
    // Out of the world and destroyed, as a sold buildable's twin.
    void DestroyShop(EngineShop& shop) {
        // The order matters: leave the simulation first, then drop the plain pointer so that the
        // rig's destructor does not remove the shop a second time, and free the object last. The
        // caller's reference is dead afterwards. The info and the entry point stay with the rig.
        SimulationEngine::RemoveEquipment(&shop);
        std::erase(registeredShops_, &shop);
        std::erase_if(shops_, [&](const auto& owned) { return owned.get() == &shop; });
    }
    void DestroySeats(EngineSeatPackage& package) {
        // Same order as for a shop. Afterwards neither the package nor any of its seats may be
        // read by the test.
        SimulationEngine::RemoveEquipment(&package);
        std::erase(registeredSeats_, &package);
        std::erase_if(packages_, [&](const auto& owned) { return owned.get() == &package; });
    }

    // Simulates one step with the passenger already standing at its destination, without moving
    // the clock. Each call therefore takes a visit one stage further at most: entry, waiting
    // point, action point, then exit.
    static void Arrive(EnginePassenger& p) { p.InGameSimulation(p.DestinationQuery().Destination()); }

    // Declared first so that it is destroyed last, after the equipment, the infos and the grid.
    FixtureTerminal terminal;
    PAXFlight* flight = nullptr;

private:
    // Lays the points out along z from x. With x 10 and queue 1 the entry is (10,0,0), the waiting
    // point (10,0,1), the action point (10,0,2) and the exit (11,0,2). There is one action point,
    // so one passenger is served at a time.
    template <class E, class I>
    void SetUp(E& equipment, const I* info, const std::string& uid, float x, float queue, bool exit) {
        equipment.SetUID(uid);
        equipment.SetInfo(info);
        equipment.SetPosition({x, 0, 1 + queue});
        std::vector<EnginePassengerActionPoint> points;
        points.emplace_back(Vector3(x, 0, 1 + queue), engine::Quaternion::Euler(0, 180, 0));
        equipment.SetPoints(EnginePoint(Vector3(x, 0, 1)), std::move(points),
                            exit ? std::optional<EnginePoint>(EnginePoint(Vector3(x + 1, 0, 1 + queue))) : std::nullopt, false);
        // The equipment is given the entry point by address, unlike the other points, so the rig
        // has to own it, at an address that does not change as more are added.
        entries_.push_back(std::make_unique<EnginePoint>(Vector3(x, 0, 0)));
        equipment.SetEntryPoint(entries_.back().get());
        // At speed 1 distances read as seconds. With a queue of 59 units and 60 s of service, plus
        // one unit to the exit, a visit from the waiting point takes 59 + 60 + 1 = 120 s.
        equipment.SetAverageValues(1.0f);
    }

    // Infos and entry points are declared before the equipment that points to them. Members are
    // destroyed in reverse order, so the equipment goes first.
    std::vector<std::unique_ptr<ShopInfo>> shopInfos_;
    std::vector<std::unique_ptr<PAXServiceInfo>> serviceInfos_;
    std::vector<std::unique_ptr<EngineSeatPackageInfo>> seatInfos_;
    std::vector<std::unique_ptr<EnginePoint>> entries_;
    std::vector<std::unique_ptr<EngineShop>> shops_;
    std::vector<std::unique_ptr<EnginePAXService>> services_;
    std::vector<std::unique_ptr<EngineSeatPackage>> packages_;
    std::vector<EngineShop*> registeredShops_;
    std::vector<EnginePAXService*> registeredServices_;
    std::vector<EngineSeatPackage*> registeredSeats_;
    std::unique_ptr<EngineTerminalGrid> grid_;
};

// The innermost pairs make one object and the outer level the array around it, so this is a list
// holding a single preference. A bonus of 0.2 turns a score of 1 into 1.2.
Json Preference(const char* shop, double bonus) { return Json::array({{{"shop", shop}, {"bonusPercentage", bonus}}}); }

// --- The weighted shop choice ------------------------------------------------------------------

struct ChoiceCase {
    const char* name;
    std::vector<float> attractiveness;
    // Entry k is written to roll k, so there can be no more entries than the passenger's three
    // rolls.
    std::vector<int> usedTypes;       // shops whose type a roll of the passenger already has
    // In ascending order, because the test adds up the running sums in this order, the order in
    // which the shops are offered.
    std::vector<int> possible;        // the shops that may be chosen
    // Tells whether a draw is made, not whether it matters: with three shops of attractiveness 0
    // the generator is still used.
    bool draws;                       // the shared generator is drawn from
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the case
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }

class ShopChoice : public ::testing::TestWithParam<ChoiceCase> {};

// Checks the choice against a replay of its own draw rather than against fixed results, so it does
// not depend on which numbers a seed gives.
TEST_P(ShopChoice, TakesTheFirstShopWhoseAttractivenessReachesTheRemainingDraw) {
    const ChoiceCase& c = GetParam();
    GateRig gate;
    EnginePassenger& p = gate.Spawn();
    std::vector<EngineShop*> shops;
    for (size_t i = 0; i < c.attractiveness.size(); ++i)
        shops.push_back(&gate.AddShop(gate.Food(p), "type_" + std::to_string(i), 10.0f * static_cast<float>(i), c.attractiveness[i]));
    // A successful roll that carries a type marks that type as used, without any visit. Each shop
    // here has a type of its own, so a used type rules out exactly one shop, unless all are used.
    for (size_t k = 0; k < c.usedTypes.size(); ++k)
        p.Satisfaction()->UpdateRoll(*p.Satisfaction()->ServiceRolls()[k], RollState::Success, 1.0f, "type_" + std::to_string(c.usedTypes[k]));
    for (int32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        // Kept so that the draw can be repeated below, and so that a choice without a draw can be
        // recognised by an unchanged state.
        const engine::Random::State before = engine::Random::state();
        EngineShop* chosen = p.ChooseBuildableToUse(shops);
        ASSERT_NE(chosen, nullptr);
        const auto index = static_cast<int>(std::find(shops.begin(), shops.end(), chosen) - shops.begin());
        EXPECT_NE(std::find(c.possible.begin(), c.possible.end(), index), c.possible.end()) << index;
        if (!c.draws) {
            EXPECT_EQ(engine::Random::state(), before) << "a single candidate is taken without a draw";
            continue;
        }
        // The draw was x in [0, sum]: the chosen shop's interval of the running sums holds it.
        engine::Random::SetState(before);
        // Repeats the draw from the saved state over the sum of the shops that may be chosen. With
        // attractiveness 5, 1 and 3 and the first type used, the sum is 4: a draw up to 1 takes
        // the second shop, a larger one the third.
        float total = 0.0f;
        for (int i : c.possible) total += c.attractiveness[static_cast<size_t>(i)];
        const float x = engine::Random::Range(0.0f, total);
        float start = 0.0f;
        for (int i : c.possible) {
            if (i == index) break;
            start += c.attractiveness[static_cast<size_t>(i)];
        }
        // Both ends are inclusive. A draw exactly on a border fits both neighbours, and with a
        // total of 0 the only interval is the single point 0.
        EXPECT_GE(x, start);
        EXPECT_LE(x, start + c.attractiveness[static_cast<size_t>(index)]);
    }
}

// Used types are dropped first, and the draw is made only if more than one shop remains. In the
// second case both shops of attractiveness 5 are used, so the one of 1 is taken without a draw.
// When every type is used, nothing is dropped and all shops compete again.
INSTANTIATE_TEST_SUITE_P(Cases, ShopChoice,
                         ::testing::Values(ChoiceCase{"OneShopWithoutADraw", {2.0f}, {}, {0}, false},
                                           ChoiceCase{"OnlyTheShopOfAnUnusedType", {5.0f, 1.0f, 5.0f}, {0, 2}, {1}, false},
                                           ChoiceCase{"UnusedTypesAmongThemselves", {5.0f, 1.0f, 3.0f}, {0}, {1, 2}, true},
                                           ChoiceCase{"AllUsedAllCount", {1.0f, 2.0f}, {0, 1}, {0, 1}, true},
                                           ChoiceCase{"WeightedOverThree", {1.0f, 2.0f, 3.0f}, {}, {0, 1, 2}, true},
                                           ChoiceCase{"NoAttractivenessTakesTheFirst", {0.0f, 0.0f, 0.0f}, {}, {0}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain test beside the parameterised suite of the same name; the latter runs under the prefix
// "Cases/", so the names do not clash.
TEST(ShopChoice, FollowsTheAttractivenessOverManyDrawsAndGivesNothingForNoShop) {
    GateRig gate;
    EnginePassenger& p = gate.Spawn();
    EngineShop& rare = gate.AddShop(gate.Food(p), "rare", 0.0f, 1.0f);
    EngineShop& common = gate.AddShop(gate.Food(p), "common", 10.0f, 3.0f);
    int commonCount = 0;
    for (int32_t seed = 0; seed < 400; ++seed) {
        engine::Random::InitState(seed);
        if (p.ChooseBuildableToUse({&rare, &common}) == &common) ++commonCount;
    }
    // Weights 1 and 3 give the common shop an expected 300 of 400 choices, with a standard
    // deviation of about 8.7. The bounds lie more than four deviations away on either side, and
    // the seeds are fixed, so the count is the same in each run.
    EXPECT_GT(commonCount, 260);
    EXPECT_LT(commonCount, 340);
    EXPECT_EQ(p.ChooseBuildableToUse({}), nullptr);
}

// --- Admission at the entry ----------------------------------------------------------------------

struct AdmissionCase {
    const char* name;
    // Written straight into the shop's counter, without real passengers, so the waiting queue
    // stays empty whatever the number.
    int32_t inside;
    // Negative when the boarding start has already passed.
    int64_t boardingFromNow;  // theoretical boarding start, from the arrival at the entry
    bool admitted;
};

void PrintTo(const AdmissionCase& c, std::ostream* out) { *out << c.name; }

class Admission : public ::testing::TestWithParam<AdmissionCase> {};

TEST_P(Admission, OnlyWhenThereIsRoomAndTheQueueEndsInTimeForBoarding) {
    const AdmissionCase& c = GetParam();
    GateRig gate;
    EnginePassenger& p = gate.Enter();
    // At speed 1: 59 units to the service position, 60 s of service, 1 unit to the exit.
    EngineShop& shop = gate.AddShop(gate.Food(p), "shop_info", 10.0f, 1.0f, 6, 59.0f);
    ASSERT_EQ(shop.AverageProcessWithoutEntryPointTime(), 120);
    // Enter searched before the shop existed, so the next check is 60 s later. That is still
    // before the search is given up, and this time the shop is there.
    gate.terminal.Advance(60);
    gate.Arrive(p);  // the search retried: the shop is chosen
    ASSERT_EQ(p.Satisfaction()->CurrentStatus, Status::UsingService);
    ASSERT_EQ(p.CurrentServiceStatus(), EquipmentProcessStatus::GoingToEntryPoint);
    // The occupancy and the boarding time are changed after the shop was chosen, so that they bear
    // on the decision at the entry and not on the search.
    shop.SetPassengerCount(c.inside);
    p.SetBoardingTheoreticalStartTime(GateRig::Now() + c.boardingFromNow);
    gate.Arrive(p);
    if (c.admitted) {
        EXPECT_EQ(shop.PassengerCount(), c.inside + 1);
        // First in the queue even with others counted inside, since those are only a number here.
        EXPECT_EQ(shop.GetPassengerIndexInWaitingPassengers(&p), 0);
        EXPECT_EQ(p.CurrentServiceStatus(), EquipmentProcessStatus::GoingToWaitingPoint);
        EXPECT_EQ(p.DestinationQuery().Destination(), Vector3(10, 0, 1));
        EXPECT_EQ(p.CurrentServiceEquipment(), &shop);
    } else {
        EXPECT_EQ(shop.PassengerCount(), c.inside);
        EXPECT_EQ(shop.GetPassengerIndexInWaitingPassengers(&p), -1);
        EXPECT_EQ(p.CurrentServiceEquipment(), nullptr);
        EXPECT_EQ(CountEvents(p, Event::ServiceBuildableIsFull), 1u);
        EXPECT_EQ(p.Satisfaction()->CurrentStatus, Status::Searching);
        // The uid is kept so that the next search passes over this shop. That search comes after
        // 30 s, sooner than the 60 s after a search that found nothing.
        EXPECT_EQ(p.LastServiceEquipmentTried(), shop.UID());
        EXPECT_EQ(p.TimeToNextSearchCheck(), GateRig::Now() + 30);
    }
}

// With 120 s per visit, the timed cases meet at inside × 120 <= boardingFromNow + 180. One inside
// gives 120 <= -60 + 180, admitted, and a second less is refused; two inside give 240 <= 60 + 180.
// An empty shop admits however late it is, and a shop at its limit of 6 refuses however early.
INSTANTIATE_TEST_SUITE_P(Cases, Admission,
                         ::testing::Values(AdmissionCase{"NobodyInsideAlwaysAdmits", 0, -100000, true},
                                           AdmissionCase{"OneInsideEndsExactlyAtTheSlack", 1, -60, true},
                                           AdmissionCase{"OneInsideASecondTooLate", 1, -61, false},
                                           AdmissionCase{"TwoInsideInTime", 2, 60, true},
                                           AdmissionCase{"TwoInsideTooLate", 2, 59, false},
                                           AdmissionCase{"FullEvenLongBeforeBoarding", 6, 100000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The search ----------------------------------------------------------------------------------

struct GiveUpCase {
    const char* name;
    int32_t secondsToLook;
    int64_t boardingIn;
    // Counted from now; negative when the search is already over as it starts.
    int64_t giveUpIn;
};

void PrintTo(const GiveUpCase& c, std::ostream* out) { *out << c.name; }

class GiveUp : public ::testing::TestWithParam<GiveUpCase> {};

// The give-up time is the earlier of now plus the looking time and the boarding start minus 300 s.
// Nothing raises it to the present, so it can lie in the past.
TEST_P(GiveUp, IsNeverLaterThanFiveMinutesBeforeTheBoardingStart) {
    const GiveUpCase& c = GetParam();
    GateRig gate([&](Json& j) { j["secondsToLookForSuitableBuildable"] = c.secondsToLook; });
    EnginePassenger& p = gate.Spawn(0, c.boardingIn);
    // Called directly instead of through BeginGateProcess, which starts no roll when boarding is
    // too near, as the 100 s case under the end of shopping shows.
    p.MakeNextServiceRoll(GateRig::Now());
    EXPECT_EQ(p.TimeToGiveUpSearch(), GateRig::Now() + c.giveUpIn);
    EXPECT_EQ(p.CurrentRoll(), p.Satisfaction()->ServiceRolls()[0]);
    EXPECT_EQ(CountEvents(p, Event::LookingForServiceTag), 1u);
}

// The second case gives min(120, 400 - 300) = 100, and the last min(120, 200 - 300) = -100.
INSTANTIATE_TEST_SUITE_P(Cases, GiveUp,
                         ::testing::Values(GiveUpCase{"LookingTimeFirst", 120, 4 * 3600, 120},
                                           GiveUpCase{"BoardingCloseCutsIt", 120, 400, 100},
                                           GiveUpCase{"LongLookingIsCut", 100000, 4 * 3600, 4 * 3600 - 300},
                                           GiveUpCase{"AlreadyPastTheCut", 120, 200, -100}),
                         [](const auto& info) { return std::string(info.param.name); });

// With no equipment at all, the timeline from the start is: a search at 0, another at 60, the
// give-up at 120, and the next roll at 180.
TEST(Search, WithNothingToUseRetriesEveryMinuteThenFailsTheRollAndRoams) {
    GateRig gate;
    EnginePassenger& p = gate.Enter();
    const int64_t start = GateRig::Now();
    EXPECT_EQ(p.Satisfaction()->CurrentStatus, Status::Searching);
    EXPECT_EQ(p.TimeToNextSearchCheck(), start + 60);
    EXPECT_EQ(p.TimeToGiveUpSearch(), start + 120);
    EXPECT_EQ(p.State(), PassengerState::Walking);
    gate.terminal.Advance(60);
    // Passing the passenger's own position makes a step without movement, so only the clock can
    // cause a change.
    p.InGameSimulation(p.Position());
    EXPECT_EQ(p.TimeToNextSearchCheck(), start + 120);
    EXPECT_EQ(CountEvents(p, Event::RollFailed), 0u);
    gate.terminal.Advance(60);
    p.InGameSimulation(p.Position());
    EXPECT_EQ(p.Satisfaction()->ServiceRolls()[0]->CurrentState(), RollState::Failed);
    EXPECT_EQ(CountEvents(p, Event::RollFailed), 1u);
    EXPECT_EQ(p.Satisfaction()->CurrentStatus, Status::Roaming);
    // A failed roll is followed by 60 s of roaming, while a satisfied one in the seat test is
    // followed by 300 s.
    EXPECT_EQ(p.TimeToNextServiceRoll(), start + 120 + 60);
}

TEST(Search, RoamingThatEndsAfterTheStopShoppingTimeStillStartsARollWhichFailsAtOnce) {
    GateRig gate;
    EnginePassenger& p = gate.Enter();
    const int64_t boarding = p.BoardingTheoreticalStartTime();
    // Interrupts the running search with a roam of 30 s. The first roll stays pending, and its one
    // looking event from Enter is already in the history.
    p.RoamUntilNextServiceRoll(30, GateRig::Now());
    // One second past both the end of shopping and the latest give-up time, boarding minus 300 s,
    // so the restarted roll is overdue as soon as it begins.
    gate.terminal.SetTime(std::max(p.StopShoppingTime(), boarding - 300) + 1);
    p.InGameSimulation(p.Position());
    // The roll that was being looked for is still pending: it is started again, and fails.
    EXPECT_EQ(CountEvents(p, Event::LookingForServiceTag), 2u);
    EXPECT_EQ(p.CurrentRoll(), p.Satisfaction()->ServiceRolls()[0]);
    EXPECT_EQ(p.Satisfaction()->ServiceRolls()[0]->CurrentState(), RollState::Failed);
    // The overdue start consumes one roll only; the following ones are left untouched and the
    // passenger is done.
    EXPECT_EQ(p.Satisfaction()->ServiceRolls()[1]->CurrentState(), RollState::NotTriggered);
    EXPECT_EQ(p.Satisfaction()->CurrentStatus, Status::Done);
    EXPECT_TRUE(p.Shopping()) << "walks around until called for boarding";
}

// --- Scores --------------------------------------------------------------------------------------

TEST(Scores, APreferredTypeUsedThreeTimesScoresItsBonusTimesTheDiminishingFactors) {
    // The score is 1 plus the bonus, times the factor for the number of uses of that type: 1.2 ×
    // 1, then 1.2 × 0.5 for the second use and again for the third.
    GateRig gate([](Json& j) { j["servicePreferences"] = Preference("shop_info", 0.2); });
    EnginePassenger& p = gate.Spawn();
    std::vector<float> scores;
    for (int i = 0; i < 3; ++i) {
        // Starting a roll and succeeding in it form a pair: each start moves on to the next
        // pending roll. No shop is needed, as the score depends on the type's id alone.
        p.MakeNextServiceRoll(GateRig::Now());
        p.SucceedCurrentServiceRoll("shop_info");
        scores.push_back(p.Satisfaction()->ServiceRolls()[static_cast<size_t>(i)]->Score());
        EXPECT_FLOAT_EQ(LastEvent(p, Event::RollSatisfied)->Value, scores.back());
        EXPECT_EQ(LastEvent(p, Event::RollSatisfied)->BuildableId, "shop_info");
    }
    EXPECT_FLOAT_EQ(scores[0], 1.2f);
    EXPECT_FLOAT_EQ(scores[1], 0.6f);
    EXPECT_FLOAT_EQ(scores[2], 0.6f);

    // Another type has no bonus and its own count of uses.
    EnginePassenger& q = gate.Spawn(1);
    // The two uses of the bench are separated by the shop, and the second still scores 0.5: uses
    // are counted over all earlier rolls, not just consecutive ones. The shop in between is a
    // first use and gets its full 1.2.
    q.MakeNextServiceRoll(GateRig::Now());
    q.SucceedCurrentServiceRoll("bench_info");
    q.MakeNextServiceRoll(GateRig::Now());
    q.SucceedCurrentServiceRoll("shop_info");
    q.MakeNextServiceRoll(GateRig::Now());
    q.SucceedCurrentServiceRoll("bench_info");
    EXPECT_FLOAT_EQ(q.Satisfaction()->ServiceRolls()[0]->Score(), 1.0f);
    EXPECT_FLOAT_EQ(q.Satisfaction()->ServiceRolls()[1]->Score(), 1.2f);
    EXPECT_FLOAT_EQ(q.Satisfaction()->ServiceRolls()[2]->Score(), 0.5f);
}

TEST(Scores, AServiceWithoutDiminishingFactorsCountsEveryUseFully) {
    GateRig gate;
    auto bare = engine::ScriptableObject::CreateInstance<PaxServiceConfig>();
    EnginePassenger& p = gate.Spawn();
    // Replaces the target on every roll before any starts, so that the factors of the food service
    // no longer apply. With an empty list each use keeps the factor 1.
    for (const auto& roll : p.Satisfaction()->ServiceRolls()) roll->TargetPaxService = bare.get();
    for (int i = 0; i < 3; ++i) {
        p.MakeNextServiceRoll(GateRig::Now());
        p.SucceedCurrentServiceRoll("bench_info");
        EXPECT_FLOAT_EQ(p.Satisfaction()->ServiceRolls()[static_cast<size_t>(i)]->Score(), 1.0f) << i;
    }
}

// --- A full shop ------------------------------------------------------------------------------------

TEST(FullShop, TheInstanceThatTurnedThePassengerAwayIsSkippedButAnotherOfItsTypeIsTaken) {
    GateRig gate;
    EnginePassenger& p = gate.Spawn();
    EngineShop& first = gate.AddShop(gate.Food(p), "shop_info", 10.0f, 1.0f, 1);
    EngineShop& second = gate.AddShop(gate.Food(p), "shop_info", 20.0f, 1.0f, 1);
    // Leaves the first shop as the only candidate, although it is full: the search does not look
    // at the occupancy, which is checked at the entry.
    second.Closed().SetValue(true);
    first.SetPassengerCount(1);
    p.BeginGateProcess();
    ASSERT_EQ(p.CurrentServiceEquipment(), &first);
    gate.Arrive(p);
    ASSERT_EQ(p.LastServiceEquipmentTried(), first.UID());
    const int64_t turnedAway = GateRig::Now();
    first.SetPassengerCount(0);  // room again: still skipped by this search
    // Now both shops are open with room, so only the memory of the refusal can explain why the
    // second one is chosen.
    second.Closed().SetValue(false);
    // One second short of the retry: the step must not search early, even though a usable shop
    // exists.
    gate.terminal.Advance(29);
    p.InGameSimulation(p.Position());
    EXPECT_EQ(p.Satisfaction()->CurrentStatus, Status::Searching);
    gate.terminal.SetTime(turnedAway + 30);
    p.InGameSimulation(p.Position());
    EXPECT_EQ(p.Satisfaction()->CurrentStatus, Status::UsingService);
    EXPECT_EQ(p.CurrentServiceEquipment(), &second);
    // The exclusion lasts until another shop is taken, then it is dropped.
    EXPECT_TRUE(p.LastServiceEquipmentTried().empty());
    // The event names the type, which both shops share, so the pointer check above is what tells
    // them apart.
    EXPECT_EQ(LastEvent(p, Event::GoingToServiceBuildable)->BuildableId, "shop_info");
}

TEST(FullShop, AtTheGiveUpTimeTheRollFails) {
    GateRig gate;
    EnginePassenger& p = gate.Spawn();
    EngineShop& shop = gate.AddShop(gate.Food(p), "shop_info", 10.0f, 1.0f, 1);
    shop.SetPassengerCount(1);
    p.BeginGateProcess();
    // The refusal falls exactly on the give-up time, so instead of another search after 30 s the
    // roll fails and the passenger roams.
    gate.terminal.SetTime(p.TimeToGiveUpSearch());
    gate.Arrive(p);
    EXPECT_EQ(p.Satisfaction()->ServiceRolls()[0]->CurrentState(), RollState::Failed);
    EXPECT_EQ(p.Satisfaction()->CurrentStatus, Status::Roaming);
    // A refused passenger was not counted in, so nothing has to be taken off again.
    EXPECT_EQ(shop.PassengerCount(), 1);
}

// --- Seats and preferred shops -------------------------------------------------------------------

struct SeatCase {
    const char* name;
    bool preferShop;
    // Marks the shop's type as used by an earlier success, which cancels its priority even though
    // the preference remains.
    bool shopTypeUsed;
    bool seats;  // the passenger heads for a seat
};

void PrintTo(const SeatCase& c, std::ostream* out) { *out << c.name; }

class SeatOrShop : public ::testing::TestWithParam<SeatCase> {};

TEST_P(SeatOrShop, APreferredShopNotUsedYetBeatsEveryFreeSeat) {
    const SeatCase& c = GetParam();
    GateRig gate([&](Json& j) {
        if (c.preferShop) j["servicePreferences"] = Preference("shop_info", 0.2);
    });
    EnginePassenger& p = gate.Spawn();
    // Placed far away, so that the preferred shop cannot be winning by distance.
    EngineShop& shop = gate.AddShop(gate.Food(p), "shop_info", 80.0f);
    // The nearer seat is listed second, so taking the first in the list would fail the test.
    EngineSeatPackage& bench = gate.AddSeats(gate.Food(p), {Vector3(3, 0, 0), Vector3(1, 0, 0)});
    // Written to the last roll so that the first one stays pending and is the one started.
    if (c.shopTypeUsed) p.Satisfaction()->UpdateRoll(*p.Satisfaction()->ServiceRolls()[2], RollState::Success, 1.0f, "shop_info");
    p.BeginGateProcess();
    if (c.seats) {
        EXPECT_EQ(p.Satisfaction()->CurrentStatus, Status::Sitting);
        EXPECT_EQ(p.EngineWaitingPoint(), bench.EngineWaitingPoints()[1].get()) << "the nearer seat";
        // The seat is taken when the passenger sets out, not when it arrives, so nobody else can
        // head for it meanwhile.
        EXPECT_TRUE(bench.EngineWaitingPoints()[1]->Occupied.Value());
        EXPECT_EQ(p.DestinationQuery().Destination(), Vector3(1, 0, 0));
        EXPECT_EQ(LastEvent(p, Event::GoingToServiceBuildable)->BuildableId, "bench_info");
    } else {
        EXPECT_EQ(p.Satisfaction()->CurrentStatus, Status::UsingService);
        EXPECT_EQ(p.CurrentServiceEquipment(), &shop);
        EXPECT_FALSE(bench.EngineWaitingPoints()[0]->Occupied.Value());
        EXPECT_FALSE(bench.EngineWaitingPoints()[1]->Occupied.Value());
    }
}

// A shop comes before free seats only when it is both preferred and not used yet; if either
// condition is missing, the passenger sits.
INSTANTIATE_TEST_SUITE_P(Cases, SeatOrShop,
                         ::testing::Values(SeatCase{"PreferredShop", true, false, false}, SeatCase{"NoPreference", false, false, true},
                                           SeatCase{"PreferredButAlreadyUsed", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Seats, SittingForTheSeatsTimeSatisfiesTheRollAndFreesTheSeat) {
    GateRig gate;
    EnginePassenger& p = gate.Spawn();
    EngineSeatPackage& bench = gate.AddSeats(gate.Food(p), {Vector3(2, 0, 0)});
    EnginePassengerWaitingPoint& seat = *bench.EngineWaitingPoints()[0];
    p.BeginGateProcess();
    ASSERT_EQ(p.EngineWaitingPoint(), &seat);
    p.InGameSimulation(Vector3(2.3f, 0, 0));
    EXPECT_EQ(p.State(), PassengerState::Walking) << "0.3 away is not there yet";
    // Off by 0.2 on both axes, about 0.28 away, and this counts as arrived; the limit lies between
    // that and the 0.3 tried before.
    p.InGameSimulation(Vector3(2.2f, 0, -0.2f));
    EXPECT_EQ(p.State(), PassengerState::Sit);
    EXPECT_TRUE(p.NeedsRotationUpdate());
    const int64_t sat = GateRig::Now();
    // The sitting time runs from sitting down, not from when the seat was chosen.
    EXPECT_EQ(p.TimeToNextServiceRoll(), sat + 300);
    gate.terminal.Advance(299);
    p.InGameSimulation(p.Position());
    EXPECT_EQ(p.Satisfaction()->CurrentStatus, Status::Sitting);
    gate.terminal.Advance(1);
    p.InGameSimulation(p.Position());
    const auto& roll = p.Satisfaction()->ServiceRolls()[0];
    EXPECT_EQ(roll->CurrentState(), RollState::Success);
    EXPECT_EQ(roll->BuildableId(), "bench_info");
    EXPECT_FLOAT_EQ(roll->Score(), 1.0f);
    EXPECT_FALSE(seat.Occupied.Value());
    EXPECT_EQ(seat.OccupiedUntil(), 0);
    EXPECT_EQ(p.EngineWaitingPoint(), nullptr);
    EXPECT_EQ(p.Satisfaction()->CurrentStatus, Status::Roaming);
    // The next roll is due 300 s after the seat's time is up, so 600 s after sitting down.
    EXPECT_EQ(p.TimeToNextServiceRoll(), sat + 300 + 300);
    EXPECT_EQ(p.State(), PassengerState::Walking);
}

TEST(Seats, ASeatPackageRemovedWhileTheSeatIsHeldIsNeverTouchedAndTheRollFailsOnce) {
    GateRig gate;
    EnginePassenger& p = gate.Spawn();
    EngineSeatPackage& bench = gate.AddSeats(gate.Food(p), {Vector3(2, 0, 0)});
    p.BeginGateProcess();
    ASSERT_NE(p.EngineWaitingPoint(), nullptr);
    // Frees the seat the passenger still points to. From here on only the passenger is examined,
    // since `bench` no longer refers to anything.
    gate.DestroySeats(bench);
    p.InGameSimulation(p.Position());
    EXPECT_EQ(p.EngineWaitingPoint(), nullptr);
    // One step must both drop the lost seat and fail the roll, and the failure must be recorded
    // once.
    EXPECT_EQ(CountEvents(p, Event::RollFailed), 1u);
    EXPECT_EQ(p.Satisfaction()->CurrentStatus, Status::Roaming);
}

// --- Using a shop ----------------------------------------------------------------------------------

TEST(ShopVisit, QueueServiceExitThenThePurchaseAndTheNextRoam) {
    GateRig gate;
    EnginePassenger& p = gate.Spawn();
    EngineShop& shop = gate.AddShop(gate.Food(p), "shop_info", 10.0f, 1.0f, 6, 2.0f);
    p.BeginGateProcess();
    ASSERT_EQ(p.CurrentServiceEquipment(), &shop);
    EXPECT_EQ(p.DestinationQuery().Destination(), Vector3(10, 0, 0));
    gate.Arrive(p);  // admitted
    ASSERT_EQ(p.CurrentServiceStatus(), EquipmentProcessStatus::GoingToWaitingPoint);
    EXPECT_EQ(shop.PassengerCount(), 1);
    // Reached the waiting point: with the action point free, the passenger takes it and leaves the
    // queue in the same step. It still counts as inside.
    gate.Arrive(p);  // the service position is free
    ASSERT_EQ(p.CurrentServiceStatus(), EquipmentProcessStatus::GoingToActionPoint);
    EXPECT_TRUE(shop.ActionPoints()[0].IsOccupied());
    EXPECT_EQ(p.CurrentActionPoint(), &shop.ActionPoints()[0]);
    EXPECT_EQ(shop.GetPassengerIndexInWaitingPassengers(&p), -1);
    gate.Arrive(p);
    ASSERT_EQ(p.CurrentServiceStatus(), EquipmentProcessStatus::InProgress);
    EXPECT_EQ(p.State(), PassengerState::Action);
    EXPECT_TRUE(p.NeedsRotationUpdate());
    EXPECT_EQ(p.CurrentShopActionStartTime(), GateRig::Now());
    // Stops one second before the service ends, then adds that second, so that the exact end is
    // checked from both sides.
    gate.terminal.Advance(shop.TimeAtActionPoint(GateRig::Now()) - 1);
    p.InGameSimulation(p.Position());
    EXPECT_EQ(p.CurrentServiceStatus(), EquipmentProcessStatus::InProgress);
    gate.terminal.Advance(1);
    p.InGameSimulation(p.Position());
    ASSERT_EQ(p.CurrentServiceStatus(), EquipmentProcessStatus::GoingToExitPoint);
    // The action point becomes free as soon as the service ends, before the passenger reaches the
    // exit, so that the next in the queue can move up.
    EXPECT_FALSE(shop.ActionPoints()[0].IsOccupied());
    EXPECT_EQ(p.CurrentActionPoint(), nullptr);
    gate.Arrive(p);
    // The sale, the success of the roll and the lower passenger count are all checked after the
    // exit is reached.
    EXPECT_EQ(shop.DailyCustomers.Value(), 1);
    int32_t spent = 0;
    EXPECT_TRUE(p.SpendingsByServiceTag().TryGetValue("food_pax_service", spent));
    EXPECT_EQ(spent, 25);
    EXPECT_EQ(p.Satisfaction()->ServiceRolls()[0]->CurrentState(), RollState::Success);
    EXPECT_EQ(shop.PassengerCount(), 0);
    EXPECT_EQ(p.CurrentServiceEquipment(), nullptr);
    EXPECT_EQ(p.CurrentServiceStatus(), EquipmentProcessStatus::Done);
    EXPECT_EQ(p.Satisfaction()->CurrentStatus, Status::Roaming);
    EXPECT_EQ(p.State(), PassengerState::Walking);
}

TEST(ShopVisit, QueuedPassengersWaitOneUnitApartForTheServicePosition) {
    GateRig gate;
    EnginePassenger& first = gate.Spawn(0);
    EnginePassenger& second = gate.Spawn(1);
    EngineShop& shop = gate.AddShop(gate.Food(first), "shop_info", 10.0f);
    // Both are admitted before either is served: each begins its process, chooses the shop and
    // passes the entry.
    for (EnginePassenger* p : {&first, &second}) {
        p->BeginGateProcess();
        gate.Arrive(*p);
    }
    gate.Arrive(first);
    ASSERT_EQ(first.CurrentServiceStatus(), EquipmentProcessStatus::GoingToActionPoint);
    // At the waiting point with the action point taken, the passenger stands idle and keeps its
    // status. It is at index 0 because the first one left the queue on moving to the action point.
    gate.Arrive(second);  // the position is taken
    EXPECT_EQ(second.CurrentServiceStatus(), EquipmentProcessStatus::GoingToWaitingPoint);
    EXPECT_EQ(second.State(), PassengerState::Idle);
    EXPECT_EQ(shop.GetPassengerIndexInWaitingPassengers(&second), 0);
}

TEST(ShopVisit, AClosureWhileQueuedFailsTheRollLeavesTheQueueAndMovesOn) {
    GateRig gate;
    EnginePassenger& p = gate.Spawn();
    EngineShop& shop = gate.AddShop(gate.Food(p), "shop_info");
    p.BeginGateProcess();
    gate.Arrive(p);
    ASSERT_EQ(shop.PassengerCount(), 1);
    // The effects show without a further step: setting the value fails the roll, takes the
    // passenger out of the queue and count, and starts the next roll before it returns.
    shop.Closed().SetValue(true);
    EXPECT_EQ(p.Satisfaction()->ServiceRolls()[0]->CurrentState(), RollState::Failed);
    EXPECT_EQ(shop.PassengerCount(), 0);
    EXPECT_EQ(shop.GetPassengerIndexInWaitingPassengers(&p), -1);
    EXPECT_EQ(p.CurrentServiceEquipment(), nullptr);
    EXPECT_EQ(p.CurrentRoll(), p.Satisfaction()->ServiceRolls()[1]) << "the next roll, searching";
    EXPECT_EQ(p.Satisfaction()->CurrentStatus, Status::Searching);
    shop.Closed().SetValue(false);
    // A roll still being searched for counts as NotTriggered. Reopening the shop must not fail or
    // complete it.
    EXPECT_EQ(p.Satisfaction()->ServiceRolls()[1]->CurrentState(), RollState::NotTriggered);
}

TEST(ShopVisit, AClosureAtTheServicePositionFreesIt) {
    GateRig gate;
    EnginePassenger& p = gate.Spawn();
    EngineShop& shop = gate.AddShop(gate.Food(p), "shop_info");
    p.BeginGateProcess();
    // Three steps: the entry, the waiting point, then the action point where the service starts.
    for (int i = 0; i < 3; ++i) gate.Arrive(p);
    ASSERT_EQ(p.CurrentServiceStatus(), EquipmentProcessStatus::InProgress);
    shop.Closed().SetValue(true);
    EXPECT_FALSE(shop.ActionPoints()[0].IsOccupied());
    EXPECT_EQ(p.CurrentActionPoint(), nullptr);
    // Closing has to undo both holds of a passenger being served, the action point and the place
    // inside. Otherwise either would stay taken after the shop reopens.
    EXPECT_EQ(shop.PassengerCount(), 0);
}

TEST(ShopVisit, AShopRemovedWhileInUseIsNeverTouchedAgain) {
    GateRig gate;
    EnginePassenger& p = gate.Spawn();
    EngineShop& shop = gate.AddShop(gate.Food(p), "shop_info");
    p.BeginGateProcess();
    for (int i = 0; i < 2; ++i) gate.Arrive(p);
    ASSERT_EQ(p.CurrentServiceStatus(), EquipmentProcessStatus::GoingToActionPoint);
    // The shop's memory is gone while the passenger still heads for its action point, so the next
    // step must notice this before using either pointer.
    gate.DestroyShop(shop);
    p.InGameSimulation(p.Position());
    EXPECT_EQ(p.CurrentServiceEquipment(), nullptr);
    EXPECT_EQ(p.CurrentActionPoint(), nullptr);
    EXPECT_EQ(p.Satisfaction()->ServiceRolls()[0]->CurrentState(), RollState::Failed);
    // Losing a shop sends the passenger straight to the search for its next roll, whereas losing a
    // seat in the test above makes it roam first.
    EXPECT_EQ(p.Satisfaction()->CurrentStatus, Status::Searching);
    // No expectations here: the steps drive the passenger on, so that a pointer kept to the
    // destroyed shop would be used.
    for (int i = 0; i < 3; ++i) gate.Arrive(p);
}

TEST(ShopVisit, APassengerDestroyedInTheGateAreaLeavesNoPlaceNoCountAndNoSeatBehind) {
    GateRig gate;
    EnginePassenger& queued = gate.Spawn(0);
    EnginePassenger& seated = gate.Spawn(1);
    EngineShop& shop = gate.AddShop(gate.Food(queued), "shop_info");
    queued.BeginGateProcess();
    gate.Arrive(queued);
    ASSERT_EQ(shop.GetPassengerIndexInWaitingPassengers(&queued), 0);
    ASSERT_EQ(shop.PassengerCount(), 1);
    // Added only after the first passenger has queued. With the bench there earlier it would have
    // sat down, since a free seat comes before a shop that is not preferred.
    EngineSeatPackage& bench = gate.AddSeats(gate.Food(queued), {Vector3(2, 0, 0)});
    seated.BeginGateProcess();
    ASSERT_TRUE(bench.EngineWaitingPoints()[0]->Occupied.Value());
    // Both leave in mid-use, one from the queue and one holding a seat, so the places they took
    // must be released by the destruction itself.
    queued.DestroyPassenger(true);
    seated.DestroyPassenger(true);
    EXPECT_EQ(shop.PassengerCount(), 0);
    EXPECT_EQ(shop.GetPassengerIndexInWaitingPassengers(&queued), -1);
    EXPECT_FALSE(bench.EngineWaitingPoints()[0]->Occupied.Value());
}

TEST(ShopVisit, WithoutShopsOrSeatsTheNearestServiceOfAnUnusedTypeIsTaken) {
    GateRig gate;
    EnginePassenger& p = gate.Spawn();
    EnginePAXService& far = gate.AddService(gate.Food(p), "toilets", 40.0f);
    EnginePAXService& nearUsed = gate.AddService(gate.Food(p), "cafe", 5.0f);
    gate.AddService(gate.Food(p), "toilets", 60.0f);
    // Rules out the cafe, the nearest service at x 5. Of the two toilets that remain, the one at
    // 40 is nearer than the one at 60.
    p.Satisfaction()->UpdateRoll(*p.Satisfaction()->ServiceRolls()[2], RollState::Success, 1.0f, "cafe");
    p.BeginGateProcess();
    EXPECT_EQ(p.CurrentServiceEquipment(), &far);
    (void)nearUsed;
}

// --- The end of shopping ------------------------------------------------------------------------

TEST(EndOfShopping, OneTimeOutRollForTheMostWantedPendingServiceAndTheSeatIsFreed) {
    GateRig gate([](Json& j) {
        // Adds a fourth roll for a less wanted service, so that the choice of the service to
        // report is a real one.
        j["expectations"][2]["maximumRolls"] = 1;  // comfort, ratio 0.3, besides food, ratio 0.5
    });
    EnginePassenger& p = gate.Spawn();
    EngineSeatPackage& bench = gate.AddSeats(gate.Food(p), {Vector3(2, 0, 0)}, "bench_info");
    p.BeginGateProcess();
    // All four are still pending although a seat is taken, because the roll in use has not yet
    // succeeded or failed.
    const size_t pending = std::count_if(p.Satisfaction()->ServiceRolls().begin(), p.Satisfaction()->ServiceRolls().end(),
                                         [](const auto& r) { return r->CurrentState() == RollState::NotTriggered; });
    ASSERT_EQ(pending, 4u);
    ASSERT_TRUE(bench.EngineWaitingPoints()[0]->Occupied.Value());
    p.NotShoppingAnymore();
    EXPECT_FALSE(p.Shopping());
    EXPECT_EQ(p.Satisfaction()->CurrentStatus, Status::Done);
    EXPECT_EQ(p.State(), PassengerState::Walking);
    EXPECT_FALSE(bench.EngineWaitingPoints()[0]->Occupied.Value());
    EXPECT_EQ(p.EngineWaitingPoint(), nullptr);
    // One event stands for all the pending rolls together. It names food because its ratio of 0.5
    // is above the 0.3 of comfort.
    EXPECT_EQ(CountEvents(p, Event::TimeOutRoll), 1u);
    EXPECT_EQ(LastEvent(p, Event::TimeOutRoll)->PaxService->Id(), "food_pax_service");
}

TEST(EndOfShopping, ACalledPassengerLeavesForBoardingWhenItsServiceEnds) {
    GateRig gate;
    EnginePassenger& p = gate.Spawn();
    gate.AddSeats(gate.Food(p), {Vector3(2, 0, 0)});
    p.BeginGateProcess();
    // Lives on the test's stack and is destroyed before the rig, so the passenger is detached from
    // it at the end.
    EngineBoardingDesk desk;
    // Being called does not interrupt the visit: the passenger still sits for its full 300 s and
    // the roll succeeds. It then leaves instead of roaming until the next roll.
    p.SetEngineBoardingDesk(&desk);
    p.InGameSimulation(Vector3(2, 0, 0));
    gate.terminal.Advance(300);
    p.InGameSimulation(p.Position());
    EXPECT_EQ(p.Satisfaction()->ServiceRolls()[0]->CurrentState(), RollState::Success);
    EXPECT_FALSE(p.Shopping());
    EXPECT_EQ(p.Satisfaction()->CurrentStatus, Status::Done);
    EXPECT_EQ(CountEvents(p, Event::TimeOutRoll), 1u);
    p.SetEngineBoardingDesk(nullptr);
}

TEST(EndOfShopping, AfterTheStopShoppingTimeThePassengerOnlyWalksAround) {
    GateRig gate;
    // Boarding is only 100 s away, so shopping is over before it starts. The passenger still
    // counts as shopping because it has not been called yet.
    EnginePassenger& p = gate.Spawn(0, 100);
    p.BeginGateProcess();
    EXPECT_EQ(p.Satisfaction()->CurrentStatus, Status::Done);
    EXPECT_EQ(CountEvents(p, Event::LookingForServiceTag), 0u);
    EXPECT_TRUE(p.Shopping());
    EXPECT_EQ(p.BeginGateProcessTime(), GateRig::Now());
}

// --- Walking the gate area ------------------------------------------------------------------------

TEST(GateWalk, FreeCellsAreDrawnFromThePassengersWalkSeedAndAllTakenGivesTheFirstCell) {
    GateRig gate;
    // Cells of 2 from x -5: the gate cells are the 1st, 3rd and 5th, centred at -4, 0 and 4.
    constexpr AreaType G = AreaType::Gate;
    constexpr AreaType N = AreaType::None;
    // The centre of the first cell is -5 + 1 = -4 and that of the fifth is -5 + 8 + 1 = 4. On z,
    // -1 + 1 gives 0.
    EngineTerminalGrid& grid = gate.Grid({-5, 0, -1}, {G, N, G, N, G}, 2);
    ASSERT_EQ(grid.GateCells().size(), 3u);
    EXPECT_EQ(grid.CellCenter(*grid.GateCells()[2]), Vector3(4, 0, 0));
    // Leaves two free cells, the first and the third of the list, so a position among the free
    // cells differs from one in the full list.
    grid.GateCells()[1]->Occupied.SetValue(true);
    EnginePassenger& p = gate.Spawn(0, 100);  // no service left to start: walks only
    for (int32_t i = 0; i < 6; ++i) {
        // Read before the walk is defined, because the call uses this index for its seed and then
        // raises it by one.
        const int32_t index = p.WalkingRandomPositionIndex();
        p.DefineNewWalkDestination();
        // Repeats the passenger's own seeding, its base string plus the walk index, right before
        // the same draw. The upper bound of an integer range is excluded, so 0 stands for the
        // first free cell and 1 for the last gate cell.
        SimulationUtils::UpdateRandomSeed(p.RandomSeedBaseString(), "RandomWalk" + std::to_string(index));
        const EngineGridCell* expected = engine::Random::Range(0, 2) == 0 ? grid.GateCells()[0] : grid.GateCells()[2];
        EXPECT_EQ(p.CurrentCell(), expected) << i;
        EXPECT_EQ(p.DestinationQuery().Destination(), grid.CellCenter(*expected)) << i;
        EXPECT_EQ(p.WalkingRandomPositionIndex(), index + 1);
    }
    for (EngineGridCell* cell : grid.GateCells()) cell->Occupied.SetValue(true);
    // The case with a floor has to run first, since the navigation data is removed for the rest of
    // the test. The fallback to the first cell must not depend on it.
    for (bool withFloor : {true, false}) {
        if (!withFloor) engine::NavMesh::RemoveAllNavMeshData();
        p.DefineNewWalkDestination();
        EXPECT_EQ(p.CurrentCell(), grid.GateCells()[0]);
        EXPECT_EQ(p.DestinationQuery().Destination(), Vector3(-4, 0, 0));
    }
}

TEST(GateWalk, WithoutGateCellsThePassengerHeadsForTheGateAreaCentre) {
    GateRig gate;
    // No gate zone: the centre is the grid's origin.
    gate.Grid({5, 0, 7}, {AreaType::Checkin}, 1);
    EnginePassenger& p = gate.Spawn(0, 100);
    p.DefineNewWalkDestination();
    EXPECT_EQ(p.CurrentCell(), nullptr);
    EXPECT_EQ(p.DestinationQuery().Destination(), Vector3(5, 0, 7));
    p.BeginGateProcess();  // Done at once: walks on when arrived
    // With nowhere else to go, arriving at the centre gives the same destination again.
    gate.Arrive(p);
    EXPECT_EQ(p.DestinationQuery().Destination(), Vector3(5, 0, 7));
}

TEST(TerminalGrid, TheFreeGateCellsFollowTheCellsOccupancyInListOrder) {
    GateRig gate;
    constexpr AreaType G = AreaType::Gate;
    // The police cell is left out of the gate cells, so list indices 0 to 3 stand for x 0, 1, 3
    // and 4.
    EngineTerminalGrid& grid = gate.Grid({0, 0, 0}, {G, G, AreaType::Police, G, G}, 1);
    ASSERT_EQ(grid.GateCells().size(), 4u);
    EXPECT_EQ(grid.GateAreaCenter(), Vector3(2, 0, 0));  // the mean of x 0, 1, 3 and 4
    // Turns the free cells into their positions in the full list, so that the order can be
    // compared and not just the set.
    auto freeCells = [&] {
        std::vector<size_t> free;
        for (const EngineGridCell* cell : grid.FreeGateCells())
            for (size_t i = 0; i < grid.GateCells().size(); ++i)
                if (grid.GateCells()[i] == cell) free.push_back(i);
        return free;
    };
    EXPECT_EQ(freeCells(), (std::vector<size_t>{0, 1, 2, 3}));
    // Three of four covered: every passenger goes to the one free cell.
    for (size_t i : {0u, 1u, 3u}) grid.GateCells()[i]->Occupied.SetValue(true);
    EXPECT_EQ(freeCells(), std::vector<size_t>{2});
    EnginePassenger& p = gate.Spawn(0, 100);
    for (int32_t i = 0; i < 3; ++i) {
        p.DefineNewWalkDestination();
        // The same cell is given three times: heading for a cell does not mark it as occupied.
        EXPECT_EQ(p.CurrentCell(), grid.GateCells()[2]) << i;
    }
    grid.GateCells()[0]->Occupied.SetValue(false);
    // The released cell returns to its place at the front, not to the end. This matters because
    // walks pick a free cell by index, so the order decides the result of a seeded draw.
    EXPECT_EQ(freeCells(), (std::vector<size_t>{0, 2}));
}

// --- The offline shopping --------------------------------------------------------------------------

// A visit of a shop free from 200 s after `now`: booked from then for its process time, the roll
// scored, and the purchase filed under the day only for a visit after the save.
TEST(OfflineShopping, AShopIsBookedFromWhenItIsFreeAndAPurchaseAfterTheSaveIsFiledUnderItsDay) {
    struct Case {
        const char* name;
        int64_t saveBeforeNow;  // userSaveTime = now - this
        bool purchase;
    };
    for (const Case& c : {Case{"after the save", 1, true}, Case{"at the save", 0, false}}) {
        SCOPED_TRACE(c.name);
        GateRig gate;
        EnginePassenger& p = gate.Spawn();
        EngineShop& shop = gate.AddShop(gate.Food(p));
        // Comes after the shop is added, so that the offline simulation has it to work with.
        EnginePassenger::SetupShopsForSimulation();
        // A whole number of days, three days ahead. Since `now` is 5000 s into that day, the visit
        // falls on the same day and the purchase must be filed under exactly this value.
        const int64_t day = (GateRig::Now() / 86400 + 3) * 86400;
        const int64_t now = day + 5000;
        shop.SetLastFreedTime(now + 200);
        const PaxSatisfactionConfig& config = gate.terminal.Config();
        const AirlinePaxSatisfaction& settings = *gate.terminal.GetAirline().PaxSatisfaction();
        // The expected booking length, rounded to the nearest whole second after scaling the full
        // process time.
        const auto process = static_cast<int64_t>(
            std::nearbyint(config.SimulationShopProcessDelta() * static_cast<float>(shop.AverageFullProcessTime())));
        // The limit is far enough away not to cut the visit short. The last argument is the save
        // time, one second before `now` or equal to it.
        const std::optional<int64_t> next = p.LightSimulateNextShopping(now, now + 100000, now - c.saveBeforeNow);
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(shop.GetLastFreedTime(), now + 200 + process);
        // The next try counts from the end of the booking, not from `now`, and adds the walk, the
        // extra time per service and the pause between actions.
        EXPECT_EQ(*next, now + 200 + process + config.SimulationAverageSecondsToMoveToShop() + config.SimulationExtraSecondsPerService() +
                             settings.SecondsBetweenActions());
        EXPECT_EQ(p.Satisfaction()->ServiceRolls()[0]->CurrentState(), RollState::Success);
        EXPECT_EQ(LastEvent(p, Event::RollSatisfied)->BuildableId, "shop_info");
        if (c.purchase) {
            EXPECT_EQ(shop.SimulationShopPurchases, (std::map<int64_t, int64_t>{{day, 25}}));
            int32_t spent = 0;
            EXPECT_TRUE(p.SpendingsByServiceTag().TryGetValue(gate.Food(p)->Id(), spent));
            EXPECT_EQ(spent, 25);
        } else {
            // With the save at `now` nothing is filed, although the booking starts 200 s later:
            // the save is compared with `now`, not with the start of the booking. The roll and the
            // booking are the same in both cases.
            EXPECT_TRUE(shop.SimulationShopPurchases.empty());
            EXPECT_EQ(p.SpendingsByServiceTag().Count(), 0);
        }
    }
}

TEST(OfflineShopping, WithNothingFreeInTimeTheRollFailsAndTheNextTryComesAMinuteAfterTheSearch) {
    GateRig gate;
    EnginePassenger& p = gate.Spawn();
    EngineShop& shop = gate.AddShop(gate.Food(p));
    EnginePassenger::SetupShopsForSimulation();
    const int64_t now = GateRig::Now();
    const int64_t search = gate.terminal.GetAirline().PaxSatisfaction()->SecondsToLookForSuitableBuildable();
    // Busy past the search plus the 300 s a shop is waited for: not considered.
    shop.SetLastFreedTime(now + search + 300);
    const int64_t retry = now + search + 60;
    ASSERT_GE(p.Satisfaction()->ServiceRolls().size(), 3u);
    // A limit one second past the retry is the tightest that still returns it.
    EXPECT_EQ(p.LightSimulateNextShopping(now, retry + 1, now), std::optional<int64_t>(retry));
    EXPECT_EQ(p.Satisfaction()->ServiceRolls()[0]->CurrentState(), RollState::Failed);
    // The failed search must leave the shop's booking as it was.
    EXPECT_EQ(shop.GetLastFreedTime(), now + search + 300);
    // The next time equal to the limit does not fit; a limit before now asks nothing.
    EXPECT_EQ(p.LightSimulateNextShopping(now, retry, now), std::nullopt);
    // Checks the third roll, which shows that the call did not run on through the remaining rolls.
    EXPECT_EQ(p.Satisfaction()->ServiceRolls()[2]->CurrentState(), RollState::NotTriggered);
    EXPECT_EQ(p.LightSimulateNextShopping(now, now - 1, now), std::nullopt);
    EXPECT_EQ(p.Satisfaction()->ServiceRolls()[2]->CurrentState(), RollState::NotTriggered);
}

}  // namespace
}  // namespace airport
