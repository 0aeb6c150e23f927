// The live-event record read from remote configuration, the event built from it, its checks
// (end date, version gate) and the start and end actions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/TimeSpan.h"
#include "base/TimeZoneInfo.h"
#include "engine/Clock.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/config/BuildableViewInfo.h"
#include "game/data/config/LiveEventAction.h"
#include "game/data/config/LiveEventData.h"
#include "game/data/config/LiveEventJsonData.h"
#include "game/services/liveops/LiveEvent.h"
#include "game/services/liveops/LiveEventPorts.h"

namespace airport {
namespace {

// Holds the clock at noon UTC so that remaining times can be compared exactly, and offers one
// definition, evt_test, for events to be built on.
class LiveEventRecords : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::SetManual(DateTime(2026, 6, 10, 12, 0, 0, DateTimeKind::Utc));
        data_.SetId("evt_test");
    }
    void TearDown() override {
        // Hooks, ports and the local offset are process-wide. The lambdas refer to locals of a
        // test or to the fixture, and a leftover offset would shift end dates without a zone in
        // later tests.
        LiveEventActionHooks::Hooks() = {};
        LiveEventPorts::Get() = {};
        TimeZoneInfo::SetLocalUtcOffset(TimeSpan::Zero);
    }
    // A text that cannot be read fails the test but yields a default record, so the caller goes on
    // without touching an empty optional.
    static LiveEventJsonData Read(const std::string& text) {
        std::string error;
        std::optional<LiveEventJsonData> record = LiveEventJsonData::FromJson(text, &error);
        EXPECT_TRUE(record) << text << ": " << error;
        return record.value_or(LiveEventJsonData());
    }
    LiveEventData data_;
};

TEST_F(LiveEventRecords, AreReadWithoutRegardToLetterCase) {
    // An empty object is a valid record: inactive, with no id and no airlines.
    const LiveEventJsonData empty = Read("{}");
    EXPECT_FALSE(empty.active);
    EXPECT_TRUE(empty.id.empty());
    EXPECT_TRUE(empty.airlineIds.empty());

    // Keys match in any mix of cases, "airlineIDs" for airlineIds included, and an unknown key is
    // skipped rather than refused.
    const LiveEventJsonData record = Read(R"({"ACTIVE": true, "Id": "evt_test", "name": "Summer", "InitialTokenAmount": 250,
        "minimumappversion": 100, "airlineIDs": ["airline_horizon"], "bannerUrlProd": "https://b/p.png", "unknown": 3})");
    EXPECT_TRUE(record.active);
    EXPECT_EQ(record.id, "evt_test");
    EXPECT_EQ(record.name, "Summer");
    EXPECT_EQ(record.initialTokenAmount, 250);
    EXPECT_EQ(record.minimumAppVersion, 100);
    EXPECT_EQ(record.airlineIds, std::vector<std::string>{"airline_horizon"});
    EXPECT_EQ(record.bannerUrlProd, "https://b/p.png");
}

// One bad member refuses the whole record: text for a boolean, a number among the airline ids, or
// 3000000000, which exceeds the 32-bit limit of 2147483647. "[]" is valid JSON but not an object.
TEST_F(LiveEventRecords, RefuseTextsThatAreNoRecord) {
    for (const char* text : {"", "[]", "not json", R"({"active": "yes"})", R"({"minimumAppVersion": 3000000000})", R"({"airlineIds": [1]})"})
        EXPECT_FALSE(LiveEventJsonData::FromJson(text)) << text;
}

TEST_F(LiveEventRecords, EventTakesTheRecordAndItsDefinition) {
    const LiveEventJsonData record = Read(R"({"active": true, "id": "evt_test", "initialTokenAmount": 40, "airlineIds": ["a", "b"]})");
    const LiveEvent withDefinition = LiveEvent::FromRemoteConfig(record, &data_);
    EXPECT_TRUE(withDefinition.Active());
    EXPECT_TRUE(LiveEventExtensions::IsValid(withDefinition));
    EXPECT_EQ(withDefinition.InitialTokenAmount(), 40);
    EXPECT_EQ(withDefinition.AirlineIds().size(), 2u);
    // The active flag comes from the record alone, while validity also needs a definition. Without
    // one the version gate refuses even 9.9.9.
    const LiveEvent without = LiveEvent::FromRemoteConfig(record, nullptr);
    EXPECT_TRUE(without.Active());
    EXPECT_FALSE(LiveEventExtensions::IsValid(without));
    EXPECT_FALSE(LiveEventExtensions::IsValidAppVersion(without, "9.9.9"));  // no definition

    // Built from the definition only, an event has no record to draw on, so it is inactive and has
    // no end date.
    const LiveEvent fromConfig = LiveEvent::FromConfig(&data_);
    EXPECT_FALSE(fromConfig.Active());
    EXPECT_FALSE(fromConfig.EndDateTime());
    EXPECT_TRUE(fromConfig.Missions().empty());
}

TEST_F(LiveEventRecords, EndDateWithAndWithoutAZone) {
    // An offset other than zero is needed here: at zero, local time and UTC would give the same
    // result for a text without a zone.
    TimeZoneInfo::SetLocalUtcOffset(TimeSpan::FromHours(-5));
    const LiveEvent zoned = LiveEvent::FromRemoteConfig(Read(R"({"endDate": "2026-06-10T13:00:00Z"})"), &data_);
    ASSERT_TRUE(zoned.EndDateTime());
    EXPECT_EQ(*zoned.EndDateTime(), DateTime(2026, 6, 10, 13, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(zoned.RemainingTime(), TimeSpan::FromHours(1));
    // 13:00 at two hours ahead of UTC is 11:00 UTC, so the text's own offset wins over the
    // device's.
    const LiveEvent offset = LiveEvent::FromRemoteConfig(Read(R"({"endDate": "2026-06-10T13:00:00+02:00"})"), &data_);
    EXPECT_EQ(*offset.EndDateTime(), DateTime(2026, 6, 10, 11, 0, 0, DateTimeKind::Utc));
    // No designator: the device's local time (UTC-5 here).
    const LiveEvent local = LiveEvent::FromRemoteConfig(Read(R"({"endDate": "2026-06-10T13:00:00"})"), &data_);
    // 13:00 local at five hours behind UTC is 18:00 UTC, six hours after the held clock, so the
    // end is not reached.
    EXPECT_EQ(*local.EndDateTime(), DateTime(2026, 6, 10, 18, 0, 0, DateTimeKind::Utc));
    EXPECT_FALSE(LiveEventExtensions::HasReachedEndDate(local));
}

// An absent, empty or unreadable end date all leave the optional empty. The remaining time is then
// the largest span, so comparisons treat the event as endless.
TEST_F(LiveEventRecords, NoOrUnreadableEndDateNeverEnds) {
    for (const char* text : {R"({})", R"({"endDate": ""})", R"({"endDate": "soon"})"}) {
        const LiveEvent event = LiveEvent::FromRemoteConfig(Read(text), &data_);
        EXPECT_FALSE(event.EndDateTime()) << text;
        EXPECT_EQ(event.RemainingTime(), TimeSpan::MaxValue) << text;
        EXPECT_FALSE(LiveEventExtensions::HasReachedEndDate(event)) << text;
    }
    const LiveEvent passed = LiveEvent::FromRemoteConfig(Read(R"({"endDate": "2026-06-10T11:59:00Z"})"), &data_);
    // The remaining time of a passed event goes negative, here one minute below zero, and is not
    // cut off at zero.
    EXPECT_EQ(passed.RemainingTime(), TimeSpan::FromMinutes(-1));
    EXPECT_TRUE(LiveEventExtensions::HasReachedEndDate(passed));
}

// The digits of the version are joined and compared with the minimum, and equality passes:
// "v1.2.3-beta" gives 123. A version without digits is refused even at minimum 0, and so are ten
// nines, since 9999999999 does not fit in 32 bits; 2147483647 just fits.
TEST_F(LiveEventRecords, VersionGateOnTheDigitsRunTogether) {
    struct Case {
        const char* version;
        int32_t minimum;
        bool valid;
    };
    const Case cases[] = {
        {"1.2.3", 123, true}, {"1.2.3", 124, false}, {"1.2.3", 0, true},     {"v1.2.3-beta", 123, true},
        {"beta", 0, false},   {"", 0, false},        {"9.9.9.9.9.9.9.9.9.9", 0, false}, {"2147483647", 2147483647, true},
    };
    for (const Case& c : cases) {
        LiveEventJsonData record;
        record.minimumAppVersion = c.minimum;
        EXPECT_EQ(LiveEventExtensions::IsValidAppVersion(LiveEvent::FromRemoteConfig(record, &data_), c.version), c.valid)
            << c.version << " against " << c.minimum;
    }
}

TEST_F(LiveEventRecords, TokenActionsSetAndConvertTheEventBalance) {
    std::vector<std::string> calls;
    LiveEventActionHooks::Hooks().setCurrencyAmount = [&calls](CurrencyType type, int64_t amount) {
        calls.push_back("set " + std::to_string(static_cast<int>(type)) + " " + std::to_string(amount));
    };
    LiveEventActionHooks::Hooks().convertCurrency = [&calls](CurrencyType type) { calls.push_back("convert " + std::to_string(static_cast<int>(type))); };
    SetEventTokenAmountLiveEventAction fromJson;
    SetEventTokenAmountLiveEventAction custom;
    // In this mode the action's own 77 is used and the 300 carried by the context is ignored.
    custom.Set(SetEventTokenAmountLiveEventAction::Mode::CustomAmount, 77);
    ConvertEventTokenLiveEventAction convert;
    // A zero amount is still written, so the balance is set to 0 rather than left as it was.
    fromJson.Execute(LiveEventActionContext{&data_, 0});  // "initialTokenAmount" absent
    fromJson.Execute(LiveEventActionContext{&data_, 300});
    custom.Execute(LiveEventActionContext{&data_, 300});
    convert.Execute(LiveEventActionContext{&data_, 300});
    EXPECT_EQ(calls, (std::vector<std::string>{"set 6 0", "set 6 300", "set 6 77", "convert 6"}));
}

TEST_F(LiveEventRecords, StartRunsMissionsThenActionsInListOrder) {
    std::vector<std::string> calls;
    LiveEventPorts::Get().addEventMissions = [&calls](const std::vector<MissionData*>& missions) {
        calls.push_back("add " + std::to_string(missions.size()));
    };
    LiveEventPorts::Get().startNextEventMissions = [&calls] { calls.push_back("start next"); };
    LiveEventActionHooks::Hooks().setCurrencyAmount = [&calls](CurrencyType, int64_t amount) { calls.push_back("set " + std::to_string(amount)); };
    auto first = std::make_unique<SetEventTokenAmountLiveEventAction>();
    auto second = std::make_unique<SetEventTokenAmountLiveEventAction>();
    second->Set(SetEventTokenAmountLiveEventAction::Mode::CustomAmount, 5);
    // The list takes ownership, and the order of these two calls is the order in which the actions
    // run.
    data_.AddStartAction(std::move(first));
    data_.AddStartAction(std::move(second));
    LiveEventJsonData record;
    record.initialTokenAmount = 9;
    LiveEvent event = LiveEvent::FromRemoteConfig(record, &data_);
    // A null entry will do, since the fake looks only at the number of missions.
    event.Missions().push_back(nullptr);
    // The record's 9 reaches the first action through the event, and the second uses its own 5.
    // The missions are added and started before either action runs.
    event.OnEventStart();
    EXPECT_EQ(calls, (std::vector<std::string>{"add 1", "start next", "set 9", "set 5"}));
}

// Adds placed objects that wear skins. The two event skins in view_ belong to different events, so
// an action has to pick by its event's definition and not by position.
class SkinActions : public LiveEventRecords {
protected:
    void SetUp() override {
        // The base set-up gives data_ its id and holds the clock, so it has to be called
        // explicitly by this override.
        LiveEventRecords::SetUp();
        other_.SetId("evt_other");
        defaultSkin_.Set("skin_default", "");
        eventSkin_.Set("skin_event", "", &data_, true);
        otherSkin_.Set("skin_other_event", "", &other_, true);
        boughtSkin_.Set("skin_bought", "", &data_, true);
        // Being on sale is what sets this skin apart from eventSkin_, which belongs to the same
        // event.
        boughtSkin_.SetShop(true, CurrencyOperationInfo());
        desk_.SetGeneralInfo("checkin_desk", "");
        seat_.SetGeneralInfo("seat", "");
        view_.Set("view", {&eventSkin_, &otherSkin_}, &defaultSkin_);
        boughtView_.Set("bought_view", {&boughtSkin_}, &defaultSkin_);
        // Builds a fresh list on each call from the three parallel vectors. The setter captures
        // the index and not an element, so it still writes to the right slot after worn_ has been
        // given new contents.
        LiveEventActionHooks::Hooks().placedBuildables = [this] {
            std::vector<LiveEventPlacedBuildable> placed;
            for (size_t i = 0; i < worn_.size(); ++i)
                placed.push_back({ids_[i], views_[i], worn_[i], [this, i](BuildableSkin* skin) { worn_[i] = skin; }});
            return placed;
        };
    }
    // Grows the three vectors together; one index stands for one placed object in all of them.
    void Place(const std::string& id, const BuildableViewInfo* view, BuildableSkin* skin) {
        ids_.push_back(id);
        views_.push_back(view);
        worn_.push_back(skin);
    }
    LiveEventData other_;
    BuildableSkin defaultSkin_, eventSkin_, otherSkin_, boughtSkin_;
    BuildableConfiguration desk_, seat_;
    BuildableViewInfo view_, boughtView_;
    std::vector<std::string> ids_;
    std::vector<const BuildableViewInfo*> views_;
    std::vector<const BuildableSkin*> worn_;
};

TEST_F(SkinActions, PutOnAndTakeOffTheEventSkin) {
    Place("checkin_desk", &view_, &otherSkin_);
    Place("seat", &view_, &defaultSkin_);
    Place("checkin_desk", &boughtView_, &defaultSkin_);  // its event skin is bought: never put on
    // Without a call to Set the action covers both kinds of buildable, desk and seat. It also
    // replaces a skin of another event, as the first desk shows.
    SetBuildableEventSkinAction put;
    put.Execute(LiveEventActionContext{&data_, 0});
    EXPECT_EQ(worn_, (std::vector<const BuildableSkin*>{&eventSkin_, &eventSkin_, &defaultSkin_}));

    // Put on by hand, because the action above leaves it off.
    worn_[2] = &boughtSkin_;
    RemoveBuildableEventSkinAction remove;
    // The selection goes by configuration id, so it covers slots 0 and 2. The seat in slot 1 keeps
    // its event skin.
    remove.Set(BuildableEventSkinAction::Mode::SelectedBuildables, {&desk_});
    remove.Execute(LiveEventActionContext{&data_, 0});
    // Only the desks; the default skin goes back (the skin worn before is not remembered); a
    // bought event skin stays.
    EXPECT_EQ(worn_, (std::vector<const BuildableSkin*>{&defaultSkin_, &eventSkin_, &boughtSkin_}));

    SetBuildableEventSkinAction none;
    // An empty selection means no buildable at all, not every one, so the default skins stay on.
    none.Set(BuildableEventSkinAction::Mode::SelectedBuildables, {});
    worn_ = {&defaultSkin_, &defaultSkin_, &defaultSkin_};
    none.Execute(LiveEventActionContext{&data_, 0});
    EXPECT_EQ(worn_, (std::vector<const BuildableSkin*>{&defaultSkin_, &defaultSkin_, &defaultSkin_}));
}

}  // namespace
}  // namespace airport
