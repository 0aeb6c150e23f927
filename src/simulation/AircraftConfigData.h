#pragma once
// The game-wide aircraft settings in use (speeds, flow timings, general-aviation rules). The
// aircraft scene code publishes them; until it does, those of the current content pack are used.
namespace airport {

class AircraftFlowInfo;
class AircraftSpeedInfo;
class GeneralAviationInfo;

class AircraftConfigData {
public:
    static GeneralAviationInfo* GetGeneralAviationInfo();
    static AircraftFlowInfo* GetAircraftFlowInfo();
    static AircraftSpeedInfo* GetAircraftSpeedInfo();
    static void Set(GeneralAviationInfo* generalAviation, AircraftFlowInfo* flow, AircraftSpeedInfo* speed);
};

}  // namespace airport
