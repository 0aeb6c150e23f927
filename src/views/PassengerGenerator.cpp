#include "views/PassengerGenerator.h"

#include <memory>
#include <string>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "engine/GameObject.h"
#include "foundation/CustomException.h"
#include "foundation/DebugUtils.h"
#include "foundation/config/ContentPack.h"
#include "foundation/config/PassengerInfo.h"
#include "simulation/passengers/EnginePassenger.h"

namespace airport {
namespace {

struct Statics {
    int32_t nextUniquePassengerId = 0;
    std::vector<std::unique_ptr<EnginePassenger>> passengers;
};

Statics& State() {
    static Statics state;
    return state;
}

const RuntimeReset kReset("views.PassengerGenerator", [] {
    // Twins made later must not share ids with these; the old ones go with the old world.
    Statics old;
    std::swap(old, State());
});

void Report(const std::string& reason) {
    DebugUtils::ReportIssue(CustomException(DebugUtils::CreateDebugMessage(reason), nullptr, ""));
}

}  // namespace

PassengerGenerator* PassengerGenerator::CreateInScene(const PassengerInfo* passengerInfo) {
    engine::GameObject* object = engine::GameObject::Create("PassengerGenerator");
    object->SetActive(false);
    auto* generator = object->AddComponent<PassengerGenerator>();
    generator->_passengerInfo = passengerInfo;
    object->SetActive(true);
    return generator;
}

void PassengerGenerator::Awake() {
    Singleton<PassengerGenerator>::Awake();
    if (Instance() != this) return;
    if (!_passengerInfo)
        if (ContentPack* pack = ContentPack::Current()) _passengerInfo = pack->Get<PassengerInfo>();
}

EnginePassenger* PassengerGenerator::CreateEnginePassenger(PAXFlight* flight, int64_t spawnTime, bool onDeparture,
                                                           int32_t passengerIndex, engine::Vector3 position) {
    const PassengerGenerator* generator = Instance();
    if (!generator || !generator->_passengerInfo) {
        Report("No passenger generator with passenger settings: passenger " + std::to_string(passengerIndex) + " is not created");
        return nullptr;
    }
    if (!flight) {
        Report("A passenger without flight is not created (index " + std::to_string(passengerIndex) + ")");
        return nullptr;
    }
    Statics& state = State();
    state.passengers.push_back(std::make_unique<EnginePassenger>(*generator->_passengerInfo, flight, spawnTime, onDeparture, position,
                                                                 passengerIndex, state.nextUniquePassengerId));
    ++state.nextUniquePassengerId;
    return state.passengers.back().get();
}

int32_t PassengerGenerator::NextUniquePassengerId() { return State().nextUniquePassengerId; }

}  // namespace airport
