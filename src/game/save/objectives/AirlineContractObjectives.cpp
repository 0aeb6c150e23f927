/*
 * Counts the player's contracts with a target airline as progress towards an airline objective.
 * InstallAirlineContractObjectiveKinds ties each data type to a factory, which reads the target
 * from the data and builds the matching objective. From then on progress comes from messenger
 * broadcasts, filtered by airline and added one at a time. The subscriptions sit in the
 * objective's composite disposable, since their handlers capture the objective itself.
 */
#include "game/save/objectives/AirlineContractObjectives.h"

#include <memory>
#include <typeinfo>

#include "game/data/config/Airline.h"
#include "game/data/config/AirlineObjectiveKinds.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/services/airlines/ContractInfo.h"
#include "platform/messenger/Messenger.h"

namespace airport {
namespace {

// Compares ids rather than pointers, so two objects for the same airline match. A null contract, a
// contract without an airline or a null target counts as no match, which spares the callers their
// own checks.
bool OfAirline(const ContractInfo* contract, const Airline* airline) {
    return contract && airline && contract->GetAirline() && contract->GetAirline()->Id() == airline->Id();
}

// Gives the starting progress: with three signed records, two of them with this airline, the
// objective begins at 2. A null airline gives 0.
float SignedWith(const Airline* airline) {
    int32_t count = 0;
    for (const auto& [id, record] : PlayerContractData::SignedContracts())
        if (record && OfAirline(record->Info(), airline)) ++count;
    return static_cast<float>(count);
}

// Pairs each listener with its removal: disposing of the composite unregisters the id. The message
// is kept as a bare pointer, so its text must outlive the subscription, as a string constant does.
template <class... Args, class F>
void Listen(rx::CompositeDisposable& into, const char* message, F&& handler) {
    const platform::ListenerId id = platform::Messenger::AddListener<Args...>(message, std::forward<F>(handler));
    into.Add(rx::Disposable::Create([message, id] { platform::Messenger::RemoveListener(message, id); }));
}

// The cast is unchecked. It holds because the factories that call it are registered for the two
// contract unlock types, so other data must not be passed in.
const Airline* Target(const AirlineObjectiveData& data) { return static_cast<const OtherAirlineUnlockData&>(data).TargetAirline(); }

}  // namespace

// The base is built before _targetAirline is set, so the starting count has to use the parameter
// and not the member.
SignContractsWithOtherAirline::SignContractsWithOtherAirline(const AirlineObjectiveData* objective, const Airline* airline,
                                                             const Airline* targetAirline)
    : AirlineObjective(objective, airline, SignedWith(targetAirline)), _targetAirline(targetAirline) {
    // Called in this constructor's body, where _targetAirline is set and a virtual call to
    // RegisterListeners reaches this class's override.
    FollowWhenLoaded();
}

void SignContractsWithOtherAirline::RegisterListeners() {
    Listen<ContractInfo*>(_compositeDisposable, BroadcastEvents::ContractSigned, [this](ContractInfo* const& contract) {
        if (OfAirline(contract, _targetAirline)) IncrementProgress(1.0f);
    });
}

// Starts at 0, unlike the signing objective: contracts completed earlier are not looked up.
CompleteContractsWithOtherAirline::CompleteContractsWithOtherAirline(const AirlineObjectiveData* objective, const Airline* airline,
                                                                     const Airline* targetAirline)
    : AirlineObjective(objective, airline, 0.0f), _targetAirline(targetAirline) {
    FollowWhenLoaded();
}

void CompleteContractsWithOtherAirline::RegisterListeners() {
    Listen<PlayerContractRow*>(_compositeDisposable, BroadcastEvents::ContractCompleted, [this](PlayerContractRow* const& record) {
        if (record && OfAirline(record->Info(), _targetAirline)) IncrementProgress(1.0f);
    });
}

// Kinds are keyed by the data's exact runtime type, so a further unlock type needs its own
// registration even if it derives from one of these.
void InstallAirlineContractObjectiveKinds() {
    AirlineObjectiveData::RegisterKind(typeid(SignContractsWithOtherAirlineUnlockData),
                                       [](const AirlineObjectiveData& data, const Airline& airline) -> std::shared_ptr<AirlineObjective> {
                                           return std::make_shared<SignContractsWithOtherAirline>(&data, &airline, Target(data));
                                       });
    AirlineObjectiveData::RegisterKind(typeid(CompleteContractsWithOtherAirlineUnlockData),
                                       [](const AirlineObjectiveData& data, const Airline& airline) -> std::shared_ptr<AirlineObjective> {
                                           return std::make_shared<CompleteContractsWithOtherAirline>(&data, &airline, Target(data));
                                       });
}

}  // namespace airport
