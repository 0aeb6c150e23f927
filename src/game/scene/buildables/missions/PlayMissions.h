#pragma once
// The mission kinds that count how the airport is run and played, registered for their
// definition classes (data/config/PlayMissionKinds.h) before any mission is made.
namespace airport {

void InstallFlightMissionKinds();
void InstallRevenueMissionKinds();
void InstallTapMissionKinds();
void InstallEquipmentMissionKinds();
void InstallAirlineMissionKinds();

inline void InstallPlayMissionKinds() {
    InstallFlightMissionKinds();
    InstallRevenueMissionKinds();
    InstallTapMissionKinds();
    InstallEquipmentMissionKinds();
    InstallAirlineMissionKinds();
}

}  // namespace airport
