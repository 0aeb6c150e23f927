// The contract generation's run time: the pool of contract numbers, the named counts of a batch,
// the next-refresh date with its real-time wait, the refresh batches and the restore. Offers are
// drawn by ContractInfo::Generate with the settings and this generator (a test may hand in its own
// draw); the eligible airlines and the refresh period are handed in (SetEligibleAirlines,
// SetGenerationTimerSource) by whoever holds them.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>

#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "base/RuntimeRegistry.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Random.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/GameData.h"
#include "game/data/config/Airline.h"
#include "game/services/airlines/AircraftModelExtensions.h"
#include "platform/messenger/Messenger.h"
#include "game/data/core/Utils.h"
#include "game/data/config/ContractGeneration.h"
#include "game/save/usersave/ContractRegistry.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/GameEventLog.h"

namespace airport {
namespace {

using Addends = std::map<std::string, int32_t>;

// The whole state of the generation, one instance for the program, reached through Get. The dates
// and flags in it depend on each other: nextDate is the date shown and saved, timerEnd the date
// the running wait looks at, and canGenerate tells that a free refresh is due.
struct State {
    ContractGeneration::Counts counts;
    ContractGeneration::OfferDraw draw;
    ContractGeneration::EligibleAirlines eligible;
    std::function<double()> timerMinutes;
    // A fixed starting seed: until SetRandomSeed is called, the same sequence of draws gives the
    // same results in each run.
    engine::RandomGenerator random{0x5eed};
    rx::Subject<rx::Unit> onRefresh;
    rx::ReactiveProperty<bool> canGenerate{false};
    DateTime nextDate;  // zero ticks: no date yet
    // Chooses the game start count for the next refresh batch; cleared by that batch or by a
    // restored date.
    bool isFirst = true;
    // Addends by name; the count of a batch is the sum of its map, so a source can replace its own
    // share without knowing the others.
    Addends refresh, airlineUnlock, aircraftUnlock;
    bool timerRunning = false;
    // A copy of nextDate from the last launch of the wait. It does not follow nextDate by itself.
    DateTime timerEnd;
    // ContractInfo is given a pointer to this vector, so it must stay at its address.
    std::vector<int32_t> pool;  // the free contract numbers, ascending
};
State& Get() {
    static State state;
    return state;
}
const RuntimeReset kReset("simulation.ContractGeneration", [] {
    // A message left with listeners of other types refuses the removal: the bus's own reset
    // clears it anyway.
    try {
        ContractGeneration::StopListening();
    } catch (const std::exception&) {
    }
    auto draw = std::move(Get().draw);
    auto eligible = std::move(Get().eligible);
    auto timer = std::move(Get().timerMinutes);
    // Assigned in place, so the pool keeps its address; it is empty afterwards until the next
    // refill.
    Get() = State{};
    // The hooks are wiring, set once by the program: they survive a reset.
    Get().draw = std::move(draw);
    Get().eligible = std::move(eligible);
    Get().timerMinutes = std::move(timer);
});

int32_t Sum(const Addends& addends) {
    int32_t total = 0;
    for (const auto& [id, value] : addends) total += value;
    return total;
}

DateTime Now() { return engine::Clock::UtcNow(); }

// Without an open save the date stays in memory only.
void WriteDate() {
    if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen()) save->UpdateContractRefreshDate(Get().nextDate);
}

// The batch's offers with their details, in one transaction (a failure is reported there).
void SaveBatch(const std::vector<ContractInfo*>& batch) {
    DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen();
    if (!save || batch.empty()) return;
    try {
        // The offers are already registered with ContractManager at this point, so a failed write
        // is logged and the batch stays in play.
        save->AddGeneratedContractsToSave(batch);
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[ContractGeneration] The offers were not saved: ") + error.what());
    }
}

// Saved in one transaction, then each offer's line in the event log.
void SaveAndLogBatch(const std::vector<ContractInfo*>& batch) {
    SaveBatch(batch);
    // The log lines do not depend on the write: they also appear when it failed or no save is
    // open.
    for (const ContractInfo* contract : batch) GameEventLog::ContractOffered(*contract, GameEngine::GetTime());
}

// The number of a game id: the text between its first and second "-"; none when that is no number.
std::optional<int32_t> NumberOf(const std::string& gameId) {
    // "AB-1234-7" gives 1234, and so does "AB-1234", where the text runs to the end; "AB--7" has
    // an empty middle and gives none.
    const size_t first = gameId.find('-');
    if (first == std::string::npos) return std::nullopt;
    const size_t second = gameId.find('-', first + 1);
    const std::string text = gameId.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    // At most nine digits keep the value at 999999999 or below, which fits an int32_t, and digits
    // alone leave std::stoi nothing to throw on.
    if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoi(text);
}

// Polls the wait once per frame; CheckTimer returns at once while the wait is off or not over.
class ContractGenerationTimer : public engine::MonoBehaviour {
public:
    void Update() override { ContractGeneration::CheckTimer(); }
};

}  // namespace

void ContractGeneration::CreateTimerInScene() {
    engine::GameObject* object = engine::GameObject::Create("ContractGeneration");
    // Without this a scene change would destroy the object, and the wait would no longer be
    // checked.
    engine::Object::DontDestroyOnLoad(object);
    object->AddComponent<ContractGenerationTimer>();
}

void ContractGeneration::SetCounts(const Counts& counts) { Get().counts = counts; }
void ContractGeneration::SetOfferDraw(OfferDraw draw) { Get().draw = std::move(draw); }
void ContractGeneration::SetEligibleAirlines(EligibleAirlines airlines) { Get().eligible = std::move(airlines); }
void ContractGeneration::SetGenerationTimerSource(std::function<double()> minutes) { Get().timerMinutes = std::move(minutes); }
void ContractGeneration::SetRandomSeed(uint32_t seed) { Get().random.InitState(static_cast<int32_t>(seed)); }

rx::Subject<rx::Unit>& ContractGeneration::OnRefresh() { return Get().onRefresh; }
rx::ReactiveProperty<bool>& ContractGeneration::CanGenerate() { return Get().canGenerate; }
DateTime ContractGeneration::NextContractsGenDate() { return Get().nextDate; }
// Changes the value in memory only: the date is not written to the save and the wait is not
// launched again.
void ContractGeneration::SetNextContractsGenDate(const DateTime& date) { Get().nextDate = date; }
bool ContractGeneration::IsFirstContractGeneration() { return Get().isFirst; }
void ContractGeneration::SetIsFirstContractGeneration(bool first) { Get().isFirst = first; }

std::vector<int32_t>& ContractGeneration::AvailableContractIds() { return Get().pool; }

// Fills the pool with the four-digit numbers in which no digit occurs three times or more. 1122 is
// kept, 1112 is left out, and so the pool runs from 1001 to 9988. Counting upwards gives the
// ascending order.
void ContractGeneration::GenerateContractIds() {
    std::vector<int32_t>& pool = AvailableContractIds();
    pool.clear();
    // The offers draw their numbers from this pool.
    ContractInfo::SetAvailableContractIds(&pool);
    for (int32_t number = 1000; number <= 9998; ++number) {
        // Four digits already: the padding to four characters changes nothing in this range.
        const std::string text = std::to_string(number);
        // One tally per digit, indexed by the digit's value.
        std::array<int, 10> digits{};
        bool kept = true;
        for (const char c : text)
            if (++digits[static_cast<size_t>(c - '0')] >= 3) kept = false;
        if (kept) pool.push_back(number);
    }
}

// Takes a used number out of the pool. An id without a number, or with one that is not in the
// pool, removes nothing. The refill check comes last, so that taking the last number never leaves
// the pool empty for the next draw.
void ContractGeneration::RemoveAvailableId(const std::string& contractId) {
    std::vector<int32_t>& pool = AvailableContractIds();
    if (const std::optional<int32_t> number = NumberOf(contractId)) {
        const auto found = std::find(pool.begin(), pool.end(), *number);
        if (found != pool.end()) pool.erase(found);
    }
    RefillContractIdsIfNeeded();
}

// A refill starts a new round with every number, including those that offers still carry; from
// then on a number can be in use more than once.
void ContractGeneration::RefillContractIdsIfNeeded() {
    if (AvailableContractIds().empty()) GenerateContractIds();
}

// Rebuilds the pool from the registered contracts, as if their numbers had just been drawn. The
// highest use count stands for the current round: if 1001 is used twice and 1002 once, the second
// round is under way, 1001 is taken in it and 1002 is still free. If no number is used more than
// once, all the used ones are removed.
void ContractGeneration::InitializeAvailableContractIds() {
    GenerateContractIds();
    std::map<int32_t, int> uses;
    for (const auto& [id, contract] : ContractManager::GeneratedContracts())
        if (contract)
            if (const std::optional<int32_t> number = NumberOf(contract->GameId())) ++uses[*number];
    // No contract with a readable number: the full pool stands.
    if (uses.empty()) return;
    int most = 0;
    for (const auto& [number, count] : uses) most = std::max(most, count);
    std::vector<int32_t>& pool = AvailableContractIds();
    pool.erase(std::remove_if(pool.begin(), pool.end(),
                              [&](int32_t number) {
                                  const auto found = uses.find(number);
                                  return found != uses.end() && found->second == most;
                              }),
               pool.end());
    // Needed when the contracts use every number equally often, which removes them all.
    RefillContractIdsIfNeeded();
}

engine::RandomGenerator& ContractGeneration::Random() { return Get().random; }

// Sets the starting addends of the three counts. They are stored under fixed names, so a second
// call overwrites them and leaves addends of other names as they are.
void ContractGeneration::InitializeContractsToGenerateCount(int32_t administrativeBuildingAddend) {
    Get().refresh[kBaseAddend] = Get().counts.contractsToGenerate;
    Get().airlineUnlock[kAirlineUnlockAddend] = Get().counts.contractsToGenerateOnAirlineUnlock;
    Get().aircraftUnlock[kAircraftUnlockAddend] = Get().counts.contractsToGenerateOnAircraftUnlock;
    Get().refresh[kAdministrativeBuildingAddend] = administrativeBuildingAddend;
    ListenToCountMessages();
}
// Sets the addend rather than increasing it: with a base of 3, the same id sent first with 2 and
// then with 4 makes the sum 7, not 9.
void ContractGeneration::AddToContractsToGenerate(const std::string& id, int32_t value) { Get().refresh[id] = value; }
void ContractGeneration::AddToContractsToGenerateOnAirlineUnlocked(const std::string& id, int32_t value) { Get().airlineUnlock[id] = value; }
void ContractGeneration::AddToContractsToGenerateOnAircraftUnlocked(const std::string& id, int32_t value) { Get().aircraftUnlock[id] = value; }

namespace {
// Broadcast with the airline's id; the listener takes it by value so that the bus's copy is its own.
void OnAirlineUnlockedMessage(const std::string& airlineId) { ContractGeneration::OnAirlineUnlocked(airlineId); }
}  // namespace

void ContractGeneration::ListenToCountMessages() {
    // A removal of a listener that is not there does nothing: a second call adds nothing more.
    platform::Messenger::RemoveListener(BroadcastEvents::AddToContractsToGenerate, &AddToContractsToGenerate);
    platform::Messenger::RemoveListener(BroadcastEvents::AddToContractsToGenerateOnAirlineUnlock, &AddToContractsToGenerateOnAirlineUnlocked);
    platform::Messenger::RemoveListener(BroadcastEvents::AddToContractsToGenerateOnAircraftUnlock, &AddToContractsToGenerateOnAircraftUnlocked);
    platform::Messenger::AddListener(BroadcastEvents::AddToContractsToGenerate, &AddToContractsToGenerate);
    platform::Messenger::AddListener(BroadcastEvents::AddToContractsToGenerateOnAirlineUnlock, &AddToContractsToGenerateOnAirlineUnlocked);
    platform::Messenger::AddListener(BroadcastEvents::AddToContractsToGenerateOnAircraftUnlock, &AddToContractsToGenerateOnAircraftUnlocked);
}

// Removed before it is added, as with the count messages: registered twice, the listener would
// draw the offers of one unlock twice.
void ContractGeneration::ListenToAirlineUnlocks() {
    platform::Messenger::RemoveListener(BroadcastEvents::NewAirlineUnlocked, &OnAirlineUnlockedMessage);
    platform::Messenger::AddListener(BroadcastEvents::NewAirlineUnlocked, &OnAirlineUnlockedMessage);
}

// The first airline with a short id passes silently; each later one with the same id is logged.
void ContractGeneration::DebugCheckDuplicate() {
    std::set<std::string> seen;
    for (const Airline* airline : GameData::AllAirlines())
        if (airline && !seen.insert(airline->ShortId()).second) engine::Debug::LogError(kDuplicateShortIdLog + airline->ShortId());
}

// Undoes both ListenToCountMessages and ListenToAirlineUnlocks; a listener added in either must be
// removed here too.
void ContractGeneration::StopListening() {
    platform::Messenger::RemoveListener(BroadcastEvents::AddToContractsToGenerate, &AddToContractsToGenerate);
    platform::Messenger::RemoveListener(BroadcastEvents::AddToContractsToGenerateOnAirlineUnlock, &AddToContractsToGenerateOnAirlineUnlocked);
    platform::Messenger::RemoveListener(BroadcastEvents::AddToContractsToGenerateOnAircraftUnlock, &AddToContractsToGenerateOnAircraftUnlocked);
    platform::Messenger::RemoveListener(BroadcastEvents::NewAirlineUnlocked, &OnAirlineUnlockedMessage);
}
int32_t ContractGeneration::ContractsToGenerate() { return Sum(Get().refresh); }
int32_t ContractGeneration::ContractsToGenerateOnAirlineUnlock() { return Sum(Get().airlineUnlock); }
int32_t ContractGeneration::ContractsToGenerateOnAircraftUnlock() { return Sum(Get().aircraftUnlock); }

// The handed-in source wins over the configured minutes and is asked at each call, so a changed
// period counts from the next calculation on.
double ContractGeneration::GetContractGenTimer() {
    return Get().timerMinutes ? Get().timerMinutes() : Get().counts.contractsGenerationTimerInMinutes;
}

// Counts a full period from now and drops the old date, unlike UpdateNextContractsGenDate, which
// keeps to the old date's rhythm.
void ContractGeneration::RefreshNextContractsGenDate() { Get().nextDate = Now().AddMinutes(GetContractGenTimer()); }

// Moves a date that has passed on by whole periods until it lies after now. With 10:00, a period
// of 240 minutes and a clock at 19:00 it goes through 14:00 and 18:00 to 22:00. A date still ahead
// is left alone.
void ContractGeneration::UpdateNextContractsGenDate() {
    const DateTime now = Now();
    // A date equal to now counts as passed, so the result is strictly later than now.
    while (Get().nextDate <= now) {
        // The negated comparison below also refuses a NaN, which "minutes <= 0" would let through.
        const double minutes = GetContractGenTimer();
        // A period of no length would never get past now: not a valid setting.
        if (!(minutes > 0)) {
            engine::Debug::LogError("[ContractGeneration] The refresh period must be positive");
            return;
        }
        Get().nextDate = Get().nextDate.AddMinutes(minutes);
    }
}

// Negative once the date has passed and has not been moved on.
TimeSpan ContractGeneration::NextRefreshRemainingTime() { return Get().nextDate - Now(); }

std::string ContractGeneration::GetNexRefreshRemainingTimeText() {
    const TimeSpan left = NextRefreshRemainingTime();
    // The numbers are not padded: "2h 5m 9s".
    return std::to_string(left.Hours()) + "h " + std::to_string(left.Minutes()) + "m " + std::to_string(left.Seconds()) + "s";
}

// Must follow each change that brings nextDate forward in time, or the wait would run to the old,
// later end. A date moved further away is picked up by CheckTimer itself.
void ContractGeneration::LaunchTimerForNextGeneration() {
    Get().timerRunning = true;
    Get().timerEnd = Get().nextDate;
}

void ContractGeneration::CheckTimer() {
    if (!Get().timerRunning || Now() < Get().timerEnd) return;
    // A paid refresh moved the date on while this wait ran: the countdown shown is the new one.
    if (Get().nextDate > Now()) {
        Get().timerEnd = Get().nextDate;
        return;
    }
    // The date moves on before canGenerate changes, so that its observers already see the next
    // date; the wait is then launched for that date. The offers themselves are not replaced here
    // but in RefreshContracts.
    UpdateNextContractsGenDate();
    Get().canGenerate.SetValue(true);
    LaunchTimerForNextGeneration();
}

// Call it after the saved date and contracts are restored: it reads both, draws the first batch if
// there is no date, and starts the wait.
void ContractGeneration::StartAfterSaveLoaded() {
    // A program without the scene's generation object has filled no pool yet.
    RefillContractIdsIfNeeded();
    // Zero ticks mean that no date was restored, so this is the first start.
    if (Get().nextDate == DateTime()) {
        RefreshNextContractsGenDate();
        WriteDate();
        GenerateContracts();
    }
    // Comes after the first batch, so that its numbers count as used just like those of restored
    // contracts.
    InitializeAvailableContractIds();
    ListenToAirlineUnlocks();
    // A date that passed while the game was closed is moved on here, but the due refresh is not
    // lost: RestoreNextContractsGenDate has already set canGenerate from the old date.
    UpdateNextContractsGenDate();
    LaunchTimerForNextGeneration();
}

// Leaves a passed date as it is and only records that a refresh is due. A saved date also means
// that the next batch is not the first one, so it uses the ordinary count.
void ContractGeneration::RestoreNextContractsGenDate(int64_t unixSeconds) {
    Get().nextDate = Utils::ToDateTime(unixSeconds, DateTimeKind::Utc);
    Get().canGenerate.SetValue(!(Get().nextDate > Now()));
    Get().isFirst = false;
}

void ContractGeneration::RefreshContracts() {
    if (!Get().canGenerate.Value()) return;
    GenerateContracts();
    // Written after the batch because GenerateContracts sets the new date; onRefresh comes last,
    // when offers and date are both in place.
    WriteDate();
    Get().onRefresh.OnNext();
}

// Uses the free refresh if one is due and does not ask for payment then. Otherwise the callback
// must return true before anything changes; a missing callback counts as unpaid.
bool ContractGeneration::TryRefreshContracts(const std::function<bool()>& payRefreshPrice) {
    if (Get().canGenerate.Value()) {
        RefreshContracts();
        return true;
    }
    if (!payRefreshPrice || !payRefreshPrice()) return false;
    GenerateContracts();
    WriteDate();
    Get().onRefresh.OnNext();
    return true;
}

void ContractGeneration::ReduceContractRefreshCooldown(float timeReductionMinutes) {
    // The sign of the argument does not matter: 30 and -30 both bring the date 30 minutes nearer.
    Get().nextDate = Get().nextDate.AddMinutes(-std::fabs(static_cast<double>(timeReductionMinutes)));
    // The reduction has reached now: the refresh becomes free and the date moves on to the
    // following one.
    if (!(Get().nextDate > Now())) {
        Get().canGenerate.SetValue(true);
        UpdateNextContractsGenDate();
    }
    WriteDate();
    // The date came nearer, so the running wait must take over the new end.
    LaunchTimerForNextGeneration();
}

void ContractGeneration::ResetContractRefreshCooldown() {
    // The whole remaining time, exactly (in float minutes the date could stay a hair ahead of now).
    Get().nextDate = Get().nextDate - NextRefreshRemainingTime();
    // Zero minutes change nothing more but run the follow-up. With the date at 12:00 and now at
    // 11:20, the line above sets 11:20, and this call finds it reached and frees the refresh.
    ReduceContractRefreshCooldown(0.0f);
}

// Clears the old offers before drawing new ones, uses up the free refresh and starts a new period.
// It does not write the date; the callers do that.
void ContractGeneration::GenerateContracts() {
    ContractRegistry::RemoveUnsignedContracts();
    ContractRegistry::HideSignedContracts();
    Get().canGenerate.SetValue(false);
    RefreshNextContractsGenDate();
    GenerateContracts(Get().isFirst ? Get().counts.contractsToGenerateOnGameStart : ContractsToGenerate());
    Get().isFirst = false;
}

// Draws an airline anew for each offer, so one airline can get several. The batch is saved as a
// whole after the loop.
std::vector<ContractInfo*> ContractGeneration::GenerateContracts(int32_t contractsCount) {
    std::vector<ContractInfo*> batch;
    std::vector<Airline*> airlines = Get().eligible ? Get().eligible() : std::vector<Airline*>{};
    // Null entries go first, because the airlines drawn below are dereferenced.
    airlines.erase(std::remove(airlines.begin(), airlines.end(), nullptr), airlines.end());
    if (airlines.empty()) {
        engine::Debug::Log(kNoAirlineLog);
        return batch;
    }
    for (int32_t i = 0; i < contractsCount; ++i) {
        // The upper end must be exclusive, since the result is an index: three airlines call for 0
        // to 2.
        Airline* airline = airlines[static_cast<size_t>(Get().random.Range(0, static_cast<int32_t>(airlines.size())))];
        // A draw without a result is not repeated, so the batch can be smaller than
        // contractsCount.
        if (ContractInfo* contract = GenerateContract(*airline, nullptr)) batch.push_back(contract);
    }
    SaveAndLogBatch(batch);
    return batch;
}

std::vector<ContractInfo*> ContractGeneration::GenerateContracts(int32_t contractsCount, Airline& airline, AircraftModel& aircraftModel) {
    std::vector<ContractInfo*> batch;
    for (int32_t i = 0; i < contractsCount; ++i)
        if (ContractInfo* contract = GenerateContract(airline, &aircraftModel)) batch.push_back(contract);
    SaveAndLogBatch(batch);
    return batch;
}

std::vector<ContractInfo*> ContractGeneration::GenerateContractsForAircraft(Airline& airline, AircraftModel& aircraftModel) {
    return GenerateContracts(ContractsToGenerateOnAircraftUnlock(), airline, aircraftModel);
}

// Each unlocked model of the airline gets a batch of its own: a count of 2 with three unlocked
// models gives up to six offers.
void ContractGeneration::OnAirlineUnlocked(const std::string& airlineId) {
    Airline* airline = GameData::GetAirline(airlineId);
    if (!airline) {
        engine::Debug::LogError("[ContractGeneration] Unlocked airline not found: " + airlineId);
        return;
    }
    // A copy: a batch's draw must not reach the table it walks.
    const std::vector<PAXAircraftModelProbability> models = airline->AircraftModelProbabilities();
    for (const PAXAircraftModelProbability& entry : models)
        if (entry.Model() && AircraftModelExtensions::IsUnlocked(*entry.Model(), *airline))
            GenerateContracts(ContractsToGenerateOnAirlineUnlock(), *airline, *entry.Model());
}

// Registers a copy of the given contract at the forced position, then treats it as a batch of one.
// Returns null if the copy fails, with nothing registered.
ContractInfo* ContractGeneration::GeneratePremadeContract(const ContractInfo& contractInfo, int32_t positionInList) {
    std::shared_ptr<ContractInfo> contract;
    try {
        contract = ContractInfo::GenerateFromPremadeContract(contractInfo, Get().random);
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[ContractGeneration] The premade contract was not copied: ") + error.what());
        return nullptr;
    }
    // Taken before the move, which empties contract. The manager receives the ownership; callers
    // get a plain pointer that they must not delete.
    ContractInfo* registered = contract.get();
    ContractManager::AddContractAtForcedPosition(std::move(contract), positionInList);
    RemoveAvailableId(registered->GameId());
    SaveAndLogBatch({registered});
    return registered;
}

// Draws one offer and registers it, without saving: the caller saves the batch. A handed-in draw
// takes precedence over the settings, and with neither the result is null.
ContractInfo* ContractGeneration::GenerateContract(Airline& airline, AircraftModel* aircraftModel) {
    std::shared_ptr<ContractInfo> contract;
    if (Get().draw)
        contract = Get().draw(airline, aircraftModel);
    else if (const ContractGenerationConfig* config = Config())
        contract = ContractInfo::Generate(*config, &airline, aircraftModel, Get().random);
    if (!contract) return nullptr;
    // Done at once rather than after the batch, so that the next draw no longer finds this number
    // in the pool, unless a refill has just brought it back.
    RemoveAvailableId(contract->GameId());
    ContractInfo* registered = contract.get();
    ContractManager::AddContractAtPreferredPosition(std::move(contract), 0);
    return registered;
}

}  // namespace airport
