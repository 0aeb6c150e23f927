// The player's contract business on the starting airport: each sign check failing alone with its
// feedback and all passing (a medium-haul offer's ramp, boarding desk and runway upgrade on a pack
// with a medium-haul ramp), the drop of a Regular contract refused at its first day, at a later day
// and accepted, a Charter's drop, a move re-dating every flight, the delete's penalty (rounded half
// to even) charged once, the planning slots held and bought, and the stand-in's play.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/config/AircraftModel.h"
#include "game/data/config/support/TestPack.h"
#include "game/scene/buildables/airfield/Ramp.h"
#include "game/data/config/Airline.h"
#include "game/data/config/ContractPrerequisite.h"
#include "game/data/config/ContractSettings.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/data/core/GameData.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/scene/buildables/airfield/support/StartingAirfield.h"
#include "game/simulation/scoring/support/ScoringTestSupport.h"
#include "game/scene/host/BusinessPlay.h"
#include "game/scene/host/ContractDesk.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "game/services/airlines/Player.h"
#include "game/services/airlines/PlayerServiceData.h"
#include "game/services/progression/Currency.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/core/DefaultContract.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace contract_desk_tests {

using testing::StartingAirfield;
// Seconds in a day; the game times in these tests are in seconds.
constexpr int64_t kDay = 86400;

// A prerequisite the test switches.
class SwitchPrerequisite : public ContractPrerequisite {
public:
    // The sign test keeps its own pointer to the prerequisite it gives the offer and flips this
    // afterwards, so CheckSign has to see the change through the same object.
    bool filled = true;
    bool IsPrerequisiteFilled() const override { return filled; }
    // A clone takes the switch's present value and from then on no longer follows this one.
    std::unique_ptr<ContractPrerequisite> Clone() const override {
        auto copy = engine::ScriptableObject::CreateInstance<SwitchPrerequisite>();
        copy->filled = filled;
        return copy;
    }
};

// Puts a player on the starting airport with room for three contracts, two of the three services
// unlocked and the first ramp at hand. Tests create offers with Offer, pass them to ContractDesk,
// then check the answer together with the money, the ramp's planning and the saved rows.
class Desk : public StartingAirfield {
protected:
    // A test's own pack before the airport starts (the default one unless told).
    virtual void PreparePack() {}
    // PreparePack has to run before the base SetUp, which starts the airport from the content root
    // a derived fixture may have replaced.
    void SetUp() override {
        PreparePack();
        StartingAirfield::SetUp();
        engine::Application::SetContentPath(testing::DefaultContentRoot().string());
        // The feedback checks look for English words such as "Catering", so the language is fixed.
        platform::Localization::SetLanguage("English");
        Player::CreateInScene(Player::SettingsFrom(*ContentPack::Current()));
        // Slots and sign limit both start at 3, the value the sign test goes back to after
        // lowering each of them.
        PlayerContractData::Initialize(3, 3);
        // Inspection stays locked, so an offer that needs it cannot be served, while the default
        // needs of Offer can.
        PlayerServiceData::Services() = {{"fuel", true}, {"catering", true}, {"inspection", false}};
        // front() on an empty list is undefined, so the ramp is checked for first.
        ASSERT_FALSE(SimulationEngine::EngineRamps().empty());
        ramp_ = SimulationEngine::EngineRamps().front();
        now_ = GameEngine::GetTime();
    }

    // A registered offer of the starting ramp's aircraft size (fuel and catering), paying 1000 a
    // take-off and `bonus` at signing.
    ContractInfo& Offer(const std::string& id, ContractType type, int32_t flightsOrDays, int64_t bonus = 500) {
        // The model comes from the default contract, so the offer fits the airport's starting
        // ramp.
        AircraftModel* model = DefaultContract::ContractAircraftModel(*ContentPack::Current());
        EXPECT_NE(model, nullptr);
        auto contract = std::make_unique<ContractInfo>(id, model, "SwiftJet", 1000, 2.0, flightsOrDays, GameData::GetAirline("airline_swiftjet"));
        contract->SetContractType(type);
        // A Regular contract flies once a day for the given number of days, and a Charter flies
        // the given number of flights with a duration of 1. So 4 means four days with a flight
        // each for a Regular, and 4 flights for a Charter.
        contract->SetFlightCount(type == ContractType::Regular ? 1 : flightsOrDays);
        contract->SetRegularContractDurationInDays(type == ContractType::Regular ? flightsOrDays : 1);
        contract->SetPaymentAtContractSigning(bonus);
        contract->SetGameId(id);
        contract->SetNecessaryServicesIds({"fuel", "catering"});
        // Ownership moves to offers_ before the registration, so the manager receives the pointer
        // that stays valid. `contract` is empty after the move, hence back(). The returned
        // reference survives later offers because the vector stores pointers.
        offers_.push_back(std::move(contract));
        ContractManager::Register(offers_.back().get());
        return *offers_.back();
    }
    // The whole time a flight of this contract holds its ramp, used to place another flight
    // exactly at its end.
    int64_t Stay(const ContractInfo& contract) const { return contract.GetAircraftModel()->AircraftType()->TotalStayDuration(); }
    int64_t Dollars() const { return CurrencyManager::GetAmount(CurrencyType::Dollar); }
    // The day after today at the hour.
    int64_t Tomorrow(int hour) const { return (now_ / kDay + 1) * kDay + hour * 3600; }

    // Belongs to the simulation, not to the fixture.
    EngineRamp* ramp_ = nullptr;
    int64_t now_ = 0;
    std::vector<std::unique_ptr<ContractInfo>> offers_;
};

TEST_F(Desk, EachSignCheckRefusesAloneWithItsFeedbackAndTheSigningPassesThemAll) {
    using platform::Localization;
    struct Case {
        const char* name;
        SignRefusal refusal;
        const char* key;
    };
    // Each case breaks one condition of an otherwise signable offer, then mends it.
    ContractInfo& offer = Offer("offer", ContractType::Charter, 2);
    // Shared between the test and the offer, so the test can break and mend the condition without
    // setting the prerequisites again.
    std::shared_ptr<SwitchPrerequisite> prerequisite = engine::ScriptableObject::CreateInstance<SwitchPrerequisite>();
    // A real translation key: the feedback for a missing prerequisite must contain its text, which
    // is searched for "Aircraft" below.
    prerequisite->_descriptionKey = "Menus/Contracts/Sort/Aircraft";
    offer.SetContractPrerequisites({prerequisite});
    // The starting point: the offer can be signed as it stands, so each refusal below comes from
    // the one thing changed before it.
    ASSERT_EQ(ContractDesk::CheckSign(offer), SignRefusal::None);

    // Services() gives access to the stored map itself, so the change takes effect at once and has
    // to be undone after the check.
    PlayerServiceData::Services()["catering"] = false;
    EXPECT_EQ(ContractDesk::CheckSign(offer), SignRefusal::ServicesMissing);
    EXPECT_NE(ContractDesk::SignFeedback(SignRefusal::ServicesMissing, offer).find("Catering"), std::string::npos)
        << ContractDesk::SignFeedback(SignRefusal::ServicesMissing, offer);
    PlayerServiceData::Services()["catering"] = true;

    prerequisite->filled = false;
    EXPECT_EQ(ContractDesk::CheckSign(offer), SignRefusal::PrerequisitesMissing);
    EXPECT_NE(ContractDesk::SignFeedback(SignRefusal::PrerequisitesMissing, offer).find("Aircraft"), std::string::npos);
    prerequisite->filled = true;

    // Every slot held by a signed contract still to plan.
    ContractInfo& holder = Offer("holder", ContractType::Charter, 1);
    // With one slot open, the holder's signing fills it, and it stays filled because the holder's
    // flight is never planned in this test.
    PlayerContractData::SetUnlockedPlanningSlots(1);
    ASSERT_EQ(ContractDesk::Sign(holder), SignRefusal::None);
    EXPECT_EQ(ContractDesk::CheckSign(offer), SignRefusal::NoPlanningSlot);
    EXPECT_EQ(ContractDesk::SignFeedback(SignRefusal::NoPlanningSlot, offer), Localization::Translate(ContractDesk::kNoPlanningSlotKey));
    PlayerContractData::SetUnlockedPlanningSlots(3);

    // As many contracts in progress as the limit.
    PlayerContractData::SetContractsToSignLimit(1);
    EXPECT_EQ(ContractDesk::CheckSign(offer), SignRefusal::SignLimitReached);
    EXPECT_NE(ContractDesk::SignFeedback(SignRefusal::SignLimitReached, offer).find("1"), std::string::npos);
    PlayerContractData::SetContractsToSignLimit(3);

    // A medium-haul offer on an airport of short-haul ramps only.
    ContractInfo& medium = Offer("medium", ContractType::Charter, 1);
    AircraftModel* mediumModel = nullptr;
    // The last medium-haul model in the pack wins. Models without an aircraft type are passed over
    // before the haul is read.
    for (AircraftModel* model : ContentPack::Current()->All<AircraftModel>())
        if (model->AircraftType() && model->AircraftType()->GetHaulType() == HaulType::MediumHaul) mediumModel = model;
    ASSERT_NE(mediumModel, nullptr);
    medium.SetAircraftModel(mediumModel);
    EXPECT_EQ(ContractDesk::CheckSign(medium), SignRefusal::NoRampOfHaulType);
    // The first letter is left out so that both "Medium" and "medium" match.
    EXPECT_NE(ContractDesk::SignFeedback(SignRefusal::NoRampOfHaulType, medium).find("edium"), std::string::npos);

    // All passing: the record, the bonus, the new-contracts badge; then signed already.
    const int64_t before = Dollars();
    EXPECT_EQ(ContractDesk::Sign(offer), SignRefusal::None);
    EXPECT_NE(PlayerContractData::GetContractSaveById("offer"), nullptr);
    EXPECT_EQ(Dollars(), before + 500);
    // Two signings succeeded, the holder's and this one; the refused checks in between added
    // nothing.
    EXPECT_EQ(PlayerContractData::NewContractsAmount(), 2);
    // The same number read from the database, which shows that the badge is saved and not only
    // kept in memory.
    EXPECT_EQ(Query("SELECT new_contracts FROM notifications;").at(0).at(0), "2");
    // Signing again is refused before any payment: the balance checked next still holds a single
    // bonus.
    EXPECT_EQ(ContractDesk::Sign(offer), SignRefusal::AlreadySigned);
    EXPECT_EQ(Dollars(), before + 500);
}

TEST_F(Desk, ARegularDropIsRefusedWholeAtItsFirstTakenDayAndAcceptedWhenEveryDayIsFree) {
    ContractInfo& regular = Offer("regular", ContractType::Regular, 4);
    ContractInfo& other = Offer("other", ContractType::Charter, 1);
    ASSERT_EQ(ContractDesk::Sign(regular), SignRefusal::None);
    ASSERT_EQ(ContractDesk::Sign(other), SignRefusal::None);
    // Tomorrow at 10:00, so the contract's four flights would land at 10:00 on four days in a row.
    const int64_t landing = Tomorrow(10);

    struct Case {
        const char* name;
        int64_t otherLanding;  // where the other contract's flight takes the ramp (0: nowhere)
        // Its fields are the refusal, the number of flights planned, and the index of the first
        // taken day counted from 0, or -1 when no day is taken.
        ContractDesk::PlanAnswer expected;
    };
    // The other flight overlapping day 1's span, then day 3's (index 2), then touching only its end.
    const std::vector<Case> cases{
        {"day 1", landing + 600, {PlanRefusal::Occupied, 0, 0}},
        {"day 3", landing + 2 * kDay - 600, {PlanRefusal::Occupied, 0, 2}},
        {"touching", landing + 3 * kDay + Stay(regular), {PlanRefusal::None, 4, -1}},
    };
    // The order of the cases matters: the last one plans the regular contract for good, after
    // which a further drop would find nothing to plan.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Frees the other contract's only flight so that it can be planned again at the next
        // landing. In the first round there is nothing to remove.
        ramp_->RampPlanning.RemoveContractFromPlanning("other");
        // The other flight goes first, so the regular drop is the one that meets it. In the second
        // case it lands ten minutes before the third day's flight and is still on the ramp when
        // that one arrives.
        ASSERT_EQ(ContractDesk::PlanDrop(other, *ramp_, c.otherLanding).refusal, PlanRefusal::None);
        // In the last case the other flight starts at the very second the fourth stay ends. That
        // is accepted, so a stay's end does not belong to its span.
        const ContractDesk::PlanAnswer answer = ContractDesk::PlanDrop(regular, *ramp_, landing);
        EXPECT_EQ(answer.refusal, c.expected.refusal);
        EXPECT_EQ(answer.occupiedDay, c.expected.occupiedDay);
        EXPECT_EQ(answer.planned, c.expected.planned);
        // Checked after the refusals too: a conflict on the third day must not leave the first two
        // days planned.
        EXPECT_EQ(ContractDesk::PlannedFlights(regular).size(), static_cast<size_t>(c.expected.planned)) << "never planned in part";
    }
    // Flight i lands at the first landing + i days; nothing is left to plan.
    const std::vector<PAXFlight*> flights = ContractDesk::PlannedFlights(regular);
    ASSERT_EQ(flights.size(), 4u);
    // With the landing at 10:00 tomorrow, index 3 must land at 10:00 three days later.
    for (size_t i = 0; i < flights.size(); ++i) EXPECT_EQ(flights[i]->TheoreticalLandingStartTime(), landing + static_cast<int64_t>(i) * kDay);
    EXPECT_EQ(ContractDesk::FlightsLeftToPlan(regular), 0);
    // Aimed twelve hours away from the planned landings; the answer names the contract's lack of
    // flights, not the ramp.
    EXPECT_EQ(ContractDesk::PlanDrop(regular, *ramp_, landing + kDay / 2).refusal, PlanRefusal::NothingToPlan);
    // One row for each flight, so the refused drops left nothing in the database either.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM flight WHERE contract_id = 'regular';").at(0).at(0), "4");
}

TEST_F(Desk, ACharterPlansAFlightADropAndRefusesWhatCannotLand) {
    ContractInfo& charter = Offer("charter", ContractType::Charter, 2);
    // Asked before the signing: an offer that is only registered cannot be planned.
    EXPECT_EQ(ContractDesk::PlanDrop(charter, *ramp_, Tomorrow(8)).refusal, PlanRefusal::NotSigned);
    ASSERT_EQ(ContractDesk::Sign(charter), SignRefusal::None);
    // A landing a minute in the past.
    EXPECT_EQ(ContractDesk::PlanDrop(charter, *ramp_, now_ - 60).refusal, PlanRefusal::TooSoon);
    EXPECT_EQ(ContractDesk::PlanDrop(charter, *ramp_, Tomorrow(8)).planned, 1);
    // Unlike a Regular drop, which plans every day at once, a Charter drop uses up one flight,
    // leaving 2 - 1 = 1.
    EXPECT_EQ(ContractDesk::FlightsLeftToPlan(charter), 1);
    // The half-planned charter still holds one of the three slots, which leaves two free.
    EXPECT_TRUE(ContractDesk::AContractSlotIsAvailable());
    // Its own first flight's span is taken for its second.
    EXPECT_EQ(ContractDesk::PlanDrop(charter, *ramp_, Tomorrow(8) + 60).refusal, PlanRefusal::Occupied);
    // Six hours after the first landing, clear of that flight's stay.
    EXPECT_EQ(ContractDesk::PlanDrop(charter, *ramp_, Tomorrow(14)).planned, 1);
    EXPECT_EQ(ContractDesk::FlightsLeftToPlan(charter), 0);
    EXPECT_EQ(ContractDesk::ContractsHoldingASlot(), 0) << "a contract planned whole holds no slot";
}

TEST_F(Desk, AMoveReDatesEveryFlightOfARegularContractAndIsRefusedWhereItWouldOverlap) {
    ContractInfo& regular = Offer("regular", ContractType::Regular, 3);
    ContractInfo& other = Offer("other", ContractType::Charter, 1);
    ASSERT_EQ(ContractDesk::Sign(regular), SignRefusal::None);
    ASSERT_EQ(ContractDesk::Sign(other), SignRefusal::None);
    ASSERT_EQ(ContractDesk::PlanDrop(regular, *ramp_, Tomorrow(6)).planned, 3);
    // The day after tomorrow at 18:00, which is the second day of the regular contract. The
    // refused move further down depends on this.
    ASSERT_EQ(ContractDesk::PlanDrop(other, *ramp_, Tomorrow(18) + kDay).planned, 1);
    const std::vector<PAXFlight*> flights = ContractDesk::PlannedFlights(regular);
    // Flights are identified by id across the move and looked up again afterwards, so the test
    // does not lean on the pointers taken before it.
    std::vector<std::string> ids;
    for (const PAXFlight* flight : flights) ids.push_back(flight->FlightId());

    // Dragging its second flight to 12:00 moves the three, each a day after the one before.
    EXPECT_EQ(ContractDesk::MoveFlight(*ramp_, ids[1], Tomorrow(12) + kDay, 0).planned, 3);
    for (size_t i = 0; i < ids.size(); ++i) {
        const PAXFlight* flight = nullptr;
        // Searches the ramp's own planning, which shows that the moved flights are still on this
        // ramp.
        for (const PAXFlight* f : ramp_->RampPlanning.Flights())
            if (f->FlightId() == ids[i]) flight = f;
        ASSERT_NE(flight, nullptr) << "the id stays";
        EXPECT_EQ(flight->TheoreticalLandingStartTime(), Tomorrow(12) + static_cast<int64_t>(i) * kDay);
        EXPECT_FALSE(flight->IsCancelled());
    }
    // Onto the other contract's flight on its second day: refused whole, nothing moved.
    const ContractDesk::PlanAnswer refused = ContractDesk::MoveFlight(*ramp_, ids[0], Tomorrow(18), 0);
    EXPECT_EQ(refused.refusal, PlanRefusal::Occupied);
    EXPECT_EQ(refused.occupiedDay, 1);
    EXPECT_EQ(ContractDesk::PlannedFlights(regular).front()->TheoreticalLandingStartTime(), Tomorrow(12));
    // Within the manipulation delay nothing moves.
    EXPECT_EQ(ContractDesk::MoveFlight(*ramp_, ids[0], Tomorrow(14), 2 * kDay).refusal, PlanRefusal::NotMovable);
}

TEST_F(Desk, DeletingChargesItsPenaltyOnceRoundedHalfToEvenAndCancelsTheFlightsToCome) {
    // An airline penalising at 0.5 of the signing payment (no relationship with it yet).
    const std::unique_ptr<Airline> airline = scoring_testing::MakeAirline(0.5, 0.5, 0.9, "delete_air");
    struct Case {
        const char* name;
        int32_t perTakeOff;
        int64_t bonus;
        int64_t penalty;  // 2 flights × per take-off + 0.5 × bonus, halves to even
    };
    // Worked through: 2 × 1000 + 200 = 2200; 2 × 250 + 0.5 = 500.5, which goes down to the even
    // 500; 2 × 250 + 1.5 = 501.5, which goes up to the even 502. Rounding halves upward would give
    // 501 for the second.
    const std::vector<Case> cases{{"whole", 1000, 400, 2200}, {"half down", 250, 1, 500}, {"half up", 250, 3, 502}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name makes the id unique, since the earlier contracts stay on record after
        // their deletion.
        ContractInfo& contract = Offer(std::string("deleted ") + c.name, ContractType::Regular, 2, c.bonus);
        // Replaces the airline set by Offer, so the penalty share comes from the test's own 0.5
        // and not from the pack.
        contract.SetAirline(airline.get());
        contract.SetPaymentPerTakeOff(c.perTakeOff);
        ASSERT_EQ(ContractDesk::Sign(contract), SignRefusal::None);
        // offers_ already holds this offer, so its size is 1, 2, then 3, and the landings are at
        // 05:00, 07:00 and 09:00. Both flights are planned, and both count in the penalty.
        ASSERT_EQ(ContractDesk::PlanDrop(contract, *ramp_, Tomorrow(3) + static_cast<int64_t>(offers_.size()) * 7200).planned, 2);
        EXPECT_EQ(ContractDesk::DeletePenalty(contract), c.penalty);

        // Taken after the signing, when the bonus is already in the balance, so the difference is
        // the penalty alone.
        const int64_t before = Dollars();
        const ContractDesk::DeleteAnswer deleted = ContractDesk::DeleteContract(contract);
        EXPECT_TRUE(deleted.deleted);
        EXPECT_EQ(deleted.cancelledFlights, 2);
        EXPECT_EQ(deleted.penalty, c.penalty);
        EXPECT_EQ(Dollars(), before - c.penalty);
        EXPECT_TRUE(ContractDesk::PlannedFlights(contract).empty());
        // Deleting keeps the contract's record and marks it as cancelled.
        EXPECT_TRUE(PlayerContractData::GetContractSaveById(contract.Id())->Cancelled());
        // The double tap: nothing more is charged.
        EXPECT_FALSE(ContractDesk::DeleteContract(contract).deleted);
        EXPECT_EQ(Dollars(), before - c.penalty);
    }
    // One operation for each of the three contracts; the repeated deletes booked none.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM financial_operation WHERE operation_id = 'ContractBreak';").at(0).at(0), "3");
}

TEST_F(Desk, ASlotUnlocksAtItsPriceAndNotWithoutTheMoney) {
    const PlanningSlotsConfig* slots = Player::PlanningSlots();
    ASSERT_NE(slots, nullptr);
    ASSERT_FALSE(slots->AdditionalPlanningSlotsCosts().empty());
    // Starts from the configured count, so the next slot for sale is the first additional one and
    // its price is the front of the list.
    PlayerContractData::SetUnlockedPlanningSlots(slots->StartingPlanningSlotsCount());
    const int64_t price = slots->AdditionalPlanningSlotsCosts().front();
    ASSERT_EQ(ContractDesk::NextSlotPrice(), price);
    // The currency is taken from the slot settings, so the test holds whichever currency the pack
    // names.
    Currency* currency = CurrencyManager::GetCurrency(slots->Currency());
    ASSERT_NE(currency, nullptr);

    // One unit short: the purchase must fail and leave both the slots and the balance as they
    // were.
    currency->SetValue(price - 1);
    EXPECT_FALSE(ContractDesk::UnlockPlanningSlot());
    EXPECT_EQ(PlayerContractData::UnlockedPlanningSlotsAmount(), slots->StartingPlanningSlotsCount());
    EXPECT_EQ(currency->Value(), price - 1);

    // Exactly the price is enough, and the balance ends at zero.
    currency->SetValue(price);
    EXPECT_TRUE(ContractDesk::UnlockPlanningSlot());
    EXPECT_EQ(PlayerContractData::UnlockedPlanningSlotsAmount(), slots->StartingPlanningSlotsCount() + 1);
    EXPECT_EQ(currency->Value(), 0);
    EXPECT_EQ(Query("SELECT unlocked_planning_slots FROM notifications;").at(0).at(0), std::to_string(slots->StartingPlanningSlotsCount() + 1));

    // Every slot bought: none is offered.
    PlayerContractData::SetUnlockedPlanningSlots(slots->TotalContractSlotsCount());
    // Past the last slot there is no price at all, which is kept apart from a price of zero.
    EXPECT_FALSE(ContractDesk::NextSlotPrice().has_value());
    // Plenty of money, so the refusal that follows can only come from having no slot left to buy.
    currency->SetValue(1'000'000);
    EXPECT_FALSE(ContractDesk::UnlockPlanningSlot());
}

TEST_F(Desk, TheStandInSignsForADayWithoutAFlightWhatItCanServeAndPlansItAsAPlayerWould) {
    // The prefixes a, b and c put the offers in the same order by id as by registration. The one
    // that cannot be served comes first, so it has to be passed over.
    ContractInfo& missing = Offer("a_missing", ContractType::Charter, 1);
    missing.SetNecessaryServicesIds({"inspection"});
    ContractInfo& regular = Offer("b_regular", ContractType::Regular, 3);
    ContractInfo& charter = Offer("c_charter", ContractType::Charter, 2);
    // The first offer it can serve, planned whole from the earliest landing; the day then flies.
    EXPECT_EQ(BusinessPlay::PlayForPlayer(), 3);
    EXPECT_EQ(PlayerContractData::GetContractSaveById("a_missing"), nullptr) << "its service is missing";
    ASSERT_NE(PlayerContractData::GetContractSaveById("b_regular"), nullptr);
    EXPECT_EQ(ContractDesk::FlightsLeftToPlan(regular), 0);
    EXPECT_EQ(ContractDesk::PlannedFlights(regular).front()->TheoreticalLandingStartTime(), ContractDesk::EarliestLanding(regular));
    EXPECT_EQ(PlayerContractData::GetContractSaveById("c_charter"), nullptr) << "today flies already";
    // Nothing is left to plan and today has its flight, so a second round signs and plans nothing.
    EXPECT_EQ(BusinessPlay::PlayForPlayer(), 0);
    // A signed contract still to plan is planned at the next round: all of a charter's flights.
    ASSERT_EQ(ContractDesk::Sign(charter), SignRefusal::None);
    // Both charter flights are planned in a single round, although each drop plans only one.
    EXPECT_EQ(BusinessPlay::PlayForPlayer(), 2);
    EXPECT_EQ(ContractDesk::FlightsLeftToPlan(charter), 0);
}

// The default pack with a medium-haul ramp beside its own kinds.
class MediumHaulDesk : public Desk {
protected:
    void PreparePack() override {
        // Reads one file of the pack, edits the value in memory and writes it under another name,
        // so the short-haul source stays as it was.
        auto copy = [this](const std::string& from, const std::string& to, const std::function<void(nlohmann::json&)>& edit) {
            nlohmann::json value = pack_.Read(from);
            edit(value);
            pack_.Write(to, value);
        };
        // The two names set in the template must match the ids given to the view and the equipment
        // info in the copies below.
        copy("buildables/ramp_short_haul.json", "buildables/ramp_medium_haul.json", [](nlohmann::json& ramp) {
            ramp["id"] = "ramp_medium_haul";
            ramp["template"]["viewInfo"] = "ramp_medium_haul_view";
            ramp["template"]["equipmentInfo"] = "ramp_medium_haul_info";
        });
        // The view points back to its ramp through templateId, so that has to change along with
        // its own id.
        copy("buildables/views/ramp_short_haul_view.json", "buildables/views/ramp_medium_haul_view.json", [](nlohmann::json& view) {
            view["id"] = "ramp_medium_haul_view";
            view["templateId"] = "ramp_medium_haul";
        });
        // haulType is the one property changed besides the ids; everything else stays as on the
        // short-haul ramp.
        copy("equipment/ramp_short_haul_info.json", "equipment/ramp_medium_haul_info.json", [](nlohmann::json& info) {
            info["id"] = "ramp_medium_haul_info";
            info["haulType"] = "MediumHaul";
        });
        // Makes the base fixture start the airport from this pack. This takes effect because Desk
        // calls PreparePack before the base SetUp.
        contentRoot_ = pack_.Root();
    }
    testing::TestPack pack_;
};

// A medium-haul offer needs a ramp of its haul, a boarding desk linked to one, and the runway's
// medium-haul upgrade, each refused alone with its text.
TEST_F(MediumHaulDesk, AMediumHaulOfferNeedsItsRampItsBoardingDeskAndTheRunwaysUpgrade) {
    ContractInfo& medium = Offer("medium", ContractType::Charter, 1);
    for (AircraftModel* model : ContentPack::Current()->All<AircraftModel>())
        if (model->AircraftType() && model->AircraftType()->GetHaulType() == HaulType::MediumHaul) medium.SetAircraftModel(model);
    // Offer gives a model for the starting ramp, so this confirms that the pack had a medium-haul
    // model to replace it.
    ASSERT_EQ(medium.GetAircraftModel()->AircraftType()->GetHaulType(), HaulType::MediumHaul);
    EXPECT_EQ(ContractDesk::CheckSign(medium), SignRefusal::NoRampOfHaulType);

    // Fifty units along x from the first ramp, so the new one does not stand on it.
    const engine::Vector3 beside = std::as_const(Registry().Ramps())[0]->BuildableTransform().Position() + engine::Vector3{50.0f, 0.0f, 0.0f};
    Place<Ramp>("ramp_medium_haul", beside);
    EngineRamp* mediumRamp = nullptr;
    // Place returns the scene's ramp, but the desk links are on its simulation counterpart, which
    // is found here by its haul.
    for (EngineRamp* ramp : SimulationEngine::EngineRamps())
        if (ramp->HaulType() == HaulType::MediumHaul) mediumRamp = ramp;
    ASSERT_NE(mediumRamp, nullptr);
    // The new ramp has no desk yet although the airport has one: a desk counts only once it is
    // linked to a ramp of the right haul.
    ASSERT_TRUE(mediumRamp->BoardingDesks.empty());
    EXPECT_EQ(ContractDesk::CheckSign(medium), SignRefusal::NoBoardingDesk);
    EXPECT_NE(ContractDesk::SignFeedback(SignRefusal::NoBoardingDesk, medium).find("Medium haul"), std::string::npos)
        << ContractDesk::SignFeedback(SignRefusal::NoBoardingDesk, medium);

    ASSERT_FALSE(SimulationEngine::EngineBoardingDesks().empty());
    // Links the airport's existing desk directly to the new ramp, which meets the second need
    // without placing another building.
    mediumRamp->AddBoardingDesk(SimulationEngine::EngineBoardingDesks().front());
    // Makes sure that the runway is now the one need still unmet.
    ASSERT_FALSE(RunwayTwin().HasMediumHaulUpgrade());
    EXPECT_EQ(ContractDesk::CheckSign(medium), SignRefusal::NoMediumHaulRunway);
    EXPECT_EQ(ContractDesk::SignFeedback(SignRefusal::NoMediumHaulRunway, medium),
              platform::Localization::Translate(ContractDesk::kNoMediumHaulRunwayKey));
    // Undoes the link made by hand, so the ramp and the desk go into the tear-down as the airport
    // set them up.
    mediumRamp->RemoveBoardingDesk(SimulationEngine::EngineBoardingDesks().front());
}

}  // namespace contract_desk_tests
}  // namespace airport
