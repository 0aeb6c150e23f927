// The analytics facade: its two waits (the analytics service, the backend login), the debug line
// and the service's text forms, the backend's player-event body, the daily reports over the ledger
// and the catalogue's events with their parameters.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/FinancialOperationId.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/tinkerholt/PlayerPrefsUtils.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/analytics/FirebaseInitializer.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/crashreport/CrashReporter.h"

namespace airport {
namespace {

using Service = platform::AnalyticsService;

// Reduces the events held by the analytics service to their names, in the order they arrived, so
// that a test can check order and completeness with one comparison.
std::vector<std::string> ServiceNames() {
    std::vector<std::string> names;
    for (const auto& event : Service::Events()) names.push_back(event.name);
    return names;
}

// The backend link of a test: a session flag and the player events written.
struct FakeBackend {
    bool session = true;
    std::vector<std::pair<std::string, std::string>> written;
    // Both hooks keep a pointer to this object, so it has to stay in place for as long as the test
    // logs events. The session flag is read at each call, not at installation.
    void Install() {
        Analytics::Backend().sessionLoggedIn = [this] { return session; };
        Analytics::Backend().writePlayerEvent = [this](const std::string& name, const std::string& body) { written.emplace_back(name, body); };
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, body] : written) names.push_back(name);
        return names;
    }
};

TEST(AnalyticsWaits, TheServiceAndTheBackendEachReleaseTheirEventsInOrderIndependently) {
    FakeBackend backend;
    backend.Install();
    engine::LogCapture log;
    // The second argument says whether the event is due on the backend, so "second" is meant for
    // the analytics service alone.
    Analytics::LogEvent("first", true, false, {{"a", int32_t{1}}});
    Analytics::LogEvent("second", false, false, {});
    Analytics::LogEvent("third", true, false, {});
    EXPECT_TRUE(Service::Events().empty());

    // The backend first: only the events due there, in logging order, before the service has any.
    Analytics::BackendLoggedIn().SetValue(true);
    // Logging in releases the backend's share and leaves the service's waiting: two queues,
    // neither of which holds up the other.
    EXPECT_EQ(backend.Names(), (std::vector<std::string>{"first", "third"}));
    EXPECT_TRUE(Service::Events().empty());
    // The event's own parameter comes with the player level and game version added at sending.
    // Both sides are parsed, so the order of the keys does not matter here.
    EXPECT_EQ(nlohmann::json::parse(backend.written[0].second),
              nlohmann::json::parse(R"({"a":1,"player_level":1,"game_version":"1.0.0"})"));

    // Now the service gets all three, including "first" and "third", which the backend has had
    // already: sending to one side does not take an event from the other.
    GameInitializationStatus::FirebaseInitialized().Raise();
    EXPECT_EQ(ServiceNames(), (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[Analytics] first  - (a, 1) | (player_level, 1) | (game_version, 1.0.0)"));

    // Both ready: at once, during the call.
    Analytics::LogEvent("fourth", true, false, {});
    // With both waits over, the event must have arrived on both sides by the time LogEvent
    // returns; no frame is stepped.
    EXPECT_EQ(ServiceNames().back(), "fourth");
    EXPECT_EQ(backend.Names().back(), "fourth");
}

TEST(AnalyticsWaits, AnEventNotDueOnTheBackendGoesThereOnlyWhenTheConfigurationSaysEverything) {
    FakeBackend backend;
    backend.Install();
    Analytics::BackendLoggedIn().SetValue(true);
    // Both events are marked as not due on the backend, so they are left out although the login is
    // complete.
    Analytics::LogEvent(LoadingStartedEvent());
    Analytics::LogEvent(AppStartedEvent());
    EXPECT_TRUE(backend.written.empty());
    // Turning on sending everything works from here on: the two events logged before are not sent
    // afterwards, so the backend ends up with one name and not three.
    Analytics::Initialize(true);
    Analytics::LogEvent(LoadingStartedEvent());
    EXPECT_EQ(backend.Names(), std::vector<std::string>{"loading_started"});
}

TEST(AnalyticsWaits, ASessionLostBeforeTheSendDropsTheEventAndTellsTheService) {
    FakeBackend backend;
    // The login signal and the session are separate. Raising the signal below ends the wait, but
    // the session is asked again when the event is sent, and here it says no.
    backend.session = false;
    backend.Install();
    GameInitializationStatus::FirebaseInitialized().Raise();
    engine::LogCapture log;
    Analytics::BackendLoggedIn().SetValue(true);
    Analytics::LogEvent("lost", true, false, {});
    EXPECT_TRUE(backend.written.empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "PlayFab Error - Not logged in"));
    // The service receives "lost" first and then the notice about the missing login. The list ends
    // there, so the notice does not itself try the backend and produce another notice.
    ASSERT_EQ(ServiceNames(), (std::vector<std::string>{"lost", "playfab_not_logged_in"}));
    // The notice goes out bare, without even the player level and game version that are added to
    // ordinary events.
    EXPECT_TRUE(Service::Events().back().parameters.empty());
}

TEST(AnalyticsWaits, ARepeatedParameterNameFailsTheBackendSendAsAnIssue) {
    FakeBackend backend;
    backend.Install();
    Analytics::BackendLoggedIn().SetValue(true);
    GameInitializationStatus::FirebaseInitialized().Raise();
    // "player_level" clashes with the parameter of that name that is added to each body at
    // sending. A JSON object cannot keep both values, so the send fails instead of silently
    // choosing one.
    Analytics::LogEvent("twice", true, false, {{"player_level", int32_t{3}}});
    EXPECT_TRUE(backend.written.empty());
    // The failure ends as one crash report: it does not escape from LogEvent, and the event is not
    // written in part.
    ASSERT_EQ(platform::CrashReporter::Reports().size(), 1u);
    EXPECT_NE(platform::CrashReporter::Reports()[0].message.find("Error sending Analytics"), std::string::npos);
    // The analytics service still has it.
    EXPECT_EQ(ServiceNames(), std::vector<std::string>{"twice"});
}

TEST(AnalyticsTexts, EachKindOfValueHasItsServiceTextAndBackendForm) {
    // One parameter of each kind. 0.25 has an exact binary form, so neither the text nor the JSON
    // number depends on rounding, and 1 << 40 does not fit 32 bits, which shows that the long is
    // not cut.
    const std::vector<AnalyticsParameter> body{{"t", std::string("x")},  {"i", int32_t{-3}},
                                               {"l", int64_t{1} << 40},  {"f", 0.25f},
                                               {"yes", true},            {"no", false},
                                               {"e", AnalyticsEnumValue{"SkipTime", 3}}};
    std::vector<std::string> texts;
    for (const auto& [name, value] : body) texts.push_back(Analytics::ToServiceText(value));
    // The service takes text only, so a flag becomes "True" or "False" with a capital. An
    // enumeration value gives its name, "SkipTime", and its number 3 is not used.
    EXPECT_EQ(texts, (std::vector<std::string>{"x", "-3", "1099511627776", "0.25", "True", "False", "SkipTime"}));
    // The name is always followed by a space, even with no parameters. The parameter part starts
    // with a space of its own, which explains the two spaces before the dash in the next check.
    EXPECT_EQ(Analytics::DebugLine("n", {}), "[Analytics] n ");
    EXPECT_EQ(Analytics::DebugLine("n", {{"a", true}, {"b", int32_t{1}}}), "[Analytics] n  - (a, True) | (b, 1)");
    // The backend body keeps the JSON types: numbers stay numbers and flags become true or false,
    // unlike the service's text. The enumeration value is still sent by name.
    EXPECT_EQ(nlohmann::json::parse(Analytics::PlayerEventBody(body)),
              nlohmann::json::parse(R"({"t":"x","i":-3,"l":1099511627776,"f":0.25,"yes":true,"no":false,"e":"SkipTime"})"));
}

TEST(AnalyticsTexts, TheFirebaseInitializerReleasesTheServiceOnTheNextFrame) {
    engine::Debug::SetMinimumLevel(engine::LogType::Verbose);  // its start-up line is verbose
    engine::LogCapture log;
    // Logged before the initializer exists, so it has to wait and then come out when the service
    // is released.
    Analytics::LogEvent("early", false, false, {});
    engine::GameObject::Create("Firebase")->AddComponent<FirebaseInitializer>();
    // Adding the component must not raise the signal yet; it takes the engine loop to do that.
    EXPECT_FALSE(GameInitializationStatus::FirebaseInitialized().Value());
    engine::EngineLoop::Step(2);
    EXPECT_TRUE(GameInitializationStatus::FirebaseInitialized().Value());
    EXPECT_TRUE(log.Contains(engine::LogType::Verbose, "[Firebase] Firebase was initialized correctly"));
    EXPECT_EQ(ServiceNames(), std::vector<std::string>{"early"});
}

// The ledger of a test: operations with their game dates.
struct Ledger {
    std::vector<std::pair<int64_t, Analytics::LedgerOperation>> rows;
    // The game time is fixed at the value given. The rows are read through this object at each
    // query, so operations added after Install are found as well, and the ledger must outlive the
    // reports that use it.
    void Install(int64_t now) {
        Analytics::DailySources().gameTime = [now] { return now; };
        // The bound is exclusive: an operation dated exactly at the given time is left out.
        Analytics::DailySources().ledger = [this](int64_t after) {
            std::vector<Analytics::LedgerOperation> out;
            for (const auto& [date, operation] : rows)
                if (date > after) out.push_back(operation);
            return out;
        };
    }
    void Add(int64_t date, FinancialOperationId id, int64_t value, bool dollars = true) { AddRaw(date, static_cast<int32_t>(id), value, dollars); }
    // Takes the id as a plain number, so a test can also enter one that the enumeration does not
    // have.
    void AddRaw(int64_t date, int32_t id, int64_t value, bool dollars = true) {
        Analytics::LedgerOperation operation;
        operation.operationId = id;
        operation.inDollars = dollars;
        operation.value = value;
        rows.emplace_back(date, operation);
    }
};

// Looks a value up by name, so the checks do not depend on its place in the table. The entry must
// hold a 64-bit integer; std::get throws for any other kind.
int64_t Find(const std::vector<AnalyticsParameter>& list, const std::string& name) {
    for (const auto& [key, value] : list)
        if (key == name) return std::get<int64_t>(value);
    // The function returns a value, so it cannot use a fatal assertion. It marks the test as
    // failed and returns -1, which none of the checks here expects.
    ADD_FAILURE() << name << " missing";
    return -1;
}

TEST(AnalyticsFinances, AnEmptyLedgerGivesEveryEntryAsZeroInTableOrder) {
    // No operations are entered, yet the result must list every entry of both tables: a missing
    // name would otherwise look the same as a zero.
    const auto [revenues, expenses] = Analytics::GetFinancialAnalytics(86400);
    std::vector<std::string> names;
    for (const auto& [name, value] : revenues) {
        names.push_back(name);
        EXPECT_EQ(std::get<int64_t>(value), 0);
    }
    // The names are compared as a sequence, so adding, dropping or moving a revenue entry must be
    // matched here.
    EXPECT_EQ(names, (std::vector<std::string>{"business_angel", "aircraft_charge", "signing_bonus", "pax_charge", "fuel_service",
                                                "catering_service", "inspection_service", "shop_sales", "shop_rent", "ga_charge", "dismantle",
                                                "mission_reward", "level_reward", "daily_calendar_rewards", "airline_pass_rewards", "funnel_rewards"}));
    // For the expenses the count and the two ends are checked, which catches an added or lost
    // entry but not a swap in the middle.
    ASSERT_EQ(expenses.size(), 25u);
    EXPECT_EQ(expenses.front().first, "operations_spent");
    EXPECT_EQ(expenses.back().first, "contract_shop_refresh");
}

TEST(AnalyticsFinances, TheBreakdownSumsThePeriodByTableSkippingWhatItMust) {
    Ledger ledger;
    // 867,600 seconds: ten full days and one hour of game time. That leaves room for an operation
    // two days back without a negative date.
    const int64_t now = 10 * 86400 + 3600;
    ledger.Install(now);
    ledger.Add(now - 60, FinancialOperationId::PaxCharges, 100);
    ledger.Add(now - 120, FinancialOperationId::PaxCharges, 50);
    ledger.Add(now - 2 * 86400, FinancialOperationId::PaxCharges, 1000);  // an earlier day
    ledger.Add(now - 60, FinancialOperationId::MissionReward, 7);
    ledger.Add(now - 60, FinancialOperationId::DailyMissionReward, 9, false);  // hard currency: not counted
    // Purchases and upgrades fall under the same entry, "operations_spent". The -5 on the next
    // line is not in dollars and must not be added.
    ledger.Add(now - 60, FinancialOperationId::BuildablePurchase, -30);
    ledger.Add(now - 60, FinancialOperationId::BuildablePurchase, -5, false);
    ledger.Add(now - 60, FinancialOperationId::Upgrade, -20);
    ledger.Add(now - 60, FinancialOperationId::Undefined, -4);
    // An operation can be left out on purpose: this one must change no entry and cause no error,
    // unlike the unknown number that follows.
    ledger.Add(now - 60, FinancialOperationId::SpeedUp, -99);  // counted nowhere
    ledger.AddRaw(now - 60, 99, 123);                            // outside the enumeration
    engine::LogCapture log;
    const auto [revenues, expenses] = Analytics::GetFinancialAnalytics(86400);
    // 100 + 50 = 150; the 1000 lies 172,800 seconds back and so outside a period of 86,400.
    EXPECT_EQ(Find(revenues, "pax_charge"), 150);
    EXPECT_EQ(Find(revenues, "mission_reward"), 7);
    // -30 from the purchase and -20 from the upgrade. Expenses keep their negative sign.
    EXPECT_EQ(Find(expenses, "operations_spent"), -50);
    // An operation with the undefined id is counted under this entry, without an error.
    EXPECT_EQ(Find(expenses, "buildable_skin_purchase"), -4);
    // An unknown id is logged and reported, but the breakdown goes on: the sums above are complete
    // although 99 is in the ledger.
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "No analytics for 99"));
    // Checked before the weekly breakdown below, which reads the same ledger and meets operation
    // 99 again.
    ASSERT_EQ(platform::CrashReporter::Reports().size(), 1u);
    EXPECT_NE(platform::CrashReporter::Reports()[0].message.find("Operation 99"), std::string::npos);
    // The week holds the earlier day too.
    EXPECT_EQ(Find(Analytics::GetFinancialAnalytics(604800).first, "pax_charge"), 1150);
}

TEST(AnalyticsDailyReports, SentOnceARealDayInOrderWithTheTablesAndEquipment) {
    // The service has to be ready first, or the reports would wait and the list of names would be
    // empty.
    GameInitializationStatus::FirebaseInitialized().Raise();
    Ledger ledger;
    // Two clocks are at work: the game time given here sets the period the sums cover, while the
    // engine clock set below decides whether a new real day has begun.
    ledger.Install(86400 + 10);
    ledger.Add(86400 + 5, FinancialOperationId::ShopSales, 40);
    // The flag selects indoor or outdoor equipment. One side has a row and the other none, so both
    // forms of the list are seen.
    Analytics::DailySources().equipment = [](bool interior) {
        return interior ? std::vector<BuildableAnalyticsInfo>{{"checkin", 2, 1}} : std::vector<BuildableAnalyticsInfo>{};
    };
    // The game data list the inspection among their services: it is named once, first.
    Analytics::DailySources().availableServices = [] { return std::vector<std::string>{"fuel", "catering", "inspection", "fuel"}; };
    engine::Clock::SetManual(DateTime(2026, 3, 1, 23, 59, 0, DateTimeKind::Utc));
    Analytics::LogDailyAnalyticsEventsIfNeeded();
    const std::vector<std::string> expected{"airport_finance",
                                            "airport_revenues_details_daily",
                                            "airport_expenses_details_daily",
                                            "airport_revenues_details_weekly",
                                            "airport_expenses_details_weekly",
                                            "airport_revenues_details_monthly",
                                            "airport_expenses_details_monthly",
                                            "player_profile",
                                            "player_currencies",
                                            "indoor_equipments",
                                            "outdoor_equipments"};
    EXPECT_EQ(ServiceNames(), expected);
    const auto& events = Service::Events();
    EXPECT_EQ(events[0].parameters[0], (std::pair<std::string, std::string>{"daily_revenue", "40"}));
    EXPECT_EQ(events[0].parameters[1].first, "weekly_revenu");
    // From fuel, catering, inspection, fuel the text becomes "inspection, fuel, catering": the
    // inspection moves to the front, the second fuel is dropped, and the rest keep their order.
    EXPECT_EQ(events[7].parameters[3], (std::pair<std::string, std::string>{"services_operational", "inspection, fuel, catering"}));
    EXPECT_EQ(events[7].parameters[4], (std::pair<std::string, std::string>{"flight_license", "short_haul"}));
    // The raw text is compared here, not parsed JSON, so the order of the keys and the absence of
    // spaces matter too.
    EXPECT_EQ(events[9].parameters[0].second, R"([{"BuildableId":"checkin","Enabled":2,"Disabled":1}])");
    // Without equipment the event is still sent, with an empty list as its value.
    EXPECT_EQ(events[10].parameters[0].second, "[]");

    // The same day: nothing; just after midnight UTC: again.
    Analytics::LogDailyAnalyticsEventsIfNeeded();
    EXPECT_EQ(Service::Events().size(), expected.size());
    // 61 seconds after the first report, yet a new one is due: the rule compares UTC calendar
    // dates and does not wait for 24 hours to pass.
    engine::Clock::SetManual(DateTime(2026, 3, 2, 0, 0, 1, DateTimeKind::Utc));
    Analytics::LogDailyAnalyticsEventsIfNeeded();
    // A full second set: 11 events from the first day and 11 from the next, 22 in all.
    EXPECT_EQ(Service::Events().size(), 2 * expected.size());
}

// Every class of the catalogue: its name, whether it always goes to the backend, its parameters.
TEST(AnalyticsCatalogue, EachEventHasItsNameBackendFlagAndParametersInOrder) {
    struct Case {
        std::unique_ptr<AnalyticsEvent> event;
        const char* name;
        bool backend;
        std::vector<std::pair<std::string, std::string>> parameters;
    };
    std::vector<Case> cases;
    // Takes ownership of the event passed in. The cases hold unique pointers and so cannot be
    // copied, which rules out filling the vector from an initializer list; they are moved in one
    // by one.
    auto add = [&cases](AnalyticsEvent* event, const char* name, bool backend, std::vector<std::pair<std::string, std::string>> parameters) {
        cases.push_back({std::unique_ptr<AnalyticsEvent>(event), name, backend, std::move(parameters)});
    };
    add(new AdButtonClicked(AdOrigin::FuelSpeedUp), "ad_button_clicked", true, {{"ad_origin", "FuelSpeedUp"}});
    add(new AdDisplayedEvent(AdOrigin::ShopPurchase), "ad_displayed", true, {{"ad_origin", "ShopPurchase"}});
    add(new AdClickedEvent(AdOrigin::SkipTime), "ad_clicked", true, {{"ad_origin", "SkipTime"}});
    add(new AdWatchedEvent(AdOrigin::ContractShopRefresh, true), "ad_watched", true, {{"ad_origin", "ContractShopRefresh"}, {"reward_granted", "True"}});
    add(new NotEligibleForAdsEvent(AdOrigin::BuildableConstructionSpeedUp), "not_eligible_for_ads", true,
        {{"ad_origin", "BuildableConstructionSpeedUp"}});
    add(new PushNotificationOpenedEvent(), "push_notification_opened", true, {});
    add(new TimeSkippedEvent(3600, 2, "Ad"), "time_skipped", true, {{"seconds_skipped", "3600"}, {"skip_time_index", "2"}, {"skip_time_type", "Ad"}});
    // Several ids are joined with a comma and no space.
    add(new WordOfTheDayLoadingEvent(std::vector<std::string>{"a", "b"}, "", 3, 2), "word_of_the_day_loading", true,
        {{"word_of_the_day_id", "a,b"}, {"type_loading_error", ""}, {"playfab_count", "3"}, {"game_loaded_count", "2"}});
    // A missing list gives an empty text, and the parameter stays in place, so the event has the
    // same four parameters on success and on failure.
    add(new WordOfTheDayLoadingEvent(std::nullopt, "timeout", 0, 0), "word_of_the_day_loading", true,
        {{"word_of_the_day_id", ""}, {"type_loading_error", "timeout"}, {"playfab_count", "0"}, {"game_loaded_count", "0"}});
    add(new AppStartedEvent(), "app_started", false, {});
    add(new LoadingStartedEvent(), "loading_started", false, {{"player_id", "Nan"}, {"first_session", "False"}});
    // Without a stored start time no duration can be worked out, so the time is sent as "---" and
    // not as zero.
    add(new LoadingCompletedEvent(), "loading_completed", false, {{"player_id", "---"}, {"first_session", "False"}, {"loading_time", "---"}});
    add(new GameStartedEvent(), "game_started", true, {{"player_id", ""}, {"first_session", "False"}});
    add(new AuthSignInSuccessEvent("Google"), "sign_in_success", true, {{"provider", "Google"}});
    add(new AuthSignInFailedEvent("Facebook"), "sign_in_failed", true, {{"provider", "Facebook"}});
    add(new SignInConflictKeepLocalEvent(), "sign_in_conflict_keep_local", true, {});
    add(new AuthSignInConflictRetrieveAccountEvent(), "sign_in_conflict_retrieve_account", true, {});
    add(new PlayfabSaveDownloadSuccessEvent(120), "playfab_save_download_success", true, {{"duration", "120"}});
    add(new PlayfabSaveDownloadFailedEvent(80, "File not found"), "playfab_save_download_failed", true, {{"duration", "80"}, {"reason", "File not found"}});
    add(new ResetSaveEvent(), "reset_save", true, {{"player_id", "---"}});
    // The amounts are passed in by the caller, while the player id is looked up by the event
    // itself.
    add(new ResetSaveConfirmationEvent(3, 1, 5000), "reset_save_confirmation", true,
        {{"player_id", "---"}, {"SH_ramp_amount", "3"}, {"MH_ramp_amount", "1"}, {"player_dollars_amount", "5000"}});
    add(new CreditsDisplayedEvent(), "credits_displayed", true, {});
    add(new CreditsScrolledToEndEvent(), "credits_scrolled_to_end", true, {});
    add(new CouponCodeSentEvent("AB12"), "coupon_code_sent", true, {{"player_id", "---"}, {"code", "AB12"}});
    add(new CouponCodeSuccessfulEvent("AB12", "pack"), "coupon_code_successful", true, {{"player_id", "---"}, {"code", "AB12"}, {"bundle_id", "pack"}});
    add(new CouponCodeFailedEvent("AB12", "CodeExpired"), "coupon_code_failed", true, {{"player_id", "---"}, {"code", "AB12"}, {"reason", "CodeExpired"}});
    add(new ShopTransactionEvent("pack"), "shop_transaction", true, {{"purchased_product", "pack"}});
    add(new IAPFetchFailedEvent("no store"), "iap_fetch_failed", true, {{"shop_error", "no store"}});
    add(new NotEnoughCurrencyEvent("dollar"), "not_enough_currency", true, {{"currency_id", "dollar"}});
    add(new MissionCompletedEvent("m1"), "mission_id_completed", true, {{"mission_id", "m1"}});
    add(new BigDailyMissionRewardCollected(), "big_daily_mission_reward_collected", true, {});
    add(new PlaneHangarOpenedEvent(), "plane_hangar_opened", true, {});
    // These results are sent as their own lower-case texts, unlike the ad origins above, which go
    // out under the enumerator's name.
    add(new RateMyAppEvent(RateMyAppResult::StoreLink), "rate_my_app", true, {{"result", "store_link"}});
    add(new RateMyAppEvent(RateMyAppResult::ManuallyClosed), "rate_my_app", true, {{"result", "manually_closed"}});
    add(new RateMyAppEvent(RateMyAppResult::Later), "rate_my_app", true, {{"result", "later"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.event->EventName(), c.name);
        EXPECT_EQ(c.event->SendToPlayFab(), c.backend);
        std::vector<std::pair<std::string, std::string>> texts;
        // The values are compared as service texts, so numbers and flags appear as strings in the
        // table. The player level and game version are absent because they are added on sending
        // and not by the event.
        for (const auto& [name, value] : c.event->FormatParameters()) texts.emplace_back(name, Analytics::ToServiceText(value));
        EXPECT_EQ(texts, c.parameters);
    }
}

TEST(AnalyticsCatalogue, ThePlayerIdFirstSessionAndLoadingTimeAreReadWhenLogged) {
    // The ids come from a replaceable source that is asked when an event needs them; here it
    // stands in for a logged-in player.
    DebugUtils::PlayerIdsSource() = [] { return std::optional<DebugUtils::PlayerIds>(DebugUtils::PlayerIds{"P-42", "E-1"}); };
    Tinkerholt::Preferences::PlayerPrefsUtils::SetBool("first_session", true);
    const DateTime start(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc);
    Tinkerholt::Preferences::PlayerPrefsUtils::SetDateTime("loading_start_time", start);
    // Halves go to the even neighbour: 1500.5 ms gives 1500, 1501.5 ms gives 1502.
    const std::vector<std::pair<int64_t, std::string>> table{{15'005'000, "1500"}, {15'015'000, "1502"}, {15'016'000, "1502"}, {0, "0"}};
    for (const auto& [ticks, text] : table) {
        // The clock must be set before the event formats its parameters, since the loading time is
        // the difference between that moment and the stored start.
        engine::Clock::SetManual(start + TimeSpan(ticks));
        const auto parameters = LoadingCompletedEvent().FormatParameters();
        EXPECT_EQ(Analytics::ToServiceText(parameters[2].second), text);
    }
    // The same event that gave "Nan" and "False" in the catalogue now gives the real id and flag,
    // because it looks them up and holds no values from earlier.
    const auto started = LoadingStartedEvent().FormatParameters();
    EXPECT_EQ(Analytics::ToServiceText(started[0].second), "P-42");
    EXPECT_EQ(Analytics::ToServiceText(started[1].second), "True");
}

}  // namespace
}  // namespace airport
