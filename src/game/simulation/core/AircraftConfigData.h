#pragma once
// The game-wide aircraft settings in use (speeds, flow timings, general-aviation rules). The
// aircraft scene code publishes them; until it does, those of the current content pack are used.
namespace airport {

class AircraftFlowInfo;
class AircraftSpeedInfo;
class GeneralAviationAircraftModel;
class GeneralAviationInfo;

class AircraftConfigData {
public:
    static GeneralAviationInfo* GetGeneralAviationInfo();
    static AircraftFlowInfo* GetAircraftFlowInfo();
    static AircraftSpeedInfo* GetAircraftSpeedInfo();
    // A general-aviation model drawn from the shared generator by the configured probabilities
    // (one draw); null when no model has a positive probability.
    static GeneralAviationAircraftModel* GetRandomGeneralAviationAircraftModel();
    static void Set(GeneralAviationInfo* generalAviation, AircraftFlowInfo* flow, AircraftSpeedInfo* speed);
};

}  // namespace airport
