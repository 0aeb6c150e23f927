/*
 * Sends analytics events to two receivers: the platform's analytics service and, for chosen
 * events, the PlayFab backend. The LogEvent overloads complete the parameters and end in the
 * three-argument one, which shares one immutable event between the two paths. Each path sends at
 * once when its receiver is ready, else queues the event and flushes the queue when the readiness
 * flag turns true. Balances, wear, ledger and building figures come from installed functions, with
 * fallbacks while those are absent. LogDailyAnalyticsEventsIfNeeded builds the daily reports from
 * them, grouping ledger operations through the revenue and expense tables.
 */
#include "game/services/analytics/Analytics.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <set>
#include <stdexcept>

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "game/data/core/ApplicationInfo.h"
#include "game/data/core/CurrencyType.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/FinancialOperationId.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/PlayerLevelSource.h"
#include "game/data/tinkerholt/Times.h"
#include "game/services/analytics/AnalyticsEvent.h"
#include "platform/analytics/AnalyticsService.h"
#include "rx/Disposable.h"

namespace airport {
namespace {

struct PendingEvent {
    std::string name;
    std::vector<AnalyticsParameter> body;
};
using SharedEvent = std::shared_ptr<const PendingEvent>;

struct State {
    bool logEverythingToPlayFab = false;
    std::vector<SharedEvent> waitingForService;
    std::vector<SharedEvent> waitingForBackend;
    rx::Disposable serviceReadiness;
    rx::Disposable backendReadiness;
    Analytics::BackendLink backend;
    Analytics::DailyReportSources daily;
};
State& S() {
    static State state;
    return state;
}
// Kept outside State so that a reset sets it to false instead of replacing it; subscribers from
// elsewhere stay attached.
rx::ReactiveProperty<bool>& LoggedInFlag() {
    static rx::ReactiveProperty<bool> flag{false};
    return flag;
}
const RuntimeReset kReset("services.Analytics", [] {
    // The subscriptions end before the state is replaced, so no flush can run on half-reset
    // queues. Events still waiting are dropped, and the backend link and the daily sources must be
    // installed again; BalanceSource and AverageWearSource keep their functions.
    S().serviceReadiness.Dispose();
    S().backendReadiness.Dispose();
    S() = State();
    LoggedInFlag().SetValue(false);
});

void SendToService(const std::string& name, const std::vector<AnalyticsParameter>& body) {
    std::vector<std::pair<std::string, std::string>> parameters;
    parameters.reserve(body.size());
    for (const AnalyticsParameter& parameter : body) parameters.emplace_back(parameter.first, Analytics::ToServiceText(parameter.second));
    platform::AnalyticsService::LogEvent(name, std::move(parameters));
}

void SendDebugAndService(const PendingEvent& event) {
    engine::Debug::Log(Analytics::DebugLine(event.name, event.body));
    SendToService(event.name, event.body);
}

void LogPlayFabEvent(const PendingEvent& event) {
    try {
        const Analytics::BackendLink& backend = S().backend;
        // The login flag let the event through, but the session is asked again at the moment of
        // sending. If it is not logged in or the writer is missing, the event does not reach the
        // backend; an error line and a separate event without parameters go out instead.
        if (!backend.sessionLoggedIn || !backend.sessionLoggedIn() || !backend.writePlayerEvent) {
            engine::Debug::LogError(Analytics::kNotLoggedInError);
            SendToService(Analytics::kNotLoggedInEvent, {});
            return;
        }
        backend.writePlayerEvent(event.name, Analytics::PlayerEventBody(event.body));
    } catch (...) {
        // Covers the building of the JSON body too: a parameter given twice makes PlayerEventBody
        // throw, and the caller of LogEvent gets a reported issue instead of that exception.
        DebugUtils::ReportIssue(AnalyticsException(DebugUtils::CreateDebugMessage(AnalyticsException::kReason), std::current_exception()));
    }
}

void SendWhenServiceReady(const SharedEvent& event) {
    ReadinessFlag& ready = GameInitializationStatus::FirebaseInitialized();
    if (ready.Value()) {
        SendDebugAndService(*event);
        return;
    }
    S().waitingForService.push_back(event);
    // One subscription serves the whole queue; a second one would find it already emptied.
    if (!S().serviceReadiness.IsEmpty()) return;
    S().serviceReadiness = ready.Subscribe([](const bool& value) {
        if (!value) return;
        // The queue is moved out first, so an event logged during the flush cannot change the
        // vector being walked. A moved-from vector has no guaranteed content, hence the clear.
        std::vector<SharedEvent> waiting = std::move(S().waitingForService);
        S().waitingForService.clear();
        for (const SharedEvent& pending : waiting) SendDebugAndService(*pending);
    });
}

void SendWhenLoggedIn(const SharedEvent& event) {
    if (LoggedInFlag().Value()) {
        LogPlayFabEvent(*event);
        return;
    }
    S().waitingForBackend.push_back(event);
    if (!S().backendReadiness.IsEmpty()) return;
    // The subscription stays after a flush. When the flag falls back to false, new events queue
    // again and leave at the next true.
    S().backendReadiness = LoggedInFlag().Subscribe([](const bool& value) {
        if (!value) return;
        std::vector<SharedEvent> waiting = std::move(S().waitingForBackend);
        S().waitingForBackend.clear();
        for (const SharedEvent& pending : waiting) LogPlayFabEvent(*pending);
    });
}

int64_t Balance(CurrencyType type) {
    const auto& balance = Analytics::BalanceSource();
    return balance ? balance(type) : int64_t{0};
}

using Id = FinancialOperationId;
// One reported figure: the parameter name and the operation ids summed into it. With dollarOnly,
// operations in another currency are matched but not added.
struct Entry {
    const char* name;
    std::vector<Id> ids;
    bool dollarOnly = false;
};
// The row order is the order of the reported parameters, and GetFinancialAnalytics pairs sums with
// rows by index.
const std::vector<Entry>& RevenueTable() {
    static const std::vector<Entry> table{
        {"business_angel", {Id::BusinessAngelBank}},
        {"aircraft_charge", {Id::AircraftCharges}},
        {"signing_bonus", {Id::ContractSigningBonus}},
        {"pax_charge", {Id::PaxCharges}},
        {"fuel_service", {Id::FuelServiceRevenues}},
        {"catering_service", {Id::CateringServiceRevenues}},
        {"inspection_service", {Id::InspectionServiceRevenues}},
        {"shop_sales", {Id::ShopSales}},
        {"shop_rent", {Id::ShopRent}},
        {"ga_charge", {Id::GeneralAviation}},
        {"dismantle", {Id::Dismantling}},
        {"mission_reward", {Id::MissionReward, Id::DailyMissionReward, Id::BigDailyReward}, true},
        {"level_reward", {Id::LevelReward}},
        {"daily_calendar_rewards", {Id::CalendarDailyReward}},
        {"airline_pass_rewards", {Id::AirlinePassReward}},
        {"funnel_rewards", {Id::FunnelReward}},
    };
    return table;
}
// The first row must stay operations_spent: GetFinancialAnalytics adds bought buildables to index
// 0 directly.
const std::vector<Entry>& ExpenseTable() {
    static const std::vector<Entry> table{
        {"operations_spent", {Id::Operations, Id::Upgrade, Id::Expansion, Id::VehiclePurchase, Id::VehicleSale}},
        {"repairs", {Id::Repairs}},
        {"runway_dailycost", {Id::RunwayCosts}},
        {"taxiway_dailycost", {Id::TaxiwayCosts}},
        {"ramp_sh_dailycost", {Id::ShortHaulRampCosts}},
        {"ramp_mh_dailycost", {Id::MediumHaulRampCosts}},
        {"ramp_lh_dailycost", {Id::LongHaulRampCosts}},
        {"ramp_ga_dailycost", {Id::GeneralAviationRampCosts}},
        {"penalty_breakdown", {Id::ContractBreak}},
        {"fuel_cost", {Id::FuelServiceExpenses}},
        {"catering_cost", {Id::CateringServiceExpenses}},
        {"inspection_cost", {Id::InspectionServiceExpenses}},
        {"shop_dailycost", {Id::ShopCosts}},
        {"checkin_dailycost", {Id::CheckInDeskCosts}},
        {"security_dailycost", {Id::SecurityGateCosts}},
        {"police_dailycost", {Id::PoliceControlCosts}},
        {"boarding_dailycost", {Id::BoardingDeskCosts}},
        {"decorations_purchased", {Id::DecorationPurchase}},
        {"atc_dailycost", {Id::ATCCosts}},
        {"administrative_building_dailycost", {Id::AdministrativeBuildingExpenses}},
        {"vehicle_depot_dailycost", {Id::VehicleDepotCosts, Id::VehicleDepotSlotPurchase}},
        {"fuel_order", {Id::FuelOrder}},
        {"buildable_skin_purchase", {Id::BuildableSkinPurchase, Id::Undefined}},
        {"token_shop_purchase", {Id::TokensShopPurchase}},
        {"contract_shop_refresh", {Id::ContractShopRefresh}},
    };
    return table;
}

// Without installed sources the time is 0 and the ledger empty, so the reports carry zeros rather
// than fail.
int64_t GameTime() { return S().daily.gameTime ? S().daily.gameTime() : 0; }
std::vector<Analytics::LedgerOperation> LedgerAfter(int64_t after) { return S().daily.ledger ? S().daily.ledger(after) : std::vector<Analytics::LedgerOperation>{}; }

}  // namespace

void Analytics::Initialize(bool logEverythingToPlayFab) { S().logEverythingToPlayFab = logEverythingToPlayFab; }
bool Analytics::LogEverythingToPlayFab() { return S().logEverythingToPlayFab; }

Analytics::BackendLink& Analytics::Backend() { return S().backend; }
rx::ReactiveProperty<bool>& Analytics::BackendLoggedIn() { return LoggedInFlag(); }
Analytics::DailyReportSources& Analytics::DailySources() { return S().daily; }

std::string Analytics::ToServiceText(const AnalyticsValue& value) {
    struct Visitor {
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(int32_t number) const { return std::to_string(number); }
        std::string operator()(int64_t number) const { return std::to_string(number); }
        // R is the round-trip format, and the invariant culture keeps the decimal point on devices
        // set to a comma, so 0.5 is sent as 0.5.
        std::string operator()(float number) const { return NumberFormat::Format(number, "R", CultureInfo::InvariantCulture()); }
        std::string operator()(bool flag) const { return flag ? "True" : "False"; }
        std::string operator()(const AnalyticsEnumValue& member) const { return member.name; }
    };
    return std::visit(Visitor{}, value);
}

// Event x with a = 1 and b = true gives, after the tag, x  - (a, 1) | (b, True), with two spaces
// before the dash. Without parameters the line ends in a space.
std::string Analytics::DebugLine(const std::string& eventName, const std::vector<AnalyticsParameter>& eventBody) {
    std::string line = kTag + eventName + " ";
    if (!eventBody.empty()) {
        line += " - ";
        for (size_t i = 0; i < eventBody.size(); ++i) {
            if (i > 0) line += " | ";
            line += "(" + eventBody[i].first + ", " + ToServiceText(eventBody[i].second) + ")";
        }
    }
    return line;
}

std::string Analytics::PlayerEventBody(const std::vector<AnalyticsParameter>& eventBody) {
    nlohmann::json body = nlohmann::json::object();
    for (const AnalyticsParameter& parameter : eventBody) {
        // Assigning through operator[] would silently overwrite the first value, so a repeated
        // name is refused. On the way to the backend, LogPlayFabEvent catches the exception and
        // reports it.
        if (body.contains(parameter.first)) throw std::invalid_argument("The parameter \"" + parameter.first + "\" is given twice");
        struct Visitor {
            nlohmann::json operator()(const std::string& text) const { return text; }
            nlohmann::json operator()(int32_t number) const { return number; }
            nlohmann::json operator()(int64_t number) const { return number; }
            // Not-a-number has no JSON form: its text goes instead.
            nlohmann::json operator()(float number) const {
                // Infinities take the text too; nlohmann would write either as null.
                return std::isfinite(number) ? nlohmann::json(number) : nlohmann::json(Analytics::ToServiceText(number));
            }
            nlohmann::json operator()(bool flag) const { return flag; }
            nlohmann::json operator()(const AnalyticsEnumValue& member) const { return member.name; }
        };
        body[parameter.first] = std::visit(Visitor{}, parameter.second);
    }
    return body.dump();
}

// An event must not name these two parameters itself, because PlayerEventBody refuses a repeated
// name.
void Analytics::AddMandatoryParameters(std::vector<AnalyticsParameter>& parameters) {
    parameters.emplace_back(kPlayerLevel, int32_t{PlayerLevelSource::Current()});
    parameters.emplace_back(kGameVersion, std::string(ApplicationInfo::Version));
}

void Analytics::LogEvent(const AnalyticsEvent& event) {
    std::vector<AnalyticsParameter> body = event.FormatParameters();
    AddMandatoryParameters(body);
    // Goes to the three-argument overload, which adds nothing; the four-argument one would append
    // the mandatory parameters a second time.
    LogEvent(event.EventName(), event.SendToPlayFab(), std::move(body));
}

void Analytics::LogEvent(const std::string& eventName, bool mandatoryOnPlayFab, bool withPlayerCurrencies,
                         std::vector<AnalyticsParameter> eventBody) {
    AddMandatoryParameters(eventBody);
    // Level and balances are read at the call, so an event that waits in a queue still reports the
    // moment it was logged.
    if (withPlayerCurrencies) {
        eventBody.emplace_back(kPlayerDollars, Balance(CurrencyType::Dollar));
        eventBody.emplace_back(kPlayerHardCurrency, Balance(CurrencyType::HardCurrency));
    }
    LogEvent(eventName, mandatoryOnPlayFab, std::move(eventBody));
}

void Analytics::LogEvent(const std::string& eventName, bool mandatoryOnPlayFab, std::vector<AnalyticsParameter> eventBody) {
    auto event = std::make_shared<const PendingEvent>(PendingEvent{eventName, std::move(eventBody)});
    // The service gets each event; the backend gets those marked mandatory, or everything once
    // Initialize switched that on.
    const bool toBackend = mandatoryOnPlayFab || S().logEverythingToPlayFab;
    SendWhenServiceReady(event);
    if (toBackend) SendWhenLoggedIn(event);
}

void Analytics::LogGameScreenOpened(const std::string& id) { LogEvent(kGameScreenOpenedEvent, false, false, {{kGameScreenIdParameter, id}}); }

std::function<int64_t(CurrencyType)>& Analytics::BalanceSource() {
    static std::function<int64_t(CurrencyType)> source;
    return source;
}

std::function<Analytics::AverageWearFigures()>& Analytics::AverageWearSource() {
    static std::function<AverageWearFigures()> source;
    return source;
}

void Analytics::LogUnfocusAnalytics() {
    const AverageWearFigures wear = AverageWearSource() ? AverageWearSource()() : AverageWearFigures();
    LogEvent(kAverageWearEvent, false, false,
             {{"runway_wear", wear.runway},
              {"taxiway_wear", wear.taxiway},
              {"ramp_ga_wear", wear.generalAviationRamp},
              {"ramp_commercial_wear", wear.commercialRamp}});
}

std::pair<std::vector<AnalyticsParameter>, std::vector<AnalyticsParameter>> Analytics::GetFinancialAnalytics(int64_t timeInterval) {
    const int64_t now = GameTime();
    // Windows start at multiples of the interval, not one interval ago: with now = 200000 and a
    // day of 86400, 200000 % 86400 = 27200, so the window starts at 172800. The test keeps an
    // interval of 0 from dividing by zero; the window then starts at now.
    const int64_t start = timeInterval > 0 ? now - now % timeInterval : now;
    std::vector<int64_t> revenues(RevenueTable().size(), 0);
    std::vector<int64_t> expenses(ExpenseTable().size(), 0);
    // Adds the operation to the first row that lists its id and stops, so it counts at most once
    // per table. A dollarOnly row also ends the search when the currency differs. A known id in
    // neither table adds nothing, without an error.
    auto add = [](const std::vector<Entry>& table, std::vector<int64_t>& sums, const LedgerOperation& operation) {
        for (size_t i = 0; i < table.size(); ++i)
            for (const Id id : table[i].ids)
                if (static_cast<int32_t>(id) == operation.operationId) {
                    if (!table[i].dollarOnly || operation.inDollars) sums[i] += operation.value;
                    return;
                }
    };
    for (const LedgerOperation& operation : LedgerAfter(start)) {
        // An operation with a non-empty unknownId, or with a number outside -1 to 58, is logged,
        // reported as an issue and left out of the sums. The range has to grow with
        // FinancialOperationId, or new operations end up here.
        if (!operation.unknownId.empty() || operation.operationId < -1 || operation.operationId > 58) {
            const std::string id = operation.unknownId.empty() ? std::to_string(operation.operationId) : operation.unknownId;
            engine::Debug::LogError("No analytics for " + id);
            DebugUtils::ReportIssue(NoAnalyticsFoundForOperation(DebugUtils::CreateDebugMessage(NoAnalyticsFoundForOperation::Reason(id))));
            continue;
        }
        // Bought buildables count only when paid in dollars, like the mission rewards.
        if (operation.operationId == static_cast<int32_t>(Id::BuildablePurchase)) {
            // Counted by hand under operations_spent, because dollarOnly applies to a whole row
            // and the other ids of that row count in any currency.
            if (operation.inDollars) expenses[0] += operation.value;
            continue;
        }
        add(RevenueTable(), revenues, operation);
        add(ExpenseTable(), expenses, operation);
    }
    std::pair<std::vector<AnalyticsParameter>, std::vector<AnalyticsParameter>> lists;
    // Rows that summed to 0 are sent too, so the parameter names stay the same from report to
    // report.
    for (size_t i = 0; i < revenues.size(); ++i) lists.first.emplace_back(RevenueTable()[i].name, revenues[i]);
    for (size_t i = 0; i < expenses.size(); ++i) lists.second.emplace_back(ExpenseTable()[i].name, expenses[i]);
    return lists;
}

std::string Analytics::ToJson(const std::vector<BuildableAnalyticsInfo>& list) {
    // Members in the row's order, which a plain JSON object would sort.
    std::string out = "[";
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out += ",";
        // The id goes through the JSON library for its quotes and escapes; the counts need none.
        // One row gives [{"BuildableId":"gate","Enabled":2,"Disabled":1}], and an empty list gives
        // [].
        out += "{\"BuildableId\":" + nlohmann::json(list[i].BuildableId).dump() + ",\"Enabled\":" + std::to_string(list[i].Enabled) +
               ",\"Disabled\":" + std::to_string(list[i].Disabled) + "}";
    }
    return out + "]";
}

void Analytics::LogDailyAnalyticsEventsIfNeeded() {
    // The number of whole days in the real-time timestamp: 172799 / 86400 is 1, 172800 / 86400 is
    // 2. The report goes out on a call whose day differs from the stored one.
    const int32_t day = static_cast<int32_t>(Tinkerholt::Extensions::Times::GetCurrentIrlTimestamp() / 86400);
    if (day == engine::PlayerPrefs::GetInt(kLastDayKey, 0)) return;
    const DailyReportSources& sources = S().daily;

    const int64_t now = GameTime();
    // Sums the values of all operations in the window whatever their id, so operations that no
    // table lists are in here too. The periods used are 1, 7 and 28 days of game time, although
    // the report itself is triggered by the real day.
    auto sumSince = [now](int64_t period) {
        int64_t sum = 0;
        for (const LedgerOperation& operation : LedgerAfter(now - now % period)) sum += operation.value;
        return sum;
    };
    LogEvent("airport_finance", true, false,
             {{"daily_revenue", sumSince(86400)}, {"weekly_revenu", sumSince(604800)}, {"monthly_revenue", sumSince(2419200)}});

    const auto daily = GetFinancialAnalytics(86400);
    const auto weekly = GetFinancialAnalytics(604800);
    const auto monthly = GetFinancialAnalytics(2419200);
    LogEvent("airport_revenues_details_daily", true, false, daily.first);
    LogEvent("airport_expenses_details_daily", true, false, daily.second);
    LogEvent("airport_revenues_details_weekly", true, false, weekly.first);
    LogEvent("airport_expenses_details_weekly", true, false, weekly.second);
    LogEvent("airport_revenues_details_monthly", true, false, monthly.first);
    LogEvent("airport_expenses_details_monthly", true, false, monthly.second);

    const std::vector<BuildableAnalyticsInfo> interior = sources.equipment ? sources.equipment(true) : std::vector<BuildableAnalyticsInfo>{};
    const std::vector<BuildableAnalyticsInfo> exterior = sources.equipment ? sources.equipment(false) : std::vector<BuildableAnalyticsInfo>{};

    // "inspection" first, then each other available service once: the inspection is a service of
    // the game data too, and a list may name one twice.
    std::string services = "inspection";
    std::vector<std::string> listed{"inspection"};
    if (sources.availableServices)
        for (const std::string& id : sources.availableServices()) {
            if (std::find(listed.begin(), listed.end(), id) != listed.end()) continue;
            listed.push_back(id);
            services += ", " + id;
        }
    // The explicit types in the fallbacks fix which alternative of AnalyticsValue is sent, with or
    // without a source. The license counts as short_haul unless its source answers true.
    LogEvent("player_profile", true, false,
             {{"commercial_flights", sources.commercialFlights ? sources.commercialFlights() : int32_t{0}},
              {"ga_flight", sources.generalAviationFlights ? sources.generalAviationFlights() : int32_t{0}},
              {"pax_welcomed", sources.passengersWelcomed ? sources.passengersWelcomed() : int64_t{0}},
              {"services_operational", services},
              {"flight_license", std::string(sources.mediumHaulLicense && sources.mediumHaulLicense() ? "medium_haul" : "short_haul")}});
    LogEvent("player_currencies", true, false,
             {{"sc", Balance(CurrencyType::Dollar)}, {"hc", Balance(CurrencyType::HardCurrency)}, {"tokens", Balance(CurrencyType::AirlineToken)}});
    LogEvent("indoor_equipments", true, false, {{"buildable", ToJson(interior)}});
    LogEvent("outdoor_equipments", true, false, {{"buildable", ToJson(exterior)}});
    // Stored last, so a report cut short by an exception is tried again on the next call. Once
    // stored, the day is done even if sources were missing, so they have to be installed before
    // the first call.
    engine::PlayerPrefs::SetInt(kLastDayKey, day);
}

}  // namespace airport
