/*
 * Builds airline contracts, either from given values or from a premade template, and answers
 * questions about their flights, services, prerequisites and analytics. Generation copies the
 * plain terms, clones the objectives with a variable chosen by the player's relationship, and
 * shares the service and prerequisite lists with the template. The contract type decides how
 * flight count and duration combine, so code that sets one of these fields has to respect the
 * others. Game ids draw on a number pool that is set separately and only borrowed.
 */
#include "game/services/airlines/ContractInfo.h"

#include <algorithm>
#include <stdexcept>

#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/services/airlines/PlayerServiceData.h"
#include "base/Guid.h"
#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "game/data/core/GameData.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/ContractObjectiveData.h"
#include "game/data/config/ContractPrerequisite.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/data/config/Service.h"
#include "game/data/lingwell/LocalizedString.h"
#include "game/data/tinkerholt/EnumNames.h"

namespace airport {
namespace {

// Holds a borrowed pointer: whoever sets the pool must keep the vector alive until it is replaced
// or reset.
const std::vector<int32_t>*& NumberPool() {
    static const std::vector<int32_t>* pool = nullptr;
    return pool;
}
// Gives the runtime registry an action that forgets the borrowed pool, so a stale pointer is not
// carried over once it runs.
const RuntimeReset kPoolReset("airlines.ContractInfo.NumberPool", [] { NumberPool() = nullptr; });

const ContractInfo::Prerequisites& NoPrerequisites() {
    static const ContractInfo::Prerequisites none;
    return none;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    // The separator goes before each part but the first, so "a" and "b" give "a, b" and an empty
    // list gives an empty text.
    for (size_t i = 0; i < parts.size(); ++i) text += (i == 0 ? "" : ", ") + parts[i];
    return text;
}

}  // namespace

// Starts with an empty list instead of a null pointer, because the service queries and the
// signed-contract analytics dereference it without a check.
ContractInfo::ContractInfo() : _necessaryServicesIds(std::make_shared<std::vector<std::string>>()) {}

ContractInfo::ContractInfo(std::string id, AircraftModel* aircraftModel, std::string airlineName, int32_t paymentPerTakeOff,
                           double paymentPerPax, int32_t totalFlightCount, Airline* airline)
    : ContractInfo() {
    _id = std::move(id);
    _aircraftModel = aircraftModel;
    _airline = airline;
    _airlineName = std::move(airlineName);
    _paymentPerTakeOff = paymentPerTakeOff;
    _paymentPerPax = paymentPerPax;
    // This constructor makes charters only: the flight count is the whole total and the duration
    // stays at 1.
    _contractType = airport::ContractType::Charter;
    _flightCount = totalFlightCount;
    _duration = 1;
}

ContractInfo::~ContractInfo() = default;

void ContractInfo::SetAirline(Airline* airline) {
    _airline = airline;
    // The name is refreshed together with the airline so the two agree; a null airline clears it.
    _airlineName = airline ? airline->ToString() : std::string();
}

void ContractInfo::SetNecessaryServicesIds(std::vector<std::string> ids) {
    // Allocates a new list instead of editing the current one, which a generated contract may
    // share with its template. The other holder keeps its old ids.
    _necessaryServicesIds = std::make_shared<std::vector<std::string>>(std::move(ids));
}

const ContractInfo::Prerequisites& ContractInfo::ContractPrerequisites() const {
    // Prerequisites may be unset, unlike the service ids, so a shared empty list stands in and
    // callers can iterate without a null check.
    return _contractPrerequisites ? *_contractPrerequisites : NoPrerequisites();
}

void ContractInfo::SetContractPrerequisites(Prerequisites prerequisites) {
    _contractPrerequisites = std::make_shared<Prerequisites>(std::move(prerequisites));
}

// ---- Creation ----

std::unique_ptr<ContractInfo> ContractInfo::GenerateFromPremadeContract(const ContractInfo& premadeContract) {
    return GenerateFromPremadeContract(premadeContract, engine::Random::Shared());
}

std::unique_ptr<ContractInfo> ContractInfo::GenerateFromPremadeContract(const ContractInfo& premade, engine::RandomGenerator& random) {
    Airline* airline = premade.GetAirline();
    if (!airline) throw std::invalid_argument("The premade contract " + premade.Id() + " names no airline");
    auto contract = std::make_unique<ContractInfo>();
    // The generated contract gets its own id, so it is distinct from the template and from other
    // contracts made from it.
    contract->_id = Guid::NewGuid().ToString();
    contract->_gameId = GenerateContractGameId(*airline, random);
    contract->SetAirline(airline);
    contract->_difficulty = premade._difficulty;
    contract->_aircraftModel = premade._aircraftModel;
    contract->_paymentPerTakeOff = premade._paymentPerTakeOff;
    contract->_paymentPerPax = premade._paymentPerPax;
    contract->_paymentAtContractSigning = premade._paymentAtContractSigning;
    contract->_contractType = premade._contractType;
    contract->_isNewModel = premade._isNewModel;
    // Copies the current value into the new contract's own property, so later changes to one do
    // not show in the other.
    contract->_showToolTip.SetValue(premade._showToolTip.Value());
    for (const auto& objective : premade._objectives) {
        if (!objective) continue;
        const auto& parameters = airline->AirlineContractObjectiveParameters();
        const auto found = std::find_if(parameters.begin(), parameters.end(), [&objective](const AirlineContractObjectiveParameters& p) {
            return p.Objective() && p.Objective()->Id() == objective->Id();
        });
        // Every non-null objective needs parameters from the airline, matched by id. Throwing here
        // discards the half-built contract, which the unique_ptr frees.
        if (found == parameters.end())
            throw std::invalid_argument("The airline " + airline->Id() + " has no parameters for the objective " + objective->Id() +
                                        " of the premade contract " + premade.Id());
        // The relationship at this moment picks the variable, so a later change in it does not
        // alter an objective already generated.
        contract->_objectives.push_back(CreateObjective(*objective, found->GetVariable(PlayerAirlinesData::GetAirlineRelationship(airline))));
    }
    contract->_slotTime = premade._slotTime;
    contract->_necessaryServicesIds = premade._necessaryServicesIds;
    contract->_contractPrerequisites = premade._contractPrerequisites;
    // Regular contracts count one flight per unit of duration, charters a plain total. A regular
    // template of duration 7 gives 1 x 7 = 7 flights; a charter of 5 flights gives 5 with duration
    // 1.
    if (premade.ContractIsRegular()) {
        contract->_flightCount = 1;
        contract->_duration = premade._duration;
    } else {
        contract->_flightCount = premade._flightCount;
        contract->_duration = 1;
    }
    return contract;
}

std::string ContractInfo::GenerateContractGameId(const Airline& airline, engine::RandomGenerator& random) {
    const std::vector<int32_t>* pool = NumberPool();
    if (!pool || pool->empty()) return airline.ShortId() + "-";
    // The pool's size is passed as the upper bound, which relies on Range excluding it. The number
    // is not removed from the pool, so two contracts can receive the same one.
    return airline.ShortId() + "-" + std::to_string((*pool)[static_cast<size_t>(random.Range(0, static_cast<int32_t>(pool->size())))]);
}

void ContractInfo::SetAvailableContractIds(const std::vector<int32_t>* pool) { NumberPool() = pool; }

std::shared_ptr<ContractObjectiveData> ContractInfo::CreateObjective(const ContractObjectiveData& baseObjective, float variable) {
    // Works on a clone so that setting the variable leaves the template's objective unchanged for
    // the next contract.
    std::shared_ptr<ContractObjectiveData> copy = baseObjective.Clone();
    copy->SetVariable(variable);
    return copy;
}

std::shared_ptr<ContractPrerequisite> ContractInfo::CreatePrerequisite(const ContractPrerequisite& basePrerequisite, int32_t variable) {
    // Cloned for the same reason as an objective: the base prerequisite keeps its own variable.
    std::shared_ptr<ContractPrerequisite> copy = basePrerequisite.Clone();
    copy->InitVariable(variable);
    return copy;
}

// ---- Texts ----

std::string ContractInfo::ContractTypeToString(airport::ContractType contractType) {
    switch (contractType) {
        case airport::ContractType::Regular: return Lingwell::LocalizedString::FromKey(kRegularKey).ToString();
        case airport::ContractType::Charter: return Lingwell::LocalizedString::FromKey(kCharterKey).ToString();
        default: break;
    }
    // An unknown type is logged and yields an empty text here, whereas
    // ContractTypeMethods::ToLocalizedString throws for it.
    engine::Debug::LogError(kContractTypeNotFound);
    return {};
}

std::string ContractTypeMethods::ToLocalizedString(ContractType contractType) {
    switch (contractType) {
        case ContractType::Regular: return Lingwell::LocalizedString::FromKey(ContractInfo::kRegularKey).ToString();
        case ContractType::Charter: return Lingwell::LocalizedString::FromKey(ContractInfo::kCharterKey).ToString();
        default: break;
    }
    throw std::out_of_range("contractType");
}

// ---- Queries ----

int32_t ContractInfo::GetTotalFlightCount() const { return ContractIsRegular() ? _flightCount * _duration : _flightCount; }

// With 7 flights and a model of 150 pax this gives 1050; without a model it gives 0.
int32_t ContractInfo::GetTotalPotentialPax() const { return GetTotalFlightCount() * (_aircraftModel ? _aircraftModel->Pax() : 0); }

bool ContractInfo::HasService(ServiceType serviceType) const {
    // An id that resolves to no service is passed over, so it cannot match any type.
    for (const std::string& id : *_necessaryServicesIds)
        if (const Service* service = Service::GetServiceById(id); service && service->Type() == serviceType) return true;
    return false;
}

bool ContractInfo::AreServicesAvailable() const {
    // A contract that needs no services passes, since all_of is true for an empty list.
    return std::all_of(_necessaryServicesIds->begin(), _necessaryServicesIds->end(),
                       [](const std::string& id) { return PlayerServiceData::IsServiceAvailable(id); });
}

bool ContractInfo::ArePrerequisitesFilled() const {
    const Prerequisites& prerequisites = ContractPrerequisites();
    // Null entries count as filled, and so does an empty list.
    return std::all_of(prerequisites.begin(), prerequisites.end(), [](const auto& p) { return !p || p->IsPrerequisiteFilled(); });
}

// ---- Analytics ----

std::vector<AnalyticsParameter> ContractInfo::GetBaseAnalyticsParameters(int32_t parametersCount) const {
    // The caller fixes the size, and a negative count becomes 0 instead of wrapping to a huge one.
    std::vector<AnalyticsParameter> parameters(static_cast<size_t>(std::max(parametersCount, 0)));
    const std::vector<AnalyticsParameter> base{
        {AirlineIdParam, _airline ? _airline->Id() : std::string()},
        {FlightTypeParam, static_cast<int32_t>(_contractType)},
        {SlotTimeParam, static_cast<int32_t>(_slotTime)},
        {FlightAmountParam, GetTotalFlightCount()},
        {BonusPrimeParam, _paymentAtContractSigning},
        {AircraftTypeParam, _aircraftModel ? _aircraftModel->AircraftTypeId() : std::string()},
        {AircraftNameParam, _aircraftModel ? _aircraftModel->Name() : std::string()},
        {RelationshipLevelParam, PlayerAirlinesData::GetAirlineRelationship(_airline)},
    };
    // Copies by position up to the shorter length. A count of 9 fills slots 0 to 7 and leaves slot
    // 8 for the caller; a count below 8 cuts the tail off.
    for (size_t i = 0; i < base.size() && i < parameters.size(); ++i) parameters[i] = base[i];
    return parameters;
}

std::vector<AnalyticsParameter> ContractInfo::GetAnalyticsParametersContractOpened() const {
    std::vector<AnalyticsParameter> parameters = GetBaseAnalyticsParameters(9);
    std::vector<std::string> ids;
    for (const auto& objective : _objectives)
        if (objective) ids.push_back(objective->Id());
    // Slot 8 is the first one after the eight base parameters. Adding a base parameter means
    // moving this index and raising the count of 9, or the new one is overwritten.
    parameters[8] = {ObjectivesName, Joined(ids)};
    return parameters;
}

std::vector<AnalyticsParameter> ContractInfo::GetAnalyticsParametersContractSigned() const {
    std::vector<AnalyticsParameter> parameters = GetBaseAnalyticsParameters(9);
    // Uses the same slot as the opened event but reports service ids instead of objective ids.
    parameters[8] = {ServicesParam, Joined(*_necessaryServicesIds)};
    return parameters;
}

}  // namespace airport
