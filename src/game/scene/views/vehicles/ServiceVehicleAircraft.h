#pragma once
// A service vehicle that serves passenger aircraft (catering truck, inspection car): every new
// current aircraft of its twin goes into the twin's EngineAircraft, as a passenger aircraft (none
// for any other aircraft).
#include "rx/Disposable.h"
#include "game/scene/views/vehicles/ServiceVehicle.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/aircraft/IEngineAircraft.h"

namespace airport {

template <class TInfo, class TEngine>
class AircraftServiceVehicle : public ServiceVehicle<TInfo, TEngine> {
public:
    ~AircraftServiceVehicle() override { served_.Dispose(); }
    void SetEngineVehicle(TEngine* engineVehicle) override {
        ServiceVehicle<TInfo, TEngine>::SetEngineVehicle(engineVehicle);
        served_.Dispose();
        if (!engineVehicle) return;
        served_ = engineVehicle->CurrentAircraft().Subscribe([engineVehicle](IEngineAircraft* const& aircraft) {
            engineVehicle->SetEngineAircraft(dynamic_cast<EngineAircraft*>(aircraft));
        });
    }
    void OnDestroy() override {
        served_.Dispose();
        ServiceVehicle<TInfo, TEngine>::OnDestroy();
    }

private:
    rx::Disposable served_;
};

}  // namespace airport
