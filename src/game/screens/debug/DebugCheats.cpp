/*
 * The actions behind the debug panel's buttons, fields and switches. Each Run takes the text typed
 * beside it, which plain buttons ignore, checks it, changes the game through the same managers the
 * game uses, and returns an outcome with a line to show. A refused outcome means that nothing was
 * changed. Lists are mostly copied before they are walked, because the changes can set off
 * listeners that alter the originals. The switches at the end store their state in player
 * preferences.
 */
#include "game/screens/debug/DebugCheats.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "game/data/config/Airline.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/ContractGeneration.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/FTUEPlayerPref.h"
#include "game/data/core/FinancialOperationCategory.h"
#include "game/data/core/FinancialOperationId.h"
#include "game/data/core/SpriteAtlas.h"
#include "game/data/core/WorkerType.h"
#include "game/data/tinkerholt/Numbers.h"
#include "game/data/tinkerholt/Times.h"
#include "game/save/usersave/IEquipment.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/scene/builder/BuilderEngine.h"
#include "game/services/airlines/AirlineObjective.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/services/liveops/DailyRewardsManager.h"
#include "game/services/liveops/news/WordOfDayPlayerPrefSeen.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/services/progression/MissionManager.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/equipment/EngineFuelDepot.h"
#include "platform/crashreport/CrashReporter.h"

namespace airport {
namespace {

std::string Upper(std::string text) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Splits off the first word and puts everything after it, trimmed, into rest: " ABC  50 " returns
// "ABC" and leaves "50". With a single word rest is empty, and with blank text both are.
std::string Words(const std::string& text, std::string& rest) {
    const std::string trimmed = debug_parse::Trim(text);
    const size_t blank = trimmed.find_first_of(" \t");
    rest = blank == std::string::npos ? std::string() : debug_parse::Trim(std::string_view(trimmed).substr(blank));
    return trimmed.substr(0, blank);
}

}  // namespace

DebugOutcome AddInsideWorkerButton::Run(const std::string&) {
    BuilderEngine::AddInsideWorkers(1);
    // The total is read after the change, so the message shows the new number.
    return DebugOutcome::Done("One more interior worker: " + std::to_string(BuilderEngine::TotalInsideWorkers()));
}

DebugOutcome AddOutsideWorkerButton::Run(const std::string&) {
    BuilderEngine::AddOutsideWorkers(1);
    return DebugOutcome::Done("One more exterior worker: " + std::to_string(BuilderEngine::TotalOutsideWorkers()));
}

DebugOutcome AddTemporaryInsideWorkerButton::Run(const std::string&) {
    BuilderEngine::AddTemporaryWorkers(WorkerType::TemporaryInterior, 1, kDurationSeconds);
    return DebugOutcome::Done("One temporary interior worker for " + std::to_string(kDurationSeconds) + " s");
}

DebugOutcome AddTemporaryOutsideWorkerButton::Run(const std::string&) {
    BuilderEngine::AddTemporaryWorkers(WorkerType::TemporaryExterior, 1, kDurationSeconds);
    return DebugOutcome::Done("One temporary exterior worker for " + std::to_string(kDurationSeconds) + " s");
}

// ---- Currencies ----

GrantCurrencyButton::GrantCurrencyButton(std::string name, std::string currencyId, int64_t amount, std::string aprilVideoUrl,
                                         const DateTime& localNow)
    : DebugButton(std::move(name)), currencyId_(std::move(currencyId)), amount_(amount), videoUrl_(std::move(aprilVideoUrl)) {
    // Both numbers are cut to two digits, so the text is five characters and its end mark, which
    // fits the eight. The first of April gives "04/01".
    char date[8];
    std::snprintf(date, sizeof date, "%02d/%02d", localNow.Month() % 100, localNow.Day() % 100);
    // Decided once, from the local date at construction. A button that lives past midnight keeps
    // the behaviour of the day it was made.
    opensVideo_ = std::string(date) == kAprilFirst;
}

std::string GrantCurrencyButton::Label() const {
    const CurrencyInfo* info = CurrencyManager::GetInfo(currencyId_);
    // Falls back to the raw id for an unknown currency, so the button can still be drawn and its
    // label names the id that wasn't found.
    return "Add " + Tinkerholt::Extensions::Numbers::FormatNumberWithSeparator(amount_) + " " + (info ? info->Name() : currencyId_);
}

DebugOutcome GrantCurrencyButton::Run(const std::string&) {
    // On that one day the button opens the video in place of granting, and the currency isn't even
    // looked up.
    if (opensVideo_) {
        if (videoUrl_.empty()) return DebugOutcome::Refused("No video address in the debug panel's list: nothing granted");
        engine::Application::OpenURL(videoUrl_);
        return DebugOutcome::Done("Opened " + videoUrl_);
    }
    CurrencyInfo* info = CurrencyManager::GetInfo(currencyId_);
    if (!info) return DebugOutcome::Refused("No currency \"" + currencyId_ + "\": nothing granted");
    CurrencyManager::AddAmount(FinancialOperation(FinancialOperationId::BusinessAngelBank, info, amount_, FinancialOperationCategory::Default, true));
    return DebugOutcome::Done(Label());
}

GrantCurrencyInputField::GrantCurrencyInputField(std::string name, std::string currencyId)
    : DebugField(std::move(name)), currencyId_(std::move(currencyId)) {}

std::string GrantCurrencyInputField::Label() const {
    const CurrencyInfo* info = CurrencyManager::GetInfo(currencyId_);
    // The label is the currency's icon as a sprite tag, with index 0 for an unknown currency.
    // DrawnLabel gives the same field a name in words.
    return SpriteAtlasExtensions::ToSpriteTag(info ? info->SpriteAtlasIndex() : 0, true);
}

std::string GrantCurrencyInputField::DrawnLabel() const {
    const CurrencyInfo* info = CurrencyManager::GetInfo(currencyId_);
    return "Grant " + (info ? info->Name() : currencyId_);
}

// The sign chooses the operation: "250" adds 250, and "-250" removes 250, passed on as a positive
// amount. Text that isn't a whole number is refused before the currency is looked up.
DebugOutcome GrantCurrencyInputField::Run(const std::string& text) {
    const auto amount = debug_parse::Int64(text);
    if (!amount) return DebugOutcome::Refused(debug_parse::NotAWholeNumber(text));
    CurrencyInfo* info = CurrencyManager::GetInfo(currencyId_);
    if (!info) return DebugOutcome::Refused("No currency \"" + currencyId_ + "\": nothing changed");
    if (*amount < 0) {
        // The absolute value of the 64-bit minimum does not exist: the largest removal there is.
        const int64_t removed = *amount == std::numeric_limits<int64_t>::min() ? std::numeric_limits<int64_t>::max() : -*amount;
        CurrencyManager::RemoveAmount(FinancialOperation(FinancialOperationId::BusinessAngelBank, info, removed, FinancialOperationCategory::Default, true));
        return DebugOutcome::Done("Removed " + std::to_string(removed) + " " + info->Name());
    }
    CurrencyManager::AddAmount(FinancialOperation(FinancialOperationId::BusinessAngelBank, info, *amount, FinancialOperationCategory::Default, true));
    return DebugOutcome::Done("Added " + std::to_string(*amount) + " " + info->Name());
}

// ---- Airlines ----

DebugOutcome AddAirlineRelationshipButton::Run(const std::string& text) {
    // One word is the amount (no airline); two are the airline and the amount.
    std::string rest;
    // For "ABC 50" first is "ABC" and rest is "50"; for "50" alone rest stays empty and the first
    // word is taken as the amount.
    std::string first = Words(text, rest);
    std::string airlineId, amountText = first;
    if (!rest.empty()) {
        airlineId = first;
        amountText = rest;
    }
    // Checked before any airline is touched, so a mistyped amount leaves all of them as they were.
    const auto amount = debug_parse::Int32(amountText);
    if (!amount) return DebugOutcome::Refused(debug_parse::NotAWholeNumber(amountText));
    const std::string wanted = Upper(airlineId);
    auto& airlines = PlayerAirlinesData::Airlines();
    // The live list can be walked here because the loop is left right after its one change; the
    // loop over all airlines below uses a copy.
    for (const auto& record : airlines)
        if (record && record->Airline() && record->Airline()->ShortId() == wanted) {
            PlayerAirlinesData::AddRelationship(record.get(), *amount, "Debug");
            return DebugOutcome::Done(std::to_string(*amount) + " relationship to " + wanted);
        }
    // No match (an empty id too): every airline; the locked ones take nothing.
    const std::vector<std::shared_ptr<PlayerAirlineRow>> records = airlines;
    for (const auto& record : records)
        if (record) PlayerAirlinesData::AddRelationship(record.get(), *amount, "Debug");
    return DebugOutcome::Done(std::to_string(*amount) + " relationship to every unlocked airline");
}

DebugOutcome AddNotorietyButton::Run(const std::string& text) {
    const auto points = debug_parse::Int32(text);
    if (!points) return DebugOutcome::Refused(debug_parse::NotAWholeNumber(text));
    // The typed points are a change, while the message shows the satisfaction that results from
    // it.
    PlayerAirlinesData::ModifySatisfactionDebug(*points);
    return DebugOutcome::Done("Satisfaction " + std::to_string(PlayerAirlinesData::GlobalSatisfaction().Value()));
}

DebugOutcome AddAirlinePassExperienceInputField::Run(const std::string& text) {
    std::string airlineId;
    // The order is the reverse of the relationship button's: the value first, then the airline if
    // there is one, as in "100 ABC".
    const std::string valueText = Words(text, airlineId);
    const auto value = debug_parse::Int32(valueText);
    if (!value) return DebugOutcome::Done();  // ignored, as the pass field has always done
    const std::vector<std::shared_ptr<PlayerAirlineRow>> records = PlayerAirlinesData::Airlines();
    if (airlineId.empty()) {
        for (const auto& record : records)
            if (record) record->UpdatePassExperience(*value);
        return DebugOutcome::Done(std::to_string(*value) + " pass experience to every airline");
    }
    // Both sides are put in capitals, so the case of the typed id doesn't matter. An id that
    // matches nothing gives no experience, whereas the relationship button then turns to every
    // airline.
    const std::string wanted = Upper(airlineId);
    for (const auto& record : records)
        if (record && record->Airline() && Upper(record->Airline()->ShortId()) == wanted) {
            record->UpdatePassExperience(*value);
            return DebugOutcome::Done(std::to_string(*value) + " pass experience to " + wanted);
        }
    return DebugOutcome::Done("No airline " + wanted + ": no pass experience given");
}

DebugOutcome UnlockAllAirlinesButton::Run(const std::string&) {
    // This button also moves the daily rewards' time forward, so it changes more than the
    // airlines.
    DailyRewardsManager::IncrementIrlTimestamp(kDays);
    // A copy: an unlock's listeners may add records.
    const std::vector<std::shared_ptr<PlayerAirlineRow>> records = PlayerAirlinesData::Airlines();
    for (const auto& record : records)
        if (record) PlayerAirlinesData::Unlock(*record);
    // The count is the length of the list, including airlines that were unlocked before.
    return DebugOutcome::Done("Unlocked " + std::to_string(records.size()) + " airlines");
}

DebugOutcome ValidateAllAirlineUnlockObjectivesButton::Run(const std::string&) {
    int count = 0;
    const std::vector<std::shared_ptr<PlayerAirlineRow>> records = PlayerAirlinesData::Airlines();
    for (const auto& record : records) {
        if (!record) continue;
        // The objectives are copied as well as the airlines, since completing one may change the
        // list that is being walked.
        const std::vector<std::shared_ptr<AirlineObjective>> objectives = record->Objectives();
        for (const auto& objective : objectives)
            if (objective && objective->Data()) {
                // Progress is set to the objective's own target: one that asks for 5 gets 5. Those
                // without data have no target and are passed over.
                objective->SetProgress(objective->Data()->Variable());
                ++count;
            }
    }
    return DebugOutcome::Done("Validated " + std::to_string(count) + " airline objectives");
}

// ---- Refreshes and time ----

float HastenContractsRefreshButton::Reduction(double elapsedMinutes) { return static_cast<float>(std::trunc(0.2 - elapsedMinutes)); }

DebugOutcome HastenContractsRefreshButton::Run(const std::string&) {
    // Negative while the date still lies ahead. With 30 minutes to go it is -30, and Reduction
    // gives trunc(0.2 + 30) = 30 minutes. With 29.5 to go it gives 29, which leaves half a minute.
    const double elapsed = (engine::Clock::UtcNow() - ContractGeneration::NextContractsGenDate()).TotalMinutes();
    const float reduction = Reduction(elapsed);
    ContractGeneration::ReduceContractRefreshCooldown(reduction);
    return DebugOutcome::Done("Contract refresh " + std::to_string(static_cast<int64_t>(reduction)) + " minutes sooner");
}

DebugOutcome HastenDailyMissionsRefreshButton::Run(const std::string&) {
    // Sets the last refresh to a day less 10 seconds ago. At time 1,000,000 it becomes 913,610,
    // and a day of 86,400 seconds after that is 1,000,010.
    MissionManager::SetLastDailyMissionRefreshDate(Tinkerholt::Extensions::Times::GetCurrentIrlTimestamp() - 86400 + 10);
    return DebugOutcome::Done("Daily missions renew in 10 seconds");
}

DebugOutcome TimeSkipButton::Run(const std::string& text) {
    // An empty field is no mistake: nothing is skipped and nothing is reported.
    if (text.empty()) return DebugOutcome::Done();
    const auto minutes = debug_parse::Int64(text);
    // The upper limit keeps the multiplication by 60 below from overflowing. Negative minutes are
    // refused with the same message as text that isn't a number.
    if (!minutes || *minutes < 0 || *minutes > std::numeric_limits<int64_t>::max() / 60)
        return DebugOutcome::Refused(debug_parse::NotAWholeNumber(text));
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return DebugOutcome::Refused("No game engine: no time skipped");
    engine::Debug::Log("Skipping " + text + " minutes");
    // The engine takes seconds: 90 minutes are passed as 5400.
    engine->SkipTime(*minutes * 60);
    return DebugOutcome::Done("Skipping " + std::to_string(*minutes * 60) + " game seconds");
}

DebugOutcome ModifyAllWearsButton::Run(const std::string&) {
    GameEngine* engine = GameEngine::Instance();
    GameEngineBuildableManager* buildables = engine ? engine->BuildableManager() : nullptr;
    if (!buildables) return DebugOutcome::Refused("No placed buildables: no wear changed");
    // A copy, so the walk holds even if a change of wear alters the manager's list.
    const std::vector<Buildable*> placed = buildables->Buildables().Items();
    int count = 0;
    for (Buildable* buildable : placed) {
        // Only some buildables are equipment, and the cast gives null for the rest, which are
        // skipped together with equipment that can't wear out.
        auto* equipment = buildable ? dynamic_cast<IEquipment*>(buildable) : nullptr;
        if (!equipment || !equipment->CanWearOut()) continue;
        // The stored figure is turned round: 0.25 sets the wear to 0.75, which is also the value
        // in the message.
        equipment->SetWearPercentage(1.0f - wearPercentage_, true);
        ++count;
    }
    return DebugOutcome::Done("Wear " + std::to_string(1.0f - wearPercentage_) + " on " + std::to_string(count) + " equipment");
}

DebugOutcome EmptyAirportFuelButton::Run(const std::string&) {
    const std::vector<EngineFuelDepot*> depots = SimulationEngine::EngineFuelDepots();
    for (EngineFuelDepot* depot : depots)
        if (depot) depot->SetCurrentFuel(0.0f);
    return DebugOutcome::Done("Emptied " + std::to_string(depots.size()) + " fuel depots");
}

DebugOutcome LaunchFirebaseEventButton::Run(const std::string&) {
    // The exception is built and reported but never thrown, so the game runs on after the test
    // report.
    platform::CrashReporter::LogException(FirebaseTestException(kMessage, nullptr));
    return DebugOutcome::Done(std::string("Reported: ") + kMessage);
}

// ---- Switches ----

bool ForceDisplayBubbleDebugButton::GetForceDisplayBubbleValue() { return engine::PlayerPrefs::GetInt(kKey, 0) != 0; }
// Kept as 1 or 0, because the getter reads an integer and takes any value but 0 as on. A key that
// was never written reads as off.
void ForceDisplayBubbleDebugButton::Set(bool on) { engine::PlayerPrefs::SetInt(kKey, on ? 1 : 0); }

bool TurnOnFunnelCheck::IsOn() const { return FTUEPlayerPref::GetFunnelsToggledPlayerPref(true); }
void TurnOnFunnelCheck::Set(bool on) { FTUEPlayerPref::SetFunnelsToggledPlayerPref(on); }

// The preference's key serves as the label, so the panel shows the name under which the switch is
// stored.
std::string AlwaysDisplayWordOfDay::Label() const { return std::string(WordOfDayPlayerPrefSeen::GetAlwaysDisplayKey()); }
bool AlwaysDisplayWordOfDay::IsOn() const { return WordOfDayPlayerPrefSeen::GetAlwaysDisplayValue(); }
void AlwaysDisplayWordOfDay::Set(bool on) { WordOfDayPlayerPrefSeen::SetAlwaysDisplay(on); }

DebugOutcome AlwaysDisplayReconnectionPopup::Run(const std::string&) { return DebugOutcome::Done("AlwaysDisplayReconnectionPopup has no effect"); }

}  // namespace airport
