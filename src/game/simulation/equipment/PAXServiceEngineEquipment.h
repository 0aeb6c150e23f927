#pragma once
// Queued equipment of the gate area that passengers use for a while (passenger services and
// shops; T is its PAXServiceInfo): its queue never counts as full, its limit is the number of
// passengers inside, which the passenger side keeps.
#include <cstdint>
#include <type_traits>
#include <vector>

#include "game/data/config/PAXServiceInfo.h"
#include "game/simulation/equipment/EngineEquipmentWithQueue.h"

namespace airport {

class PaxServiceConfig;

class IPAXServiceEngineEquipment {
public:
    virtual ~IPAXServiceEngineEquipment() = default;
    virtual int32_t PassengerCount() const = 0;
    virtual void SetPassengerCount(int32_t passengerCount) = 0;
    virtual bool IsNotFull() const = 0;
};

template <class T>
class PAXServiceEngineEquipment : public EngineEquipmentWithQueue<T>, public IPAXServiceEngineEquipment {
    static_assert(std::is_base_of_v<PAXServiceInfo, T>, "a passenger service's configuration is a PAXServiceInfo");

public:
    int32_t PassengerCount() const override { return _passengerCount; }
    void SetPassengerCount(int32_t passengerCount) override { _passengerCount = passengerCount; }
    // The services offered (none without configuration).
    const std::vector<PaxServiceConfig*>& PaxServices() const {
        static const std::vector<PaxServiceConfig*> none;
        return this->Config() ? this->Config()->PaxServices() : none;
    }
    int32_t PaxLimit() const { return this->Config() ? this->Config()->PaxLimit() : 0; }
    int32_t MaxUsagesPerPax() const { return this->Config() ? this->Config()->MaxUsagesPerPax() : 0; }
    bool IsNotFull() const override { return _passengerCount < PaxLimit(); }
    // A walking passenger is never stopped in front of a service.
    bool QueueIsAlreadyFull() const override { return false; }

    void Reset() override {
        EngineEquipmentWithQueue<T>::Reset();
        _passengerCount = 0;
    }

protected:
    PAXServiceEngineEquipment() = default;

private:
    int32_t _passengerCount = 0;
};

}  // namespace airport
