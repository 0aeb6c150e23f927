#pragma once
// The parts of each kind of ground vehicle that its template would carry: its animator manager,
// the line to the aircraft it serves (a child object with a line renderer in the pack's line look),
// the catering truck's body controller, the fuel truck's action object, the pushback animation.
// Added by each vehicle's creation step when they are not there yet.
namespace airport {
namespace engine {
class GameObject;
}

class VehicleParts {
public:
    static void AddCateringTruckParts(engine::GameObject& vehicle);
    static void AddFuelTruckParts(engine::GameObject& vehicle);
    static void AddInspectionCarParts(engine::GameObject& vehicle);
    static void AddPushbackTruckParts(engine::GameObject& vehicle);
    static void AddStairTruckParts(engine::GameObject& vehicle);
};

}  // namespace airport
