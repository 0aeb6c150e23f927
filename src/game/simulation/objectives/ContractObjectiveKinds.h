#pragma once
// The run-time contract objectives of each kind (definitions: data/config/ContractObjectiveKinds.h)
// and the registration of every kind's behaviour. Each follows its contract from signing (or a
// restore while in progress) to the end; handlers ignore what concerns another contract.
//
// Timing kinds follow a bus message: the durations keep the value of every flight (rebuilt from
// the stored flights on restore) and take min(goal / mean, 1); the rates and flight completion add
// one share a passenger or flight; wear takes 1 - the contract's average wear. The passenger kinds
// follow the stored flights (PlayerContractData::OnNewFlightPerformance): seven take the
// contract's average stored completion, live rows only; general satisfaction adds each row's
// completion over the contract's flight count, offline rows too.
#include <cstdint>
#include <string>
#include <vector>

#include "game/save/objectives/ContractObjective.h"
#include "platform/messenger/Messenger.h"

namespace airport {

class FlightPerformanceRow;

// Registers the behaviour of every kind (idempotent); the game's start and the engine call it
// before contracts are signed or restored.
void InstallContractObjectiveKinds();

// A run-time objective whose listeners are bus messages, removed by UnregisterListeners.
class MessageObjective : public ContractObjective {
public:
    using ContractObjective::ContractObjective;
    void UnregisterListeners() override { _compositeDisposable.Clear(); }

protected:
    template <class... Args, class Callable>
    void Listen(const char* message, Callable&& callable) {
        const platform::ListenerId id = platform::Messenger::AddListener<Args...>(message, std::forward<Callable>(callable));
        _compositeDisposable.Add(rx::Disposable::Create([message, id] { platform::Messenger::RemoveListener(message, id); }));
    }
};

// ---- Durations: one value a flight, progress min(goal / mean, 1) (1 for a mean of 0 or less) ----
class DurationObjective : public MessageObjective {
public:
    using MessageObjective::MessageObjective;
    const std::vector<float>& Values() const { return _values; }

protected:
    // Appends the value and sets the progress from the mean.
    void Append(float value);
    // The mean in minutes of the kept values.
    virtual float MeanMinutes() const;
    // The kept value of one stored flight.
    virtual float StoredValue(const FlightPerformanceRow& flight) const = 0;
    void FetchRelatedData() override;

    std::vector<float> _values;
};

// Seconds late at landing ("Landing Delay Updated").
class LandingDelayObjective : public DurationObjective {
public:
    using DurationObjective::DurationObjective;
    void RegisterListeners() override;
protected:
    float StoredValue(const FlightPerformanceRow& flight) const override;
};
// Seconds late at the end of the take-off ("Take-off Delay Updated").
class TakeOffDelayObjective : public DurationObjective {
public:
    using DurationObjective::DurationObjective;
    void RegisterListeners() override;
protected:
    float StoredValue(const FlightPerformanceRow& flight) const override;
};
// Minutes of disembarkation ("Disembarkation Duration Updated").
class DisembarkationDurationObjective : public DurationObjective {
public:
    using DurationObjective::DurationObjective;
    void RegisterListeners() override;
protected:
    float MeanMinutes() const override;
    float StoredValue(const FlightPerformanceRow& flight) const override;
};

// ---- Shares of what the contract can carry: each event adds 1 / total (nothing for a total of 0) ----
class ShareObjective : public MessageObjective {
public:
    ShareObjective(const ContractObjectiveData* objective, const ContractInfo* contract, int32_t total)
        : MessageObjective(objective, contract), _total(total) {}
    void IncrementProgress(float increment) override;
    int32_t Total() const { return _total; }

protected:
    int32_t _total = 0;
};
// Passengers boarded over the contract's potential passengers ("PAX Boarded").
class BoardingRateObjective : public ShareObjective {
public:
    BoardingRateObjective(const ContractObjectiveData* objective, const ContractInfo* contract);
    void RegisterListeners() override;
};
// Passengers checked in over the contract's potential passengers ("PAX Checked In").
class CheckInRateObjective : public ShareObjective {
public:
    CheckInRateObjective(const ContractObjectiveData* objective, const ContractInfo* contract);
    void RegisterListeners() override;
};
// Flights flown over the contract's flight count ("Flight Took Off").
class FlightCompletionObjective : public ShareObjective {
public:
    FlightCompletionObjective(const ContractObjectiveData* objective, const ContractInfo* contract);
    void RegisterListeners() override;
};

// The condition left, 1 - the contract's average wear ("Contract Wear Changed").
class WearObjective : public MessageObjective {
public:
    using MessageObjective::MessageObjective;
    void RegisterListeners() override;
};

// ---- Passenger kinds, following the stored flights ----
// The seven followers: the contract's average stored completion after each live row with an
// entry of this objective.
class StoredFlightFollowerObjective : public ContractObjective {
public:
    using ContractObjective::ContractObjective;
    void RegisterListeners() override;
    void UnregisterListeners() override { _compositeDisposable.Clear(); }
};
class PaxCountOverSatisfactionObjective : public StoredFlightFollowerObjective {
    using StoredFlightFollowerObjective::StoredFlightFollowerObjective;
};
class PaxCountPerAreaPerExpectationObjective : public StoredFlightFollowerObjective {
    using StoredFlightFollowerObjective::StoredFlightFollowerObjective;
};
class PaxCountPerAreaSpeedObjective : public StoredFlightFollowerObjective {
    using StoredFlightFollowerObjective::StoredFlightFollowerObjective;
};
class PaxCountPerServiceObjective : public StoredFlightFollowerObjective {
    using StoredFlightFollowerObjective::StoredFlightFollowerObjective;
};
class PaxThroughPreferredBuildableObjective : public StoredFlightFollowerObjective {
    using StoredFlightFollowerObjective::StoredFlightFollowerObjective;
};
class DensityAveragePerAreaObjective : public StoredFlightFollowerObjective {
    using StoredFlightFollowerObjective::StoredFlightFollowerObjective;
};
class SpeedAveragePerAreaObjective : public StoredFlightFollowerObjective {
    using StoredFlightFollowerObjective::StoredFlightFollowerObjective;
};

// Adds each row's stored completion over the contract's flight count, offline rows too.
class GeneralPAXSatisfactionObjective : public ContractObjective {
public:
    GeneralPAXSatisfactionObjective(const ContractObjectiveData* objective, const ContractInfo* contract);
    ~GeneralPAXSatisfactionObjective() override { _disposable.Dispose(); }
    void RegisterListeners() override;
    void UnregisterListeners() override { _disposable.Dispose(); }
    void IncrementProgress(float increment) override;

private:
    int32_t _totalFlights = 0;
    rx::Disposable _disposable;
};

}  // namespace airport
