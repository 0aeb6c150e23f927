#pragma once
// A service vehicle (fuel or catering truck, inspection car) as the aircraft that asks for its
// service holds it: after enqueueing itself on an idle vehicle, the aircraft starts it. The other
// operations of the service vehicles (their enqueue wait, building, flow and offline step) join
// with the engine service vehicles, which implement this next to IEngineVehicle.
namespace airport {

class IEngineServiceVehicle {
public:
    virtual ~IEngineServiceVehicle() = default;
    // Starts serving the queue: drive to the service building or to the ramp, ServingAircraft true.
    virtual void StartProcess() = 0;
};

}  // namespace airport
